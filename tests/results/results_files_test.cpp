// The JSON, CSV and HTML results of every example and every test input:
// valid against the schema, and equal, table by table, to the plot-data file
// and the report read on an independent path (check_results_json.py); the
// page well-formed, self-contained and holding the same numbers
// (check_results_page.py).
#include <gtest/gtest.h>

#include <fstream>

#include "results/results.h"
#include "results_test_support.h"

namespace {

namespace fs = std::filesystem;
using korva_results_test::Quoted;
using korva_results_test::Run_Korva;

std::vector<fs::path> All_Inputs() {
    std::vector<fs::path> inputs = korva_results_test::Inputs_In(KORVA_EXAMPLES);
    for (const fs::path& p : korva_results_test::Inputs_In(KORVA_TEST_DATA)) inputs.push_back(p);
    return inputs;
}

std::string Check_Command(const korva_test::Scratch_Run& scratch, const std::string& decimal) {
    return std::string(KORVA_PYTHON) + " " + Quoted(fs::path(KORVA_RESULTS_TESTS) / "check_results_json.py") + " " +
           Quoted(fs::path(KORVA_DOCS) / "results.schema.json") + " " + Quoted(scratch.dir / "r.json") + " " +
           Quoted(scratch.dir / "pile.plot.txt") + " " + Quoted(scratch.dir / "pile.report.txt") + " '" + decimal +
           "' " + Quoted(scratch.dir / "r") + " " + Quoted(scratch.dir / "r.html");
}

class ResultsOfEveryInput : public ::testing::TestWithParam<fs::path> {};

TEST_P(ResultsOfEveryInput, MatchTheSchemaThePlotDataAndTheReport) {
    korva_test::Scratch_Run scratch;
    const auto plain = Run_Korva(scratch, GetParam(), "");
    ASSERT_GE(plain.status, 0);
    const auto run = Run_Korva(scratch, GetParam(), "--json r.json --csv r --html r.html");
    // The results options leave the exit status to the analysis.
    EXPECT_EQ(run.status, plain.status) << run.output;
    const auto check = korva_results_test::Run_Command(Check_Command(scratch, "."));
    EXPECT_EQ(check.status, 0) << check.output;
    // The engine's own files, read whole: the model lacks nothing but the
    // solutions a case did not reach.
    if (run.status <= 2) {
        const korva_results::Run_Results r = korva_results::Read_Run_Results(
            {"pile.txt", (scratch.dir / "pile.report.txt").string(), (scratch.dir / "pile.plot.txt").string(),
             (scratch.dir / "pile.messages.txt").string()},
            {run.status == 2 ? -1 : 0, "", run.status}, '.');
        for (const std::string& m : r.missing)
            EXPECT_TRUE(run.status == 2 && m.size() > 13 && m.compare(m.size() - 13, 13, ": no solution") == 0) << m;
    }
}

// The words of messages hold numbers with the run's decimal character; the
// rest of the model must not tell a decimal comma from a point. The two
// runs' identities differ, and are left out.
std::string Json_Without_Message_Texts(korva_results::Run_Results r) {
    r.run_identity.clear();
    for (korva_results::Error_Block& e : r.errors) {
        e.lines.clear();
        e.problem.clear();
        e.solution.clear();
    }
    for (korva_results::Warning_Block& w : r.warnings) w.lines.clear();
    return korva_results::Results_Json(r);
}

TEST_P(ResultsOfEveryInput, ReadTheSameWithADecimalComma) {
    korva_test::Scratch_Run scratch;
    const korva_results::Run_Output_Files files{"pile.txt", (scratch.dir / "pile.report.txt").string(),
                                                (scratch.dir / "pile.plot.txt").string(),
                                                (scratch.dir / "pile.messages.txt").string()};
    const auto point = Run_Korva(scratch, GetParam(), "");
    const std::string with_points = Json_Without_Message_Texts(
        korva_results::Read_Run_Results(files, {point.status, "", 0}, '.'));
    const auto comma = Run_Korva(scratch, GetParam(), "--decimal-comma --json r.json --csv r --html r.html");
    EXPECT_EQ(comma.status, point.status) << comma.output;
    const std::string with_commas = Json_Without_Message_Texts(
        korva_results::Read_Run_Results(files, {point.status, "", 0}, ','));
    EXPECT_EQ(with_commas, with_points);
    const auto check = korva_results_test::Run_Command(Check_Command(scratch, ","));
    EXPECT_EQ(check.status, 0) << check.output;
}

std::string Input_Name(const ::testing::TestParamInfo<fs::path>& info) {
    std::string name = info.param.parent_path().filename().string() + "_" + info.param.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, ResultsOfEveryInput, ::testing::ValuesIn(All_Inputs()), Input_Name);

}  // namespace
