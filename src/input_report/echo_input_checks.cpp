#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "records/input_records.h"
#include "input_report/report_pieces.h"

namespace korva {

namespace {

bool Is_EI_Only_Run() { return run_options.i_Analysis_Type == run_options.i_CodeEIOnly; }

// Each failed check writes its block to the runtime-message file and then to
// the report, and stops the echo. The error names `line`, the line of the
// input data file where the record checked was read (0 when not known).
void Fail_Check(const std::vector<std::string>& block, int n, int line) {
    Write_Runtime_Then_Report(block);
    Name_Input_Record_Line(line);
    Report_Error(Error_Code("INP", n), 100 + n);
}

const Input_Line_Positions& Lines() { return input_line_positions; }

bool Check_Property_Point_Count() {
    const int m = pile_case_scalars.i_NumPropPoints;
    if (m >= 2 && m <= 40) return true;
    std::vector<std::string> block = {
        "", "", "**** Input Data Error No. 17 ****", "",
        "The number of points to define the pile properties is 2 to 40, not the input value of " + Format_I0(m), ""};
    if (m == 1) {
        block.push_back("The number of input values for pile diameter = 1 ");
        block.push_back("Please add the properties for the tip of the pile.");
        block.push_back("");
    }
    Fail_Check(block, 17, Lines().i_SectionsLine);
    return false;
}

bool Check_Soil_Profile_Reaches_Tip() {
    const int layers = soil_layers.i_Number_of_Layers;
    // With no soil layer there is no profile below the pile head at all: the
    // run is stopped as for a profile that ends above the tip, its bottom
    // taken at the pile head.
    const double bottom = layers >= 1 ? soil_layers.XLayerBottom(Bounded_Count(layers, kMaxLayerSlots)) : 0.0;
    const double length = pile_geometry.PileLength;
    if (layers >= 1 && !(length > bottom)) return true;
    // The profile's bottom first, then the pile's length, the value it
    // clashes with: the length line of the last pile section.
    const int sections = section_node_map.i_Number_of_Sections;
    if (sections >= 1 && sections <= kMaxSections) Name_Further_Input_Line(Lines().i_SectionLengthLine(sections));
    Fail_Check({"**** Input Data Error No. 18 ****", "",
                "Problem: The depth at the bottom of the lowermost soil layer is " + Report_ES(bottom, 12, 4),
                "         This depth is higher than the tip of the pile at " + Report_ES(length, 12, 4) + ".",
                "Solution: Increase the depth of the soil profile or shorten the pile length.", ""},
               18, layers >= 1 && layers <= kMaxLayers ? Lines().i_LayerLine(layers) : 0);
    return false;
}

bool Check_First_Unit_Weight_Point() {
    const double first = soil_property_profiles.XGammaPoint(1);
    const double ground = pile_case_scalars.XGroundSurface;
    if (first > ground) {
        Fail_Check({"**** Input Data Error No. 19 ****", "",
                    "The depth of the first point of the data for effective unit",
                    "is located at " + Report_F(first, 12, 4) + " below the top of the pile.",
                    "The ground surface is located at " + Report_F(ground, 12, 4) + ".",
                    "The first point for the effective unit weight should be located",
                    "at the same elevation as the ground surface.", ""},
                   19, Lines().i_LayerLine(1));
        return false;
    }
    if (first != ground) {
        Fail_Check({"**** Input Data Error No. 20 ****", "",
                    "Problem:  The first depth of the soil profile is located at " + Report_F0(first, 4),
                    "          below the top of the pile.",
                    "          The ground surface is elevation is located at " + Report_F0(ground, 4) + ".",
                    "Solution: Correct the input data so that the first depth of the soil profile ",
                    "          data is be located at the same elevation as the ground surface.", ""},
                   20, Lines().i_LayerLine(1));
        return false;
    }
    return true;
}

bool Check_First_Modifier_Depth() {
    if (!option_flags.UsePYModifiers) return true;
    const double first = py_modification_factors.XPYModifier(1);
    const double ground = pile_case_scalars.XGroundSurface;
    if (!(first < ground)) return true;
    // The ground surface it clashes with: the top of the first layer.
    Name_Further_Input_Line(Lines().i_LayerLine(1));
    Fail_Check({"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
                "          located at " + Report_ES(first, 12, 4) + " below the top of the pile.",
                "          The ground surface is located at " + Report_ES(ground, 12, 4) + ".",
                "Solution: Correct the input data so that the first depth for ",
                "          the p-multiplier data is the same as the elevation as the ", "          ground surface.",
                ""},
               21, Lines().i_PYModifierLine(1));
    return false;
}

bool Check_Cycles_Of_Loading() {
    if (!option_flags.b_Cyclic) return true;
    // The echo of the cyclic loading refused the same count already (Input
    // Data Error 28, on the same line): one slip, one error.
    if (run_state.i_ErrorNumber == 128) return true;
    const double cycles = pile_case_scalars.CyclesOfLoading;
    if (!(cycles < 2.0)) return true;
    Fail_Check({"**** Input Data Error No. 22 ****", "", "Loading was specified as cyclic, but the number of cycles of ",
                "loading was specified as " + Format_I(Truncated_Integer(cycles), 12) + " (must range from 2 to 5000).",
                ""},
               22, Lines().i_CyclesLine);
    return false;
}

}  // namespace

bool Check_Input_After_Echo() {
    if (!Check_Property_Point_Count()) return false;
    if (Is_EI_Only_Run()) return true;
    return Check_Soil_Profile_Reaches_Tip() && Check_First_Unit_Weight_Point() && Check_First_Modifier_Depth() &&
           Check_Cycles_Of_Loading();
}

}  // namespace korva
