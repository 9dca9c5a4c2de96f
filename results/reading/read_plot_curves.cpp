// The bending properties of each pile section ("Line 3x" to "Line 5x") and
// the p-y curves at specified depths ("Line 6" to "Line 8").
#include <cmath>

#include "results/reading/plot_reading.h"
#include "results/text/text_fields.h"

namespace korva_results {

namespace {

using F = Field;

const char* Section_Kind(char letter) {
    switch (letter) {
        case 'a':
        case 'c':
        case 'd': return "nonlinear";
        case 'b': return "user_curves";
        case 'e': return "elastic";
        case 'f': return "elastic_plastic";
        default: return "";
    }
}

// Checks the points of the curve being read. It must run before the next curve is added, since the
// thrust it names is the number of curves so far. Clearing the counts makes a second call return
// at once.
void Close_Section_Curve(Plot_State& s) {
    if (s.section == 0 || s.points.expected == kNoCount) return;
    Pile_Section& ps = Section_Numbered(s.r, s.section);
    Note_Short(s, s.points,
               "moment-curvature points of section " + std::to_string(s.section) + ", thrust " +
                   std::to_string(ps.curves.size()));
    s.points = {};
}

}  // namespace

void Close_Section(Plot_State& s) {
    Close_Section_Curve(s);
    if (s.section > 0) Note_Short(s, s.thrusts, "thrusts of section " + std::to_string(s.section));
    s.thrusts = {};
}

// Only the first character of the tag picks the branch, so "4acd" is read as a "4". The tag must
// not be empty, which Split_Plot_Record ensures by returning false for such a line.
void Section_Record(Plot_State& s, const Plot_Record& rec) {
    const char kind = rec.tag[0];
    const char letter = rec.tag.size() > 1 ? rec.tag[1] : ' ';
    const Unit_Names& u = s.r.units;
    if (kind == '3') {
        Close_Section(s);
        // Sections are numbered by the order of their records; no number is read from the file.
        ++s.section;
        Pile_Section& ps = Section_Numbered(s.r, s.section);
        ps.kind = Section_Kind(letter);
        const F layout[] = {F::I5};
        double v[1];
        Read_Plot_Fields(rec.fields, layout, 1, v);
        s.thrusts.expected = Count_Field(s, v[0], "number of thrusts of section " + std::to_string(s.section));
    } else if (kind == '4' && s.section == 0) {
        Note_Orphan(s, rec);
    } else if (kind == '4') {
        Close_Section_Curve(s);
        // The ten blanks take a place in the layout and in v: counted from 0, the thrust stands at
        // characters 15 to 29 and lands in v[2], while v[1] stays NaN.
        const F layout[] = {F::I5, F::X10, F::E15, F::E15};
        double v[4];
        Read_Plot_Fields(rec.fields, layout, 4, v);
        Section_Curve c;
        c.thrust = {v[2], u.thrust};
        c.nominal_moment = {v[3], u.section_moment};
        Column_Index(c.points, "curvature", u.curvature);
        Column_Index(c.points, "moment", u.section_moment);
        Column_Index(c.points, "bending_stiffness", u.section_stiffness);
        Section_Numbered(s.r, s.section).curves.push_back(std::move(c));
        ++s.thrusts.found;
        s.points.expected = Count_Field(s, v[0],
                                        "number of moment-curvature points of section " + std::to_string(s.section));
    } else if (kind == '5' && (s.section == 0 || Section_Numbered(s.r, s.section).curves.empty())) {
        // This test comes first because back() below is undefined on a section without curves.
        Note_Orphan(s, rec);
    } else if (kind == '5') {
        const F layout[] = {F::E15, F::E15, F::E15};
        double v[3];
        Read_Plot_Fields(rec.fields, layout, 3, v);
        // The record gives moment, stiffness, curvature; the table has curvature first.
        Add_Row(Section_Numbered(s.r, s.section).curves.back().points, {v[2], v[0], v[1]});
        ++s.points.found;
    }
}


namespace {

// The criterion as the record's label names it: "Line 7:  Soft clay p-y
// curve depth (in), ..." gives "Soft clay".
std::string Criterion_From_Label(std::string_view label) {
    // Without a colon, npos + 1 wraps to 0 and the whole label is taken.
    std::string_view text = Trim(label.substr(label.find(':') + 1));
    if (Starts_With(text, "(+) ") || Starts_With(text, "(-) ")) text.remove_prefix(4);
    constexpr std::string_view kDepth = "p-y curve depth";
    const std::size_t at = text.find(kDepth);
    if (at == std::string_view::npos) return std::string(Trim(text));
    if (at > 0) return std::string(Trim(text.substr(0, at)));
    // The phrase comes first here, so the criterion follows it: "p-y curve depth in weak rock,
    // ..." gives "weak rock".
    std::string_view rest = text.substr(kDepth.size());
    rest = rest.substr(0, rest.find(','));
    rest = Trim(rest);
    for (std::string_view lead : {"in ", "for "})
        if (Starts_With(rest, lead)) rest.remove_prefix(lead.size());
    return std::string(rest);
}

}  // namespace

void Close_PY_Curve(Plot_State& s) {
    // py_index is -1 before any curve and after a record without points, so there is nothing to
    // check.
    if (s.py_index < 0) return;
    Note_Short(s, s.py_points, "points of p-y curve " + std::to_string(s.py_index + 1));
    s.py_points = {};
}

void PY_Record(Plot_State& s, const Plot_Record& rec) {
    const Unit_Names& u = s.r.units;
    if (rec.tag == "6") {
        const F layout[] = {F::I5};
        double v[1];
        Read_Plot_Fields(rec.fields, layout, 1, v);
        s.py_curves.expected = Count_Field(s, v[0], "number of p-y curves (record Line 6)");
    } else if (rec.tag == "7") {
        // Must come before py_index and the point count pass to the new curve.
        Close_PY_Curve(s);
        const F layout[] = {F::E15, F::I5, F::I5};
        double v[3];
        Read_Plot_Fields(rec.fields, layout, 3, v);
        // A depth above the ground surface gets a record without points.
        const int points = Count_Field(s, v[1], "number of points of a p-y curve (record Line 7)");
        // The side is written only for the two curves of sloping ground.
        const int side = std::isnan(v[2]) ? 0 : Count_Field(s, v[2], "side of a p-y curve (record Line 7)");
        if (points <= 0) {
            // Points that might follow are then orphans rather than rows of the curve before.
            s.py_index = -1;
            return;
        }
        PY_Curve c;
        c.number = static_cast<int>(s.r.py_curves.size()) + 1;
        c.depth = {Report_Depth(s, v[0]), u.depth};
        c.criterion = Criterion_From_Label(rec.label);
        // Side 1 becomes 1, side 2 becomes -1, and no side or another value becomes 0.
        c.side = side == 1 ? 1 : side == 2 ? -1 : 0;
        Column_Index(c.points, "y", u.deflection);
        Column_Index(c.points, "p", u.soil_reaction);
        s.r.py_curves.push_back(std::move(c));
        s.py_index = static_cast<int>(s.r.py_curves.size()) - 1;
        ++s.py_curves.found;
        s.py_points.expected = points;
    } else if (rec.tag == "8" && s.py_index < 0) {
        Note_Orphan(s, rec);
    } else if (rec.tag == "8") {
        const F layout[] = {F::E15, F::E15};
        double v[2];
        Read_Plot_Fields(rec.fields, layout, 2, v);
        Add_Row(s.r.py_curves[static_cast<std::size_t>(s.py_index)].points, {v[0], v[1]});
        ++s.py_points.found;
    }
}

}  // namespace korva_results
