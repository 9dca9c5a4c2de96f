#include "soil/py_print_block.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "common/fortran_format.h"
#include "output/report_writers.h"

namespace korva {

// For a unit code other than 1 or 2 just the dashed rule is written, without a blank line or
// column captions.
void Print_PY_Table_Heading(int unit_code) {
    if (unit_code == 1) {
        Write_Text_Line("");
        Write_Text_Line("   y, inches         p, lbs/in   ");
    } else if (unit_code == 2) {
        Write_Text_Line("");
        Write_Text_Line("   y, meters          p, kN/m    ");
    }
    Write_Text_Line("---------------   ---------------");
}

// Picks the format by size so that small and large values keep useful digits in the same width:
// 1234.5 gets five decimals, 150000 none, 0.0005 eight, while 2e8 and 5e-6 go to exponent form.
// The value 0.001 itself still takes eight decimals.
std::string PY_Table_Field(double v) {
    // Must come first: each later comparison is false for a not-a-number, which would end in the
    // exponent form. The text fills exactly 12 characters.
    if (std::isnan(v)) return "Not-a-Number";
    // Rounding residue, and a negative zero, would otherwise print as a tiny exponent or with a
    // sign.
    if (std::fabs(v) < 1e-12) v = 0.0;
    const double a = std::fabs(v);
    if (v == 0.0) return " " + Report_F(0.0, 11, 5);
    if (a > 99999999.99) return Report_ES(v, 12, 5);
    if (a > 99999.99999) return " " + Report_F(v, 11, 0);
    if (a > 0.001) return " " + Report_F(v, 11, 5);
    if (a >= 1e-5) return " " + Report_F(v, 11, 8);
    return Report_ES(v, 12, 5);
}

void Write_PY_Table_Row(double y, double p) {
    Write_Report_Line("  " + PY_Table_Field(y) + "      " + PY_Table_Field(p));
}

void Write_PY_Title(const std::string& title) {
    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line(title);
    Write_Text_Line("");
}

void Write_PY_Value_Line(const std::string& label, const std::string& field, const std::string& unit) {
    Write_Report_Text(label);
    Tab_Report_To(56);
    Write_Report_Text("= ");
    Write_Report_Text(field);
    const std::string trimmed = Trim_Right(unit);
    if (!trimmed.empty()) Write_Report_Text(" " + trimmed);
    End_Report_Line();
}

void Write_PY_Line7(double depth, const std::string& label, int point, int side, int num_sides) {
    if (num_sides == 2) {
        const std::string sided = label.substr(0, 9) + (side == 1 ? "(+) " : "(-) ") + label.substr(9);
        // Numbers the curves of both sides in one sequence: point 3 gives 5 for side 1 and 6 for
        // side 2.
        Write_Plot_Record(Plot_ES(depth) + Plot_I5(17) + Plot_I5(side),
                          sided + Format_I0(num_sides * (point - 1) + side));
        return;
    }
    Write_Plot_Record(Plot_ES(depth) + Plot_I5(17), label + Format_I0(point));
}

void Write_PY_Line8(double y, double p, int j, const std::string& tail) {
    Write_Plot_Record(Plot_ES(y) + Plot_ES(p), "Line 8(" + Format_I0(j) + "): " + tail);
}

namespace {

// The label of each plain unit, in the order of PY_Unit from Long_Length to
// Subgrade_Modulus.
constexpr std::string Unit_Labels::*kPlainUnits[] = {&Unit_Labels::UnitLongLength,  &Unit_Labels::UnitLength,
                                                     &Unit_Labels::UnitShortLength, &Unit_Labels::UnitForcePerLength,
                                                     &Unit_Labels::UnitStress,      &Unit_Labels::UnitSoilStress,
                                                     &Unit_Labels::UnitUnitWeight,  &Unit_Labels::UnitSubgradeModulus};
// Catches a unit added to or removed from the enumeration without its label here. It compares
// counts alone, so two entries in the wrong order would still compile.
static_assert(std::size(kPlainUnits) == static_cast<std::size_t>(static_cast<int>(PY_Unit::Subgrade_Modulus) -
                                                                 static_cast<int>(PY_Unit::Long_Length) + 1));

// The composed units are returned by reference to static strings that the next call for the same
// unit overwrites, so a caller must use or copy the result before asking again. They are rebuilt
// on each call to follow the current labels.
const std::string& Unit_Label(PY_Unit unit) {
    static const std::string none;
    const Unit_Labels& u = unit_labels;
    switch (unit) {
        case PY_Unit::None:
        case PY_Unit::Text: return none;
        case PY_Unit::Stress_Per_Length: {
            static std::string composed;
            composed = Trim_Right(u.UnitStress) + "/" + Trim_Right(u.UnitLength);
            return composed;
        }
        case PY_Unit::Force_Per_Length_Per_Length: {
            static std::string modulus;
            modulus = Trim_Right(u.UnitForcePerLength) + Trim_Right(u.UnitSlash) + Trim_Right(u.UnitLength);
            return modulus;
        }
        // The index is the distance from Long_Length, so units that are not plain ones need a case
        // of their own above, or the table would be read outside its bounds.
        default: return u.*kPlainUnits[static_cast<int>(unit) - static_cast<int>(PY_Unit::Long_Length)];
    }
}

std::string Heading_Field(const PY_Heading_Line& line) {
    switch (line.form) {
        case PY_Form::F: return Report_F(line.value, line.width, line.decimals);
        case PY_Form::ES: return Report_ES(line.value, line.width, line.decimals);
        case PY_Form::I: return Format_I(static_cast<long long>(line.value), line.width);
        case PY_Form::I_Or_Stars:
            // Large values fill the field with asterisks, as Fortran does for a number too wide
            // for its field. A not-a-number fails the comparison and prints as stars too, which
            // keeps it away from the integer cast.
            return line.value < 1e11 ? Format_I(static_cast<long long>(line.value), line.width)
                                     : std::string(static_cast<std::size_t>(line.width), '*');
        case PY_Form::Text:
        case PY_Form::Real: return line.field;
    }
    return line.field;
}

// A value in the report's general real field, then its unit, if any, after
// a blank: trimmed, or at its full width when the line asks for it.
void Write_PY_Real_Line(const PY_Heading_Line& line) {
    // The number goes straight to the report through Write_Real instead of becoming a string
    // first, which is why this form bypasses Heading_Field and Write_PY_Value_Line.
    Write_Report_Text(line.label);
    Tab_Report_To(56);
    Write_Report_Text("= ");
    Write_Real(line.value, line.width);
    if (line.unit != PY_Unit::None) {
        const std::string& unit = line.unit == PY_Unit::Text ? line.unit_text : Unit_Label(line.unit);
        Write_Report_Text(" " + (line.unit_untrimmed ? unit : Trim_Right(unit)));
    }
    End_Report_Line();
}

void Write_Heading_Line(const PY_Site& site, const PY_Heading_Line& line) {
    switch (line.kind) {
        case PY_Line_Kind::Value:
            if (line.form == PY_Form::Real) return Write_PY_Real_Line(line);
            Write_PY_Value_Line(line.label, Heading_Field(line),
                                line.unit == PY_Unit::Text ? line.unit_text : Unit_Label(line.unit));
            return;
        case PY_Line_Kind::Text: Write_Text_Line(line.label); return;
        case PY_Line_Kind::Direction:
            if (site.num_sides != 2) return;
            Write_Report_Text("Direction of movement");
            Tab_Report_To(56);
            Write_Report_Line(site.side == 1 ? "=     Positive" : "=     Negative");
            return;
        // Marks the table's place and prints nothing itself; Print_PY_Block writes the points on
        // meeting it.
        case PY_Line_Kind::Table: return;
    }
}

void Write_PY_Points(const PY_Site& site, const PY_Curve& curve) {
    Print_PY_Table_Heading(site.units);
    for (int j = 1; j <= curve.num_points; ++j) {
        if (curve.heading.real_rows) {
            Write_Blanks(3);
            Write_Real(curve.y(j), 12);
            Write_Blanks(5);
            Write_Real(curve.p(j), 12);
            End_Report_Line();
        } else {
            Write_PY_Table_Row(curve.y(j), curve.p(j));
        }
        Write_PY_Line8(curve.y(j), curve.p(j), j, curve.heading.line8_tail);
    }
}

}  // namespace

// Writes neither title nor points, and a Table line among the headings is passed over in silence.
void Write_PY_Heading_Lines(const PY_Site& site, const PY_Heading& heading) {
    for (int n = 1; n <= heading.num_lines; ++n) Write_Heading_Line(site, heading.lines(n));
}

void Print_PY_Block(const PY_Site& site, const PY_Curve& curve) {
    const PY_Heading& h = curve.heading;
    Write_PY_Line7(site.output_depth, h.line7, site.point, site.side, site.num_sides);
    // A two-line title is written here because Write_PY_Title would put a blank line between its
    // halves.
    if (!h.title2.empty()) {
        Write_Text_Line("");
        Write_Text_Line("");
        Write_Text_Line(h.title);
        Write_Text_Line(h.title2);
        Write_Text_Line("");
    } else if (!h.title.empty()) {
        Write_PY_Title(h.title);  // an empty title: the criterion writes its own lines
    }
    bool table_written = false;
    for (int n = 1; n <= h.num_lines; ++n) {
        const PY_Heading_Line& line = h.lines(n);
        if (line.kind == PY_Line_Kind::Table && !table_written) {
            Write_PY_Points(site, curve);
            table_written = true;
        }
        Write_Heading_Line(site, line);
    }
    // A heading without a marker still gets its table, after the last line.
    if (!table_written) Write_PY_Points(site, curve);
}

}  // namespace korva
