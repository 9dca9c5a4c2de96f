// Soil input that would leave the p-y curves without meaning is refused
// before any curve is built, rather than giving a fixed or infinite modulus.
#include <cmath>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "output/run_records.h"
#include "input/input_records.h"
#include "soil/soil.h"
#include "soil/soil_layering_report.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

// Criteria whose ultimate resistance carries the clay sloping-ground factor
// cos(a) / cos(45 deg + a), which is infinite at 45 degrees and negative
// beyond.
bool Uses_Clay_Slope_Factor(const std::string& name) {
    return name == "SoftClay" || name == "SoftClyJ" || name == "StfClyBW" || name == "StfClyAW" ||
           name == "StfClyAK" || name == "Cem Silt";
}

}  // namespace

bool Clay_Slope_Angle_Usable(int layer) {
    const double angle = std::fabs(pile_geometry.NetSlopeAngle);
    if (!(angle >= 3.141592653589793 / 4.0)) return true;
    const std::string degrees = Trim(Report_F(pile_geometry.NetSlopeAngle * 180.0 / 3.141592653589793, 40, 3));
    Report_Unusable_Soil_Input(
        {"Problem:  The effective slope angle (ground slope minus pile batter) is " + degrees + " degrees.",
         "          The p-y criterion of soil layer " + Format_I0(layer) + " (" + Trim_Right(Layer_Name8(layer)) +
             ") is defined only for effective slope angles below 45 degrees."},
        "Solution: Correct the ground slope or pile batter angle in the input data.");
    return false;
}

// A y-multiplier of zero or less would divide the deflection by zero or turn
// the curve over.
bool Y_Multipliers_Usable() {
    const PY_Modification_Factors& F = py_modification_factors;
    if (!option_flags.UsePYModifiers) return true;
    int M = F.i_NumPYModifierPoints;
    if (M > 80) M = 80;
    for (int i = 1; i <= M; ++i) {
        if (F.YMultiplier(i) > 0.0) continue;
        Report_Unusable_Soil_Input(
            {"Problem:  The y-multiplier of p-y modifier point " + Format_I0(i) + " is " +
                 Trim(Report_ES(F.YMultiplier(i), 12, 4)) + ".",
             "          A y-multiplier must be greater than zero."},
            "Solution: Correct the y-multipliers of the group effect factors in the input data.");
        return false;
    }
    return true;
}

void Check_Soil_Input_Usable() {
    if (!Y_Multipliers_Usable()) return;
    int n = soil_layers.i_Number_of_Layers;
    if (n > kMaxLayers) n = kMaxLayers;
    for (int k = 1; k <= n; ++k) {
        const std::string name = Layer_Name8(k);
        if (name == "Frz Soil") {
            // No p-y curve exists for it: its nodes would keep the starting
            // modulus of every load case as if it were a soil response.
            Report_Unusable_Soil_Input(
                {"Problem:  Soil layer " + Format_I0(k) + " has the p-y criterion code " +
                     Format_I0(soil_layers.i_SoilLayer_py_Type(k)) + " (Frz Soil).",
                 "          No p-y curves can be computed for this criterion."},
                "Solution: Model the layer with one of the p-y criteria 1 to 17.");
            return;
        }
        if (Uses_Clay_Slope_Factor(name) && !Clay_Slope_Angle_Usable(k)) return;
    }
}

}  // namespace korva
