/*
 * Holds the groundwork for filling and reading the results model: unit names by code, columns
 * found or added by name, and cases and sections found or added by number. The lookups that add
 * return an existing entry when there is one, so separate readers can fill the same case, section
 * or table in turn. Once the columns are filled, Even_Rows brings them to one length.
 */
#include "results/model/results_model.h"

#include <algorithm>

namespace korva_results {

Unit_Names Units_For_Code(int code) {
    Unit_Names u;
    u.code = code;
    if (code == 1) {
        u.system = "US customary";
        u.depth = "ft";
        u.deflection = "in";
        u.slope = "rad";
        u.moment = "in-lb";
        u.shear = "lb";
        u.force = "lb";
        u.soil_reaction = "lb/in";
        u.bending_stiffness = "lb-in^2";
        u.stress = "psi";
        u.soil_spring = "lb/in";
        u.distributed_load = "lb/in";
        u.rotational_stiffness = "in-lb/rad";
        u.section_moment = "in-kip";
        u.section_stiffness = "kip-in^2";
        u.curvature = "rad/in";
        u.thrust = "kip";
    } else if (code == 2) {
        u.system = "SI";
        u.depth = "m";
        u.deflection = "m";
        u.slope = "rad";
        u.moment = "kN-m";
        u.shear = "kN";
        u.force = "kN";
        u.soil_reaction = "kN/m";
        u.bending_stiffness = "kN-m^2";
        u.stress = "kPa";
        u.soil_spring = "kN/m";
        u.distributed_load = "kN/m";
        u.rotational_stiffness = "kN-m/rad";
        u.section_moment = "kN-m";
        u.section_stiffness = "kN-m^2";
        u.curvature = "rad/m";
        u.thrust = "kN";
    } else {
        // Generic units: the run names none (or the files do not say which).
        // Angles stay radians.
        u.system = code < 0 ? "unknown" : "generic";
        // The other names stay empty, which the model reads as a unit not named.
        u.slope = "rad";
    }
    return u;
}

int First_Input_Line(const std::vector<Input_Line>& lines) { return lines.empty() ? 0 : lines.front().number; }

bool Repeated_By_Cases(const Column& column) {
    return !column.text && (column.name == "node" || column.name == "depth" || column.name == "bending_stiffness");
}

std::size_t Row_Count(const Table& table) {
    std::size_t rows = 0;
    // The `text` flag tells which of the two vectors holds the rows; a table without columns has
    // none.
    for (const Column& c : table.columns) rows = std::max(rows, c.text ? c.texts.size() : c.numbers.size());
    return rows;
}

// Matches by name alone: an existing column keeps its own unit and kind, whatever is passed. An
// index stays valid when later columns make the vector move, as a reference would not.
std::size_t Column_Index(Table& table, const std::string& name, const std::string& unit, bool text) {
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].name == name) return i;
    Column c;
    c.name = name;
    c.unit = unit;
    c.text = text;
    table.columns.push_back(std::move(c));
    return table.columns.size() - 1;
}

// The pointer is good until a column is added to the table.
const Column* Find_Column(const Table& table, const std::string& name) {
    for (const Column& c : table.columns)
        if (c.name == name) return &c;
    return nullptr;
}

void Even_Rows(Table& table) {
    // Taken before any resizing, so columns can grow but none is cut; short text columns get empty
    // strings.
    const std::size_t rows = Row_Count(table);
    for (Column& c : table.columns) {
        if (c.text)
            c.texts.resize(rows);
        else
            c.numbers.resize(rows, kNone);
    }
}

// A new case goes before the first higher number, so 2 lands between 1 and 3 in whatever order
// they are read. The insertion can move the other cases, so references from earlier calls must not
// be kept across it.
Load_Case& Case_Numbered(Run_Results& r, int number) {
    for (Load_Case& c : r.cases)
        if (c.number == number) return c;
    Load_Case c;
    c.number = number;
    const auto at = std::find_if(r.cases.begin(), r.cases.end(), [&](const Load_Case& k) { return k.number > number; });
    return *r.cases.insert(at, std::move(c));
}

// Works as Case_Numbered does, with the same ascending order and the same limit on keeping
// references.
Pile_Section& Section_Numbered(Run_Results& r, int number) {
    for (Pile_Section& s : r.sections)
        if (s.number == number) return s;
    Pile_Section s;
    s.number = number;
    const auto at = std::find_if(r.sections.begin(), r.sections.end(),
                                 [&](const Pile_Section& k) { return k.number > number; });
    return *r.sections.insert(at, std::move(s));
}

}  // namespace korva_results
