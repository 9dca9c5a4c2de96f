// Stiff clay below free water, after Reese, Cox and Koop (1975): static and
// cyclic curves capped by an initial straight line of slope k z, with the
// empirical coefficients As and Ac, the sloping-ground factor, group-action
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
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "soil/stiff_clay_common.h"
#include "soil/stiff_clay_curves.h"
#include "records/soil_records.h"

namespace korva {

Stiff_Clay_Free_Water_Curve Build_Stiff_Clay_Free_Water_Curve(double c, double ca, double gamma, double b, double z,
                                                              double z0, double k, double eps50, double F,
                                                              bool cyclic) {
    Stiff_Clay_Free_Water_Curve curve;
    curve.cyclic = cyclic;
    curve.r = Stiff_Clay_Free_Water_Ultimate(ca, c, gamma, b, z, F);
    curve.y50 = eps50 * b;
    curve.Es0 = k * z0;
    return curve;
}

double Stiff_Clay_Free_Water_p(const Stiff_Clay_Free_Water_Curve& k, double y) {
    const double pc = k.r.pc, As = k.r.As, y50 = k.y50;
    double p;
    if (!k.cyclic) {
        if (y <= As * y50) p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6.0 * As * y50)
            p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / (As * y50) - 1.0, 1.25);
        else if (y <= 18.0 * As * y50)
            p = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
        else p = k.r.pu_static;
    } else {
        const double yp = 4.1 * As * y50;
        if (y <= 0.6 * yp) p = k.r.Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        else if (y <= 1.8 * yp) p = 0.936 * k.r.Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        else p = k.r.pu_cyclic;
    }
    return std::min(p, k.Es0 * y);
}

double Stiff_Clay_Free_Water_Deflection(const Stiff_Clay_Free_Water_Curve& k, int j) {
    const double As_y50 = k.r.As * k.y50;
    if (!k.cyclic) {
        static const double kTail[4] = {10.0, 14.0, 18.0, 19.0};
        return j <= 13 ? (j - 1) * 0.5 * As_y50 : kTail[j - 14] * As_y50;
    }
    const double yp = 4.1 * As_y50;
    static const double kTail[4] = {1.0, 1.4, 1.8, 1.9};
    return j <= 13 ? (j - 1) * 0.05 * yp : kTail[j - 14] * yp;
}

double Stiff_Clay_Free_Water_Modulus(const Stiff_Clay_Free_Water_Curve& k, double y, double pm, double ym) {
    return y < 1e-14 ? k.Es0 : pm * Stiff_Clay_Free_Water_p(k, y) / (y * ym);
}

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;
const char* const kCriterion = "StfClyBW";
// The US customary run is unit code 1; the SI run 2.
int Run_Units() { return run_options.IUNITS; }

using Curve = Stiff_Clay_Free_Water_Curve;

void Report_Zero_Cohesion() {
    const std::initializer_list<std::string_view> lines = {
        "**** Input Data Error No. 14 ****", "",
        "An error was detected in the input data used to compute p-y curves in ",
        "stiff clay with free water.", "",
        "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
        "Solution:  Check and compare the values of shear strength and revise the ",
        "input so that the strength values are correct for the soil type specified.", ""};
    Write_Report_Lines(lines);
    Write_Runtime_Lines(lines);
    Report_Error("INP00014", 114);
}

double Long_Length(double x) { return Is_US_Units() ? x / 12.0 : x; }

std::string F12(double v, int d) { return Report_F(v, 12, d); }

struct Heading_Values {
    int layer = 0, side = 0, sides = 1;
    double xv = 0.0, z0 = 0.0, z = 0.0, b = 0.0, c = 0.0, ca = 0.0, gamma = 0.0, k = 0.0, eps50 = 0.0;
    double pm = 1.0, ym = 1.0, F = 1.0;
};

void Print_Heading(const Heading_Values& h, const Curve& k) {
    const Unit_Labels& u = unit_labels;
    const bool cyclic = k.cyclic;
    const bool us = Is_US_Units();
    Write_PY_Title(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                          : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    Write_PY_Value_Line("Soil Layer Number", Format_I(h.layer, 12), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(h.layer) + " below pile head",
                        F12(Long_Length(soil_layers.XLayerTop(h.layer)), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head", F12(Long_Length(h.xv), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(Long_Length(h.z0), 3), u.UnitLongLength);
    Write_PY_Value_Line(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                        F12(Long_Length(h.z), 3), u.UnitLongLength);
    if (Is_SI_Units()) Write_PY_Value_Line("Pile diameter", F12(h.b * 1000.0, 3), u.UnitShortLength);
    else Write_PY_Value_Line("Pile diameter", F12(h.b, 3), u.UnitLength);
    const std::string stress = us ? u.UnitSoilStress : u.UnitStress;
    const double to_psf = us ? 144.0 : 1.0;
    Write_PY_Value_Line(cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth", F12(h.c * to_psf, 3),
                        stress);
    Write_PY_Value_Line("Average cohesion between ground surface and depth",
                        F12(h.ca * to_psf, us || !cyclic ? 5 : 3), stress);
    if (us) Write_PY_Value_Line("Average Eff. Unit Weight", F12(h.gamma * 1728.0, 3), u.UnitUnitWeight);
    else Write_PY_Value_Line("Average Eff. Unit Weight", F12(h.gamma, 5), u.UnitSubgradeModulus);
    Write_PY_Value_Line("Ground slope angle", F12(pile_geometry.GroundSlope * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Pile batter angle", F12(pile_geometry.PileBatter * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Effective slope angle", F12(pile_geometry.NetSlopeAngle * kRadiansToDegrees, 3),
                        "degrees");
    if (h.sides == 2) {
        Write_Report_Text("Direction of movement");
        Tab_Report_To(56);
        Write_Report_Line(h.side == 1 ? "=     Positive" : "=     Negative");
    }
    Write_PY_Value_Line("k", F12(h.k, 3), u.UnitSubgradeModulus);
    Write_PY_Value_Line("Epsilon50", F12(h.eps50, 5), "");
    Write_PY_Value_Line("y50", F12(k.y50, 3), u.UnitLength);
    Write_PY_Value_Line("As", F12(k.r.As, cyclic ? 3 : 5), "");
    Write_PY_Value_Line(cyclic ? "Ac" : "Ac (not used)", F12(k.r.Ac, 5), "");
    Write_PY_Value_Line("pct", F12(k.r.pct, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("pcd", F12(k.r.pcd, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("pc", F12(k.r.pc, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("pu", F12(cyclic ? k.r.pu_cyclic : k.r.pu_static, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("p-multiplier", F12(h.pm, 5), "");
    Write_PY_Value_Line("y-multiplier", F12(h.ym, 5), "");
    Write_PY_Value_Line("Sloping Ground Factor", F12(h.F, 3), "");
    if (cyclic)
        Write_PY_Value_Line("Number of Cycles of Loading", Report_F(pile_case_scalars.CyclesOfLoading, 12, 0),
                            "cycles");
}

void Print_Curve_Points(const Curve& k, double pm, double ym, double depth, int point, int side, int sides) {
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string unit = Is_US_Units() ? "(in)" : "(m)";
    Write_PY_Line7(depth, "Line 7:  Stiff clay with free water p-y curve depth " + unit + ", no. p-y points on curve no. ",
                   point, side, sides);
    const std::string loading = k.cyclic ? "cyclic" : "static";
    const std::string tail = (Is_US_Units() ? "y(in), p(lb/in), for " : "y(m),  p(kN/m),  for ") + loading +
                             " stiff clay w/free water";
    for (int j = 1; j <= 17; ++j) {
        const double y = Stiff_Clay_Free_Water_Deflection(k, j);
        const double p = Stiff_Clay_Free_Water_p(k, y);
        if (!k.cyclic) {
            Write_PY_Table_Row(ym * y, pm * p);
        } else {
            Write_Blanks(3);
            Write_Real(ym * y, 12);
            Write_Blanks(5);
            Write_Real(pm * p, 12);
            End_Report_Line();
        }
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

}  // namespace

void Compute_PY_Stiff_Clay_Free_Water(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    const Soil_Layers& L = soil_layers;
    const Soil_Property_Profiles& P = soil_property_profiles;
    const Layering_Correction_Data& C = layering_correction_data;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const bool cyclic = option_flags.b_Cyclic;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    const double alpha = pile_geometry.NetSlopeAngle;
    const bool sloping = std::fabs(alpha) > 1e-20;
    const Clay_Slope_Factors slope = Clay_Slope_Factors_For(alpha, 0.7071067811865476);
    if (!Clay_Slope_Angle_Usable(layer)) return;

    // Carried from curve to curve within the call: the strength of the
    // previous curve (for the average strength below the first layer) and the
    // slope factor, which a direction of exactly 1e-20 leaves as it was. The
    // factor starts at the level-ground 1, so that corner never takes away
    // the whole shallow resistance.
    double c_previous = 0.0;
    double F = 1.0;
    for (int i = first; i <= last; ++i) {
        for (int s = 1; s <= W.i_NumPYSides; ++s) {
            const double x = N.XAtNode(i);
            const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
            const double z0 = xv - S.XGroundSurface;

            const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
            if (run_state.i_ErrorNumber > 0) return;
            const double b = PY_Pile_Width_at_Depth(x);
            if (run_state.i_ErrorNumber > 0) return;
            const double c = fn_Cu_at_Depth_X(xv, layer);
            if (run_state.i_ErrorNumber > 0) return;
            if (Stiff_Clay_Cohesion_Unusable(c, i == first)) {
                Name_Strength_Line(layer);
                Report_Zero_Cohesion();
                return;
            }
            const int warning = Stiff_Clay_Strength_Warning(c, strength_lookup_state.b_AtNode, Run_Units(),
                                                            23.940129, 383.04206667, -3051);
            if (warning != 0) Register_Warning(warning, PY_Warning_Place(layer, i, xv));
            const double gamma = fn_Gamma_Avg_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;
            double ca = i == first ? c : 0.5 * (c + c_previous);
            if (layer == 1) {
                ca = fn_Cu_Avg_at_Depth_X(xv);
                if (run_state.i_ErrorNumber > 0) return;
            }
            c_previous = c;
            double eps50 = fn_Epsilon50_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;

            if (!PY_Width_And_Unit_Weight_Usable(layer, kCriterion, b, gamma, xv)) return;
            // A bottom k not given is the top one.
            const double k_top = P.SoilKTop(layer);
            const double k_bottom = P.SoilKBottom(layer) <= 0.0 ? k_top : P.SoilKBottom(layer);
            double k = Layer_k_at_Depth(k_top, k_bottom, L.XLayerTop(layer), L.XLayerBottom(layer), xv);
            const int cls = Stiff_Clay_Strength_Class(c, Run_Units(), Stiff_Clay_Table::Free_Water);
            if (k_top <= 0.0 && cls >= 0) k = Stiff_Clay_Default_k(cls, cyclic, Run_Units(), Stiff_Clay_Table::Free_Water);
            if (eps50 <= 0.0 && cls >= 0) eps50 = Stiff_Clay_Default_Epsilon50(cls);
            // Generic units have no defaults: the curve needs both values.
            if (!(k > 0.0)) {
                Name_Modulus_Line(layer, Is_Positive);
                Report_Meaningless_Soil_Property(layer, kCriterion, "subgrade modulus k", k, xv);
                return;
            }
            if (!(eps50 > 0.0)) {
                Name_Property_Line(layer, soil_property_profiles.SoilEpsilon50, Is_Positive);
                Report_Meaningless_Soil_Property(layer, kCriterion, "strain at 50 % of strength", eps50, xv);
                return;
            }

            Clay_Equivalent_Depth_Input e;
            e.layer = layer;
            e.xv = xv;
            e.z0 = z0;
            e.layer_top = L.XLayerTop(layer);
            e.layer1_top = L.XLayerTop(1);
            e.layer1_bottom = L.XLayerBottom(1);
            e.layer2_bottom = L.XLayerBottom(2);
            e.equivalent_top = C.XEquivalentDepth(layer);
            e.equivalent_top_computed = e.equivalent_top != kEquivalentDepthNotComputed;
            e.stop_layers_above = C.i_CorrectionStopCount;
            const double z = Clay_Equivalent_Depth(e);

            double d;
            if (print && W.i_NumPYSides == 2) d = s == 1 ? 1.0 : -1.0;
            else if (option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement)
                d = N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i);
            else d = N.YAtNode(i);
            F = Clay_Slope_Factor(d, alpha, F, slope);
            const double F_used = sloping ? F : 1.0;
            const Curve curve = Build_Stiff_Clay_Free_Water_Curve(c, ca, gamma, b, z, z0, k, eps50, F_used, cyclic);

            if (print) {
                Heading_Values h;
                h.layer = layer;
                h.side = s;
                h.sides = W.i_NumPYSides;
                h.xv = xv;
                h.z0 = z0;
                h.z = z;
                h.b = b;
                h.c = c;
                h.ca = ca;
                h.gamma = gamma;
                h.k = k;
                h.eps50 = eps50;
                h.pm = pm;
                h.ym = ym;
                h.F = F_used;
                Print_Heading(h, curve);
                Print_Curve_Points(curve, pm, ym, py_output_depths.PYOutputPoint(i).XDepth, i, s, W.i_NumPYSides);
                continue;
            }

            const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / ym;
            N.EsAtNode(i) = Stiff_Clay_Free_Water_Modulus(curve, y, pm, ym);
            if (!PY_Modulus_Usable(N.EsAtNode(i), i, "stiff clay with free water")) return;
            Apply_Soil_Movement_Load(i, x);
        }
    }
}

}  // namespace korva
