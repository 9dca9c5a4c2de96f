/*
 * Decides whether a computed secant modulus may go on to the pile solver and, when it may not,
 * explains why. PY_Modulus_Usable returns true at once for a usable value. For a bad one it first
 * names the input lines likely at fault, then writes the message block, then sets the error word.
 * The multipliers that the causes quote are read again at the node's depth through the same
 * lookups the criteria share.
 */
#include "soil/py_modulus_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/errors.h"
#include "output/messages.h"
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
    const std::string where = Message_Text(Msg::negative_modulus_place,
                                           {{"node", Format_I0(node)}, {"depth", Length_Words(depth)}});
    if (option_flags.UsePYModifiers) {
        const double pm = fn_PMult_at_Depth_X(depth), ym = fn_y_Multiplier_at_Depth(depth);
        const int M = std::min(F.i_NumPYModifierPoints, 80);
        int c = M;
        // Finds the first point from the second on that lies at or below the depth; with points at
        // 0, 5 and 10 and a depth of 7, c becomes 3 and points 2 and 3 are examined. With a single
        // point c stays 1, and with none the next loop does not run.
        for (int i = 2; i <= M; ++i) {
            if (depth <= F.XPYModifier(i)) {
                c = i;
                break;
            }
        }
        for (int i = std::max(c - 1, 1); i <= c && M >= 1; ++i) {
            // Either multiplier below zero is enough to name the line, and one that is not a
            // number fails the comparison and is named too.
            if (F.PMultiplier(i) >= 0.0 && F.YMultiplier(i) >= 0.0) continue;
            Name_Cause("negative_modulus", at.i_PYModifierLine(i),
                       Message_Text(Msg::negative_multiplier_cause, {{"place", where},
                                                                     {"pm", Trim(Report_ES(pm, 12, 4))},
                                                                     {"ym", Trim(Report_ES(ym, 12, 4))}}));
        }
    }
    if (layer >= 1 && layer <= kMaxLayers)
        Name_Cause("negative_modulus", at.i_LayerLine(layer),
                   Message_Text(Msg::negative_modulus_layer_cause,
                                {{"place", where}, {"layer", Format_I0(layer)}, {"criterion", criterion}}));
}

}  // namespace

bool PY_Modulus_Usable(double Es, int node, std::string_view criterion, int layer, double depth) {
    // A not-a-number fails this comparison as well, so it takes the error path together with the
    // negatives; zero passes.
    if (Es >= 0.0) return true;
    Name_Negative_Modulus_Causes(node, criterion, layer, depth);
    const Msg id = std::isnan(Es) ? Msg::soil_modulus_not_a_number : Msg::soil_modulus_negative;
    Write_Message(id, {{"criterion", criterion}, {"modulus", Trim(Report_ES(Es, 12, 4))}, {"node", Format_I0(node)}});
    Report_Soil_Error(id);
    return false;
}

}  // namespace korva
