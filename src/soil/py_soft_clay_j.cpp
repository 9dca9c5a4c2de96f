// Soft clay p-y curves with the layer's own J (the API form of Matlock's
// criteria), static and cyclic, with the sloping-ground factor, group-action
// multipliers and equivalent depths.
#include <cmath>

#include "common/fortran_format.h"
#include "records/input_records.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/pile_records.h"
#include "soil/clay_silt_resistance.h"
#include "soil/py_curve_common.h"
#include "soil/py_modulus_check.h"
#include "soil/py_print_block.h"
#include "soil/soft_clay_curve.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

constexpr double kCyclicPeakRatio = 0.7211247851537042;  // 0.5 * 3^(1/3)
constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;
const char* const kCriterion = "SoftClyJ";

void Report_Zero_Cohesion() {
    const std::initializer_list<std::string_view> lines = {
        "**** Input Data Error No. 71 ****", "",
        "An error was detected that is related to an incompatibility between the input ",
        "data defining soil layering and soil shear strength values when computing a ",
        "p-y curve using the API soft clay criteria.",
        "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
        "Solution: Please compare the depth values for soil layering and soil shear ",
        "          strength values and revise the input data.", ""};
    Write_Runtime_Lines(lines);
    Write_Report_Lines(lines);
    Report_Error("INP00071", 171);
}

void Report_Modulus_Not_A_Number(bool limiting, int node) {
    Write_Report_Lines({limiting ? "**** Runtime Error No. 35 ****" : "**** Runtime Error No 36. ****", "",
                  std::string(limiting ? "The default value" : "The computed value") +
                      " of soil modulus computed in API soft clay is not-a-number for node number " +
                      Format_I0(node),
                  "", "This problem is usually due to a required soil property or a y-multiplier equal to zero."});
    run_state.i_ErrorNumber = limiting ? 235 : 236;
}

double Long_Length(double x) { return Is_US_Units() ? x / 12.0 : x; }

std::string F12(double v, int d) { return Report_F(v, 12, d); }

struct Heading_Values {
    int layer = 0;
    double xv = 0.0, z0 = 0.0, z = 0.0;
    int side = 0, sides = 1;
    double b = 0.0, gamma = 0.0, c = 0.0, eps50 = 0.0, J = 0.0, pu_s = 0.0, pm = 1.0, ym = 1.0;
    double f_plus = 1.0, f_minus = 1.0, F = 1.0;
};

void Print_Heading(const Heading_Values& h, const Soft_Clay_Curve& k) {
    const Unit_Labels& u = unit_labels;
    const double cycles = pile_case_scalars.CyclesOfLoading;
    Write_PY_Title(cycles < 2.0 ? "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading"
                                : "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading");
    Write_PY_Value_Line("Soil Layer Number", Format_I(h.layer, 12), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(h.layer) + " below pile head",
                        F12(Long_Length(soil_layers.XLayerTop(h.layer)), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head", F12(Long_Length(h.xv), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(Long_Length(h.z0), 3), u.UnitLongLength);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", F12(Long_Length(h.z), 3),
                        u.UnitLongLength);
    Write_PY_Value_Line("Ground slope angle", F12(pile_geometry.GroundSlope * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Pile batter angle", F12(pile_geometry.PileBatter * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Effective slope angle", F12(pile_geometry.NetSlopeAngle * kRadiansToDegrees, 3),
                        "degrees");
    if (h.sides == 2) {
        Write_Report_Text("Direction of movement");
        Tab_Report_To(56);
        Write_Report_Line(h.side == 1 ? "=     Positive" : "=     Negative");
    }
    if (Is_SI_Units()) Write_PY_Value_Line("Pile diameter", F12(h.b * 1000.0, 3), u.UnitShortLength);
    else Write_PY_Value_Line("Pile diameter", F12(h.b, 3), u.UnitLength);
    if (Is_US_Units()) {
        Write_PY_Value_Line("Average effective unit weight", F12(h.gamma * 1728.0, 5), u.UnitUnitWeight);
        Write_PY_Value_Line("Undrained cohesion", F12(h.c * 144.0, 3), u.UnitSoilStress);
    } else {
        Write_PY_Value_Line("Average effective unit weight", F12(h.gamma, 5), u.UnitSubgradeModulus);
        Write_PY_Value_Line("Undrained cohesion", F12(h.c, 3), u.UnitStress);
    }
    Write_PY_Value_Line("Epsilon_50", F12(h.eps50, 3), "");
    Write_PY_Value_Line("J parameter", F12(h.J, 3), "");
    Write_PY_Value_Line("pu_s", F12(h.pu_s, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("pu_d", F12(9.0 * h.c * h.b, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("y_50", F12(k.y50, 5), u.UnitLength);
    Write_PY_Value_Line("p-multiplier", F12(h.pm, 3), "");
    Write_PY_Value_Line("y-multiplier", F12(h.ym, 3), "");
    // A whole number too wide for the field fills it with asterisks.
    if (cycles >= 2.0)
        Write_PY_Value_Line("Number of cycles of loading",
                            cycles < 1e11 ? Format_I(static_cast<long long>(cycles), 12) : std::string(12, '*'), "");
    Write_PY_Value_Line("Positive-y Sloping Ground Factor", F12(h.f_plus, 3), "");
    Write_PY_Value_Line("Negative-y Sloping Ground Factor", F12(h.f_minus, 3), "");
    Write_PY_Value_Line("Sloping Ground Factor", F12(h.F, 3), "");
    Write_PY_Value_Line("pu_static", F12(k.pu, 3), u.UnitForcePerLength);
    if (cycles >= 2.0) Write_PY_Value_Line("pu_cyclic", F12(k.pc, 3), u.UnitForcePerLength);
}

// Cyclic deflections in units of y50: the soft clay list with a point at
// 9 y50 on the falling branch.
constexpr double kCyclicDeflections[17] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                           1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

void Print_Curve_Points(const Soft_Clay_Curve& k, double pm, double ym) {
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string tail =
        Is_US_Units() ? "y(in), p(lb/in), for API soft clay" : "y(m),  p(kN/m),  for API soft clay";
    for (int j = 1; j <= 17; ++j) {
        double y;
        if (!k.cyclic) {
            const double r = 2.0 * (j - 1) / 15.0;
            y = j <= 16 ? k.y50 * r * r * r : 8.5 * k.y50;
        } else {
            y = kCyclicDeflections[j - 1] * k.y50;
        }
        const double p = Soft_Clay_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

std::string Line7_Label(int sides) {
    const std::string unit = Is_US_Units() ? "(in)" : "(m)";
    if (sides == 2) return "Line 7:  API soft clay p-y curve depth " + unit + ", no. p-y points on curve no. ";
    return "Line 7:  API soft clay p-y curve depth " + unit + ", no. points on p-y curve no. ";
}

}  // namespace

void Compute_PY_Soft_Clay_J(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    const Soil_Layers& L = soil_layers;
    const Layering_Correction_Data& C = layering_correction_data;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    const double alpha = pile_geometry.NetSlopeAngle;
    const double abs_alpha = std::fabs(alpha);
    constexpr double eps = 1e-20;
    const double Fd = 1.0 / (1.0 + std::tan(abs_alpha));
    const double Fu = std::cos(abs_alpha) * 0.70710678119 / std::cos(3.141592653589793 / 4.0 + abs_alpha);
    const double f_plus = alpha > eps ? Fd : Fu;
    const double f_minus = alpha > eps ? Fu : Fd;
    if (!Clay_Slope_Angle_Usable(layer)) return;

    for (int i = first; i <= last; ++i) {
        for (int s = 1; s <= W.i_NumPYSides; ++s) {
            W.i_PYSide = s;
            const double x = N.XAtNode(i);
            const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
            const double z0 = xv - S.XGroundSurface;
            double z = z0;

            const double b = PY_Pile_Width_at_Depth(x);
            if (run_state.i_ErrorNumber > 0) return;
            const double c = fn_Cu_at_Depth_X(xv, layer);
            if (run_state.i_ErrorNumber > 0) return;
            const bool at_interface = strength_lookup_state.b_AtNode;
            W.CuAtCurve = c;
            const double gamma = fn_Gamma_Avg_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;
            W.GammaAvgAtCurve = gamma;
            const double J = fn_J_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;
            W.JAtCurve = J;
            const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
            if (run_state.i_ErrorNumber > 0) return;

            // The curve divides by the width; a negative unit weight or J
            // would turn the resistance negative.
            if (!PY_Width_And_Unit_Weight_Usable(layer, kCriterion, b, gamma, xv)) return;
            if (!(J >= 0.0)) {
                Name_Property_Line(layer, soil_property_profiles.SoilJ, Is_Not_Negative);
                Report_Meaningless_Soil_Property(layer, kCriterion, "J factor", J, xv);
                return;
            }
            // Unlike the soft clay criterion, the strength warning is raised
            // only where the lookup lands on a layer interface.
            if (at_interface) {
                if (Is_US_Units() && c > 8.680555555555555) Register_Warning(-3041, PY_Warning_Place(layer, i, xv));
                if (Is_SI_Units() && c > 59.850323725416665) Register_Warning(-3042, PY_Warning_Place(layer, i, xv));
            }
            // Zero strength is accepted at the top of a layer (a mudline value);
            // a negative one never is.
            if ((i > first && c < 1e-10) || c < 0.0) {
                Name_Strength_Line(layer);
                Report_Zero_Cohesion();
                return;
            }
            double eps50 = fn_Epsilon50_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;
            if (eps50 <= 0.0 && !Soft_Clay_Default_Epsilon50(c, eps50)) {
                run_state.i_ErrorNumber = 238;
                return;
            }

            Soft_Clay_Curve k;
            k.cyclic = option_flags.b_Cyclic;
            k.Xr = std::max(2.5 * b, 6.0 * b * c / (J * c + gamma * b));
            if (layer != 1) {
                const double zeq = C.XEquivalentDepth(layer);
                if (C.i_CorrectionStopCount == 0 && zeq != kEquivalentDepthNotComputed)
                    z = xv + zeq - L.XLayerTop(layer);
                const double tolerance = Is_US_Units() ? -1e-8 : -2.54e-10;
                if (L.XLayerBottom(1) < tolerance || L.XLayerBottom(2) < tolerance) z = xv - L.XLayerTop(1);
            }
            k.z = z;

            double d;
            if (print && W.i_NumPYSides == 2) d = s == 1 ? 1.0 : -1.0;
            else if (option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement)
                d = N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i);
            else d = N.YAtNode(i);
            double F = 1.0;
            if (abs_alpha > eps) {
                if (d > eps) F = f_plus;
                else if (d < -eps) F = f_minus;
            }
            k.pu = Matlock_Ultimate_Resistance(c, gamma, J, b, z, F);
            k.y50 = 2.5 * eps50 * b;
            k.pc = kCyclicPeakRatio * k.pu;
            k.p15 = std::min(k.pc, k.pc * z / k.Xr);
            // Tangent of the cube-root law at 1e-5 y50; pu / y50 is already a
            // modulus in the run's units, so no unit factor belongs here.
            k.Eslim = 0.010772173450159421 * k.pu / (3.0000000000000004e-05 * k.y50);

            if (print) {
                Heading_Values h;
                h.layer = layer;
                h.xv = xv;
                h.z0 = z0;
                h.z = z;
                h.side = s;
                h.sides = W.i_NumPYSides;
                h.b = b;
                h.gamma = gamma;
                h.c = c;
                h.eps50 = eps50;
                h.J = J;
                h.pu_s = Matlock_Shallow_Resistance(c, gamma, J, b, z);
                h.pm = pm;
                h.ym = ym;
                h.f_plus = f_plus;
                h.f_minus = f_minus;
                h.F = abs_alpha > eps ? F : 1.0;
                Print_Heading(h, k);
                Write_PY_Line7(py_output_depths.PYOutputPoint(i).XDepth, Line7_Label(W.i_NumPYSides), i, s,
                               W.i_NumPYSides);
                Print_Curve_Points(k, pm, ym);
                continue;
            }

            const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / ym;
            const bool limiting = y < 1e-5 * k.y50;
            N.EsAtNode(i) = limiting ? k.Eslim : pm * Soft_Clay_p(k, y) / (ym * y);
            if (std::isnan(N.EsAtNode(i))) {
                Report_Modulus_Not_A_Number(limiting, i);
                return;
            }
            if (!PY_Modulus_Usable(N.EsAtNode(i), i, "soft clay with J")) return;
            Apply_Soil_Movement_Load(i, x);
        }
    }
}

}  // namespace korva
