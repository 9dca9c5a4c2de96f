// Weak rock p-y curves after Reese (1997): a straight initial line of slope
// Kir = kir Eir, then p = (pur / 2) (y / yrm)^0.25 up to pur at 16 yrm. The
// ultimate resistance grows with the depth below the top of the rock and is
// reduced for rock quality by alpha_r = 1 - 2 RQD / 300.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "soil/py_curve_common.h"
#include "soil/py_print_block.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

struct Weak_Rock_Curve {
    double qu = 0.0;
    double RQD = 0.0;
    double Eir = 0.0;
    double krm = 0.0;
    double gamma = 0.0;
    double b = 0.0;
    double alpha_r = 0.0;
    double xr = 0.0;
    double kir = 0.0;
    double pur = 0.0;
    double Kir = 0.0;
    double yrm = 0.0;
    double yA = 0.0;
};

double Weak_Rock_p(const Weak_Rock_Curve& k, double y) {
    if (y < k.yA) return k.Kir * y;
    return std::min(0.5 * k.pur * std::pow(y / k.yrm, 0.25), k.pur);
}

bool Is_Rock_Code(int code) { return code == 10 || code == 11 || code == 13; }

// Depth below the top of the rock: the rock layers directly above this one
// count as rock too.
double Depth_Below_Rock_Top(int layer, double xv) {
    const Soil_Layers& L = soil_layers;
    double xr = xv + 1e-8 - L.XLayerTop(layer);
    for (int m = layer - 1; m >= 1 && Is_Rock_Code(L.i_SoilLayer_py_Type(m)); --m)
        xr += L.XLayerBottom(m) - L.XLayerTop(m);
    return xr;
}

void Report_Strength_Not_Positive(int layer) {
    const std::string lines[] = {"**** Input Data Error No. 62 ****", "",
                                 "Problem:   The input value for compressive strength is less than or equal to zero.",
                                 "", "Solution:  Check the input values for layer " + Format_I0(layer)};
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    Report_Error("INP00062", 162);
}

void Report_Strength_Zero_Below_Top() {
    const std::string lines[] = {"**** Input Data Error No. 16 ****", "",
                                 "An error was detected when computing the p-y curve for weak rock.",
                                 "Problem:   The input value for the compressive strength of a weak rock was ",
                                 "           input as negative or zero (0).", "",
                                 "Solution:  Check the depth values for soil layering and soil shear strength ",
                                 "           values and correct the input data.", ""};
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    Report_Error("INP00016", 116);
}

void Report_krm_Out_Of_Range(int layer, double xv) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const std::string U = Length_Label();
    const std::string head[] = {"**** Input Data Error No. 63 ****", "",
                                "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                                "          or greater than 0.01 at depth = " + Trim(Report_F(xv, 40, 3)) + " " + U};
    for (const std::string& line : head) Write_Runtime_Line(line);
    for (const std::string& line : head) Write_Text_Line(line);
    Write_Text_Line("Solution: Check the input values for layer " + Format_I0(layer));
    Write_Text_Line("");
    Write_Text_Line("The input data are:");
    Write_Text_Line("");
    Write_Text_Line("   Depth        k_rm   ");
    Tab_Report_To(4);
    Write_Report_Line(U);
    Write_Text_Line("----------   ----------");
    int n = P.i_NumStrengthPoints;
    if (n > kMaxSoilPoints) n = kMaxSoilPoints;
    for (int p = 1; p <= n; ++p) {
        Write_Real(P.XStrengthPoint(p), 10);
        Write_Blanks(3);
        Write_Real(P.RockKrm(p), 10);
        End_Report_Line();
    }
    Write_Text_Line("");
    Report_Error("INP00063", 163);
}

void Report_yrm_Not_Positive(int layer) {
    const std::string lines[] = {"**** Runtime Error No. 22 ****", "",
                                 "An error was detected when computing the p-y curve for weak rock. ",
                                 "Problem:  The input value for k_rm is less than or equal to zero. ",
                                 "Solution: Check the input values for weak rock properties in soil layer " +
                                     Format_I0(layer),
                                 ""};
    for (const std::string& line : lines) Write_Text_Line(line);
    for (const std::string& line : lines) Write_Runtime_Line(line);
    Report_Error("RUN00022", 222);
}

void Print_Weak_Rock_Curve(int layer, int point, double xv, double z, const Weak_Rock_Curve& k, double pm,
                           double ym) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const double scale = us ? 1.0 / 12.0 : 1.0;
    Write_PY_Title("p-y Curve Computed Using Weak Rock Criteria");
    Write_PY_Value_Line("Soil Layer Number              ", Format_I(layer, 12), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(layer) + " below pile head  ",
                        Report_F(soil_layers.XLayerTop(layer) * scale, 12, 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", Report_F(xv * scale, 12, 3),
                        us ? u.UnitLongLength : u.UnitLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", Report_F(z * scale, 12, 3),
                        us ? u.UnitLongLength : u.UnitLength);
    if (us) {
        Write_PY_Value_Line("Pile diameter                       ", Report_F(k.b, 12, 3), u.UnitLength);
        Write_PY_Value_Line("Average effective unit weight", Report_F(k.gamma * 1728.0, 12, 3), u.UnitUnitWeight);
    } else {
        Write_PY_Value_Line("Pile diameter                       ", Report_F(k.b * 1000.0, 12, 3),
                            u.UnitShortLength);
        Write_PY_Value_Line("Average effective unit weight  ", Report_F(k.gamma, 12, 5), "kN/m3");
    }
    Write_PY_Value_Line("Unconfined compressive strength", Report_F(k.qu, 12, 3), u.UnitStress);
    Write_PY_Value_Line("Eir                            ", Report_F(k.Eir, 12, 0), u.UnitStress);
    Write_PY_Value_Line("RQD                            ", Report_F(k.RQD, 12, 3), "%");
    Write_PY_Value_Line("k_rm                           ", Report_F(k.krm, 12, 5), "");
    Write_PY_Value_Line("Alpha_r                        ", Report_F(k.alpha_r, 12, 3), "");
    Write_PY_Value_Line("Xr                             ", Report_F(k.xr, 12, 3), u.UnitLength);
    Write_PY_Value_Line("kir                            ", Report_F(k.kir, 12, 0), "");
    Write_PY_Value_Line("Mir                            ", Report_ES(k.Kir, 12, 5), u.UnitStress);
    Write_PY_Value_Line("Yu                             ", Report_F(3.0 * k.b / 80.0, 12, 5), u.UnitLength);
    Write_PY_Value_Line("Yrm                            ", Report_F(k.yrm, 12, 5), u.UnitLength);
    Write_PY_Value_Line("Y_A                            ", Report_ES(k.yA, 12, 5), u.UnitLength);
    Write_PY_Value_Line("Pu                             ", Report_F(k.pur, 12, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("p-multiplier                   ", Report_F(pm, 12, 5), "");
    Write_PY_Value_Line("y-multiplier                   ", Report_F(ym, 12, 5), "");
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string label = us ? "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. "
                                 : "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ";
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth, label, point, 1, 1);
    const std::string tail = us ? "y(in), p(lb/in), for weak rock" : "y(m),  p(kN/m),  for weak rock";
    static const double kFractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    const double y_ult = 16.0 * k.yrm;
    for (int j = 1; j <= 17; ++j) {
        double y;
        if (j == 1) y = 0.0;
        else if (j == 2) y = k.yA;
        else if (j <= 15) y = k.yA + kFractions[j - 3] * (y_ult - k.yA);
        else if (j == 16) y = y_ult;
        else y = 20.0 * k.yrm;
        const double p = Weak_Rock_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
    Write_Text_Line("");
}

}  // namespace

void Compute_PY_Weak_Rock(int layer) {
    Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    if (S.CyclesOfLoading <= 0.0) S.CyclesOfLoading = 1.0;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    const bool movement = option_flags.b_SoilMovementOne || option_flags.b_SoilMovementAll;

    for (int i = first; i <= last; ++i) {
        const double x = N.XAtNode(i);
        const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
        const double z = xv - S.XGroundSurface;
        Weak_Rock_Curve k;

        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;
        k.b = PY_Pile_Width_at_Depth(x);
        if (run_state.i_ErrorNumber > 0) return;

        k.qu = fn_Cu_at_Depth_X(xv, layer);
        if (run_state.i_ErrorNumber > 0) return;
        W.CuAtCurve = k.qu;
        if (!strength_lookup_state.b_AtNode) {
            if (Is_US_Units()) {
                if (k.qu < 100.0) Register_Warning(-3071, PY_Warning_Place(layer, i, xv));
                if (k.qu > 500.0) Register_Warning(-3072, PY_Warning_Place(layer, i, xv));
            } else if (Is_SI_Units()) {
                if (k.qu < 689.5) Register_Warning(-3073, PY_Warning_Place(layer, i, xv));
                if (k.qu > 3447.5) Register_Warning(-3074, PY_Warning_Place(layer, i, xv));
            }
        }
        // A zero strength is accepted on the layer's top interface (a
        // weathered surface); a negative one never is, as it would give a
        // negative resistance and a deflection yA that cannot be formed.
        if ((!strength_lookup_state.b_AtNode && k.qu <= 0.0) || k.qu < 0.0 || std::isnan(k.qu)) {
            Name_Strength_Line(layer);
            Report_Strength_Not_Positive(layer);
            return;
        }
        k.RQD = fn_RQD_at_Depth_X(xv);
        if (run_state.i_ErrorNumber > 0) return;
        k.Eir = fn_Eir_at_Depth_X(layer, xv);
        if (run_state.i_ErrorNumber > 0) return;
        k.alpha_r = 1.0 - 0.006666666667 * k.RQD;
        if (i != first && k.qu < 1e-10) {
            Name_Strength_Line(layer);
            Report_Strength_Zero_Below_Top();
            return;
        }
        k.gamma = fn_Gamma_Avg_at_Depth_X(xv);
        if (run_state.i_ErrorNumber > 0) return;
        W.GammaAvgAtCurve = k.gamma;
        k.krm = fn_k_rm_at_Depth_X(xv, layer);
        if (run_state.i_ErrorNumber > 0) return;
        if (k.krm <= 0.0 || k.krm > 0.01 || std::isnan(k.krm)) {
            Name_Property_Line(layer, soil_property_profiles.RockKrm, [](double krm) { return krm > 0.0 && krm <= 0.01; });
            Report_krm_Out_Of_Range(layer, xv);
            return;
        }
        if (k.krm < 5e-5) Register_Warning(-316, PY_Warning_Place(layer, i, xv));
        if (k.krm > 5e-4) Register_Warning(-317, PY_Warning_Place(layer, i, xv));
        // The report shows a zero modulus as "default", but no default exists
        // for the rock modulus: zero would leave the layer without stiffness.
        if (!(k.Eir > 0.0)) {
            Name_Modulus_Line(layer, Is_Positive);
            Report_Meaningless_Soil_Property(layer, "WeakRock", "initial modulus of rock Eir", k.Eir, xv);
            return;
        }

        k.xr = Depth_Below_Rock_Top(layer, xv);
        if (k.xr <= 3.0 * k.b) {
            k.kir = 100.0 + 400.0 * k.xr / (3.0 * k.b);
            k.pur = k.alpha_r * k.qu * k.b * (1.0 + 1.4 * k.xr / k.b);
        } else {
            k.kir = 500.0;
            k.pur = 5.2 * k.alpha_r * k.qu * k.b;
        }
        k.Kir = k.kir * k.Eir;
        k.yrm = k.krm * k.b;
        if (!(k.yrm > 0.0)) {
            Report_yrm_Not_Positive(layer);
            return;
        }
        k.yA = std::pow(k.pur / (2.0 * std::pow(k.yrm, 0.25) * k.Kir), 1.333);

        if (print) {
            Print_Weak_Rock_Curve(layer, i, xv, z, k, pm, ym);
            continue;
        }
        const double relative = movement ? N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i) : N.YAtNode(i);
        const double y = std::fabs(relative) / ym;
        // The initial line carries the multipliers as the rest of the curve
        // does, so the solver follows the curve that the report prints. A
        // rock without strength (yA = 0) gives no resistance at all.
        if (y < k.yA) N.EsAtNode(i) = pm * k.Kir / ym;
        else if (y > 0.0) N.EsAtNode(i) = pm * Weak_Rock_p(k, y) / y / ym;
        else N.EsAtNode(i) = 0.0;
        Apply_Soil_Movement_Load(i, x);
    }
}

}  // namespace korva
