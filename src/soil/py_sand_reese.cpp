// Sand p-y curves after Reese, Cox and Koop (1974), static and cyclic: an
// initial line k z y, a parabola, a straight line and the ultimate value, with
// the wedge resistance corrected for sloping ground and pile batter and taken
// at the equivalent depth of the layering correction.
#include <algorithm>
#include <cmath>

#include "common/fortran_format.h"
#include "common/same_bits.h"
#include "records/input_records.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/pile_records.h"
#include "soil/py_curve_common.h"
#include "soil/py_print_block.h"
#include "soil/sand_resistance.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadiansToDegrees = 180.0 / kPi;

// Reese's coefficients B by H/b (the A rows are the shared sand factor A).
const double kBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
const double kBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

enum class Shape { Normal, Tri_Linear, Bi_Linear, None };

struct Reese_Curve {
    double kz = 0.0;
    double Ym = 0.0, Yu = 0.0, Pm = 0.0, Pu = 0.0;
    double m = 0.0, n = 0.0, C = 0.0, Yk = 0.0, Pk = 0.0;
};

// p on the curve; `limited` tells whether the initial line cut the value.
double Reese_p(const Reese_Curve& k, double y, bool& limited) {
    double p;
    if (y <= k.Yk && y < k.Ym) p = k.kz * y;
    else if (y > k.Yu) p = k.Pu;
    else if (y > k.Ym) p = k.Pm + k.m * (y - k.Ym);
    else p = k.n == 0.0 ? 0.0 : k.C * std::pow(y, 1.0 / k.n);
    limited = p > k.kz * y;
    return std::min(p, k.kz * y);
}

Shape Curve_Shape(const Reese_Curve& k) {
    if (k.Yk < k.Ym && k.Ym < k.Yu) return Shape::Normal;
    if (k.Ym < k.Yk && k.Yk < k.Yu) return Shape::Tri_Linear;
    if (k.Ym < k.Yu && k.Yu < k.Yk) return Shape::Bi_Linear;
    return Shape::None;
}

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

// The equivalent depth of the wedge resistance and the coefficient lookup.
double Equivalent_Depth(int layer, double xv, double z) {
    const Soil_Layers& L = soil_layers;
    const Layering_Correction_Data& C = layering_correction_data;
    double H;
    if (layer == 1) {
        H = xv - L.XLayerTop(1);
    } else {
        const double zeq = C.XEquivalentDepth(layer);
        H = C.i_CorrectionStopCount == 0 && zeq != kEquivalentDepthNotComputed ? zeq + xv - L.XLayerTop(layer) : z;
    }
    if (L.XLayerBottom(1) < -1e-8 || L.XLayerBottom(2) < -1e-8) H = xv - L.XLayerTop(1);
    return H;
}

// Subgrade modulus of the layer at xv; `defaulted` when the layer's top k is
// 0 or less, after which every curve of the layer takes the default.
double Layer_k(int layer, double xv, bool& defaulted) {
    Soil_Property_Profiles& P = soil_property_profiles;
    defaulted = P.SoilKTop(layer) <= 0.0;
    if (defaulted) {
        P.SoilKTop(layer) = 0.0;
        P.SoilKBottom(layer) = 0.0;
        return 0.0;
    }
    const double top = P.SoilKTop(layer), bottom = P.SoilKBottom(layer);
    const double x0 = soil_layers.XLayerTop(layer), x1 = soil_layers.XLayerBottom(layer);
    if (bottom == top || x1 == x0) return top;
    return top + (xv - x0) * (bottom - top) / (x1 - x0);
}

struct Curve_Values {
    int layer = 0;
    double xv = 0.0, z = 0.0, H = 0.0, b = 0.0, gamma = 0.0, phi_deg = 0.0, k = 0.0;
    double Pst = 0.0, Psd = 0.0, Ps = 0.0, A = 0.0, B = 0.0, pm = 1.0, ym = 1.0;
    int side = 1, sides = 1;
    bool defaulted = false;
};

void Print_Heading(const Curve_Values& v, const Sand_Wedge& w, const Reese_Curve& k, Shape shape) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const bool cyclic = option_flags.b_Cyclic;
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
    Write_PY_Value_Line("Pst", F12(v.Pst, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Psd", F12(v.Psd, 3), u.UnitForcePerLength);
    Write_PY_Value_Line(v.Psd > v.Pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", F12(v.Ps, 3),
                        u.UnitForcePerLength);
    Write_PY_Value_Line(cyclic ? "A (cyclic)" : "A (static)", F12(v.A, 4), "");
    Write_PY_Value_Line(cyclic ? "B (cyclic)" : "B (static)", F12(v.B, 4), "");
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
    if (shape == Shape::Normal) Write_Text_Line("This curve has the normal shape where Yk < Ym < Yu.");
    else if (shape == Shape::Tri_Linear) Write_Text_Line("This curve has a tri-linear shape because Ym < Yk < Yu.");
    else if (shape == Shape::Bi_Linear) Write_Text_Line("This curve has a bi-linear shape because Ym < Yu < Yk.");
}

// The 17 printed deflections of the curve's shape. A curve of no shape (Yk
// on Ym or Yu) is printed at even steps up to 1.4 Yu.
double Print_Deflection(const Reese_Curve& k, Shape shape, double b, int j) {
    switch (shape) {
        case Shape::Normal:
            if (j == 1) return 0.0;
            if (j <= 12) return k.Yk + (j - 2) * (k.Ym - k.Yk) / 11.0;
            if (j == 13) return k.Ym;
            if (j == 14) return 13.0 * b / 480.0;
            return (j == 15 ? 1.0 : j == 16 ? 1.2 : 1.4) * k.Yu;
        case Shape::Tri_Linear: {
            if (j == 1) return 0.0;
            const double s = (k.Pu - k.Pk) / (k.Yu - k.Yk);
            const double Yi = (k.Pu - k.Yu * s) / (k.kz - s);
            if (j <= 14) return Yi + (j - 2) * (k.Yu - Yi) / 13.0;
            return (j == 15 ? 1.0 : j == 16 ? 1.2 : 1.4) * k.Yu;
        }
        case Shape::Bi_Linear: {
            // Without an initial slope (k falling to 0 at the layer bottom)
            // the curve is 0 and takes the even steps below.
            if (!(k.kz > 0.0)) break;
            const double yu = k.Pu / k.kz;
            if (j <= 15) return (j - 1) * yu / 14.0;
            return (j == 16 ? 1.2 : 1.4) * yu;
        }
        case Shape::None:
            break;
    }
    return (j - 1) * 1.4 * k.Yu / 16.0;
}

void Print_Curve(const Curve_Values& v, const Reese_Curve& k, Shape shape, int point) {
    const bool us = Is_US_Units();
    Print_PY_Table_Heading(run_options.IUNITS);
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth,
                   us ? "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. "
                      : "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ",
                   point, v.side, v.sides);
    const std::string tail = us ? "y(in), p(lb/in), for sand" : "y(m),  p(kN/m),  for sand";
    for (int j = 1; j <= 17; ++j) {
        double y = Print_Deflection(k, shape, v.b, j);
        bool limited = false;
        double p = Reese_p(k, y, limited);
        if (limited && j == 16 && k.kz > 0.0) {
            y = k.Pu / k.kz;
            p = k.Pu;
        } else if (limited && j == 17 && k.kz > 0.0) {
            y = 1.025 * k.Yu + k.Pu / k.kz;
            p = k.Pu;
        }
        Write_PY_Table_Row(v.ym * y, v.pm * p);
        Write_PY_Line8(v.ym * y, v.pm * p, j, tail);
    }
    if (v.defaulted) {
        Write_Text_Line("");
        Write_Text_Line("The above p-y curve was computed using internal default values of k.");
    }
    Write_Text_Line("");
}

// Slope factors of the wedge for a movement in the direction d.
Sand_Wedge_Factors Slope_Factors(const Sand_Wedge& w, double Ka_slope, double T, double d, double& F) {
    Sand_Wedge_Factors f;
    f.Ka = Ka_slope;
    F = 1.0;
    if (!(T > 1e-15)) return f;
    const double t = std::tan(T) * std::tan(w.beta);
    const bool positive_move = d > 1e-14;
    const bool positive_slope = pile_geometry.NetSlopeAngle > 1e-14;
    F = positive_move == positive_slope ? 1.0 + t : 1.0 - t;
    if (F > 1e-20) {
        if (F > 1.0) {
            const double r = t / F;
            f.h = 4.0 * r * r * r - 3.0 * r * r + 1.0;
            f.g1 = f.g2 = 1.0 / F;
        } else {
            f.h = 1.0 + 3.0 * t / (F * (1.0 + t));
            f.g1 = f.g2 = (1.0 + t) / F;
        }
    }
    f.flow_only = F <= 1e-10 && T > 1e-10;
    return f;
}

// What a curve is made of, apart from the deflection: the same answers give
// the same curve, so each node keeps its last curve and the question that
// made it, and the passes of a load case build each curve once.
struct Sand_Curve_Question {
    double phi_deg = 0.0, b = 0.0, gamma = 0.0, k = 0.0, H = 0.0, z = 0.0;
    double slope = 0.0;           // the net slope angle, signed
    bool cyclic = false;
    bool positive_move = false;   // read only on sloping ground
};

bool Same_Question(const Sand_Curve_Question& a, const Sand_Curve_Question& b) {
    return Same_Bits(a.phi_deg, b.phi_deg) && Same_Bits(a.b, b.b) && Same_Bits(a.gamma, b.gamma) &&
           Same_Bits(a.k, b.k) && Same_Bits(a.H, b.H) && Same_Bits(a.z, b.z) && Same_Bits(a.slope, b.slope) &&
           a.cyclic == b.cyclic && a.positive_move == b.positive_move;
}

struct Sand_Curve {
    Sand_Curve_Question question;
    bool kept = false;
    bool slope_too_steep = false;
    // Zero until the curve is built, like everything else of a node's
    // entry, so that the table of kept curves is zero-filled storage.
    Sand_Wedge w{.K0 = 0.0};
    Sand_Resistance r;
    double A = 0.0, B = 0.0;
    Reese_Curve k;
};

// One curve per node and direction of movement.
Array2<Sand_Curve, kMaxNodeSlots, 2>& Sand_Curves() {
    static constinit Array2<Sand_Curve, kMaxNodeSlots, 2> curves;
    return curves;
}

Sand_Curve_Question Question_Of(const Curve_Values& v, double d, bool cyclic) {
    Sand_Curve_Question q;
    q.phi_deg = v.phi_deg;
    q.b = v.b;
    q.gamma = v.gamma;
    q.k = v.k;
    q.H = v.H;
    q.z = v.z;
    q.slope = pile_geometry.NetSlopeAngle;
    q.cyclic = cyclic;
    q.positive_move = std::fabs(q.slope) > 1e-15 && d > 1e-14;
    return q;
}

const Sand_Curve* Recall_Sand_Curve(int node, int side, const Sand_Curve_Question& q) {
    const Sand_Curve& c = Sand_Curves()(node, side);
    return c.kept && Same_Question(c.question, q) ? &c : nullptr;
}

// The wedge, the resistances, Reese's A and B and the curve's points. A
// slope steeper than the friction angle leaves no curve (and is not kept).
const Sand_Curve& Build_Sand_Curve(int node, int side, const Sand_Curve_Question& q) {
    Sand_Curve& c = Sand_Curves()(node, side);
    c.kept = false;
    c.question = q;
    c.w = Sand_Wedge_From_Degrees(q.phi_deg);
    const Sand_Wedge& w = c.w;
    const double T = std::fabs(q.slope);
    const double cT = std::cos(T), cphi = std::cos(w.phi);
    const double D = cT * cT - cphi * cphi;
    c.slope_too_steep = D < 1e-10;
    if (c.slope_too_steep) return c;
    const double Ka_slope = T > 1e-10 ? cT * (cT - std::sqrt(D)) / (cT + std::sqrt(D)) : w.Ka;
    double F = 1.0;
    const Sand_Wedge_Factors f = Slope_Factors(w, Ka_slope, T, q.positive_move ? 1.0 : -1.0, F);
    c.r = Reese_Sand_Resistance(w, f, q.gamma, q.b, q.H, q.z);
    c.A = fn_Table_10_Interpolate(q.H, q.b, q.cyclic ? kSandACyclic : kSandAStatic, kTableDepthRatios);
    c.B = fn_Table_10_Interpolate(q.H, q.b, q.cyclic ? kBCyclic : kBStatic, kTableDepthRatios);

    Reese_Curve& k = c.k;
    k = Reese_Curve{};
    k.Ym = q.b / 60.0;
    k.Yu = 3.0 * q.b / 80.0;
    k.Pm = c.B * c.r.governing;
    k.Pu = c.A * c.r.governing;
    k.m = (k.Pu - k.Pm) / (k.Yu - k.Ym);
    k.kz = q.k * q.z;
    // At the ground surface (or where the soil offers nothing) the
    // curve is zero; the parabola needs a positive resistance.
    if (q.z > 0.0 && c.r.governing > 0.0 && k.m > 0.0) {
        k.n = k.Pm / (k.m * k.Ym);
        k.C = k.Pm / std::pow(k.Ym, 1.0 / k.n);
        k.Yk = std::pow(k.C / k.kz, k.n / (k.n - 1.0));
        k.Pk = k.C * std::pow(k.Yk, 1.0 / k.n);
    }
    c.kept = true;
    return c;
}

}  // namespace

void Compute_PY_Sand_Reese(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    const bool cyclic = option_flags.b_Cyclic;

    for (int i = first; i <= last; ++i) {
        for (int s = 1; s <= W.i_NumPYSides; ++s) {
            W.i_PYSide = s;
            Curve_Values v;
            v.layer = layer;
            v.side = s;
            v.sides = W.i_NumPYSides;
            const double x = N.XAtNode(i);
            v.xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
            v.z = v.xv - S.XGroundSurface;

            Look_Up_Pile_Properties_at_Depth_X(x);
            v.b = S.WidthAtDepth;
            W.PYWidth = v.b;
            v.gamma = fn_Gamma_Avg_at_Depth_X(v.xv);
            if (run_state.i_ErrorNumber > 0) return;
            W.GammaAvgAtCurve = v.gamma;
            v.phi_deg = fn_Phi_at_Depth_X(v.xv);
            if (run_state.i_ErrorNumber > 0) return;
            W.PhiRad = kPi * v.phi_deg / 180.0;
            v.pm = fn_PMult_at_Depth_X(v.xv);
            if (run_state.i_ErrorNumber > 0) return;
            v.ym = fn_y_Multiplier_at_Depth(v.xv);
            if (run_state.i_ErrorNumber > 0) return;

            v.k = Layer_k(layer, v.xv, v.defaulted);
            if (W.PhiRad < 1e-10) {
                Name_Property_Line(layer, soil_property_profiles.SoilPhi, Is_Positive);
                Report_Zero_Friction_Angle();
                return;
            }
            if (v.phi_deg < 20.0 || v.phi_deg > 48.0) Warn_Friction_Angle(PY_Warning_Place(layer, i, v.xv));
            if (v.defaulted && (v.phi_deg < 29.0 || v.phi_deg > 41.0))
                Register_Warning(-3020, PY_Warning_Place(layer, i, v.xv));
            // The wedge and flow expressions divide by the width and lose all
            // meaning at a friction angle of 90 degrees.
            if (!(v.b > 0.0)) {
                Report_Meaningless_Soil_Property(layer, "Sand", "pile width", v.b, v.xv);
                return;
            }
            if (v.gamma < 0.0) {
                Name_Unit_Weight_Line(layer);
                Report_Meaningless_Soil_Property(layer, "Sand", "effective unit weight", v.gamma, v.xv);
                return;
            }
            if (!(v.phi_deg < 90.0)) {
                Name_Property_Line(layer, soil_property_profiles.SoilPhi, Is_Friction_Angle);
                Report_Meaningless_Soil_Property(layer, "Sand", "friction angle", v.phi_deg, v.xv);
                return;
            }
            // A k that falls below zero inside the layer would turn the
            // initial line, and with it the whole curve, negative.
            if (v.k < 0.0) {
                Name_Modulus_Line(layer, Is_Not_Negative);
                Report_Meaningless_Soil_Property(layer, "Sand", "subgrade modulus k", v.k, v.xv);
                return;
            }
            if (v.defaulted) {
                v.k = fn_Default_k_API_Sand(W.PhiRad, v.gamma, run_options.IUNITS);
                if (run_state.i_ErrorNumber > 0) return;
            }

            v.H = Equivalent_Depth(layer, v.xv, v.z);
            double d;
            if (print) d = W.i_NumPYSides == 2 ? (s == 1 ? 1.0 : -1.0) : 0.0;
            else if (option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement)
                d = N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i);
            else d = N.YAtNode(i);
            const Sand_Curve_Question q = Question_Of(v, d, cyclic);
            const Sand_Curve* curve = Recall_Sand_Curve(i, s, q);
            if (curve == nullptr) curve = &Build_Sand_Curve(i, s, q);
            const Sand_Wedge& w = curve->w;
            W.AlphaRad = w.alpha;
            W.BetaRad = w.beta;
            W.K0 = w.K0;
            W.KActive = w.Ka;
            W.KPassive = w.Kp;
            if (curve->slope_too_steep) {
                Name_Slope_Line();
                Report_Slope_Too_Steep(layer, v.phi_deg);
                return;
            }
            v.Pst = curve->r.shallow;
            v.Psd = curve->r.deep;
            v.Ps = curve->r.governing;
            v.A = curve->A;
            v.B = curve->B;
            const Reese_Curve& k = curve->k;
            const Shape shape = Curve_Shape(k);

            if (print) {
                Print_Heading(v, w, k, shape);
                Print_Curve(v, k, shape, i);
                continue;
            }

            const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / v.ym;
            if (y >= 1e-14) {
                bool limited = false;
                N.EsAtNode(i) = v.pm * Reese_p(k, y, limited) / (y * v.ym);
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
