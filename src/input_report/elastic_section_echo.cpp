/*
 * Prints the report block for one elastic pile section: a shape line, the dimensions and
 * properties that suit the shape and, with m12 set, capacities and bending stiffnesses.
 * Write_Elastic_Section_Block is the entry point; it switches on the shape code and passes the
 * section, the flag and the unit labels to one helper per family of shapes. The helpers hold no
 * state and write straight to the report, so the order of calls is the order of the printed lines.
 * In the two-valued properties, index 1 is the top of the section and index 2 the bottom.
 */
#include <string>

#include "output/report_writers.h"
#include "records/pile_section_records.h"
#include "input_report/pile_section_echo.h"
#include "input_report/report_pieces.h"

namespace korva {

namespace {

// Shape texts stand after "=" as printed, blanks included.
const char* Shape_Text(int shape, bool with_moment_capacity) {
    // The flag changes the padding of shapes 2, 4, 5 and 6, and for shape 2 the wording too.
    // Shapes 1, 3, 7 and 8 read the same in both modes.
    switch (shape) {
        case 1: return "=     rectangular";
        case 2: return with_moment_capacity ? "=        Circular" : "=   Circular Pile";
        case 3: return "=   Circular Pipe";
        case 4: return with_moment_capacity ? "=   Strong H-Pile" : "= Strong H-Pile";
        case 5: return with_moment_capacity ? "=     Weak H-Pile" : "=   Weak H-Pile";
        case 6: return with_moment_capacity ? "=   Embedded Pole" : "= Embedded Pole";
        case 7: return "= Strong AISC Section Pile";
        case 8: return "=   Weak AISC Section Pile";
        default: return "";
    }
}

// Label, tab and shape text build a single report line, so the three calls must stay together and
// in this order.
void Write_Shape_Line(int shape, bool with_moment_capacity) {
    // Only the rectangular shape of a plain elastic pile spells "shape" in lower case.
    const bool lower = shape == 1 && !with_moment_capacity;
    Write_Report_Text(lower ? "   Cross-sectional shape" : "   Cross-sectional Shape");
    Tab_Report_To(kLabelColumn);
    Write_Report_Line(Shape_Text(shape, with_moment_capacity));
}

void Write_Round_Or_Rectangular_Lines(const Pile_Section& p, bool m12, const Section_Echo_Units& u) {
    const Elastic_Properties_Top_Bottom& e = p.Elastic_Properties;
    const int shape = p.i_Elastic_Shape;
    Write_Section_Length_Line(p, u);
    Write_Value_Line("   Width of top of section", e.Width(1), u.length);
    Write_Value_Line("   Width of bottom of section", e.Width(2), u.length);
    // Dimension1 has no fixed meaning: it is the depth for shape 1 and the wall thickness for
    // shape 3. Shape 2 is described by its widths alone and prints neither pair.
    if (shape == 1) {
        Write_Value_Line("   Top Section Depth", e.Dimension1(1), u.length);
        Write_Value_Line("   Bottom Section Depth", e.Dimension1(2), u.length);
    } else if (shape == 3) {
        Write_Value_Line("   Wall Thickness at Top", e.Dimension1(1), u.length);
        Write_Value_Line("   Wall Thickness at Bottom", e.Dimension1(2), u.length);
    }
    Write_Value_Line("   Top Area", e.Area(1), u.area);
    Write_Value_Line("   Bottom Area", e.Area(2), u.area);
    Write_Value_Line("   Moment of Inertia at Top", e.Inertia(1), u.inertia);
    Write_Value_Line("   Moment of Inertia at Bottom", e.Inertia(2), u.inertia);
    Write_Value_Line("   Elastic Modulus", e.Modulus(1), u.stress);
    if (!m12) return;
    Write_Value_Line("   Plastic Moment Capacity at Top", p.Section_Plastic_Moment(1), u.moment);
    Write_Value_Line("   Plastic Moment Capacity at Bottom", p.Section_Plastic_Moment(2), u.moment);
    // Both ends use Modulus(1), so a difference between the two lines comes from the inertia
    // alone. A modulus of 200 with inertias 3 and 2 gives 600 at the top and 400 at the bottom.
    Write_Value_Line("   Top Elastic Bending Stiffness", e.Modulus(1) * e.Inertia(1), u.ei);
    Write_Value_Line("   Bot Elastic Bending Stiffness", e.Modulus(1) * e.Inertia(2), u.ei);
}

// Shared by the H-piles and by AISC sections with a shape code other than 12. It reads index 1
// only, and here Dimension1 is the section depth.
void Write_Flange_Lines(const Pile_Section& p, const Section_Echo_Units& u) {
    const Elastic_Properties_Top_Bottom& e = p.Elastic_Properties;
    Write_Value_Line("   Flange Width", e.Width(1), u.length);
    Write_Value_Line("   Section Depth", e.Dimension1(1), u.length);
    Write_Value_Line("   Flange Thickness", e.FlangeThickness(1), u.length);
    Write_Value_Line("   Web Thickness", e.WebThickness(1), u.length);
}

// Dimensions, area, inertia and plastic moment are printed once, from index 1. The stiffness pair
// still reads Inertia(2), so that value has to be filled for H-piles as well when m12 is set.
void Write_H_Pile_Lines(const Pile_Section& p, bool m12, const Section_Echo_Units& u) {
    const Elastic_Properties_Top_Bottom& e = p.Elastic_Properties;
    Write_Section_Length_Line(p, u);
    Write_Flange_Lines(p, u);
    Write_Value_Line("   Section Area", e.Area(1), u.area);
    Write_Value_Line("   Moment of Inertia", e.Inertia(1), u.inertia);
    Write_Value_Line("   Elastic Modulus", e.Modulus(1), u.stress);
    if (!m12) return;
    Write_Value_Line("   Plastic Moment Capacity", p.Section_Plastic_Moment(1), u.moment);
    Write_Value_Line("   Top Elastic Bending Stiffness", e.Modulus(1) * e.Inertia(1), u.ei);
    Write_Value_Line("   Bot Elastic Bending Stiffness", e.Modulus(1) * e.Inertia(2), u.ei);
}

// The drilled hole and the pole have separate diameters: the hole comes from Section_Diameter, the
// pole from the two widths. Unlike the other shapes, the EI lines stand before the m12 test and
// are printed in both modes.
void Write_Embedded_Pole_Lines(const Pile_Section& p, bool m12, const Section_Echo_Units& u) {
    const Elastic_Properties_Top_Bottom& e = p.Elastic_Properties;
    Write_Section_Length_Line(p, u);
    Write_Value_Line("   Diameter of drilled hole", p.Section_Diameter, u.length);
    Write_Value_Line("   Diameter of pole at top of section", e.Width(1), u.length);
    Write_Value_Line("   Diameter of pole at bottom of section", e.Width(2), u.length);
    Write_Value_Line("   Area of pole at top of section", e.Area(1), u.area);
    Write_Value_Line("   Area of pole area at bottom of section", e.Area(2), u.area);
    Write_Value_Line("   Moment of inertia of pole at top of section", e.Inertia(1), u.inertia);
    Write_Value_Line("   Moment of inertia of pole at bottom of section", e.Inertia(2), u.inertia);
    Write_Value_Line("   Elastic modulus of pole", e.Modulus(1), m12 ? u.stress : u.force_per_area);
    Write_Value_Line("   Computed EI at top of section", e.Modulus(1) * e.Inertia(1), u.ei);
    Write_Value_Line("   Computed EI at bottom of section", e.Modulus(1) * e.Inertia(2), u.ei);
    if (!m12) return;
    Write_Value_Line("   Plastic moment capacity at top of section", p.Section_Plastic_Moment(1), u.moment);
    Write_Value_Line("   Plastic moment capacity at bottom of section", p.Section_Plastic_Moment(2), u.moment);
}

void Write_AISC_Lines(const Pile_Section& p, bool m12, const Section_Echo_Units& u) {
    const Elastic_Properties_Top_Bottom& e = p.Elastic_Properties;
    Write_Section_Length_Line(p, u);
    Write_Section_Text_Line("   AISC Section Type", p.AISC_Section_Type);
    Write_Section_Text_Line("   AISC Section Name", p.AISC_Section_Name);
    // Code 12 is described by a width and one wall thickness, so Dimension1 is a thickness here,
    // while the other branch prints it as the section depth.
    if (p.i_AISC_Shape_Code == 12) {
        Write_Value_Line("   Width of section", e.Width(1), u.length);
        Write_Value_Line("   Wall Thickness", e.Dimension1(1), u.length);
    } else {
        Write_Flange_Lines(p, u);
    }
    Write_Value_Line("   Section Area", e.Area(1), u.area);
    Write_Value_Line("   Moment of Inertia", e.Inertia(1), u.inertia);
    Write_Value_Line("   Elastic Modulus", e.Modulus(1), u.stress);
    if (!m12) return;
    Write_Value_Line("   Plastic Moment Capacity", p.Section_Plastic_Moment(1), u.moment);
    Write_Value_Line("   Elastic Bending Stiffness", e.Modulus(1) * e.Inertia(1), u.ei);
}

}  // namespace

void Write_Elastic_Section_Block(const Pile_Section& p, bool m12, const Section_Echo_Units& u) {
    const int shape = p.i_Elastic_Shape;
    // This range, the cases of Shape_Text and the switch below have to agree; a new shape code
    // needs a change in all three.
    if (shape >= 1 && shape <= 8) Write_Shape_Line(shape, m12);
    switch (shape) {
        case 1:
        case 2:
        case 3: Write_Round_Or_Rectangular_Lines(p, m12, u); break;
        case 4:
        case 5: Write_H_Pile_Lines(p, m12, u); break;
        case 6: Write_Embedded_Pole_Lines(p, m12, u); break;
        case 7:
        case 8: Write_AISC_Lines(p, m12, u); break;
        default: break;
    }
    // The shear lines do not depend on the shape, so with m12 set they are printed even for a code
    // that the switch ignores.
    if (!m12) return;
    const double top = p.Section_Shear_Capacity(1);
    // The top value decides for both ends. A top of 40 with a bottom of 50 prints 40 and 50, but a
    // top of 0 prints 0 twice, whatever the bottom holds.
    const bool given = top > 0.0;
    Write_Value_Line("   Shear Capacity at top of section", given ? top : 0.0, u.force);
    Write_Value_Line("   Shear Capacity at bottom of section", given ? p.Section_Shear_Capacity(2) : 0.0, u.force);
}

}  // namespace korva
