// What a lookup step found at a node, taken back by the later passes of the
// same solution: only for the same criterion, layer and depths bit for bit,
// only inside a pass that reads the depth memo back, never in another
// solution; taken back, it leaves the records as the step left them. Whole
// runs in one process show that a soil changed on the same node grid gives
// its own curves, not the ones kept from the run before.
#include <gtest/gtest.h>

#include <string>

#include "records/pile_records.h"
#include "records/run_records.h"
#include "records/soil_records.h"
#include "run_fixture.h"
#include "soil/depth_value_memo.h"
#include "soil/py_site_memo.h"

namespace {

using namespace korva;

struct PY_Site_Memo_Test : ::testing::Test {
    void SetUp() override {
        run_state.i_ErrorNumber = 0;
        Forget_Depth_Values();
        Begin_Depth_Value_Pass();
        site.layer = 2;
        site.point = 7;
        site.x = 120.0;
        site.xv = 118.5;
        site.b = 24.0;
        site.gamma = 0.03;
        site.pm = 0.8;
        site.ym = 1.1;
        parameters.c = 4.5;
        parameters.c_at_interface = true;
    }
    void TearDown() override {
        End_Depth_Value_Pass();
        Forget_Depth_Values();
    }
    // The step of the first pass: two depth answers written, the pile
    // properties and the interface flag left set.
    void Keep() {
        const int before = depth_value_memo.i_NumAnswers;
        Keep_Depth_Value(Depth_Lookup::Strength, 2, site.xv, 4.5, true);
        Keep_Depth_Value(Depth_Lookup::Epsilon50, 0, site.xv, 0.01, false);
        pile_case_scalars.WidthAtDepth = 24.0;
        pile_case_scalars.EIAtDepth = 5.0e10;
        strength_lookup_state.b_AtNode = true;
        Keep_Looked_Up_Site(&criterion, site, parameters, before);
    }
    static void Next_Pass() {
        End_Depth_Value_Pass();
        Begin_Depth_Value_Pass();
    }
    PY_Site Blank_Site() const {
        PY_Site s;
        s.layer = site.layer;
        s.point = site.point;
        s.x = site.x;
        s.xv = site.xv;
        return s;
    }
    PY_Criterion_Row criterion{1, nullptr, nullptr, nullptr, false, false};
    PY_Criterion_Row other_criterion{6, nullptr, nullptr, nullptr, false, false};
    PY_Site site;
    PY_Parameters parameters;
};

TEST_F(PY_Site_Memo_Test, TakesBackTheStepAndLeavesTheRecordsAsTheStepDid) {
    Keep();
    Next_Pass();
    pile_case_scalars.WidthAtDepth = 0.0;
    pile_case_scalars.EIAtDepth = 0.0;
    strength_lookup_state.b_AtNode = false;
    const int cursor = depth_value_memo.i_NextAnswer;
    PY_Site s = Blank_Site();
    const PY_Parameters* p = Recall_Looked_Up_Site(&criterion, s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->c, 4.5);
    EXPECT_TRUE(p->c_at_interface);
    EXPECT_EQ(s.b, 24.0);
    EXPECT_EQ(s.gamma, 0.03);
    EXPECT_EQ(s.pm, 0.8);
    EXPECT_EQ(s.ym, 1.1);
    EXPECT_EQ(pile_case_scalars.WidthAtDepth, 24.0);
    EXPECT_EQ(pile_case_scalars.EIAtDepth, 5.0e10);
    EXPECT_TRUE(strength_lookup_state.b_AtNode);
    EXPECT_EQ(depth_value_memo.i_NextAnswer, cursor + 2) << "the step's two answers are passed over";
}

TEST_F(PY_Site_Memo_Test, OnlyTheSameQuestionInALaterPassOfTheSameSolution) {
    Keep();
    PY_Site s = Blank_Site();
    EXPECT_EQ(Recall_Looked_Up_Site(&criterion, s), nullptr) << "none in the pass that writes";
    Next_Pass();
    EXPECT_EQ(Recall_Looked_Up_Site(&other_criterion, s), nullptr) << "another criterion";
    struct Change {
        const char* what;
        void (*apply)(PY_Site&);
    };
    const Change changes[] = {
        {"layer", [](PY_Site& t) { t.layer = 3; }},
        {"depth along the pile", [](PY_Site& t) { t.x = 120.00000000000001; }},
        {"vertical depth", [](PY_Site& t) { t.xv = 118.50000000000001; }},
        {"node", [](PY_Site& t) { t.point = 8; }},
        {"node beyond the grid", [](PY_Site& t) { t.point = kMaxNodeSlots + 1; }},
    };
    for (const Change& c : changes) {
        PY_Site t = Blank_Site();
        c.apply(t);
        EXPECT_EQ(Recall_Looked_Up_Site(&criterion, t), nullptr) << c.what;
    }
    EXPECT_NE(Recall_Looked_Up_Site(&criterion, s), nullptr);
    Forget_Depth_Values();
    Next_Pass();
    EXPECT_EQ(Recall_Looked_Up_Site(&criterion, s), nullptr) << "a new solution";
}

std::string Example(const std::string& name) { return korva_test::Read_File(std::string(KORVA_EXAMPLES) + "/" + name); }

// A soil changed and nothing else: the same layers, depths and node grid.
struct Changed_Soil {
    const char* example;
    const char* line;
    const char* replacement;
};

const Changed_Soil kChangedSoils[] = {
    {"soft_clay_pile.txt", "50 300 0.02", "50 450 0.02"},             // soft clay strength
    {"layered_clay_sand_profile.txt", "60 34 60", "60 30 60"},        // sand friction angle
    {"layered_clay_sand_profile.txt", "50 250 0.02", "50 250 0.01"},  // soft clay strain
};

TEST(Looked_Up_Sites_In_One_Process, AChangedSoilOnTheSameGridGivesItsOwnCurves) {
    for (const Changed_Soil& c : kChangedSoils) {
        SCOPED_TRACE(std::string(c.example) + ": " + c.replacement);
        const std::string given = Example(c.example);
        const std::string changed = korva_test::With_Line(given, c.line, c.replacement);
        const korva_test::Run_Texts first = korva_test::Run_Input_Text(changed);
        const korva_test::Run_Texts other = korva_test::Run_Input_Text(given);
        const korva_test::Run_Texts again = korva_test::Run_Input_Text(changed);
        ASSERT_EQ(first.code, 0);
        EXPECT_NE(other.plot, first.plot) << "the change must show in the results";
        EXPECT_EQ(again.code, first.code);
        EXPECT_EQ(again.plot, first.plot);
    }
}

}  // namespace
