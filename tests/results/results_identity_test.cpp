// The reader takes a run's results only from that run's files, and names
// every number it cannot read and every heading it lost, rather than leaving
// an empty cell that looks like a clean run's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "results/results.h"
#include "results_test_support.h"
#include "run_fixture.h"
#include "test_name.h"

namespace {

namespace fs = std::filesystem;
using namespace korva_results;

const fs::path kExample = fs::path(KORVA_EXAMPLES) / "soft_clay_pile.txt";

bool Names(const std::vector<std::string>& missing, const std::string& part) {
    for (const std::string& m : missing)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

std::string All(const std::vector<std::string>& missing) {
    std::string text;
    for (const std::string& m : missing) text += m + "\n";
    return text;
}

struct Kept_Run {
    korva_test::Scratch_Run scratch;
    Run_Output_Files files;
    explicit Kept_Run(const std::string& input_text) {
        korva_test::Write_File(scratch.dir / "source.txt", input_text);
        const auto run = korva_results_test::Run_Korva(scratch, scratch.dir / "source.txt", "");
        EXPECT_EQ(run.status, 0) << run.output;
        files = {(scratch.dir / "pile.txt").string(), (scratch.dir / "pile.report.txt").string(),
                 (scratch.dir / "pile.plot.txt").string(), (scratch.dir / "pile.messages.txt").string()};
    }
    Run_Results Read(const std::string& identity = "") const {
        return Read_Run_Results(files, {0, "words", 0}, '.', identity);
    }
};

// The probe's case: the report of one run beside the plot-data file of
// another (the same input with another shear) is not read as one run.
TEST(ResultsIdentity, ReportBesideThePlotDataFileOfAnotherRunIsRefused) {
    const std::string input = korva_test::Read_File(kExample);
    Kept_Run first(input);
    const std::size_t shear = input.find("1 1 ");
    ASSERT_NE(shear, std::string::npos);
    std::string other = input;
    other.insert(shear + 4, "1");  // a larger first load
    Kept_Run second(other);
    fs::copy_file(first.files.plot, second.files.plot, fs::copy_options::overwrite_existing);

    const Run_Results r = second.Read();
    EXPECT_TRUE(r.other_run_files);
    EXPECT_TRUE(Names(r.missing, "plot-data file " + second.files.plot + ": not written by this run"))
        << All(r.missing);
    for (const Load_Case& c : r.cases) EXPECT_EQ(Row_Count(c.nodes), 0u) << "case " << c.number;

    // Its own files read as one run, with nothing missing.
    const Run_Results own = first.Read();
    EXPECT_FALSE(own.other_run_files);
    EXPECT_TRUE(own.missing.empty()) << All(own.missing);
    EXPECT_FALSE(own.run_identity.empty());

    // Given the identity of a run that wrote neither, both are refused.
    const Run_Results neither = first.Read("some-other-run");
    EXPECT_TRUE(Names(neither.missing, "report " + first.files.report + ": not written by this run"));
    EXPECT_TRUE(neither.cases.empty());
}

struct Damaged_Number_Case {
    const char* what;
    std::string replacement;  // for the 15 characters of the deflection of node 5 of case 1
};
void PrintTo(const Damaged_Number_Case& c, std::ostream* os) { *os << c.what; }

class Damaged_Number : public testing::TestWithParam<Damaged_Number_Case> {};

TEST_P(Damaged_Number, InThePlotDataFileIsNamedInMissing) {
    Kept_Run run(korva_test::Read_File(kExample));
    std::string plot = korva_test::Read_File(run.files.plot);
    const std::size_t record = plot.find("Line 10(  5)");
    ASSERT_NE(record, std::string::npos);
    const std::size_t line = plot.rfind('\n', record) + 1;
    const std::size_t line_number = static_cast<std::size_t>(std::count(plot.begin(), plot.begin() + line, '\n')) + 1;
    plot.replace(line + 15, 15, GetParam().replacement);
    korva_test::Write_File(run.files.plot, plot);
    const Run_Results r = run.Read();
    const std::string expected = "plot-data file, line " + std::to_string(line_number) + " (record Line 10): \"";
    EXPECT_TRUE(Names(r.missing, expected)) << All(r.missing);
    ASSERT_FALSE(r.cases.empty());
    EXPECT_FALSE(r.cases[0].nodes.columns[2].numbers[4] == r.cases[0].nodes.columns[2].numbers[4]) << "no value";
}

INSTANTIATE_TEST_SUITE_P(Cases, Damaged_Number,
                         testing::Values(Damaged_Number_Case{"asterisks", "***************"},
                                         Damaged_Number_Case{"not a number", "            NaN"},
                                         Damaged_Number_Case{"garbage", "  1.57x8950E+00"}),
                         [](const testing::TestParamInfo<Damaged_Number_Case>& info) {
                             return korva_test::Test_Name(info.param.what);
                         });

// Asterisks in a column only the report holds are named with their case,
// depth and column.
TEST(ResultsIdentity, AsterisksInTheReportsTableAreNamedInMissing) {
    Kept_Run run(korva_test::Read_File(kExample));
    std::string report = korva_test::Read_File(run.files.report);
    const std::size_t table = report.find("Computed Values of Pile Loading and Deflection");
    ASSERT_NE(table, std::string::npos);
    // The first row under the table's rule line: its slope, the fifth cell.
    const std::size_t rule = report.find("\n---------- ----", table);
    ASSERT_NE(rule, std::string::npos);
    const std::size_t row = report.find('\n', rule + 1) + 1;
    const std::size_t row_end = report.find('\n', row);
    std::string cells = report.substr(row, row_end - row);
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != ' ' && (i == 0 || cells[i - 1] == ' ')) starts.push_back(i);
    ASSERT_GE(starts.size(), 5u) << cells;
    const std::size_t end = cells.find(' ', starts[4]);
    cells.replace(starts[4], end - starts[4], std::string(end - starts[4], '*'));
    report.replace(row, row_end - row, cells);
    korva_test::Write_File(run.files.report, report);
    const Run_Results r = run.Read();
    EXPECT_TRUE(Names(r.missing, "report, results of load case 1, depth ")) << All(r.missing);
    EXPECT_TRUE(Names(r.missing, "\"" + std::string(end - starts[4], '*') + "\" is not a number")) << All(r.missing);
}

// The probe's case: the results heading of load case 2 deleted. Its
// report-only columns are empty, and `missing` says why.
TEST(ResultsIdentity, DeletedCaseHeadingIsNamedInMissing) {
    Kept_Run run(korva_test::Read_File(kExample));
    std::string report = korva_test::Read_File(run.files.report);
    const std::string heading = "                   for Lateral Loading for Load Case Number 2\n";
    const std::size_t second = report.find(heading);
    ASSERT_NE(second, std::string::npos);
    const std::size_t title = report.rfind("                 Computed Values of Pile Loading and Deflection\n", second);
    report.erase(title, second + heading.size() - title);
    korva_test::Write_File(run.files.report, report);
    const Run_Results r = run.Read();
    EXPECT_TRUE(Names(r.missing, "report: the heading of the results of load case 2 ")) << All(r.missing);
    EXPECT_FALSE(Names(r.missing, "results of load case 1 ")) << All(r.missing);
}

}  // namespace

namespace {

// The identity closes the file; it is no line of the block before it, which
// in a run that ends on a warning is the warning summary's last entry.
TEST(ResultsIdentity, IsNoPartOfTheLastBlockOfTheReport) {
    korva_test::Scratch_Run scratch;
    const fs::path seed = fs::path(KORVA_SOURCE_DIR) / "fuzz" / "seeds" / "13_massive_rock_type_5.txt";
    korva_test::Write_File(scratch.dir / "source.txt", korva_test::Read_File(seed));
    korva_results_test::Run_Korva(scratch, scratch.dir / "source.txt", "");
    const Run_Results r = Read_Run_Results({(scratch.dir / "pile.txt").string(),
                                            (scratch.dir / "pile.report.txt").string(),
                                            (scratch.dir / "pile.plot.txt").string(),
                                            (scratch.dir / "pile.messages.txt").string()},
                                           {182, "words", 3}, '.', "");
    ASSERT_FALSE(r.warnings.empty());
    for (const auto& w : r.warnings)
        for (const std::string& line : w.lines) EXPECT_EQ(line.find("Run identity"), std::string::npos) << line;
}

}  // namespace
