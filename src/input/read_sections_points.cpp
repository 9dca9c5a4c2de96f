/*
 * Turns the sizes of one section into width, moment of inertia, modulus and area at its top and
 * bottom points, and adds the section to the pile's length. Set_Section_Property_Points clears the
 * two points and places them along the pile. It then has Store_Points write one set of values to
 * both, or, for types 11 and 12, leaves Set_Elastic_Points to fill top and bottom separately. The
 * pile length is a running total, so sections must be passed once each, from the top down,
 * starting from a length of zero.
 */
#include <cmath>

#include "common/maths.h"
#include "records/pile_records.h"
#include "records/input_records.h"
#include "input/read_sections.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;

// The switch below fills this by position, so the order of the members must not change.
struct Section_Point_Values {
    double width = 0.0;
    bool has_stiffness = false;
    double inertia = 0.0;
    double modulus = 0.0;
    double area = 0.0;
};

void Store_Points(int s, const Section_Point_Values& v) {
    Pile_Property_Points& pts = pile_property_points;
    for (int point : {2 * s - 1, 2 * s}) {
        pts.WidthPropPoint(point) = v.width;
        // Leaves the zeros that Set_Section_Property_Points wrote, instead of storing a stiffness
        // that was not given.
        if (!v.has_stiffness) continue;
        pts.InertiaPropPoint(point) = v.inertia;
        pts.EModPropPoint(point) = v.modulus;
        pts.AreaPropPoint(point) = v.area;
    }
}

void Set_Elastic_Points(int s, const Pile_Section& p) {
    Pile_Property_Points& pts = pile_property_points;
    const int top = 2 * s - 1;
    const int bottom = 2 * s;
    pts.AreaPropPoint(top) = p.Elastic_Area_Top;
    pts.AreaPropPoint(bottom) = p.Elastic_Area_Bottom;
    pts.InertiaPropPoint(top) = p.Elastic_Inertia_Top;
    pts.InertiaPropPoint(bottom) = p.Elastic_Inertia_Bottom;
    pts.EModPropPoint(top) = p.Elastic_Modulus;
    pts.EModPropPoint(bottom) = p.Elastic_Modulus;
    double width_top = p.Elastic_Width_Top;
    double width_bottom = p.Elastic_Width_Bottom;
    switch (p.i_Elastic_Shape) {
        case 4:
        case 7: width_bottom = width_top; break;
        case 5: width_top = width_bottom = p.Elastic_Depth_Top; break;
        case 8: width_top = width_bottom = p.i_AISC_Shape_Code == 12 ? p.Elastic_Width_Top : p.Elastic_Depth_Top; break;
        case 6:
            width_top = width_bottom = p.Section_Diameter;
            pts.Dim2PropPoint(top) = p.Elastic_Width_Top;
            pts.Dim2PropPoint(bottom) = p.Elastic_Width_Bottom;
            break;
        // The other shapes keep separate top and bottom widths and so may taper.
        default: break;
    }
    pts.WidthPropPoint(top) = width_top;
    pts.WidthPropPoint(bottom) = width_bottom;
}

}  // namespace

void Set_Section_Property_Points(int s) {
    const Pile_Section& p = pile_section(s);
    // Values that this section's type does not give are zero, not what an
    // earlier run of the process left at these two points.
    Pile_Property_Points& pts = pile_property_points;
    for (int point : {2 * s - 1, 2 * s}) {
        pts.WidthPropPoint(point) = 0.0;
        pts.Dim2PropPoint(point) = 0.0;
        pts.InertiaPropPoint(point) = 0.0;
        pts.EModPropPoint(point) = 0.0;
        pts.AreaPropPoint(point) = 0.0;
    }
    const double L = p.Section_Length;
    // The length is added first, so the total is the bottom's position and the total less L the
    // top's. With 30 already held and L = 20, the points lie at 30 and 50.
    pile_geometry.PileLength += L;
    pile_property_points.XPropPoint(2 * s) = pile_geometry.PileLength;
    pile_property_points.XPropPoint(2 * s - 1) = pile_geometry.PileLength - L;
    const int type = p.i_Section_Type;
    Pile_Section& writable = pile_section(s);
    if (type == 0 || type == 11 || type == 12) {
        writable.Section_Top_Depth = pile_geometry.PileLength - L;
        writable.Section_Bottom_Depth = pile_geometry.PileLength;
    }

    Section_Point_Values v;
    switch (type) {
        case 0: v.width = p.Section_Width; break;
        case 4: {
            const double D = p.Section_Diameter;
            // A wall of half the diameter gives zero here and a solid circle. With D = 10 and a
            // wall of 1 the inside is 8, the inertia about 289.8 and the area about 28.3.
            const double inner = D - 2.0 * p.Steel_Wall_Thickness;
            v = {D, true, kPi / 64.0 * (korva::pow(D, 4) - korva::pow(inner, 4)), p.Steel_Modulus,
                 kPi / 4.0 * (D * D - inner * inner)};
            break;
        }
        case 15:
        case 16: {
            const double bf = p.Section_Width, d = p.Section_Depth;
            const double tf = p.Flange_Thickness, tw = p.Web_Thickness;
            // Type 15 subtracts the spaces beside the web from the full rectangle; type 16 adds
            // flanges and web about the other axis. With bf = d = 10 and tf = tw = 1 that gives
            // 833.3 - 384 = 449.3 and 166.7 + 0.7 = 167.3.
            const double inertia = type == 15
                                       ? bf * korva::pow(d, 3) / 12.0 - (bf - tw) * korva::pow(d - 2.0 * tf, 3) / 12.0
                                       : 2.0 * tf * korva::pow(bf, 3) / 12.0 +
                                             (d - 2.0 * tf) * korva::pow(tw, 3) / 12.0;
            v = {bf, true, inertia, p.Steel_Modulus, 2.0 * bf * tf + tw * (d - 2.0 * tf)};
            break;
        }
        case 17:
        case 18:
            v = {p.i_AISC_Shape_Code == 12 ? p.Section_Diameter : p.Section_Width, true, p.Elastic_Inertia_Top,
                 p.Steel_Modulus, p.Elastic_Area_Top};
            break;
        case 11:
        // The return is needed: Store_Points would overwrite both widths with the zero still in v.
        case 12: Set_Elastic_Points(s, p); return;
        default: v.width = p.Section_Diameter; break;  // 1, 2, 3, 5..10, 13
    }
    Store_Points(s, v);
}

}  // namespace korva
