/*
 * Reads the elastic and elastic-plastic section blocks and copies the result into the top and
 * bottom property group. One reader serves both block types: it takes the shape number, then the
 * modulus, any plastic moments and the lines that shape calls for, converts SI input and works out
 * whether the section tapers. Shapes with one set of properties get most bottom values copied from
 * the top. Mirror_Elastic_Properties copies the record as it stands, so it has to run after the
 * block is read.
 */
#include <string>

#include "output/messages.h"
#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "input/read_sections.h"
#include "input/input_messages.h"

namespace korva {

namespace {

// The list order is the order of the input lines, so rearranging it would put values into the
// wrong fields. Reading stops at the first failure.
bool Read_Values(std::initializer_list<double*> targets) {
    for (double* target : targets)
        if (!Read_Real_Value(*target)) return false;
    return true;
}

// The shape's lines; plastic moments only for the elastic-plastic type.
bool Read_Shape_Lines(Pile_Section& section, bool plastic) {
    Pile_Section& p = section;
    const int shape = p.i_Elastic_Shape;
    if (shape < 1 || shape > 8) return true;
    if (!Read_Real_Value(p.Elastic_Modulus)) return false;
    // These four shapes give one plastic moment for the whole section; the others give top, then
    // bottom.
    const bool single_moment = shape == 4 || shape == 5 || shape == 7 || shape == 8;
    if (plastic) {
        if (!Read_Real_Value(p.Plastic_Moment_Top)) return false;
        if (single_moment)
            p.Plastic_Moment_Bottom = p.Plastic_Moment_Top;
        else if (!Read_Real_Value(p.Plastic_Moment_Bottom))
            return false;
    }
    switch (shape) {
        case 1:
            return Read_Values({&p.Elastic_Width_Top, &p.Elastic_Width_Bottom, &p.Elastic_Depth_Top,
                                &p.Elastic_Depth_Bottom, &p.Elastic_Area_Top, &p.Elastic_Area_Bottom,
                                &p.Elastic_Inertia_Top, &p.Elastic_Inertia_Bottom});
        case 2:
            return Read_Values({&p.Elastic_Width_Top, &p.Elastic_Width_Bottom, &p.Elastic_Area_Top,
                                &p.Elastic_Area_Bottom, &p.Elastic_Inertia_Top, &p.Elastic_Inertia_Bottom});
        case 3:
            return Read_Values({&p.Elastic_Width_Top, &p.Elastic_Width_Bottom, &p.Elastic_Depth_Top,
                                &p.Elastic_Depth_Bottom, &p.Elastic_Area_Top, &p.Elastic_Area_Bottom,
                                &p.Elastic_Inertia_Top, &p.Elastic_Inertia_Bottom});
        case 4:
        case 5:
            // The input gives one depth, area and inertia, and each is copied to the bottom, which
            // keeps the two inertias equal. Only the width is left to Mirror_Elastic_Properties,
            // which fills it in the group.
            if (!Read_Values({&p.Elastic_Width_Top, &p.Elastic_Depth_Top})) return false;
            p.Elastic_Depth_Bottom = p.Elastic_Depth_Top;
            if (!Read_Values({&p.Flange_Thickness, &p.Web_Thickness, &p.Elastic_Area_Top})) return false;
            p.Elastic_Area_Bottom = p.Elastic_Area_Top;
            if (!Read_Real_Value(p.Elastic_Inertia_Top)) return false;
            p.Elastic_Inertia_Bottom = p.Elastic_Inertia_Top;
            return true;
        case 6:
            return Read_Values({&p.Elastic_Width_Top, &p.Elastic_Width_Bottom, &p.Elastic_Area_Top,
                                &p.Elastic_Area_Bottom, &p.Elastic_Inertia_Top, &p.Elastic_Inertia_Bottom,
                                &p.Section_Diameter});
        default:  // 7, 8: AISC shapes
            if (!Read_Integer_Value(p.i_AISC_Shape_Code) || !Read_Integer_Value(p.i_AISC_Second_Code) ||
                !Read_Input_Line(p.AISC_Section_Type.Text()) || !Read_Input_Line(p.AISC_Section_Name.Text()))
                return false;
            // Code 12 has no flange and web lines; asking for them would take the area and inertia
            // as thicknesses.
            if (p.i_AISC_Shape_Code == 12) {
                if (!Read_Values({&p.Elastic_Width_Top, &p.Elastic_Depth_Top})) return false;
                p.Elastic_Depth_Bottom = p.Elastic_Depth_Top;
            } else {
                if (!Read_Values({&p.Elastic_Width_Top, &p.Elastic_Depth_Top})) return false;
                p.Elastic_Depth_Bottom = p.Elastic_Depth_Top;
                if (!Read_Values({&p.Flange_Thickness, &p.Web_Thickness})) return false;
            }
            if (!Read_Real_Value(p.Elastic_Area_Top)) return false;
            p.Elastic_Area_Bottom = p.Elastic_Area_Top;
            if (!Read_Real_Value(p.Elastic_Inertia_Top)) return false;
            p.Elastic_Inertia_Bottom = p.Elastic_Inertia_Top;
            return true;
    }
}

// Must run once per block, since a second pass would divide again. An inertia of 3.0e8 mm4 becomes
// 3.0e-4 m4. The modulus and the plastic moments are not touched.
void Convert_SI(Pile_Section& p) {
    for (double* length : {&p.Section_Diameter, &p.Elastic_Depth_Top, &p.Elastic_Depth_Bottom, &p.Flange_Thickness,
                           &p.Web_Thickness, &p.Elastic_Width_Top, &p.Elastic_Width_Bottom})
        *length /= 1000.0;
    p.Elastic_Area_Top /= 1.0e6;
    p.Elastic_Area_Bottom /= 1.0e6;
    p.Elastic_Inertia_Top /= 1.0e12;
    p.Elastic_Inertia_Bottom /= 1.0e12;
}

void Read_Elastic_Block(bool plastic) {
    const int s = run_state.i_Current_Section;
    Write_Message(plastic ? Msg::reading_elastic_plastic_section : Msg::reading_elastic_section,
                  {{"section", Format_I0(s)}}, Message_Files::Runtime);
    Pile_Section& p = Current_Section();
    if (!Read_Integer_Value(p.i_Elastic_Shape)) return;
    if (p.i_Elastic_Shape < 1 || p.i_Elastic_Shape > 8) {
        // No lines describe such a shape: its stiffness and width would be
        // whatever the record held before.
        Raise_Input_Error(Msg::elastic_shape_unknown,
                          {{"shape", Format_I0(p.i_Elastic_Shape)}, {"section", Format_I0(s)}});
        return;
    }
    if (!Read_Shape_Lines(p, plastic)) return;
    // The top moment alone decides; a top value of zero or less leaves the flag false, whatever
    // the bottom holds.
    if (plastic) p.b_Plastic_Moment_Given = p.Plastic_Moment_Top > 0.0;
    if (SI_Units()) Convert_SI(p);
    const int shape = p.i_Elastic_Shape;
    // Only shapes that read two inertias can taper, and the test is exact: 3.0e-4 over 2.0e-4
    // tapers, equal values do not, even if widths or areas differ. Both were divided by the same
    // factor, so conversion cannot make equal values differ.
    p.b_Section_Tapered = (shape == 1 || shape == 2 || shape == 3 || shape == 6) &&
                          p.Elastic_Inertia_Top != p.Elastic_Inertia_Bottom;
}

}  // namespace

void Read_Elastic_Section() { Read_Elastic_Block(false); }

void Read_Elastic_Plastic_Section() { Read_Elastic_Block(true); }

void Mirror_Elastic_Properties(Pile_Section& p) {
    Elastic_Properties_Top_Bottom& g = p.Elastic_Properties;
    // Index 1 is the top of the section and 2 the bottom.
    g.Dimension1(1) = p.Elastic_Depth_Top;
    g.Dimension1(2) = p.Elastic_Depth_Bottom;
    g.FlangeThickness(1) = g.FlangeThickness(2) = p.Flange_Thickness;
    g.WebThickness(1) = g.WebThickness(2) = p.Web_Thickness;
    g.Modulus(1) = g.Modulus(2) = p.Elastic_Modulus;
    g.Width(1) = p.Elastic_Width_Top;
    g.Width(2) = p.Elastic_Width_Bottom;
    // A uniform shape gives its width once: the group holds it at both ends,
    // so nothing that runs along the section meets a zero width at the bottom.
    const int shape = p.i_Elastic_Shape;
    // Comes after the plain copy above because it overwrites the bottom width, which these shapes
    // do not read.
    if (shape == 4 || shape == 5 || shape == 7 || shape == 8) g.Width(2) = g.Width(1);
    g.Area(1) = p.Elastic_Area_Top;
    g.Area(2) = p.Elastic_Area_Bottom;
    g.Inertia(1) = p.Elastic_Inertia_Top;
    g.Inertia(2) = p.Elastic_Inertia_Bottom;
    p.Section_Plastic_Moment(1) = p.Plastic_Moment_Top;
    p.Section_Plastic_Moment(2) = p.Plastic_Moment_Bottom;
}

}  // namespace korva
