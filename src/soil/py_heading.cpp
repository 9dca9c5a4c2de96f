/*
 * Turns site values into heading lines kept as data: a label, a number, its format and a unit tag.
 * Value lines go through Add_PY_Field, which fills a line obtained from Add_PY_Heading_Line; text,
 * direction and table lines obtain theirs directly and set its kind. Where a unit needs
 * converting, the number is scaled before it is stored, so value and tag must change together.
 */
#include "soil/py_heading.h"

#include <utility>

#include "common/fortran_format.h"

namespace korva {

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;

}  // namespace

PY_Heading_Line& Add_PY_Field(PY_Heading& h, std::string label, double value, PY_Form form, int width, int decimals,
                              PY_Unit unit) {
    PY_Heading_Line& line = Add_PY_Heading_Line(h);
    line.label = std::move(label);
    line.value = value;
    line.form = form;
    line.width = width;
    line.decimals = decimals;
    line.unit = unit;
    return line;
}

void Add_PY_Value(PY_Heading& h, std::string label, double value, int decimals, PY_Unit unit) {
    Add_PY_Field(h, std::move(label), value, PY_Form::F, 12, decimals, unit);
}

void Add_PY_Value(PY_Heading& h, std::string label, double value, int decimals, const char* unit) {
    // The Text tag goes with unit_text; the returned reference puts both on the same line.
    Add_PY_Field(h, std::move(label), value, PY_Form::F, 12, decimals, PY_Unit::Text).unit_text = unit;
}

void Add_PY_Text(PY_Heading& h, std::string line) {
    PY_Heading_Line& l = Add_PY_Heading_Line(h);
    l.kind = PY_Line_Kind::Text;
    l.label = std::move(line);
}

void Add_PY_Direction(PY_Heading& h) { Add_PY_Heading_Line(h).kind = PY_Line_Kind::Direction; }

void Add_PY_Table(PY_Heading& h) { Add_PY_Heading_Line(h).kind = PY_Line_Kind::Table; }

void Add_PY_Multipliers(PY_Heading& h, const PY_Site& s, int decimals, int label_width) {
    // Only lengthens: "p-multiplier" has 12 characters, so a width of 20 adds 8 blanks, while 0
    // leaves it alone. The signed comparison keeps a negative width away from resize.
    const auto padded = [label_width](std::string label) {
        if (static_cast<int>(label.size()) < label_width) label.resize(static_cast<std::size_t>(label_width), ' ');
        return label;
    };
    Add_PY_Value(h, padded("p-multiplier"), s.pm, decimals);
    Add_PY_Value(h, padded("y-multiplier"), s.ym, decimals);
}

double PY_Long_Length(const PY_Site& s, double x) { return PY_US_Units(s) ? x / 12.0 : x; }

void Add_PY_Slope_Angles(PY_Heading& h, const PY_Site& s) {
    Add_PY_Value(h, "Ground slope angle", s.ground_slope * kRadiansToDegrees, 3, "degrees");
    Add_PY_Value(h, "Pile batter angle", s.pile_batter * kRadiansToDegrees, 3, "degrees");
    Add_PY_Value(h, "Effective slope angle", s.net_slope * kRadiansToDegrees, 3, "degrees");
}

void Add_PY_Padded_Site_Lines(PY_Heading& h, const PY_Site& s, double b) {
    const bool us = PY_US_Units(s);
    // US lengths are held in inches, so 120 prints as 10.000 feet; SI metres pass unchanged.
    const double scale = us ? 1.0 / 12.0 : 1.0;
    const PY_Unit depth_unit = us ? PY_Unit::Long_Length : PY_Unit::Length;
    Add_PY_Field(h, "Soil Layer Number               ", s.layer, PY_Form::I, 10, 0);
    Add_PY_Value(h, "Depth of top of Layer " + Format_I0(s.layer) + " below pile head  ", s.layer_top * scale, 3,
                 PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below pile head      ", s.xv * scale, 3, depth_unit);
    Add_PY_Value(h, "Depth of p-y curve below ground surface ", s.z0 * scale, 3, depth_unit);
    // The diameter does not follow the depth scale: inches stay inches, and 0.6 m becomes 600.000
    // in the short unit.
    if (us)
        Add_PY_Value(h, "Pile diameter                  ", b, 3, PY_Unit::Length);
    else
        Add_PY_Value(h, "Pile diameter                  ", b * 1000.0, 3, PY_Unit::Short_Length);
}

void Set_PY_Plot_Labels(PY_Heading& h, const PY_Site& s, std::string_view curve, std::string_view soil,
                        const PY_Plot_Label_Form& form) {
    const bool us = PY_US_Units(s);
    h.line7 = "Line 7:  ";
    // The curve name comes before the depth text and the label ends open after "no. ", so the
    // pieces in the form must bring their own blanks.
    h.line7 += curve;
    h.line7 += us ? form.us_depth : form.si_depth;
    h.line7 += ", no. p-y points on curve no. ";
    h.line8_tail = us ? form.us_tail : form.si_tail;
    h.line8_tail += soil;
}

}  // namespace korva
