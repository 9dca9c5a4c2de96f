// Set-up of one moment-curvature computation: depth and width, outlines in
// the bending frame, slice boundaries, then slice areas, centroids, concrete
// parameters and, for prestressed sections, the prestressing strains.
#include <cmath>

#include "common/maths.h"
#include "records/run_records.h"
#include "section/section.h"
#include "section/section_codes.h"

namespace korva {

namespace {

// Slice k lies between SliceY(k - 1) and SliceY(k), counted from the top fibre down, so a higher
// slice number means a lower y. With top 10, thickness 2 and ten slices, SliceY(0) is 10,
// SliceY(1) is 8 and SliceY(10) is -10.
void Set_Slice_Levels(double top, double thickness) {
    const int nslice = section_model_codes.NSLICE;
    current_section_properties.SliceThickness = thickness;
    for (int k = 0; k <= nslice; ++k) slice_model.SliceY(k) = top - k * thickness;
}

// Corners run counter-clockwise from the lower left, centred on the origin. rd_Depth must still be
// the unrotated depth here, because Slice_Polygon_Range later overwrites it.
void Build_Rectangle_Outline() {
    auto& o = section_outline;
    const double w = current_section_properties.rd_Width;
    const double d = current_section_properties.rd_Depth;
    o.OutlineX(1) = -w / 2;
    o.OutlineY(1) = -d / 2;
    o.OutlineX(2) = w / 2;
    o.OutlineY(2) = -d / 2;
    o.OutlineX(3) = w / 2;
    o.OutlineY(3) = d / 2;
    o.OutlineX(4) = -w / 2;
    o.OutlineY(4) = d / 2;
}

void Transform_Bars() {
    auto& b = section_bars;
    Rotate_Points(b.BarX, b.BarY, b.TransformedBarX, b.TransformedBarY, b.NumBars);
}

// The count is an argument because the square configurations pass 4 without storing it in
// i_NumOutlineVertices. The y range is taken after the rotation, so it belongs to the bending
// frame.
void Transform_Outline_And_Range(int count) {
    auto& o = section_outline;
    auto& p = current_section_properties;
    Rotate_Points(o.OutlineX, o.OutlineY, o.TransformedOutlineX, o.TransformedOutlineY, count);
    Find_Y_Range(o.TransformedOutlineX, o.TransformedOutlineY, count, p.SectionYMin, p.SectionYMax);
}

// The depth becomes the extent of the rotated outline: a 20 deep by 10 wide rectangle turned by 45
// degrees gets (20 + 10) x 0.7071 = 21.2. SectionYMin and SectionYMax must therefore be current.
void Slice_Polygon_Range() {
    auto& p = current_section_properties;
    p.rd_Depth = p.SectionYMax - p.SectionYMin;
    Set_Slice_Levels(p.SectionYMax, std::abs(p.rd_Depth) / section_model_codes.NSLICE_Real);
}

void Transform_Core_Centres(int count) {
    auto& o = section_outline;
    Rotate_Points(o.CoreCentreX, o.CoreCentreY, o.TransformedCoreX, o.TransformedCoreY, count);
}

// The H outline, counter-clockwise; d along y in the strong-axis form, along
// x in the weak-axis form.
void Build_H_Outline(double d, double bf, bool strong_axis) {
    auto& s = steel_components;
    const double h = d / 2, b = bf / 2, w = s.WebThickness / 2, f = s.FlangeThickness;
    static const int n = 12;
    // With d = 12, bf = 10, a web of 0.5 and flanges of 0.75, the walk goes from (5, -6) up to (5,
    // -5.25), in to the web at (0.25, -5.25) and up it to (0.25, 5.25). The weak-axis table has
    // the flanges standing at the left and right ends instead.
    const double strong[n][2] = {{-b, -h}, {b, -h}, {b, -h + f}, {w, -h + f}, {w, h - f},   {b, h - f},
                                 {b, h},   {-b, h}, {-b, h - f}, {-w, h - f}, {-w, -h + f}, {-b, -h + f}};
    const double weak[n][2] = {{-h, -b}, {-h + f, -b}, {-h + f, -w}, {h - f, -w}, {h - f, -b}, {h, -b},
                               {h, b},   {h - f, b},   {h - f, w},   {-h + f, w}, {-h + f, b}, {-h, b}};
    s.i_NumHPileVertices = n;
    for (int i = 1; i <= n; ++i) {
        s.HPileX(i) = strong_axis ? strong[i - 1][0] : weak[i - 1][0];
        s.HPileY(i) = strong_axis ? strong[i - 1][1] : weak[i - 1][1];
    }
    Rotate_Points(s.HPileX, s.HPileY, s.TransformedHPileX, s.TransformedHPileY, n);
}

}  // namespace

void Initialize_EI_Vars(double /*station*/, double loading_angle, bool /*b_Tapered*/, int outer_concrete_model,
                        int /*core_concrete_model*/) {
    auto& p = current_section_properties;
    auto& o = section_outline;
    const double nslice = section_model_codes.NSLICE_Real;
    const double d1 = o.StationDepth(1);
    const double w1 = o.StationWidth(1);

    // Taken afresh from the station at each call, since the polygon and steel H branches replace
    // rd_Depth with a rotated extent.
    p.rd_Depth = d1;
    const bool rectangular = Config_Is(kCfgSquarePile) || Config_Is(kCfgSquareWithCore) || Config_Is(kCfgRectConfined);
    // For round sections the width is the diameter. The steel H branch passes w1 directly as its
    // flange width and does not use rd_Width.
    p.rd_Width = rectangular ? w1 : d1;

    // Set ahead of the branches, because Rotate_Points is given no angle by its callers.
    p.RotationCoefficients(1) = korva::cos(loading_angle);
    p.RotationCoefficients(2) = korva::sin(loading_angle);
    p.RotationCoefficients(3) = -korva::sin(loading_angle);
    p.RotationCoefficients(4) = korva::cos(loading_angle);

    if (Config_Is(kCfgSquarePile) || Config_Is(kCfgSquareWithCore)) {
        Build_Rectangle_Outline();
        Transform_Outline_And_Range(4);
        Transform_Bars();
        Slice_Polygon_Range();
    } else if (Config_Is(kCfgRoundShaft) || Config_Is(kCfgShaftConfined)) {
        Transform_Bars();
        Set_Slice_Levels(p.rd_Depth / 2, p.rd_Depth / nslice);
    } else if (Config_Is(kCfgShaftPipeInsert) || Config_Is(kCfgShaftCasingCore)) {
        Transform_Bars();
        Transform_Core_Centres(1);
        Set_Slice_Levels(d1 / 2, d1 / nslice);
    } else if (Config_Is(kCfgShaftCasing)) {
        Transform_Bars();
        Set_Slice_Levels(d1 / 2, d1 / nslice);
    } else if (Config_Is(kCfgSteelPipe)) {
        p.rd_Depth = d1;
        Set_Slice_Levels(d1 / 2, d1 / nslice);
    } else if (Config_Is(kCfgNoncircular) || Config_Is(kCfgComposite)) {
        Transform_Outline_And_Range(o.i_NumOutlineVertices);
        Transform_Bars();
        if (Config_Is(kCfgComposite) && o.i_NumCores > 0) Transform_Core_Centres(o.i_NumCores);
        Slice_Polygon_Range();
    } else if (Config_Is(kCfgRectConfined)) {
        Build_Rectangle_Outline();
        o.i_NumOutlineVertices = 4;
        Transform_Outline_And_Range(4);
        Transform_Bars();
        Slice_Polygon_Range();
    } else if (Config_Is(kCfgCasingHStrong) || Config_Is(kCfgCasingHWeak)) {
        // The H takes its size from the core tables, as the station depth is that of the casing
        // around it; the slices span the casing.
        Build_H_Outline(o.CoreDepth(1), o.CoreFlangeWidth(1), Config_Is(kCfgCasingHStrong));
        Transform_Bars();
        Set_Slice_Levels(d1 / 2, d1 / nslice);
    } else if (Config_Is(kCfgSteelHStrong) || Config_Is(kCfgSteelHWeak)) {
        const bool strong = Config_Is(kCfgSteelHStrong);
        auto& s = steel_components;
        Build_H_Outline(d1, w1, strong);
        Find_Y_Range(s.TransformedHPileX, s.TransformedHPileY, s.i_NumHPileVertices, p.SectionYMin, p.SectionYMax);
        p.rd_Depth = p.SectionYMax - p.SectionYMin;
        // The sliced height follows the bending axis: an H 12 deep with 10 wide flanges is sliced
        // from y = 6 in the strong form and from y = 5 in the weak one.
        const double across = strong ? d1 : w1;
        Set_Slice_Levels(across / 2, across / nslice);
    }

    // The areas need the slice levels and outlines set by the branch above, and the centroids need
    // its final rd_Depth.
    Compute_Slice_Areas();
    Compute_Slice_Centroids();
    Refresh_EI_Vars_For_Thrust(outer_concrete_model);
}

void Refresh_EI_Vars_For_Thrust(int outer_concrete_model) {
    Compute_Concrete_Parameters(outer_concrete_model);
    if (!Is_Prestressed_Section()) {
        // A prestressed section computed before (in this run or an earlier
        // one) must not leave its locked-in strains, nor its strand area, to
        // this one.
        current_section_properties.ConcretePrestrain = 0.0;
        steel_components.SteelInitialStrain = 0.0;
        section_bars.StrandArea = 0.0;
    } else if (section_results_state.i_Angle == 1) {
        // Prestressing strains are computed at the first angle only; at later angles this function
        // leaves the stored ones as they are.
        Calc_Bending_Strains_Due_To_Prestressing();
    }
}

}  // namespace korva
