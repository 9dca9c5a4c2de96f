/*
 * Refuses pile sections whose sizes cannot form a real shape or whose stiffness has no source, by
 * raising an input error that names the section. Check_Section_Geometry tests the values as they
 * were read. Check_Section_Property_Points tests what was then stored at the section's top and
 * bottom points, so those points have to be filled before it runs. Both pass their rules through
 * one Geometry_Check, whose failed flag lets just the first broken rule raise an error.
 * Check_Section_Stiffness_Sources instead looks across the sections of the run and asks whether
 * their types suit the chosen analysis.
 */
#include <cmath>
#include <string>
#include <utility>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "input/field_reader.h"
#include "records/input_records.h"
#include "input/read_sections.h"
#include "input/read_sections_checks.h"
#include "input/input_messages.h"

namespace korva {

namespace {

// A default-built value has factor 1 and an empty label, which Value_Text takes as the sign to
// print the number alone.
struct Input_Unit {
    double factor = 1.0;  // from the reader's value to the input's
    const char* label = "";
};

// The unit of the input file for a value of this kind: US customary values
// are read as given, SI sizes in millimetres are held in metres. Generic
// units name none.
Input_Unit Unit_Of(Section_Value kind) {
    const int units = run_options.IUNITS;
    const bool si = units == run_options.i_CodeSI;
    if (!si && units != run_options.i_CodeUSCS) return {};
    switch (kind) {
        case Section_Value::Length: return {1.0, si ? "m" : "ft"};
        // An SI wall of 0.0127 m is multiplied by 1000 and shown as 12.7 with the label mm. Areas
        // and inertias need the same factor to the second and fourth power, hence 1.0e6 and
        // 1.0e12.
        case Section_Value::Dimension: return {si ? 1.0e3 : 1.0, si ? "mm" : "in"};
        case Section_Value::Area: return {si ? 1.0e6 : 1.0, si ? "mm2" : "in2"};
        case Section_Value::Inertia: return {si ? 1.0e12 : 1.0, si ? "mm4" : "in4"};
        case Section_Value::Stress: return {1.0, si ? "kPa" : "psi"};
        case Section_Value::Force: return {1.0, si ? "kN" : "lbs"};
        case Section_Value::Count:
        case Section_Value::Ratio: return {};
    }
    return {};
}

std::string Value_Text(double value, Section_Value kind) {
    // A count has no unit and no decimals, so 12.0 is printed as 12.
    if (kind == Section_Value::Count) return Format_I0(static_cast<int>(value));
    const Input_Unit unit = Unit_Of(kind);
    std::string text = Trim(Format_ES(value * unit.factor, 14, 5, Report_Decimal()));
    if (*unit.label != '\0') text += std::string(" ") + unit.label;
    return text;
}

}  // namespace

// Pass the condition that must hold, not the fault. After the first failure later calls return at
// once, so a caller can list its rules in order without a cascade of errors. The arguments are
// still evaluated then, so they must be computable for refused values too. A NaN makes a
// comparison such as value > 0.0 false and is therefore refused.
void Geometry_Check::Require(bool condition, const std::string& what, double value, Section_Value kind, int line) {
    if (failed || condition) return;
    failed = true;
    // A line of zero or less means that no line is known: the reader's current record is left as
    // it is and the message without a line is used.
    if (line > 0) Name_Input_Record_Line(line);
    Raise_Input_Error(line > 0 ? Msg::section_value_refused_on_line : Msg::section_value_refused,
                      {{"section", Format_I0(s)}, {"what", what}, {"value", Value_Text(value, kind)}});
}

namespace {

// The four sizes are plain doubles in the order flange width, depth, flange thickness, web
// thickness; a swapped pair would compile and test the wrong rules.
void Check_Flanged_Shape(Geometry_Check& c, double bf, double d, double tf, double tw) {
    c.Require(bf > 0.0, "the flange width must be above zero", bf, Section_Value::Dimension);
    c.Require(d > 0.0, "the section depth must be above zero", d, Section_Value::Dimension);
    c.Require(tf > 0.0, "the flange thickness must be above zero", tf, Section_Value::Dimension);
    c.Require(tw > 0.0, "the web thickness must be above zero", tw, Section_Value::Dimension);
    // Keeps the clear web height d - 2 * tf above zero, which the area and inertia formulas rely
    // on. With d = 10, tf = 5 is refused because 10 < 10 is false, while tf = 4.5 leaves a height
    // of 1.
    c.Require(2.0 * tf < d, "two flange thicknesses must be less than the section depth", tf, Section_Value::Dimension);
    // Equality is allowed: bf - tw is then zero, and the type 15 inertia subtracts nothing,
    // leaving a full rectangle.
    c.Require(tw <= bf, "the web thickness must not exceed the flange width", tw, Section_Value::Dimension);
}

// The values demanded depend on the shape code, and they have to cover what Set_Elastic_Points
// later copies to the property points.
void Check_Elastic_Shape(Geometry_Check& c, const Pile_Section& p) {
    const int shape = p.i_Elastic_Shape;
    // For these four shapes Set_Elastic_Points derives both widths from top values, so a bottom
    // width left at zero does no harm and is not tested.
    const bool uniform = shape == 4 || shape == 5 || shape == 7 || shape == 8;
    c.Require(p.Elastic_Modulus > 0.0, "the elastic modulus must be above zero", p.Elastic_Modulus,
              Section_Value::Stress);
    c.Require(p.Elastic_Width_Top > 0.0, "the width or diameter at the top must be above zero", p.Elastic_Width_Top,
              Section_Value::Dimension);
    if (!uniform)
        c.Require(p.Elastic_Width_Bottom > 0.0, "the width or diameter at the bottom must be above zero",
                  p.Elastic_Width_Bottom, Section_Value::Dimension);
    c.Require(p.Elastic_Area_Top > 0.0, "the area at the top must be above zero", p.Elastic_Area_Top,
              Section_Value::Area);
    c.Require(p.Elastic_Area_Bottom > 0.0, "the area at the bottom must be above zero", p.Elastic_Area_Bottom,
              Section_Value::Area);
    c.Require(p.Elastic_Inertia_Top > 0.0, "the moment of inertia at the top must be above zero", p.Elastic_Inertia_Top,
              Section_Value::Inertia);
    c.Require(p.Elastic_Inertia_Bottom > 0.0, "the moment of inertia at the bottom must be above zero",
              p.Elastic_Inertia_Bottom, Section_Value::Inertia);
    // The top depth matters beyond its own sake: shape 5, and shape 8 unless its shape code is 12,
    // store it as the width at both points.
    if (shape == 1 || shape == 4 || shape == 5 || (shape >= 7 && p.i_AISC_Shape_Code != 12)) {
        c.Require(p.Elastic_Depth_Top > 0.0, "the section depth must be above zero", p.Elastic_Depth_Top,
                  Section_Value::Dimension);
        c.Require(p.Elastic_Depth_Bottom > 0.0, "the section depth at the bottom must be above zero",
                  p.Elastic_Depth_Bottom, Section_Value::Dimension);
    }
    // In these shapes the depth fields hold a wall thickness. A top diameter of 24 allows a wall
    // up to and including 12, where the tube becomes a solid bar.
    if (shape == 3 || (shape >= 7 && p.i_AISC_Shape_Code == 12)) {
        c.Require(p.Elastic_Depth_Top > 0.0 && p.Elastic_Depth_Top <= p.Elastic_Width_Top / 2.0,
                  "the wall thickness at the top must be above zero and at most half the diameter", p.Elastic_Depth_Top,
                  Section_Value::Dimension);
        // Shape 3 can taper, so its bottom wall is measured against the bottom diameter, which was
        // required to be positive further up.
        if (shape == 3)
            c.Require(p.Elastic_Depth_Bottom > 0.0 && p.Elastic_Depth_Bottom <= p.Elastic_Width_Bottom / 2.0,
                      "the wall thickness at the bottom must be above zero and at most half the diameter",
                      p.Elastic_Depth_Bottom, Section_Value::Dimension);
    }
    // The hole diameter becomes the width at both points for shape 6, while the two elastic widths
    // go to Dim2PropPoint; that is why both kinds of size are required.
    if (shape == 6)
        c.Require(p.Section_Diameter > 0.0, "the diameter of the drilled hole must be above zero", p.Section_Diameter,
                  Section_Value::Dimension);
}

}  // namespace

// Returns true when no rule was broken. The rules run from the length through the sizes of the
// type to the yield stresses and the reinforcement, and the first one broken decides the message,
// so put basic rules ahead of those that build on them.
bool Check_Section_Geometry(int s) {
    const Pile_Section& p = pile_section(s);
    Geometry_Check c{s};
    const int type = p.i_Section_Type;
    const double D = p.Section_Diameter;
    const double t = p.Steel_Wall_Thickness;
    // This rule hands over the input line of its value; if that line was not recorded and is zero,
    // Require falls back to the message without a line.
    c.Require(p.Section_Length > 0.0, "the section length must be above zero", p.Section_Length, Section_Value::Length,
              input_line_positions.i_SectionLengthLine(s));
    switch (type) {
        // Type 0 is sized by depth and width, so Section_Diameter is not tested for it.
        case 0:
            c.Require(p.Section_Depth > 0.0, "the section depth must be above zero", p.Section_Depth,
                      Section_Value::Dimension);
            c.Require(p.Section_Width > 0.0, "the section width must be above zero", p.Section_Width,
                      Section_Value::Dimension);
            break;
        case 2:
        case 3:
            c.Require(D > 0.0, "the casing diameter must be above zero", D, Section_Value::Dimension);
            // The wall must stay strictly below the radius so that the casing has an inside: with
            // D = 24 a wall of 12 is refused. Type 4 accepts the same wall, since a solid round
            // bar still has area and stiffness.
            c.Require(t > 0.0 && t < D / 2.0, "the casing wall must be above zero and less than the radius", t,
                      Section_Value::Dimension);
            c.Require(p.Steel_Modulus > 0.0, "the casing modulus must be above zero", p.Steel_Modulus,
                      Section_Value::Stress);
            if (type == 3 && p.b_Core_Is_Pipe) {
                const double core = p.Core_Outside_Diameter;
                // D - 2 * t is the inside diameter of the casing. With D = 24 and t = 0.5 a core
                // of 23 just fits and a larger one is refused.
                c.Require(core > 0.0 && core <= D - 2.0 * t,
                          "the core diameter must be above zero and fit inside the casing", core,
                          Section_Value::Dimension);
                c.Require(p.Core_Wall_Thickness > 0.0 && p.Core_Wall_Thickness <= core / 2.0,
                          "the core wall must be above zero and at most the core radius", p.Core_Wall_Thickness,
                          Section_Value::Dimension);
            } else if (type == 3) {
                // Comes before the diagonal rule so that a bad size is reported as itself. A core
                // 12 wide and 16 deep has a diagonal of 20, so it needs an inside diameter of at
                // least 20 even though its depth is 16.
                Check_Flanged_Shape(c, p.Section_Width, p.Section_Depth, p.Flange_Thickness, p.Web_Thickness);
                // The corners of the flanges stand on the diagonal of the shape.
                c.Require(korva::hypot(p.Section_Width, p.Section_Depth) <= D - 2.0 * t,
                          "the diagonal of the steel core must fit inside the casing",
                          korva::hypot(p.Section_Width, p.Section_Depth), Section_Value::Dimension);
            }
            // Stands after the two branches because it holds for a pipe core and a flanged core
            // alike.
            if (type == 3)
                c.Require(p.Core_Modulus > 0.0, "the core modulus must be above zero", p.Core_Modulus,
                          Section_Value::Stress);
            break;
        case 4:
            c.Require(D > 0.0, "the pipe diameter must be above zero", D, Section_Value::Dimension);
            c.Require(t > 0.0 && t <= D / 2.0, "the pipe wall must be above zero and at most the radius", t,
                      Section_Value::Dimension);
            c.Require(p.Steel_Modulus > 0.0, "the steel modulus must be above zero", p.Steel_Modulus,
                      Section_Value::Stress);
            break;
        case 11:
        case 12: Check_Elastic_Shape(c, p); break;
        case 15:
        case 16:
        case 17:
        case 18:
            // Types 15 and 16 are treated as flanged whatever the shape code holds; the code 12
            // makes a pipe of types 17 and 18 alone.
            if ((type == 17 || type == 18) && p.i_AISC_Shape_Code == 12) {
                c.Require(D > 0.0, "the pipe diameter must be above zero", D, Section_Value::Dimension);
                c.Require(t > 0.0 && t <= D / 2.0, "the pipe wall must be above zero and at most the radius", t,
                          Section_Value::Dimension);
            } else {
                Check_Flanged_Shape(c, p.Section_Width, p.Section_Depth, p.Flange_Thickness, p.Web_Thickness);
            }
            // Types 17 and 18 use the given area and inertia at the property points, whereas types
            // 15 and 16 have them computed from the four sizes.
            if (type >= 17) {
                c.Require(p.Elastic_Area_Top > 0.0, "the section area must be above zero", p.Elastic_Area_Top,
                          Section_Value::Area);
                c.Require(p.Elastic_Inertia_Top > 0.0, "the moment of inertia must be above zero",
                          p.Elastic_Inertia_Top, Section_Value::Inertia);
            }
            c.Require(p.Steel_Modulus > 0.0, "the steel modulus must be above zero", p.Steel_Modulus,
                      Section_Value::Stress);
            break;
        // A type number without a case of its own also lands here and has to have a positive
        // diameter.
        default:  // 1, 5..10, 13
            c.Require(D > 0.0, "the pile diameter or width must be above zero", D, Section_Value::Dimension);
            // A void of zero stands for a solid pile and passes; one as wide as the pile would
            // leave no wall.
            if (type == 6 || type == 8 || type == 10)
                c.Require(p.Void_Diameter >= 0.0 && p.Void_Diameter < D,
                          "the void diameter must be at least zero and less than the pile width", p.Void_Diameter,
                          Section_Value::Dimension);
            // Two chamfers share one side, so each must take less than half of it: at D = 14 a
            // chamfer of 7 would leave no flat face. Zero gives square corners.
            if (type == 7 || type == 8)
                c.Require(p.Corner_Chamfer >= 0.0 && p.Corner_Chamfer < D / 2.0,
                          "the corner chamfer must be at least zero and less than half the pile width",
                          p.Corner_Chamfer, Section_Value::Dimension);
            break;
    }
    // Kept outside the switch so that one rule serves the types with a steel casing, pipe or
    // shape, and faults in the sizes are reported first.
    if (type == 2 || type == 3 || type == 4 || (type >= 15 && type <= 18))
        c.Require(p.Steel_Yield_Stress > 0.0, "the yield stress of the steel must be above zero", p.Steel_Yield_Stress,
                  Section_Value::Stress);
    if (type == 3)
        c.Require(p.Core_Yield_Stress > 0.0, "the yield stress of the core must be above zero", p.Core_Yield_Stress,
                  Section_Value::Stress);
    // The same object is passed on, so a failure found there also reaches the result returned
    // below.
    Check_Section_Reinforcement(c, p);
    return !c.failed;
}

// Run this after Set_Section_Property_Points(s), since it reads the stored results and not the
// input values.
bool Check_Section_Property_Points(int s) {
    const Pile_Property_Points& pts = pile_property_points;
    const int type = pile_section(s).i_Section_Type;
    // Sizes that are each possible can still give a moment of inertia or an
    // area beyond the range of numbers (a fourth power that overflows, a
    // difference of fourth powers that underflows to zero).
    const bool stiffness_from_input = type == 4 || type == 11 || type == 12 || (type >= 15 && type <= 18);
    Geometry_Check c{s};
    // An infinity would pass value > 0.0 alone, which is why the finite test stands beside it; a
    // NaN fails both.
    auto usable = [](double value) { return std::isfinite(value) && value > 0.0; };
    // Section s owns points 2 * s - 1 and 2 * s, so section 3 has point 5 at its top and point 6
    // at its bottom.
    for (const auto& [point, end] : {std::pair{2 * s - 1, "top"}, std::pair{2 * s, "bottom"}}) {
        const std::string at = std::string(" at the ") + end + " must be a finite number above zero";
        c.Require(usable(pts.WidthPropPoint(point)), "the pile width" + at, pts.WidthPropPoint(point),
                  Section_Value::Dimension);
        // The remaining types have zero inertia, area and modulus at their points and would be
        // refused without this skip. The list of types must agree with those given a stiffness in
        // Set_Section_Property_Points.
        if (!stiffness_from_input) continue;
        c.Require(usable(pts.InertiaPropPoint(point)), "the moment of inertia" + at, pts.InertiaPropPoint(point),
                  Section_Value::Inertia);
        c.Require(usable(pts.AreaPropPoint(point)), "the cross-section area" + at, pts.AreaPropPoint(point),
                  Section_Value::Area);
        c.Require(usable(pts.EModPropPoint(point)), "the elastic modulus" + at, pts.EModPropPoint(point),
                  Section_Value::Stress);
    }
    return !c.failed;
}

namespace {

// "ComputeInteraction YES" leaves the list of axial thrusts unbuilt, and no
// interaction computation takes its place: a section computed by moment-
// curvature would get no curve at all (a pile without stiffness, or a
// section report without a table) or the thrusts an earlier run left. The
// factored thrusts of an LRFD run do not depend on that list.
void Check_Thrusts_For_Computed_Sections() {
    if (!option_flags.ComputeInteraction || option_flags.UseLRFD) return;
    const int n = section_node_map.i_Number_of_Sections;
    for (int s = 1; s <= n && s <= kMaxSections; ++s) {
        const int type = pile_section(s).i_Section_Type;
        // Types 11 and 12 take their stiffness from the input and type 13 brings user curves with
        // their own thrusts. Type 4 and types 15 to 18 are not exempt, because the runs checked
        // here compute their bending from the cross-section.
        const bool curves_without_thrusts = type == 11 || type == 12 || type == 13;
        if (curves_without_thrusts) continue;
        // The fix is made on the option's line, so the error names that line.
        Name_Input_Record_Line(input_line_positions.i_InteractionLine);
        Raise_Input_Error(Msg::interaction_without_thrusts, {{"section", Format_I0(s)}, {"type", Format_I0(type)}});
        // The option belongs to the whole run, so one error is enough; further sections would
        // repeat it.
        return;
    }
}

}  // namespace

// Looks at the sections together, so they have to be read first. It stops at the first section
// that fails.
void Check_Section_Stiffness_Sources() {
    // A run of bending properties only, or one with nonlinear EI, computes
    // the stiffness of every section from its cross-section.
    const int analysis = run_options.i_Analysis_Type;
    // The two questions exclude each other: where curves are computed the thrusts must exist, and
    // elsewhere the section must bring its own stiffness.
    if (analysis == run_options.i_CodeEIOnly || analysis == run_options.i_CodeConventional) {
        Check_Thrusts_For_Computed_Sections();
        return;
    }
    const int n = section_node_map.i_Number_of_Sections;
    for (int s = 1; s <= n && s <= kMaxSections; ++s) {
        const int type = pile_section(s).i_Section_Type;
        // Must name the same types as Check_Section_Property_Points. A section of type 1, for
        // example, has an inertia of zero at its points and could not be analysed from them.
        const bool stiffness_from_input = type == 4 || type == 11 || type == 12 || (type >= 15 && type <= 18);
        if (stiffness_from_input) continue;
        Name_Input_Record_Line(input_line_positions.i_SectionLine(s));
        Raise_Input_Error(Msg::section_needs_nonlinear, {{"section", Format_I0(s)}, {"type", Format_I0(type)}});
        return;
    }
}

}  // namespace korva
