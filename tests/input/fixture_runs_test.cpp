// The child that runs the engine for the fixture tests serves many runs in
// turn. A run that crashes, hangs or ends the child must be reported as such
// for its own input, and the next run must give what a fresh child gives.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "fixture_runs.h"
#include "reader_harness.h"

namespace korva {
namespace {

using testing_support::Child_Outcome;
using testing_support::Engine_Result;
using testing_support::Read_File;
using testing_support::Run_In_Child;

// The flag runs in the child after the engine: it can end the child as a
// fault of the engine would.
bool Says_Yes(const Engine_Result&) { return true; }
bool Crashes(const Engine_Result&) {
    raise(SIGKILL);
    return false;
}
bool Hangs(const Engine_Result&) {
    for (;;) pause();
}
bool Exits(const Engine_Result&) { _exit(5); }

TEST(Fixture_Runs, AChildThatDiesReportsItsOwnRunAndTheNextRunIsUnchanged) {
    const std::string input = Read_File(std::string(KORVA_TEST_DATA) + "/valid_us_ei_only_thrusts.txt");
    const Child_Outcome first = Run_In_Child(input, 60, Says_Yes);
    ASSERT_TRUE(first.finished) << first.how;
    ASSERT_TRUE(first.flagged);
    struct Case {
        const char* what;
        bool (*flag)(const Engine_Result&);
        unsigned seconds;
        std::string how;
    };
    const Case cases[] = {
        {"crash", Crashes, 60, "crashed with signal " + std::to_string(SIGKILL)},
        {"hang", Hangs, 1, "did not finish within the time limit (hang?)"},
        {"exit", Exits, 60, "ended abnormally (exit status 5; a sanitizer report is on stderr)"},
    };
    for (const Case& c : cases) {
        const Child_Outcome failed = Run_In_Child(input, c.seconds, c.flag);
        EXPECT_FALSE(failed.finished) << c.what;
        EXPECT_EQ(failed.how, c.how) << c.what;
        const Child_Outcome next = Run_In_Child(input, 60, Says_Yes);
        ASSERT_TRUE(next.finished) << c.what << ": " << next.how;
        EXPECT_EQ(next.code, first.code) << c.what;
        EXPECT_EQ(next.internal_fault, first.internal_fault) << c.what;
        EXPECT_TRUE(next.flagged) << c.what;
    }
}

}  // namespace
}  // namespace korva
