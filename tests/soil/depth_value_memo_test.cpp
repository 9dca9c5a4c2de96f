// The memo of depth lookups: the first p-y pass of a solution writes its
// questions and answers down, later passes read them back. Only the very
// same question (what, which layer, the depth bit for bit) is answered, only
// inside a pass and only within one solution; a pass that asks a little
// more or a little less than the first still finds the answers after it.
#include <gtest/gtest.h>

#include "records/run_records.h"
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
    static void Next_Pass() {
        End_Depth_Value_Pass();
        Begin_Depth_Value_Pass();
    }
    static bool Recall(Depth_Lookup which, int layer, double X, double& value) {
        bool flag = false;
        return Recall_Depth_Value(which, layer, X, value, flag);
    }
};

TEST_F(Depth_Value_Memo_Test, AnswersOnlyTheSameQuestion) {
    Keep_Depth_Value(Depth_Lookup::Strength, 2, 120.0, 7.5, true);
    Keep_Depth_Value(Depth_Lookup::Gamma_Average, 0, 0.0, 1.0, false);
    double value = 0.0;
    bool flag = false;
    EXPECT_FALSE(Recall(Depth_Lookup::Strength, 2, 120.0, value)) << "the first pass only writes";
    Next_Pass();
    EXPECT_FALSE(Recall(Depth_Lookup::Strength, 3, 120.0, value));
    EXPECT_FALSE(Recall(Depth_Lookup::Epsilon50, 2, 120.0, value));
    EXPECT_FALSE(Recall(Depth_Lookup::Strength, 2, 120.00000000000001, value));
    ASSERT_TRUE(Recall_Depth_Value(Depth_Lookup::Strength, 2, 120.0, value, flag));
    EXPECT_EQ(value, 7.5);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(Recall(Depth_Lookup::Gamma_Average, 0, -0.0, value));
    EXPECT_TRUE(Recall(Depth_Lookup::Gamma_Average, 0, 0.0, value));
}

TEST_F(Depth_Value_Memo_Test, NothingOutsideAPassNorAfterANewSolution) {
    Keep_Depth_Value(Depth_Lookup::Phi, 0, 36.0, 30.0, false);
    double value = 0.0;
    End_Depth_Value_Pass();
    EXPECT_FALSE(Recall(Depth_Lookup::Phi, 0, 36.0, value));
    Keep_Depth_Value(Depth_Lookup::Phi, 0, 48.0, 31.0, false);
    Begin_Depth_Value_Pass();
    EXPECT_FALSE(Recall(Depth_Lookup::Phi, 0, 48.0, value));
    EXPECT_TRUE(Recall(Depth_Lookup::Phi, 0, 36.0, value));
    EXPECT_EQ(value, 30.0);
    End_Depth_Value_Pass();
    Forget_Depth_Values();
    Begin_Depth_Value_Pass();
    EXPECT_FALSE(Recall(Depth_Lookup::Phi, 0, 36.0, value));
}

TEST_F(Depth_Value_Memo_Test, ALookupThatEndedInAnErrorIsNotWrittenDown) {
    run_state.i_ErrorNumber = 104;
    Keep_Depth_Value(Depth_Lookup::Phi, 0, 600.0, 0.0, false);
    run_state.i_ErrorNumber = 0;
    Next_Pass();
    double value = 0.0;
    EXPECT_FALSE(Recall(Depth_Lookup::Phi, 0, 600.0, value));
}

// 501 nodes and five lookups at each: every answer comes back, in a pass
// that asks the same, and in one that skips a question now and then or asks
// one the first pass did not.
TEST_F(Depth_Value_Memo_Test, EveryAnswerOfTheLargestGridComesBack) {
    const double length = 1200.0;
    auto for_each_question = [&](auto&& ask) {
        for (int i = 0; i <= 500; ++i)
            for (int which = 1; which <= 5; ++which) {
                const int layer = which == 2 ? 1 + i / 100 : 0;
                ask(static_cast<Depth_Lookup>(which), layer, length * i / 500, i * 10 + which);
            }
    };
    for_each_question([](Depth_Lookup w, int layer, double X, int n) { Keep_Depth_Value(w, layer, X, n, false); });
    for (int variant = 0; variant < 3; ++variant) {
        Next_Pass();
        int asked = 0, answered = 0;
        for_each_question([&](Depth_Lookup w, int layer, double X, int n) {
            if (variant == 1 && n % 7 == 0) return;  // skipped
            if (variant == 2 && n % 7 == 0) {
                double unused = 0.0;
                EXPECT_FALSE(Recall(w, layer, X + 0.5, unused));  // a question of its own
            }
            double value = 0.0;
            ++asked;
            if (Recall(w, layer, X, value) && value == n) ++answered;
        });
        EXPECT_EQ(answered, asked) << "variant " << variant;
    }
}

TEST_F(Depth_Value_Memo_Test, SeveralValuesComeBackWhole) {
    const Depth_Values kept = {12.0, 0.5, 113.1, 1017.9, 2.95e10};
    Keep_Depth_Values(Depth_Lookup::Pile_Properties, 0, 30.0, kept);
    Next_Pass();
    const Depth_Values* back = Recall_Depth_Values(Depth_Lookup::Pile_Properties, 0, 30.0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, kept);
}

}  // namespace
