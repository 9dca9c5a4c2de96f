// Input checks of the input data report: the cross-checks after the echo
// (Input Data Errors 17 to 22) and the checks the loading sections make
// (28, 29, 30, 50). Each failure writes its block to the runtime-message file
// and then to the report, and leaves its number in the error word.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/run_records.h"
#include "input_report/report.h"
#include "run/run_steps.h"
#include "input_report/report_capture.h"
#include "input_report/report_pieces.h"

namespace korva_test {
namespace {

using korva::option_flags;
using korva::pile_case_scalars;
using korva::run_state;

// A pile 50 long in one layer reaching 60, ground at the pile head, section
// run with two property points: every check passes.
void Set_Consistent_Input() {
    // Call this after Reset_Report_Inputs. Each test then spoils one or more values, so a reported
    // error can be traced to that change. Analysis type 3 gets the full set of checks; type 2
    // stops after the property points.
    korva::run_options.i_CodeEIOnly = 2;
    korva::run_options.i_Analysis_Type = 3;
    pile_case_scalars.i_NumPropPoints = 2;
    korva::pile_geometry.PileLength = 50.0;
    korva::soil_layers.i_Number_of_Layers = 1;
    korva::soil_layers.XLayerBottom(1) = 60.0;
    // The first unit weight point has to lie exactly at the ground surface, so a test that moves
    // one of the two must move the other as well unless it wants error 19 or 20.
    korva::soil_property_profiles.XGammaPoint(1) = 0.0;
    pile_case_scalars.XGroundSurface = 0.0;
}

// Outcome of one run of the checks: the return value, the error word, which is the printed error
// number plus 100 (17 gives 117), and the lines written to both files.
struct Check_Result {
    bool passed;
    int error;
    Captured files;
};

// The checks run inside Capture so that their output lands in the result instead of the real
// files. The error word is read afterwards and is not cleared here, so a test that runs the checks
// twice may find the earlier number in it.
Check_Result Run_Checks() {
    Check_Result r{};
    r.files = Capture([&r] { r.passed = korva::Check_Input_After_Echo(); });
    r.error = run_state.i_ErrorNumber;
    return r;
}

// The block stands first in the runtime-message file and first in the report.
void Expect_Block(const Check_Result& r, const std::vector<std::string>& block) {
    // The size checks must come first, since begin() + block.size() would run past the end of a
    // shorter output. A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_GE(r.files.runtime.size(), block.size());
    ASSERT_GE(r.files.report.size(), block.size());
    EXPECT_EQ(std::vector<std::string>(r.files.runtime.begin(), r.files.runtime.begin() + block.size()), block);
    EXPECT_EQ(std::vector<std::string>(r.files.report.begin(), r.files.report.begin() + block.size()), block);
}

TEST(Checks_After_Echo, ConsistentInputPasses) {
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    const Check_Result r = Run_Checks();
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.error, 0);
    // Passing input must add nothing to the report, not even a heading.
    EXPECT_TRUE(r.files.report.empty());
}

// A single point lies below the minimum of 2 and gets extra lines asking for the properties at the
// tip, because one point can describe only one end of the pile.
TEST(Checks_After_Echo, OnePropertyPointIsError17WithItsNote) {
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    pile_case_scalars.i_NumPropPoints = 1;
    const Check_Result r = Run_Checks();
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.error, 117);
    Expect_Block(r, {"", "", "**** Input Data Error No. 17 ****", "",
                     "The number of points to define the pile properties is 2 to 40, not the input value of 1", "",
                     "The number of input values for pile diameter = 1 ",
                     "Please add the properties for the tip of the pile.", ""});
}

TEST(Checks_After_Echo, FortyOnePropertyPointsIsError17) {
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    // The count used is 42, past the upper limit of 40. The expected block has no line about the
    // pile tip, unlike the one for a single point.
    pile_case_scalars.i_NumPropPoints = 42;
    const Check_Result r = Run_Checks();
    EXPECT_EQ(r.error, 117);
    Expect_Block(r, {"", "", "**** Input Data Error No. 17 ****", "",
                     "The number of points to define the pile properties is 2 to 40, not the input value of 42", ""});
}

// The settings below would fail three other checks in a full analysis: no soil layer (18), a first
// unit weight point at 7 with the ground at 0 (19), and cyclic loading with 0 cycles (22). With
// analysis type 2 they must all be skipped, while a count of 0 property points still gives 117.
TEST(Checks_After_Echo, SectionPropertiesOnlyRunChecksOnlyThePropertyPoints) {
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    korva::run_options.i_Analysis_Type = 2;
    korva::soil_layers.i_Number_of_Layers = 0;
    korva::soil_property_profiles.XGammaPoint(1) = 7.0;
    option_flags.b_Cyclic = true;
    pile_case_scalars.CyclesOfLoading = 0.0;
    EXPECT_TRUE(Run_Checks().passed);
    pile_case_scalars.i_NumPropPoints = 0;
    EXPECT_EQ(Run_Checks().error, 117);
}

// Layer 1 reaches 60, below the tip at 50, yet layer 2 ends at 45.5 and decides the result. A
// check that took the deepest bottom of all layers would pass this input.
TEST(Checks_After_Echo, SoilProfileEndingAbovePileTipIsError18) {
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    korva::soil_layers.i_Number_of_Layers = 2;
    korva::soil_layers.XLayerBottom(1) = 60.0;  // only the lowest layer counts
    korva::soil_layers.XLayerBottom(2) = 45.5;
    const Check_Result r = Run_Checks();
    EXPECT_EQ(r.error, 118);
    Expect_Block(r, {"**** Input Data Error No. 18 ****", "",
                     "Problem: The depth at the bottom of the lowermost soil layer is   4.5500E+01",
                     "         This depth is higher than the tip of the pile at   5.0000E+01.",
                     "Solution: Increase the depth of the soil profile or shorten the pile length.", ""});

    // The comparison is strict, so 50 against 50 passes. The records are not reset between the two
    // runs, which is why only the return value is tested here.
    korva::soil_layers.XLayerBottom(2) = 50.0;  // reaching the tip exactly is enough
    EXPECT_TRUE(Run_Checks().passed);
}

// With no soil layer at all there is no lowest layer: rather than reading a
// layer 0 the run is stopped as for a profile ending at the pile head.
TEST(Checks_After_Echo, NoSoilLayerIsError18WithoutReadingLayerZero) {
    // The 60 that the setup gave layer 1 stays in the record, so the printed bottom depth of 0
    // shows that a layer outside the count is not used either.
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    korva::soil_layers.i_Number_of_Layers = 0;
    const Check_Result r = Run_Checks();
    EXPECT_EQ(r.error, 118);
    Expect_Block(r, {"**** Input Data Error No. 18 ****", "",
                     "Problem: The depth at the bottom of the lowermost soil layer is   0.0000E+00"});
}

// The two errors are the two sides of one equality: with the ground at 2, a first point at 3.25 is
// too deep (119) and one at 1.5 too high (120).
TEST(Checks_After_Echo, FirstUnitWeightPointBelowGroundIsError19AboveIsError20) {
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    pile_case_scalars.XGroundSurface = 2.0;
    korva::soil_property_profiles.XGammaPoint(1) = 3.25;
    Check_Result r = Run_Checks();
    EXPECT_EQ(r.error, 119);
    Expect_Block(r, {"**** Input Data Error No. 19 ****", "",
                     "The depth of the first point of the data for effective unit",
                     "is located at       3.2500 below the top of the pile.",
                     "The ground surface is located at       2.0000.",
                     "The first point for the effective unit weight should be located",
                     "at the same elevation as the ground surface.", ""});

    // Starts over from clean records so that 120 cannot be confused with the 119 left by the first
    // half.
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    pile_case_scalars.XGroundSurface = 2.0;
    korva::soil_property_profiles.XGammaPoint(1) = 1.5;
    r = Run_Checks();
    EXPECT_EQ(r.error, 120);
    Expect_Block(r, {"**** Input Data Error No. 20 ****", "",
                     "Problem:  The first depth of the soil profile is located at 1.5000",
                     "          below the top of the pile.",
                     "          The ground surface is elevation is located at 2.0000.",
                     "Solution: Correct the input data so that the first depth of the soil profile ",
                     "          data is be located at the same elevation as the ground surface.", ""});
}

TEST(Checks_After_Echo, FirstModifierDepthAboveGroundIsError21WhenModifiersAreUsed) {
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    pile_case_scalars.XGroundSurface = 2.0;
    // The unit weight point moves down with the ground surface. Left at 0 it would lie above the
    // ground and bring error 20, and the modifier check could not be seen on its own.
    korva::soil_property_profiles.XGammaPoint(1) = 2.0;
    korva::py_modification_factors.XPYModifier(1) = 1.0;
    EXPECT_TRUE(Run_Checks().passed);  // not used: not checked
    option_flags.UsePYModifiers = true;
    const Check_Result r = Run_Checks();
    EXPECT_EQ(r.error, 121);
    Expect_Block(r, {"**** Input Data Error No. 21 ****", "",
                     "Problem:  The depth for the first data for p-multipliers is ",
                     "          located at   1.0000E+00 below the top of the pile.",
                     "          The ground surface is located at   2.0000E+00.",
                     "Solution: Correct the input data so that the first depth for ",
                     "          the p-multiplier data is the same as the elevation as the ",
                     "          ground surface.", ""});
}

// The real value is compared but a truncated one is printed: 1.9 is below 2 and appears as 1 in
// the message.
TEST(Checks_After_Echo, FewerThanTwoCyclesIsError22) {
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    option_flags.b_Cyclic = true;
    pile_case_scalars.CyclesOfLoading = 1.9;
    const Check_Result r = Run_Checks();
    EXPECT_EQ(r.error, 122);
    Expect_Block(r, {"**** Input Data Error No. 22 ****", "",
                     "Loading was specified as cyclic, but the number of cycles of ",
                     "loading was specified as            1 (must range from 2 to 5000).", ""});
    // No upper bound here.
    Reset_Report_Inputs(1);
    Set_Consistent_Input();
    option_flags.b_Cyclic = true;
    pile_case_scalars.CyclesOfLoading = 6000.0;
    // 6000 cycles pass at this stage although the message for error 22 names 5000 as the limit;
    // Print_Cyclic_Loading is the one that rejects them, with error 28.
    EXPECT_TRUE(Run_Checks().passed);
}

// ---- checks of the loading sections

struct Cycles_Case {
    // One cycle count with the error word it should leave, 0 for accepted, and the whole number
    // the report should show for it.
    const char* name;
    double cycles;
    int error;
    const char* printed;
};

// GoogleTest calls this to show the parameter by name in its messages instead of as raw bytes. It
// is found through the argument type, so it must stay in the same namespace as the struct.
void PrintTo(const Cycles_Case& c, std::ostream* os) { *os << c.name; }

class Cyclic_Loading_Check : public ::testing::TestWithParam<Cycles_Case> {};

// The criteria line and the count are printed before the verdict, so both are checked for good and
// bad input alike. An accepted count gives exactly 9 report lines and no runtime message.
TEST_P(Cyclic_Loading_Check, RangeTwoToFiveThousand) {
    const Cycles_Case& c = GetParam();
    Reset_Report_Inputs(1);
    pile_case_scalars.CyclesOfLoading = c.cycles;
    const Captured out = Capture([] { korva::Print_Cyclic_Loading(); });
    EXPECT_EQ(run_state.i_ErrorNumber, c.error);
    const std::string count = std::string("Number of cycles of loading = ") + c.printed;
    EXPECT_EQ(out.report[5], "Cyclic loading criteria were used for computation of p-y curves for all analyses.");
    EXPECT_EQ(out.report[7], count);
    if (c.error == 0) {
        EXPECT_EQ(out.report.size(), 9u);
        EXPECT_TRUE(out.runtime.empty());
        return;
    }
    const std::vector<std::string> block = {
        "",
        "",
        "**** Input Data Error No. 28 ****",
        "",
        "Problem:  Cyclic loading type was specified and the number of cycles of loading",
        "are outside the valid range of 2 to 5,000.",
        "",
        "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
        "or specify static loading.",
        count,
        "",
        ""};
    ASSERT_GE(out.runtime.size(), block.size());
    EXPECT_EQ(std::vector<std::string>(out.runtime.begin(), out.runtime.begin() + block.size()), block);
    // The error block follows the 9 regular lines in the report, whereas in the runtime-message
    // file it comes first.
    ASSERT_GE(out.report.size(), 9 + block.size());
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + 9, out.report.begin() + 9 + block.size()), block);
}

// Both limits are accepted. 5000.5 is rejected although it prints as 5000, so the range must be
// tested on the real value. Not-a-number makes every ordered comparison false, so a test of the
// form "below 2 or above 5000" would let it through; it has to be rejected for not being inside
// the range.
INSTANTIATE_TEST_SUITE_P(Cases, Cyclic_Loading_Check,
                         ::testing::Values(Cycles_Case{"below_two", 1.9, 128, "1"}, Cycles_Case{"two", 2.0, 0, "2"},
                                           Cycles_Case{"five_thousand", 5000.0, 0, "5000"},
                                           Cycles_Case{"above_five_thousand", 5000.5, 128, "5000"},
                                           Cycles_Case{"not_a_number", std::nan(""), 128, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Displacements of one tip shear curve. The expected bad point is numbered from 1, as in the
// message, which leaves 0 free to mean that the curve passes.
struct Tip_Case {
    const char* name;
    std::vector<double> disp;
    int bad_point;  // 0: the curve passes
};

void PrintTo(const Tip_Case& c, std::ostream* os) { *os << c.name; }

class Tip_Shear_Check : public ::testing::TestWithParam<Tip_Case> {};

TEST_P(Tip_Shear_Check, FirstPointZeroThenRising) {
    const Tip_Case& c = GetParam();
    Reset_Report_Inputs(1);
    korva::tip_shear_curve.i_NumTipShearPoints = static_cast<int>(c.disp.size());
    // The vector counts from 0 and the records from 1. The forces rise steadily from 0 (0, 1000,
    // 2000), so only the displacements can make a curve fail.
    for (std::size_t j = 0; j < c.disp.size(); ++j) {
        korva::tip_shear_curve.TipShearDisp(static_cast<int>(j) + 1) = c.disp[j];
        korva::tip_shear_curve.TipShearForce(static_cast<int>(j) + 1) = 1000.0 * static_cast<double>(j);
    }
    const Captured out = Capture([] { korva::Print_Tip_Shear_Curve(); });
    // I4, 5X, F10.3, 10X, F10.3.
    EXPECT_EQ(out.report[5], "Point     Displacement     Tip Shear Force");
    EXPECT_EQ(out.report[6], " No.           in                  lbs");
    if (c.disp.size() == 3 && c.bad_point == 0) {
        // Table rows start at index 8, so point k stands at index 7 + k; the third row shows the
        // force 1000 * 2 = 2000.
        EXPECT_EQ(out.report[8], "   1          0.000               0.000");
        EXPECT_EQ(out.report[10], "   3          0.250            2000.000");
    }
    if (c.bad_point == 0) {
        EXPECT_EQ(run_state.i_ErrorNumber, 0);
        // Eight lines up to the table, one row per point and three closing lines: 14 for a curve
        // of three points.
        EXPECT_EQ(out.report.size(), 8 + c.disp.size() + 3);
        return;
    }
    EXPECT_EQ(run_state.i_ErrorNumber, 150);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 50 ****",
        "",
        "Problem:   The input data for shear resistance at the pile tip appears to be in ",
        "           error at point " + std::to_string(c.bad_point) + ".",
        "",
        "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
        "           increase in deflection and magnitude."};
    // The whole runtime output is compared, not just its start, so nothing may be written there
    // besides this block.
    EXPECT_EQ(out.runtime, block);
    // The full table is printed even when an early point is wrong, hence the block begins after 8
    // lines plus one row per point.
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + 8 + c.disp.size(),
                                       out.report.begin() + 8 + c.disp.size() + block.size()),
              block);
}

// Displacements must rise strictly, so equal neighbours fail too. The point reported is the one
// that does not exceed its predecessor: in 0, 0.2, 0.1, 0.3 that is point 3, not point 2.
INSTANTIATE_TEST_SUITE_P(Cases, Tip_Shear_Check,
                         ::testing::Values(Tip_Case{"rising_from_zero", {0.0, 0.1, 0.25}, 0},
                                           Tip_Case{"first_not_zero", {0.01, 0.1, 0.25}, 1},
                                           Tip_Case{"equal_neighbours", {0.0, 0.1, 0.1}, 3},
                                           Tip_Case{"falling", {0.0, 0.2, 0.1, 0.3}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The run keeps the depths before the report; the report prints them.
void Keep_And_Print_Depths() {
    // Both steps share one call so that a test can capture their messages together, in the order
    // in which the run makes them.
    korva::Keep_PY_Output_Depths();
    korva::Print_PY_Output_Depths();
}

// Depths of printed p-y curves: ground at 2 ft, pile 40 ft.
void Set_Output_Depths(const std::vector<double>& depths) {
    pile_case_scalars.XGroundSurface = 2.0;
    korva::pile_geometry.PileLength = 40.0;
    // Print mode starts switched on and the count starts as the number requested. The tests then
    // look at what is left of both once the depths have been checked.
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.i_NumPYOutputDepths = static_cast<int>(depths.size());
    for (std::size_t j = 0; j < depths.size(); ++j)
        korva::py_output_depths.PYOutputPoint(static_cast<int>(j) + 1).XDepth = depths[j];
}

// Both ends of the range count as inside: 2 is the ground surface and 40 the tip. The last column
// subtracts the ground depth, so 40 appears as 38.
TEST(PY_Output_Depths, GroundSurfaceAndTipDepthsAreAccepted) {
    Reset_Report_Inputs(1);
    Set_Output_Depths({2.0, 10.0, 40.0});
    const Captured out = Capture([] { Keep_And_Print_Depths(); });
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_EQ(korva::py_output_depths.i_NumPYOutputDepths, 3);
    EXPECT_EQ(korva::py_output_depths.i_PYPrintMode, 1);
    const std::vector<std::string> expected = {
        "Lateral load-transfer (p-y) curves are computed and output at 3 depths.",
        "(Note that load-transfer values are computeded at the specified depths and ",
        "may differ from values computed at nodal points )", "", "",
        "Depth      Depth Below Pile Head      Depth Below Ground Surface",
        " No.                 ft                         ft",
        "-----      ---------------------      --------------------------",
        // I3, F22.3, F27.3 (depth below the ground surface = depth - 2)
        "  1                 2.000                      0.000", "  2                10.000                      8.000",
        "  3                40.000                     38.000", "",
        "Depth of ground surface below top of pile = 2.0000 ft", "", "", ""};
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + 5, out.report.end()), expected);
}

// Depths are handled in order and the first bad one ends the work: 5 is accepted, 1 lies above the
// ground at 2, and 45 is never examined though it would be below the tip at 40.
TEST(PY_Output_Depths, DepthAboveGroundIsError29EvenWithALaterOneBelowTip) {
    Reset_Report_Inputs(1);
    Set_Output_Depths({5.0, 1.0, 45.0});
    const Captured out = Capture([] { Keep_And_Print_Depths(); });
    EXPECT_EQ(run_state.i_ErrorNumber, 129);
    // The depth accepted before the failing one stays counted.
    EXPECT_EQ(korva::py_output_depths.i_NumPYOutputDepths, 1);
    // Printing stays on because one depth had already been accepted.
    EXPECT_EQ(korva::py_output_depths.i_PYPrintMode, 1);
    EXPECT_EQ(std::vector<std::string>(out.runtime.begin(), out.runtime.begin() + 7),
              (std::vector<std::string>{"**** Input Data Error No. 29 ****", "",
                                        "Problem:  A depth above the ground surface was specified for the printing",
                                        "of a p-y curve.", "",
                                        "Solution:  Specify a depth between the ground surface and pile tip.", ""}));
    // The report words this block slightly differently from the runtime file, with an indented
    // second line and other blanks, so the two are compared with separate texts.
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + 5, out.report.begin() + 12),
              (std::vector<std::string>{"**** Input Data Error No. 29 ****", "",
                                        "Problem:  A depth above the ground surface was specified for the printing ",
                                        "          of a p-y curve.", "",
                                        "Solution: Specify a depth between the ground surface and pile tip.", ""}));
    EXPECT_EQ(Find_Line(out.report, "**** Input Data Error No. 30 ****"), -1);
}

// The limit is the vertical depth of the tip, not the length along the pile: 39 is less than the
// length of 40 but deeper than 37.588, which the message rounds to 37.59.
TEST(PY_Output_Depths, BatteredPileShortensTheRangeError30) {
    Reset_Report_Inputs(1);
    Set_Output_Depths({39.0});
    // Batter of 20 degrees: tip depth = cos(20) * 40 = 0.9396926 * 40 = 37.588.
    korva::pile_geometry.PileBatter = 20.0 * 3.141592653589793 / 180.0;
    const Captured out = Capture([] { Keep_And_Print_Depths(); });
    EXPECT_EQ(run_state.i_ErrorNumber, 130);
    EXPECT_EQ(korva::py_output_depths.i_NumPYOutputDepths, 0);
    // No depth was accepted, so print mode must drop from 1 to 0, unlike the case above where one
    // depth remained.
    EXPECT_EQ(korva::py_output_depths.i_PYPrintMode, 0);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 30 ****",
        "",
        "",
        "Problem:  Printing of a p-y curve was specified below the pile tip.",
        "",
        "",
        "Solution:  Specify printing depths only for depths above the pile tip.",
        "",
        "",
        "Input Point 1 at 39.00 ft was not printed because it is below the pile tip, at 37.59 ft"};
    ASSERT_GE(out.runtime.size(), block.size());
    EXPECT_EQ(std::vector<std::string>(out.runtime.begin(), out.runtime.begin() + block.size()), block);
    ASSERT_GE(out.report.size(), 5 + block.size());
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + 5, out.report.begin() + 5 + block.size()), block);
}

// An empty list is not an error; it only switches printing off. Units 2 are used here so that the
// column heading is also seen in metres.
TEST(PY_Output_Depths, EmptyListLeavesPrintModeOff) {
    Reset_Report_Inputs(2);
    Set_Output_Depths({});
    const Captured out = Capture([] { Keep_And_Print_Depths(); });
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_EQ(korva::py_output_depths.i_PYPrintMode, 0);
    EXPECT_EQ(out.report[5], "Lateral load-transfer (p-y) curves are computed and output at 0 depths.");
    EXPECT_EQ(out.report[11], " No.                 m                          m");
}

}  // namespace
}  // namespace korva_test
