// Slice areas of every section configuration against gross areas computed by
// hand. Tolerance: every slice area is a difference of two cumulative areas
// that are exact closed forms (circular segments, clipped polygons, strips of
// a rectangle), so the sums over the 100 slices telescope to the closed-form
// totals; what is left is rounding in 100 additions, about 100 x 2.2e-16 of
// the total. A relative 1e-9 is far above that and far below any real fault
// (a lost or doubled slice is at least 1e-4 of the total).
#include <array>
#include <functional>
#include <limits>

#include "section_fixture.h"

namespace korva_test {
namespace {

using namespace korva;

constexpr double kUnchecked = std::numeric_limits<double>::quiet_NaN();

double Sum(const Slice_Values& v) {
    double s = 0.0;
    for (int k = 1; k <= kNumSlices; ++k) s += v(k);
    return s;
}

void Expect_Total(const char* what, double actual, double expected) {
    if (std::isnan(expected)) return;
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

struct Slice_Case {
    const char* name;
    std::function<void(Pile_Section&)> build;
    int config;
    double concrete, rebar, casing, core, core_concrete, hpile, confined, confined_plus_cover;
};

void PrintTo(const Slice_Case& c, std::ostream* os) { *os << c.name; }

// Round shaft D = 36 in, 12 bars of 1.0 sq. in. on a circle.
void Round(Pile_Section& ps) { Make_Round_Shaft(ps, 36.0, 12, 1.128, 1.0, 3.0); }

void Rectangle_Six_Bars(Pile_Section& ps) {
    Make_Rectangle(ps, 36.0, 24.0,
                   {{1.0, 0.79, -9.0, 15.0},
                    {1.0, 0.79, 0.0, 15.0},
                    {1.0, 0.79, 9.0, 15.0},
                    {1.0, 0.79, -9.0, -15.0},
                    {1.0, 0.79, 0.0, -15.0},
                    {1.0, 0.79, 9.0, -15.0}});
}

constexpr double kQ = kPi / 4;
// Octagon of width 24: corner triangles have legs h - a = 12 - 0.2071 x 24.
constexpr double kOctagonLeg = 12.0 - 0.2071 * 24.0;
constexpr double kOctagon = 24.0 * 24.0 - 2 * kOctagonLeg * kOctagonLeg;

const Slice_Case kCases[] = {
    // Circle of 36 in: pi 36^2/4 = 1017.876; less 12 bars of 1.0.
    {"RoundShaft", Round, 3, kQ * 36 * 36 - 12.0, 12.0, kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked,
     kUnchecked},
    // Rectangle 36 x 24 = 864, less 6 x 0.79.
    {"Rectangle", Rectangle_Six_Bars, 1, 864.0 - 6 * 0.79, 6 * 0.79, kUnchecked, kUnchecked, kUnchecked, kUnchecked,
     kUnchecked, kUnchecked},
    // Casing: ring pi/4 (36^2 - 35^2); concrete inside pi/4 35^2 less bars.
    {"Casing", Cased, 6, kQ * 35 * 35 - 7.9, 7.9, kQ*(36 * 36 - 35 * 35), kUnchecked, kUnchecked, kUnchecked,
     kUnchecked, kUnchecked},
    // Pipe core 12 x 0.5, filled: ring pi/4 (144 - 121), fill pi/4 121; the
    // concrete loses the core's whole outside circle pi/4 144.
    {"CasingPipeCore", Cased_Pipe_Core, 7, kQ * 35 * 35 - 7.9 - kQ * 144, 7.9, kQ*(36 * 36 - 35 * 35), kQ*(144 - 121),
     kQ * 121, kUnchecked, kUnchecked, kUnchecked},
    // H core 10 x 10, tf 0.5, tw 0.4: 2 x 10 x 0.5 + 9 x 0.4 = 13.6.
    {"CasingHStrong", [](Pile_Section& ps) { Cased_H_Core(ps, 1); }, 14, kQ * 35 * 35 - 7.9 - 13.6, 7.9,
     kQ*(36 * 36 - 35 * 35), kUnchecked, kUnchecked, 13.6, kUnchecked, kUnchecked},
    {"CasingHWeak", [](Pile_Section& ps) { Cased_H_Core(ps, 2); }, 15, kQ * 35 * 35 - 7.9 - 13.6, 7.9,
     kQ*(36 * 36 - 35 * 35), kUnchecked, kUnchecked, 13.6, kUnchecked, kUnchecked},
    // Pipe 24 x 0.5: pi/4 (576 - 529).
    {"SteelPipe", [](Pile_Section& ps) { Make_Steel_Pipe(ps, 24.0, 0.5, 36000.0, 29000000.0); }, 9, kUnchecked,
     kUnchecked, kQ*(576 - 529), kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked},
    // H 14 x 14.5, tf = tw = 0.5: 2 x 14.5 x 0.5 + 13 x 0.5 = 21.0.
    {"SteelHStrong", [](Pile_Section& ps) { Steel_H(ps, 15); }, 16, kUnchecked, kUnchecked, kUnchecked, kUnchecked,
     kUnchecked, 21.0, kUnchecked, kUnchecked},
    {"SteelHWeak", [](Pile_Section& ps) { Steel_H(ps, 16); }, 17, kUnchecked, kUnchecked, kUnchecked, kUnchecked,
     kUnchecked, 21.0, kUnchecked, kUnchecked},
    // Confined round: core pi/4 (36 - 6)^2, core + cover the whole circle;
    // the bars come out of the core.
    {"ConfinedRound",
     [](Pile_Section& ps) {
         Round(ps);
         Confine(ps);
     },
     13, kQ * 30 * 30 - 12.0, 12.0, kUnchecked, kUnchecked, kUnchecked, kUnchecked, kQ * 30 * 30, kQ * 36 * 36},
    // Confined rectangle, cover 2: core (24 - 4)(36 - 4) = 640.
    {"ConfinedRectangle",
     [](Pile_Section& ps) {
         Rectangle_Six_Bars(ps);
         Confine(ps);
     },
     12, 864.0 - 6 * 0.79, 6 * 0.79, kUnchecked, kUnchecked, kUnchecked, kUnchecked, 640.0, 864.0},
    // Hollow round prestressed, 24 in with a 10 in void: pi/4 (576 - 100)
    // less the strands; the void is the core's whole circle.
    {"HollowRound",
     [](Pile_Section& ps) {
         Strands(ps, 6, 24.0);
         ps.Void_Diameter = 10.0;
     },
     5, kQ*(576 - 100) - 8 * 0.153, 8 * 0.153, kUnchecked, kQ * 100, 0.0, kUnchecked, kUnchecked, kUnchecked},
    // Square 24 with 2 in chamfers: 576 - 4 x 2 x 2 / 2.
    {"ChamferedSquare",
     [](Pile_Section& ps) {
         Strands(ps, 7, 24.0);
         ps.Corner_Chamfer = 2.0;
     },
     10, 576.0 - 8.0 - 8 * 0.153, 8 * 0.153, kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked},
    {"Octagon", [](Pile_Section& ps) { Strands(ps, 9, 24.0); }, 10, kOctagon - 8 * 0.153, 8 * 0.153, kUnchecked,
     kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked},
    {"HollowOctagon",
     [](Pile_Section& ps) {
         Strands(ps, 10, 24.0);
         ps.Void_Diameter = 10.0;
     },
     11, kOctagon - kQ * 100 - 8 * 0.153, 8 * 0.153, kUnchecked, kQ * 100, 0.0, kUnchecked, kUnchecked, kUnchecked},
    {"SquarePrestressed", [](Pile_Section& ps) { Strands(ps, 7, 24.0); }, 1, 576.0 - 8 * 0.153, 8 * 0.153, kUnchecked,
     kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked},
    {"HollowSquare",
     [](Pile_Section& ps) {
         Strands(ps, 8, 24.0);
         ps.Void_Diameter = 10.0;
     },
     2, 576.0 - kQ * 100 - 8 * 0.153, 8 * 0.153, kUnchecked, kQ * 100, kUnchecked, kUnchecked, kUnchecked, kUnchecked},
};

class Slice_Areas : public Section_Test, public ::testing::WithParamInterface<Slice_Case> {};

TEST_P(Slice_Areas, SumToTheHandComputedGrossAreas) {
    const Slice_Case& c = GetParam();
    c.build(pile_section(1));
    Compute_Section_Properties();  // no thrusts: set-up and slices only
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    ASSERT_EQ(section_model_codes.i_Section_Config, c.config);
    const auto& m = slice_model;
    Expect_Total("concrete", Sum(m.ConcreteSliceArea), c.concrete);
    Expect_Total("rebar", Sum(m.RebarSliceArea), c.rebar);
    Expect_Total("casing", Sum(m.CasingSliceArea), c.casing);
    Expect_Total("core", Sum(m.CoreSliceArea), c.core);
    Expect_Total("core concrete", Sum(m.CoreConcreteSliceArea), c.core_concrete);
    Expect_Total("H-pile", Sum(m.HPSliceArea), c.hpile);
    Expect_Total("confined", Sum(m.ConfinedSliceArea), c.confined);
    Expect_Total("confined + cover", Sum(m.ConfinedSliceArea) + Sum(m.CoverSliceArea), c.confined_plus_cover);
    for (int k = 1; k <= kNumSlices; ++k) {
        if (!std::isnan(c.concrete)) {
            EXPECT_GE(m.ConcreteSliceArea(k), -1e-9) << "slice " << k;
        }
        EXPECT_GE(m.RebarSliceArea(k), 0.0) << "slice " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, Slice_Areas, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Slice_Case>& info) { return info.param.name; });

using Slice_Geometry = Section_Test;

TEST_F(Slice_Geometry, RectangleSlicesAreEqualStrips) {
    Make_Rectangle(pile_section(1), 36.0, 24.0, {});
    Compute_Section_Properties();
    // Each slice 0.36 thick and 24 wide: 8.64.
    for (int k = 1; k <= kNumSlices; ++k) EXPECT_NEAR(slice_model.ConcreteSliceArea(k), 8.64, 1e-12);
    EXPECT_DOUBLE_EQ(slice_model.SliceY(0), 18.0);
    EXPECT_DOUBLE_EQ(slice_model.SliceY(100), -18.0);
    // Mid-height of the last slice: 36 - 36/200.
    EXPECT_NEAR(slice_model.SliceCentroid(100), 35.82, 1e-12);
}

TEST_F(Slice_Geometry, RoundSlicesAreSymmetricAboutMidDepth) {
    Make_Round_Shaft(pile_section(1), 36.0, 0, 0.0, 0.0, 3.0);
    Compute_Section_Properties();
    for (int k = 1; k <= 50; ++k)
        EXPECT_NEAR(slice_model.ConcreteSliceArea(k), slice_model.ConcreteSliceArea(101 - k), 1e-9);
    // The two middle slices are nearly 36 x 0.36 = 12.96 each.
    EXPECT_NEAR(slice_model.ConcreteSliceArea(50), 12.96, 0.01);
}

TEST_F(Slice_Geometry, StrongAxisHFlangeAndWebSlices) {
    Steel_H(pile_section(1), 15);
    Compute_Section_Properties();
    // Slice thickness 14/100 = 0.14: the top three slices lie in the flange
    // (bf t = 14.5 x 0.14 = 2.03), the middle ones in the web (tw t = 0.07).
    EXPECT_NEAR(slice_model.HPSliceArea(1), 2.03, 1e-9);
    EXPECT_NEAR(slice_model.HPSliceArea(3), 2.03, 1e-9);
    EXPECT_NEAR(slice_model.HPSliceArea(50), 0.07, 1e-9);
    EXPECT_NEAR(slice_model.HPSliceArea(100), 2.03, 1e-9);
}

TEST_F(Slice_Geometry, WeakAxisHSlicesOverTheFlangeWidth) {
    Steel_H(pile_section(1), 16);
    Compute_Section_Properties();
    // Slices over bf = 14.5, 0.145 thick: away from the web each slice
    // crosses the two flanges, 2 x 0.5 x 0.145 = 0.145.
    EXPECT_NEAR(current_section_properties.SliceThickness, 0.145, 1e-12);
    EXPECT_NEAR(slice_model.HPSliceArea(1), 0.145, 1e-9);
    EXPECT_NEAR(slice_model.HPSliceArea(30), 0.145, 1e-9);
}

TEST_F(Slice_Geometry, BarReachingAboveTheTopFibreStaysAtTheTop) {
    // A bar of 1 in diameter centred 0.3 in below the top fibre pokes 0.2 in
    // above it (a negative cover); its whole area belongs near the top.
    Make_Rectangle(pile_section(1), 36.0, 24.0, {{1.0, 0.79, 0.0, 17.7}});
    Compute_Section_Properties();
    const auto& m = slice_model;
    EXPECT_NEAR(Sum(m.RebarSliceArea), 0.79, 1e-12);
    EXPECT_DOUBLE_EQ(m.RebarSliceArea(100), 0.0);
    EXPECT_GT(m.RebarSliceArea(1), 0.0);
    for (int k = 4; k <= 100; ++k) EXPECT_DOUBLE_EQ(m.RebarSliceArea(k), 0.0) << k;
}

TEST_F(Slice_Geometry, BarWhollyAboveTheSectionGoesToTheTopSlice) {
    Make_Rectangle(pile_section(1), 36.0, 24.0, {{1.0, 0.79, 0.0, 19.0}});
    Compute_Section_Properties();
    EXPECT_NEAR(slice_model.RebarSliceArea(1), 0.79, 1e-12);
    EXPECT_NEAR(Sum(slice_model.RebarSliceArea), 0.79, 1e-12);
}

TEST_F(Slice_Geometry, BarOnASliceBoundarySplitsEqually) {
    // Slice boundaries of a 36 in rectangle lie 0.36 apart from +18; the
    // boundary below slice 10 is at 18 - 3.6 = 14.4.
    const double d = 0.5, a = kPi * d * d / 4;
    Make_Rectangle(pile_section(1), 36.0, 24.0, {{d, a, 0.0, 14.4}});
    Compute_Section_Properties();
    EXPECT_NEAR(slice_model.RebarSliceArea(10), a / 2, 1e-12);
    EXPECT_NEAR(slice_model.RebarSliceArea(11), a / 2, 1e-12);
}

TEST_F(Slice_Geometry, MoreBarsThanTheTablesHoldAreReportedNotOverrun) {
    Make_Rectangle(pile_section(1), 36.0, 24.0, {{1.0, 0.5, 0.0, 0.0}});
    Compute_Section_Properties();
    auto& b = section_bars;
    for (int i = 1; i <= kMaxPointList; ++i) {
        b.BarDiameter(i) = 0.2;
        b.BarArea(i) = 0.01;
        b.TransformedBarY(i) = 0.0;
    }
    b.NumBars = kMaxPointList + 1;
    Compute_Rebar_Slice_Areas();
    EXPECT_NEAR(Sum(slice_model.RebarSliceArea), kMaxPointList * 0.01, 1e-12);
    EXPECT_TRUE(Contains_Line(Report(),
                              "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 "
                              "(more than 300 bars)"));
}

TEST_F(Slice_Geometry, PolygonStripOfARectangle) {
    Point_List x, y;
    const double xs[4] = {-5, 5, 5, -5}, ys[4] = {-10, -10, 10, 10};
    for (int i = 1; i <= 4; ++i) {
        x(i) = xs[i - 1];
        y(i) = ys[i - 1];
    }
    section_model_codes.NSLICE = kNumSlices;
    EXPECT_NEAR(Polygon_Strip_Area(x, y, 4, 0.0, 2.0), 20.0, 1e-12);
    EXPECT_NEAR(Polygon_Strip_Area(x, y, 4, 9.0, 11.0), 10.0, 1e-12);
    EXPECT_NEAR(Polygon_Strip_Area(x, y, 4, 11.0, 12.0), 0.0, 1e-12);
}

TEST_F(Slice_Geometry, CircularSegmentAtHalfDepthIsHalfTheCircle) {
    EXPECT_NEAR(Circular_Segment_Area(10.0, 5.0), kPi * 100 / 8, 1e-12);
    EXPECT_DOUBLE_EQ(Circular_Segment_Area(10.0, 0.0), 0.0);
    EXPECT_NEAR(Circular_Segment_Area(10.0, 12.0), kPi * 100 / 4, 1e-12);
}

}  // namespace
}  // namespace korva_test
