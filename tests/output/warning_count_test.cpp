// A warning is counted once for each place it concerns (input line, load
// case, pile section, soil layer), not once for each node and iteration
// that raises it again: a sand with a friction angle of 60 degrees, which
// the criterion warns of at every node of the layer in every pass, counts
// once for each of the layer's two property lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Input_Text;
using korva_test::Split_Lines;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The counts of "The following warning was reported n times" of the summary.
std::vector<int> Summary_Counts(const std::string& report) {
    std::vector<int> counts;
    const std::string said = "The following warning was reported ";
    for (const std::string& line : Split_Lines(report))
        if (line.rfind(said, 0) == 0) counts.push_back(std::atoi(line.c_str() + said.size()));
    return counts;
}

TEST(Warning_Count, AWarningRaisedAtEveryNodeCountsOnceForEachLineItConcerns) {
    std::string input = Read_File(std::string(KORVA_TEST_DATA) + "/valid_soil_sand_us.txt");
    input = Replace(input, "6 0 20\n60 32 90\n60 32 90\n", "6 0 20\n60 60 90\n60 60 90\n");
    const korva_test::Run_Texts run = Run_Input_Text(input);
    ASSERT_LT(run.code, 0) << run.report;
    const std::vector<int> counts = Summary_Counts(run.report);
    ASSERT_FALSE(counts.empty()) << run.report;
    // Layer 1's two property lines (45 and 46) are the only lines slipped:
    // no kind can concern more places than these two.
    for (const int n : counts) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 2) << run.report;
    }
    // The criterion's warning names the property line nearer its depth: the
    // first place is the top line.
    EXPECT_NE(run.report.find(
                  "First raised in soil layer 1 at node 1 (depth 0.000 ft), line 45 of the input data file."),
              std::string::npos)
        << run.report;
}

}  // namespace
