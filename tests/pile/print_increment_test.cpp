// The print increment of the results table is read as any integer: a very
// large step prints the head row only, and stepping past the last node must
// not run the node counter past the largest integer.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "pile/load_case_iteration.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

int Table_Rows(const std::vector<std::string>& report) {
    const int rule = Index_Starting(report, "---------- ---------- ");
    if (rule < 0) return -1;
    int rows = 0;
    for (int i = rule + 1; i < static_cast<int>(report.size()) && !report[i].empty(); ++i) ++rows;
    return rows;
}

struct Increment_Case {
    const char* name;
    int increment;
    int rows;
};

void PrintTo(const Increment_Case& c, std::ostream* os) { *os << c.name; }

class Print_Increment : public ::testing::TestWithParam<Increment_Case> {};

// 41 nodes: a step of 40 prints nodes 1 and 41, a step of 41 or more the
// head only; every node still has its plot record.
TEST_P(Print_Increment, RowsOfTheTable) {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(400.0, 40, 1.0e10, 12.0);
    run_options.i_Analysis_Type = 3;
    load_cases.i_Number_of_Load_Cases = 1;
    run_state.i_NumCases = 1;
    load_cases.i_LoadType(1) = 1;
    load_cases.Load1(1) = 1000.0;
    pile_case_scalars.i_PrintIncrement = GetParam().increment;
    const Solver_Files f = Capture_Files([] { Run_Load_Cases(); });
    ASSERT_EQ(run_state.i_NumConvergedCases, 1);
    EXPECT_EQ(Table_Rows(f.report), GetParam().rows);
    int records = 0;
    for (const std::string& line : f.plot)
        if (line.find("Line 10(") != std::string::npos) ++records;
    EXPECT_EQ(records, 41);
}

INSTANTIATE_TEST_SUITE_P(Steps, Print_Increment,
                         ::testing::Values(Increment_Case{"Forty", 40, 2}, Increment_Case{"FortyOne", 41, 1},
                                           Increment_Case{"LargestInteger", INT_MAX, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
