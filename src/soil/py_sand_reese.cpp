// Sand p-y curves after Reese, Cox and Koop (1974) in the engine: the
// lookups of a curve's values, its messages, its printed block and the
// moduli at the nodes. The curve itself is built in sand_reese_curve.cpp.
#include <cmath>

#include "common/fortran_format.h"
#include "records/input_records.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/pile_records.h"
#include "soil/py_curve_common.h"
#include "soil/py_print_block.h"
#include "soil/sand_lookups.h"
#include "soil/sand_reese_curve.h"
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
double Long_Length(double x) { return Is_US_Units() ? x / 12.0 : x; }

void Report_Zero_Friction_Angle() {
    Write_Runtime_Lines({"**** Input Data Error No. 8 ****", "", "An error was detected in the input data for friction angle.",
                   "Problem:  Zero was input for the friction angle for a sand when computing ",
                   "          a p-y curve using the Reese et al. criteria.", "",
                   "Solution: Check values of soil strength values and revise the input data.", ""});
    Report_Error("INP00008", 108);
}

void Warn_Friction_Angle(const Warning_Place& place) {
    Write_Runtime_Lines({"", "**** Warning ****", "", "An unreasonable value for friction angle was input for a Reese sand layer. ",
                   "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                   "The input data should be checked for correctness.", "",
                   "The input value for friction angle was used in computations.", ""});
    Register_Warning(-302, place);
}

void Report_Slope_Too_Steep(int layer, double phi_deg) {
    const std::string L = Format_I0(layer);
    const std::string lines[] = {"**** Input Data Error No. 9 ****", "",
                                 "An error was found in the input data when computing a p-y curve using the ",
                                 "Reese sand criteria for layer " + L + ".", "",
                                 "Problem:  The angle of the ground slope can not be greater than the ",
                                 "          friction angle of the sand because the slope would be unstable.", "",
                                 "Solution: Set the value for slope angle to be less than the angle of friction.", ""};
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    const double slope = pile_geometry.GroundSlope * kRadiansToDegrees;
    if (slope > phi_deg) {
        const std::string more[] = {"In this case, the ground slope angle for layer " + L + " is " +
                                        Trim(Report_F(slope, 40, 2)) + " degrees ",
                                    "and is greater than the sand's friction angle of " + Trim(Report_F(phi_deg, 40, 2)) +
                                        " degrees. ",
                                    "", "The friction angle of this sand must be higher than the ground slope angle."};
        for (const std::string& line : more) Write_Text_Line(line);
        for (const std::string& line : more) Write_Runtime_Line(line);
    }
    Report_Error("INP00009", 109);
}

void Report_Modulus_Not_A_Number(bool initial, int layer, int node, double xv, double phi_deg) {
    const bool us = Is_US_Units();
    const std::string depth = Trim(Report_F(us ? xv / 12.0 : xv, 40, 3)) + " " +
                              Trim_Right(us ? unit_labels.UnitLongLength : unit_labels.UnitLength);
    Write_Text_Line(initial ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****");
    Write_Text_Line("");
    Write_Text_Line("The computed value of soil modulus computed in Reese Sand is not-a-number for ");
    Write_Text_Line("node number " + Format_I0(node) +
                    (initial ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ") + depth);
    Write_Text_Line("");
    Write_Text_Line("This problem is usually due to a required soil property being left equal to zero ");
    Write_Text_Line("or the combined effect of pile batter and ground slope exceeding the friction ");
    Write_Text_Line("angle of one of the sand layers.");
    Write_Text_Line("");
    const double slope = pile_geometry.GroundSlope * kRadiansToDegrees;
    if (slope > phi_deg) {
        Write_Text_Line("In this case, for layer " + Format_I0(layer) + " the ground slope angle is " +
                        Trim(Report_F(slope, 40, 2)) + " degrees ");
        Write_Text_Line("and is greater than the friction angle of " + Trim(Report_F(phi_deg, 40, 2)) + " degrees. ");
        Write_Text_Line("");
        Write_Text_Line("The friction angle of this soil must be higher than the ground slope angle in order to run.");
    }
    run_state.i_ErrorNumber = initial ? 232 : 231;
}

struct Curve_Values {
    int layer = 0;
    double xv = 0.0, z = 0.0, H = 0.0, b = 0.0, gamma = 0.0, phi_deg = 0.0, k = 0.0, pm = 1.0, ym = 1.0;
    int side = 1, sides = 1;
    bool defaulted = false;
};

void Print_Heading(const Curve_Values& v, const Reese_Sand_Curve& k) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const bool cyclic = option_flags.b_Cyclic;
    const Sand_Wedge& w = k.w;
    Write_PY_Title(cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                          : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    Write_PY_Value_Line("Soil Layer Number", Format_I(v.layer, 12), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(v.layer) + " below pile head",
                        F12(Long_Length(soil_layers.XLayerTop(v.layer)), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head",
                        F12(Long_Length(pile_case_scalars.XGroundSurface + v.z), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(Long_Length(v.z), 3), u.UnitLongLength);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", F12(Long_Length(v.H), 3), u.UnitLongLength);
    Write_PY_Value_Line("Ground slope angle", F12(pile_geometry.GroundSlope * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Pile batter angle", F12(pile_geometry.PileBatter * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Effective slope angle", F12(pile_geometry.NetSlopeAngle * kRadiansToDegrees, 3), "degrees");
    if (v.sides == 2) {
        Write_Report_Text("Direction of movement");
        Tab_Report_To(56);
        Write_Report_Line(v.side == 1 ? "=     Positive" : "=     Negative");
    }
    if (us) Write_PY_Value_Line("Pile Diameter", F12(v.b, 3), u.UnitLength);
    else Write_PY_Value_Line("Pile Diameter", F12(v.b * 1000.0, 3), u.UnitShortLength);
    Write_PY_Value_Line("Angle of Friction", F12(v.phi_deg, 3), "degrees");
    Write_PY_Value_Line("Average Effective Unit Weight", F12(us ? v.gamma * 1728.0 : v.gamma, 3), u.UnitUnitWeight);
    Write_PY_Value_Line("k_py", F12(v.k, 3), u.UnitSubgradeModulus);
    Write_PY_Value_Line("K active", F12(w.Ka, 3), "");
    Write_PY_Value_Line("K passive", F12(w.Kp, 3), "");
    Write_PY_Value_Line("K0", F12(w.K0, 3), "");
    Write_PY_Value_Line("Pst", F12(k.r.shallow, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Psd", F12(k.r.deep, 3), u.UnitForcePerLength);
    Write_PY_Value_Line(k.r.deep > k.r.shallow ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)",
                        F12(k.r.governing, 3), u.UnitForcePerLength);
    Write_PY_Value_Line(cyclic ? "A (cyclic)" : "A (static)", F12(k.A, 4), "");
    Write_PY_Value_Line(cyclic ? "B (cyclic)" : "B (static)", F12(k.B, 4), "");
    Write_PY_Value_Line("C = Pm/(Ym^(1/n))", F12(k.C, 4), "");
    Write_PY_Value_Line("n = Pm/(m Ym)", F12(k.n, 4), "");
    Write_PY_Value_Line("m = (Pu-Pm)/(Yu-Ym)", F12(k.m, 4), "");
    Write_PY_Value_Line("Yk = [c/(kx)]^(n/(n-1))", F12(k.Yk, 4), u.UnitLength);
    Write_PY_Value_Line("Pk", F12(k.Pk, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Ym = b/60", F12(k.Ym, 4), u.UnitLength);
    Write_PY_Value_Line("Pm = B ps", F12(k.Pm, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Yu = 3b/80", F12(k.Yu, 4), u.UnitLength);
    Write_PY_Value_Line("Pu = A Ps", F12(k.Pu, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Maximum Es value", F12(k.kz, 3),
                        Trim_Right(u.UnitForcePerLength) + Trim_Right(u.UnitSlash) + Trim_Right(u.UnitLength));
    Write_PY_Value_Line("p-multiplier", F12(v.pm, 5), "");
    Write_PY_Value_Line("y-multiplier", F12(v.ym, 5), "");
    Write_Text_Line("");
    if (layering_correction_data.i_CorrectionStopCount > 0) {
        Write_Text_Line("This layer is below one or more layers of rock. In this case, the layering ");
        Write_Text_Line("correction is not used and the true depth below the ground surface is used ");
        Write_Text_Line("when computing the p-y curve. ");
    } else {
        Write_Text_Line("This p-y curve is computed using the equivalent depth.");
    }
    Write_Text_Line("");
    if (k.shape == Reese_Sand_Shape::Normal) Write_Text_Line("This curve has the normal shape where Yk < Ym < Yu.");
    else if (k.shape == Reese_Sand_Shape::Tri_Linear)
        Write_Text_Line("This curve has a tri-linear shape because Ym < Yk < Yu.");
    else if (k.shape == Reese_Sand_Shape::Bi_Linear)
        Write_Text_Line("This curve has a bi-linear shape because Ym < Yu < Yk.");
}

void Print_Curve(const Curve_Values& v, const Reese_Sand_Curve& k, int point) {
    const bool us = Is_US_Units();
    Print_PY_Table_Heading(run_options.IUNITS);
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth,
                   us ? "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. "
                      : "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ",
                   point, v.side, v.sides);
    const std::string tail = us ? "y(in), p(lb/in), for sand" : "y(m),  p(kN/m),  for sand";
    for (int j = 1; j <= 17; ++j) {
        double y = 0.0, p = 0.0;
        Reese_Sand_Point(k, v.b, j, y, p);
        Write_PY_Table_Row(v.ym * y, v.pm * p);
        Write_PY_Line8(v.ym * y, v.pm * p, j, tail);
    }
    if (v.defaulted) {
        Write_Text_Line("");
        Write_Text_Line("The above p-y curve was computed using internal default values of k.");
    }
    Write_Text_Line("");
}

Array2<Kept_Reese_Sand_Curve, kMaxNodeSlots, 2>& Kept_Sand_Curves() {
    static constinit Array2<Kept_Reese_Sand_Curve, kMaxNodeSlots, 2> curves;
    return curves;
}

// Reports the first fault of the values, after the warnings where the run
// gives them; false when the curve cannot be built.
bool Apply_Check(const Reese_Sand_Check& c, const Curve_Values& v, int i) {
    const int layer = v.layer;
    if (c.fault == Reese_Sand_Fault::Zero_Friction_Angle) {
        Name_Property_Line(layer, soil_property_profiles.SoilPhi, Is_Positive);
        Report_Zero_Friction_Angle();
        return false;
    }
    if (c.warn_friction_angle) Warn_Friction_Angle(PY_Warning_Place(layer, i, v.xv));
    if (c.warn_default_k) Register_Warning(-3020, PY_Warning_Place(layer, i, v.xv));
    switch (c.fault) {
        case Reese_Sand_Fault::None:
        case Reese_Sand_Fault::Zero_Friction_Angle:
            return true;
        case Reese_Sand_Fault::Pile_Width:
            Report_Meaningless_Soil_Property(layer, "Sand", "pile width", v.b, v.xv);
            return false;
        case Reese_Sand_Fault::Unit_Weight:
            Name_Unit_Weight_Line(layer);
            Report_Meaningless_Soil_Property(layer, "Sand", "effective unit weight", v.gamma, v.xv);
            return false;
        case Reese_Sand_Fault::Friction_Angle:
            Name_Property_Line(layer, soil_property_profiles.SoilPhi, Is_Friction_Angle);
            Report_Meaningless_Soil_Property(layer, "Sand", "friction angle", v.phi_deg, v.xv);
            return false;
        case Reese_Sand_Fault::Negative_k:
            Name_Modulus_Line(layer, Is_Not_Negative);
            Report_Meaningless_Soil_Property(layer, "Sand", "subgrade modulus k", v.k, v.xv);
            return false;
    }
    return true;
}

}  // namespace

void Compute_PY_Sand_Reese(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    const PY_Curve_Work& W = py_curve_work;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    const bool cyclic = option_flags.b_Cyclic;

    for (int i = first; i <= last; ++i) {
        for (int s = 1; s <= W.i_NumPYSides; ++s) {
            Curve_Values v;
            v.layer = layer;
            v.side = s;
            v.sides = W.i_NumPYSides;
            const double x = N.XAtNode(i);
            v.xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
            v.z = v.xv - S.XGroundSurface;

            Look_Up_Pile_Properties_at_Depth_X(x);
            v.b = S.WidthAtDepth;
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
            if (!Apply_Check(Check_Reese_Sand(v.phi_deg, v.b, v.gamma, v.k, v.defaulted), v, i)) return;
            if (v.defaulted) {
                v.k = fn_Default_k_API_Sand(kPi * v.phi_deg / 180.0, v.gamma, run_options.IUNITS);
                if (run_state.i_ErrorNumber > 0) return;
            }

            v.H = Sand_Equivalent_Depth(layer, v.xv, v.z);
            double d;
            if (print) d = W.i_NumPYSides == 2 ? (s == 1 ? 1.0 : -1.0) : 0.0;
            else if (option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement)
                d = N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i);
            else d = N.YAtNode(i);
            Reese_Sand_Input in;
            in.phi_deg = v.phi_deg;
            in.gamma = v.gamma;
            in.b = v.b;
            in.k = v.k;
            in.H = v.H;
            in.z = v.z;
            in.slope = pile_geometry.NetSlopeAngle;
            in.cyclic = cyclic;
            in.positive_move = Reese_Sand_Moves_Positive(in.slope, d);
            const Reese_Sand_Curve& k = Reese_Sand_Curve_Of(Kept_Sand_Curves()(i, s), in);
            if (k.slope_too_steep) {
                Name_Slope_Line();
                Report_Slope_Too_Steep(layer, v.phi_deg);
                return;
            }

            if (print) {
                Print_Heading(v, k);
                Print_Curve(v, k, i);
                continue;
            }

            const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / v.ym;
            if (y >= 1e-14) {
                bool limited = false;
                N.EsAtNode(i) = v.pm * Reese_Sand_p(k, y, limited) / (y * v.ym);
                if (std::isnan(N.EsAtNode(i))) {
                    Report_Modulus_Not_A_Number(false, layer, i, v.xv, v.phi_deg);
                    return;
                }
            } else {
                N.EsAtNode(i) = k.kz;
                if (std::isnan(N.EsAtNode(i))) {
                    Report_Modulus_Not_A_Number(true, layer, i, v.xv, v.phi_deg);
                    return;
                }
            }
            Apply_Soil_Movement_Load(i, x);
        }
    }
}

}  // namespace korva
