#include "soil/py_heading.h"

#include <utility>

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
    Add_PY_Field(h, std::move(label), value, PY_Form::F, 12, decimals, PY_Unit::Text).unit_text = unit;
}

void Add_PY_Text(PY_Heading& h, std::string line) {
    PY_Heading_Line& l = Add_PY_Heading_Line(h);
    l.kind = PY_Line_Kind::Text;
    l.label = std::move(line);
}

void Add_PY_Direction(PY_Heading& h) { Add_PY_Heading_Line(h).kind = PY_Line_Kind::Direction; }

void Add_PY_Table(PY_Heading& h) { Add_PY_Heading_Line(h).kind = PY_Line_Kind::Table; }

double PY_Long_Length(const PY_Site& s, double x) { return PY_US_Units(s) ? x / 12.0 : x; }

void Add_PY_Slope_Angles(PY_Heading& h, const PY_Site& s) {
    Add_PY_Value(h, "Ground slope angle", s.ground_slope * kRadiansToDegrees, 3, "degrees");
    Add_PY_Value(h, "Pile batter angle", s.pile_batter * kRadiansToDegrees, 3, "degrees");
    Add_PY_Value(h, "Effective slope angle", s.net_slope * kRadiansToDegrees, 3, "degrees");
}

}  // namespace korva
