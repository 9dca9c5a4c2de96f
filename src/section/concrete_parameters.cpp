// Concrete modulus, tensile strength, peak and cracking strains of the
// section, and the Mander confinement of confined sections.
#include <algorithm>
#include <cmath>

#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/pile_section_records.h"
#include "section/section.h"
#include "section/section_codes.h"
#include "section/section_dimensions.h"
#include "section/section_report_lines.h"

namespace korva {

namespace {
constexpr double kKsiToKpa = 6894.757291;
}

// Works in place on the shared section and bar records: fc and the bar values are themselves in
// ksi between the two SI blocks, so an early return between them would leave the records in the
// wrong unit.
void Compute_Concrete_Parameters(int model) {
    auto& p = current_section_properties;
    auto& b = section_bars;
    const bool si = section_model_codes.i_Section_Units == run_options.i_CodeSI;
    // The formulas are in ksi; SI values go through ksi and back.
    if (si) {
        p.fc /= kKsiToKpa;
        b.RebarFy /= kKsiToKpa;
        b.RebarE /= kKsiToKpa;
    }
    if (model == Concrete_Code(kConcreteNone)) {
        p.Ec = 0.0;
    } else if (model == Concrete_Code(kConcreteStandard)) {
        // The root takes fc in psi while the results are in ksi. For fc = 4, t is 63.2, Ec about
        // 3605 ksi and the tensile strength with plain bars about -0.474 ksi.
        const double t = std::sqrt(1000.0 * p.fc);
        p.Ec = 57.0 * t;
        p.ConcreteTensileStrength = (section_model_codes.i_Steel_Model == Steel_Code(kSteelRebar)) ? -0.0075 * t
                                                                                                   : -0.004 * t;
        // Needs fc above zero, since Ec is zero otherwise. With fc = 4 the peak strain is 1.7 * 4
        // / 3605 = 0.00189.
        p.StrainAtPeakStress = 1.7 * p.fc / p.Ec;
        // Solves the mirrored tension parabola for the strain at which it reaches the tensile
        // strength. Continuing the example, the root is 0.939 and the cracking strain about
        // -0.000115, negative because tension is.
        p.CrackingStrain = -(1.0 - std::sqrt(1.0 + p.ConcreteTensileStrength / p.fc)) * p.StrainAtPeakStress;
        // The bar laws raise the high-stress flag above this level, well before yield.
        p.RebarStressThreshold = 0.6 * b.RebarFy;
    }
    if (si) {
        p.Ec *= kKsiToKpa;
        p.fc *= kKsiToKpa;
        p.ConcreteTensileStrength *= kKsiToKpa;
        b.RebarFy *= kKsiToKpa;
        b.RebarE *= kKsiToKpa;
        p.RebarStressThreshold *= kKsiToKpa;
    }
}

// Reads the bar areas from section_bars, so those must be filled first. The results go to
// confinement_parameters for the core and bar laws, and to the report.
void Compute_Confined_Concrete_Parameters() {
    const auto& ps = pile_section(run_state.i_Current_Section);
    auto& cp = confinement_parameters;
    auto& sc = steel_components;
    const auto& b = section_bars;

    double as = 0.0;
    for (int i = 1; i <= std::min(b.NumBars, kMaxPointList); ++i) as += b.BarArea(i);
    sc.TotalBarArea = as;

    cp.BarUltimateStrain = ps.Bar_Ultimate_Strain;
    cp.BarUltimateStressRatio = ps.Bar_Fsu_Fy_Ratio;
    cp.BarHardeningStrain = ps.Bar_Strain_Hardening_Start;
    cp.b_StrainHardening = ps.b_Strain_Hardening;

    double fyh = ps.Confining_Fy;
    double fc = ps.Concrete_Fc;
    // US stresses are reduced by 1000 for the formulas and scaled back only in the report lines,
    // so ConfinedStrength stays in the reduced unit.
    if (Run_Units_US()) {
        fyh /= 1000.0;
        fc /= 1000.0;
    }
    const double n = ps.i_Num_Confining_Bars;
    const double db = ps.Confining_Bar_Diameter;
    const double asp = ps.Confining_Bar_Area;
    const double s = ps.Confining_Spacing;
    const double c = ps.Concrete_Cover;
    // Half the clear gap between hoops: a spacing of 4 with one 0.5 bar gives 1.75.
    const double s2 = (s - n * db) / 2.0;

    double ke = 0.0, rho_s = 0.0;
    auto circular = [&](double ds) {
        ke = (1.0 - s2 / ds) / (1.0 - as / (0.7853981633974483 * ds * ds));
        if (fn_Spiral_Confinement(ps.b_Spiral)) ke *= (1.0 - s2 / ds);
        // Hoop steel volume over core volume, with pi cancelled: n = 1, asp = 0.2, ds = 30 and s =
        // 4 give 0.00667.
        rho_s = 4.0 * n * asp / (ds * s);
    };
    // A section type other than 0 or 1 keeps ke and rho_s at zero. The lateral pressure is then
    // zero and the confined strength falls back to fc, as 2.254 - 1.254 = 1.
    if (ps.i_Section_Type == 0 && ps.b_Rebar_Circle) {
        circular(std::min(ps.Section_Depth, ps.Section_Diameter) - 2 * c + db);
    } else if (ps.i_Section_Type == 0) {
        const double nb = ps.i_Confining_Bars_Width, nd = ps.i_Confining_Bars_Depth;
        const double bc = ps.Section_Width - 2 * c + db, dc = ps.Section_Depth - 2 * c + db;
        ke = (1.0 - 2.0 * (nb + nd) / (6.0 * nb * nd)) * (1.0 - s2 / bc) * (1.0 - s2 / dc) / (1.0 - as / (bc * dc));
        rho_s = n * asp * (nb / bc + nd / dc) / s;
    } else if (ps.i_Section_Type == 1) {
        circular(ps.Section_Diameter - 2 * c + db);
    }
    const double fl = 0.5 * fyh * rho_s * ke;
    const double x = fl / fc;
    // For x = 0.1 the bracket is about 1.565, so fc = 4 gives a confined strength near 6.26.
    cp.ConfinedStrength = fc * (2.254 * std::sqrt(1.0 + 7.94 * x) - 2.0 * x - 1.254);
    const double eps_su = cp.b_StrainHardening ? cp.BarUltimateStrain : 0.09;
    cp.ConfinedUltimateStrain = 0.004 + 1.4 * rho_s * fyh * eps_su / cp.ConfinedStrength;
    cp.ConfinedPeakStrain = 0.002 * (1.0 + 5.0 * (cp.ConfinedStrength / fc - 1.0));
    // Both forms are the same formula: the SI constant is 57 times the kPa in a ksi, and
    // 0.145037738 turns kPa into psi under the root.
    const double e = Run_Units_US() ? 57.0 * std::sqrt(1000.0 * fc) : 393001.165710576 * std::sqrt(0.145037738 * fc);
    cp.ConfinedCurveExponent = e / (e - cp.ConfinedStrength / cp.ConfinedPeakStrain);

    const bool us = Run_Units_US();
    const double stress_scale = us ? 1000.0 : 1.0;
    const std::string stress_unit = us ? unit_labels.UnitStress
                                       : current_section_properties.SectionUnitLabels(kLabelStress);
    Report_Value_Line("rho_s", rho_s, "");
    Report_Value_Line("ke", ke, "");
    Report_Value_Line("f'cc", cp.ConfinedStrength * stress_scale, stress_unit);
    Report_Value_Line("f'l", fl * stress_scale, stress_unit);
    Report_Value_Line("Epsilon cc", cp.ConfinedPeakStrain, "");
    Report_Value_Line("Epsilon cu", cp.ConfinedUltimateStrain, "");
    Report_Value_Line("r", cp.ConfinedCurveExponent, "");

    // Zero leg counts of a rectangle (given only with the rectangular bar
    // layout) or a confined core of no size leave these without a value; the
    // core law would then take every compressive strain as crushed and the
    // curve would come out finite but meaningless.
    if (!std::isfinite(cp.ConfinedStrength) || !std::isfinite(cp.ConfinedPeakStrain) ||
        !std::isfinite(cp.ConfinedUltimateStrain) || !std::isfinite(cp.ConfinedCurveExponent)) {
        // The values stay in the records; the error is signalled through Report_Message_Error, not
        // by a return value.
        constexpr Msg id = Msg::confinement_without_properties;
        Write_Message(id, {{"section", Format_I0(run_state.i_Current_Section)}}, Message_Files::Report);
        Report_Message_Error(id);
    }
}

}  // namespace korva
