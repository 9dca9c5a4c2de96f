// Hybrid p-y curves of liquefied sand after Franke and Rollins (2013): at
// every deflection the lower of the dilative curve of liquefied sand and a
// soft-clay shaped curve of the sand's residual strength, computed in metres,
// kN and kPa and converted to the run's units at the end.
#include <algorithm>
#include <cmath>

#include "common/fortran_format.h"
#include "records/input_records.h"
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

// Everything in metres and kN/m.
struct Hybrid_Curve {
    Liquefied_Sand_Law law;
    double pu_r = 0.0;   // residual curve's ultimate value
    double y50 = 0.0;
    double Yr = 0.0;     // where the residual curve reaches pu_r
    double Yd = 0.0;     // where the dilative curve reaches its cap
    double Pcap = 0.0;
    double yi = 0.0, pi = 0.0;  // crossing of the two rising curves
    double yx = 0.0, px = 0.0;  // second crossing (cases 3 and 4)
    int shape_case = 0;         // 1 to 5; 0 when the crossings fit no case
};

double Dilative_p(const Hybrid_Curve& c, double y) { return Liquefied_Sand_p_kN(c.law, 1000.0 * y); }

double Residual_p(const Hybrid_Curve& c, double y) {
    if (!(c.pu_r > 0.0) || !(y > 0.0)) return 0.0;
    return y <= c.Yr ? 0.5 * c.pu_r * std::cbrt(y / c.y50) : c.pu_r;
}

double Hybrid_p(const Hybrid_Curve& c, double y) { return std::min(Dilative_p(c, y), Residual_p(c, y)); }

// The deflection at which the curve first reaches its ultimate value.
double Ultimate_Deflection(const Hybrid_Curve& c) {
    const double pult = std::min(c.pu_r, c.Pcap);
    if (!(pult > 0.0)) return 0.0;
    const double on_dilative =
        pult >= c.Pcap ? c.Yd : std::pow(pult / (c.law.A * c.law.Pd * std::pow(c.law.B, c.law.C)), 1.0 / c.law.C) / 1000.0;
    const double on_residual = pult >= c.pu_r ? c.Yr : c.y50 * std::pow(2.0 * pult / c.pu_r, 3.0);
    return std::max(on_dilative, on_residual);
}

void Classify(Hybrid_Curve& c) {
    const Liquefied_Sand_Law& L = c.law;
    const double APd = L.A * L.Pd;
    c.yi = std::pow(c.pu_r * std::cbrt(1.0 / c.y50) / (2.0 * std::pow(1000.0, L.C) * APd * std::pow(L.B, L.C)),
                    1.0 / (L.C - 1.0 / 3.0));
    c.pi = APd * std::pow(1000.0 * L.B * c.yi, L.C);
    const bool F1 = c.Yd < c.Yr, F2 = c.pu_r < c.Pcap, F3 = c.Yd < c.yi;
    c.shape_case = 0;
    if (F1 && !F2 && F3) c.shape_case = 1;
    else if (F1 && F2 && !F3) c.shape_case = 2;
    else if (!F1 && F2 && F3) c.shape_case = 3;
    else if (F1 && !F2 && !F3) c.shape_case = 4;
    else if (!F1 && !F2 && F3) c.shape_case = 5;
    if (c.shape_case == 3) {
        c.yx = std::pow(c.pu_r / (APd * std::pow(L.B, L.C)), 1.0 / L.C) / 1000.0;
        c.px = c.pu_r;
    } else if (c.shape_case == 4) {
        c.yx = c.y50 * std::pow(2.0 * c.Pcap / c.pu_r, 3.0);
        c.px = c.Pcap;
    }
}

// The 17 printed deflections (metres) of the curve's case.
double Print_Deflection(const Hybrid_Curve& c, int j) {
    switch (c.shape_case) {
        case 1:
        case 5:
            return j <= 16 ? (j - 1) * c.Yd / 15.0 : 1.5 * c.Yd;
        case 2: {
            // Points up to the crossing in proportion to its share of pu_r;
            // at least one step below it and one above.
            const double share = c.pu_r > 0.0 ? 17.0 * c.pi / c.pu_r : 0.0;
            const int m = std::clamp(share < 100.0 ? static_cast<int>(share) - 1 : 99, 2, 15);
            const double top = std::max(c.Yd, c.Yr);
            if (j <= m) return (j - 1) * c.yi / (m - 1);
            if (j <= 15) return c.yi + (j - m) * (c.Yr - c.yi) / (16 - m);
            return j == 16 ? top : 1.5 * top;
        }
        case 3:
            return j <= 16 ? (j - 1) * c.yx / 15.0 : 1.5 * c.yx;
        case 4:
            if (j <= 9) return (j - 1) * c.yi / 8.0;
            if (j <= 16) return c.yi + (j - 9) * (c.yx - c.yi) / 7.0;
            return 1.5 * c.yx;
        default: {
            const double top = Ultimate_Deflection(c);
            return j <= 16 ? (j - 1) * top / 15.0 : 1.5 * top;
        }
    }
}

std::string F12(double v, int d) { return Report_F(v, 12, d); }

struct Print_Values {
    int layer = 0;
    double xv = 0.0, z = 0.0, zn = 0.0, b = 0.0, b_m = 0.0, gamma = 0.0, eps50 = 0.0, pm = 1.0, ym = 1.0;
    Residual_Strength residual;
    bool eps50_input = false;
};

void Print_Curve(const Print_Values& v, const Hybrid_Curve& c, int point) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const double length = us ? 1.0 / 0.0254 : 1.0;  // metres to the run's unit
    const double force = us ? kHybridLbPerInPerKNPerM : 1.0;
    const std::string length_unit = us ? "in" : Trim_Right(u.UnitLength);
    const std::string force_unit = us ? "lb/in" : Trim_Right(u.UnitForcePerLength);
    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    Write_Text_Line(std::string(60, '-'));
    Write_Text_Line("");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(v.layer) + " below pile head",
                        F12(soil_layers.XLayerTop(v.layer) / (us ? 12.0 : 1.0), 3), u.UnitLongLength);
    if (us) {
        Write_PY_Value_Line("Depth of p-y curve below pile head", F12(v.xv * 0.0254 / 0.3048, 3), "ft");
        Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(v.z * 0.0254 / 0.3048, 3), "ft");
    } else {
        Write_PY_Value_Line("Depth of p-y curve below pile head", F12(v.xv, 3), u.UnitLength);
        Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(v.z, 3), u.UnitLength);
    }
    if (v.layer != 1) Write_PY_Value_Line("Normalized depth below ground surface in meters", F12(v.zn, 3), "m");
    if (us) Write_PY_Value_Line("Pile Diameter", F12(v.b, 3), "in");
    else Write_PY_Value_Line("Pile Diameter", F12(v.b * 1000.0, 3), u.UnitShortLength);
    Write_PY_Value_Line("Pile Diameter in meters", F12(v.b_m, 3), "m");
    if (us) {
        Write_PY_Value_Line("Average Effective Unit Weight", F12(v.gamma, 5), "pci");
        Write_PY_Value_Line("Average Effective Unit Weight", F12(v.gamma * 1728.0, 3), "pcf");
    } else {
        Write_PY_Value_Line("Average Effective Unit Weight", F12(v.gamma, 5), u.UnitSubgradeModulus);
    }
    if (v.residual.from_blow_count) {
        Write_PY_Value_Line("Input value for SPT blowcount (N1)60-cs", F12(v.residual.N, 1), us ? "bl/ft" : "bl/0.3 m");
        Write_PY_Value_Line("Computed value for residual shear strength", F12(us ? 144.0 * v.residual.S : v.residual.S, 4),
                            us ? "psf" : "kPa");
    }
    Write_PY_Value_Line(v.eps50_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                        F12(v.eps50, 4), "");
    const Liquefied_Sand_Law& L = c.law;
    Write_PY_Value_Line("A Coefficient ", L.A <= 0.0001 ? Report_ES(L.A, 12, 5) : F12(L.A, 6), "");
    Write_PY_Value_Line("B Coefficient ", F12(L.B, 6), "");
    Write_PY_Value_Line("C Coefficient ", F12(L.C, 6), "");
    Write_PY_Value_Line("Diameter Factor Pd", F12(L.Pd, 6), "");
    Write_PY_Value_Line("Y50 on Residual Curve", F12(c.y50 * length, 5), length_unit);
    Write_PY_Value_Line("Yu on Residual Curve", F12(c.Yr * length, 5), length_unit);
    Write_PY_Value_Line("Pu on Residual Curve", F12(c.pu_r * force, 3), force_unit);
    Write_PY_Value_Line("Yu on Dilative Curve ", F12(c.Yd * length, 5), length_unit);
    Write_PY_Value_Line("Pu on Dilative Curve", F12(c.Pcap * force, 3), force_unit);
    auto count_line = [](const char* count) {
        Write_Report_Text("Number of intersection points between curves");
        Tab_Report_To(56);
        Write_Report_Line(count);
    };
    switch (c.shape_case) {
        case 1:
        case 5:
            count_line("=            0");
            break;
        case 2:
        case 3:
            count_line("=            1");
            Write_PY_Value_Line("Intersection point y_i ", F12((c.shape_case == 2 ? c.yi : c.yx) * length, 5),
                                length_unit);
            Write_PY_Value_Line("Intersection point p_i ", F12((c.shape_case == 2 ? c.pi : c.px) * force, 3),
                                force_unit);
            break;
        case 4:
            count_line("=            2");
            Write_PY_Value_Line("First intersection point y_1i ", F12(c.yi * length, 5), length_unit);
            Write_PY_Value_Line("First intersection point p_1i ", F12(c.pi * force, 3), force_unit);
            Write_PY_Value_Line("Second intersection point y_2i ", F12(c.yx * length, 5), length_unit);
            Write_PY_Value_Line("Second intersection point p_2i ", F12(c.px * force, 3), force_unit);
            break;
        default:
            break;
    }
    Write_PY_Value_Line("Upper limit for Pu", F12(c.Pcap * force, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("p-multiplier", F12(v.pm, 5), "");
    Write_PY_Value_Line("y-multiplier", F12(v.ym, 5), "");
    Write_Text_Line("");
    if (v.layer != 1) {
        Write_Text_Line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
        Write_Text_Line(us ? "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)"
                           : "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        Write_Text_Line("");
    }
    if (v.zn > 6.0) {
        Write_Text_Line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        Write_Text_Line(us ? "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)"
                           : "of 6.0 meters recommended by Rollins, et al. (2005)");
        Write_Text_Line("");
        Register_Warning(kWarningHybridCurveTooDeep, PY_Warning_Place(v.layer, point, v.xv));
    }
    Print_PY_Table_Heading(run_options.IUNITS);
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth,
                   "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ", point,
                   1, 1);
    const std::string tail = us ? "y(in), p(lb/in), hybrid model for liquefied sand"
                                : "y(m), p(kN/m), hybrid model for liquefied sand";
    for (int j = 1; j <= 17; ++j) {
        const double y = Print_Deflection(c, j);
        const double p = Hybrid_p(c, y) * force;
        Write_PY_Table_Row(v.ym * y * length, v.pm * p);
        Write_PY_Line8(v.ym * y * length, v.pm * p, j, tail);
    }
    End_Report_Line();
}

void Print_Closing_Note(int shape_case) {
    const bool us = Is_US_Units();
    switch (shape_case) {
        case 1:
            Write_Text_Line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
            Write_Text_Line("because it underlies the residual stress curve.");
            break;
        case 2:
            Write_Text_Line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
            Write_Text_Line("liquefied sand and the upper section is defined by residual stress curve.");
            Write_Text_Line("The intersection point of the two curves is detailed above.");
            break;
        case 3:
            Write_Text_Line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
            Write_Text_Line(us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                               : "curve at a pile displacement less than 0.150 meters (150 mm).");
            Write_Text_Line("The intersection point of the two curves is detailed above.");
            break;
        case 4:
            for (const char* line : {"NOTE: The dilative and residual stress curves used to compute this p-y curve ",
                                     "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
                                     "two curves. The first section of the p-y curve is defined by the dilative ",
                                     "curve for liquefied sand, the middle section of the p-y curve is defined by ",
                                     "the parabolic section of the residual strength curve, and the upper section ",
                                     "of the p-y curve is defined by the peak strength of the dilative curve for ",
                                     "liquefied sand. The intersection points of the two curves are detailed above."})
                Write_Text_Line(line);
            break;
        default:
            break;
    }
}

}  // namespace

void Compute_PY_Hybrid_Liquefied_Sand(int layer) {
    Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    const bool us = Is_US_Units();
    const double force = us ? kHybridLbPerInPerKNPerM : 1.0;
    int last_case = 0;

    for (int i = first; i <= last; ++i) {
        Print_Values v;
        v.layer = layer;
        const double x = N.XAtNode(i);
        v.xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
        v.z = v.xv - S.XGroundSurface;
        v.pm = fn_PMult_at_Depth_X(v.xv);
        if (run_state.i_ErrorNumber > 0) return;
        v.ym = fn_y_Multiplier_at_Depth(v.xv);
        if (run_state.i_ErrorNumber > 0) return;
        v.b = PY_Pile_Width_at_Depth(x);
        if (run_state.i_ErrorNumber > 0) return;
        v.gamma = fn_Gamma_Avg_at_Depth_X(v.xv);
        if (run_state.i_ErrorNumber > 0) return;
        W.GammaAvgAtCurve = v.gamma;
        v.eps50 = fn_Epsilon50_at_Depth_X(v.xv);
        if (run_state.i_ErrorNumber > 0) return;
        if (!(v.b > 0.0)) {
            Report_Meaningless_Soil_Property(layer, "HyLiqSnd", "pile width", v.b, v.xv);
            return;
        }
        if (v.gamma < 0.0) {
            Name_Unit_Weight_Line(layer);
            Report_Meaningless_Soil_Property(layer, "HyLiqSnd", "effective unit weight", v.gamma, v.xv);
            return;
        }

        v.b_m = Length_In_Metres(v.b);
        v.residual = Hybrid_Residual_Strength(layer, v.xv);
        // A strain of zero or less at this depth takes the blow-count
        // correlation; a residual curve needs a positive y50.
        v.eps50_input = v.eps50 > 0.0;
        if (!v.eps50_input) v.eps50 = std::clamp(0.1537 * std::exp(-0.229 * v.residual.N), 0.0005, 0.05);

        Hybrid_Curve c;
        // The residual curve is the soft-clay curve of the residual strength,
        // whose overburden is counted from the ground surface.
        c.pu_r = Hybrid_Residual_Ultimate_kN(v.residual.S, v.b, v.z, v.gamma);
        c.y50 = 2.5 * v.b_m * v.eps50;
        c.Yr = 8.0 * c.y50;
        v.zn = Liquefied_Normalised_Depth_m(v.z, v.gamma, layer != 1);
        c.law = Liquefied_Sand_Law_At(v.zn, v.b_m);
        c.Yd = c.law.Yu_mm / 1000.0;
        c.Pcap = Liquefied_Sand_Ultimate_kN(c.law);
        Classify(c);
        last_case = c.shape_case;

        if (print) {
            Print_Curve(v, c, i);
            if (i == last) Print_Closing_Note(last_case);
            continue;
        }

        const double yr = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i));
        const double y = yr / v.ym;  // run's length unit
        if (y == 0.0) {
            // Both curves start with no stiffness on the dilative side: at no
            // deflection the modulus is the secant to where the curve first
            // reaches its ultimate value, so a pile wholly in this sand is
            // held on the first pass of a case.
            const double y_ult = Ultimate_Deflection(c);
            N.EsAtNode(i) = y_ult > 0.0 ? v.pm * std::min(c.pu_r, c.Pcap) * force / (v.ym * y_ult * (us ? 1.0 / 0.0254 : 1.0))
                                        : 0.0;
        } else {
            N.EsAtNode(i) = v.pm * Hybrid_p(c, Length_In_Metres(y)) * force / (v.ym * y);
        }
        Apply_Soil_Movement_Load(i, v.xv);
    }
}

}  // namespace korva
