#include "soil/py_modulus_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

// A multiplier below zero turns the soil's resistance into a pull: the
// modifier points on either side of the depth that carry one are the
// likeliest slip (a sign, or a y-multiplier typed in the p column).
void Name_Negative_Modulus_Causes(int node, std::string_view criterion, int layer, double depth) {
    const Input_Line_Positions& at = input_line_positions;
    const PY_Modification_Factors& F = py_modification_factors;
    const std::string where = "node " + Format_I0(node) + " (" + Trim(Report_F(depth, 40, 3)) + " " + Length_Label() +
                              " below the pile head)";
    if (option_flags.UsePYModifiers) {
        const double pm = fn_PMult_at_Depth_X(depth), ym = fn_y_Multiplier_at_Depth(depth);
        const int M = std::min(F.i_NumPYModifierPoints, 80);
        int c = M;
        for (int i = 2; i <= M; ++i) {
            if (depth <= F.XPYModifier(i)) {
                c = i;
                break;
            }
        }
        for (int i = std::max(c - 1, 1); i <= c && M >= 1; ++i) {
            if (F.PMultiplier(i) >= 0.0 && F.YMultiplier(i) >= 0.0) continue;
            Name_Cause("negative_modulus", at.i_PYModifierLine(i),
                       "the p-y modifiers on this line have a multiplier below zero; at " + where +
                           ", the p-multiplier is " + Trim(Report_ES(pm, 12, 4)) + " and the y-multiplier " +
                           Trim(Report_ES(ym, 12, 4)) +
                           ". A multiplier below zero turns the soil's resistance into a "
                           "pull: check its sign and its column.");
        }
    }
    if (layer >= 1 && layer <= kMaxLayers)
        Name_Cause("negative_modulus", at.i_LayerLine(layer),
                   std::string(where) + " lies in soil layer " + Format_I0(layer) + " (" + std::string(criterion) +
                       "), whose properties give the curve.");
}

}  // namespace

bool PY_Modulus_Usable(double Es, int node, std::string_view criterion, int layer, double depth) {
    if (Es >= 0.0) return true;
    Name_Negative_Modulus_Causes(node, criterion, layer, depth);
    const std::string value = std::isnan(Es) ? "not-a-number" : "negative (" + Trim(Report_ES(Es, 12, 4)) + ")";
    const std::string lines[] = {
        "",
        "**** Runtime Error No. 54 ****",
        "",
        "Problem:  The soil modulus computed in " + std::string(criterion) + " is " + value + " for node number " +
            Format_I0(node) + ".",
        "          This is usually due to a soil property or a p- or y-multiplier outside its meaningful range.",
        "",
        "Solution: Check the soil properties of the layer and the p- and y-multipliers in the input data.",
        ""};
    for (const std::string& line : lines) Write_Text_Line(line);
    for (const std::string& line : lines) Write_Runtime_Line(line);
    Report_Error("RUN00054", 254);
    return false;
}

}  // namespace korva
