// Area of every material in every slice. Materials inside the concrete
// outline are taken out of the concrete areas, so those stay net; the order
// of the steps per configuration is therefore part of the result.
#include <algorithm>
#include <cmath>

#include "output/report_writers.h"
#include "section/section.h"
#include "section/section_codes.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;

// Cumulative areas of one circle while it is spread over the slices.
constinit Array1<double, kMaxPointList> circle_work;

// Adds sign x the part of a circle (diameter de, top ytop, bottom ybot, area
// A) in each slice to target; the slices of its top and bottom are returned.
void Spread_Circle(double de, double ytop, double ybot, double area, Slice_Values& target, double sign, int& k_top,
                   int& k_bot) {
    // SliceY(0) is the top fibre and the levels fall as the index grows, so the top of a circle
    // has the lower slice number.
    const auto& y = slice_model.SliceY;
    // A circle reaching above the top fibre (a negative cover) starts in the
    // top slice, so its area is kept rather than lost.
    k_top = (ytop > y(0)) ? 1 : fn_FindSliceY(ytop);
    k_bot = (ybot > y(0)) ? 1 : fn_FindSliceY(ybot);
    // A circle inside a single slice gives it the whole area, with no segments to work out.
    if (k_top == k_bot) {
        target(k_top) += sign * area;
        return;
    }
    if (k_bot < k_top) return;  // a circle wholly above the section has no slice
    // Area of the circle above each level, from its top down. For a diameter of 1 with levels 0.25
    // and 0.75 below its top these are 0.154 and 0.632; with the full 0.785 in the last slice, the
    // differences give 0.154, 0.478 and 0.154.
    for (int k = k_top; k <= k_bot - 1; ++k) circle_work(k) = Circular_Segment_Area(de, ytop - y(k));
    // The last value is the given area itself, so the parts add up to exactly that area even where
    // de differs from ytop - ybot.
    circle_work(k_bot) = area;
    for (int k = k_bot; k >= k_top + 1; --k) target(k) += sign * (circle_work(k) - circle_work(k - 1));
    // The top slice has no earlier value to take off; the entry before it may be left from another
    // circle, or be index 0.
    target(k_top) += sign * circle_work(k_top);
}

void Spread_Circle(double de, double ytop, double ybot, double area, Slice_Values& target, double sign) {
    int k_top = 0, k_bot = 0;
    Spread_Circle(de, ytop, ybot, area, target, sign, k_top, k_bot);
}

// Changes ConcreteSliceArea alone: the confined and cover areas keep the space of the bars. The
// concrete must be filled in before this, and each material taken out once, as a repeated call
// would deduct it again.
void Subtract_From_Concrete(const Slice_Values& part) {
    for (int k = 1; k <= section_model_codes.NSLICE; ++k) slice_model.ConcreteSliceArea(k) -= part(k);
}

void Uniform_Rectangle_Slices() {
    const auto& p = current_section_properties;
    const double a = p.rd_Depth * p.rd_Width / section_model_codes.NSLICE_Real;
    for (int k = 1; k <= section_model_codes.NSLICE; ++k) slice_model.ConcreteSliceArea(k) = a;
}

// Cuts the rotated outline at the slice levels, so it needs SectionYMax, SliceThickness and
// i_NumOutlineVertices from the set-up.
void Polygon_Strip_Slices() {
    const auto& p = current_section_properties;
    const auto& o = section_outline;
    const double t = p.SliceThickness;
    for (int k = 1; k <= section_model_codes.NSLICE; ++k) {
        const double upper = p.SectionYMax - (k - 1) * t;
        slice_model.ConcreteSliceArea(k) = Polygon_Strip_Area(o.TransformedOutlineX, o.TransformedOutlineY,
                                                              o.i_NumOutlineVertices, upper - t, upper);
    }
}

// Splits each slice into core and cover at the cover distance from the edges. With y from -10 to
// 10, width 12 and cover 2, the core is 8 wide and ends at y = 8; the slice from 8.5 to 7.5 then
// has 0.5 x 8 = 4 of core and 12 - 4 = 8 of cover.
void Confined_Rectangle_Slices() {
    const auto& p = current_section_properties;
    const double c = section_bars.Cover;
    const double ycb = p.SectionYMin + c, yct = p.SectionYMax - c;
    const double bc = p.rd_Width - 2 * c;
    auto& m = slice_model;
    for (int k = 1; k <= section_model_codes.NSLICE; ++k) {
        const double u = m.SliceY(k - 1), l = m.SliceY(k);
        const double total = p.rd_Width * (u - l);
        double core;
        if (u > yct)
            core = (l >= yct) ? 0.0 : (yct - l) * bc;
        else if (l < ycb)
            core = (u <= ycb) ? 0.0 : (u - ycb) * bc;
        else
            core = (u - l) * bc;
        m.ConfinedSliceArea(k) = core;
        m.CoverSliceArea(k) = total - core;
        // Core and cover together, so the total concrete area needs no separate cover term here.
        m.ConcreteSliceArea(k) = total;
    }
}

// Works on running areas from the top, one for the full circle and one for the core, and takes
// differences between slices. For diameter 40 and cover 4 the core has radius 16: its running area
// stays 0 down to y = 16 and is the full core circle below y = -16.
void Confined_Circle_Slices() {
    const auto& p = current_section_properties;
    auto& m = slice_model;
    const int nslice = section_model_codes.NSLICE;
    const double d = p.rd_Depth, t = p.SliceThickness, c = section_bars.Cover;
    const double rc = d / 2 - c, dc = d - 2 * c;
    double s_prev = 0.0, sc_prev = 0.0;
    for (int k = 1; k <= nslice; ++k) {
        const double s = Circular_Segment_Area(d, k * t);
        double sc;
        if (m.SliceY(k) > rc)
            sc = 0.0;
        else if (m.SliceY(k) >= -rc)
            sc = Circular_Segment_Area(dc, k * t - c);
        else
            sc = kPi * dc * dc / 4;
        const double total = s - s_prev, core = sc - sc_prev;
        m.ConfinedSliceArea(k) = core;
        m.CoverSliceArea(k) = total - core;
        // Core only, unlike the confined rectangle: the bars are later taken from the core, and
        // Compute_Slice_Areas adds the cover to the total.
        m.ConcreteSliceArea(k) = core;
        s_prev = s;
        sc_prev = sc;
    }
}

double Sum(const Slice_Values& v) {
    double s = 0.0;
    for (int k = 1; k <= section_model_codes.NSLICE; ++k) s += v(k);
    return s;
}

}  // namespace

// Gross areas of a solid circle of diameter rd_Depth. This assigns rather than adds, so it must
// come before the steps that deduct steel or cores.
void Compute_Concrete_Slice_Areas() {
    const auto& p = current_section_properties;
    double s_prev = 0.0;
    for (int k = 1; k <= section_model_codes.NSLICE; ++k) {
        const double s = Circular_Segment_Area(p.rd_Depth, k * p.SliceThickness);
        slice_model.ConcreteSliceArea(k) = s - s_prev;
        s_prev = s;
    }
}

void Compute_Rebar_Slice_Areas() {
    auto& m = slice_model;
    auto& b = section_bars;
    // Spread_Circle adds to its target, so the bars of an earlier computation have to be cleared
    // first.
    m.RebarSliceArea.fill(0.0);
    circle_work.fill(0.0);
    if (b.NumBars > kMaxPointList) {
        Write_Report_Line("  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " +
                          Format_I0(b.NumBars) + " (more than " + Format_I0(kMaxPointList) + " bars)");
    }
    if (b.NumBars < 0) return;
    // The bar tables hold 300 bars; a larger count uses those 300.
    const int n = std::min(b.NumBars, kMaxPointList);
    for (int i = 1; i <= n; ++i) {
        const double d = b.BarDiameter(i), a = b.BarArea(i);
        // Diameter of the circle that has the bar's listed area, which can differ from the nominal
        // one: area 0.79 with diameter 1 gives 1.003. The nominal diameter still sets the top and
        // bottom of the bar.
        const double de = std::sqrt(4 * a / kPi);
        const double ytop = b.TransformedBarY(i) + d / 2;
        Spread_Circle(de, ytop, ytop - d, a, m.RebarSliceArea, 1.0);
    }
    Subtract_From_Concrete(m.RebarSliceArea);
}

// Fills the slices with the full outer circle, then takes the inner circle away so that the wall
// remains. A diameter of 20 with a wall of 0.5 leaves 0.7854 x (400 - 361) = 30.6 over all slices.
void Compute_Casing_Slice_Areas() {
    auto& m = slice_model;
    const auto& p = current_section_properties;
    const int nslice = section_model_codes.NSLICE;
    const double d = p.rd_Depth, tc = steel_components.CasingWallThickness;
    m.CasingSliceArea.fill(0.0);
    circle_work.fill(0.0);
    for (int k = 1; k <= nslice - 1; ++k) circle_work(k) = Circular_Segment_Area(d, d / 2 - m.SliceY(k));
    circle_work(nslice) = kPi * d * d / 4;
    m.CasingSliceArea(1) = circle_work(1);
    for (int k = nslice; k >= 2; --k) m.CasingSliceArea(k) = circle_work(k) - circle_work(k - 1);
    // Without a wall the outer circle must not stay as steel, nor be taken from the concrete.
    if (tc <= 0) {
        m.CasingSliceArea.fill(0.0);
        return;
    }
    const double di = d - 2 * tc;
    Spread_Circle(di, d / 2 - tc, tc - d / 2, kPi * di * di / 4, m.CasingSliceArea, -1.0);
    // A steel section has no concrete from which to deduct the wall.
    if (current_section_properties.i_Material_Class != Class_Code(kClassSteel))
        Subtract_From_Concrete(m.CasingSliceArea);
}

// Each call starts the core areas afresh, so after several calls they hold the last core, while
// the deductions from the concrete add up.
void Compute_Core_Slice_Areas(int core) {
    auto& m = slice_model;
    auto& s = steel_components;
    const auto& p = current_section_properties;
    const double dc = section_outline.CoreDiameter(core);
    const double yc = section_outline.TransformedCoreY(core);
    const double tw = s.CoreWallThickness;
    m.CoreSliceArea.fill(0.0);
    m.CoreConcreteSliceArea.fill(0.0);
    circle_work.fill(0.0);
    // Only the outer circle records the top and bottom slices; the inner ones use the shorter
    // overload and leave them alone.
    Spread_Circle(dc, yc + dc / 2, yc - dc / 2, kPi * dc * dc / 4, m.CoreSliceArea, 1.0, s.i_CoreTopSlice,
                  s.i_CoreBottomSlice);
    // Must come before the inner circle is removed: the concrete loses the whole core circle, wall
    // and inside alike. A concrete fill is kept apart in CoreConcreteSliceArea.
    Subtract_From_Concrete(m.CoreSliceArea);
    if (tw > 0 || p.b_FillCoreWithConcrete) {
        const double di = dc - 2 * tw;
        const double inner_area = kPi * di * di / 4;
        // Leaves the wall. With a fill but no wall the inner circle equals the outer one, and the
        // core steel comes to zero.
        Spread_Circle(di, yc + dc / 2 - tw, yc - dc / 2 + tw, inner_area, m.CoreSliceArea, -1.0);
        if (p.i_Core_Concrete_Model != Concrete_Code(kConcreteNone))
            Spread_Circle(di, yc + dc / 2 - tw, yc - dc / 2 + tw, inner_area, m.CoreConcreteSliceArea, 1.0);
        if (!p.b_FillCoreWithConcrete) m.CoreConcreteSliceArea.fill(0.0);
    }
}

// Needs the rotated H outline from the set-up. Slices outside the range of the H keep zero.
void Compute_HP_Slice_Areas() {
    auto& m = slice_model;
    auto& s = steel_components;
    m.HPSliceArea.fill(0.0);
    double ymin = 0.0, ymax = 0.0;
    Find_Y_Range(s.TransformedHPileX, s.TransformedHPileY, s.i_NumHPileVertices, ymin, ymax);
    // The highest point gives the lower slice number, which is where the loop starts.
    s.i_HPileTopSlice = fn_FindSliceY(ymax);
    s.i_HPileBottomSlice = fn_FindSliceY(ymin);
    for (int k = s.i_HPileTopSlice; k <= s.i_HPileBottomSlice; ++k)
        m.HPSliceArea(k) = Polygon_Strip_Area(s.TransformedHPileX, s.TransformedHPileY, s.i_NumHPileVertices,
                                              m.SliceY(k), m.SliceY(k - 1));
    Subtract_From_Concrete(m.HPSliceArea);
}

// In each concrete configuration the gross concrete comes first, since that step overwrites
// ConcreteSliceArea and would undo earlier deductions.
void Compute_Slice_Areas() {
    auto& p = current_section_properties;
    const auto& m = slice_model;
    // With None, the stored total areas are left unchanged.
    enum class Totals { ConcreteAndBars, CoreAndCover, None } totals = Totals::ConcreteAndBars;

    if (Config_Is(kCfgSquarePile)) {
        Uniform_Rectangle_Slices();
        Compute_Rebar_Slice_Areas();
    } else if (Config_Is(kCfgSquareWithCore)) {
        Uniform_Rectangle_Slices();
        Compute_Rebar_Slice_Areas();
        Compute_Core_Slice_Areas(1);
    } else if (Config_Is(kCfgRoundShaft)) {
        Compute_Concrete_Slice_Areas();
        Compute_Rebar_Slice_Areas();
    } else if (Config_Is(kCfgShaftPipeInsert)) {
        Compute_Concrete_Slice_Areas();
        Compute_Rebar_Slice_Areas();
        Compute_Core_Slice_Areas(1);
    } else if (Config_Is(kCfgShaftCasing)) {
        Compute_Concrete_Slice_Areas();
        Compute_Casing_Slice_Areas();
        Compute_Rebar_Slice_Areas();
    } else if (Config_Is(kCfgShaftCasingCore)) {
        Compute_Concrete_Slice_Areas();
        Compute_Casing_Slice_Areas();
        Compute_Rebar_Slice_Areas();
        Compute_Core_Slice_Areas(1);
    } else if (Config_Is(kCfgSteelPipe)) {
        Compute_Casing_Slice_Areas();
        totals = Totals::None;
    } else if (Config_Is(kCfgNoncircular)) {
        Polygon_Strip_Slices();
        Compute_Rebar_Slice_Areas();
    } else if (Config_Is(kCfgComposite)) {
        Polygon_Strip_Slices();
        Compute_Rebar_Slice_Areas();
        for (int c = 1; c <= section_outline.i_NumCores; ++c) Compute_Core_Slice_Areas(c);
    } else if (Config_Is(kCfgRectConfined)) {
        Confined_Rectangle_Slices();
        Compute_Rebar_Slice_Areas();
    } else if (Config_Is(kCfgShaftConfined)) {
        Confined_Circle_Slices();
        Compute_Rebar_Slice_Areas();
        totals = Totals::CoreAndCover;
    } else if (Config_Is(kCfgCasingHStrong) || Config_Is(kCfgCasingHWeak)) {
        Compute_Concrete_Slice_Areas();
        Compute_Casing_Slice_Areas();
        Compute_Rebar_Slice_Areas();
        Compute_HP_Slice_Areas();
    } else if (Config_Is(kCfgSteelHStrong) || Config_Is(kCfgSteelHWeak)) {
        Compute_HP_Slice_Areas();
        totals = Totals::None;
    } else {
        totals = Totals::None;
    }

    if (totals == Totals::ConcreteAndBars) {
        // Summed after the deductions, so this is net of bars, casing and cores.
        p.TotalConcreteArea = Sum(m.ConcreteSliceArea);
        p.TotalRebarArea = Sum(m.RebarSliceArea);
    } else if (totals == Totals::CoreAndCover) {
        p.TotalConcreteArea = Sum(m.ConcreteSliceArea) + Sum(m.CoverSliceArea);
        p.TotalRebarArea = Sum(m.RebarSliceArea);
    }
}

// Mid-height of each slice as a depth below the top fibre, not as a y level. For a depth of 20 and
// 100 slices, slice 1 is at 0.1 and slice 3 at 0.1 + 2 x 0.2 = 0.5.
void Compute_Slice_Centroids() {
    const double d = current_section_properties.rd_Depth;
    const double n = section_model_codes.NSLICE_Real;
    for (int k = 1; k <= section_model_codes.NSLICE; ++k) slice_model.SliceCentroid(k) = d / (2 * n) + (k - 1) * d / n;
}

}  // namespace korva
