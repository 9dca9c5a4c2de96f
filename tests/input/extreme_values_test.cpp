// Numbers at the edge of the double range in the input: every numeric field
// of every valid whole-run fixture (or an even sample of them in the larger
// files) is set, one at a time, to +1e308 and to -1e308. A run must either
// refuse the value (an input or runtime error) or end with results that are
// finite and in equilibrium. What it must never do is end normally over a
// result that overflowed somewhere inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixture_runs.h"
#include "reader_harness.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing_support::Child_Outcome;
using testing_support::Engine_Result;
using testing_support::Numeric_Fields;
using testing_support::Read_File;
using testing_support::Run_In_Child;
using testing_support::Fixture_Test_Name;
using testing_support::Valid_Fixture_Names;

constexpr unsigned kRunSeconds = 60;
constexpr std::size_t kFieldsPerFixture = 25;  // an even sample beyond this many fields

bool Refused(int code) { return code >= 100 && code < 999; }

// Judged inside the child: the files of a run that was not refused hold a
// number that is not finite, or the equilibrium check found the pile out of
// balance.
bool Results_Not_Sound(const Engine_Result& r) {
    if (Refused(r.code)) return false;
    for (const std::string* text : {&r.report, &r.plot, &r.runtime}) {
        for (const char* bad : {"Not-a-Number", "NaN", "Infinity", "inf ", "Inf "})
            if (text->find(bad) != std::string::npos) return true;
        if (text->find("Solution ERROR 550") != std::string::npos ||
            text->find("Solution Error 550") != std::string::npos)
            return true;
    }
    return false;
}

class Extreme_Values : public testing::TestWithParam<std::string> {};

TEST_P(Extreme_Values, EveryFieldAtTheEdgeOfTheRangeIsRefusedOrGivesSoundResults) {
    const fs::path fixture = fs::path(KORVA_TEST_DATA) / GetParam();
    const std::string original = Read_File(fixture.string());
    const auto tokens = Numeric_Fields(original);
    const std::size_t stride = std::max<std::size_t>(1, (tokens.size() + kFieldsPerFixture - 1) / kFieldsPerFixture);
    int refused = 0, sound = 0;
    for (std::size_t i = 0; i < tokens.size(); i += stride) {
        for (const char* value : {"1.0E308", "-1.0E308"}) {
            const auto [begin, end] = tokens[i];
            const std::string input = original.substr(0, begin) + value + original.substr(end);
            const Child_Outcome outcome = Run_In_Child(input, kRunSeconds, Results_Not_Sound);
            const std::string where = GetParam() + ": field '" + original.substr(begin, end - begin) + "' at byte " +
                                      std::to_string(begin) + " set to " + value;
            ASSERT_TRUE(outcome.finished) << where << ": " << outcome.how;
            EXPECT_FALSE(outcome.internal_fault) << where;
            EXPECT_FALSE(outcome.flagged) << where << ": completion code " << outcome.code
                                          << " over results that are not finite or not in equilibrium";
            (Refused(outcome.code) ? refused : sound) += 1;
        }
    }
    RecordProperty("refused", refused);
    RecordProperty("sound", sound);
}

INSTANTIATE_TEST_SUITE_P(WholeRunFixtures, Extreme_Values, testing::ValuesIn(Valid_Fixture_Names()),
                         [](const testing::TestParamInfo<std::string>& info) { return Fixture_Test_Name(info.param); });

}  // namespace
}  // namespace korva
