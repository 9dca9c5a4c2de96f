// Soil input that would leave the p-y curves without meaning is refused
// before any curve is built, rather than giving a fixed or infinite modulus.
#include <cmath>

#include "common/fortran_format.h"
#include "input/criterion_descriptors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "records/input_records.h"
#include "soil/soil.h"
#include "soil/soil_layering_report.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

// Criteria whose ultimate resistance carries the clay sloping-ground factor
// cos(a) / cos(45 deg + a), which is infinite at 45 degrees and negative
// beyond.
bool Uses_Clay_Slope_Factor(const Criterion_Descriptor& criterion) {
    switch (criterion.resistance) {
        case Ultimate_Resistance::Soft_Clay:
        case Ultimate_Resistance::Stiff_Clay_Free_Water:
        case Ultimate_Resistance::Stiff_Clay_No_Free_Water:
        case Ultimate_Resistance::Cemented_Silt: return true;
        default: return false;
    }
}

// The line of point j of the user curve at soil point `curve`: its own line
// when the curve's points lie on consecutive lines, as they are written,
// else the curve's first line.
void Name_User_Curve_Point_Line(int curve, int j) {
    const Input_Line_Positions& at = input_line_positions;
    const int first = at.i_UserPYFirstPointLine(curve);
    const int count = user_py_curves.i_NumUserPYPoints(curve);
    const bool consecutive = first > 0 && at.i_UserPYLastPointLine(curve) == first + count - 1;
    if (consecutive) return Name_Input_Record_Line(first + j - 1);
    Name_Soil_Point_Line(curve);
}

// A user curve is read point by point between its points and from zero
// deflection: deflections that do not rise divide by zero or pick the wrong
// segment, a curve that starts away from zero has no initial slope, and a
// negative resistance pulls the pile the way it moves.
bool User_Curve_Usable(int layer, int curve) {
    const User_PY_Curves& U = user_py_curves;
    int n = U.i_NumUserPYPoints(curve);
    if (n > kMaxUserPYPoints) n = kMaxUserPYPoints;
    auto value = [](double v) { return Trim(Report_ES(v, 12, 4)); };
    auto refuse = [&](Msg id, int j, const Message_Field& field, const Message_Field& before = {}) {
        Name_User_Curve_Point_Line(curve, j);
        Write_Message(id, {{"point", Format_I0(j)},
                           {"end", curve % 2 == 1 ? "top" : "bottom"},
                           {"layer", Format_I0(layer)},
                           field,
                           before});
        Report_Soil_Error(id);
        return false;
    };
    if (n >= 1 && U.UserPY_Y(curve, 1) != 0.0)
        return refuse(Msg::user_curve_not_from_zero, 1, {"deflection", value(U.UserPY_Y(curve, 1))});
    for (int j = 1; j <= n; ++j) {
        if (j > 1 && !(U.UserPY_Y(curve, j) > U.UserPY_Y(curve, j - 1)))
            return refuse(Msg::user_curve_deflection_not_rising, j, {"deflection", value(U.UserPY_Y(curve, j))},
                          {"before", value(U.UserPY_Y(curve, j - 1))});
        if (U.UserPY_P(curve, j) < 0.0 || std::isnan(U.UserPY_P(curve, j)))
            return refuse(Msg::user_curve_negative_resistance, j, {"resistance", value(U.UserPY_P(curve, j))});
    }
    return true;
}

}  // namespace

bool Clay_Slope_Angle_Usable(int layer) {
    const double angle = std::fabs(pile_geometry.NetSlopeAngle);
    if (!(angle >= 3.141592653589793 / 4.0)) return true;
    const std::string degrees = Trim(Report_F(pile_geometry.NetSlopeAngle * 180.0 / 3.141592653589793, 40, 3));
    Name_Slope_Line();
    Write_Message(Msg::clay_slope_angle_too_steep,
                  {{"angle", degrees}, {"layer", Format_I0(layer)}, {"criterion", Trim_Right(Layer_Name8(layer))}});
    Report_Soil_Error(Msg::clay_slope_angle_too_steep);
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
        Name_Input_Record_Line(input_line_positions.i_PYModifierLine(i));
        Write_Message(Msg::y_multiplier_not_positive,
                      {{"point", Format_I0(i)}, {"value", Trim(Report_ES(F.YMultiplier(i), 12, 4))}});
        Report_Soil_Error(Msg::y_multiplier_not_positive);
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
        const Criterion_Descriptor* criterion = Find_Criterion(soil_layers.i_SoilLayer_py_Type(k));
        if (criterion != nullptr && criterion->reading == Criterion_Reading::Refused) {
            // No p-y curve exists for it: its nodes would keep the starting
            // modulus of every load case as if it were a soil response.
            Name_Layer_Line(k);
            Write_Message(Msg::layer_criterion_without_curves, {{"layer", Format_I0(k)},
                                                                {"code", Format_I0(soil_layers.i_SoilLayer_py_Type(k))},
                                                                {"criterion", Trim(name)},
                                                                {"most", Format_I0(kMostCriterionCodeWithCurves)}});
            Report_Soil_Error(Msg::layer_criterion_without_curves);
            return;
        }
        if (criterion == nullptr) continue;
        if (Uses_Clay_Slope_Factor(*criterion) && !Clay_Slope_Angle_Usable(k)) return;
        if (criterion->reading == Criterion_Reading::Curves &&
            !(User_Curve_Usable(k, 2 * k - 1) && User_Curve_Usable(k, 2 * k)))
            return;
    }
}

}  // namespace korva
