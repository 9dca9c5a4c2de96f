// Nominal axial compression and tension capacities of a section, the axial
// tension that cracks its concrete, and the strand details of prestressed
// sections.
#include <algorithm>
#include <cmath>

#include "common/maths.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/pile_section_records.h"
#include "section/section.h"
#include "section/section_codes.h"
#include "section/section_report_lines.h"

namespace korva {

namespace {

// Computes the nominal axial capacities of a section by adding up the strength of its concrete,
// bars, casing and core, with one formula per section configuration. It also loads prestressing
// strands from the input record into section_bars and reports bar positions and the smallest clear
// spacing. The capacity routines read bar areas from section_bars, so the bars must be in place
// before they run. Compression results are positive and tension results negative. The concrete
// stiffness and cracking strain set on the tension side stay in current_section_properties, where
// the prestress calculation reads them.
double Sum_Of_Bar_Areas() {
    const auto& b = section_bars;
    double as = 0.0;
    // Bars are numbered from 1, and the bound keeps the index within the bar list even if NumBars
    // is larger. No bars gives 0, which drops the bar terms from the formulas.
    for (int i = 1; i <= std::min(b.NumBars, kMaxPointList); ++i) as += b.BarArea(i);
    return as;
}

std::string Force_Tail() { return " " + Fixed_Text(current_section_properties.SectionUnitLabels(kLabelForce), 8); }

// The plain round shaft branches of both capacity functions require this steel model. With another
// one they fall through to the final else and leave the axial capacity as it was.
bool Reinforced() { return section_model_codes.i_Steel_Model == Steel_Code(kSteelRebar); }

}  // namespace

// Adds yield force of the steel to 0.85 fc on the concrete that remains after bars, casing and
// core are taken out, so no area counts twice. It prints the heading of the block, under which
// Compute_Tension_Capacity adds its lines without a heading of its own; keep that order.
void Compute_Axial_Capacity() {
    auto& r = section_results_state;
    auto& sc = steel_components;
    const auto& o = section_outline;
    const auto& p = current_section_properties;
    const auto& b = section_bars;
    const double pi = r.PI;
    sc.TotalBarArea = 0.0;
    Report_Blank_Lines(1);
    Write_Report_Line("Axial Structural Capacities:");
    Write_Report_Line("----------------------------");
    Report_Blank_Lines(1);
    const double as = Sum_Of_Bar_Areas();
    sc.TotalBarArea = as;
    // Only station 1 of the outline is used. For round sections d is the outside diameter; w
    // enters the rectangular formula alone.
    const double d = o.StationDepth(1), w = o.StationWidth(1), t = sc.CasingWallThickness;
    // Area inside the casing. With d = 24 and t = 0.5 it is 415.48 against a gross 452.39, leaving
    // 36.91 of casing steel. A wall thickness of 0 makes both equal, so the casing term vanishes.
    const double ain = pi * (d - 2 * t) * (d - 2 * t) / 4;
    const double gross_round = pi * d * d / 4;
    const double fc = p.fc, fy = b.RebarFy;
    bool concrete_formula = true;
    if (Config_Is(kCfgSquarePile) || Config_Is(kCfgRectConfined)) {
        // For w = d = 16, as = 4, fc = 5 and fy = 60: 0.85 * 5 * 252 + 240 = 1311.
        r.Axial_Compression_Capacity = 0.85 * fc * (w * d - as) + fy * as;
    } else if ((Config_Is(kCfgRoundShaft) || Config_Is(kCfgShaftConfined)) && Reinforced()) {
        r.Axial_Compression_Capacity = 0.85 * fc * (gross_round - as) + fy * as;
    } else if (Config_Is(kCfgShaftCasing)) {
        r.Axial_Compression_Capacity = (gross_round - ain) * sc.CasingFy + 0.85 * fc * (ain - as) + fy * as;
    } else if (Config_Is(kCfgShaftCasingCore)) {
        // A filled core displaces only its own steel, but an empty one takes its full circle out
        // of the concrete. With a core diameter of 10 and a steel area of 10, the deduction is 10
        // when filled and 78.54 when empty.
        const double av = p.b_FillCoreWithConcrete ? sc.CoreSteelArea : pi * o.CoreDiameter(1) * o.CoreDiameter(1) / 4;
        r.Axial_Compression_Capacity = (gross_round - ain) * sc.CasingFy + sc.CoreSteelFy * sc.CoreSteelArea + fy * as +
                                       0.85 * fc * (ain - av - as);
    } else if (Config_Is(kCfgCasingHStrong) || Config_Is(kCfgCasingHWeak)) {
        r.Axial_Compression_Capacity = (gross_round - ain) * sc.CasingFy + sc.CoreSteelFy * sc.CoreSteelArea +
                                       0.85 * fc * (ain - sc.CoreSteelArea - as) + fy * as;
    } else if (Config_Is(kCfgSteelPipe) || Config_Is(kCfgSteelHStrong) || Config_Is(kCfgSteelHWeak)) {
        // Bare steel sections take the area from CoreSteelArea and the yield stress from CasingFy.
        // Compute_Tension_Capacity uses the same pair, so the two capacities are equal in size and
        // opposite in sign.
        r.Axial_Compression_Capacity = sc.CoreSteelArea * sc.CasingFy;
        concrete_formula = false;
    } else {
        return;
    }
    Report_Formatted_Line(concrete_formula ? "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As"
                                           : "Nom. Axial Structural Capacity = Fy As",
                          Report_F(r.Axial_Compression_Capacity, 12, 3), Force_Tail());
}

// Derives the concrete's tensile strength, stiffness and cracking strain from fc, then finds the
// load at which the concrete cracks and the load at which all steel yields. Concrete adds nothing
// to the second. For a configuration without a branch the material values are still updated and
// Cracking_Load is 0, while the tension capacity keeps its earlier value.
void Compute_Tension_Capacity() {
    auto& r = section_results_state;
    auto& p = current_section_properties;
    auto& sc = steel_components;
    const auto& o = section_outline;
    const auto& b = section_bars;
    const double pi = r.PI;
    const double fc = p.fc;
    if (Run_Units_US()) {
        // fc is in ksi here, and the factor 1000 under the root turns it into psi. For fc = 4 the
        // strength is -0.474 ksi and Ec about 3605 ksi.
        p.ConcreteTensileStrength = -0.0075 * std::sqrt(1000 * fc);
        p.Ec = 57 * std::sqrt(1000 * fc);
    } else {
        // The same relations in kPa: 0.145037738 converts fc to psi for the root, and the leading
        // factors bring the result back to kPa. An fc of 27579 kPa, which is 4000 psi, gives about
        // -3270 kPa, matching the US result.
        p.ConcreteTensileStrength = -51.71067969876 * std::sqrt(0.145037738 * fc);
        p.Ec = 393001.165710576 * std::sqrt(0.145037738 * fc);
    }
    p.StrainAtPeakStress = 1.7 * fc / p.Ec;
    // Inverts a parabolic stress-strain curve that peaks at StrainAtPeakStress, mirrored into
    // tension. For fc = 4 ksi the peak strain is 0.001886 and the strength ratio -0.1186, so the
    // strain is -(1 - 0.9388) * 0.001886 = -0.000115. The root needs a tensile strength no larger
    // in size than fc, and fc must not be zero.
    p.CrackingStrain = -(1 - std::sqrt(1 + p.ConcreteTensileStrength / fc)) * p.StrainAtPeakStress;
    const double ecr = p.CrackingStrain;
    r.Cracking_Load = 0.0;
    const double as = Sum_Of_Bar_Areas();
    const double d = o.StationDepth(1), w = o.StationWidth(1), t = sc.CasingWallThickness;
    // Cross-section of the casing wall; it becomes 0 when there is no wall thickness.
    const double acas = pi * (d * d - (d - 2 * t) * (d - 2 * t)) / 4;
    const double es = b.RebarE, fy = b.RebarFy;
    bool concrete = true;
    if (Config_Is(kCfgSquarePile) || Config_Is(kCfgRectConfined)) {
        p.NetConcreteArea = w * d - as;
        // Until cracking, steel and concrete share one strain, so each area counts with its own
        // modulus. The load is negative because ecr is.
        r.Cracking_Load = (es * as + p.Ec * p.NetConcreteArea) * ecr;
        r.Axial_Tension_Capacity = -fy * as;
    } else if ((Config_Is(kCfgRoundShaft) || Config_Is(kCfgShaftConfined)) && Reinforced()) {
        p.NetConcreteArea = pi * d * d / 4 - as;
        r.Cracking_Load = (es * as + p.Ec * p.NetConcreteArea) * ecr;
        r.Axial_Tension_Capacity = -fy * as;
    } else if (Config_Is(kCfgShaftCasing)) {
        p.NetConcreteArea = pi * d * d / 4 - acas - as;
        r.Cracking_Load = (sc.CasingE * acas + es * as + p.Ec * p.NetConcreteArea) * ecr;
        r.Axial_Tension_Capacity = -(sc.CasingFy * acas + fy * as);
    } else if (Config_Is(kCfgShaftCasingCore) || Config_Is(kCfgCasingHStrong) || Config_Is(kCfgCasingHWeak)) {
        const double dc = o.CoreDiameter(1);
        // With an empty core the concrete is the ring between casing and core circle. The circle
        // already covers the core steel, so CoreSteelArea is deducted only in the other case.
        if (Config_Is(kCfgShaftCasingCore) && !p.b_FillCoreWithConcrete)
            p.NetConcreteArea = pi * (d * d - dc * dc) / 4 - acas - as;
        else
            p.NetConcreteArea = pi * d * d / 4 - sc.CoreSteelArea - acas - as;
        r.Cracking_Load = (sc.CoreSteelE * sc.CoreSteelArea + sc.CasingE * acas + es * as + p.Ec * p.NetConcreteArea) *
                          ecr;
        r.Axial_Tension_Capacity = -(sc.CoreSteelFy * sc.CoreSteelArea + sc.CasingFy * acas + fy * as);
    } else if (Config_Is(kCfgSteelPipe) || Config_Is(kCfgSteelHStrong) || Config_Is(kCfgSteelHWeak)) {
        r.Axial_Tension_Capacity = -(sc.CoreSteelArea * sc.CasingFy);
        // A section of bare steel has no cracking load, so that report line is left out and
        // Cracking_Load stays at 0.
        concrete = false;
    } else {
        return;
    }
    if (concrete)
        Report_Formatted_Line("Tensile Load for Cracking of Concrete", Report_F(r.Cracking_Load, 12, 3), Force_Tail());
    Report_Formatted_Line("Nominal Axial Tensile Capacity", Report_F(r.Axial_Tension_Capacity, 12, 3), Force_Tail());
    Report_Blank_Lines(1);
}

// Besides printing, this loads section_bars with the strand force, losses, strength, modulus and
// positions that the capacity and prestress calculations read. It must run before them; taking it
// out as mere output would leave them with other values.
void Print_Strand_Details() {
    auto& ps = pile_section(run_state.i_Current_Section);
    auto& b = section_bars;
    const auto& labels = current_section_properties.SectionUnitLabels;
    b.PrestressForce = ps.Prestress_Force;
    b.Cover = ps.Strand_Cover;
    b.PrestressLossFraction = ps.Prestress_Loss_Fraction;
    b.RebarE = ps.Rebar_Elastic_Modulus;
    const bool us = Run_Units_US();
    // The input strength is taken as psi in both named systems: 270000 becomes 270 ksi in US units
    // and about 1861584 kPa in SI. Under other units it passes unchanged.
    b.RebarFy = us ? ps.Strand_Fpu / 1000.0 : Run_Units_SI() ? ps.Strand_Fpu * 6894.75729 / 1000.0 : ps.Strand_Fpu;
    const int type = ps.i_Strand_Type;
    // Strand types 0 to 5 map to consecutive steel codes from 4 to 9, so the order of the types
    // must match both those codes and type_texts below. A type out of range leaves the steel model
    // as it was and prints no type or strength.
    if (type >= 0 && type <= 5) section_model_codes.i_Steel_Model = Steel_Code(4 + type);

    Report_Blank_Lines(1);
    Write_Report_Line("Prestressing Strand Details:");
    Write_Report_Line("----------------------------");
    Report_Blank_Lines(1);
    static const char* type_texts[6] = {"=    PCI 250",          "=    PCI 270",
                                        "=    PCI 300",          "= Smooth 145 ksi bars",
                                        "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)"};
    if (type >= 0 && type <= 5) {
        Write_Report_Text("Strand Type");
        Tab_Report_To(56);
        Write_Report_Line(type_texts[type]);
        Report_Formatted_Line("Yield Stress, fpu", Report_F(b.RebarFy, 10, 0), " " + Trim_Right(labels(kLabelStress)));
    }
    if (type == 0) {
        Write_Report_Line("Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
        Write_Report_Line("If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
    } else if (type == 1) {
        Write_Report_Line("Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
        Write_Report_Line("If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
    } else if (type == 2) {
        Write_Report_Line("Stress-strain curve defined using grade 300 equation");
        Write_Report_Line("If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
    }
    Report_Formatted_Line("Number of Reinforcing Strands", Format_I(ps.i_Num_Strands, 10), "");
    // The report line above shows the count as entered, while NumBars is held between 0 and the
    // size of the bar lists, because the loop below indexes them with it.
    b.NumBars = std::clamp(ps.i_Num_Strands, 0, kMaxPointList);
    Report_Formatted_Line("Cross-sectional Area of Single Strand",
                          us ? Report_F(ps.Strand_Area, 10, 3) : Report_F(ps.Strand_Area, 10, 7),
                          " " + Trim_Right(labels(kLabelArea)));
    Report_Formatted_Line("Concrete Cover Thickness Over Strands",
                          us ? Report_F(ps.Strand_Cover, 10, 3) : Report_F(ps.Strand_Cover, 10, 5),
                          " " + Trim_Right(labels(kLabelLength)));
    Report_Blank_Lines(1);
    Write_Report_Line("Prestressing Strand Geometry:");
    Write_Report_Line("-----------------------------");
    Report_Blank_Lines(1);
    Write_Report_Line("Strand     Diameter       Area            X             Y");
    const std::string len = Trim_Right(unit_labels.UnitLength);
    Write_Report_Text("  No.");
    Tab_Report_To(12);
    Write_Report_Text(len);
    Tab_Report_To(29);
    Write_Report_Text("sq. " + len);
    Tab_Report_To(43);
    Write_Report_Text(len);
    Tab_Report_To(57);
    Write_Report_Line(len);
    Write_Report_Line("------    ---------    ----------    ----------    ----------");
    const auto& layout = ps.Bar_Layout;
    for (int i = 1; i <= b.NumBars; ++i) {
        b.BarDiameter(i) = layout.diameter(i);
        b.BarX(i) = layout.x(i);
        b.BarY(i) = layout.y(i);
        // A uniform area overrides the areas stored with the layout. The value kept here is the
        // one that Sum_Of_Bar_Areas later adds up.
        b.BarArea(i) = ps.b_Uniform_Strand_Area ? ps.Strand_Area : layout.area(i);
        const int d = us ? 3 : 6;
        Write_Report_Line(Format_I(i, 4) + Report_F(b.BarDiameter(i), 14, d) + Report_F(b.BarArea(i), 14, d) +
                          Report_F(b.BarX(i), 14, d) + Report_F(b.BarY(i), 14, d));
    }
}

// Compares each bar with every other and keeps the smallest clear gap: centre distance less half
// the sum of the two diameters. Two bars of diameter 1 with centres 4 apart have a gap of 3. With
// fewer than two bars the spacing is 0 and both bar numbers equal NumBars.
void Compute_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b) {
    const auto& b = section_bars;
    const int n = std::min(b.NumBars, kMaxPointList);
    spacing = 0.0;
    bar_a = bar_b = b.NumBars;
    if (n < 2) return;
    bool found = false;
    for (int a = 1; a <= n; ++a)
        for (int c = 1; c <= n; ++c) {
            if (c == a) continue;
            const double s = korva::hypot(b.BarX(a) - b.BarX(c), b.BarY(a) - b.BarY(c)) -
                             (b.BarDiameter(a) + b.BarDiameter(c)) / 2;
            // Touching or overlapping pairs are passed over, so bundled bars do not force the
            // answer to 0. Bars of diameter 1 at x = 0, 1 and 4 in a row give gaps of 0, 3 and 2,
            // and the result is 2 between bars 2 and 3. Each pair comes up twice, and the strict
            // comparison keeps its first finding.
            if (s > 0.0001 && (!found || s < spacing)) {
                spacing = s;
                bar_a = a;
                bar_b = c;
                found = true;
            }
        }
    // Every pair touching or overlapping: no clear spacing, reported as 0
    // between bars 1 and 2.
    if (!found) {
        bar_a = 1;
        bar_b = 2;
    }
}

void Print_Bar_Positions() {
    const auto& b = section_bars;
    if (b.NumBars <= 0) return;
    const bool us = Section_Units_US();
    const bool si = section_model_codes.i_Section_Units == run_options.i_CodeSI;
    if (us || si) {
        Write_Report_Line("Reinforcing Bar Dimensions and Positions Used in Computations:");
        Report_Blank_Lines(1);
        Write_Report_Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
        Write_Report_Line(us ? "    Number         inches         sq. in.        inches         inches  "
                             : "    Number         meters         sq. m.         meters         meters  ");
        Write_Report_Line("  ----------     ----------     ----------     ----------     ----------");
    }
    auto coordinate = [](double v) {
        // Computed positions can carry a tiny rounding residue, such as 1e-16 in place of 0.
        // Values too small for five decimals are printed as a plain zero, which also avoids a
        // negative zero.
        if (std::abs(v) <= 9.9999e-06)
            Write_Report_Text(Report_F(0.0, 12, 5));
        else
            Write_Real(v, 12);
    };
    for (int i = 1; i <= std::min(b.NumBars, kMaxPointList); ++i) {
        int width = 7;
        Write_Integer(i, width);
        Write_Blanks(8);
        Write_Real(b.BarDiameter(i), 12);
        Write_Blanks(3);
        Write_Real(b.b_BarsOnCircle ? b.SingleBarArea : b.BarArea(i), 12);
        Write_Blanks(3);
        coordinate(b.BarX(i));
        Write_Blanks(3);
        coordinate(b.BarY(i));
        End_Report_Line();
    }
    Report_Blank_Lines(2);
    // The tests run in order of precedence: a layout marked as circular or rectangular gets the
    // first note even if b_CageOffset is set as well.
    if (b.b_BarsOnCircle || b.b_BarsRectangular)
        Write_Report_Line("NOTE: The positions of the above rebars were computed by Korva");
    else if (b.b_CageOffset)
        Write_Report_Line("NOTE: The positions of the above rebars were input by the user and offset was applied");
    else
        Write_Report_Line("NOTE: The positions of the above rebars were input by the user");
    Report_Blank_Lines(1);
    // A spacing needs at least two bars, so a single bar ends the report here.
    if (b.NumBars > 1) {
        double s = 0.0;
        int a = 0, c = 0;
        Compute_Min_Bar_Spacing(s, a, c);
        // US spacing is printed as it stands; otherwise it is multiplied by 1000 to turn metres
        // into millimetres, so 0.0762 prints as 76.20.
        if (us)
            Write_Report_Line("Minimum spacing between any two bars not equal to zero = " + Report_F(s, 6, 3) +
                              " inches");
        else
            Write_Report_Line("Minimum spacing between any two bars not equal to zero = " + Report_F(s * 1000, 6, 2) +
                              " millimeters");
        Write_Report_Line("between bars " + Format_I0(a) + " and " + Format_I0(c) + ".");
        Report_Blank_Lines(1);
        const double agg = current_section_properties.AggregateSize;
        // An aggregate size of 0 means no ratio is printed, which also avoids dividing by it. The
        // ratio uses s before the conversion to millimetres, so AggregateSize must be in the same
        // length unit as the bar coordinates.
        if (agg != 0.0) {
            Write_Report_Line("Ratio of bar spacing to maximum aggregate size = " + Trim(Report_F(s / agg, 20, 2)));
            Report_Blank_Lines(1);
        }
    }
}

}  // namespace korva
