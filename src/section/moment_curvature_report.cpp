// Report blocks and plot-data records of the moment-curvature computation.
#include <algorithm>

#include "output/messages.h"
#include "output/report_table_layout.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/report_records.h"
#include "section/section.h"
#include "section/section_codes.h"
#include "section/section_report_lines.h"

namespace korva {

namespace {

// MPhiHeading: labels of the column codes 1..14 (code 9 is the run message).
const Column_Heading MPhiHeading[14] = {
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"", "", "", ""},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
};
// Heading_Row and Print_MPhi_Table_Rows both test for this code before they look anything up, so
// the blank ninth heading and the default of Column_Value are not used for it. The cell has no
// width or gap of its own, which works because each layout in Set_MPhi_Layout puts it last.
constexpr int kRunMessageColumn = 9;

// The label is returned as stored; callers trim its right end or fit it to eight characters, as
// their line needs.
std::string Force_Label() { return current_section_properties.SectionUnitLabels(kLabelForce); }

// Maps a column code to the stored value of curvature point i under thrust t, both counted from 1.
// A new code needs a case here, a heading in MPhiHeading and a place in a layout; without the case
// its column prints zeros.
double Column_Value(int code, int i, int t) {
    const auto& mc = moment_curvature_tables;
    switch (code) {
        case 1: return mc.MC_Curvature(i, t);
        case 2: return mc.MC_Moment(i, t);
        case 3: return mc.MC_EI(i, t);
        case 4: return mc.MC_NA_Depth(i, t);
        case 5: return mc.MC_Max_Comp_Strain(i, t);
        case 6: return mc.MC_Bottom_Strain(i, t);
        case 7: return mc.MC_Peak_Concrete_Stress(i, t);
        case 8: return mc.MC_Peak_Rebar_Stress(i, t);
        case 10: return mc.MC_Peak_Casing_Stress(i, t);
        case 11: return mc.MC_Peak_Core_Stress(i, t);
        // Codes 10 and 12 read the same array. Gather_Peak_Values stores the peak stress of a
        // plain pipe or H section in the casing array, so code 12 only gives it another heading.
        case 12: return mc.MC_Peak_Casing_Stress(i, t);
        case 13: return mc.MC_Peak_Confined_Stress(i, t);
        // This column carries the same heading as code 7 but shows the concrete cover of a
        // confined section, whose peak is gathered apart from the confined concrete of code 13.
        case 14: return mc.MC_Peak_Cover_Stress(i, t);
        default: return 0.0;
    }
}

// Fills the shared table layout from a list of column codes in print order. The heading and the
// rows both read this layout, so it has to stay unchanged between them.
void Set_Layout(std::initializer_list<int> codes, int width, int gap) {
    auto& layout = moment_curvature_table_layout;
    // Code 0 means an unused slot. Without the clearing, a five-code layout set after an
    // eleven-code one would keep the last six columns of the older table.
    layout.ColumnCode.fill(0);
    int k = 0;
    for (int c : codes) layout.ColumnCode(++k) = c;
    layout.ColumnWidth = width;
    layout.ColumnGap = gap;
}

// Picks the columns by what Gather_Peak_Values fills for the configuration, so a change in one
// calls for a look at the other. The order of the tests matters: the narrow report comes first and
// overrides every configuration.
void Set_MPhi_Layout() {
    // Four value columns of 16 with gaps of 3, then three message letters, make 4 * 19 + 3 = 79
    // characters. Strains and stresses are left out to reach that width.
    if (option_flags.PrintNarrowReport) {
        // A prestressed shaft with casing falls through to the last layout, because for strands
        // only the concrete and steel peaks are gathered and a casing column would have no value
        // from this curve.
        Set_Layout({1, 2, 3, 4, 9}, 16, 3);
    } else if (Config_Is(kCfgShaftCasing) && !Is_Prestressed_Section()) {
        Set_Layout({1, 2, 3, 4, 5, 6, 7, 8, 10, 9}, 13, 1);
    } else if (Config_Is(kCfgShaftCasingCore) || Config_Is(kCfgCasingHStrong) || Config_Is(kCfgCasingHWeak)) {
        // For a casing around an H-pile, the core column holds the stress of the H-pile, which is
        // taken from the core slices between its top and bottom.
        Set_Layout({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}, 13, 1);
    } else if (Config_Is(kCfgSteelPipe) || Config_Is(kCfgSteelHStrong) || Config_Is(kCfgSteelHWeak)) {
        Set_Layout({1, 2, 3, 4, 12, 9}, 13, 1);
    } else if (Is_Confined_Config()) {
        // Codes 13 and 14 take the place of code 7 here, since confined sections store separate
        // peaks for confined concrete and cover and none for concrete as a whole.
        Set_Layout({1, 2, 3, 4, 5, 6, 13, 14, 8, 9}, 13, 1);
    } else {
        // Square, round, hollow and polygon concrete sections all show the
        // concrete and steel columns.
        Set_Layout({1, 2, 3, 4, 5, 6, 7, 8, 9}, 13, 1);
    }
}

// Writes one line of the column heading: rows 1 and 2 are the label, row 3 the US units, row 4 the
// SI units and row 5 the dashes.
void Heading_Row(int row) {
    const auto& layout = moment_curvature_table_layout;
    for (int k = 1; k <= 14; ++k) {
        const int c = layout.ColumnCode(k);
        if (c == 0) continue;
        if (c == kRunMessageColumn) {
            // Each text is three characters long, to stand over the three message letters of a
            // table row.
            Write_Report_Text(row == 1 ? "Run" : row == 2 ? "Msg" : row == 5 ? "---" : "   ");
            continue;
        }
        // Keeps a code outside the heading table from indexing past its ends; such a column is
        // skipped with its gap.
        if (c < 1 || c > 14) continue;
        if (row == 5) {
            Write_Report_Text(std::string(static_cast<std::size_t>(layout.ColumnWidth), '-'));
        } else {
            // Codes count from 1 and the array from 0, so code 5 reads entry 4, the compressive
            // strain.
            const Column_Heading& h = MPhiHeading[c - 1];
            Write_Centred_Label(Heading_Row_Text(h, row), layout.ColumnWidth);
        }
        Write_Blanks(layout.ColumnGap);
    }
    End_Report_Line();
}

void Write_Label_Tab(const std::string& label, int column) {
    Write_Report_Text(label);
    Tab_Report_To(column);
}

}  // namespace

// Prints the material block only for the standard concrete model; with another model the report
// gets no block at all.
void Print_Concrete_Properties() {
    const auto& p = current_section_properties;
    if (p.i_Concrete_Model != Concrete_Code(kConcreteStandard)) return;
    const bool us = Section_Units_US();
    // US sections hold stresses in ksi and the block shows psi, so a strength of 4.0 prints as
    // 4000. Other units print the stored value with the section's own stress label.
    const double scale = us ? 1000.0 : 1.0;
    const std::string stress = us ? "psi" : p.SectionUnitLabels(kLabelStress);
    Report_Blank_Lines(1);
    Write_Report_Line("Concrete Properties:");
    Write_Report_Line("--------------------");
    Report_Blank_Lines(1);
    Report_Value_Line("Compressive Strength of Concrete", p.fc * scale, stress);
    Report_Value_Line("Modulus of Elasticity of Concrete", p.Ec * scale, stress);
    Report_Value_Line(section_model_codes.i_Steel_Model == Steel_Code(kSteelRebar)
                          ? "Modulus of Rupture of Concrete"
                          : "Modulus of Rupture of Prestressed Concrete",
                      p.ConcreteTensileStrength * scale, stress);
    Report_Value_Line("Compression Strain at Peak Stress", p.StrainAtPeakStress, "");
    Report_Value_Line("Tensile Strain at Fracture of Concrete", p.CrackingStrain, "");
    Report_Value_Line("Maximum Coarse Aggregate Size", p.AggregateSize, p.SectionUnitLabels(kLabelLength));
}

// Prints the thrusts that will be computed and writes their count to the plot data. Both callers
// come here after checking the list against the axial capacities, so a conventional run stopped by
// a thrust beyond capacity prints no list.
void Print_Thrust_List_Block(bool thrusts_dropped) {
    const auto& mc = moment_curvature_tables;
    if (run_options.i_Analysis_Type == run_options.i_CodeEIOnly) {
        // Set when the filter kept a different number of thrusts than the list held, so the reader
        // knows why input values are absent below.
        if (thrusts_dropped) {
            Report_Blank_Lines(1);
            Write_Report_Line(
                "The following computations were performed only for the axial thrust values in the "
                "valid range.");
        }
        Report_Blank_Lines(2);
        Write_Report_Line("Input Axial Thrust Forces:");
        Write_Report_Line("--------------------------");
        Report_Blank_Lines(1);
        Write_Report_Line("Number of Axial Thrust Force Values Determined from Input Data = " +
                          Format_I0(mc.MC_Num_Thrusts));
        Report_Blank_Lines(1);
        Write_Plot_Record(Plot_I5(mc.MC_Num_Thrusts), "Line 3d : Number of axial thrusts for EI-only computations");
    } else if (option_flags.UseLRFD) {
        Report_Blank_Lines(2);
        Write_Report_Line("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = " +
                          Format_I0(mc.MC_Num_Thrusts));
        Report_Blank_Lines(1);
        Write_Plot_Record(Plot_I5(lrfd_factored_loads.i_NumLRFDThrusts),
                          "Line 3c : Number of axial thrusts for LRFD analyses");
    } else {
        Report_Blank_Lines(2);
        Write_Report_Line("Number of Axial Thrust Force Values Determined from Pile-head Loadings = " +
                          Format_I0(mc.MC_Num_Thrusts));
        Report_Blank_Lines(1);
        Write_Plot_Record(Plot_I5(nonlinear_ei_tables.i_MEI_Num_Thrusts),
                          "Line 3a : Number of axial thrusts for conventional analysis");
    }
    Write_Report_Line("   Number     Axial Thrust Force");
    Tab_Report_To(20);
    Write_Report_Line(Trim_Right(Force_Label()));
    Write_Report_Line("   ------     ------------------");
    for (int t = 1; t <= std::min(mc.MC_Num_Thrusts, kMaxThrusts); ++t)
        Write_Report_Line(Format_I(t, 7) + Blanks(9) + Report_F(mc.MC_Thrust(t), 12, 3));
}

// The legend for the letters set by Set_Run_Message_Letters and Curve_Ends_Here. A change to a
// limit there must be repeated in these texts, which hold the numbers as plain words.
void Print_Run_Message_Definitions() {
    if (option_flags.PrintSummaryOnly) return;
    // A steel section needs no T or Z: its bar strain is set to zero, so the T test fails, and the
    // Z test is made only for concrete sections.
    if (Is_Steel_Section()) {
        Report_Blank_Lines(1);
        Write_Report_Line("Definition of Run Messages:");
        Report_Blank_Lines(1);
        Write_Report_Line("   Y = part of pipe section has yielded.");
        return;
    }
    Report_Blank_Lines(2);
    Write_Report_Line("Definitions of Run Messages and Notes:");
    Write_Report_Line("--------------------------------------");
    Report_Blank_Lines(1);
    Write_Report_Line("  C = concrete in section has cracked in tension.");
    Write_Report_Line("  Y = stress in reinforcing steel has reached yield stress.");
    // The test needs both strains at the same curvature point: bar strain below -0.005 and
    // compressive strain of at least 0.003. With -0.006 and 0.0025 the letter stays blank.
    Write_Report_Line("  T = ACI 318 criteria for tension-controlled section met, tensile strain in ");
    Write_Report_Line("      reinforcement exceeds 0.005 while simultaneously compressive strain in ");
    Write_Report_Line("      concrete more than 0.003. See ACI 318, Section 10.3.4.");
    // Z is tested for prestressed sections only and ends the curve at that point. It is written
    // over the yield letter, so a row shows Z or Y, not both. With a depth of 24 the limit is 2.4.
    Write_Report_Line("  Z = depth of compression zone in concrete section is less than 10 percent ");
    Write_Report_Line("      of section depth.");
    Report_Blank_Lines(1);
    Write_Report_Line("Bending Stiffness (EI) = Computed Bending Moment / Curvature.");
    Write_Report_Line("Position of neutral axis is measured from edge of compression side of pile.");
    // The same sign rule holds in the computation: strain is (neutral axis depth - depth of the
    // fibre) * curvature, so fibres above the neutral axis come out positive.
    Write_Report_Line("Compressive stresses and strains are positive in sign.");
    Write_Report_Line("Tensile stresses and strains are negative in sign.");
}

// Takes the thrust from the shared results state, so the caller must set i_Thrust first. It runs
// before the curve of that thrust is computed.
void Print_MPhi_Table_Heading() {
    if (option_flags.PrintSummaryOnly) return;
    const auto& mc = moment_curvature_tables;
    const int t = section_results_state.i_Thrust;
    Report_Blank_Lines(2);
    Write_Report_Line("Axial Thrust Force = " + Report_F(mc.MC_Thrust(t), 10, 3) + " " + Fixed_Text(Force_Label(), 8));
    Report_Blank_Lines(1);
    // The layout must be set before the headings are written, and Print_MPhi_Table_Rows relies on
    // it later for the same thrust.
    Set_MPhi_Layout();
    Print_MPhi_Column_Headings();
}

void Print_MPhi_Column_Headings() {
    Heading_Row(1);
    Heading_Row(2);
    // The unit line follows the run's units, not those of the section. If neither test holds, the
    // heading has no unit line.
    if (Run_Units_US()) Heading_Row(3);
    if (Run_Units_SI()) Heading_Row(4);
    Heading_Row(5);
}

// Prints one line per curvature point, after Compute_Curve has stored the point count of this
// thrust.
void Print_MPhi_Table_Rows(int t) {
    const auto& mc = moment_curvature_tables;
    const auto& layout = moment_curvature_table_layout;
    for (int i = 1; i <= mc.MC_Num_Points(t); ++i) {
        // The longest layout has eleven codes, so twelve slots reach all of them. A layout with
        // more than twelve would need a higher bound here.
        for (int k = 1; k <= 12; ++k) {
            const int c = layout.ColumnCode(k);
            if (c == 0) continue;
            if (c == kRunMessageColumn) {
                // Unset letters are blanks, so each keeps its position: a cracked,
                // tension-controlled point without yield reads C, blank, T.
                Write_Report_Text(std::string{mc.MC_Msg_Cracked(i, t), mc.MC_Msg_Yield(i, t), mc.MC_Msg_Tension(i, t)});
                continue;
            }
            Write_Real(Column_Value(c, i, t), layout.ColumnWidth);
            Write_Blanks(layout.ColumnGap);
        }
        End_Report_Line();
    }
}

// Called when a curve used up its allowed number of points. The thrust in the message is its
// number in the list, not its force.
void Print_Curve_Point_Warning(int t) {
    Write_Message(Msg::curve_point_count,
                  {{"count", Format_I0(section_model_codes.NCURVPTS)}, {"thrust", Format_I0(t)}},
                  Message_Files::Report);
}

// Writes the curve from the run-wide tables, so Copy_Curves_To_Run_Tables calls it right after
// copying this thrust. MEI_Thrust has no section index and is overwritten by the next section's
// copy, so a later call would pair the wrong thrusts.
void Write_MPhi_Plot_Records(int t) {
    const auto& nl = nonlinear_ei_tables;
    const int s = run_state.i_Current_Section;
    const bool us = Section_Units_US();
    // Undoes the factor of 1000 applied to the US nominal moment in the copy: 5000 in-kips is
    // stored as 5000000 and written as 5000 again. The curve moments are copied unscaled and need
    // no such step.
    const double mn = us ? nl.MEI_Mn(s, t) / 1000.0 : nl.MEI_Mn(s, t);
    const std::string tail = Format_I0(s) + ", Thrust " + Format_I0(t);
    Write_Plot_Record(Plot_I5(nl.i_MEI_Num_Points(s, t)) + Blanks(10) + Plot_ES(nl.MEI_Thrust(t)) + Plot_ES(mn),
                      (us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                            "(in-kips), Section "
                          : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
                            "Section ") +
                          tail);
    const std::string label = us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                                 : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    // The number of records written here equals the point count in the record above, so both must
    // come from the same table entry.
    for (int p = 1; p <= nl.i_MEI_Num_Points(s, t); ++p)
        Write_Plot_Record(Plot_ES(nl.MEI_Moment(s, t, p)) + Plot_ES(nl.MEI_EI(s, t, p)) +
                              Plot_ES(nl.MEI_Curvature(s, t, p)),
                          label + Format_I0(s) + ", AxLd#=" + Format_I0(t) + ", CurvPnt#=" + Format_I0(p));
}

// Closes the section's report with the capacities from Compute_Nominal_Moment_Capacity. With no
// thrusts left, the headings are printed without rows.
void Print_Moment_Capacity_Summary() {
    const auto& mc = moment_curvature_tables;
    const int n = std::clamp(mc.MC_Num_Thrusts, 0, kMaxThrusts);
    const std::string dashes(80, '-');
    Report_Blank_Lines(2);
    Write_Report_Line(dashes);
    Write_Report_Line("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section " +
                      Format_I0(run_state.i_Current_Section));
    Write_Report_Line(dashes);
    Report_Blank_Lines(1);
    if (!Is_Steel_Section()) {
        // For points of strain 0.0028 and 0.0032 with moments 1000 and 1100, the capacity is 1000
        // + 100 * 0.0002 / 0.0004 = 1050, and the strain column shows 0.003.
        Write_Report_Line("Moment values interpolated at maximum compressive strain = 0.003");
        Write_Report_Line("or maximum developed moment if pile fails at smaller strains.");
        Report_Blank_Lines(1);
        Write_Report_Line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
        Write_Label_Tab("  No.", 20);
        Write_Report_Text(Trim_Right(Force_Label()));
        Tab_Report_To(41);
        Write_Report_Text(Trim_Right(unit_labels.UnitMoment8));
        Tab_Report_To(62);
        Write_Report_Line("Strain");
        Write_Report_Line(" ----         ----------------     ------------------     ------------");
        for (int t = 1; t <= n; ++t)
            Write_Report_Line(Format_I(t, 4) + Report_F(mc.MC_Thrust(t), 22, 3) + Report_F(mc.MC_Mn(t), 22, 3) +
                              Report_F(mc.MC_Strain_at_Mn(t), 21, 8));
        Report_Blank_Lines(1);
        Write_Report_Line("Note that the values of moment capacity in the table above are not ");
        Write_Report_Line("factored by a strength reduction factor (phi-factor).");
        Report_Blank_Lines(1);
        Write_Report_Line("In ACI 318, the value of the strength reduction factor depends on whether ");
        Write_Report_Line("the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).");
        Report_Blank_Lines(1);
        Write_Report_Line("The above values should be multiplied by the appropriate strength reduction ");
        Write_Report_Line("factor to compute ultimate moment capacity according to ACI 318, Section ");
        Write_Report_Line("9.3.2.2 or the value required by the design standard being followed.");
        Report_Blank_Lines(1);
        Write_Report_Line("The following table presents factored moment capacities and corresponding ");
        Write_Report_Line("bending stiffnesses computed for common resistance factor values used for ");
        Write_Report_Line("reinforced concrete sections.");
        Report_Blank_Lines(1);
        Write_Report_Line("Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.");
        Write_Report_Line("Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ");
        if (Run_Units_US())
            Write_Report_Line(" No.    for Moment      in-kips        kips         in-kips      kip-in^2  ");
        else if (Run_Units_SI())
            Write_Report_Line(" No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
        Write_Report_Line("-----  ------------  ------------  ------------  ------------  ------------");
        const double phis[3] = {0.65, 0.70, 0.75};
        // Rows are grouped by resistance factor, each group running through all thrusts.
        for (int g = 0; g < 3; ++g) {
            const double phi = phis[g];
            for (int t = 1; t <= n; ++t) {
                double ei = 0.0;
                // The stiffness is read from the curve at the reduced moment. With a capacity of
                // 1000 and factor 0.65 that is 650; between points of moment 600 and 700 with
                // stiffness 5e6 and 4e6, on a segment before the last, it gives 4.5e6. The point
                // count comes from the run-wide tables, so the curves must be copied first.
                Interpolate_EI_at_Moment(t, phi * mc.MC_Mn(t), ei);
                Write_Report_Text(Format_I(t, 4));
                Tab_Report_To(11);
                Write_Report_Text(Report_F(phi, 5, 2));
                Write_Blanks(6);
                Write_Real(mc.MC_Mn(t), 12);
                Write_Blanks(2);
                // The factor reduces the thrust too, so 200 prints as 130 at 0.65, while the
                // stiffness in the row belongs to the curve of the unreduced thrust.
                Write_Real(phi * mc.MC_Thrust(t), 12);
                Write_Blanks(2);
                Write_Real(phi * mc.MC_Mn(t), 12);
                Write_Blanks(2);
                Write_Real(ei, 12);
                End_Report_Line();
            }
            if (g < 2) Write_Report_Line(" ");
        }
    } else {
        // The capacity of a steel section is the moment at the last point of its curve, not a
        // value at a fixed strain, so this table has no strain column and no factored part.
        Write_Report_Line("                                            Nominal    ");
        Write_Report_Line("Load               Axial                    Moment     ");
        Write_Report_Line(" No.              Thrust                   Capacity    ");
        if (Run_Units_US())
            Write_Report_Line("                   kips                     in-kips    ");
        else if (Run_Units_SI())
            Write_Report_Line("                    kN                       kN-m      ");
        Write_Report_Line("----         ----------------          ----------------");
        for (int t = 1; t <= n; ++t) {
            Write_Report_Text(Format_I(t, 3));
            Write_Blanks(10);
            Write_Real(mc.MC_Thrust(t), 16);
            Write_Blanks(10);
            Write_Real(mc.MC_Mn(t), 16);
            End_Report_Line();
        }
        Report_Blank_Lines(1);
        Write_Report_Line("Note that the values in the above table are not factored by a strength");
        Write_Report_Line("reduction factor for LRFD.");
        Report_Blank_Lines(1);
        Write_Report_Line("The value of the strength reduction factor depends on the provisions of the ");
        Write_Report_Line("LRFD code being followed.");
        Report_Blank_Lines(1);
        Write_Report_Line("The above values should be multiplied by the appropriate strength reduction ");
        Write_Report_Line("factor to compute ultimate moment capacity according to the LRFD structural ");
        Write_Report_Line("design standard being followed.");
        Report_Blank_Lines(2);
    }
    End_Report_Line();
    End_Report_Line();
}

}  // namespace korva
