// Initial strains of a prestressed section after the given losses, its axial
// capacities, and the prestress report block printed once per section.
#include <algorithm>

#include "input/cause_lines.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "section/section.h"
#include "section/section_codes.h"
#include "section/section_report_lines.h"

namespace korva {

namespace {

// Finds the strains that the effective prestress leaves in steel and concrete, then the axial
// capacities and a moment estimate based on them. The slice areas are summed first, and a sum of
// zero or less goes to Report_Area_Error and ends the calculation before anything divides by it.
// Compression is positive and tension negative. The slice areas must be ready beforehand, and so
// must the strand values in section_bars, which Print_Strand_Details loads. A completed call
// refreshes the shared section records, but the report block is written only while
// run_state.b_PrestressLossReported is false.
void Report_Area_Error(Msg id, double value) {
    Write_Message(id, {{"value", Trim(Report_F(value, 40, 5))}}, Message_Files::Report);
    // The strands sit inside the concrete and each has an area (the reader
    // holds both), so no steel means no strand: the count is the cause. The
    // concrete's area cannot come to nothing from input that the reader
    // takes.
    const int s = run_state.i_Current_Section;
    // A cause is named for the steel error alone; the concrete error goes out without one. The
    // range test on s must come before pile_section(s) is used, because s serves as its index.
    if (id == Msg::negative_steel_area && s >= 1 && s <= kMaxSections)
        Name_Cause("section_strand_count", input_line_positions.i_StrandCountLine(s),
                   "the count of strands of pile section " + Format_I0(s) + " is " +
                       Format_I0(pile_section(s).i_Num_Strands) +
                       ": a prestressed section needs strands, whose area the prestress acts on.");
    Report_Message_Error(id);
}

// Moment estimate coefficient and its formula text by section variant.
void Moment_Estimate(double& coefficient, std::string& formula) {
    // There is no default branch: with a variant outside 6 to 9 both arguments keep what the
    // caller put in them. The type matters only for variants 8 and 9, where the test with the type
    // must come before the plain one or it would never be reached.
    const int variant = run_state.i_PrestressVariant;
    const int type = pile_section(run_state.i_Current_Section).i_Section_Type;
    if (variant == 6) {
        coefficient = 0.32;
        formula = "Mn = 0.32 D As fpu ";
    } else if (variant == 7) {
        coefficient = 0.34;
        formula = "Mn = 0.34 D As fpu";
    } else if (variant == 8 && type == 9) {
        coefficient = 0.32;
        formula = "Mn = 0.32 D As fpu";
    } else if (variant == 8) {
        coefficient = 0.37;
        formula = "Mn = 0.37 D As fpu";
    } else if (variant == 9 && type == 10) {
        coefficient = 0.34;
        formula = "Mn = 0.34 D As fpu";
    } else if (variant == 9) {
        coefficient = 0.38;
        formula = "Mn = 0.38 D As fpu";
    }
}

}  // namespace

void Calc_Bending_Strains_Due_To_Prestressing() {
    auto& r = section_results_state;
    auto& p = current_section_properties;
    auto& b = section_bars;
    auto& sc = steel_components;
    const auto& m = slice_model;
    const int nslice = section_model_codes.NSLICE;
    r.i_curve = 1;
    double ac = 0.0, as = 0.0;
    for (int k = 1; k <= nslice; ++k) {
        ac += m.ConcreteSliceArea(k);
        as += m.RebarSliceArea(k);
    }
    // Stored before the checks, so StrandArea holds the summed area even when the function returns
    // early.
    b.StrandArea = as;
    // Both areas are divisors further down, so each failure leaves at once, with the strains and
    // capacities of the records untouched.
    if (ac <= 0) {
        Report_Area_Error(Msg::negative_concrete_area, ac);
        return;
    }
    if (as <= 0) {
        Report_Area_Error(Msg::negative_steel_area, as);
        return;
    }
    slice_model.SliceStrain.fill(0.0);
    // Only the force left after losses acts: an initial 500000 with a loss fraction of 0.2 gives
    // 400000.
    const double pe = (1.0 - b.PrestressLossFraction) * b.PrestressForce;
    const bool us = Section_Units_US();
    // In US units the force is divided by 1000 to match moduli and strengths held per 1000 units
    // of force; otherwise they already agree.
    const double force_scale = us ? 1000.0 : 1.0;
    // Steel and concrete carry equal and opposite forces. In US units, pe = 400000, as = 2 and
    // RebarE = 28500 give -0.00702 in the steel; ac = 400 and Ec = 5000 give +0.0002 in the
    // concrete, so fpc is 1.0 and both forces are 400.
    sc.SteelInitialStrain = -pe / (force_scale * as * b.RebarE);
    p.ConcretePrestrain = pe / (force_scale * ac * p.Ec);
    const double fpc = p.ConcretePrestrain * p.Ec;
    const double ag = ac + as;
    // The prestress already uses up part of the concrete's compressive strength, hence the
    // deduction. With fc = 6, fpc = 1.0 and ag = 402 this is (5.1 - 0.6) * 402 = 1809.
    r.Axial_Compression_Capacity = (0.85 * p.fc - 0.60 * fpc) * ag;
    r.Axial_Tension_Capacity = -as * b.RebarFy;
    // The steel strain at cracking is its initial strain plus the cracking strain, both negative,
    // so the effective prestress adds to the tension needed. CrackingStrain and Ec must already be
    // set, as Compute_Tension_Capacity does.
    r.Cracking_Load = ac * p.Ec * p.CrackingStrain + (p.CrackingStrain + sc.SteelInitialStrain) * as * b.RebarE;
    const double unfactored = (0.33 * p.fc - 0.27 * fpc) * ag;
    // Zero and an empty text are the fallback when Moment_Estimate matches no variant; the
    // estimate is then 0.
    double coefficient = 0.0;
    std::string formula;
    Moment_Estimate(coefficient, formula);
    const double mn = coefficient * p.rd_Depth * as * b.RebarFy;
    // Everything above is recomputed on later calls, since strains and capacities depend on the
    // current records; only the printing is skipped. Calculations needed by other routines must
    // therefore stay above this line.
    if (run_state.b_PrestressLossReported) return;

    const auto& labels = p.SectionUnitLabels;
    const std::string force = " " + labels(kLabelForce);
    const std::string force_trim = " " + Trim_Right(labels(kLabelForce));
    const std::string stress = " " + Trim_Right(labels(kLabelStress));
    auto area_text = [&](double a) { return us ? Report_F(a, 12, 3) : Report_F(a, 12, 6); };
    Report_Blank_Lines(1);
    Write_Report_Line("Computation of Loss of Prestress:");
    Write_Report_Line("---------------------------------");
    Report_Blank_Lines(1);
    Report_Formatted_Line("Initial Prestressing Force", Report_F(b.PrestressForce / force_scale, 12, 3), force);
    // Taken from the section's input record, while pe uses the copy in section_bars that
    // Print_Strand_Details makes; a change to one alone would make this line disagree with the
    // forces around it.
    Report_Formatted_Line("Fraction of Loss of Prestress",
                          Report_F(pile_section(run_state.i_Current_Section).Prestress_Loss_Fraction, 12, 3), "");
    Report_Formatted_Line("Effective Prestressing Force After Losses", Report_F(pe / force_scale, 12, 3), force);
    Report_Formatted_Line("Area of Concrete, Ac      ", area_text(ac), " sq." + labels(kLabelLength));
    Report_Formatted_Line("Area of Steel, As         ", area_text(as), " sq." + labels(kLabelLength));
    Report_Formatted_Line("Stress in Concrete After Losses, f_pc", Report_F(fpc, 12, 3), stress);
    Report_Formatted_Line("Stress in Steel After Losses", Report_F(sc.SteelInitialStrain * b.RebarE, 12, 3), stress);
    Report_Formatted_Line("Compressive Strain in Concrete After Losses", Report_F(p.ConcretePrestrain, 12, 7), "");
    Report_Formatted_Line("Tensile Strain in Steel After Losses", Report_F(sc.SteelInitialStrain, 12, 7), "");
    Report_Formatted_Line("Axial Tension Load for Cracking of Concrete", Report_F(r.Cracking_Load, 12, 3), force_trim);
    Report_Blank_Lines(1);
    Write_Report_Line("Estimated Structural Capacities Computed Using PCI Equations:");
    Write_Report_Line(std::string(61, '-'));
    Report_Blank_Lines(1);
    Report_Formatted_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag",
                          Report_F(r.Axial_Compression_Capacity, 12, 3), force);
    Report_Formatted_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", Report_F(unfactored, 12, 3), force);
    Report_Formatted_Line("Axial Capacity in Tension, Nt = As fpu", Report_F(r.Axial_Tension_Capacity, 12, 3), force);
    Report_Formatted_Line("Nom. Moment Capacity, " + Trim_Right(formula), Report_F(mn, 12, 3),
                          " " + Trim_Right(unit_labels.UnitMoment8));
    Report_Blank_Lines(1);
    Write_Report_Line("Note:  The estimate of nominal moment capacity is based on equations that    ");
    Write_Report_Line("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
    Write_Report_Line("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
    Write_Report_Line("zero. When input values for these factors are different, the estimated value ");
    Write_Report_Line("of nominal moment capacity will differ from the capacity computed by Korva   ");
    Write_Report_Line("and should be considered only as an approximate check.");
    Report_Blank_Lines(1);
    // Set only after the whole block is out, so a call that ended at an area check does not use up
    // the one printing.
    run_state.b_PrestressLossReported = true;
}

}  // namespace korva
