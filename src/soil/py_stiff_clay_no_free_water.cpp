// Stiff clay above the water table, after Welch and Reese (1972): a
// quarter-power curve to 16 y50, stretched in deflection by the number of
// load cycles, with the sloping-ground factor, group-action multipliers and
// equivalent depths; the variant with an initial k caps the curve by the
// straight line k z y.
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

Stiff_Clay_No_Free_Water_Curve Build_Stiff_Clay_No_Free_Water_Curve(double c, double gamma, double b, double z,
                                                                    double z0, double k, double eps50, double F,
                                                                    double cycles, bool with_k, bool cyclic) {
    Stiff_Clay_No_Free_Water_Curve curve;
    curve.with_k = with_k;
    curve.cyclic = cyclic;
    curve.stretch = 1.0 + 0.6 * std::log10(cycles);
    curve.pct = F * Matlock_Shallow_Resistance(c, gamma, 0.5, b, z);
    curve.pcd = 9.0 * c * b;
    curve.pu = Matlock_Ultimate_Resistance(c, gamma, 0.5, b, z, F);
    curve.y50 = 2.5 * eps50 * b;
    curve.Es0 = k * z0;
    return curve;
}

double Stiff_Clay_No_Free_Water_p(const Stiff_Clay_No_Free_Water_Curve& k, double y) {
    if (!k.cyclic) {
        if (y > 16.0 * k.y50) return k.pu;
        const double p = 0.5 * k.pu * std::pow(y / k.y50, 0.25);
        return k.with_k ? std::min(p, k.Es0 * y) : p;
    }
    double p = std::min(k.pu, 0.5 * k.pu * std::pow(y / (k.stretch * k.y50), 0.25));
    if (k.with_k) p = std::min(p, k.Es0 * y);
    return p;
}

double Stiff_Clay_No_Free_Water_Deflection(const Stiff_Clay_No_Free_Water_Curve& k, int j) {
    // 16 stretch = 16 + 9.6 log10 N: the deflection where the curve reaches pu.
    const double y_end = 16.0 * k.stretch * k.y50;
    const double t = (j - 1) / 15.0;
    return j <= 16 ? t * t * t * t * y_end : 1.25 * y_end;
}

double Stiff_Clay_No_Free_Water_Modulus(const Stiff_Clay_No_Free_Water_Curve& k, double y, double b, double pm,
                                        double ym) {
    if (k.with_k) return y >= 1e-14 ? (pm / ym) * Stiff_Clay_No_Free_Water_p(k, y) / y : k.Es0;
    if (y >= 2e-05 * b) return (pm / ym) * Stiff_Clay_No_Free_Water_p(k, y) / y;
    // Secant of the static curve at 2e-5 b.
    return 0.5 * k.pu * std::pow(k.y50 / (2e-05 * b), 0.75) / k.y50 * pm / ym;
}

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;
int Run_Units() { return run_options.IUNITS; }

using Curve = Stiff_Clay_No_Free_Water_Curve;

void Report_Zero_Cohesion(bool with_k) {
    if (with_k) {
        const std::initializer_list<std::string_view> lines = {
            "**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
            "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
            "Solution:  Please check the values of soil shear strength and revise ", ""};
        Write_Runtime_Lines(lines);
        Write_Report_Lines(lines);
    } else {
        const std::initializer_list<std::string_view> lines = {
            "**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
            "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
            "Solution: Please check the values of soil shear strength and revise the input data.", ""};
        Write_Report_Lines(lines);
        Write_Runtime_Lines(lines);
    }
    Report_Error("INP00013", 113);
}

double Long_Length(double x) { return Is_US_Units() ? x / 12.0 : x; }

std::string F12(double v, int d) { return Report_F(v, 12, d); }

struct Heading_Values {
    int layer = 0, side = 0, sides = 1;
    double xv = 0.0, z0 = 0.0, z = 0.0, b = 0.0, c = 0.0, gamma = 0.0, k = 0.0, eps50 = 0.0;
    double pm = 1.0, ym = 1.0, F = 1.0;
};

void Write_Angles_And_Direction(const Heading_Values& h) {
    Write_PY_Value_Line("Ground slope angle", F12(pile_geometry.GroundSlope * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Pile batter angle", F12(pile_geometry.PileBatter * kRadiansToDegrees, 3), "degrees");
    Write_PY_Value_Line("Effective slope angle", F12(pile_geometry.NetSlopeAngle * kRadiansToDegrees, 3),
                        "degrees");
    if (h.sides == 2) {
        Write_Report_Text("Direction of movement");
        Tab_Report_To(56);
        Write_Report_Line(h.side == 1 ? "=     Positive" : "=     Negative");
    }
}

void Write_Diameter(double b) {
    if (Is_SI_Units()) Write_PY_Value_Line("Pile diameter", F12(b * 1000.0, 3), unit_labels.UnitShortLength);
    else Write_PY_Value_Line("Pile diameter", F12(b, 3), unit_labels.UnitLength);
}

void Write_Resistances(const Heading_Values& h, const Curve& k, int y50_decimals) {
    const Unit_Labels& u = unit_labels;
    Write_PY_Value_Line("Pct", F12(k.pct, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Pcd", F12(k.pcd, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Pu", F12(k.pu, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("y50", F12(k.y50, y50_decimals), u.UnitLength);
    Write_PY_Value_Line("p-multiplier", F12(h.pm, 5), "");
    Write_PY_Value_Line("y-multiplier", F12(h.ym, 5), "");
    Write_PY_Value_Line("Sloping Ground Factor", F12(h.F, 3), "");
}

void Print_Heading(const Heading_Values& h, const Curve& k) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    Write_PY_Title(k.cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                            : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Write_PY_Value_Line("Soil Layer Number", Format_I(h.layer, 12), "");
    Write_PY_Value_Line("Depth of p-y curve below pile head", F12(Long_Length(h.xv), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(Long_Length(h.z0), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of top of layer " + Format_I0(h.layer) + " below pile head",
                        F12(Long_Length(soil_layers.XLayerTop(h.layer)), 3), u.UnitLongLength);
    // Where the flow-around limit governs, the depth plays no part.
    const double shown = k.pu == k.pcd ? h.z0 : h.z;
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", F12(Long_Length(shown), 3),
                        u.UnitLongLength);
    Write_Diameter(h.b);
    Write_Angles_And_Direction(h);
    Write_PY_Value_Line("Undrained cohesion", F12(h.c, 3), u.UnitStress);
    if (us) Write_PY_Value_Line("Undrained cohesion", F12(h.c * 144.0, 3), u.UnitSoilStress);
    Write_PY_Value_Line("Average effective unit weight", F12(h.gamma, 5), u.UnitSubgradeModulus);
    if (us) Write_PY_Value_Line("Average effective unit weight", F12(h.gamma * 1728.0, 3), u.UnitUnitWeight);
    Write_PY_Value_Line("Epsilon-50", F12(h.eps50, 5), "");
    Write_Resistances(h, k, 5);
    if (k.cyclic)
        Write_PY_Value_Line("Number of cycles of loading", Report_F(pile_case_scalars.CyclesOfLoading, 12, 0),
                            "cycles");
}

void Print_Heading_With_k(const Heading_Values& h, const Curve& k) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line(k.cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                             : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Write_Text_Line("with Option of Defining Initial k");
    Write_Text_Line("");
    Write_PY_Value_Line("Soil Layer Number", Format_I(h.layer, 12), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(h.layer) + " below pile head",
                        F12(Long_Length(soil_layers.XLayerTop(h.layer)), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head", F12(Long_Length(h.xv), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(Long_Length(h.z0), 3), u.UnitLongLength);
    Write_PY_Value_Line(k.cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                        F12(Long_Length(h.z), 3), u.UnitLongLength);
    Write_Diameter(h.b);
    if (us) Write_PY_Value_Line("Undrained cohesion", F12(h.c * 144.0, 3), u.UnitSoilStress);
    else Write_PY_Value_Line("Undrained cohesion", F12(h.c, 3), u.UnitStress);
    const std::string gamma_label = k.cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
    if (us) Write_PY_Value_Line(gamma_label, F12(h.gamma * 1728.0, 3), u.UnitUnitWeight);
    else Write_PY_Value_Line(gamma_label, F12(h.gamma, 5), u.UnitSubgradeModulus);
    Write_Angles_And_Direction(h);
    Write_PY_Value_Line(k.cyclic ? "kpy" : "k_py", F12(h.k, 0), u.UnitSubgradeModulus);
    Write_PY_Value_Line(k.cyclic ? "Epsilon-50" : "Epsilon_50", F12(h.eps50, 5), "");
    Write_Resistances(h, k, 3);
    if (k.cyclic)
        Write_PY_Value_Line("Number of Cycles of Loading", Report_F(pile_case_scalars.CyclesOfLoading, 12, 0),
                            "cycles");
}

void Print_Curve_Points(const Curve& k, double pm, double ym, double depth, int point, int side, int sides) {
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string unit = Is_US_Units() ? "(in)" : "(m)";
    const std::string with_k = k.with_k ? " with k" : "";
    Write_PY_Line7(depth, "Line 7:  Stiff clay w/o free water" + with_k + " p-y curve depth " + unit +
                              ", no. p-y points on curve no. ",
                   point, side, sides);
    const std::string tail =
        (Is_US_Units() ? "y(in), p(lb/in), for stiff clay w/o water" : "y(m),  p(kN/m),  for stiff clay w/o water") +
        with_k;
    for (int j = 1; j <= 17; ++j) {
        const double y = Stiff_Clay_No_Free_Water_Deflection(k, j);
        const double p = Stiff_Clay_No_Free_Water_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

void Stiff_Clay_No_Free_Water(int layer, bool with_k) {
    Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    const Soil_Layers& L = soil_layers;
    const Soil_Property_Profiles& P = soil_property_profiles;
    const Layering_Correction_Data& C = layering_correction_data;
    const char* const criterion = with_k ? "StfClyAK" : "StfClyAW";
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const bool cyclic = option_flags.b_Cyclic;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    // At least one cycle: fewer (or a negative count) would turn the
    // logarithmic stretch of the deflections negative.
    if (!(S.CyclesOfLoading >= 1.0)) S.CyclesOfLoading = 1.0;
    const double alpha = pile_geometry.NetSlopeAngle;
    constexpr double eps = 1e-20;
    const bool sloping = std::fabs(alpha) > eps;
    const Clay_Slope_Factors slope = Clay_Slope_Factors_For(alpha, 0.70710678119);
    if (!Clay_Slope_Angle_Usable(layer)) return;
    if (with_k && P.SoilKTop(layer) < 0.0) {
        Name_Modulus_Line(layer, Is_Not_Negative);
        Report_Meaningless_Soil_Property(layer, criterion, "subgrade modulus k", P.SoilKTop(layer),
                                         L.XLayerTop(layer));
        return;
    }

    // The slope factor carries over from curve to curve when a direction of
    // exactly 1e-20 leaves it undecided; it starts at the level-ground 1.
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
                Report_Zero_Cohesion(with_k);
                return;
            }
            const int warning = Stiff_Clay_Strength_Warning(c, strength_lookup_state.b_AtNode, Run_Units(), 23.94,
                                                            383.04, with_k ? -3261 : -3061);
            if (warning != 0) Register_Warning(warning, PY_Warning_Place(layer, i, xv));
            if (layer == 1) {
                // Only its input check matters: the average is not used.
                fn_Cu_Avg_at_Depth_X(xv);
                if (run_state.i_ErrorNumber > 0) return;
            }
            const double gamma = fn_Gamma_Avg_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;
            double eps50 = fn_Epsilon50_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;

            if (!PY_Width_And_Unit_Weight_Usable(layer, criterion, b, gamma, xv)) return;
            const int cls = Stiff_Clay_Strength_Class(c, Run_Units(), Stiff_Clay_Table::No_Free_Water);
            if (eps50 <= 0.0 && cls >= 0) eps50 = Stiff_Clay_Default_Epsilon50(cls);
            // Generic units have no default: y50 must still be positive.
            if (!(eps50 > 0.0)) {
                Name_Property_Line(layer, P.SoilEpsilon50, Is_Positive);
                Report_Meaningless_Soil_Property(layer, criterion, "strain at 50 % of strength", eps50, xv);
                return;
            }
            double k = 0.0;
            if (with_k) {
                // A bottom k not given is the top one.
                const double k_top = P.SoilKTop(layer);
                const double k_bottom = P.SoilKBottom(layer) <= 0.0 ? k_top : P.SoilKBottom(layer);
                k = Layer_k_at_Depth(k_top, k_bottom, L.XLayerTop(layer), L.XLayerBottom(layer), xv);
                if (k_top == 0.0 && cls >= 0)
                    k = Stiff_Clay_Default_k(cls, cyclic, Run_Units(), Stiff_Clay_Table::No_Free_Water);
                if (!(k > 0.0)) {
                    Name_Modulus_Line(layer, Is_Positive);
                    Report_Meaningless_Soil_Property(layer, criterion, "subgrade modulus k", k, xv);
                    return;
                }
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
            // The variant with k takes a direction or slope exactly on the
            // threshold for level ground.
            F = with_k && (d == eps || alpha == eps) ? 1.0 : Clay_Slope_Factor(d, alpha, F, slope);
            const double F_used = sloping ? F : 1.0;
            const Curve curve = Build_Stiff_Clay_No_Free_Water_Curve(c, gamma, b, z, z0, k, eps50, F_used,
                                                                     S.CyclesOfLoading, with_k, cyclic);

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
                h.gamma = gamma;
                h.k = k;
                h.eps50 = eps50;
                h.pm = pm;
                h.ym = ym;
                h.F = F_used;
                if (with_k) Print_Heading_With_k(h, curve);
                else Print_Heading(h, curve);
                Print_Curve_Points(curve, pm, ym, py_output_depths.PYOutputPoint(i).XDepth, i, s, W.i_NumPYSides);
                continue;
            }

            const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / ym;
            N.EsAtNode(i) = Stiff_Clay_No_Free_Water_Modulus(curve, y, b, pm, ym);
            if (!PY_Modulus_Usable(N.EsAtNode(i), i, with_k ? "stiff clay without free water with k"
                                                             : "stiff clay without free water"))
                return;
            Apply_Soil_Movement_Load(i, x);
        }
    }
}

}  // namespace

void Compute_PY_Stiff_Clay_No_Free_Water(int layer) { Stiff_Clay_No_Free_Water(layer, false); }

void Compute_PY_Stiff_Clay_No_Free_Water_k(int layer) { Stiff_Clay_No_Free_Water(layer, true); }

}  // namespace korva
