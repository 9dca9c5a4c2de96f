#include "soil/soil_messages.h"

#include <vector>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "input/field_reader.h"
#include "input/input_records.h"

namespace korva {

std::string Length_Label() { return Trim_Right(unit_labels.UnitLength); }

bool Is_US_Units() { return run_options.IUNITS == run_options.i_CodeUSCS; }

bool Is_SI_Units() { return run_options.IUNITS == run_options.i_CodeSI; }

void Name_Layer_Line(int layer) {
    Name_Input_Record_Line(layer >= 1 && layer <= kMaxLayers ? input_line_positions.i_LayerLine(layer) : 0);
}

void Report_Unusable_Soil_Input(std::initializer_list<std::string> problem, const std::string& solution) {
    std::vector<std::string> lines = {"", "**** Input Data Error No. 45 ****", ""};
    lines.insert(lines.end(), problem.begin(), problem.end());
    lines.push_back("");
    lines.push_back(solution);
    lines.push_back("");
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    Report_Error("INP00045", 145);
}

void Report_Meaningless_Soil_Property(int layer, const std::string& criterion,
                                      const std::string& property, double value, double depth) {
    const std::string problem = "Problem:  The " + property + " of soil layer " + Format_I0(layer) +
                                " (" + Trim_Right(criterion) + ") is " + Trim(Report_ES(value, 12, 4)) +
                                " at the depth " + Trim(Report_ES(depth, 12, 4)) + " " + Length_Label() +
                                " below the pile head.";
    Report_Unusable_Soil_Input({problem, "          The p-y criterion of the layer cannot be evaluated with this value."},
                               "Solution: Correct the soil properties of this layer in the input data.");
}

}  // namespace korva
