// Soft clay p-y curves after Matlock (1970), static and cyclic, with the
// sloping-ground factor, group-action multipliers and equivalent depths.
#include <cmath>

#include "common/fortran_format.h"
#include "common/same_bits.h"
#include "output/errors.h"
#include "section/distributed_load_at_node.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "soil/clay_silt_resistance.h"
#include "soil/py_curve_common.h"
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

}  // namespace

double Soft_Clay_p(const Soft_Clay_Curve& k, double y) {
    if (y < 1e-5 * k.y50) return k.Eslim * y;
    const double static_p = 0.5 * k.pu * std::cbrt(y / k.y50);
    if (y <= 3.0 * k.y50) return static_p;
    if (!k.cyclic) return y <= 8.0 * k.y50 ? static_p : k.pu;
    if (k.z >= k.Xr) return k.pc;
    if (y <= 15.0 * k.y50) return k.pc + (k.p15 - k.pc) * (y - 3.0 * k.y50) / (12.0 * k.y50);
    return k.p15;
}

bool Soft_Clay_Default_Epsilon50(double c, double& eps50) {
    static const double kUS[4] = {3.4722222222222223, 6.944444444444445, 13.88888888888889,
                                  27.77777777777778};
    static const double kSI[4] = {23.94012949016667, 47.88025898033334, 95.76051796066668,
                                  191.52103592133335};
    static const double kEps[5] = {0.02, 0.01, 0.005, 0.005, 0.004};
    const double* bounds = Is_US_Units() ? kUS : Is_SI_Units() ? kSI : nullptr;
    if (bounds == nullptr || std::isnan(c)) return false;
    for (int n = 0; n < 4; ++n) {
        if (c < bounds[n]) {
            eps50 = kEps[n];
            return true;
        }
    }
    eps50 = kEps[4];
    return true;
}

namespace {

void Report_Zero_Cohesion() {
    Write_Runtime_Lines({"**** Input Data Error No. 12 ****", "",
                   "An error was detected that is related to an incompatibility between the input ",
                   "data defining soil layering and soil shear strength values when computing a ",
                   "p-y curve using the Matlock soft clay criteria.", "",
                   "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                   "Solution:  Please check the depth values for soil layering and soil shear ",
                   "strength values and revise the input data.", ""});
    Write_Report_Lines({"**** Input Data Error No. 12 ****", "",
                  "An error was detected that is related to an incompatibility between the input ",
                  "data defining soil layering and soil shear strength values when computing a ",
                  "p-y curve using the soft clay criteria.", "",
                  "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                  "Solution:  Please check the depth values for soil layering and soil shear ",
                  "strength values and revise the input data.", ""});
    Report_Error("INP00012", 112);
}

void Report_Modulus_Not_A_Number(bool limiting, int node) {
    Write_Report_Lines({limiting ? "**** Runtime Error No. 33 ****" : "**** Runtime Error No. 34 ****", "",
                  std::string(limiting ? "The default value" : "The computed value") +
                      " of soil modulus computed in soft clay is not-a-number for node number " + Format_I0(node),
                  "", "This problem is usually due to a required soil property or a y-multiplier equal to zero."});
    run_state.i_ErrorNumber = limiting ? 233 : 234;
}

// Depth in the long-length unit of the report: feet in US runs.
double Long_Length(double x) { return Is_US_Units() ? x / 12.0 : x; }

std::string F12(double v, int d) { return Report_F(v, 12, d); }

void Print_Heading_Top(int layer, double xv, double z0, double z, int side, int sides, double b, double gamma,
                       double c, double eps50, double J, const Soft_Clay_Curve& k, double Np_flat, double pm,
                       double ym) {
    const Unit_Labels& u = unit_labels;
    const double cycles = pile_case_scalars.CyclesOfLoading;
    Write_PY_Title(cycles < 2.0 ? "p-y Curve Computed Using the Soft Clay Criteria for Static Loading"
                                : "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading");
    Write_PY_Value_Line("Soil Layer Number", Format_I(layer, 12), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(layer) + " below pile head",
                        F12(Long_Length(soil_layers.XLayerTop(layer)), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head", F12(Long_Length(xv), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(Long_Length(z0), 3), u.UnitLongLength);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", F12(Long_Length(z), 3),
                        u.UnitLongLength);
    Write_PY_Value_Line("Ground slope angle", F12(pile_geometry.GroundSlope * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Pile batter angle", F12(pile_geometry.PileBatter * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Effective slope angle", F12(pile_geometry.NetSlopeAngle * kRadiansToDegrees, 3),
                        "degrees");
    if (sides == 2) {
        Write_Report_Text("Direction of movement");
        Tab_Report_To(56);
        Write_Report_Line(side == 1 ? "=     Positive" : "=     Negative");
    }
    if (Is_SI_Units()) Write_PY_Value_Line("Pile diameter", F12(b * 1000.0, 3), u.UnitShortLength);
    else Write_PY_Value_Line("Pile diameter", F12(b, 3), u.UnitLength);
    Write_PY_Value_Line("Average effective unit weight", F12(gamma, 5), u.UnitSubgradeModulus);
    if (Is_US_Units()) Write_PY_Value_Line("Average effective unit weight", F12(gamma * 1728.0, 3), u.UnitUnitWeight);
    Write_PY_Value_Line("Undrained cohesion", F12(c, 3), u.UnitStress);
    if (Is_US_Units()) Write_PY_Value_Line("Undrained cohesion", F12(c * 144.0, 3), u.UnitSoilStress);
    Write_PY_Value_Line("Epsilon_50", F12(eps50, 4), "");
    Write_PY_Value_Line("J (default value)", F12(J, 4), "");
    Write_PY_Value_Line("Transition depth Xr", F12(Long_Length(k.Xr), 3), u.UnitLongLength);
    Write_PY_Value_Line("Static pu_s for flat ground", F12(c * b * Np_flat, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Static pu_d for flat ground", F12(9.0 * c * b, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("y_50", F12(k.y50, 5), u.UnitLength);
    Write_PY_Value_Line("p-multiplier", F12(pm, 3), "");
    Write_PY_Value_Line("y-multiplier", F12(ym, 3), "");
    if (cycles >= 2.0) Write_PY_Value_Line("Number of cycles of loading", Report_F(cycles, 12, 0), "cycles");
}

void Print_Heading_Bottom(double f_plus, double f_minus, double F, const Soft_Clay_Curve& k) {
    const Unit_Labels& u = unit_labels;
    Write_PY_Value_Line("Positive-y Sloping Ground Factor", F12(f_plus, 3), "");
    Write_PY_Value_Line("Negative-y Sloping Ground Factor", F12(f_minus, 3), "");
    Write_PY_Value_Line("Sloping Ground Factor", F12(F, 3), "");
    Write_PY_Value_Line("Positive-y, static pu", F12(k.pu, 3), u.UnitForcePerLength);
    if (pile_case_scalars.CyclesOfLoading >= 2.0)
        Write_PY_Value_Line("Positive-y, cyclic pu", F12(k.pc, 3), u.UnitForcePerLength);
}

void Print_Curve_Points(const Soft_Clay_Curve& k, double pm, double ym) {
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string tail = Is_US_Units() ? "y(in), p(lb/in), for soft clay" : "y(m),  p(kN/m),  for soft clay";
    for (int j = 1; j <= 17; ++j) {
        double y;
        if (!k.cyclic) {
            const double r = 2.0 * (j - 1) / 15.0;
            y = j <= 16 ? k.y50 * r * r * r : 8.5 * k.y50;
        } else {
            const double r = (j - 1) / 14.0;
            y = j <= 15 ? 3.0 * k.y50 * r * r * r : (j == 16 ? 15.0 : 16.0) * k.y50;
        }
        const double p = Soft_Clay_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

// Everything a curve is made of apart from the deflection. The same answers
// give the same curve, so each node keeps its last curve and the answers that
// made it, and the passes of a load case build each curve once.
struct Soft_Clay_Question {
    bool cyclic = false;
    double b = 0.0, c = 0.0, J = 0.0, gamma = 0.0, z = 0.0, F = 1.0, eps50 = 0.0;
};

bool Same_Question(const Soft_Clay_Question& a, const Soft_Clay_Question& b) {
    return a.cyclic == b.cyclic && Same_Bits(a.b, b.b) && Same_Bits(a.c, b.c) && Same_Bits(a.J, b.J) &&
           Same_Bits(a.gamma, b.gamma) && Same_Bits(a.z, b.z) && Same_Bits(a.F, b.F) && Same_Bits(a.eps50, b.eps50);
}

struct Kept_Soft_Clay_Curve {
    // Zero until a curve is kept, so that the table of kept curves is
    // zero-filled storage.
    Soft_Clay_Question question{.F = 0.0};
    Soft_Clay_Curve curve;
    bool kept = false;
};

const Soft_Clay_Curve& Soft_Clay_Curve_At(int node, int side, const Soft_Clay_Question& q) {
    static constinit Array2<Kept_Soft_Clay_Curve, kMaxNodeSlots, 2> curves;
    Kept_Soft_Clay_Curve& kept = curves(node, side);
    if (kept.kept && Same_Question(kept.question, q)) return kept.curve;
    kept.question = q;
    kept.kept = true;
    Soft_Clay_Curve& k = kept.curve;
    k = Soft_Clay_Curve{};
    k.cyclic = q.cyclic;
    k.Xr = std::max(2.5 * q.b, 6.0 * q.b * q.c / (q.J * q.c + q.gamma * q.b));
    k.z = q.z;
    // The slope factor changes only the shallow value; 9 c b stays.
    k.pu = Matlock_Ultimate_Resistance(q.c, q.gamma, q.J, q.b, q.z, q.F);
    k.y50 = 2.5 * q.eps50 * q.b;
    k.pc = kCyclicPeakRatio * k.pu;
    k.p15 = std::min(k.pc, k.pc * q.z / k.Xr);
    // pu / y50 is already a modulus in the run's own units (lb/in2 or
    // kN/m2): no conversion factor belongs here.
    k.Eslim = 0.010772173450159421 * k.pu / (3.0000000000000004e-05 * k.y50);
    return k;
}

}  // namespace

void Compute_PY_Soft_Clay(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    const Soil_Layers& L = soil_layers;
    const Layering_Correction_Data& C = layering_correction_data;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (last < first || layer < 1 || layer > kMaxLayers) return;
    if (first < 1 || last > kMaxNodeSlots) return;
    const double J = soft_clay_constants.J_SoftClay;
    W.JAtCurve = J;
    const double alpha = pile_geometry.NetSlopeAngle;
    const double abs_alpha = std::fabs(alpha);
    constexpr double eps = 1e-20;
    const double Fd = 1.0 / (1.0 + std::tan(abs_alpha));
    const double Fu = std::cos(abs_alpha) * 0.70710678119 / std::cos(3.141592653589793 / 4.0 + abs_alpha);
    const double f_plus = alpha > eps ? Fd : Fu;
    const double f_minus = alpha > eps ? Fu : Fd;
    const bool movement = option_flags.b_SoilMovementOne || option_flags.b_SoilMovementAll;
    if (!Clay_Slope_Angle_Usable(layer)) return;

    for (int i = first; i <= last; ++i) {
        for (int s = 1; s <= W.i_NumPYSides; ++s) {
            W.i_PYSide = s;
            const double x = N.XAtNode(i);
            const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
            const double z0 = xv - S.XGroundSurface;
            double z = z0;

            Look_Up_Pile_Properties_at_Depth_X(x);
            if (run_state.i_ErrorNumber > 0) return;
            const double b = S.WidthAtDepth;
            W.PYWidth = b;
            const double c = fn_Cu_at_Depth_X(xv, layer);
            if (run_state.i_ErrorNumber > 0) return;
            const bool at_interface = strength_lookup_state.b_AtNode;
            W.CuAtCurve = c;
            const double gamma = fn_Gamma_Avg_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;
            W.GammaAvgAtCurve = gamma;
            const double pm = fn_PMult_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;
            const double ym = fn_y_Multiplier_at_Depth(xv);
            if (run_state.i_ErrorNumber > 0) return;
            double eps50 = fn_Epsilon50_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;

            // The curve divides by the width; a pile without width has no curve.
            if (!(b > 0.0)) {
                Report_Meaningless_Soil_Property(layer, "SoftClay", "pile width", b, xv);
                return;
            }
            if (gamma < 0.0) {
                Name_Unit_Weight_Line(layer);
                Report_Meaningless_Soil_Property(layer, "SoftClay", "effective unit weight", gamma, xv);
                return;
            }
            if (eps50 <= 0.0 && !Soft_Clay_Default_Epsilon50(c, eps50)) {
                run_state.i_ErrorNumber = 237;
                return;
            }
            if (!at_interface) {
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

            if (layer != 1) {
                const double zeq = C.XEquivalentDepth(layer);
                if (C.i_CorrectionStopCount == 0 && zeq != kEquivalentDepthNotComputed)
                    z = xv + zeq - L.XLayerTop(layer);
                const double tolerance = Is_US_Units() ? -1e-8 : -2.54e-10;
                if (L.XLayerBottom(1) < tolerance || L.XLayerBottom(2) < tolerance) z = xv - L.XLayerTop(1);
            }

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
            const Soft_Clay_Question q{option_flags.b_Cyclic, b, c, J, gamma, z, F, eps50};
            const Soft_Clay_Curve& k = Soft_Clay_Curve_At(i, s, q);

            if (print) {
                const double Np_flat = 3.0 + gamma * z / c + J * z / b;
                Print_Heading_Top(layer, xv, z0, z, s, W.i_NumPYSides, b, gamma, c, eps50, J, k, Np_flat, pm, ym);
                const std::string label = Is_US_Units()
                    ? "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. "
                    : "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. ";
                Write_PY_Line7(py_output_depths.PYOutputPoint(i).XDepth, label, i, s, W.i_NumPYSides);
                Print_Heading_Bottom(f_plus, f_minus, abs_alpha > eps ? F : 1.0, k);
                Print_Curve_Points(k, pm, ym);
                continue;
            }

            const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / ym;
            if (y < 1e-5 * k.y50) {
                N.EsAtNode(i) = k.Eslim;
                if (std::isnan(N.EsAtNode(i))) {
                    Report_Modulus_Not_A_Number(true, i);
                    return;
                }
            } else {
                N.EsAtNode(i) = pm * Soft_Clay_p(k, y) / (ym * y);
                if (std::isnan(N.EsAtNode(i))) {
                    Report_Modulus_Not_A_Number(false, i);
                    return;
                }
            }
            if (movement)
                N.EquivLoadAtNode(i) = soil_movement_data.SoilMovementAtNode(i) * N.EsAtNode(i) +
                                       fn_Dist_Load_at_Node(x, run_state.i_DistLoadProfile);
        }
    }
}

}  // namespace korva
