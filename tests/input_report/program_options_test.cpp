// "Program Options and Settings" and the default convergence tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input_report/report.h"
#include "run/run_steps.h"
#include "input_report/report_capture.h"
#include "records/run_records.h"
#include "output/warnings.h"

namespace korva_test {
namespace {

using korva::kGenericUnitsWarning;
using korva::option_flags;
using korva::run_options;
using korva::warning_registry;

// The title block is 80 columns wide. One rule of this length stands above the title and one below
// it, and the title's left padding is worked out from the same width.
const std::string kDashes(80, '-');

// Fills the shared globals with a plain conventional analysis. Fields not listed here, such as
// option_flags and the unit system, stay as they are, so each test calls Reset_Report_Inputs
// first. Tests then override single fields afterwards, because a value written before this call,
// such as a tolerance, would be overwritten.
void Set_Conventional_Run() {
    run_options.i_CodeUSCS = 1;
    run_options.i_CodeSI = 2;
    run_options.i_CodeEIOnly = 2;
    run_options.i_CodeConventional = 3;
    // Matches i_CodeConventional above. Tests that want a run for section properties only set this
    // to 2, the value of i_CodeEIOnly.
    run_options.i_Analysis_Type = 3;
    run_options.IterationsLimit = 100;
    run_options.ConvergenceTolerance = 1.0e-5;
    run_options.MaxDeflectionLimit = 100.0;
    korva::pile_geometry.i_NumPileIncrements = 100;
    korva::pile_case_scalars.i_PrintIncrement = 1;
}

// Runs the section and returns the captured report lines. It also changes global state:
// run_options.ConvergenceTolerance may hold a replacement afterwards, which is why tests read it
// only after this call.
std::vector<std::string> Section_Lines() {
    // The run settles the tolerance before the report prints it.
    return Capture([] {
               korva::Apply_Default_Convergence_Tolerance();
               korva::Keep_PY_Output_Depths();
               korva::Print_Program_Options();
           })
        .report;
}

TEST(Program_Options, WholeSectionOfPlainUSRun) {
    Reset_Report_Inputs(1);
    Set_Conventional_Run();
    // Title of 28 characters starts in column 41 - 14 = 27.
    const std::vector<std::string> expected = {"",
                                               kDashes,
                                               std::string(26, ' ') + "Program Options and Settings",
                                               kDashes,
                                               "",
                                               "Computational Options:",
                                               " - Use unfactored loads in computations (conventional analysis)",
                                               "Engineering Units Used for Data Input and Computations:",
                                               " - US Customary System Units (pounds, feet, inches)",
                                               "",
                                               "Analysis Control Options:",
                                               Label_Line(" - Maximum number of iterations allowed", "         100"),
                                               Label_Line(" - Deflection tolerance for convergence", "  1.0000E-05 in"),
                                               Label_Line(" - Maximum allowable deflection", "    100.0000 in"),
                                               Label_Line(" - Number of pile increments", "         100"),
                                               "",
                                               "Loading Type and Number of Cycles of Loading:",
                                               " - Static loading specified",
                                               "",
                                               " - Use of p-y modification factors for p-y curves not selected",
                                               " - Use of layering correction not selected",
                                               " - No distributed lateral loads are entered",
                                               " - Loading by lateral soil movements acting on pile not selected",
                                               " - Input of shear resistance at the pile tip not selected",
                                               " - Computation of pile-head foundation stiffness matrix not selected",
                                               " - Push-over analysis of pile not selected",
                                               " - Buckling analysis of pile not selected",
                                               "",
                                               "Output Options:",
                                               " - Output files use decimal points to denote decimal symbols.",
                                               " - Values of pile-head deflection, bending moment, shear force, and ",
                                               "   soil reaction are printed for full length of pile.",
                                               Label_Line(" - Printing Increment (nodal spacing of output points)",
                                                          "1"),
                                               " - No p-y curves to be computed and reported for user-specified depths",
                                               " - Print using wide report formats",
                                               "",
                                               "",
                                               ""};
    // Comparing the whole vector makes a missing, extra or reordered line fail, including the
    // three empty lines that close the section.
    EXPECT_EQ(Section_Lines(), expected);
    EXPECT_EQ(run_options.ConvergenceTolerance, 1.0e-5);
}

// Checks which blocks drop out when only bending properties are computed: the control limits and
// the loading block disappear, while units and output format stay. The LRFD, narrow and comma
// settings also exercise the alternatives to the wording in the plain US run.
TEST(Program_Options, EIOnlyRunShowsComputationUnitsAndOutputFormatOnly) {
    Reset_Report_Inputs(2);
    Set_Conventional_Run();
    run_options.i_Analysis_Type = 2;
    option_flags.UseLRFD = true;
    option_flags.PrintNarrowReport = true;
    korva::names_file_data.DecimalMode = "COMMA";
    run_options.ConvergenceTolerance = 0.0;  // replaced without a note: nothing iterates
    const std::vector<std::string> got = Section_Lines();
    const std::vector<std::string> expected = {
        "Computational Options:",
        " - Use Load and Resistance Factors (LRFD) in computations",
        " - Compute nonlinear bending properties of pile only",
        "Engineering Units Used for Data Input and Computations:",
        " - International System Units (kilonewtons, meters, millimeters)",
        "",
        "Output Options:",
        " - Output files use decimal commas to denote decimal symbols.",
        " - Print using narrow report formats",
        "   (Note: Some output information is omitted from the narrow report formats)",
        "",
        "",
        ""};
    // The 5 extra lines are the title block: empty line, rule, title, rule, empty line. With 13
    // expected lines the section must have 18. This has to be an ASSERT, because stepping 5 past
    // the beginning of a shorter vector would be undefined.
    ASSERT_EQ(got.size(), expected.size() + 5);
    EXPECT_EQ(std::vector<std::string>(got.begin() + 5, got.end()), expected);
    // The default of 0.000001 inch expressed in metres: 1.0e-6 * 0.0254 = 2.54e-8. EXPECT_EQ
    // compares doubles exactly, so a result that differs only in the last bit fails.
    EXPECT_EQ(run_options.ConvergenceTolerance, 2.54e-8);
}

// Turns on the options that the plain run leaves off and checks that each swaps or adds its own
// lines in a fixed order.
TEST(Program_Options, OptionLinesFollowTheFlags) {
    Reset_Report_Inputs(1);
    Set_Conventional_Run();
    option_flags.b_Cyclic = true;
    korva::pile_case_scalars.CyclesOfLoading = 2.7;
    option_flags.UsePYModifiers = true;
    option_flags.UseLayeringCorrection = true;
    // The One and All flags are not alternatives: with both set, the report prints a line for one
    // load and another for multiple loads. The soil movement flags below behave the same way.
    option_flags.b_DistLoadOne = option_flags.b_DistLoadAll = true;
    option_flags.b_SoilMovementOne = option_flags.b_SoilMovementAll = true;
    option_flags.UseTipShear = option_flags.ComputeKmatrix = true;
    option_flags.ComputePushover = option_flags.ComputePileBuckling = true;
    // Replaces the two lines about full-length printing and also removes the printing increment
    // line, which has no counterpart in the expected list.
    option_flags.PrintSummaryOnly = true;
    korva::py_output_depths.i_PYPrintMode = 1;
    const std::vector<std::string> got = Section_Lines();
    // Comparison starts at this heading, since the blocks before it do not depend on the flags set
    // here and are covered by the plain US run.
    const int at = Find_Line(got, "Loading Type and Number of Cycles of Loading:");
    // Find_Line gives -1 when the text is absent, and begin() - 1 would be undefined, so the test
    // must stop here.
    ASSERT_GE(at, 0);
    const std::vector<std::string> expected = {
        "Loading Type and Number of Cycles of Loading:",
        " - Cyclic loading specified",
        Label_Line(" - Number of cycles of loading", "           2 cycles "),  // 2.7 truncated
        " - Analysis uses p-y modification factors for p-y curves",
        " - Analysis uses layering correction (Method of Georgiadis)",
        " - Layering correction is not computed if soil above is of same type",
        " - Analysis includes loading by one distributed lateral load acting on pile",
        " - Analysis includes loading by multiple distributed lateral loads acting on pile",
        " - Analysis includes loading by one lateral soil movement profile acting on pile",
        " - Analysis includes loading by multiple lateral soil movement profiles acting on pile",
        " - Analysis includes tip shear resistance for short pile or shaft",
        " - Compute pile-head foundation stiffness matrix  ",
        " - Compute push-over analysis of pile for specified deflections",
        " - Compute buckling analysis of pile for specified loading",
        "",
        "Output Options:",
        " - Output files use decimal points to denote decimal symbols.",
        " - Report only summary tables of pile-head deflection, maximum bending moment,",
        "   and maximum shear force in output report file.",
        " - p-y curves computed and reported at user-specified depths",
        " - Print using wide report formats",
        "",
        "",
        ""};
    EXPECT_EQ(std::vector<std::string>(got.begin() + at, got.end()), expected);
}

// A run whose options name no unit system converts nothing: the echo says
// so where a unit system would be named, and the run counts a warning.
TEST(Program_Options, GenericUnitsAreSaidWithNoConversionAndGenericLengthText) {
    // Both codes lie outside the two named unit systems (1 and 2) and must be treated alike.
    for (const int units : {0, 3}) {
        Reset_Report_Inputs(3);
        Set_Conventional_Run();
        // Overrides the 3 passed to the reset, so that the first pass really runs with code 0.
        run_options.IUNITS = units;
        // The counters are global. Clearing them on each pass lets the check below demand exactly
        // one warning, whatever ran earlier.
        warning_registry.i_WarningCount.fill(0);
        const std::vector<std::string> got = Section_Lines();
        const int at = Find_Line(got, "Engineering Units Used for Data Input and Computations:");
        ASSERT_GE(at, 0);
        EXPECT_EQ(got[at + 1], " - Generic units: the options name no unit system (\"Units USCS\" or \"Units SI\"),");
        EXPECT_EQ(got[at + 2], "   so every value is used as given, with no conversion of units");
        EXPECT_EQ(got[at + 3], "");
        EXPECT_EQ(got[at + 4], "Analysis Control Options:");
        // Offset 6 skips the heading at 4 and the iteration limit at 5. The unit text is the
        // generic "L" where a US run prints "in".
        EXPECT_EQ(got[at + 6], Label_Line(" - Deflection tolerance for convergence", "  1.0000E-05 L"));
        // The counter array is indexed by the negated warning code.
        EXPECT_EQ(warning_registry.i_WarningCount(-kGenericUnitsWarning), 1);
    }
    // The counterpart: a run that names US or SI units must not count the generic warning.
    for (const int units : {1, 2}) {
        Reset_Report_Inputs(units);
        Set_Conventional_Run();
        warning_registry.i_WarningCount.fill(0);
        // The lines are not needed; the call is made for its effect on the warning counters.
        Section_Lines();
        EXPECT_EQ(warning_registry.i_WarningCount(-kGenericUnitsWarning), 0) << units;
    }
}

// One row of the table below. The name doubles as the test suffix, so it must be unique and use
// only letters, digits and underscores, as GoogleTest requires.
struct Tolerance_Case {
    const char* name;
    int units;
    double input;
    double kept;      // the tolerance after the section
    // True only for US rows whose input is replaced. SI and generic rows are replaced silently;
    // the note's text speaks of inches.
    bool reset_line;  // the reset note is printed
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Tolerance_Case. Without it, a failing case would be shown as raw bytes instead of its name.
void PrintTo(const Tolerance_Case& c, std::ostream* os) { *os << c.name; }

class Convergence_Tolerance_Default : public ::testing::TestWithParam<Tolerance_Case> {};

// A tolerance of zero (what a file that never names one leaves) would never
// be met, so each case would run to its iteration limit; it is replaced like
// a negative one, as the note says.
TEST_P(Convergence_Tolerance_Default, ReplacesToleranceThatCannotBeMet) {
    const Tolerance_Case& c = GetParam();
    Reset_Report_Inputs(c.units);
    Set_Conventional_Run();
    // Must follow Set_Conventional_Run, which writes 1.0e-5 into the same field.
    run_options.ConvergenceTolerance = c.input;
    const std::vector<std::string> got = Section_Lines();
    EXPECT_EQ(run_options.ConvergenceTolerance, c.kept);
    // The wording says "of 0" for negative and not-a-number inputs too, so one search text serves
    // all rows.
    const int note = Find_Line(got, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
    if (c.reset_line) {
        ASSERT_GE(note, 0);
        // After the output options, followed by an empty line and the three closing ones.
        EXPECT_EQ(got[note - 1], " - Print using wide report formats");
        // The note, one empty line and three closing ones make five lines from the note's index
        // on. In the 38-line plain US report the note would land at index 35, giving 35 + 5 = 40
        // lines.
        EXPECT_EQ(static_cast<int>(got.size()), note + 5);
    } else {
        EXPECT_EQ(note, -1);
    }
}

// US runs fall back to 1.0e-6, while SI and generic runs both fall back to 2.54e-8. The
// not-a-number row matters because NaN compares false with everything: a check written as
// "tolerance <= 0" would let it through, whereas "not greater than 0" catches it. The given rows
// show that positive input is kept unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, Convergence_Tolerance_Default,
                         ::testing::Values(Tolerance_Case{"us_negative", 1, -1.0, 1.0e-6, true},
                                           Tolerance_Case{"us_zero", 1, 0.0, 1.0e-6, true},
                                           Tolerance_Case{"us_not_a_number", 1, std::nan(""), 1.0e-6, true},
                                           Tolerance_Case{"us_given", 1, 2.0e-5, 2.0e-5, false},
                                           Tolerance_Case{"si_negative", 2, -1.0, 2.54e-8, false},
                                           Tolerance_Case{"si_zero", 2, 0.0, 2.54e-8, false},
                                           Tolerance_Case{"si_given", 2, 2.54e-7, 2.54e-7, false},
                                           Tolerance_Case{"generic_zero", 3, 0.0, 2.54e-8, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Program_Options, ToleranceLineShowsTheValueAsInput) {
    // The control line echoes the input; the replacement is stated after it.
    Reset_Report_Inputs(1);
    Set_Conventional_Run();
    // Section_Lines replaces this zero before printing, yet the echo must still read 0.0000E+00
    // and not the default 1.0000E-06. The input therefore has to survive the replacement.
    run_options.ConvergenceTolerance = 0.0;
    const std::vector<std::string> got = Section_Lines();
    EXPECT_NE(Find_Line(got, Label_Line(" - Deflection tolerance for convergence", "  0.0000E+00 in")), -1);
}

}  // namespace
}  // namespace korva_test

namespace korva_test {
namespace {

// The same US units and zero tolerance print the note in a conventional run, so the analysis type
// alone suppresses it here. The earlier test of a properties-only run uses SI, where no note
// appears in either case, and so cannot show this.
TEST(Program_Options, SectionPropertiesOnlyRunGetsDefaultToleranceWithoutNote) {
    Reset_Report_Inputs(1);
    Set_Conventional_Run();
    run_options.i_Analysis_Type = 2;
    run_options.ConvergenceTolerance = 0.0;
    const std::vector<std::string> got = Section_Lines();
    EXPECT_EQ(run_options.ConvergenceTolerance, 1.0e-6);
    EXPECT_EQ(Find_Line(got, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"), -1);
    // The last three lines are the empty closing ones, so the fourth from the end must be the
    // final output option. A note or any other line slipped in between would shift it.
    EXPECT_EQ(got[got.size() - 4], " - Print using wide report formats");
}

}  // namespace
}  // namespace korva_test
