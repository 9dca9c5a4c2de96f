// Sand p-y curves of the API recommendations in the engine: the lookups of
// a curve's values, its messages, its printed block and the moduli at the
// nodes. The curve itself is built in api_sand_curve.cpp.
#include <cmath>

#include "common/fortran_format.h"
#include "records/input_records.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/pile_records.h"
#include "soil/py_curve_common.h"
#include "soil/api_sand_curve.h"
#include "soil/py_print_block.h"
#include "soil/sand_lookups.h"
#include "soil/sand_resistance.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadiansToDegrees = 180.0 / kPi;

std::string F12(double v, int d) { return Report_F(v, 12, d); }

void Report_Zero_Friction_Angle(int layer) {
    const std::string lines[] = {"**** Input Data Error No. 1 ****", "",
                                 "An error was detected in the input data when computing a p-y.",
                                 "curve using the API sand criteria for layer " + Format_I0(layer) + ".", "",
                                 "Problem:  A zero was input for the friction angle for sand.", "",
                                 "Solution:  Check the friction angle values and revise the ",
                                 "data to correct this problem.", ""};
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    Report_Error("INP00001", 101);
}

void Report_Slope_Too_Steep(int layer, double phi_deg) {
    const std::string L = Format_I0(layer);
    const std::string lines[] = {"**** Input Data Error No. 2 ****", "",
                                 "An error was detected in the input data when computing a p-y curve using the ",
                                 "API criteria for sand for layer " + L + ".", "",
                                 "Problem:  The combined angles of pile batter and ground slope can not be ",
                                 "          greater than the internal friction angle of the sand.", "",
                                 "Solution: Set the combined values for pile batter and ground slope angle to ",
                                 "          be less than the angle of friction.", ""};
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    const double slope = pile_geometry.GroundSlope * kRadiansToDegrees;
    if (slope > phi_deg) {
        const std::string more[] = {"In this case, for layer " + L + " the ground slope angle is " +
                                        Trim(Report_F(slope, 40, 2)) + " degrees ",
                                    "and is greater than the friction angle of " + Trim(Report_F(phi_deg, 40, 2)) +
                                        " degrees. ",
                                    "",
                                    "The friction angle of this soil must be higher than the ground slope angle in order to run."};
        for (const std::string& line : more) Write_Text_Line(line);
        for (const std::string& line : more) Write_Runtime_Line(line);
    }
    Report_Error("INP00002", 102);
}

struct Print_Values {
    int layer = 0, side = 1, sides = 1;
    double xv = 0.0, z = 0.0, H = 0.0, b = 0.0, gamma = 0.0, phi_deg = 0.0, k = 0.0;
    double pm = 1.0, ym = 1.0;
    bool defaulted = false;
};

void Print_Curve(const Print_Values& v, const API_Sand_Curve& c, int point) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    Write_PY_Title(option_flags.b_Cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                         : "p-y Curve Computed Using API Sand Criteria for Static Loading");
    Write_PY_Value_Line("Soil Layer Number", Format_I(v.layer, 12), "");
    const double scale = us ? 1.0 / 12.0 : 1.0;
    const std::string& depth_unit = us ? u.UnitLongLength : u.UnitLength;
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(v.layer) + " below pile head",
                        F12(soil_layers.XLayerTop(v.layer) * scale, 3), depth_unit);
    Write_PY_Value_Line("Depth of p-y curve below pile head", F12(v.xv * scale, 3), depth_unit);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(v.z * scale, 3), depth_unit);
    Write_PY_Value_Line(us ? "Equiv. depth of p-y curve below ground surface"
                           : "Equivalent depth of p-y curve below ground surface",
                        F12(v.H * scale, 3), depth_unit);
    if (us) {
        Write_PY_Value_Line("Pile diameter", F12(v.b, 3), u.UnitLength);
        Write_PY_Value_Line("Average effective unit weight", F12(v.gamma * 1728.0, 3), u.UnitUnitWeight);
    } else {
        Write_PY_Value_Line("Pile diameter", F12(v.b * 1000.0, 3), u.UnitShortLength);
        Write_PY_Value_Line("Average effective unit weight", F12(v.gamma, 5), u.UnitSubgradeModulus);
    }
    Write_PY_Value_Line("Ground slope angle", F12(pile_geometry.GroundSlope * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Pile batter angle", F12(pile_geometry.PileBatter * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Effective slope angle", F12(pile_geometry.NetSlopeAngle * kRadiansToDegrees, 3), "degrees");
    if (v.sides == 2) {
        Write_Report_Text("Direction of movement");
        Tab_Report_To(56);
        Write_Report_Line(v.side == 1 ? "=     Positive" : "=     Negative");
    }
    Write_PY_Value_Line("Angle of friction", F12(v.phi_deg, 3), "degrees");
    Write_PY_Value_Line("A", F12(c.A, 5), "");
    Write_PY_Value_Line("k_py", F12(v.k, 3), u.UnitSubgradeModulus);
    Write_PY_Value_Line("C1", F12(c.C1, 5), "");
    Write_PY_Value_Line("C2", F12(c.C2, 5), "");
    Write_PY_Value_Line("C3", F12(c.C3, 5), "");
    Write_PY_Value_Line("Pus", F12(c.r.shallow, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Pud", F12(c.r.deep, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Pu", F12(c.r.governing, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("p-multiplier", F12(v.pm, 5), "");
    Write_PY_Value_Line("y-multiplier", F12(v.ym, 5), "");
    Write_Text_Line("");
    if (layering_correction_data.i_CorrectionStopCount > 0) {
        Write_Text_Line("This layer is below one or more layers of rock. In this case, the ");
        Write_Text_Line("layering correction is not used and the true depth below the ground ");
        Write_Text_Line("surface is used when computing the p-y curve. ");
    } else {
        Write_Text_Line("This p-y curve is computed using the equivalent depth.");
    }
    Print_PY_Table_Heading(run_options.IUNITS);
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth,
                   us ? "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. "
                      : "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. ",
                   point, v.side, v.sides);
    const std::string tail = us ? "y(in), p(lb/in), for API sand" : "y(m),  p(kN/m),  for API sand";
    for (int j = 1; j <= 17; ++j) {
        double y = 0.0, p = 0.0;
        API_Sand_Point(c, us, j, y, p);
        Write_PY_Table_Row(v.ym * y, v.pm * p);
        Write_PY_Line8(v.ym * y, v.pm * p, j, tail);
    }
    if (v.defaulted) {
        Write_Text_Line("");
        Write_Text_Line("The above p-y curve was computed using the internal default value of k.");
        Write_Text_Line("");
    }
}

// Registers the warnings and reports the first fault of the values; false
// when the curve cannot be built.
bool Apply_Check(const API_Sand_Check& c, const Print_Values& v, int i) {
    const int layer = v.layer;
    const Soil_Property_Profiles& P = soil_property_profiles;
    if (c.warn_friction_angle) Register_Warning(-303, PY_Warning_Place(layer, i, v.xv));
    if (c.warn_default_k) Register_Warning(-3030, PY_Warning_Place(layer, i, v.xv));
    switch (c.fault) {
        case API_Sand_Fault::None:
            return true;
        case API_Sand_Fault::Zero_Friction_Angle:
            Name_Property_Line(layer, P.SoilPhi, Is_Positive);
            Report_Zero_Friction_Angle(layer);
            return false;
        case API_Sand_Fault::Pile_Width:
            Report_Meaningless_Soil_Property(layer, "API Sand", "pile width", v.b, v.xv);
            return false;
        case API_Sand_Fault::Negative_k:
            Name_Modulus_Line(layer, Is_Not_Negative);
            Report_Meaningless_Soil_Property(layer, "API Sand", "subgrade modulus k", v.k, v.xv);
            return false;
        case API_Sand_Fault::Friction_Angle:
            Name_Property_Line(layer, P.SoilPhi, Is_Friction_Angle);
            Report_Meaningless_Soil_Property(layer, "API Sand", "friction angle", v.phi_deg, v.xv);
            return false;
        case API_Sand_Fault::Unit_Weight:
            Name_Unit_Weight_Line(layer);
            Report_Meaningless_Soil_Property(layer, "API Sand", "effective unit weight", v.gamma, v.xv);
            return false;
    }
    return true;
}

}  // namespace

void Compute_PY_API_Sand(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    const PY_Curve_Work& W = py_curve_work;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;

    for (int i = first; i <= last; ++i) {
        for (int s = 1; s <= W.i_NumPYSides; ++s) {
            Print_Values v;
            v.layer = layer;
            v.side = s;
            v.sides = W.i_NumPYSides;
            const double x = N.XAtNode(i);
            v.xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
            v.z = v.xv - S.XGroundSurface;

            v.b = PY_Pile_Width_at_Depth(x);
            if (run_state.i_ErrorNumber > 0) return;
            v.gamma = fn_Gamma_Avg_at_Depth_X(v.xv);
            if (run_state.i_ErrorNumber > 0) return;
            v.phi_deg = fn_Phi_at_Depth_X(v.xv);
            if (run_state.i_ErrorNumber > 0) return;
            v.pm = fn_PMult_at_Depth_X(v.xv);
            if (run_state.i_ErrorNumber > 0) return;
            v.ym = fn_y_Multiplier_at_Depth(v.xv);
            if (run_state.i_ErrorNumber > 0) return;

            const Sand_Layer_k lk = Look_Up_Sand_Layer_k(layer, v.xv);
            v.k = lk.k;
            v.defaulted = lk.defaulted;
            if (!Apply_Check(Check_API_Sand(v.phi_deg, v.b, v.gamma, v.k, v.defaulted, i == first), v, i)) return;
            v.H = Sand_Equivalent_Depth(layer, v.xv, v.z);

            API_Sand_Input in;
            in.phi_deg = v.phi_deg;
            in.gamma = v.gamma;
            in.b = v.b;
            in.H = v.H;
            in.z = v.z;
            in.slope = pile_geometry.NetSlopeAngle;
            in.cyclic = option_flags.b_Cyclic;
            if (API_Sand_Slope_Too_Steep(in.phi_deg, in.slope)) {
                Name_Slope_Line();
                Report_Slope_Too_Steep(layer, v.phi_deg);
                return;
            }
            double d;
            if (print) d = W.i_NumPYSides == 2 ? (s == 1 ? 1.0 : -1.0) : 0.0;
            else if (option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement)
                d = N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i);
            else d = N.YAtNode(i);
            in.positive_move = API_Sand_Moves_Positive(d);
            if (v.k == 0.0) {
                v.k = fn_Default_k_API_Sand(kPi * v.phi_deg / 180.0, v.gamma, run_options.IUNITS);
                if (run_state.i_ErrorNumber > 0) return;
            }
            in.k = v.k;
            const API_Sand_Curve c = Build_API_Sand_Curve(in);

            if (print) {
                Print_Curve(v, c, i);
                continue;
            }

            const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / v.ym;
            N.EsAtNode(i) = y < 1e-14 ? c.kz : v.pm * API_Sand_p(c, y) / (y * v.ym);
            Apply_Soil_Movement_Load(i, x);
        }
    }
}

}  // namespace korva
