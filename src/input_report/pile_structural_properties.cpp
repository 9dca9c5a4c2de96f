/*
 * Echoes the pile's geometry and the properties of its sections into the input report, then checks
 * the pile diameters. Print_Pile_Structural_Properties drives it: an opening with the table of
 * diameters against depth, then one block for each section up to the table's capacity, with the
 * form of the block chosen by i_Section_Type. The block writers take their values from the section
 * record and their unit texts from one Section_Echo_Units built before the loop. The check comes
 * last, so a bad diameter already stands in the printed table when its error is raised.
 */
#include <string>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "input_report/pile_section_echo.h"
#include "input_report/report.h"
#include "input_report/report_pieces.h"

namespace korva {

namespace {

// The counts n and m are printed as stored, even when they exceed the tables; only the loop over
// the points works with a bounded count.
void Write_Opening(int n, int m) {
    // With generic units both flags are false, so the unit line of the table heading is left out
    // together with the diameter column.
    const bool us = run_options.IUNITS == run_options.i_CodeUSCS;
    const bool si = run_options.IUNITS == run_options.i_CodeSI;
    Print_Section_Heading("Pile Structural Properties and Geometry");
    Write_Label_Line("Number of pile sections defined", Format_I(n, 12));
    Write_Label_Line("Total length of pile",
                     Report_F(pile_geometry.PileLength, 12, 3) + " " + Fixed_Text(unit_labels.UnitLongLength, 2));
    Write_Label_Line("Depth of ground surface below top of pile",
                     Report_F(pile_case_scalars.XGroundSurface, 12, 4) + " " + Trim_Right(unit_labels.UnitLongLength));
    End_Report_Line();
    Write_Report_Line("Pile diameters used for p-y curve computations are defined using " + Format_I0(m) + " points.");
    End_Report_Line();
    Write_Report_Line("p-y curves are computed using pile diameter values interpolated with depth over ");
    Write_Report_Line("the length of the pile. A summary of values of pile diameter vs. depth follows.");
    End_Report_Line();
    Write_Report_Line("            Depth Below           Pile    ");
    Write_Report_Line("Point        Pile Head          Diameter  ");
    if (us) Write_Report_Line(" No.            feet             inches   ");
    if (si) Write_Report_Line("               meters         millimeters ");
    Write_Report_Line("-----      -------------     -------------");
    // Only the points the table holds are listed; a count beyond them is
    // reported by the property-point check after the echo.
    const int rows = Bounded_Count(m, kMaxPropPoints);
    for (int k = 1; k <= rows; ++k) {
        int width = 3;
        // Set anew for each row, so every row asks for a 3-column number whatever the call does
        // with the variable.
        Write_Integer(k, width);
        Write_Blanks(8);
        Write_Report_Text(Report_F(pile_property_points.XPropPoint(k), 10, 3));
        // Generic units have no diameter column: the row ends after the depth.
        if (us) Write_Report_Text(Blanks(5) + Report_F(pile_property_points.WidthPropPoint(k), 13, 4));
        // The SI heading gives millimeters, so the stored width is scaled by 1000: a width of 0.6
        // prints as 600.00.
        if (si) Write_Report_Text(Blanks(5) + Report_F(1000.0 * pile_property_points.WidthPropPoint(k), 13, 2));
        End_Report_Line();
    }
    Write_Empty_Lines(2);
    Write_Report_Line("Input Structural Properties for Pile Sections:");
    Write_Report_Line(std::string(46, '-'));
}

// The text must bring its own leading blank: section 2 with " is a steel pipe pile" gives "Section
// 2 is a steel pipe pile".
void Write_Type_Line(int s, const std::string& text) { Write_Report_Line("   Section " + Format_I0(s) + text); }

void Write_Dimension_Line(const std::string& label, double value, const Section_Echo_Units& units) {
    Write_Value_Line(label, value, units.length);
}

// Handles types 0 to 2 and 4 to 10. Each case writes its type line, the length and the dimensions
// that matter for that shape, and then leaves the switch for the shear line they all share. A new
// shape added here must break, not return, to get that last line.
void Write_Concrete_Or_Pipe_Block(int s, const Pile_Section& p, const Section_Echo_Units& u) {
    switch (p.i_Section_Type) {
        case 0:
            Write_Type_Line(s, " is a rectangular concrete pile");
            Write_Section_Length_Line(p, u);
            break;
        case 1:
            Write_Type_Line(s, " is a round drilled shaft, bored pile, or CIDH pile");
            Write_Section_Length_Line(p, u);
            Write_Dimension_Line("   Shaft Diameter", p.Section_Diameter, u);
            break;
        case 2:
            Write_Type_Line(s, " is a drilled shaft with permanent casing");
            Write_Section_Length_Line(p, u);
            Write_Dimension_Line("   Casing outside diameter", p.Section_Diameter, u);
            break;
        case 4:
            Write_Type_Line(s, " is a steel pipe pile");
            Write_Section_Length_Line(p, u);
            Write_Dimension_Line("   Pile diameter", p.Section_Diameter, u);
            break;
        case 5:
            Write_Type_Line(s, " is a round prestressed concrete pile");
            Write_Section_Length_Line(p, u);
            Write_Dimension_Line("   Pile Diameter", p.Section_Diameter, u);
            break;
        case 6:
            Write_Type_Line(s, " is a circular prestressed concrete pile with void");
            Write_Section_Length_Line(p, u);
            Write_Dimension_Line("   Pile Diameter", p.Section_Diameter, u);
            Write_Dimension_Line("   Void Diameter", p.Void_Diameter, u);
            break;
        case 7:
            Write_Type_Line(s, " is a square prestressed concrete pile");
            Write_Section_Length_Line(p, u);
            // For square and octagonal piles Section_Diameter holds the width of the section, so
            // the same field is printed under another label.
            Write_Dimension_Line("   Pile Width", p.Section_Diameter, u);
            Write_Dimension_Line("   Corner Chamfer", p.Corner_Chamfer, u);
            break;
        case 8:
            Write_Type_Line(s, " is a square prestressed concrete pile with void");
            Write_Section_Length_Line(p, u);
            Write_Dimension_Line("   Pile Width", p.Section_Diameter, u);
            Write_Dimension_Line("   Void Diameter", p.Void_Diameter, u);
            Write_Dimension_Line("   Corner Chamfer", p.Corner_Chamfer, u);
            break;
        case 9:
            Write_Type_Line(s, " is an octagonal prestressed concrete pile");
            Write_Section_Length_Line(p, u);
            Write_Dimension_Line("   Pile Width", p.Section_Diameter, u);
            break;
        case 10:
            Write_Type_Line(s, " is an octagonal prestressed concrete pile with void");
            Write_Section_Length_Line(p, u);
            Write_Dimension_Line("   Pile Width", p.Section_Diameter, u);
            Write_Dimension_Line("   Void Diameter", p.Void_Diameter, u);
            break;
        // A type with no case here returns before the shear line, which leaves just the section
        // number heading in the report.
        default: return;
    }
    Write_Section_Shear_Line(p, u);
}

// The core type selects the wording only; length, diameter and shear capacity are written for
// every core type. A core type outside 0 to 4 gets no type line but still gets those three lines.
void Write_Cased_Shaft_With_Core_Block(int s, const Pile_Section& p, const Section_Echo_Units& u) {
    switch (p.i_Core_Type) {
        case 0: Write_Type_Line(s, " is a drilled shaft with casing and pipe core"); break;
        case 1:
        case 2: Write_Type_Line(s, " is a drilled shaft with casing and H section core/insert"); break;
        case 3:
        case 4: Write_Type_Line(s, " is a drilled shaft with casing and AISC section core/insert"); break;
        default: break;
    }
    Write_Section_Length_Line(p, u);
    Write_Dimension_Line("   Section Diameter", p.Section_Diameter, u);
    Write_Section_Shear_Line(p, u);
    // Core types 3 and 4 are the ones picked by AISC name, so the type and name of the shape are
    // echoed for them alone.
    if (p.i_Core_Type == 3 || p.i_Core_Type == 4) {
        Write_Section_Text_Line("   Core/Insert AISC Section Type", p.AISC_Section_Type);
        Write_Section_Text_Line("   Core/Insert AISC Section Name", p.AISC_Section_Name);
    }
}

// Called for types 15 to 18. Types 15 and 16 are H piles and 17 and 18 AISC shapes, with the
// strong axis first in each pair. The width printed follows the bending axis: with Section_Width
// 14 and Section_Depth 12, type 15 prints 14 and type 16 prints 12.
void Write_Steel_Shape_Block(int s, const Pile_Section& p, const Section_Echo_Units& u) {
    const int type = p.i_Section_Type;
    if (type == 15 || type == 16) {
        Write_Type_Line(s, type == 15 ? " is a H strong axis steel pile" : " is a H weak axis steel pile");
        Write_Section_Length_Line(p, u);
        Write_Dimension_Line("   Pile width", type == 15 ? p.Section_Width : p.Section_Depth, u);
        Write_Section_Shear_Line(p, u);
        return;
    }
    // Shape code 12 is a pipe, which has no strong or weak axis: it replaces the axis wording and
    // prints the diameter instead of a width, for type 17 and type 18 alike.
    const bool pipe = p.i_AISC_Shape_Code == 12;
    if (pipe)
        Write_Type_Line(s, " is a AISC pipe steel pile");
    else
        Write_Type_Line(s, type == 17 ? " is a AISC strong axis steel pile" : " is a AISC weak axis steel pile");
    Write_Section_Length_Line(p, u);
    Write_Section_Text_Line("   AISC Section Type", p.AISC_Section_Type);
    Write_Section_Text_Line("   AISC Section Name", p.AISC_Section_Name);
    if (pipe)
        Write_Dimension_Line("   Pile diameter", p.Section_Diameter, u);
    else
        Write_Dimension_Line("   Pile width", type == 17 ? p.Section_Width : p.Section_Depth, u);
    Write_Section_Shear_Line(p, u);
}

// Writes the numbered heading and passes the section to the writer for its type. Types without a
// case of their own fall to the concrete and pipe writer, which also takes care of unknown types.
void Write_Section_Block(int s, Pile_Section& p, const Section_Echo_Units& u) {
    End_Report_Line();
    Write_Report_Line("Pile Section No. " + Format_I0(s) + ":");
    End_Report_Line();
    switch (p.i_Section_Type) {
        case 3: Write_Cased_Shaft_With_Core_Block(s, p, u); break;
        case 11:
            Write_Type_Line(s, " is an elastic pile");
            Write_Elastic_Section_Block(p, false, u);
            break;
        case 12:
            Write_Type_Line(s, " is an elastic pile with a specified moment capacity");
            Write_Elastic_Section_Block(p, true, u);
            break;
        case 13:
            Write_Type_Line(s, " is a pile with user-defined nonlinear bending properties");
            Write_Section_Length_Line(p, u);
            Write_Dimension_Line("   Section diameter", p.Section_Diameter, u);
            Write_Section_Shear_Line(p, u);
            Write_User_Curves_Block(p, u);
            break;
        // A micropile is announced by a label line instead of the usual type sentence, and its
        // block ends without a shear capacity line.
        case 14:
            Write_Label_Line("   Section type", "Micropile");
            Write_Section_Length_Line(p, u);
            Write_Dimension_Line("   Section Width", p.Section_Diameter, u);
            break;
        case 15:
        case 16:
        case 17:
        case 18: Write_Steel_Shape_Block(s, p, u); break;
        default: Write_Concrete_Or_Pipe_Block(s, p, u); break;
    }
}

// The first property point whose width is zero or less, 0 when none is.
int Nonpositive_Diameter_Point(int m) {
    // The bound keeps the search inside the table when the stored count is larger than its
    // capacity.
    const int points = Bounded_Count(m, kMaxPropPoints);
    for (int k = 1; k <= points; ++k)
        if (pile_property_points.WidthPropPoint(k) <= 0.0) return k;
    return 0;
}

}  // namespace

// Runs after the section data are in the records. The diameter check is the only one made here,
// and when it fails the error replaces the closing empty lines.
void Print_Pile_Structural_Properties() {
    const int n = section_node_map.i_Number_of_Sections;
    const int m = pile_case_scalars.i_NumPropPoints;
    Write_Opening(n, m);

    const Section_Echo_Units units = Current_Section_Echo_Units();
    const int sections = Bounded_Count(n, kMaxSections);
    for (int s = 1; s <= sections; ++s) Write_Section_Block(s, pile_section(s), units);

    if (const int point = Nonpositive_Diameter_Point(m); point > 0) {
        Write_Message(Msg::zero_pile_diameter);
        // Each section owns two consecutive property points, so points 1 and 2 give section 1, and
        // points 5 and 6 give (5 + 1) / 2 = 3 and (6 + 1) / 2 = 3 in integer division.
        const int section = (point + 1) / 2;
        // The table of input lines is read only up to kMaxSections; for a point that falls in a
        // later section 0 is passed in place of a line.
        Name_Input_Record_Line(section <= kMaxSections ? input_line_positions.i_SectionLine(section) : 0);
        Report_Message_Error(Msg::zero_pile_diameter);
        return;
    }
    Write_Empty_Lines(3);
}

}  // namespace korva
