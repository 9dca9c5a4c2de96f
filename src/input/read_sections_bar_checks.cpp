#include <algorithm>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "input/read_sections.h"
#include "input/read_sections_checks.h"

namespace korva {

namespace {

// Bars of an automatic layout are placed touching within a bundle; the
// bundle bars on a circle stand one bar diameter apart along the arc, a
// little less along the chord. Only a clear overlap counts.
constexpr double kOverlapTolerance = 0.02;

struct Bar {
    double x = 0.0;
    double y = 0.0;
    double d = 0.0;
};

Bar Bar_At(const Pile_Section& p, int k) { return {p.Bar_Layout.x(k), p.Bar_Layout.y(k), p.Bar_Layout.diameter(k)}; }

// Distance from a point to an axis-aligned rectangle centred at the origin
// (0 inside it).
double Distance_To_Box(double x, double y, double half_width, double half_height, double centre_y) {
    const double dx = std::max(std::fabs(x) - half_width, 0.0);
    const double dy = std::max(std::fabs(y - centre_y) - half_height, 0.0);
    return korva::hypot(dx, dy);
}

// Whether a bar cuts into the steel of an H core: its flanges and web, the
// depth along y for the strong axis and along x for the weak one.
bool Bar_Clear_Of_H_Core(const Pile_Section& p, const Bar& b, double slack) {
    const bool strong = p.i_Core_Type == 1 || p.i_Core_Type == 3;
    const double u = strong ? b.x : b.y;  // across the flanges
    const double v = strong ? b.y : b.x;  // along the depth
    const double half_d = p.Section_Depth / 2.0, half_bf = p.Section_Width / 2.0;
    const double tf = p.Flange_Thickness, tw = p.Web_Thickness;
    const double r = b.d / 2.0 - slack;
    return Distance_To_Box(u, v, half_bf, tf / 2.0, half_d - tf / 2.0) >= r &&
           Distance_To_Box(u, v, half_bf, tf / 2.0, -half_d + tf / 2.0) >= r &&
           Distance_To_Box(u, v, tw / 2.0, half_d - tf, 0.0) >= r;
}

// Whether a bar lies inside the outline of the section, and outside its
// void or core.
bool Bar_Inside_Section(const Pile_Section& p, const Bar& b) {
    const int type = p.i_Section_Type;
    const double D = p.Section_Diameter;
    const double r = b.d / 2.0;
    const double slack = 1.0e-9 * std::max(D, p.Section_Width);
    const double ax = std::fabs(b.x), ay = std::fabs(b.y);
    const double centre_distance = korva::hypot(b.x, b.y);
    bool inside = true;
    switch (type) {
        case 0: inside = ax + r <= p.Section_Width / 2.0 + slack && ay + r <= p.Section_Depth / 2.0 + slack; break;
        case 7:
        case 8:
            inside = ax + r <= D / 2.0 + slack && ay + r <= D / 2.0 + slack;
            // A chamfer cuts each corner along x + y = D - c.
            if (p.Corner_Chamfer > 0.0)
                inside = inside && (ax + ay) / std::sqrt(2.0) + r <= (D - p.Corner_Chamfer) / std::sqrt(2.0) + slack;
            break;
        case 9:
        case 10:
            // Across the flats D in both axes and along both diagonals.
            inside = ax + r <= D / 2.0 + slack && ay + r <= D / 2.0 + slack &&
                     (ax + ay) / std::sqrt(2.0) + r <= D / 2.0 + slack;
            break;
        default: inside = centre_distance + r <= D / 2.0 + slack; break;  // round sections
    }
    if (type == 6 || type == 8 || type == 10) inside = inside && centre_distance - r >= p.Void_Diameter / 2.0 - slack;
    if (type == 3 && p.b_Core_Is_Pipe) inside = inside && centre_distance - r >= p.Core_Outside_Diameter / 2.0 - slack;
    if (type == 3 && !p.b_Core_Is_Pipe) inside = inside && Bar_Clear_Of_H_Core(p, b, slack);
    return inside;
}

void Check_Bar_Table(Geometry_Check& c, const Pile_Section& p, int n, bool automatic, const char* what) {
    const std::string kind = what;
    for (int k = 1; k <= n; ++k) {
        const Bar b = Bar_At(p, k);
        c.Require(b.d > 0.0, "the diameter of " + kind + " no. " + Format_I0(k) + " must be above zero", b.d,
                  Section_Value::Dimension);
        c.Require(p.Bar_Layout.area(k) > 0.0, "the area of " + kind + " no. " + Format_I0(k) + " must be above zero",
                  p.Bar_Layout.area(k), Section_Value::Area);
        c.Require(Bar_Inside_Section(p, b),
                  kind + " no. " + Format_I0(k) +
                      " must lie inside the concrete of the section; its distance "
                      "from the centre",
                  korva::hypot(b.x, b.y), Section_Value::Dimension);
        if (c.failed) return;
    }
    // A count that the layout crowds onto too small a circle or rectangle
    // puts bars through one another. Manual layouts are taken as given.
    if (!automatic) return;
    for (int i = 1; i <= n; ++i) {
        const Bar a = Bar_At(p, i);
        for (int j = i + 1; j <= n; ++j) {
            const Bar b = Bar_At(p, j);
            const double distance = korva::hypot(a.x - b.x, a.y - b.y);
            c.Require(distance >= (1.0 - kOverlapTolerance) * (a.d + b.d) / 2.0,
                      "the layout of " + Format_I0(n) + " " + kind +
                          "s does not fit: neighbouring bars overlap; their centre distance",
                      distance, Section_Value::Dimension);
            if (c.failed) return;
        }
    }
}

void Check_Rebar(Geometry_Check& c, const Pile_Section& p) {
    const int n = std::min(p.i_Num_Bars, kMaxBars);
    if (n <= 0) return;
    c.Require(p.Rebar_Yield_Stress > 0.0, "the yield stress of the bars must be above zero", p.Rebar_Yield_Stress,
              Section_Value::Stress);
    c.Require(p.Rebar_Modulus > 0.0, "the elastic modulus of the bars must be above zero", p.Rebar_Modulus,
              Section_Value::Stress);
    Check_Bar_Table(c, p, n, p.b_Rebar_Circle || p.b_Rebar_Rectangular, "bar");
}

void Check_Confinement(Geometry_Check& c, const Pile_Section& p) {
    c.Require(p.Confinement_Yield_Stress > 0.0, "the yield stress of the confinement bars must be above zero",
              p.Confinement_Yield_Stress, Section_Value::Stress);
    c.Require(p.Confinement_Bar_Diameter > 0.0, "the diameter of the confinement bars must be above zero",
              p.Confinement_Bar_Diameter, Section_Value::Dimension);
    c.Require(p.Confinement_Bar_Area > 0.0, "the area of the confinement bars must be above zero",
              p.Confinement_Bar_Area, Section_Value::Area);
    c.Require(p.Confinement_Spacing > 0.0, "the spacing of the confinement bars must be above zero",
              p.Confinement_Spacing, Section_Value::Dimension);
    // The confinement of a rectangle comes from the legs across its width and
    // its depth; those are given only with the rectangular bar layout.
    if (p.i_Section_Type == 0 && !p.b_Rebar_Circle) {
        c.Require(p.i_Confinement_Legs_1 >= 1,
                  "a confined rectangle needs at least one confining bar leg across its width (legs are given "
                  "with the rectangular bar layout); legs across the width",
                  p.i_Confinement_Legs_1, Section_Value::Count);
        c.Require(p.i_Confinement_Legs_2 >= 1,
                  "a confined rectangle needs at least one confining bar leg across its depth (legs are given "
                  "with the rectangular bar layout); legs across the depth",
                  p.i_Confinement_Legs_2, Section_Value::Count);
    }
    if (!p.b_Strain_Hardening) return;
    c.Require(p.Ultimate_To_Yield_Ratio >= 1.0, "the ratio of ultimate to yield stress must be at least 1",
              p.Ultimate_To_Yield_Ratio, Section_Value::Ratio);
    c.Require(p.Hardening_Onset_Strain > 0.0, "the strain at the onset of strain hardening must be above zero",
              p.Hardening_Onset_Strain, Section_Value::Ratio);
    c.Require(p.Ultimate_Bar_Strain > p.Hardening_Onset_Strain,
              "the ultimate strain of the bars must exceed the strain at the onset of strain hardening",
              p.Ultimate_Bar_Strain, Section_Value::Ratio);
}

void Check_Strands(Geometry_Check& c, const Pile_Section& p) {
    c.Require(p.Initial_Prestress_Force >= 0.0, "the initial prestressing force must not be negative",
              p.Initial_Prestress_Force, Section_Value::Force);
    c.Require(p.Prestress_Loss_Fraction >= 0.0 && p.Prestress_Loss_Fraction <= 1.0,
              "the fraction of prestress lost must be from 0 to 1", p.Prestress_Loss_Fraction, Section_Value::Ratio);
    const int n = std::min(p.i_Num_Strands, kMaxStrands);
    if (n > 0) Check_Bar_Table(c, p, n, p.b_Strands_Autopositioned, "strand");
}

}  // namespace

void Check_Section_Reinforcement(Geometry_Check& c, const Pile_Section& p) {
    const int type = p.i_Section_Type;
    const bool concrete = (type >= 0 && type <= 3) || (type >= 5 && type <= 10);
    if (!concrete || c.failed) return;
    c.Require(p.Concrete_Strength > 0.0, "the compressive strength of the concrete must be above zero",
              p.Concrete_Strength, Section_Value::Stress);
    if (type <= 3) Check_Rebar(c, p);
    if (type <= 1 && p.b_Confined) Check_Confinement(c, p);
    if (type >= 5) Check_Strands(c, p);
}

}  // namespace korva
