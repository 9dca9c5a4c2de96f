// Hybrid p-y curves of liquefied sand after Franke and Rollins (2013) in
// the engine: the lookups of a curve's values, its printed block and closing
// note, and the moduli at the nodes. The curve itself is built in
// hybrid_liquefied_sand_curve.cpp.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "records/input_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/pile_records.h"
#include "soil/hybrid_liquefied_sand_curve.h"
#include "soil/py_curve_common.h"
#include "soil/py_print_block.h"
#include "soil/sand_lookups.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

std::string F12(double v, int d) { return Report_F(v, 12, d); }

struct Print_Values {
    int layer = 0;
    double xv = 0.0, z = 0.0, b = 0.0, gamma = 0.0, pm = 1.0, ym = 1.0;
    Residual_Strength residual;
};

void Print_Curve(const Print_Values& v, const Hybrid_Liquefied_Sand_Curve& c, int point) {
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
    if (v.layer != 1) Write_PY_Value_Line("Normalized depth below ground surface in meters", F12(c.zn, 3), "m");
    if (us) Write_PY_Value_Line("Pile Diameter", F12(v.b, 3), "in");
    else Write_PY_Value_Line("Pile Diameter", F12(v.b * 1000.0, 3), u.UnitShortLength);
    Write_PY_Value_Line("Pile Diameter in meters", F12(c.b_m, 3), "m");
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
    Write_PY_Value_Line(c.eps50_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                        F12(c.eps50, 4), "");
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
    if (c.zn > 6.0) {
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
        const double y = Hybrid_Liquefied_Sand_Print_Deflection(c, j);
        const double p = Hybrid_Liquefied_Sand_p_kN(c, y) * force;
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
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    const bool us = Is_US_Units();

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
        const double eps50 = fn_Epsilon50_at_Depth_X(v.xv);
        if (run_state.i_ErrorNumber > 0) return;
        switch (Check_Hybrid_Liquefied_Sand(v.b, v.gamma)) {
            case Hybrid_Liquefied_Sand_Fault::None:
                break;
            case Hybrid_Liquefied_Sand_Fault::Pile_Width:
                Report_Meaningless_Soil_Property(layer, "HyLiqSnd", "pile width", v.b, v.xv);
                return;
            case Hybrid_Liquefied_Sand_Fault::Unit_Weight:
                Name_Unit_Weight_Line(layer);
                Report_Meaningless_Soil_Property(layer, "HyLiqSnd", "effective unit weight", v.gamma, v.xv);
                return;
        }

        v.residual = Hybrid_Residual_Strength(layer, v.xv);
        Hybrid_Liquefied_Sand_Input in;
        in.z = v.z;
        in.gamma = v.gamma;
        in.b = v.b;
        in.eps50 = eps50;
        in.residual = v.residual;
        in.below_first_layer = layer != 1;
        in.us = us;
        const Hybrid_Liquefied_Sand_Curve c = Build_Hybrid_Liquefied_Sand_Curve(in);

        if (print) {
            Print_Curve(v, c, i);
            // The note of the last curve's case closes the layer's curves.
            if (i == last) Print_Closing_Note(c.shape_case);
            continue;
        }

        const double yr = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i));
        N.EsAtNode(i) = Hybrid_Liquefied_Sand_Modulus(c, yr / v.ym, v.pm, v.ym, us);
        Apply_Soil_Movement_Load(i, v.xv);
    }
}

}  // namespace korva
