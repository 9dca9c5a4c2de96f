/*
 * Provides the unit texts and the lines that the section blocks of the pile echo have in common.
 * The units are composed once from the run's labels and then passed to each writer.
 */
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/pile_section_records.h"
#include "input_report/pile_section_echo.h"
#include "input_report/report_pieces.h"

namespace korva {

Section_Echo_Units Current_Section_Echo_Units() {
    Section_Echo_Units u;
    u.long_length = Trim_Right(unit_labels.UnitLongLength);
    u.length = Trim_Right(unit_labels.UnitLength);
    u.force = Trim_Right(unit_labels.UnitForce);
    u.stress = Trim_Right(unit_labels.UnitStress);
    u.moment = Trim_Right(unit_labels.UnitMoment);
    // Derived units are built from the trimmed labels: a length label "in" gives "sq. in" and
    // "in^4".
    u.area = "sq. " + u.length;
    u.inertia = u.length + "^4";
    u.ei = u.force + "-" + u.length + "^2";
    u.force_per_area = u.force + Trim_Right(unit_labels.UnitSlash) + u.length + "^2";
    return u;
}

void Write_Section_Length_Line(const Pile_Section& section, const Section_Echo_Units& units) {
    Write_Value_Line("   Length of section", section.Section_Length, units.long_length);
}

void Write_Section_Shear_Line(const Pile_Section& section, const Section_Echo_Units& units) {
    // The first shear capacity stands for the section, and a negative one is printed as 0; the
    // stored value stays as it is.
    const double top = section.Section_Shear_Capacity(1);
    Write_Value_Line("   Shear capacity of section", top > 0.0 ? top : 0.0, units.force);
}

void Write_Section_Text_Line(const std::string& label, const std::string& text) {
    Write_Label_Line(label, Fixed_Text(text, 256));
}

}  // namespace korva
