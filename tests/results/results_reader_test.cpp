// The reader of a run's outputs where they are odd: numbers in every form the
// engine writes, files missing, cut short or not the engine's at all, blocks
// that hold more lines than they used to.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>

#include "results/results.h"
#include "results/text/number_text.h"
#include "results/reading/results_reading.h"
#include "results/text/text_fields.h"
#include "results_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace korva_results;

// A row with is_number true and a NaN value is a field that Parse_Real accepts as well formed
// although it holds no value, such as "Not-a-Number"; a refused field has is_number false and is
// expected to leave NaN as well.
struct Real_Text {
    const char* text;
    char decimal;
    bool is_number;
    double value;  // NaN: no value
};

// CTest and failures name the case in words.
void PrintTo(const Real_Text& c, std::ostream* os) { *os << "\"" << c.text << "\" with '" << c.decimal << "'"; }

class RealFields : public ::testing::TestWithParam<Real_Text> {};

TEST_P(RealFields, ReadAsTheEngineWritesThem) {
    // The value starts at 0.0 rather than NaN, so a row that expects NaN passes only if Parse_Real
    // itself stores it, on refusal too.
    double value = 0.0;
    EXPECT_EQ(Parse_Real(GetParam().text, GetParam().decimal, value), GetParam().is_number);
    // NaN is unequal to itself, so a row without a value needs its own check; EXPECT_EQ would fail
    // on it even when the reading is right.
    if (std::isnan(GetParam().value))
        EXPECT_TRUE(std::isnan(value));
    else
        EXPECT_EQ(value, GetParam().value);
}

// The accepted texts include exponents of three digits without their letter ("1.0000000+100" is
// 1e100), a bare trailing point and a shortened "Not-a-N". A comma is read only where the row's
// decimal mark is a comma: "0,2472" with '.' must be refused whole, not read as 0 up to the comma.
INSTANTIATE_TEST_SUITE_P(
    Texts, RealFields,
    ::testing::Values(Real_Text{"  1.2345678E+00", '.', true, 1.2345678},
                      Real_Text{" -9.6865604E-05", '.', true, -9.6865604e-05},
                      Real_Text{"  1.0000000+100", '.', true, 1e100},
                      Real_Text{" -2.5000000-123", '.', true, -2.5e-123}, Real_Text{"    10000.", '.', true, 10000.0},
                      Real_Text{"   0,2472", ',', true, 0.2472}, Real_Text{"  7,39E+10", ',', true, 7.39e10},
                      Real_Text{"  Not-a-Number", '.', true, kNone}, Real_Text{"  Not-a-N", '.', true, kNone},
                      Real_Text{"***************", '.', false, kNone}, Real_Text{"", '.', false, kNone},
                      Real_Text{"   N/A", '.', false, kNone}, Real_Text{"0,2472", '.', false, kNone},
                      Real_Text{"1.5.2", '.', false, kNone}));

// The significant digits of a number's text: "-0.00120e5" gives "12".
std::string Significant_Digits(const std::string& text) {
    // Works in one pass over the text before the exponent: a zero is skipped while no other digit
    // has been kept, sign and point are dropped, and trailing zeros are taken off at the end.
    // "10.50" gives "105", and a zero of any form gives an empty string.
    std::string digits;
    for (char c : text.substr(0, text.find_first_of("eE"))) {
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

TEST(NumberText, ShortestTextReadsBackAsTheSameDouble) {
    // The fixed seed makes each run of the test draw the same values, so a failure can be
    // repeated.
    std::mt19937_64 random(27);
    std::uniform_int_distribution<int> exponent(-40, 40);
    std::uniform_int_distribution<long long> mantissa(0, 99999999);
    for (int i = 0; i < 200000; ++i) {
        double v = 0.0;
        // The four kinds of value take turns by i, which gives each of them 50,000 of the 200,000
        // rounds.
        switch (i % 4) {
            case 0: {  // eight digits, as the plot-data file writes them
                char text[32];
                std::snprintf(text, sizeof text, "%lldE%d", mantissa(random), exponent(random));
                v = std::strtod(text, nullptr);
                break;
            }
            // Most twelfths have no finite decimal form, so the rounding to a decimal has real
            // work to do before the text is made.
            case 1: v = Nearest_Twelve_Digit_Decimal(static_cast<double>(mantissa(random)) / 12.0); break;
            // Sevenths scaled by a power of ten mostly need 16 or 17 digits to read back exactly,
            // the long end of what the shortest form has to write.
            case 2: v = static_cast<double>(mantissa(random)) / 7.0 * std::pow(10.0, exponent(random)); break;
            default: {  // any finite double
                // Any 64 bits form some double, so this draw also reaches subnormals and the
                // extremes of the exponent. Infinities and NaN are replaced by 1.5, since a NaN
                // could never equal itself in the check below.
                const std::uint64_t bits = random();
                std::memcpy(&v, &bits, sizeof v);
                if (!std::isfinite(v)) v = 1.5;
            }
        }
        // Odd rounds are kinds 1 and 3, so those are negated, while the eight-digit and the
        // sevenths values stay at zero or above. The random bits of kind 3 carry either sign
        // already.
        if (i % 2) v = -v;
        std::string text;
        Append_Shortest(text, v);
        // The text must give back the same double, not merely a close one. The comparison counts
        // -0.0 and 0.0 as equal, so the sign of a zero is not held to here. ASSERT stops at the
        // first failure instead of repeating it for thousands of values.
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
        // As few digits as the standard shortest form (which writes large
        // whole numbers out in full, digits past the shortest included).
        if (std::fabs(v) >= 1e15) continue;
        char reference[40];
        // std::to_chars writes no terminating null, so the string below is built from the start of
        // the buffer and this end pointer. The longest shortest form of a double is 24 characters,
        // well within the 40.
        const char* end = std::to_chars(reference, reference + sizeof reference, v).ptr;
        // Only the digits are compared, so the two texts may place the point or write the exponent
        // differently and still agree; a digit too many or too few shows up.
        EXPECT_EQ(Significant_Digits(text), Significant_Digits(std::string(static_cast<const char*>(reference), end)))
            << text;
    }
}

TEST(NumberText, FieldsReadAsTheStandardReadingDoes) {
    std::mt19937_64 random(28);
    std::uniform_real_distribution<double> unit(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-120, 120);
    for (int i = 0; i < 100000; ++i) {
        char field[40];
        // The width of 15 with seven decimals has room for a sign and a three-digit exponent:
        // "-1.2345678E-105" fills it exactly.
        std::snprintf(field, sizeof field, "%15.7E", unit(random) * std::pow(10.0, exponent(random)));
        std::string text = field;
        // Three-digit exponents lose their letter, as in the engine's fields.
        const std::size_t e = text.find('E');
        // From the letter to the end, "E+105" is five characters and "E+05" four, so only
        // three-digit exponents lose the letter: "1.2345678E+105" becomes "1.2345678+105".
        if (text.size() - e == 5) text.erase(e, 1);
        double value = 0.0;
        ASSERT_TRUE(Parse_Real(text, '.', value)) << text;
        // The reference is read from the field that still has its letter. Given "1.2345678+105",
        // strtod would stop at the second sign and return 1.2345678.
        EXPECT_EQ(value, std::strtod(field, nullptr)) << text;
    }
}

// One run of an example, its files kept for the tests to cut or remove.
struct Example_Run {
    korva_test::Scratch_Run scratch;
    int status = -1;
    Run_Output_Files files;
    explicit Example_Run(const std::string& example, const std::string& arguments = "") {
        status = korva_results_test::Run_Korva(scratch, fs::path(KORVA_EXAMPLES) / example, arguments).status;
        // The outputs are named after "pile" whatever the example is called. The paths are given
        // by position, so their order must stay that of the members of Run_Output_Files: the
        // input, the report, the plot data, the messages.
        files = {(scratch.dir / "pile.txt").string(), (scratch.dir / "pile.report.txt").string(),
                 (scratch.dir / "pile.plot.txt").string(), (scratch.dir / "pile.messages.txt").string()};
    }
    // The files are read anew at each call, so a test can cut, swap or remove one and then read
    // again. The completion is made up by the caller, not taken from the run: code stands in it as
    // given, whatever status the run ended with.
    Run_Results Read(int code = 0) const { return Read_Run_Results(files, {code, "words", 0}, '.'); }
};

// The part has to lie within a single entry; text that runs from one entry into the next is not
// found.
bool Mentions(const std::vector<std::string>& missing, const std::string& part) {
    for (const std::string& m : missing)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

// The pointer leads into r.cases, so r must outlive it and its cases must not change while it is
// in use; a temporary Run_Results would leave it dangling. A number that no case has gives
// nullptr, which callers check before use.
const Load_Case* Case_Of(const Run_Results& r, int number) {
    for (const Load_Case& c : r.cases)
        if (c.number == number) return &c;
    return nullptr;
}

TEST(CutShortPlotData, KeepsTheNodesWrittenAndSaysWhichAreMissing) {
    Example_Run run("soft_clay_pile.txt");
    const std::string plot = korva_test::Read_File(run.files.plot);
    // Cut inside the nodes of case 2: after its 9a record and 40 node records.
    const std::size_t case_2 = plot.find("    2    1  ");
    // Without this stop a failed search would go unnoticed: the next find would return npos as
    // well, and npos + 1 wraps to 0, which puts the cut among the first lines of the file.
    ASSERT_NE(case_2, std::string::npos);
    // The cut starts at the line after the 9a record, and each of the 40 steps below moves it to
    // the start of the next line, so it ends just behind the 40th node.
    std::size_t cut = plot.find('\n', case_2) + 1;
    for (int k = 0; k < 40; ++k) cut = plot.find('\n', cut) + 1;
    korva_test::Write_File(run.files.plot, plot.substr(0, cut + 30));  // and 30 characters of the next line
    const Run_Results r = run.Read();
    const Load_Case* c2 = Case_Of(r, 2);
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(Row_Count(c2->nodes), 40u);  // the cut line is not half read
    EXPECT_TRUE(Mentions(r.missing, "nodes of load case 2: 40 of 121"));
    EXPECT_TRUE(Mentions(r.missing, "last line is cut short"));
    // Case 3 lies wholly behind the cut. A range of one case is still worded as a range, "3 to 3".
    EXPECT_TRUE(Mentions(r.missing, "results of load cases 3 to 3"));
    // The summary records never came: no case has a largest moment.
    for (const Load_Case& c : r.cases) EXPECT_TRUE(std::isnan(c.summary.max_moment.value)) << c.number;
    const Load_Case* c1 = Case_Of(r, 1);
    ASSERT_NE(c1, nullptr);
    // Case 1 ends before the cut and keeps all its 121 nodes, so the damage stays with the cases
    // it touched.
    EXPECT_EQ(Row_Count(c1->nodes), 121u);
}

TEST(CutShortReport, SaysItEndsEarly) {
    Example_Run run("steel_pipe_pile.txt");
    const std::string report = korva_test::Read_File(run.files.report);
    // The report is halved by characters, wherever that falls in a line, while the plot-data file
    // stays whole; this shows which of the results depend on the report.
    korva_test::Write_File(run.files.report, report.substr(0, report.size() / 2));
    const Run_Results r = run.Read();
    EXPECT_TRUE(Mentions(r.missing, "report: it ends before"));
    // The numbers still come whole from the plot-data file.
    EXPECT_EQ(r.cases.size(), 3u);
    for (const Load_Case& c : r.cases) EXPECT_EQ(Row_Count(c.nodes), 141u);
}

TEST(MissingFiles, GiveAModelThatSaysSo) {
    Example_Run run("special_analyses.txt");
    // With both files gone, each must be named as missing on its own. No cases and no system of
    // units may be assumed in their place, and the JSON is still produced, with its list of what
    // is missing.
    fs::remove(run.files.plot);
    fs::remove(run.files.report);
    const Run_Results r = run.Read();
    EXPECT_TRUE(Mentions(r.missing, "plot-data file: no file"));
    EXPECT_TRUE(Mentions(r.missing, "report: no file"));
    EXPECT_TRUE(r.cases.empty());
    EXPECT_EQ(r.units.system, "unknown");
    const std::string json = Results_Json(r);
    EXPECT_NE(json.find("\"missing\""), std::string::npos);
}

// Every prefix of the outputs, and the outputs of another run swapped in:
// the reader neither fails nor makes up a row.
TEST(CutShortOutputs, AtAnyPointReadWithoutFault) {
    Example_Run run("special_analyses.txt");
    const std::string plot = korva_test::Read_File(run.files.plot);
    const std::string report = korva_test::Read_File(run.files.report);
    // The complete results are read before the loop overwrites the files; they are the measure for
    // each cut below.
    const Run_Results whole = run.Read();
    // The cuts are 997 characters apart and begin with empty files at 0, so they fall at ever
    // different places within the lines.
    for (std::size_t cut = 0; cut < plot.size(); cut += 997) {
        korva_test::Write_File(run.files.plot, plot.substr(0, cut));
        // The report is cut at the same fraction as the plot data: for 100,000 and 300,000
        // characters, a cut at 997 takes 2,991 of the report. Multiplying before dividing matters,
        // as the whole-number quotient cut / plot.size() would be 0 throughout.
        korva_test::Write_File(run.files.report, report.substr(0, cut * report.size() / plot.size()));
        const Run_Results r = run.Read();
        for (const Load_Case& c : r.cases) {
            const Load_Case* full = Case_Of(whole, c.number);
            // A case number that the complete run does not have would be a made-up case, for
            // instance one read from half a record.
            ASSERT_NE(full, nullptr);
            EXPECT_LE(Row_Count(c.nodes), Row_Count(full->nodes));
        }
        EXPECT_FALSE(Results_Json(r).empty());
    }
    // Each file now holds the whole text of the other kind, from the copies in memory rather than
    // the cut files. Nothing is asked of the contents, only that reading ends and gives some JSON.
    korva_test::Write_File(run.files.plot, report);
    korva_test::Write_File(run.files.report, plot);
    EXPECT_FALSE(Results_Json(run.Read()).empty());
}

TEST(InputError, GivesTheErrorBlockAndItsFix) {
    korva_test::Scratch_Run scratch;
    const auto out = korva_results_test::Run_Korva(scratch,
                                                   fs::path(KORVA_TEST_DATA) / "error_missing_pile_increments.txt",
                                                   "--json r.json --csv r");
    // Status 3 stands for a run stopped by an input error; the JSON and CSV files asked for are
    // written all the same.
    EXPECT_EQ(out.status, 3) << out.output;
    const std::string json = korva_test::Read_File(scratch.dir / "r.json");
    // The code in the JSON is 155, while the error block and the CSV row below carry the error's
    // own number, 55; the two are not interchangeable.
    EXPECT_NE(json.find("\"code\": 155"), std::string::npos) << json;
    EXPECT_NE(json.find("\"problem\": \"The number of pile increments is less than 40.\""), std::string::npos);
    EXPECT_NE(json.find("\"solution\": \"Increase the number of pile increments"), std::string::npos);
    EXPECT_NE(json.find("every result after the point where the run stopped"), std::string::npos);
    const std::string messages = korva_test::Read_File(scratch.dir / "r" / "messages.csv");
    EXPECT_NE(messages.find("input error,55,,**** Input Data Error No. 55 ****"), std::string::npos) << messages;
}

TEST(Warnings, KeepTheirCountTextAndCode) {
    korva_test::Scratch_Run scratch;
    std::string input = korva_test::Read_File(fs::path(KORVA_EXAMPLES) / "soft_clay_pile.txt");
    // An undrained strength above 1250 psf in soft clay is doubtful input.
    const std::size_t at = input.find("50 500 0.02");
    ASSERT_NE(at, std::string::npos);
    // The 11 characters are the length of the text searched for, not of its replacement, which is
    // one longer. The strength goes from 500 to 2000, past the limit of 1250.
    input.replace(at, 11, "50 2000 0.02");
    korva_test::Write_File(scratch.dir / "warned.txt", input);
    const auto out = korva_results_test::Run_Korva(scratch, scratch.dir / "warned.txt", "--json r.json");
    EXPECT_EQ(out.status, 1) << out.output;
    // The completion code -3041 is handed in here rather than taken from the run. As the report
    // holds just one kind of warning, that warning is expected to take the code over.
    const Run_Results r = Read_Run_Results({"", (scratch.dir / "pile.report.txt").string(),
                                            (scratch.dir / "pile.plot.txt").string(), ""},
                                           {-3041, "words", 1}, '.');
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(r.warnings[0].code, -3041);
    EXPECT_GT(r.warnings[0].count, 0);
    EXPECT_EQ(r.warnings[0].title, "**** Warning ****");
    ASSERT_FALSE(r.warnings[0].lines.empty());
    // The block must end with its own last sentence; text of the report that follows it would show
    // up here.
    EXPECT_EQ(r.warnings[0].lines.back(), "Please check your input data for correctness.");
}

// Blocks that gain lines (a location in the input, where a warning first
// arose) read whole, and the problem and the fix stay apart.
TEST(MessageBlocks, ReadWholeWithLinesAddedToThem) {
    const std::string report =
        "**** Input Data Error No. 55 ****\n"
        "\n"
        "Line 17 of the input file: 20\n"
        "Problem:  The number of pile increments is less than 40.\n"
        "          It must be 40 to 500.\n"
        "\n"
        "Solution: Increase the number of pile increments.\n"
        "\n"
        "\n"
        "\n"
        "Korva ended prematurely due to input error number INP00055\n";
    const std::vector<Error_Block> blocks = Read_Error_Blocks(report);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].kind, "input");
    EXPECT_EQ(blocks[0].number, 55);
    // The continuation line is joined to the problem with one space, its indentation dropped, and
    // the location line above "Problem:" stays out of it.
    EXPECT_EQ(blocks[0].problem, "The number of pile increments is less than 40. It must be 40 to 500.");
    // The fix ends before the closing sentence about the run, which follows it after three blank
    // lines.
    EXPECT_EQ(blocks[0].solution, "Increase the number of pile increments.");
    EXPECT_EQ(blocks[0].lines.size(), 5u);
}

// The input line an error names comes after its fix, as the engine writes
// it; it is no part of the fix, nor is the line it echoes.
TEST(MessageBlocks, TheInputLineNamedIsNoPartOfTheFix) {
    // The location comes in two forms: a numbered line followed by the line itself, and an input
    // that ends too soon, where there is nothing to echo. The echoed line has no label, so only
    // its position tells it from the text of the fix.
    for (const char* location :
         {"Line 17 of the input data file:\n18 20.0 60.0\n", "The input data file ends after line 30.\n"}) {
        const std::string report = std::string(
                                       "***** Input Error No. 99 *****\n\n"
                                       "Problem:  Soil layer 2 has the p-y criterion code 18.\n"
                                       "Solution: Give every soil layer a p-y criterion code from 1 to 17.\n\n") +
                                   location + "\n\nKorva ended prematurely due to input error number INP00099\n";
        const std::vector<Error_Block> blocks = Read_Error_Blocks(report);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].problem, "Soil layer 2 has the p-y criterion code 18.");
        EXPECT_EQ(blocks[0].solution, "Give every soil layer a p-y criterion code from 1 to 17.") << location;
    }
}

TEST(MessageBlocks, WarningWithALocationBeforeItsTitle) {
    const std::string dashes(80, '-');
    const std::string report = dashes + "\n                           Summary of Warning Messages\n" + dashes +
                               "\n\nThe following warning was reported 3 times\n\n"
                               "First arose at node 12 of load case 1\n\n**** Warning ****\n\n"
                               "An unreasonable input value for shear strength has been specified for a soil\n\n\n"
                               "The following warning was reported 1 times\n\n"
                               "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength \n"
                               "          for massive rock appears to be outside the usual range of values. \n\n"
                               "The analysis ended normally. \n";
    // The code has to be set before the report is read, since Read_Report gets it only through r.
    // Being non-zero, it makes the zero expected below telling: a reader that simply handed it to
    // the first warning would give -300.
    Run_Results r;
    r.completion.code = -300;
    Read_Report(report, '.', r);
    ASSERT_EQ(r.warnings.size(), 2u);
    EXPECT_EQ(r.warnings[0].count, 3);
    EXPECT_EQ(r.warnings[0].code, 0);  // two kinds were raised: the code names neither
    EXPECT_EQ(r.warnings[0].title, "**** Warning ****");
    // The title is taken out of the lines wherever it stands in the block; the location written
    // before it stays, as the first line.
    EXPECT_EQ(
        r.warnings[0].lines,
        (std::vector<std::string>{"First arose at node 12 of load case 1",
                                  "An unreasonable input value for shear strength has been specified for a soil"}));
    EXPECT_EQ(r.warnings[1].count, 1);
    // The report has a blank at the end of this line, which the title must not keep.
    EXPECT_EQ(r.warnings[1].title, "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength");
    // One line leaves room for the continuation of the title's sentence, but not also for the
    // closing sentence on the end of the analysis.
    EXPECT_EQ(r.warnings[1].lines.size(), 1u);
}

}  // namespace

namespace {

TEST(ResultsFiles, ThatCannotBeWrittenGiveExitStatusSix) {
    korva_test::Scratch_Run scratch;
    // A regular file of this name keeps the CSV directory from being made, while the JSON and HTML
    // paths fail for want of their parent directory.
    korva_test::Write_File(scratch.dir / "taken", "a file, not a directory");
    const auto out = korva_results_test::Run_Korva(scratch, fs::path(KORVA_EXAMPLES) / "soft_clay_pile.txt",
                                                   "--json no/such/dir/r.json --csv taken --html no/such/dir/r.html");
    EXPECT_EQ(out.status, 6) << out.output;
    // Each of the three failures has to be reported, so the first one may not end the writing of
    // the others.
    EXPECT_NE(out.output.find("cannot write the JSON file no/such/dir/r.json"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("cannot make the CSV directory taken"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("cannot write the HTML file no/such/dir/r.html"), std::string::npos) << out.output;
    // A page that can be written is written all the same.
    const auto page = korva_results_test::Run_Korva(scratch, fs::path(KORVA_EXAMPLES) / "soft_clay_pile.txt",
                                                    "--json no/such/dir/r.json --html r.html");
    // One output that fails is enough for status 6, even though the page was written.
    EXPECT_EQ(page.status, 6) << page.output;
    EXPECT_TRUE(fs::exists(scratch.dir / "r.html"));
    // The analysis itself ran and wrote its files.
    EXPECT_TRUE(fs::exists(scratch.dir / "pile.report.txt"));
}

TEST(ResultsFiles, OfARunWithoutCasesHaveTheirHeaderRows) {
    korva_test::Scratch_Run scratch;
    const auto out = korva_results_test::Run_Korva(scratch, fs::path(KORVA_EXAMPLES) / "section_properties_only.txt",
                                                   "--csv r");
    EXPECT_EQ(out.status, 0) << out.output;
    const std::vector<std::string> cases = korva_test::Split_Lines(
        korva_test::Read_File(scratch.dir / "r" / "cases.csv"));
    // A run without load cases gives a file of exactly one line, the header, rather than no file
    // or an empty one.
    ASSERT_EQ(cases.size(), 1u);
    // rfind from position 0 succeeds only if the line begins with this text, so columns may be
    // added after these without breaking the test.
    EXPECT_EQ(cases[0].rfind("case,reached,converged,load_type,condition,load_1,load_1_unit,", 0), 0u) << cases[0];
    const std::vector<std::string> curves = korva_test::Split_Lines(
        korva_test::Read_File(scratch.dir / "r" / "moment_curvature.csv"));
    ASSERT_FALSE(curves.empty());
    // This header is compared whole, so a change to a column, its order or its unit shows here.
    EXPECT_EQ(curves[0],
              "section,thrust_number,thrust (kip),nominal_moment (in-kip),point,curvature (rad/in),"
              "moment (in-kip),bending_stiffness (kip-in^2)");
}

}  // namespace

namespace {

// A run writes its CSV files where an earlier, larger run wrote its own: no
// file of the earlier run may remain to be read as this run's, and nothing
// that is not the writer's own goes.
TEST(ResultsFiles, OfAnEarlierRunInTheSameDirectoryAreRemovedAndNothingElse) {
    korva_test::Scratch_Run scratch;
    const auto earlier = korva_results_test::Run_Korva(scratch, fs::path(KORVA_EXAMPLES) / "lrfd_pile.txt", "--csv r");
    ASSERT_EQ(earlier.status, 0) << earlier.output;
    // These two checks make sure the earlier run left files that the next one will not write;
    // without them the later checks that they are gone could pass for nothing.
    ASSERT_TRUE(fs::exists(scratch.dir / "r" / "nodes_case_004.csv"));
    ASSERT_TRUE(fs::exists(scratch.dir / "r" / "lrfd_check.csv"));
    const fs::path r = scratch.dir / "r";
    // Planted by hand under names the writer uses, these show that removal goes by the name of a
    // file and not by what the earlier run is known to have written.
    korva_test::Write_File(r / "nodes_case_050.csv", "depth (ft)\n");
    korva_test::Write_File(r / "stiffness.csv", "head_shear (lb)\n");
    // Not the writer's names, or not regular files: they stay.
    for (const char* other :
         {"notes.txt", "nodes_case_x.csv", "nodes_case_.csv", "nodes_case_007.csv.bak", "mine.csv", "Summary.csv"})
        korva_test::Write_File(r / other, "kept\n");
    // The names pushover.csv and buckling.csv are the writer's, but one is a directory and the
    // other a symbolic link, so both must stay. The link points outside the directory, which lets
    // the test see whether its target was removed or written through.
    fs::create_directory(r / "pushover.csv");
    korva_test::Write_File(scratch.dir / "elsewhere.csv", "kept\n");
    fs::create_symlink(scratch.dir / "elsewhere.csv", r / "buckling.csv");

    const auto run = korva_results_test::Run_Korva(scratch, fs::path(KORVA_EXAMPLES) / "soft_clay_pile.txt", "--csv r");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* gone : {"nodes_case_004.csv", "nodes_case_050.csv", "lrfd_check.csv", "stiffness.csv"})
        EXPECT_FALSE(fs::exists(r / gone)) << gone;
    for (const char* written :
         {"nodes_case_001.csv", "nodes_case_002.csv", "nodes_case_003.csv", "summary.csv", "run.csv"})
        EXPECT_TRUE(fs::exists(r / written)) << written;
    // The header and three rows: the summary was replaced, not added to.
    EXPECT_EQ(korva_test::Split_Lines(korva_test::Read_File(r / "summary.csv")).size(),
              1u + 3u);  // this run's three cases
    // "Summary.csv" differs from the writer's "summary.csv" only in its capital, so this check
    // needs a file system that tells the two apart.
    for (const char* kept :
         {"notes.txt", "nodes_case_x.csv", "nodes_case_.csv", "nodes_case_007.csv.bak", "mine.csv", "Summary.csv"})
        EXPECT_EQ(korva_test::Read_File(r / kept), "kept\n") << kept;
    EXPECT_TRUE(fs::is_directory(r / "pushover.csv"));
    EXPECT_TRUE(fs::is_symlink(r / "buckling.csv"));
    EXPECT_EQ(korva_test::Read_File(scratch.dir / "elsewhere.csv"), "kept\n");
}

}  // namespace
