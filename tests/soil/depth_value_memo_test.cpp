// The memo of depth lookups answers only inside a p-y pass, only the same
// question (what, which layer, the depth bit for bit) and only within one
// solution; and it holds every depth of a full grid of nodes, so no two
// depths push each other out pass after pass.
#include <gtest/gtest.h>

#include "output/run_records.h"
#include "soil/depth_value_memo.h"

namespace {

using namespace korva;

struct Depth_Value_Memo_Test : ::testing::Test {
    void SetUp() override {
        run_state.i_ErrorNumber = 0;
        Forget_Depth_Values();
        Begin_Depth_Value_Pass();
    }
    void TearDown() override {
        End_Depth_Value_Pass();
        Forget_Depth_Values();
        run_state.i_ErrorNumber = 0;
    }
    static bool Recall(Depth_Lookup which, int layer, double X, double& value) {
        bool flag = false;
        return Recall_Depth_Value(which, layer, X, value, flag);
    }
};

TEST_F(Depth_Value_Memo_Test, AnswersOnlyTheSameQuestion) {
    Keep_Depth_Value(Depth_Lookup::Strength, 2, 120.0, 7.5, true);
    double value = 0.0;
    bool flag = false;
    ASSERT_TRUE(Recall_Depth_Value(Depth_Lookup::Strength, 2, 120.0, value, flag));
    EXPECT_EQ(value, 7.5);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(Recall(Depth_Lookup::Strength, 3, 120.0, value));
    EXPECT_FALSE(Recall(Depth_Lookup::Epsilon50, 2, 120.0, value));
    EXPECT_FALSE(Recall(Depth_Lookup::Strength, 2, 120.00000000000001, value));

    Keep_Depth_Value(Depth_Lookup::Gamma_Average, 0, 0.0, 1.0, false);
    EXPECT_FALSE(Recall(Depth_Lookup::Gamma_Average, 0, -0.0, value));
}

TEST_F(Depth_Value_Memo_Test, NothingOutsideAPassNorAfterANewSolution) {
    Keep_Depth_Value(Depth_Lookup::Phi, 0, 36.0, 30.0, false);
    double value = 0.0;
    End_Depth_Value_Pass();
    EXPECT_FALSE(Recall(Depth_Lookup::Phi, 0, 36.0, value));
    Keep_Depth_Value(Depth_Lookup::Phi, 0, 48.0, 31.0, false);
    Begin_Depth_Value_Pass();
    EXPECT_TRUE(Recall(Depth_Lookup::Phi, 0, 36.0, value));
    EXPECT_FALSE(Recall(Depth_Lookup::Phi, 0, 48.0, value));
    Forget_Depth_Values();
    EXPECT_FALSE(Recall(Depth_Lookup::Phi, 0, 36.0, value));
}

TEST_F(Depth_Value_Memo_Test, ALookupThatEndedInAnErrorIsNotKept) {
    run_state.i_ErrorNumber = 104;
    Keep_Depth_Value(Depth_Lookup::Phi, 0, 600.0, 0.0, false);
    run_state.i_ErrorNumber = 0;
    double value = 0.0;
    EXPECT_FALSE(Recall(Depth_Lookup::Phi, 0, 600.0, value));
}

TEST_F(Depth_Value_Memo_Test, HoldsEveryDepthOfTheLargestGrid) {
    // 501 nodes, four lookups each and a few layers: all must come back.
    const double length = 1200.0;
    int asked = 0, recalled = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int which = 1; which <= 5; ++which) {
            for (int i = 0; i <= 500; ++i) {
                const double X = length * i / 500;
                const int layer = which == 2 ? 1 + i / 100 : 0;
                const Depth_Lookup w = static_cast<Depth_Lookup>(which);
                double value = 0.0;
                if (pass == 1) {
                    Keep_Depth_Value(w, layer, X, X * which, false);
                    continue;
                }
                ++asked;
                if (Recall(w, layer, X, value) && value == X * which) ++recalled;
            }
        }
    }
    EXPECT_EQ(recalled, asked);
}

TEST_F(Depth_Value_Memo_Test, SeveralValuesComeBackWhole) {
    const Depth_Values kept = {12.0, 0.5, 113.1, 1017.9, 2.95e10};
    Keep_Depth_Values(Depth_Lookup::Pile_Properties, 0, 30.0, kept);
    Depth_Values back{};
    ASSERT_TRUE(Recall_Depth_Values(Depth_Lookup::Pile_Properties, 0, 30.0, back));
    EXPECT_EQ(back, kept);
}

}  // namespace
