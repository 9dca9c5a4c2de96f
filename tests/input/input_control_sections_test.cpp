// TIP SHEAR, PILE BATTER AND SLOPE, the group-effect multipliers, the depths of
// printed p-y curves and the controls of the special analyses; and the
// solution controls that a run solving load cases must have after "END".
#include <gtest/gtest.h>

#include <cmath>

#include "common/fortran_format.h"
#include "records/pile_records.h"
#include "records/input_records.h"
#include "reader_harness.h"

namespace korva {
namespace {

using testing_support::Clear_Solution_Controls;
using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;

// An option whose value stands on a line of its own is passed as two lines, such as
// "NumberPileIncrements\n100\n".
std::string Options(const std::string& lines) { return "OPTIONS\n" + lines + "END OPTIONS\n"; }

TEST(Input_Control_Sections, BatterAndSlopeInRadiansGroundSlopeFirst) {
    Reset_Input_Records();
    // The two angles differ so that a reader taking them in the other order fails.
    const auto r = Read_Input_Text("PILE BATTER AND SLOPE\n10\n5\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    // pi / 180 = 0.017453292519943295 rad per degree, by hand.
    EXPECT_NEAR(pile_geometry.GroundSlope, 0.17453292519943295, 1e-15);
    EXPECT_NEAR(pile_geometry.PileBatter, 0.08726646259971647, 1e-15);
    // The net angle is the ground slope less the batter: 10 - 5 = 5 degrees, or 0.0873 rad. It
    // equals the batter here only because of the numbers chosen; with the two swapped it would be
    // negative.
    EXPECT_NEAR(pile_geometry.NetSlopeAngle, 0.08726646259971647, 1e-15);
    EXPECT_NE(r.runtime.find("Reading pile batter and ground slope angles\n"), std::string::npos);
}

TEST(Input_Control_Sections, TipShearDisplacementFirstForceSecond) {
    Reset_Input_Records();
    // Each line holds the point number, the displacement and the force. The first point is all
    // zeros and could not show a swap of the last two, so the checks use the second.
    const auto r = Read_Input_Text("TIP SHEAR\n2\n1 0.0 0.0\n2 0.5 1000\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(tip_shear_curve.i_NumTipShearPoints, 2);
    EXPECT_DOUBLE_EQ(tip_shear_curve.TipShearDisp(2), 0.5);
    EXPECT_DOUBLE_EQ(tip_shear_curve.TipShearForce(2), 1000.0);
    EXPECT_NE(r.runtime.find("Reading tip shear data\n"), std::string::npos);
}

TEST(Input_Control_Sections, TipShearCountZeroReadsNothingMore) {
    Reset_Input_Records();
    // END comes straight after the count, so a reader that still expected a point line would
    // consume it.
    const auto r = Read_Input_Text("TIP SHEAR\n0\nEND\n");
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(tip_shear_curve.i_NumTipShearPoints, 0);
    EXPECT_EQ(r.runtime.find("Reading tip shear data"), std::string::npos);
}

TEST(Input_Control_Sections, GroupEffectRowsUnreadWhenModifiersAreOff) {
    Reset_Input_Records();
    // With the modifiers off the count is stored but its rows are not taken. The first row is then
    // read as if it began a section, which gives error 199 and a report that quotes the row as a
    // text of fixed length 256.
    const auto r = Read_Input_Text(Options("UsePYModifiers NO\n") + "GROUPEFF\n3\n1 0 1 1\n2 5 1 1\n3 9 1 1\nEND\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_EQ(py_modification_factors.i_NumPYModifierPoints, 3);
    EXPECT_NE(r.report.find(Fixed_Text("1 0 1 1", 256)), std::string::npos);
}

TEST(Input_Control_Sections, OutputDepthsSortedAndNearEqualOnesMerged) {
    Reset_Input_Records();
    // Sorted, the depths are 10, 10.0000005, 20 and 30. The second lies 0.0000005 from the first
    // and is dropped, which leaves three.
    auto r = Read_Input_Text(Options("PrintPYCurves YES\n") +
                             "DEPTHS OF PRINTED P-Y CURVES\n4\n1 20\n2 10\n3 10.0000005\n4 30\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    // A reference to the global record, so after the second read below it shows the new depths.
    const PY_Output_Depths& o = py_output_depths;
    ASSERT_EQ(o.i_NumPYOutputDepths, 3);
    EXPECT_DOUBLE_EQ(o.PYOutputPoint(1).XDepth, 10.0);
    EXPECT_DOUBLE_EQ(o.PYOutputPoint(2).XDepth, 20.0);
    EXPECT_DOUBLE_EQ(o.PYOutputPoint(3).XDepth, 30.0);

    // Each later depth is compared with the kept one, not with a dropped one.
    r = Read_Input_Text(Options("PrintPYCurves YES\n") +
                        "DEPTHS OF PRINTED P-Y CURVES\n3\n1 0\n2 0.0000006\n3 0.0000012\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    // The second depth is 0.0000006 from the kept 0 and is dropped; the third is 0.0000012 from it
    // and stays. Measured from the dropped depth, the third would be only 0.0000006 away and would
    // go as well.
    ASSERT_EQ(o.i_NumPYOutputDepths, 2);
    EXPECT_DOUBLE_EQ(o.PYOutputPoint(1).XDepth, 0.0);
    EXPECT_DOUBLE_EQ(o.PYOutputPoint(2).XDepth, 0.0000012);
}

TEST(Input_Control_Sections, OutputDepthsBeyondTheTableAreRefused) {
    Reset_Input_Records();
    // A marker for the count: the refused 101 must not replace it.
    py_output_depths.i_NumPYOutputDepths = 2;
    const auto r = Read_Input_Text(Options("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n101\n1 1\nEND\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_EQ(py_output_depths.i_NumPYOutputDepths, 2);
}

TEST(Input_Control_Sections, CountsBeyondTablesAreRefusedBeforeStoring) {
    struct Case {
        std::string text;
        std::string what;
    };
    // Each count is one above its table's size, and the text has no values after it, so the
    // refusal cannot depend on reading them. In the pushover text the count is the third number,
    // after two control codes.
    for (const Case& c : {Case{"TIP SHEAR\n51\n", "tip shear points is 51, more than the maximum of 50."},
                          Case{Options("UsePYModifiers YES\n") + "GROUPEFF\n81\n",
                               "p-y multiplier points is 81, more than the maximum of 80."},
                          Case{Options("ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n0\n2\n205\n",
                               "pushover pile-head displacements is 205, more than the maximum of 204."}}) {
        Reset_Input_Records();
        const auto r = Read_Input_Text(c.text + "END\n");
        EXPECT_EQ(r.error, 199) << c.text;
        EXPECT_NE(r.report.find("Problem:  The number of " + c.what), std::string::npos) << r.report;
    }
}

TEST(Input_Control_Sections, StiffnessMatrixCountAbove101IsToldNotRefused) {
    Reset_Input_Records();
    // A count of 150 puts an error text in the report, yet the read goes on: the error code stays
    // 0, the count is kept as given and the lines after it are still taken, down to the maximum
    // rotation at the end.
    const auto r = Read_Input_Text("FOUNDATION STIFFNESS\n2\n150\n1\n0.5\n0.01\nEND\n");
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(special_analysis_controls.i_NumKMatrixPoints, 150);
    EXPECT_DOUBLE_EQ(special_analysis_controls.KMatrixMaxRotation, 0.01);
    EXPECT_NE(r.report.find("**** INPUT ERROR ****\n\nProblem:  The number of point for K matrix  = 150 and "
                            "exceeds the maximum of 101\n"),
              std::string::npos)
        << r.report;
}

TEST(Input_Control_Sections, PushoverDisplacementLinesByDistribution) {
    Reset_Input_Records();
    // With 2 on the second line, the count of 4 is followed by that many displacement lines, and
    // the axial load comes after them.
    auto r = Read_Input_Text(Options("ComputePushover YES\n") +
                             "PILE PUSHOVER ANALYSIS DATA\n1\n2\n4\n0.1\n0.2\n0.3\n0.4\n5000\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    // Refers to the global record, so each read below changes what it shows.
    const Special_Analysis_Controls& s = special_analysis_controls;
    EXPECT_DOUBLE_EQ(s.PushoverDeflection(4), 0.4);
    EXPECT_DOUBLE_EQ(s.PushoverAxialLoad, 5000.0);

    // With 3 on the second line no displacement lines follow the count: the next line is already
    // the axial load. A reader expecting displacements would take 6000 as the first of them.
    r = Read_Input_Text(Options("ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n1\n3\n4\n6000\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(s.PushoverAxialLoad, 6000.0);

    // With 1 on the second line, two limits follow the count whatever its size, the minimum
    // deflection second. The count of 102 is above the 101 steps named in the message, but as with
    // the stiffness matrix this is only reported and the error code stays 0.
    r = Read_Input_Text(Options("ComputePushover YES\n") +
                        "PILE PUSHOVER ANALYSIS DATA\n0\n1\n102\n2.0\n0.1\n7\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(s.PushoverMinDeflection, 0.1);
    EXPECT_NE(r.report.find("Problem:  The number of pushover steps = 102 and exceeds the maximum of 101"),
              std::string::npos);
}

TEST(Input_Control_Sections, BucklingAlwaysTakesFiveValueLines) {
    Reset_Input_Records();
    // The five value lines hold 1 to 5, so a stored value tells which line it came from: the slope
    // is the third and the maximum load the fifth. A line left over would be met as an unknown one
    // and end the read with an error.
    const auto r = Read_Input_Text(Options("ComputePileBuckling YES\n") +
                                   "PILE BUCKLING ANALYSIS DATA\n1\n10\n1\n2\n3\n4\n5\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(special_analysis_controls.BucklingSlope, 3.0);
    EXPECT_DOUBLE_EQ(special_analysis_controls.BucklingMaxLoad, 5.0);
}

TEST(Input_Control_Sections, SpecialSectionsSwitchedOffLeaveTheirLinesUnrecognized) {
    Reset_Input_Records();
    // A section whose option is NO is not skipped quietly: its lines match nothing the reader
    // accepts, and the read ends with error 199.
    const auto r = Read_Input_Text(Options("ComputePileBuckling NO\n") + "PILE BUCKLING ANALYSIS DATA\n1\nEND\n");
    EXPECT_EQ(r.error, 199);
}

// Solution controls after "END".

TEST(Input_Solution_Controls, FreshProcessWithoutIncrementsIsError55) {
    Reset_Input_Records();
    // Needed besides the reset, which leaves controls that pass the checks: other tests here call
    // only the reset, give no controls and still read without error.
    Clear_Solution_Controls();
    const auto r = Read_Input_Text(Options("Units USCS\nComputeEIOnly NO\n") + "END\n");
    // The code returned is the number in the test's name plus 100: 155 here, and 181 and 175 in
    // the next two tests.
    EXPECT_EQ(r.error, 155);
    EXPECT_NE(r.report.find("Problem:  The number of pile increments is less than 40."), std::string::npos);
}

TEST(Input_Solution_Controls, MissingIterationLimitIsError81) {
    Reset_Input_Records();
    Clear_Solution_Controls();
    // The 100 increments pass the minimum of 40, so the check reaches the iteration limit. The
    // deflection limit is missing too, but the iteration limit is checked first and decides the
    // code.
    const auto r = Read_Input_Text(Options("NumberPileIncrements\n100\n") + "END\n");
    EXPECT_EQ(r.error, 181);
    EXPECT_NE(r.report.find("Problem: Input value for iterations limit = 0 and is less than 30 iteractions\n"),
              std::string::npos);
}

TEST(Input_Solution_Controls, MissingDeflectionLimitIsError75) {
    Reset_Input_Records();
    Clear_Solution_Controls();
    // With increments and iterations both given, the deflection limit is the only control left to
    // fail.
    const auto r = Read_Input_Text(Options("NumberPileIncrements\n100\nIterationsLimit\n100\n") + "END\n");
    EXPECT_EQ(r.error, 175);
}

TEST(Input_Solution_Controls, BendingPropertiesOnlyNeedsNone) {
    Reset_Input_Records();
    Clear_Solution_Controls();
    // The same empty controls as in the first of these tests, but no load case is to be solved, so
    // none of them is asked for.
    const auto r = Read_Input_Text(Options("ComputeEIOnly YES\n") + "END\n");
    EXPECT_EQ(r.error, 0) << r.report;
}

// AXIAL THRUST LOADS after LOADING sets the case count to its thrust count;
// cases beyond the LOADING lines have no head condition to solve with. An
// LRFD run solves its combinations instead, a bending-only run no case.
TEST(Input_Solution_Controls, CasesWithoutHeadConditionAreRefused) {
    // One text serves all three runs, so only the options decide the outcome. Case 1 gets
    // condition 1 from its LOADING line; the thrust count of 2 then adds a case 2, whose condition
    // code is still the 0 left by the reset.
    const std::string sections = "LOADING\n1\n1 1 10 0 0 1\nAXIAL THRUST LOADS\n2\n1 0\n2 5\nEND\n";
    Reset_Input_Records();
    auto r = Read_Input_Text(Options("ComputeEIOnly NO\n") + sections);
    EXPECT_EQ(r.error, 199);
    EXPECT_NE(r.report.find("Problem:  Load case 2 has the pile-head condition code 0, which is not one of 1 to 5."),
              std::string::npos)
        << r.report;
    // Reset before each run, so that neither the options nor the cases of the run before can
    // affect the result.
    Reset_Input_Records();
    r = Read_Input_Text(Options("ComputeEIOnly NO\nUseLRFD YES\n") + sections);
    EXPECT_EQ(r.error, 0) << r.report;
    Reset_Input_Records();
    r = Read_Input_Text(Options("ComputeEIOnly YES\n") + sections);
    EXPECT_EQ(r.error, 0) << r.report;
}

TEST(Input_Solution_Controls, ValuesOfAnEarlierRunAreStillChecked) {
    Reset_Input_Records();
    // Set after the reset and with no option line in the text, so the read can only find it in the
    // record. At 600 it is far above the minimum of 40, hence a code other than the 155 for too
    // few increments.
    pile_geometry.i_NumPileIncrements = 600;  // as if set by some other path
    const auto r = Read_Input_Text("END\n");
    EXPECT_EQ(r.error, 156);
}

}  // namespace
}  // namespace korva
