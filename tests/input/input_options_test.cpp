// The OPTIONS section: keyword lines, value lines and their limit checks.
#include <gtest/gtest.h>

#include "records/pile_records.h"
#include "input/input_keywords.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "reader_harness.h"

namespace korva {
namespace {

using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;

std::string Options(const std::string& lines) { return "OPTIONS\n" + lines + "END OPTIONS\nEND\n"; }

// Reads two files in a row over the same records: the first switches the options on, the second
// switches most of them back, so both value words of a pair are seen to act.
TEST(Input_Options, KeywordPairsSetAndClearFlags) {
    Reset_Input_Records();
    auto r = Read_Input_Text(
        Options("Units USCS\nUseLRFD YES\nUseLayeringCorrection YES\nUseinSoilsofSameType YES\n"
                "UseOpppositeDirectionLoadforBatterandSoilMovement NO\nComputeEIOnly YES\nLoading CYCLIC\n\n 250\n"
                "UsePYModifiers YES\nUseTipShear YES\nUseDistributedLoading ALL\nUseSoilMovement ONE\n"
                "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\nPrintPYCurves YES\n"
                "PrintSummaryOnly YES\nPrintNarrowReport YES\nComputeShearCapacity YES\nComputeInteraction YES\n"
                "ACI318\n"));
    ASSERT_EQ(r.error, 0) << r.report;
    // A reference, not a copy: the checks after the second read see the flags as that read left
    // them.
    const Option_Flags& f = option_flags;
    // The unit codes seen in these tests are 0 for generic units, 1 for USCS and 2 for SI.
    EXPECT_EQ(run_options.IUNITS, 1);
    EXPECT_TRUE(f.UseLRFD && f.UseLayeringCorrection && f.UseinSoilsofSameType);
    EXPECT_FALSE(f.UseOpppositeDirectionLoadforBatterandSoilMovement);
    // ComputeEIOnly sets no flag checked here but the analysis type: YES gives 2, and NO gives 3
    // in the second read.
    EXPECT_EQ(run_options.i_Analysis_Type, 2);
    EXPECT_TRUE(f.b_Cyclic);
    // The cycles stand on the line after "Loading CYCLIC". The blank line between them and the
    // leading blank in " 250" must both be passed over.
    EXPECT_DOUBLE_EQ(pile_case_scalars.CyclesOfLoading, 250.0);
    EXPECT_TRUE(f.UsePYModifiers);
    // YES also sets the number of modifier points to 1, although this input has no section giving
    // such points; NO puts it back to 0.
    EXPECT_EQ(py_modification_factors.i_NumPYModifierPoints, 1);
    EXPECT_TRUE(f.UseTipShear);
    // ALL and ONE exclude each other, so each must set its own flag and leave the other clear. NO
    // clears both, as the second read shows.
    EXPECT_TRUE(f.b_DistLoadAll && !f.b_DistLoadOne);
    EXPECT_TRUE(f.b_SoilMovementOne && !f.b_SoilMovementAll);
    EXPECT_TRUE(f.ComputeKmatrix && f.ComputePushover && f.ComputePileBuckling);
    EXPECT_TRUE(f.PrintPYCurves);
    EXPECT_EQ(py_output_depths.i_PYPrintMode, 1);
    // One option drives two opposite flags: YES sets PrintSummaryOnly and clears
    // b_PrintFullReport, NO does the reverse.
    EXPECT_TRUE(f.PrintSummaryOnly && !f.b_PrintFullReport);
    EXPECT_TRUE(f.PrintNarrowReport && f.ComputeShearCapacity && f.ComputeInteraction);
    // ComputeInteraction YES takes the design code from the next line; "ACI318" is stored as 2.
    EXPECT_EQ(run_options.i_InteractionCode, 2);

    // Cleared by hand so that the 5 expected below can come only from the value line of the second
    // read.
    pile_case_scalars.i_PrintIncrement = 0;
    // No reset comes before this read. It has to start from what the first file set, or the last
    // check of this test, on options left out, would show nothing.
    r = Read_Input_Text(
        Options("Units SI\nUseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\nUseDistributedLoading NO\n"
                "UseSoilMovement ALL\nPrintPYCurves NO\nPrintSummaryOnly NO\n5\nComputeInteraction NO\n"));
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(run_options.IUNITS, 2);
    EXPECT_FALSE(f.UseLRFD);
    EXPECT_EQ(run_options.i_Analysis_Type, 3);
    EXPECT_FALSE(f.b_Cyclic);
    EXPECT_EQ(py_modification_factors.i_NumPYModifierPoints, 0);
    EXPECT_FALSE(f.b_DistLoadAll || f.b_DistLoadOne);
    // The first file chose ONE. Changing to ALL must also clear the flag for ONE, or both would be
    // set at once.
    EXPECT_TRUE(f.b_SoilMovementAll && !f.b_SoilMovementOne);
    EXPECT_EQ(py_output_depths.i_PYPrintMode, 0);
    EXPECT_TRUE(!f.PrintSummaryOnly && f.b_PrintFullReport);
    // PrintSummaryOnly NO is followed by a value line, the print increment, while YES in the first
    // file takes none.
    EXPECT_EQ(pile_case_scalars.i_PrintIncrement, 5);
    EXPECT_FALSE(f.ComputeInteraction);
    // Flags the file leaves out keep the first file's values.
    EXPECT_TRUE(f.UseLayeringCorrection && f.ComputeKmatrix);
}

// Blank lines are skipped; a line that resembles no option is skipped too,
// but no longer without a word: each draws warning -383 naming its line (a
// stray value line after an option that takes none changes the run as
// little as a note does, and both are told). Lines that are an option
// misspelt are refused: Misspelt_Options below.
TEST(Input_Options, LinesResemblingNoOptionAreSkippedWithAWarning) {
    Reset_Input_Records();
    // Set beforehand so that a skipped line wrongly taken for an option would have a flag to
    // disturb; "Use the options below" begins like several keywords.
    option_flags.UseLRFD = true;
    const auto r = Read_Input_Text(
        Options("\n   \nsome comment\n* steel pipe, 24 in\n1.0E-5\nUse the options below\nLoad cases follow\n"));
    EXPECT_EQ(r.error, 0) << r.report;
    EXPECT_TRUE(option_flags.UseLRFD);
    EXPECT_EQ(warning_registry.i_WarningCount(383), 5);
    // The file's signature line comes first: "OPTIONS" is line 2.
    for (const char* named :
         {"Line 5 of the input data file:\nsome comment\n", "Line 7 of the input data file:\n1.0E-5\n",
          "Line 9 of the input data file:\nLoad cases follow\n"})
        EXPECT_NE(r.report.find(named), std::string::npos) << named << r.report;
    // The blank line must not be named: only lines with text on them are worth a warning.
    EXPECT_EQ(r.report.find("Line 3 of"), std::string::npos) << r.report;
}

// A value line where the option before it takes none: the cycles meant for
// "Loading CYCLIC" after "Loading STATIC".
TEST(Input_Options, AValueLineAfterAnOptionWithoutOneIsWarnedOf) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(Options("Loading STATIC\n10\n"));
    EXPECT_EQ(r.error, 0) << r.report;
    EXPECT_NE(r.report.find("A value line where the option before it, \"Loading STATIC\", takes none?"),
              std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find("Line 4 of the input data file:\n10\n"), std::string::npos) << r.report;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The line is given without its line end, which the test adds; problem and solution
// are whole paragraphs, their lead words included.
struct Misspelt_Case {
    const char* name;
    std::string line;
    std::string problem;
    std::string solution;
};

// CTest and failures name the case in words.
void PrintTo(const Misspelt_Case& c, std::ostream* os) { *os << c.name; }

class Misspelt_Options : public ::testing::TestWithParam<Misspelt_Case> {};

// An option in another case or spacing, within two edits of one, or with a
// value word it does not take would leave its option as an earlier run set
// it (a run in generic units, no layering correction, static loading). The
// error names the line, shows it, and gives the accepted spelling; nothing
// after the line is read.
TEST_P(Misspelt_Options, AreInputErrorsGivingTheAcceptedSpelling) {
    Reset_Input_Records();
    const Misspelt_Case& c = GetParam();
    // "UseLRFD YES" follows as a probe: if the reader went on past the refused line, the flag
    // would be set and the check below would fail.
    const auto r = Read_Input_Text(Options(c.line + "\nUseLRFD YES\n"));
    // The returned code is the printed number plus 100: 199 here for "Input Error No. 99" and
    // INP00099.
    EXPECT_EQ(r.error, 199);
    EXPECT_EQ(run_options.IUNITS, 0);
    EXPECT_FALSE(option_flags.UseLayeringCorrection || option_flags.b_Cyclic || option_flags.UseLRFD);
    // Built as one string and searched as a whole, so the order and the blank lines between the
    // parts are checked too. The line is echoed as read: in the trailing_tab case the tab must
    // still be there.
    const std::string block = "***** Input Error No. 99 *****\n\n" + c.problem + "\n" + c.solution +
                              "\n\nLine 3 of the input data file:\n" + c.line + "\n\n\n" +
                              "Korva ended prematurely due to input error number INP00099\n";
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
    EXPECT_NE(r.runtime.find("Line 3 of the input data file:\n" + c.line + "\n"), std::string::npos) << r.runtime;
}

// Shared by the cases that come close to one complete option, where a single spelling can be
// offered. The others have a known keyword with a wrong, missing or surplus word and bring a text
// of their own.
const std::string kNotAsWritten =
    "Problem:  This line is not an option as written: option lines must be written exactly, letter case and "
    "blanks included.";

// "UseLayringCorection NO" lacks an e and an r, which is two edits, so one spelling is offered.
// "Units METRIC" is near no complete option, but its keyword is known, so the answer lists each
// value word it takes. Where the accepted option needs a value line, the solution also gives that
// line's content and range, such as 40 to 500 increments.
INSTANTIATE_TEST_SUITE_P(
    Cases, Misspelt_Options,
    ::testing::Values(
        Misspelt_Case{"units_si_lower", "Units si", kNotAsWritten,
                      "Solution: Write the option as \"Units SI\", exactly as written here."},
        Misspelt_Case{"keyword_lower", "units SI", kNotAsWritten,
                      "Solution: Write the option as \"Units SI\", exactly as written here."},
        Misspelt_Case{"units_metric", "Units METRIC",
                      "Problem:  The option \"Units\" does not take the value word \"METRIC\".",
                      "Solution: Write the option as \"Units USCS\" or \"Units SI\", exactly as written here."},
        Misspelt_Case{"keyword_misspelt", "UseLayeringCorection YES", kNotAsWritten,
                      "Solution: Write the option as \"UseLayeringCorrection YES\", exactly as written here."},
        Misspelt_Case{"value_word_lower", "UseLayeringCorrection yes", kNotAsWritten,
                      "Solution: Write the option as \"UseLayeringCorrection YES\", exactly as written here."},
        Misspelt_Case{"loading_cyclic", "Loading Cyclic", kNotAsWritten,
                      "Solution: Write the option as \"Loading CYCLIC\", exactly as written here. The line after "
                      "it holds the number of cycles of loading (2 to 5000)."},
        Misspelt_Case{"two_edits", "UseLayringCorection NO", kNotAsWritten,
                      "Solution: Write the option as \"UseLayeringCorrection NO\", exactly as written here."},
        Misspelt_Case{"two_blanks", "UseLRFD  NO", kNotAsWritten,
                      "Solution: Write the option as \"UseLRFD NO\", exactly as written here."},
        Misspelt_Case{"leading_blanks", "  Units SI", kNotAsWritten,
                      "Solution: Write the option as \"Units SI\", exactly as written here."},
        Misspelt_Case{"trailing_tab", "Units SI\t", kNotAsWritten,
                      "Solution: Write the option as \"Units SI\", exactly as written here."},
        Misspelt_Case{"end_options_lower", "End Options", kNotAsWritten,
                      "Solution: Write the option as \"END OPTIONS\", exactly as written here."},
        Misspelt_Case{"unknown_value_word", "Loading DYNAMIC",
                      "Problem:  The option \"Loading\" does not take the value word \"DYNAMIC\".",
                      "Solution: Write the option as \"Loading STATIC\" or \"Loading CYCLIC\", exactly as written "
                      "here."},
        Misspelt_Case{"three_value_words", "UseSoilMovement PARTLY",
                      "Problem:  The option \"UseSoilMovement\" does not take the value word \"PARTLY\".",
                      "Solution: Write the option as \"UseSoilMovement ONE\", \"UseSoilMovement ALL\" or "
                      "\"UseSoilMovement NO\", exactly as written here."},
        Misspelt_Case{"value_word_missing", "UseTipShear",
                      "Problem:  The option \"UseTipShear\" needs its value word on the same line.",
                      "Solution: Write the option as \"UseTipShear YES\" or \"UseTipShear NO\", exactly as written "
                      "here."},
        Misspelt_Case{"value_on_option_line", "NumberPileIncrements 100",
                      "Problem:  The option \"NumberPileIncrements\" stands alone on its line; its value goes on "
                      "the line after it.",
                      "Solution: Write the option as \"NumberPileIncrements\", exactly as written here. The line "
                      "after it holds the number of pile increments (40 to 500)."},
        Misspelt_Case{"cycles_on_option_line", "Loading CYCLIC 10",
                      "Problem:  Nothing may follow the value word of the option \"Loading\" on its line.",
                      "Solution: Write the option as \"Loading STATIC\" or \"Loading CYCLIC\", exactly as written "
                      "here."}),
    [](const auto& info) { return std::string(info.param.name); });

// Every accepted line of the reader's own table is taken as it stands (the
// near-miss check never refuses an option written exactly).
TEST(Input_Options, EveryAcceptedLineIsTaken) {
    for (const Option_Line& option : Option_Lines()) {
        // Entries of the table with no apply function are left out of this check.
        if (option.apply == nullptr) continue;
        Reset_Input_Records();
        std::string lines = Option_Line_Text(option) + "\n";
        // A non-empty value_line marks an option that reads the line after it. Without that line
        // the reader would take "END OPTIONS" in its place.
        if (!option.value_line.empty()) {
            // 100 lies within the limits for increments (40 to 500), iterations (30 to 1000) and
            // cycles (2 to 5000). The interaction code needs a name and the tolerance a small
            // number. A new option that cannot take 100 needs a branch of its own here.
            lines += option.keyword == "ComputeInteraction"     ? "ACI318\n"
                     : option.keyword == "ConvergenceTolerance" ? "1.0E-5\n"
                                                                : "100\n";
        }
        // US units are chosen first so that the tolerance is held to a limit at all; in generic
        // units it is not tested.
        const auto r = Read_Input_Text(Options("Units USCS\n" + lines));
        EXPECT_EQ(r.error, 0) << Option_Line_Text(option) << "\n" << r.report;
    }
}

// One value line at or beyond a limit. Unlike Misspelt_Case, lines may hold several lines and
// carries its own line ends, since a case may need "Units" before the tested option.
struct Limit_Case {
    const char* name;
    std::string lines;
    // 0 where the value is accepted, otherwise the printed error number plus 100, such as 155 for
    // "No. 55".
    int error;
    std::string block;  // expected on the report ("" = nothing)
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// Limit_Case.
void PrintTo(const Limit_Case& c, std::ostream* os) { *os << c.name; }

class Option_Limits : public ::testing::TestWithParam<Limit_Case> {};

TEST_P(Option_Limits, AreCheckedAsRead) {
    Reset_Input_Records();
    const Limit_Case& c = GetParam();
    const auto r = Read_Input_Text(Options(c.lines));
    EXPECT_EQ(r.error, c.error);
    // Accepted cases have no text to look for and are judged by the error code alone.
    if (!c.block.empty()) {
        EXPECT_NE(r.report.find(c.block), std::string::npos) << r.report;
    }
}

// Counts are tried on both sides of each limit: 40 and 500 increments pass, 39 and 501 do not. The
// upper tolerance limit follows the units: 0.1 inches is 2.54E-3 m, so in SI 0.0025 passes and
// 0.003 is refused, while 5.0 passes in generic units. The texts are matched character by
// character, spelling and blanks included, so a change of wording in the reader must be made here
// too.
INSTANTIATE_TEST_SUITE_P(
    Cases, Option_Limits,
    ::testing::Values(
        Limit_Case{"increments_40", "NumberPileIncrements\n40\n", 0, ""},
        Limit_Case{"increments_500", "NumberPileIncrements\n500\n", 0, ""},
        Limit_Case{"increments_39", "NumberPileIncrements\n39\n", 155,
                   "**** Input Data Error No. 55 ****\n\nProblem:  The number of pile increments is less than 40.\n\n"
                   "Solution: Increase the number of pile increments to more than 40, preferably more than 100 "
                   "increments.\n"},
        Limit_Case{"increments_501", "NumberPileIncrements\n501\n", 156,
                   "**** Input Data Error No. 56 ****\n\nProblem:  The number of pile increments is more than 500.\n\n"
                   "Solution: Limit the number of pile increments to 500 or less.\n"},
        Limit_Case{"iterations_30", "IterationsLimit\n30\n", 0, ""},
        Limit_Case{"iterations_1000", "IterationsLimit\n1000\n", 0, ""},
        Limit_Case{"iterations_29", "IterationsLimit\n29\n", 181,
                   "***** Input Data Error No. 81 *****\n\nProblem: Input value for iterations limit = 29 and is "
                   "less than 30 iteractions\nSolution:  Correct input value to be between 30 and 1000 "
                   "iterations.\n\nLine "},
        Limit_Case{"iterations_1001", "IterationsLimit\n1001\n", 181,
                   "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions\n"},
        Limit_Case{"deflection_zero", "MaxDeflectionLimit\n0.0\n", 175,
                   "\n**** Input Data Error No. 75 ****\n\nProblem:  Input value for limiting pile deflection "
                   "cannot be less than or equal to zero.\nSolution: Enter a value greater than zero. The "
                   "recommended value is 100 inches or 2.54 meters.\n\n"},
        Limit_Case{"us_tolerance_1e15_small_accepted", "Units USCS\nConvergenceTolerance\n1.0E-15\n", 0, ""},
        Limit_Case{"us_tolerance_too_small", "Units USCS\nConvergenceTolerance\n1.0E-21\n", 165,
                   "\n**** Input Data Error No. 65 ****\n\nInput value for convergence tolerance is too small "
                   "(less than 1E-10 inches).\nThe recommended value for convergence tolerance is 0.00001 "
                   "inches.\n\n"},
        Limit_Case{"us_tolerance_too_large", "Units USCS\nConvergenceTolerance\n0.11\n", 166,
                   "Input value for convergence tolerance is too large (more than 0.1 inches). \n"},
        Limit_Case{"si_tolerance_too_small", "Units SI\nConvergenceTolerance\n2.0E-22\n", 167,
                   "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \nThe "
                   "recommended value for convergence tolerance is 2.54E-7 meters.\n"},
        Limit_Case{"si_tolerance_too_large", "Units SI\nConvergenceTolerance\n0.003\n", 168,
                   "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"},
        Limit_Case{"si_tolerance_in_range", "Units SI\nConvergenceTolerance\n0.0025\n", 0, ""},
        Limit_Case{"generic_units_untested", "ConvergenceTolerance\n5.0\n", 0, ""},
        Limit_Case{"interaction_code_with_text", "ComputeInteraction YES\nAASHTO more text\n", 0, ""},
        Limit_Case{"interaction_code_lower_case", "ComputeInteraction YES\naashto\n", 199,
                   "INPUT ERROR - Unrecognized command for interaction code option\n\n\n***** Input Error No. 99 "
                   "*****\n\nThe following line is unrecognized or is out-of-order\n\nComputeInteraction YES "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Input_Options, ErrorStopsReadingAtOnce) {
    Reset_Input_Records();
    run_options.IUNITS = 0;
    const auto r = Read_Input_Text(Options("NumberPileIncrements\n39\nUnits SI\n"));
    EXPECT_EQ(r.error, 155);
    // The value is stored before its limit is checked, so the refused 39 stays in the record after
    // the error.
    EXPECT_EQ(pile_geometry.i_NumPileIncrements, 39);
    // "Units SI" stands after the refused value; had it been read, this would be 2.
    EXPECT_EQ(run_options.IUNITS, 0);
    // The block goes to the runtime-message file first, then to the report.
    EXPECT_NE(r.runtime.find("**** Input Data Error No. 55 ****"), std::string::npos);
}

TEST(Input_Options, ToleranceUsesUnitsSetSoFar) {
    Reset_Input_Records();
    // Stands for SI units left by an earlier run, since this file names its units only after the
    // tolerance.
    run_options.IUNITS = 2;
    // 0.05 is above the SI limit although the file goes on to choose US units.
    const auto r = Read_Input_Text(Options("ConvergenceTolerance\n0.05\nUnits USCS\n"));
    EXPECT_EQ(r.error, 168);
}

TEST(Input_Options, InteractionCodeTable) {
    // The names are matched with their letter case: "aashto" is refused with error 199 in the
    // limit cases above.
    for (const auto& [text, code] : {std::pair{"AASHTO", 1}, std::pair{"ACI318", 2}, std::pair{"Eurocode2", 3}}) {
        Reset_Input_Records();
        const auto r = Read_Input_Text(Options(std::string("ComputeInteraction YES\n") + text + "\n"));
        EXPECT_EQ(r.error, 0);
        EXPECT_EQ(run_options.i_InteractionCode, code) << text;
    }
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// An em space is three bytes but one character: the near miss is measured in
// characters, so the refusal names the option meant (by bytes it was three
// edits away, no option, and the line was skipped without a word).
TEST(Input_Options, ACharacterOutsideASCIIIsRefusedWithItsColumnAndTheOptionMeant) {
    Reset_Input_Records();
    // The three escaped bytes are the UTF-8 form of U+2003. A hex escape runs on through every hex
    // digit after it; it ends here because Y is not one, so a value word starting with A to F
    // would need the literal split.
    const auto r = Read_Input_Text(Options("Units USCS\nComputeKmatrix\xE2\x80\x83YES\n"));
    EXPECT_EQ(r.error, 199) << r.report;
    // "ComputeKmatrix" has 14 letters, which puts the em space at column 15.
    EXPECT_NE(r.report.find("holds the character U+2003 (a space of typesetting) at column 15"), std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find("Solution: Write the option as \"ComputeKmatrix YES\""), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("Line 4 of the input data file:\nComputeKmatrix\xE2\x80\x83YES\n"), std::string::npos)
        << r.report;
}

}  // namespace
}  // namespace korva
