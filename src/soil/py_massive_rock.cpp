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
#include "soil/py_massive_rock.h"
#include "soil/py_print_block.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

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

Massive_Rock_Curve Massive_Rock_Curve_For(const Massive_Rock_Parameters& r, double b, double z, bool us, bool si) {
    Massive_Rock_Curve k;
    k.mb = r.mi * std::exp((r.GSI - 100.0) / 28.0);
    k.s = std::exp((r.GSI - 100.0) / 9.0);
    k.a = std::max(0.5, 0.65 - r.GSI / 200.0);
    k.option2 = r.Em_in > 0.0;

    // The shallow wedge.
    const double H = r.H, g = r.gamma, sv = r.sigv;
    const double sig_bar = sv + 0.5 * g * H;
    k.shallow = Equivalent_Mohr_Coulomb(r.sigma3, r.sigci, k.mb, k.s, k.a);
    const double phi = k.shallow.phi, c = k.shallow.c;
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
    k.p_us = std::sin(k.beta) * (2.0 * H * tb * T + k.C3) + k.C2 * std::cos(k.beta) - 2.0 * k.C4 * std::sin(k.theta) -
             k.C5;

    // The deep flow.
    k.deep = Equivalent_Mohr_Coulomb(std::max(0.0, z * g), r.sigci, k.mb, k.s, k.a);
    k.betad = kPi / 4.0 + k.deep.phi / 2.0;
    k.Kad = std::pow(std::tan(kPi / 4.0 - k.deep.phi / 2.0), 2);
    k.P_active = std::max(0.0, k.deep.sigma3 * k.Kad - 2.0 * k.deep.c * std::sqrt(k.Kad));
    k.tau_max = (us ? 5.4194 : 14.23025) * std::sqrt(r.sigci);
    k.p_ud = (kPi / 4.0 * k.deep.sigma1 - k.P_active + 2.0 * k.tau_max / 3.0) * b;
    k.pu = std::min(k.p_ud, k.p_us);

    k.Em = k.option2 ? r.Em_in : (r.Ei / 100.0) * std::exp(r.GSI / 21.7);
    const double Lref = si ? 0.3048 : 12.0;
    k.Ki = (b / Lref) * k.Em * std::exp(-2.0 * r.nu) * std::pow(r.EI / (k.Em * std::pow(b, 4)), 0.284);
    return k;
}

double Massive_Rock_p(const Massive_Rock_Curve& k, double y) {
    if (y <= 0.0) return 0.0;
    return y / (1.0 / k.Ki + y / k.pu);
}

double Massive_Rock_Printed_Deflection(const Massive_Rock_Curve& k, int j) {
    // The divisor (1 - f) / f is formed from the decimal f, as published.
    static const double kFractions[16] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7,
                                          0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
    const double yr = k.pu / k.Ki;
    if (j <= 1) return 0.0;
    if (j <= 16) return yr / ((1.0 - kFractions[j - 1]) / kFractions[j - 1]);
    return 1.2 * (yr / ((1.0 - kFractions[15]) / kFractions[15]));
}

double Massive_Rock_Secant_Modulus(const Massive_Rock_Curve& k, double y, double pm, double ym) {
    if (y < 1e-14) return k.Ki / ym;
    return pm * Massive_Rock_p(k, y) / (ym * y);
}

double Massive_Rock_Interpolated(double xv, double x1, double v1, double x2, double v2) {
    return v1 + (v2 - v1) * (xv - x1) / (x2 - x1);
}

Massive_Rock_Fault Check_Massive_Rock_Strength_Width_Weight(double sigci, double b, double gamma) {
    if (!(sigci > 0.0)) return Massive_Rock_Fault::Strength_Not_Positive;
    if (!(b > 0.0)) return Massive_Rock_Fault::Width_Not_Positive;
    if (gamma < 0.0) return Massive_Rock_Fault::Unit_Weight_Negative;
    return Massive_Rock_Fault::None;
}

Massive_Rock_Fault Check_Massive_Rock_Poisson(double xv, double x1, double x2, double nu_top, double nu_bottom,
                                              double& nu) {
    if (xv < x1 || xv > x2) return Massive_Rock_Fault::Poisson_Depth_Outside;
    if (x2 - x1 <= 0.0) return Massive_Rock_Fault::Poisson_Range_Empty;
    nu = Massive_Rock_Interpolated(xv, x1, nu_top, x2, nu_bottom);
    if (nu <= 0.0) return Massive_Rock_Fault::Poisson_Not_Positive;
    if (nu >= 0.5) return Massive_Rock_Fault::Poisson_Too_Large;
    return Massive_Rock_Fault::None;
}

Massive_Rock_Fault Check_Massive_Rock_Mass_Modulus(double xv, double x1, double x2, double Em_top,
                                                   double Em_bottom, double& Em_in) {
    if (xv < x1 || xv > x2) return Massive_Rock_Fault::Mass_Modulus_Depth_Outside;
    if (x2 - x1 <= 0.0) return Massive_Rock_Fault::Mass_Modulus_Range_Empty;
    Em_in = Massive_Rock_Interpolated(xv, x1, Em_top, x2, Em_bottom);
    if (Em_in < 0.0) return Massive_Rock_Fault::Mass_Modulus_Negative;
    return Massive_Rock_Fault::None;
}

Massive_Rock_Fault Check_Massive_Rock_Moduli(double Ei, double Em_in, double sigci, int& warning) {
    warning = 0;
    if (Em_in > 0.0) {
        const double ratio = Em_in / sigci;
        if (ratio < 10.0 || ratio > 350.0) warning = -330;
    } else {
        const double ratio = Ei / sigci;
        if (ratio < 75.0 || ratio > 350.0) warning = -331;
    }
    if (Ei <= 0.0 && Em_in <= 0.0) return Massive_Rock_Fault::No_Modulus;
    if (Ei < 0.0) return Massive_Rock_Fault::Intact_Modulus_Negative;
    return Massive_Rock_Fault::None;
}

namespace {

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

void Print_Massive_Rock_Curve(int layer, int point, double xv, double z, double b, const Massive_Rock_Parameters& r,
                              const Massive_Rock_Curve& k, double pm, double ym) {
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
    if (us) Write_PY_Value_Line("Pile diameter", F12(b), u.UnitLength);
    else Write_PY_Value_Line("Pile diameter", F12(b * 1000.0), u.UnitShortLength);
    // EI is in lb-in2 in US runs and in the run's own units otherwise.
    const std::string EI_unit = us ? " lb-in^2" : Is_SI_Units() ? " kN-m^2" : " F-L^2";
    Real_Line("Bending Stiffness of pile (Initial)", r.EI, EI_unit);
    Write_PY_Value_Line("Uniaxial compressive strength", F12(r.sigci), stress);
    Write_PY_Value_Line("Average Effective Unit Weight", F12(us ? r.gamma * 1728.0 : r.gamma), u.UnitUnitWeight);
    Write_PY_Value_Line("Poisson's Ratio", F12(r.nu, 4), "");
    Write_PY_Value_Line("Hoek-Brown Material Index, mi", Format_I(static_cast<long long>(r.mi), 10), "");
    Write_PY_Value_Line("Geological Strength Index, GSI", F12(r.GSI), "");
    Real_Line("Intact Rock Modulus", r.Ei, " " + stress);
    Write_PY_Value_Line("Blast damage factor", F12(0.0), "");
    Write_PY_Value_Line("m_b", F12(k.mb), "");
    Real_Line("a", k.a, "");
    Real_Line("s", k.s, "");
    Real_Line(k.option2 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", k.Em, " " + stress);
    Write_PY_Value_Line("H_socket", F12(r.H), u.UnitLength);
    Write_PY_Value_Line("Effective overburden stress at rock surface", F12(r.sigv), stress);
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
    for (int j = 1; j <= 17; ++j) {
        const double y = Massive_Rock_Printed_Deflection(k, j);
        const double p = Massive_Rock_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

// Reports a fault of the checks with the line that holds the value at
// fault; true when there was one.
bool Report_Massive_Rock_Fault(Massive_Rock_Fault fault, int layer, const Massive_Rock_Parameters& r, double b,
                               double xv, double X1, double X2) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const std::string n = Format_I0(layer);
    switch (fault) {
        case Massive_Rock_Fault::None:
            return false;
        case Massive_Rock_Fault::Strength_Not_Positive:
            Name_Property_Line(layer, P.RockQu, Is_Positive);
            Report_Meaningless_Soil_Property(layer, "MassRock", "uniaxial compressive strength of intact rock",
                                             r.sigci, xv);
            break;
        case Massive_Rock_Fault::Width_Not_Positive:
            Report_Meaningless_Soil_Property(layer, "MassRock", "pile width", b, xv);
            break;
        case Massive_Rock_Fault::Unit_Weight_Negative:
            Name_Unit_Weight_Line(layer);
            Report_Meaningless_Soil_Property(layer, "MassRock", "effective unit weight", r.gamma, xv);
            break;
        case Massive_Rock_Fault::Poisson_Depth_Outside:
            Report_Range_Error(83, "The nodal point depth is out-of-range for Poisson's ratio for layer " + n + ".",
                               X1, X2, &xv);
            break;
        case Massive_Rock_Fault::Poisson_Range_Empty:
            Report_Range_Error(84, "The depth range for Poisson's ratio is less than or equal to zero for layer " +
                                       n + ".", X1, X2, nullptr);
            break;
        case Massive_Rock_Fault::Poisson_Not_Positive:
            Name_Property_Line(layer, P.RockNu, Is_Positive);
            Report_Value_Error(85, "The interpolated value for Poisson's ratio is less than or equal to zero for layer " +
                                       n + ".", "Poisson's ratio", r.nu);
            break;
        case Massive_Rock_Fault::Poisson_Too_Large:
            Name_Property_Line(layer, P.RockNu, [](double nu) { return nu < 0.5; });
            Report_Value_Error(86,
                               "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer " +
                                   n + ".", "Poisson's ratio", r.nu);
            break;
        case Massive_Rock_Fault::Mass_Modulus_Depth_Outside:
            Report_Range_Error(87, "The nodal point depth is out-of-range for rock mass modulus for layer " + n + ".",
                               X1, X2, &xv);
            break;
        case Massive_Rock_Fault::Mass_Modulus_Range_Empty:
            Report_Range_Error(88, "The depth range for rock mass modulus is less than or equal to zero for layer " +
                                       n + ".", X1, X2, nullptr);
            break;
        case Massive_Rock_Fault::Mass_Modulus_Negative:
            Name_Property_Line(layer, P.RockEm, Is_Not_Negative);
            Report_Value_Error(89, "The interpolated value for rock mass modulus is less than zero for layer " + n +
                                       ".", "rock mass modulus", r.Em_in);
            break;
        case Massive_Rock_Fault::No_Modulus:
            Name_No_Rock_Modulus_Line(layer);
            Report_No_Rock_Modulus();
            break;
        case Massive_Rock_Fault::Intact_Modulus_Negative:
            Name_Property_Line(layer, P.RockEi, Is_Not_Negative);
            Report_Meaningless_Soil_Property(layer, "MassRock", "intact rock modulus", r.Ei, xv);
            break;
    }
    return true;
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
        Massive_Rock_Parameters r;

        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;
        const double b = PY_Pile_Width_at_Depth(x);
        if (run_state.i_ErrorNumber > 0) return;
        if (print) {
            r.EI = Print_Bending_Stiffness(xv, print_section, S.EIAtDepth);
        } else {
            r.EI = N.EIInitialAtNode(i);
            if (std::isnan(r.EI)) r.EI = EI_previous;
            EI_previous = r.EI;
        }
        r.gamma = fn_Gamma_Avg_at_Depth_X(xv);
        if (run_state.i_ErrorNumber > 0) return;
        W.GammaAvgAtCurve = r.gamma;
        r.sigci = fn_HB_qu_at_Depth_X(xv, layer);
        if (run_state.i_ErrorNumber > 0) return;
        if (Report_Massive_Rock_Fault(Check_Massive_Rock_Strength_Width_Weight(r.sigci, b, r.gamma), layer, r, b, xv,
                                      X1, X2))
            return;
        if (Report_Massive_Rock_Fault(
                Check_Massive_Rock_Poisson(xv, X1, X2, P.RockNu(top_point), P.RockNu(bottom_point), r.nu), layer, r,
                b, xv, X1, X2))
            return;
        r.mi = P.RockMi(top_point);
        r.GSI = P.RockGSI(top_point);

        run_state.i_ErrorNumber = 0;
        r.Ei = fn_Ei_at_Depth_X(layer, xv);
        if (run_state.i_ErrorNumber > 0) return;
        if (Report_Massive_Rock_Fault(
                Check_Massive_Rock_Mass_Modulus(xv, X1, X2, P.RockEm(top_point), P.RockEm(bottom_point), r.Em_in),
                layer, r, b, xv, X1, X2))
            return;
        run_state.i_ErrorNumber = 0;
        int warning = 0;
        const Massive_Rock_Fault moduli = Check_Massive_Rock_Moduli(r.Ei, r.Em_in, r.sigci, warning);
        if (warning != 0) Register_Warning(warning, PY_Warning_Place(layer, i, xv));
        if (Report_Massive_Rock_Fault(moduli, layer, r, b, xv, X1, X2)) return;

        r.H = x - top;
        const double d3 = top + r.H / 3.0;
        r.sigma3 = std::max(0.0, (d3 - S.XGroundSurface) * fn_Gamma_Avg_at_Depth_X(d3));
        r.sigv = std::max(0.0, fn_Gamma_Avg_at_Depth_X(top) * (top - S.XGroundSurface));
        const Massive_Rock_Curve k = Massive_Rock_Curve_For(r, b, z, Is_US_Units(), Is_SI_Units());
        W.BetaRad = k.betad;

        if (print) {
            Print_Massive_Rock_Curve(layer, i, xv, z, b, r, k, pm, ym);
            continue;
        }
        const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / ym;
        N.EsAtNode(i) = Massive_Rock_Secant_Modulus(k, y, pm, ym);
    }
}

}  // namespace korva
