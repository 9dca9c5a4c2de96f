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
#include "soil/py_weak_rock.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

void Add_Warning(Weak_Rock_Warnings& w, int code) { w.code[w.count++] = code; }

}  // namespace

Weak_Rock_Curve Weak_Rock_Curve_For(const Weak_Rock_Parameters& r, double b) {
    Weak_Rock_Curve k;
    k.alpha_r = 1.0 - 0.006666666667 * r.RQD;
    if (r.xr <= 3.0 * b) {
        k.kir = 100.0 + 400.0 * r.xr / (3.0 * b);
        k.pur = k.alpha_r * r.qu * b * (1.0 + 1.4 * r.xr / b);
    } else {
        k.kir = 500.0;
        k.pur = 5.2 * k.alpha_r * r.qu * b;
    }
    k.Kir = k.kir * r.Eir;
    k.yrm = r.krm * b;
    if (k.yrm > 0.0) k.yA = std::pow(k.pur / (2.0 * std::pow(k.yrm, 0.25) * k.Kir), 1.333);
    return k;
}

double Weak_Rock_p(const Weak_Rock_Curve& k, double y) {
    if (y < k.yA) return k.Kir * y;
    return std::min(0.5 * k.pur * std::pow(y / k.yrm, 0.25), k.pur);
}

double Weak_Rock_Printed_Deflection(const Weak_Rock_Curve& k, int j) {
    static const double kFractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    const double y_ult = 16.0 * k.yrm;
    if (j <= 1) return 0.0;
    if (j == 2) return k.yA;
    if (j <= 15) return k.yA + kFractions[j - 3] * (y_ult - k.yA);
    if (j == 16) return y_ult;
    return 20.0 * k.yrm;
}

double Weak_Rock_Secant_Modulus(const Weak_Rock_Curve& k, double y, double pm, double ym) {
    if (y < k.yA) return pm * k.Kir / ym;
    if (y > 0.0) return pm * Weak_Rock_p(k, y) / y / ym;
    return 0.0;
}

Weak_Rock_Fault Check_Weak_Rock_Strength(double qu, bool at_interface, bool us, bool si,
                                         Weak_Rock_Warnings& warnings) {
    if (!at_interface) {
        if (us) {
            if (qu < 100.0) Add_Warning(warnings, -3071);
            if (qu > 500.0) Add_Warning(warnings, -3072);
        } else if (si) {
            if (qu < 689.5) Add_Warning(warnings, -3073);
            if (qu > 3447.5) Add_Warning(warnings, -3074);
        }
    }
    // A zero strength is accepted on the layer's top interface (a weathered
    // surface); a negative one never is, as it would give a negative
    // resistance and a deflection yA that cannot be formed.
    if ((!at_interface && qu <= 0.0) || qu < 0.0 || std::isnan(qu)) return Weak_Rock_Fault::Strength_Not_Positive;
    return Weak_Rock_Fault::None;
}

Weak_Rock_Fault Check_Weak_Rock_Strength_Below_Top(double qu, bool first_point) {
    if (!first_point && qu < 1e-10) return Weak_Rock_Fault::Strength_Zero_Below_Top;
    return Weak_Rock_Fault::None;
}

Weak_Rock_Fault Check_Weak_Rock_Krm_And_Modulus(double krm, double Eir, Weak_Rock_Warnings& warnings) {
    if (krm <= 0.0 || krm > 0.01 || std::isnan(krm)) return Weak_Rock_Fault::Krm_Out_Of_Range;
    if (krm < 5e-5) Add_Warning(warnings, -316);
    if (krm > 5e-4) Add_Warning(warnings, -317);
    // The report shows a zero modulus as "default", but no default exists
    // for the rock modulus: zero would leave the layer without stiffness.
    if (!(Eir > 0.0)) return Weak_Rock_Fault::Modulus_Not_Positive;
    return Weak_Rock_Fault::None;
}

Weak_Rock_Fault Check_Weak_Rock_Curve(const Weak_Rock_Curve& k) {
    if (!(k.yrm > 0.0)) return Weak_Rock_Fault::Yrm_Not_Positive;
    return Weak_Rock_Fault::None;
}

namespace {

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

void Print_Weak_Rock_Curve(int layer, int point, double xv, double z, double b, const Weak_Rock_Parameters& r,
                           const Weak_Rock_Curve& k, double pm, double ym) {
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
        Write_PY_Value_Line("Pile diameter                       ", Report_F(b, 12, 3), u.UnitLength);
        Write_PY_Value_Line("Average effective unit weight", Report_F(r.gamma * 1728.0, 12, 3), u.UnitUnitWeight);
    } else {
        Write_PY_Value_Line("Pile diameter                       ", Report_F(b * 1000.0, 12, 3),
                            u.UnitShortLength);
        Write_PY_Value_Line("Average effective unit weight  ", Report_F(r.gamma, 12, 5), "kN/m3");
    }
    Write_PY_Value_Line("Unconfined compressive strength", Report_F(r.qu, 12, 3), u.UnitStress);
    Write_PY_Value_Line("Eir                            ", Report_F(r.Eir, 12, 0), u.UnitStress);
    Write_PY_Value_Line("RQD                            ", Report_F(r.RQD, 12, 3), "%");
    Write_PY_Value_Line("k_rm                           ", Report_F(r.krm, 12, 5), "");
    Write_PY_Value_Line("Alpha_r                        ", Report_F(k.alpha_r, 12, 3), "");
    Write_PY_Value_Line("Xr                             ", Report_F(r.xr, 12, 3), u.UnitLength);
    Write_PY_Value_Line("kir                            ", Report_F(k.kir, 12, 0), "");
    Write_PY_Value_Line("Mir                            ", Report_ES(k.Kir, 12, 5), u.UnitStress);
    Write_PY_Value_Line("Yu                             ", Report_F(3.0 * b / 80.0, 12, 5), u.UnitLength);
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
    for (int j = 1; j <= 17; ++j) {
        const double y = Weak_Rock_Printed_Deflection(k, j);
        const double p = Weak_Rock_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
    Write_Text_Line("");
}

// Registers the warnings the checks found, then reports the fault, if any,
// with the line that holds the value at fault. True when the curve may go on.
bool Apply_Weak_Rock_Checks(Weak_Rock_Fault fault, const Weak_Rock_Warnings& warnings, const Weak_Rock_Parameters& r,
                            int layer, int i, double xv) {
    for (int w = 0; w < warnings.count; ++w) Register_Warning(warnings.code[w], PY_Warning_Place(layer, i, xv));
    switch (fault) {
        case Weak_Rock_Fault::None:
            return true;
        case Weak_Rock_Fault::Strength_Not_Positive:
            Name_Strength_Line(layer);
            Report_Strength_Not_Positive(layer);
            break;
        case Weak_Rock_Fault::Strength_Zero_Below_Top:
            Name_Strength_Line(layer);
            Report_Strength_Zero_Below_Top();
            break;
        case Weak_Rock_Fault::Krm_Out_Of_Range:
            Name_Property_Line(layer, soil_property_profiles.RockKrm,
                               [](double krm) { return krm > 0.0 && krm <= 0.01; });
            Report_krm_Out_Of_Range(layer, xv);
            break;
        case Weak_Rock_Fault::Modulus_Not_Positive:
            Name_Modulus_Line(layer, Is_Positive);
            Report_Meaningless_Soil_Property(layer, "WeakRock", "initial modulus of rock Eir", r.Eir, xv);
            break;
        case Weak_Rock_Fault::Yrm_Not_Positive:
            Report_yrm_Not_Positive(layer);
            break;
    }
    return false;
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
    const bool us = Is_US_Units();
    const bool si = Is_SI_Units();

    for (int i = first; i <= last; ++i) {
        const double x = N.XAtNode(i);
        const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
        const double z = xv - S.XGroundSurface;
        Weak_Rock_Parameters r;
        Weak_Rock_Warnings warnings;

        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;
        const double b = PY_Pile_Width_at_Depth(x);
        if (run_state.i_ErrorNumber > 0) return;

        r.qu = fn_Cu_at_Depth_X(xv, layer);
        if (run_state.i_ErrorNumber > 0) return;
        W.CuAtCurve = r.qu;
        if (!Apply_Weak_Rock_Checks(Check_Weak_Rock_Strength(r.qu, strength_lookup_state.b_AtNode, us, si, warnings),
                                    warnings, r, layer, i, xv))
            return;
        r.RQD = fn_RQD_at_Depth_X(xv);
        if (run_state.i_ErrorNumber > 0) return;
        r.Eir = fn_Eir_at_Depth_X(layer, xv);
        if (run_state.i_ErrorNumber > 0) return;
        warnings.count = 0;
        if (!Apply_Weak_Rock_Checks(Check_Weak_Rock_Strength_Below_Top(r.qu, i == first), warnings, r, layer, i, xv))
            return;
        r.gamma = fn_Gamma_Avg_at_Depth_X(xv);
        if (run_state.i_ErrorNumber > 0) return;
        W.GammaAvgAtCurve = r.gamma;
        r.krm = fn_k_rm_at_Depth_X(xv, layer);
        if (run_state.i_ErrorNumber > 0) return;
        if (!Apply_Weak_Rock_Checks(Check_Weak_Rock_Krm_And_Modulus(r.krm, r.Eir, warnings), warnings, r, layer, i, xv))
            return;
        r.xr = Depth_Below_Rock_Top(layer, xv);
        const Weak_Rock_Curve k = Weak_Rock_Curve_For(r, b);
        warnings.count = 0;
        if (!Apply_Weak_Rock_Checks(Check_Weak_Rock_Curve(k), warnings, r, layer, i, xv)) return;

        if (print) {
            Print_Weak_Rock_Curve(layer, i, xv, z, b, r, k, pm, ym);
            continue;
        }
        const double relative = movement ? N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i) : N.YAtNode(i);
        N.EsAtNode(i) = Weak_Rock_Secant_Modulus(k, std::fabs(relative) / ym, pm, ym);
        Apply_Soil_Movement_Load(i, x);
    }
}

}  // namespace korva
