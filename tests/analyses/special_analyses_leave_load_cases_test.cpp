// The special analyses solve problems of their own (stiffness points,
// pushover steps, buckling trials, trial lengths) and leave the user's load
// cases as the input gave them: the head conditions and loads of the cases,
// their count, and every slot beyond them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "records/input_records.h"
#include "test_name.h"
#include "text_run.h"

namespace korva_test {
namespace {

using korva::load_cases;

struct Given_Case {
    int type;
    double load1, load2, axial;
};

struct Leaves_Case {
    const char* name;
    const char* fixture;
    int cases;
    Given_Case first;
};

void PrintTo(const Leaves_Case& c, std::ostream* os) { *os << c.name; }

constexpr int kSentinelSlots = 20;
constexpr double kSentinel = -777.0;

class Special_Analyses_Leave_Load_Cases : public testing::TestWithParam<Leaves_Case> {};

TEST_P(Special_Analyses_Leave_Load_Cases, AsTheInputGaveThem) {
    const Leaves_Case& t = GetParam();
    // Slots the input does not fill keep what they hold.
    for (int c = 1; c <= kSentinelSlots; ++c) {
        load_cases.i_LoadType(c) = 9;
        load_cases.Load1(c) = load_cases.Load2(c) = load_cases.AxialLoad(c) = kSentinel;
    }
    const Run_Output run = Run_Text(Fixture(t.fixture));
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(load_cases.i_Number_of_Load_Cases, t.cases);
    EXPECT_EQ(load_cases.i_LoadType(1), t.first.type);
    EXPECT_EQ(load_cases.Load1(1), t.first.load1);
    EXPECT_EQ(load_cases.Load2(1), t.first.load2);
    EXPECT_EQ(load_cases.AxialLoad(1), t.first.axial);
    for (int c = t.cases + 1; c <= kSentinelSlots; ++c) {
        EXPECT_EQ(load_cases.i_LoadType(c), 9) << "slot " << c;
        EXPECT_EQ(load_cases.Load1(c), kSentinel) << "slot " << c;
        EXPECT_EQ(load_cases.Load2(c), kSentinel) << "slot " << c;
        EXPECT_EQ(load_cases.AxialLoad(c), kSentinel) << "slot " << c;
    }
}

// The loads as written in each fixture's LOADING section (US units, which
// the run keeps as given).
const Leaves_Case kCases[] = {
    {"StiffnessMatrix", "valid_us_stiffness_matrix_elastic_subgrade.txt", 1, {1, 10000.0, 1000000.0, 0.0}},
    {"Pushover", "pushover_elastic_subgrade_us.txt", 2, {1, 10000.0, 0.0, 0.0}},
    {"Buckling", "buckling_free_standing_column_us.txt", 1, {1, 1000.0, 0.0, 0.0}},
    {"LengthStudy", "valid_us_length_study_elastic_subgrade.txt", 1, {1, 10000.0, 0.0, 0.0}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, Special_Analyses_Leave_Load_Cases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Leaves_Case>& info) { return Test_Name(info.param.name); });

}  // namespace
}  // namespace korva_test
