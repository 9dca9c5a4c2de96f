// Massive rock p-y curves after Liang, Yang and Nusairat (2009): a hyperbola
// p = y / (1/Ki + y/pu). The ultimate resistance is the smaller of a shallow
// wedge and a deep flow resistance, each from the Hoek-Brown strength turned
// into equivalent Mohr-Coulomb parameters at its own confining stress; Ki
// follows from the rock mass modulus, Poisson's ratio and the pile's EI.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "records/pile_records.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/section_records.h"
#include "soil/py_curve_common.h"
#include "soil/py_print_block.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;

// Equivalent Mohr-Coulomb parameters of the Hoek-Brown envelope at the
// confining stress sigma3.
struct Mohr_Coulomb {
    double sigma3 = 0.0;
    double sigma1 = 0.0;
    double sigman = 0.0;
    double tau = 0.0;
    double phi = 0.0;
    double c = 0.0;
};

Mohr_Coulomb Equivalent_Mohr_Coulomb(double sigma3, double sigci, double mb, double s, double a) {
    Mohr_Coulomb mc;
    mc.sigma3 = sigma3;
    mc.sigma1 = sigma3 + sigci * std::pow(mb * sigma3 / sigci + s, a);
    const double delta = mc.sigma1 - sigma3;
    mc.sigman = sigma3 + delta * delta / (2.0 * delta + 0.5 * sigci * mb);
    mc.tau = (mc.sigman - sigma3) * std::sqrt(1.0 + sigci * mb / (2.0 * delta));
    // 2 tau / delta never exceeds 1 in exact arithmetic; round-off must not
    // push it past and give a friction angle that is not a number.
    mc.phi = kPi / 2.0 - std::asin(std::min(1.0, 2.0 * mc.tau / delta));
    mc.c = mc.tau - mc.sigman * std::tan(mc.phi);
    return mc;
}

struct Massive_Rock_Curve {
    double b = 0.0, EI = 0.0, gamma = 0.0, sigci = 0.0, nu = 0.0, mi = 0.0, GSI = 0.0, Ei = 0.0;
    double mb = 0.0, s = 0.0, a = 0.0;
    bool option2 = false;
    double Em = 0.0;
    double H = 0.0, sigv = 0.0;
    Mohr_Coulomb shallow, deep;
    double theta = 0.0, beta = 0.0, Ka = 0.0, K0 = 0.0, Zo = 0.0;
    double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0, C5 = 0.0;
    double Kad = 0.0, P_active = 0.0, tau_max = 0.0;
    double p_us = 0.0, p_ud = 0.0, pu = 0.0, Ki = 0.0;
};

double Massive_Rock_p(const Massive_Rock_Curve& k, double y) {
    if (y <= 0.0) return 0.0;
    return y / (1.0 / k.Ki + y / k.pu);
}

// ---- Input errors of the rock properties, written to both files.

void Write_Both(const std::string& line) {
    Write_Text_Line(line);
    Write_Runtime_Line(line);
}

std::string Depth_Text(double x) { return Trim(Report_F(x, 40, 3)) + " " + Fixed_Text(unit_labels.UnitLength, 3); }

void Report_Range_Error(int n, const std::string& statement, double X1, double X2, const double* xv) {
    Write_Both("");
    Write_Both("");
    Write_Both("***** Input Error No. " + Format_I0(n) + " *****");
    Write_Both("");
    Write_Both(statement);
    Write_Both("");
    Write_Both("Top depth of layer         = ," + Depth_Text(X1));
    Write_Both("Bottom depth of layer      = ," + Depth_Text(X2));
    if (xv != nullptr) {
        Write_Both("Nodal point depth of layer = ," + Depth_Text(*xv));
    } else {
        Write_Both("");
    }
    Write_Both("Please revise the input data for this layer.");
    Write_Both("");
    Write_Input_Error_Location();
    run_state.i_ErrorNumber = 100 + n;
}

void Report_Value_Error(int n, const std::string& statement, const std::string& what, double value) {
    Write_Both("");
    Write_Both("");
    Write_Both("***** Input Error No. " + Format_I0(n) + " *****");
    Write_Both("");
    Write_Both(statement);
    Write_Both("");
    Write_Both("Interpolated value of " + what + " = " + Report_ES(value, 10, 3));
    Write_Both("Please revise the input data for this layer.");
    Write_Both("");
    Write_Input_Error_Location();
    run_state.i_ErrorNumber = 100 + n;
}

// The property line that gives neither modulus, else the layer line.
void Name_No_Rock_Modulus_Line(int layer) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    for (int p : {2 * layer - 1, 2 * layer}) {
        if (P.RockEi(p) <= 0.0 && P.RockEm(p) <= 0.0) return Name_Soil_Point_Line(p);
    }
    Name_Layer_Line(layer);
}

void Report_No_Rock_Modulus() {
    const char* const common[] = {"          for massive rock properties are both equal to zero.", "",
                                  "Solution: Correct the input data so that the input data for either Option ",
                                  "          1 or 2 input is valid."};
    Write_Text_Line("**** Input Data Error No. 82 ****");
    Write_Text_Line("");
    Write_Text_Line("Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus ");
    for (const char* line : common) Write_Text_Line(line);
    Write_Runtime_Line("**** Input Data Error No. 82 ****");
    Write_Runtime_Line("");
    Write_Runtime_Line("Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ");
    for (const char* line : common) Write_Runtime_Line(line);
    Write_Input_Error_Location();
    run_state.i_ErrorNumber = 182;
}

// ---- Bending stiffness of the printed curve.

// Before any load case has set the node stiffness, the pile's stiffness at
// the curve comes from its section: the first point of the section's
// moment-curvature curve when nonlinear bending is in use (what the load
// case starts from), else the elastic stiffness at the depth.
double Print_Bending_Stiffness(double xv, int& section, double elastic_EI) {
    const int props = std::min(pile_case_scalars.i_NumPropPoints, kMaxPropPoints);
    int found = 0;
    for (int s = 1; 2 * s - 1 <= props && 2 * s <= kMaxPropPoints && s <= kMaxSections; ++s) {
        if (pile_property_points.XPropPoint(2 * s) >= xv) {
            found = s;
            break;
        }
    }
    // Below the last section: the section of the previous point, or the last
    // section for the first point.
    if (found == 0) found = section > 0 ? section : std::min(std::max(props / 2, 1), kMaxSections);
    section = found;
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    const int type = pile_section(found).i_Section_Type;
    const bool nonlinear = run_options.i_Analysis_Type >= run_options.i_CodeConventional;
    if (nonlinear && type != 11 && type != 12 && tab.i_MEI_Num_Points(found, 1) >= 1) {
        const double f = Is_US_Units() ? 1000.0 : 1.0;
        return f * tab.MEI_EI(found, 1, 1);
    }
    return elastic_EI;
}

// ---- Print block.

std::string F12(double v, int d = 3) { return Report_F(v, 12, d); }

void Real_Line(const std::string& label, double value, const std::string& suffix) {
    Write_Report_Text(label);
    Tab_Report_To(56);
    Write_Report_Text("= ");
    Write_Real(value, 12);
    Write_Report_Text(suffix);
    End_Report_Line();
}

void Print_Massive_Rock_Curve(int layer, int point, double xv, double z, const Massive_Rock_Curve& k, double pm,
                              double ym) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const std::string stress = u.UnitStress;
    const std::string fpl = u.UnitForcePerLength;
    Write_PY_Title("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    Write_PY_Value_Line("Soil Layer Number", Format_I(layer, 10), "");
    const double top = soil_layers.XLayerTop(layer);
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(layer) + " below pile head", F12(us ? top / 12.0 : top),
                        u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head", F12(us ? xv / 12.0 : xv),
                        us ? u.UnitLongLength : u.UnitLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(us ? z / 12.0 : z),
                        us ? u.UnitLongLength : u.UnitLength);
    if (us) Write_PY_Value_Line("Pile diameter", F12(k.b), u.UnitLength);
    else Write_PY_Value_Line("Pile diameter", F12(k.b * 1000.0), u.UnitShortLength);
    // EI is in lb-in2 in US runs and in the run's own units otherwise.
    const std::string EI_unit = us ? " lb-in^2" : Is_SI_Units() ? " kN-m^2" : " F-L^2";
    Real_Line("Bending Stiffness of pile (Initial)", k.EI, EI_unit);
    Write_PY_Value_Line("Uniaxial compressive strength", F12(k.sigci), stress);
    Write_PY_Value_Line("Average Effective Unit Weight", F12(us ? k.gamma * 1728.0 : k.gamma), u.UnitUnitWeight);
    Write_PY_Value_Line("Poisson's Ratio", F12(k.nu, 4), "");
    Write_PY_Value_Line("Hoek-Brown Material Index, mi", Format_I(static_cast<long long>(k.mi), 10), "");
    Write_PY_Value_Line("Geological Strength Index, GSI", F12(k.GSI), "");
    Real_Line("Intact Rock Modulus", k.Ei, " " + stress);
    Write_PY_Value_Line("Blast damage factor", F12(0.0), "");
    Write_PY_Value_Line("m_b", F12(k.mb), "");
    Real_Line("a", k.a, "");
    Real_Line("s", k.s, "");
    Real_Line(k.option2 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", k.Em, " " + stress);
    Write_PY_Value_Line("H_socket", F12(k.H), u.UnitLength);
    Write_PY_Value_Line("Effective overburden stress at rock surface", F12(k.sigv), stress);
    Write_PY_Value_Line("Sigma at H_socket/3 for p_us", F12(k.shallow.sigma3), stress);
    Write_PY_Value_Line("Sigma_1 for p_us", F12(k.shallow.sigma1), stress);
    Write_PY_Value_Line("Sigma_n for p_us", F12(k.shallow.sigman), stress);
    Write_PY_Value_Line("Tau for p_us", F12(k.shallow.tau), stress);
    Write_PY_Value_Line("Effective friction in radians for p_us", F12(k.shallow.phi), "rad");
    Write_PY_Value_Line("Effective friction in degrees for p_us", F12(k.shallow.phi * 180.0 / kPi), "deg");
    Write_PY_Value_Line("Effective cohesion for p_us", F12(k.shallow.c), stress);
    Write_PY_Value_Line("Theta in radians for p_us", F12(k.theta), "rad");
    Write_PY_Value_Line("Beta in radians for p_us", F12(k.beta), "rad");
    Write_PY_Value_Line("Ka for p_us", F12(k.Ka), "");
    Write_PY_Value_Line("Ko for p_us", F12(k.K0), "");
    Write_PY_Value_Line("Zo for p_us", F12(k.Zo), "");
    const std::string fpl_suffix = " " + Trim_Right(fpl);
    Real_Line("C1", k.C1, fpl_suffix);
    Real_Line("C2", k.C2, fpl_suffix);
    Real_Line("C3", k.C3, fpl_suffix);
    Real_Line("C4", k.C4, fpl_suffix);
    Real_Line("C5", k.C5, fpl_suffix);
    Write_PY_Value_Line("Sigma_3 used for p_ud", F12(k.deep.sigma3), stress);
    Write_PY_Value_Line("Sigma_1 for p_ud", F12(k.deep.sigma1), stress);
    Write_PY_Value_Line("Effective friction angle in radians for p_ud", F12(k.deep.phi), "rad");
    Write_PY_Value_Line("Effective friction angle in degrees for p_ud", F12(k.deep.phi * 180.0 / kPi), "deg");
    Write_PY_Value_Line("Effective cohesion for p_ud", F12(k.deep.c), stress);
    Write_PY_Value_Line("Ka for p_ud", F12(k.Kad), "");
    Write_PY_Value_Line("P_active", F12(k.P_active), stress);
    Write_PY_Value_Line("Maximum interface shear stress, Tau_max", F12(k.tau_max), stress);
    Write_PY_Value_Line("p_us", F12(k.p_us), fpl);
    Write_PY_Value_Line("p_ud", F12(k.p_ud), fpl);
    Write_PY_Value_Line(k.p_ud <= k.p_us ? "p_u (deep conditions control)" : "p_u (shallow conditions control)",
                        F12(k.pu), fpl);
    Write_PY_Value_Line("K_i", F12(k.Ki), stress);
    Write_PY_Value_Line("p-multiplier", F12(pm, 5), "");
    Write_PY_Value_Line("y-multiplier", F12(ym, 5), "");
    Write_Text_Line("");
    Write_Text_Line(k.option2 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                              : "Computation Option 1: Rock mass modulus value computed internally.");

    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string label = us ? "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. "
                                 : "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ";
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth, label, point, 1, 1);
    const std::string tail = us ? "y (in), p (lb/in), for Massive Rock" : "y (m),  p (kN/m),  for Massive Rock";
    // Deflections where p reaches the fraction f of pu: y = yr f / (1 - f).
    static const double kFractions[16] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7,
                                          0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
    const double yr = k.pu / k.Ki;
    double y16 = 0.0;
    for (int j = 1; j <= 17; ++j) {
        double y;
        if (j == 1) y = 0.0;
        else if (j <= 16) y = yr / ((1.0 - kFractions[j - 1]) / kFractions[j - 1]);
        else y = 1.2 * y16;
        if (j == 16) y16 = y;
        const double p = Massive_Rock_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

}  // namespace

void Compute_PY_Massive_Rock(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    const Soil_Property_Profiles& P = soil_property_profiles;
    const Soil_Layers& L = soil_layers;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    const int top_point = 2 * layer - 1, bottom_point = 2 * layer;
    const double X1 = P.XStrengthPoint(top_point), X2 = P.XStrengthPoint(bottom_point);
    const double top = L.XLayerTop(layer);
    double EI_previous = 0.0;
    int print_section = 0;

    for (int i = first; i <= last; ++i) {
        const double x = N.XAtNode(i);
        const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
        const double z = xv - S.XGroundSurface;
        Massive_Rock_Curve k;

        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;
        k.b = PY_Pile_Width_at_Depth(x);
        if (run_state.i_ErrorNumber > 0) return;
        if (print) {
            k.EI = Print_Bending_Stiffness(xv, print_section, S.EIAtDepth);
        } else {
            k.EI = N.EIInitialAtNode(i);
            if (std::isnan(k.EI)) k.EI = EI_previous;
            EI_previous = k.EI;
        }
        k.gamma = fn_Gamma_Avg_at_Depth_X(xv);
        if (run_state.i_ErrorNumber > 0) return;
        W.GammaAvgAtCurve = k.gamma;
        k.sigci = fn_HB_qu_at_Depth_X(xv, layer);
        if (run_state.i_ErrorNumber > 0) return;
        // The Hoek-Brown strength divides by sigci; the curve needs a width
        // and cannot take a negative weight.
        if (!(k.sigci > 0.0)) {
            Name_Property_Line(layer, P.RockQu, Is_Positive);
            Report_Meaningless_Soil_Property(layer, "MassRock", "uniaxial compressive strength of intact rock",
                                             k.sigci, xv);
            return;
        }
        if (!(k.b > 0.0)) {
            Report_Meaningless_Soil_Property(layer, "MassRock", "pile width", k.b, xv);
            return;
        }
        if (k.gamma < 0.0) {
            Name_Unit_Weight_Line(layer);
            Report_Meaningless_Soil_Property(layer, "MassRock", "effective unit weight", k.gamma, xv);
            return;
        }

        const int n = layer;
        if (xv < X1 || xv > X2) {
            Report_Range_Error(83, "The nodal point depth is out-of-range for Poisson's ratio for layer " +
                                       Format_I0(n) + ".", X1, X2, &xv);
            return;
        }
        if (X2 - X1 <= 0.0) {
            Report_Range_Error(84, "The depth range for Poisson's ratio is less than or equal to zero for layer " +
                                       Format_I0(n) + ".", X1, X2, nullptr);
            return;
        }
        k.nu = P.RockNu(top_point) + (P.RockNu(bottom_point) - P.RockNu(top_point)) * (xv - X1) / (X2 - X1);
        if (k.nu <= 0.0) {
            Name_Property_Line(layer, P.RockNu, Is_Positive);
            Report_Value_Error(85, "The interpolated value for Poisson's ratio is less than or equal to zero for layer " +
                                       Format_I0(n) + ".", "Poisson's ratio", k.nu);
            return;
        }
        if (k.nu >= 0.5) {
            Name_Property_Line(layer, P.RockNu, [](double nu) { return nu < 0.5; });
            Report_Value_Error(86,
                               "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer " +
                                   Format_I0(n) + ".", "Poisson's ratio", k.nu);
            return;
        }
        k.mi = P.RockMi(top_point);
        k.GSI = P.RockGSI(top_point);

        run_state.i_ErrorNumber = 0;
        k.Ei = fn_Ei_at_Depth_X(layer, xv);
        if (run_state.i_ErrorNumber > 0) return;

        if (xv < X1 || xv > X2) {
            Report_Range_Error(87, "The nodal point depth is out-of-range for rock mass modulus for layer " +
                                       Format_I0(n) + ".", X1, X2, &xv);
            return;
        }
        if (X2 - X1 <= 0.0) {
            Report_Range_Error(88, "The depth range for rock mass modulus is less than or equal to zero for layer " +
                                       Format_I0(n) + ".", X1, X2, nullptr);
            return;
        }
        const double Em_in =
            P.RockEm(top_point) + (P.RockEm(bottom_point) - P.RockEm(top_point)) * (xv - X1) / (X2 - X1);
        if (Em_in < 0.0) {
            Name_Property_Line(layer, P.RockEm, Is_Not_Negative);
            Report_Value_Error(89, "The interpolated value for rock mass modulus is less than zero for layer " +
                                       Format_I0(n) + ".", "rock mass modulus", Em_in);
            return;
        }
        run_state.i_ErrorNumber = 0;

        k.option2 = Em_in > 0.0;
        if (k.option2) {
            const double ratio = Em_in / k.sigci;
            if (ratio < 10.0 || ratio > 350.0) Register_Warning(-330, PY_Warning_Place(layer, i, xv));
        } else {
            const double ratio = k.Ei / k.sigci;
            if (ratio < 75.0 || ratio > 350.0) Register_Warning(-331, PY_Warning_Place(layer, i, xv));
        }
        if (k.Ei <= 0.0 && Em_in <= 0.0) {
            Name_No_Rock_Modulus_Line(layer);
            Report_No_Rock_Modulus();
            return;
        }
        // A given rock mass modulus makes the intact one unused, but a
        // negative modulus is wrong input all the same.
        if (k.Ei < 0.0) {
            Name_Property_Line(layer, P.RockEi, Is_Not_Negative);
            Report_Meaningless_Soil_Property(layer, "MassRock", "intact rock modulus", k.Ei, xv);
            return;
        }

        k.mb = k.mi * std::exp((k.GSI - 100.0) / 28.0);
        k.s = std::exp((k.GSI - 100.0) / 9.0);
        k.a = std::max(0.5, 0.65 - k.GSI / 200.0);

        k.H = x - top;
        const double d3 = top + k.H / 3.0;
        const double sigma3 = std::max(0.0, (d3 - S.XGroundSurface) * fn_Gamma_Avg_at_Depth_X(d3));
        k.sigv = std::max(0.0, fn_Gamma_Avg_at_Depth_X(top) * (top - S.XGroundSurface));
        const double sig_bar = k.sigv + 0.5 * k.gamma * k.H;

        k.shallow = Equivalent_Mohr_Coulomb(sigma3, k.sigci, k.mb, k.s, k.a);
        const double phi = k.shallow.phi, c = k.shallow.c, H = k.H, b = k.b, g = k.gamma, sv = k.sigv;
        k.theta = phi / 2.0;
        k.beta = kPi / 4.0 + phi / 2.0;
        const double tb = std::tan(k.beta), tt = std::tan(k.theta), tphi = std::tan(phi);
        k.Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
        k.K0 = 1.0 - std::sin(phi);
        const double T = sig_bar * k.K0 * tphi + c;
        k.C1 = (H * tb / std::cos(k.theta)) * T;
        k.C2 = (tb * (b * (sv + g * H) + H * tb * tt * (2.0 * sv + g * H)) + 2.0 * H * std::sin(k.beta) * T +
                c * (b + 2.0 * H * tb * tt)) /
               (std::sin(k.beta) - tphi * std::cos(k.beta));
        k.C3 = c * (b + 2.0 * H * tb * tt) / std::cos(k.beta) + tphi * k.C2;
        k.C4 = H * tb * k.K0 * sig_bar / std::cos(k.theta);
        k.Zo = 2.0 * c / (std::sqrt(k.Ka) * g) - sv / g;
        k.C5 = std::max(0.0, (H - k.Zo) * k.K0 * b * g);
        k.p_us = std::sin(k.beta) * (2.0 * H * tb * T + k.C3) + k.C2 * std::cos(k.beta) -
                 2.0 * k.C4 * std::sin(k.theta) - k.C5;

        k.deep = Equivalent_Mohr_Coulomb(std::max(0.0, z * g), k.sigci, k.mb, k.s, k.a);
        W.BetaRad = kPi / 4.0 + k.deep.phi / 2.0;
        k.Kad = std::pow(std::tan(kPi / 4.0 - k.deep.phi / 2.0), 2);
        k.P_active = std::max(0.0, k.deep.sigma3 * k.Kad - 2.0 * k.deep.c * std::sqrt(k.Kad));
        k.tau_max = (Is_US_Units() ? 5.4194 : 14.23025) * std::sqrt(k.sigci);
        k.p_ud = (kPi / 4.0 * k.deep.sigma1 - k.P_active + 2.0 * k.tau_max / 3.0) * b;
        k.pu = std::min(k.p_ud, k.p_us);

        k.Em = k.option2 ? Em_in : (k.Ei / 100.0) * std::exp(k.GSI / 21.7);
        const double Lref = Is_SI_Units() ? 0.3048 : 12.0;
        k.Ki = (b / Lref) * k.Em * std::exp(-2.0 * k.nu) * std::pow(k.EI / (k.Em * std::pow(b, 4)), 0.284);

        if (print) {
            Print_Massive_Rock_Curve(layer, i, xv, z, k, pm, ym);
            continue;
        }
        const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / ym;
        if (y < 1e-14) N.EsAtNode(i) = k.Ki / ym;
        else N.EsAtNode(i) = pm * Massive_Rock_p(k, y) / (ym * y);
    }
}

}  // namespace korva
