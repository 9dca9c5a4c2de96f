// Piedmont residual soil p-y curves from one field test (SPT, CPT, DMT or
// PMT): linear up to 0.001 b, a logarithmic decay of the secant up to
// 0.0375 b, flat beyond.
#include "soil/py_piedmont.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "soil/py_curve_common.h"
#include "soil/py_print_block.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

constexpr double kDecay = 0.21624703162973105;
constexpr double kPlateau = 0.00811202840151955;
constexpr double kPsiInKPa = 6.894757293168;

enum Field_Test { kSPT = 1, kCPT = 2, kDMT = 3, kPMT = 4 };

void Print_Field_Test(int test, double V) {
    static const char* const kNames[5] = {"", "Standard Penetration Test", "Cone Penetration Test",
                                          "Dilatometer Test", "Pressuremeter Test"};
    if (test < kSPT || test > kPMT) return;
    Write_PY_Value_Line(test == kPMT ? "Type of Field Test              " : "Type of Field Test", kNames[test], "");
    const bool us = Is_US_Units();
    if (!us && !Is_SI_Units()) return;
    switch (test) {
        case kSPT: Write_PY_Value_Line("SPT  N60-value", Report_F(V, 12, 3), us ? " blows/ft" : " blows/0.3 m"); break;
        case kCPT: Write_PY_Value_Line("CPT qc", Report_F(V, 12, 3), us ? " psi" : " kPa"); break;
        case kDMT: Write_PY_Value_Line("DMT Edmt", Report_F(V, 12, 3), us ? " psi" : " kPa"); break;
        default: Write_PY_Value_Line("DMT Epmt    ", Report_F(V, 12, 3), us ? " psi" : " kPa"); break;
    }
}

void Print_Piedmont_Curve(int layer, int point, double xv, const Piedmont_Field_Test& t, const Piedmont_Curve& k,
                          double pm, double ym) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const double scale = us ? 1.0 / 12.0 : 1.0;
    const std::string& depth_unit = us ? u.UnitLongLength : u.UnitLength;
    const double z0 = xv - pile_case_scalars.XGroundSurface;
    Write_PY_Title("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    Write_PY_Value_Line("Soil Layer Number               ", Format_I(layer, 10), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(layer) + " below pile head  ",
                        Report_F(soil_layers.XLayerTop(layer) * scale, 12, 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", Report_F(xv * scale, 12, 3), depth_unit);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", Report_F(z0 * scale, 12, 3), depth_unit);
    if (us) Write_PY_Value_Line("Pile diameter                  ", Report_F(k.b, 12, 3), u.UnitLength);
    else Write_PY_Value_Line("Pile diameter                  ", Report_F(k.b * 1000.0, 12, 3), u.UnitShortLength);
    Print_Field_Test(t.test, t.value);
    Write_PY_Value_Line("Initial p-y Modulus from Field Tests", Report_F(k.Ei, 12, 3),
                        Trim_Right(u.UnitStress) + "/" + Trim_Right(u.UnitLength));
    Write_PY_Value_Line("p-multiplier                        ", Report_F(pm, 12, 5), "");
    Write_PY_Value_Line("y-multiplier                        ", Report_F(ym, 12, 5), "");
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string label = us ? "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. "
                                 : "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ";
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth, label, point, 1, 1);
    const std::string tail =
        us ? "y(in), p(lb/in), for Piedmont residual soil" : "y(m),  p(kN/m),  for Piedmont residual soil";
    for (int j = 1; j <= 17; ++j) {
        const double y = Piedmont_Deflection(k, j);
        const double p = Piedmont_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

}  // namespace

Piedmont_Field_Test Piedmont_Field_Test_at_Depth(int layer, double X) {
    Piedmont_Field_Test t;
    if (layer < 1 || layer > kMaxLayers) return t;
    const Soil_Property_Profiles& P = soil_property_profiles;
    t.test = P.i_FieldTestType(2 * layer - 1);
    const Array1<double, kMaxSoilPoints>* column = nullptr;
    switch (t.test) {
        case kSPT: column = &P.SoilNSPT; break;
        case kCPT: column = &P.SoilQc; break;
        case kDMT: column = &P.SoilEDMT; break;
        case kPMT: column = &P.SoilEPMT; break;
        default: return t;
    }
    const int top = 2 * layer - 1, bottom = 2 * layer;
    const double span = P.XStrengthPoint(bottom) - P.XStrengthPoint(top);
    if (span == 0.0) t.value = (*column)(top);
    else t.value = (*column)(top) + (X - P.XStrengthPoint(top)) * ((*column)(bottom) - (*column)(top)) / span;
    return t;
}

double Piedmont_Ei(int test, double V, int units) {
    const bool us = units == 1;
    if (!us && units != 2) return 0.0;
    // The SI forms turn kPa into psi and psi/in into kPa/m; the DMT and PMT
    // factors carry the psi-to-kPa factor rounded to 6.89475729.
    switch (test) {
        case kSPT: return us ? 22.0 * V : 151.684660449696 * V / 0.0254;
        case kCPT: return us ? 0.813581360593824 * V : 0.813581360593824 * V / 0.0254;
        case kDMT: return us ? 0.076 * V : (V / kPsiInKPa) * 0.52400155404 / 0.0254;
        case kPMT: return us ? 0.235 * V : (V / kPsiInKPa) * 1.6202679631499999 / 0.0254;
        default: return 0.0;
    }
}

double fn_Piedmont_Ei_Field_Test(int layer, int units, double X) {
    const Piedmont_Field_Test t = Piedmont_Field_Test_at_Depth(layer, X);
    return Piedmont_Ei(t.test, t.value, units);
}

Piedmont_Curve Build_Piedmont_Curve(double Ei, double b) {
    Piedmont_Curve k;
    k.b = b;
    k.Ei = Ei;
    k.y1 = 0.001 * b;
    k.y2 = 0.0375 * b;
    return k;
}

double Piedmont_p(const Piedmont_Curve& k, double y) {
    if (y < k.y1) return k.Ei * k.b * y;
    if (y < k.y2) return k.Ei * k.b * y * (1.0 - kDecay * std::log(1000.0 * y / k.b));
    return kPlateau * k.Ei * k.b * k.b;
}

double Piedmont_Deflection(const Piedmont_Curve& k, int j) {
    if (j == 1) return 0.0;
    if (j == 2) return k.y1;
    if (j <= 15) return k.y1 + (j - 2) * (k.y2 - k.y1) / 14.0;
    if (j == 16) return k.y2;
    return 1.05 * k.y2;
}

double Piedmont_Modulus(const Piedmont_Curve& k, double y, double pm, double ym) {
    if (y < 1e-14) return k.Ei * k.b / ym;
    return pm * Piedmont_p(k, y) / (ym * y);
}

void Compute_PY_Piedmont_Residual(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;

    for (int i = first; i <= last; ++i) {
        const double x = N.XAtNode(i);
        const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;
        Look_Up_Pile_Properties_at_Depth_X(x);
        if (run_state.i_ErrorNumber > 0) return;
        const Piedmont_Field_Test t = Piedmont_Field_Test_at_Depth(layer, xv);
        const Piedmont_Curve k = Build_Piedmont_Curve(Piedmont_Ei(t.test, t.value, run_options.IUNITS), S.WidthAtDepth);

        if (print) {
            Print_Piedmont_Curve(layer, i, xv, t, k, pm, ym);
            continue;
        }
        const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / ym;
        N.EsAtNode(i) = Piedmont_Modulus(k, y, pm, ym);
    }
}

}  // namespace korva
