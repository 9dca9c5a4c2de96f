// The reader fed the engine's own files with one fault each: a line lost or
// doubled, a byte changed, a number where a count belongs replaced by NaN or
// an absurd value. It must neither fail nor make anything up: every count
// and index it gives stays sane, and a fault that changes what it reads (a
// row more or less, a case, curve or table lost or shifted) is named in
// `missing`, as a file cut short is.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "results/reading/results_reading.h"
#include "results/results.h"
#include "results/text/text_fields.h"
#include "results_test_support.h"
#include "test_name.h"

namespace {

namespace fs = std::filesystem;
using namespace korva_results;

// A partial match is enough, so a caller can give the telling words of an entry without its full
// wording. An empty `missing` gives false.
bool Mentions(const std::vector<std::string>& missing, const std::string& part) {
    for (const std::string& m : missing)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

// One run of an example, its files kept for the tests to damage.
struct Example_Run {
    korva_test::Scratch_Run scratch;
    int status = -1;
    Run_Output_Files files;
    std::string plot, report;
    // Runs the engine once and keeps its two main outputs in memory. They must be loaded here,
    // before any call of `Read`, because `Read` writes its arguments over the same two files.
    explicit Example_Run(const fs::path& input) {
        status = korva_results_test::Run_Korva(scratch, input, "").status;
        files = {(scratch.dir / "pile.txt").string(), (scratch.dir / "pile.report.txt").string(),
                 (scratch.dir / "pile.plot.txt").string(), (scratch.dir / "pile.messages.txt").string()};
        plot = korva_test::Read_File(files.plot);
        report = korva_test::Read_File(files.report);
    }
    // Both files are written again on each call, so damage from one call can't leak into the next,
    // even when only one of the two texts is damaged. The messages file stays as the run left it.
    // The method is const for the object, yet it changes files on disk.
    Run_Results Read(const std::string& new_plot, const std::string& new_report) const {
        korva_test::Write_File(files.plot, new_plot);
        korva_test::Write_File(files.report, new_report);
        return Read_Run_Results(files, {0, "words", 0}, '.');
    }
};

// What the model is made of, without its values: the rows of every table,
// the cases, sections and curves and what is known of them.
std::string Shape(const Run_Results& r) {
    // Two readings are compared as plain text, so anything left out here can change without being
    // noticed as a change of shape. `missing` itself is left out, since the tests check it
    // separately.
    std::ostringstream s;
    s << "type " << r.analysis_type << " units " << r.units.code << " layers " << Row_Count(r.soil_layers) << "\n";
    for (const Pile_Section& p : r.sections) {
        s << "section " << p.number << " " << p.kind << " " << p.curves.size() << ":";
        for (const Section_Curve& c : p.curves) s << " " << Row_Count(c.points);
        s << "\n";
    }
    // Only whether the head deflection is finite goes in, not its value. A digit changed inside a
    // deflection thus leaves the shape alone, while a value that is no longer finite turns the 1
    // into 0.
    for (const Load_Case& c : r.cases)
        s << "case " << c.number << " " << c.reached << c.converged << " type " << c.load_type << " nodes "
          << Row_Count(c.nodes) << " summary " << std::isfinite(c.summary.head_deflection.value) << "\n";
    for (const PY_Curve& c : r.py_curves) s << "py " << c.side << " " << Row_Count(c.points) << "\n";
    for (const Length_Study& l : r.length_study) s << "study " << l.case_number << " " << Row_Count(l.rows) << "\n";
    s << "stiffness " << r.stiffness_computed << " " << Row_Count(r.stiffness) << " pushover " << r.pushover.computed
      << " " << Row_Count(r.pushover.points) << " buckling " << r.buckling.computed << " "
      << Row_Count(r.buckling.points) << " lrfd " << Row_Count(r.lrfd_check) << " warnings " << r.warnings.size()
      << " errors " << r.errors.size() << "\n";
    return s.str();
}

// `kNoCount` is the one value outside 0 to `kMaxCount` that passes, for a count the model doesn't
// have. Where zero is no valid answer, as for case and section numbers, the caller adds its own
// lower bound.
bool Sane_Count(int n) { return n == kNoCount || (n >= 0 && n <= kMaxCount); }

// Every count and index of the model is a count, and every table is square.
void Expect_Sane(const Run_Results& r, const std::string& fault) {
    // The checks use EXPECT, not ASSERT, so one damaged reading reports every broken rule at once,
    // each with the words of the fault that led to it.
    EXPECT_TRUE(Sane_Count(r.analysis_type)) << fault;
    auto square = [&](const Table& t, const char* what) {
        // A column keeps its cells in `texts` or in `numbers`, depending on `text`, so only the
        // vector in use is measured. Each must be as long as the row count of the table; a short
        // column would make code that walks the rows read past its end.
        for (const Column& c : t.columns)
            EXPECT_EQ(c.text ? c.texts.size() : c.numbers.size(), Row_Count(t)) << what << ": " << fault;
    };
    square(r.soil_layers, "soil layers");
    for (const Load_Case& c : r.cases) {
        EXPECT_TRUE(c.number >= 1 && Sane_Count(c.number)) << fault;
        EXPECT_TRUE(Sane_Count(c.iterations) && Sane_Count(c.zero_deflection_points)) << fault;
        EXPECT_TRUE(c.load_type >= 0 && c.load_type <= 5) << fault;
        square(c.nodes, "nodes");
    }
    for (const Pile_Section& p : r.sections) {
        EXPECT_TRUE(p.number >= 1 && Sane_Count(p.number)) << fault;
        for (const Section_Curve& c : p.curves) square(c.points, "moment-curvature");
    }
    for (const PY_Curve& c : r.py_curves) {
        EXPECT_TRUE(c.side >= -1 && c.side <= 1 && Sane_Count(c.layer)) << fault;
        square(c.points, "p-y");
    }
    EXPECT_TRUE(Sane_Count(r.pushover.pinned_steps) && Sane_Count(r.pushover.fixed_steps)) << fault;
    for (const Warning_Block& w : r.warnings) EXPECT_TRUE(Sane_Count(w.count)) << fault;
    square(r.stiffness, "stiffness");
    square(r.pushover.points, "pushover");
    square(r.buckling.points, "buckling");
    square(r.lrfd_check, "LRFD check");
}

// Each line keeps its own newline, so `Joined` gives back the text byte for byte, and no line is
// ever empty. An empty text gives no lines.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline still counts: "a\nb" gives "a\n" and "b". The length asked
        // of `substr` is then one too long, which it cuts to the end of the text, and `start`
        // moves past the size and ends the loop.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start + 1));
        start = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l;
    return text;
}

// One fault in `text`, chosen by `random`; `what` says which.
std::string With_One_Fault(const std::string& text, std::mt19937& random, std::string& what) {
    std::vector<std::string> lines = Lines_Of(text);
    // The distribution includes both its bounds, hence the size less one. The text must hold at
    // least one line, or this bound would wrap around.
    const std::size_t line = std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random);
    what = "line " + std::to_string(line + 1) + " ";
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            what += "deleted";
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
            break;
        case 1:
            what += "doubled";
            // The copy goes in before the original, which gives the same text as after it.
            // `insert` may take a reference to an element of its own vector.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line), lines[line]);
            break;
        case 2: {
            // A plain array of characters has no closing null, so `sizeof` counts just the bytes
            // listed. The newline among them splits a line in two, and the last two bytes are
            // outside ASCII.
            static const char kBytes[] = {'0', '7', 'x', '-', ' ', '.', 'E', '*', '\n', '\xB0', '\xE9'};
            std::string& l = lines[line];
            // The position can be that of the newline itself, in which case the line runs into the
            // next one. The new byte can also equal the old one, and the text then stays whole.
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, l.size() - 1)(random);
            const char byte = kBytes[std::uniform_int_distribution<std::size_t>(0, sizeof kBytes - 1)(random)];
            // Without the cast to unsigned, a byte such as 0xB0 could be shown as -80 instead of
            // 176 where char is signed.
            what += "byte " + std::to_string(at + 1) + " changed to " +
                    std::to_string(static_cast<unsigned char>(byte));
            l[at] = byte;
            break;
        }
        default: {
            // A number of the line (a run of digits, signs and points) in
            // its field, right-aligned, as the engine would have written it.
            static const char* const kNumbers[] = {"NaN", "1e300", "1e+10", "-1"};
            std::string& l = lines[line];
            std::vector<std::pair<std::size_t, std::size_t>> numbers;
            // Each digit found is widened to both sides into a whole number: in " -1.50E+03" the
            // search stops at the 1, goes back to the minus sign and on to the final 3. Going on
            // from `e` keeps the same number from being listed twice, and since `e` is past the
            // digit, the loop always advances.
            for (std::size_t i = 0; i < l.size();) {
                if (!std::isdigit(static_cast<unsigned char>(l[i]))) {
                    ++i;
                    continue;
                }
                std::size_t b = i, e = i;
                while (b > 0 && std::string_view("+-.0123456789").find(l[b - 1]) != std::string_view::npos) --b;
                while (e < l.size() && std::string_view("+-.0123456789E").find(l[e]) != std::string_view::npos) ++e;
                numbers.emplace_back(b, e);
                i = e;
            }
            if (numbers.empty()) {
                // The text is returned unchanged in this case, so the caller must not expect every
                // round to hold a real fault.
                what += "has no number";
                break;
            }
            auto [b, e] = numbers[std::uniform_int_distribution<std::size_t>(0, numbers.size() - 1)(random)];
            const std::string number = kNumbers[std::uniform_int_distribution<int>(0, 3)(random)];
            while (b > 0 && l[b - 1] == ' ' && e - b < number.size()) --b;
            // The loop above takes in blanks on the left until the new number fits: "    3"
            // becomes "1e300" with no column moved. A field that is already wider is padded
            // instead, so "121.50" becomes "   NaN". With too few blanks the line grows, and what
            // follows moves right.
            std::string field(e - b > number.size() ? e - b - number.size() : 0, ' ');
            field += number;
            what += "number at " + std::to_string(b + 1) + " replaced by " + number;
            l.replace(b, e - b, field);
        }
    }
    return Joined(lines);
}

class CorruptedOutputs : public ::testing::TestWithParam<fs::path> {};

// Reads the undamaged files first for a reference shape, then feeds the reader one fault per round
// and compares. The check goes one way only: a changed shape must leave something in `missing`,
// but an entry in `missing` with an unchanged shape is accepted.
TEST_P(CorruptedOutputs, ReadSanelyAndNameWhatTheyLack) {
    const Example_Run run(GetParam());
    if (run.status > 1) GTEST_SKIP() << "a run that stops early lacks results already";
    const Run_Results whole = run.Read(run.plot, run.report);
    // If the undamaged files already left entries in `missing`, a non-empty list after a fault
    // would prove nothing.
    ASSERT_TRUE(whole.missing.empty()) << whole.missing[0];
    const std::string shape = Shape(whole);
    // The seed depends on the file name alone, not on the time or the order of the tests, so each
    // example has its own series of faults. Another standard library may hash or draw differently
    // and give another series.
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(GetParam().filename().string())));
    constexpr int kFaults = 90;
    int noticed = 0;
    // Even rounds damage the plot data and odd ones the report, 90 of each, while the other file
    // is given whole. All rounds share one generator, so a change to the draws in `With_One_Fault`
    // changes every later fault.
    for (int k = 0; k < 2 * kFaults; ++k) {
        const bool in_plot = k % 2 == 0;
        std::string what;
        const std::string damaged = With_One_Fault(in_plot ? run.plot : run.report, random, what);
        what = (in_plot ? "plot-data file, " : "report, ") + what;
        const Run_Results r = in_plot ? run.Read(damaged, run.report) : run.Read(run.plot, damaged);
        Expect_Sane(r, what);
        if (Shape(r) != shape) {
            EXPECT_FALSE(r.missing.empty()) << what << "\nwas:\n" << shape << "is:\n" << Shape(r);
            ++noticed;
        }
        // The writers take whatever the reader gives.
        EXPECT_FALSE(Results_Json(r).empty());
        // The page is built in 23 of the 180 rounds. As `k` is then even, these are all rounds
        // with damaged plot data.
        if (k % 8 == 0) {
            EXPECT_FALSE(Results_Html(r).empty());
        }
    }
    // Guards against a test that passes without testing: if no fault changed the shape, the check
    // of `missing` above never ran.
    EXPECT_GT(noticed, 0);
}

// GoogleTest needs a distinct name for each parameter of a suite, so two examples that differ only
// in their extension would clash here.
std::string Input_Name(const ::testing::TestParamInfo<fs::path>& info) {
    return korva_test::Test_Name(info.param.stem().string());
}

INSTANTIATE_TEST_SUITE_P(Examples, CorruptedOutputs, ::testing::ValuesIn(korva_results_test::Inputs_In(KORVA_EXAMPLES)),
                         Input_Name);

// The faults the reader once took without a word.
struct Named_Fault {
    const char* name;
    const char* example;
    bool in_plot;
    // Only the pointer is kept, so the text must outlive the tests, as a literal or `kRule` does.
    const char* line_with;  // the first line holding this text is damaged
    int occurrence;         // which such line, from 1
    enum { Delete, Double, Replace } kind;
    // Left empty for Delete and Double, which don't look at it.
    const char* from;  // Replace: this text of the line
    const char* to;
    // Compared through `Mentions`, so a part of the entry will do.
    const char* said;  // what `missing` then says
};

// GoogleTest finds this by its name and argument type when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Named_Fault& f, std::ostream* os) { *os << f.name; }

class NamedFaults : public ::testing::TestWithParam<Named_Fault> {};

// Makes one chosen fault and asks for the words that name it, where the random test above only
// asks that `missing` isn't empty.
TEST_P(NamedFaults, AreListedInMissing) {
    const Named_Fault& f = GetParam();
    const Example_Run run(fs::path(KORVA_EXAMPLES) / f.example);
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> lines = Lines_Of(f.in_plot ? run.plot : run.report);
    // The size stands for "not found" and also keeps the search going. `seen` grows only on a
    // matching line, so with `occurrence` 2 the first match makes it 1 and the second sets `at`
    // and stops the loop. The ASSERT below catches an example that no longer holds such a line.
    std::size_t at = lines.size();
    for (std::size_t i = 0, seen = 0; i < lines.size() && at == lines.size(); ++i)
        if (lines[i].find(f.line_with) != std::string::npos && ++seen == static_cast<std::size_t>(f.occurrence)) at = i;
    ASSERT_LT(at, lines.size()) << f.line_with;
    if (f.kind == Named_Fault::Delete) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (f.kind == Named_Fault::Double) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
    } else {
        // Only the first match in the line is replaced, so `from` must be long enough, blanks
        // included, to pick out the right field.
        const std::size_t from = lines[at].find(f.from);
        ASSERT_NE(from, std::string::npos) << lines[at];
        lines[at].replace(from, std::string(f.from).size(), f.to);
    }
    const Run_Results r = f.in_plot ? run.Read(Joined(lines), run.report) : run.Read(run.plot, Joined(lines));
    EXPECT_TRUE(Mentions(r.missing, f.said)) << (r.missing.empty() ? std::string("missing is empty") : r.missing[0]);
    Expect_Sane(r, f.name);
}

// It lives as long as the program because a `Named_Fault` keeps its `c_str()`; a temporary string
// would leave that pointer dangling. Searching for it finds any line with 80 dashes in a row.
const std::string kRule(80, '-');

// The figures in the expected words follow from the example: 121 nodes and one doubled give 122,
// one lost gives 120, and three summaries with one doubled give 4. Changing soft_clay_pile.txt may
// therefore mean changing them too. Replacements in the plot data keep the width of the field, as
// "    3" and "1e300" do, so that the count alone is wrong and no later column moves. One lost
// case record is listed twice because it must leave two separate entries.
INSTANTIATE_TEST_SUITE_P(
    Faults, NamedFaults,
    ::testing::Values(
        Named_Fault{"a doubled node record", "soft_clay_pile.txt", true, "Line 10(  5)", 1, Named_Fault::Double, "", "",
                    "nodes of load case 1: 122 where the plot-data file announces 121"},
        Named_Fault{"a lost node record", "soft_clay_pile.txt", true, "Line 10(  5)", 2, Named_Fault::Delete, "", "",
                    "nodes of load case 2: 120 of 121"},
        Named_Fault{"a doubled moment-curvature point", "soft_clay_pile.txt", true, "Line 5e", 7, Named_Fault::Double,
                    "", "",
                    "moment-curvature points of section 1, thrust 1: 151 where the plot-data file announces 150"},
        Named_Fault{"a lost case record", "soft_clay_pile.txt", true, "Line 9a", 2, Named_Fault::Delete, "", "",
                    "load case 3: its record follows that of case 1"},
        Named_Fault{"a lost case record and the summaries", "soft_clay_pile.txt", true, "Line 9a", 2,
                    Named_Fault::Delete, "", "", "summary of pile-head responses: not given to any case"},
        Named_Fault{"a doubled summary", "soft_clay_pile.txt", true, "Line 13", 1, Named_Fault::Double, "", "",
                    "summary of pile-head responses: 4 records for 3 converged cases"},
        Named_Fault{"NaN nodes", "soft_clay_pile.txt", true, "Line 9:", 1, Named_Fault::Replace, "  121", "  NaN",
                    "number of nodes (record Line 9): not a count"},
        Named_Fault{"1e300 cases", "soft_clay_pile.txt", true, "Line 9:", 1, Named_Fault::Replace, "    3", "1e300",
                    "number of load cases (record Line 9): not a count"},
        Named_Fault{"1e+10 points", "soft_clay_pile.txt", true, "Line 4e", 1, Named_Fault::Replace, "  150", "1e+10",
                    "number of moment-curvature points of section 1: not a count"},
        Named_Fault{"a case number of -1", "soft_clay_pile.txt", true, "Line 9a", 2, Named_Fault::Replace, "    2",
                    "   -1", "load case number (record Line 9a): not a count"},
        Named_Fault{"a lost count record", "special_analyses.txt", true, "Line 14", 1, Named_Fault::Delete, "", "",
                    "records Line 15: not read"},
        Named_Fault{"a changed byte in a heading rule", "soft_clay_pile.txt", false, kRule.c_str(), 11,
                    Named_Fault::Replace, "-----", "--x--", "the rule line of a section heading"},
        Named_Fault{"a changed byte in a section title", "soft_clay_pile.txt", false,
                    "Soil and Rock Layering Information", 1, Named_Fault::Replace, "Layering", "Layerjng",
                    "the section title \"Soil and Rock Layerjng Information\""},
        Named_Fault{"a lost soil layer line", "soft_clay_pile.txt", false, "Layer 1 is", 1, Named_Fault::Delete, "", "",
                    "soil layers: the report's description of layer 1"},
        Named_Fault{"a lost pile-head load row", "soft_clay_pile.txt", false, "V = ", 2, Named_Fault::Delete, "", "",
                    "pile-head loads of load case 2: not in the report"},
        Named_Fault{"NaN iterations", "soft_clay_pile.txt", false, "Number of iterations", 1, Named_Fault::Replace,
                    "= ", "= NaN ", "number of iterations of load case 1: not a count"}),
    [](const ::testing::TestParamInfo<Named_Fault>& info) { return korva_test::Test_Name(info.param.name); });

// A title typed in Latin-1 (a degree sign, an accented letter) gives CSV
// files that are UTF-8, as the JSON and the page are, and that pandas reads.
TEST(CsvFiles, OfALatin1TitleAreUtf8) {
    korva_test::Scratch_Run scratch;
    std::string input = korva_test::Read_File(fs::path(KORVA_EXAMPLES) / "soft_clay_pile.txt");
    const std::size_t title = input.find("Steel pipe pile, 24 in diameter");
    ASSERT_NE(title, std::string::npos);
    // The 15 characters replaced are "Steel pipe pile"; the rest of the title stays. The comma and
    // the quotes make the CSV writer quote the field. A hex escape takes in every hex digit after
    // it, so the characters right after \xB0 and \xE9 must not be any of 0-9 or a-f.
    input.replace(title, 15, "Pile at 45\xB0, caf\xE9 \"north\"");
    korva_test::Write_File(scratch.dir / "latin1.txt", input);
    const auto out = korva_results_test::Run_Korva(scratch, scratch.dir / "latin1.txt", "--csv r");
    ASSERT_LE(out.status, 1) << out.output;
    // `decode` raises an error on any byte sequence that isn't UTF-8, before pandas reads the
    // file. Reading run.csv by name makes the script fail even if the loop found no files. The two
    // Latin-1 bytes are expected as U+FFFD, the replacement character, not as the degree sign and
    // the accented letter.
    const std::string script =
        "import glob, sys, pandas\n"
        "for f in sorted(glob.glob(sys.argv[1] + '/*.csv')):\n"
        "    open(f, 'rb').read().decode('utf-8')\n"
        "    pandas.read_csv(f)\n"
        "run = pandas.read_csv(sys.argv[1] + '/run.csv')\n"
        "titles = list(run[run['item'].str.startswith('title')]['value'])\n"
        "assert any(t.startswith('Pile at 45\\ufffd, caf\\ufffd \"north\"') for t in titles), titles\n";
    korva_test::Write_File(scratch.dir / "check.py", script);
    const auto check = korva_results_test::Run_Command(std::string(KORVA_PYTHON) + " " +
                                                       korva_results_test::Quoted(scratch.dir / "check.py") + " " +
                                                       korva_results_test::Quoted(scratch.dir / "r"));
    // Python ends with a non-zero status on an uncaught error or a failed assert, so this one
    // check covers the decoding, the parsing and the title; the output tells which of them failed.
    EXPECT_EQ(check.status, 0) << check.output;
}

}  // namespace
