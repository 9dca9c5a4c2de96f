// The summary of the load cases with the demand flags: each case's largest
// moment within each pile section against the section's moment capacity.
#include <cmath>
#include <cstdio>

#include "results/html_page.h"
#include "results/html_text.h"
#include "results/moment_demand.h"

namespace korva_results {

namespace {

// Builds the summary section of the results page: a table with a row for each load case, notes
// that explain its flags, and a second table with every demand in numbers. Append_Summary decides
// which of these appear and computes the demands once, so both tables show the same figures. The
// helpers append HTML to one shared string, so they must run in the order in which the page reads.
// Demand_Of finds the demand of a case and section, and Demand_Cell turns it into a flagged,
// plain, dashed or empty cell.
const char* Level_Name(Demand_Level level) {
    switch (level) {
        case Demand_Level::reached: return "reached";
        case Demand_Level::near: return "near";
        case Demand_Level::below: return "below";
        default: return "none";
    }
}

// Takes a fraction, not a percentage: 0.873 gives 87.3 with a no-break space before the percent
// sign, so the number and its sign stay on one line of a narrow cell.
std::string Percent(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f\xC2\xA0%%", 100.0 * ratio);
    return text;
}

std::string With_Unit(double value, const std::string& unit) {
    std::string out = Number_Text(value);
    // A value without text gets no unit either, so a unit never stands alone in a tooltip.
    if (!out.empty() && !unit.empty()) out += " " + Unit_Text(unit);
    return out;
}

// Returns the first match as a pointer into the caller's vector, valid while that vector is
// unchanged. Null is an ordinary result: a converged case without node results has no demands.
const Moment_Demand* Demand_Of(const std::vector<Moment_Demand>& demands, int case_number, int section_number) {
    for (const Moment_Demand& d : demands)
        if (d.case_number == case_number && d.section_number == section_number) return &d;
    return nullptr;
}

void Number_Cell(std::string& out, double value) {
    out += "<td>";
    Append_Number(out, value);
    out += "</td>";
}

void Demand_Cell(std::string& out, const Moment_Demand* d) {
    // No demand at all gives an empty cell, unlike a section without a capacity, which gets a dash
    // and a reason further down.
    if (!d) {
        out += "<td class=\"demand none\" data-level=\"none\"></td>";
        return;
    }
    const std::string level = Level_Name(d->level);
    // The level's word is both the CSS class and the data-level value, so a change in Level_Name
    // also changes what style sheets and scripts have to match.
    out += "<td class=\"demand " + level + "\" data-level=\"" + level + "\" title=\"";
    std::string title;
    if (d->level == Demand_Level::no_capacity) {
        title = "No flag: " + d->no_capacity_reason;
    } else {
        title = "Largest moment " + With_Unit(d->moment.value, d->moment.unit) + " at depth " +
                With_Unit(d->depth.value, d->depth.unit) + " against " + d->capacity_basis + " " +
                With_Unit(d->capacity.value, d->capacity.unit);
    }
    // The title carries the free text of the reason or the capacity basis, so it is escaped before
    // it enters the quoted attribute.
    Append_Html_Escaped(out, title);
    out += "\">";
    if (d->level == Demand_Level::no_capacity) {
        out += "\xE2\x80\x94";
    } else {
        out += Percent(d->ratio);
        if (d->level == Demand_Level::reached) out += " <span class=\"flag\">reached</span>";
        if (d->level == Demand_Level::near) out += " <span class=\"flag\">near</span>";
    }
    out += "</td>";
}

void Append_Summary_Table(std::string& out, const Run_Results& r, const std::vector<Moment_Demand>& demands) {
    const Unit_Names& u = r.units;
    out += "<div class=\"scroll\"><table class=\"data summary\" id=\"summary-table\"><thead><tr>"
           "<th class=\"t\">Case</th><th class=\"t\">Head condition</th>";
    // These eight headings and the eight values in the case loop below are matched by position
    // alone. Each "at depth" belongs to the heading just before it, so a pair has to move
    // together.
    for (const auto& [name, unit] :
         {std::pair{"Head shear", u.shear}, std::pair{"Axial load", u.force}, std::pair{"Head deflection", u.deflection},
          std::pair{"Head rotation", u.slope}, std::pair{"Largest moment", u.moment}, std::pair{"at depth", u.depth},
          std::pair{"Largest shear", u.shear}, std::pair{"at depth", u.depth}}) {
        out += "<th>";
        Append_Heading(out, name, Page_Unit(r, unit));
        out += "</th>";
    }
    for (const Pile_Section& s : r.sections) out += "<th>Moment / capacity, section " + std::to_string(s.number) + "</th>";
    out += "</tr></thead><tbody>";
    // Counts the case name, the head condition and the eight values, plus one column per section.
    // With two sections that makes 12, and the message of an unsolved case spans the 10 after the
    // first two.
    const std::size_t columns = 10 + r.sections.size();
    for (const Load_Case& c : r.cases) {
        out += "<tr data-case=\"" + std::to_string(c.number) + "\"><td class=\"t case\"><span class=\"key\" style=\"background:" +
               Case_Colour(r, c.number) + "\"></span>";
        Append_Html_Escaped(out, Case_Name(c));
        out += "</td><td class=\"t\">";
        Append_Html_Escaped(out, c.condition);
        out += "</td>";
        // An unsolved case keeps its row, so the reader sees that it was asked for. The reached
        // flag, set in Case_Record when the case's record 9a arrives, tells a failed analysis from
        // one that never came up.
        if (!c.converged) {
            out += "<td class=\"t unsolved\" colspan=\"" + std::to_string(columns - 2) + "\">";
            out += c.reached ? "No solution: the analysis of this case did not converge."
                             : "Not reached: the run wrote no result for this case.";
            out += "</td></tr>";
            continue;
        }
        const Case_Summary& s = c.summary;
        for (double v : {s.head_shear.value, c.axial_load.value, s.head_deflection.value, s.head_rotation.value,
                         s.max_moment.value, s.max_moment_depth.value, s.max_shear.value, s.max_shear_depth.value})
            Number_Cell(out, v);
        // Goes through r.sections in the same order as the headings did, which keeps each demand
        // under its own section.
        for (const Pile_Section& p : r.sections) Demand_Cell(out, Demand_Of(demands, c.number, p.number));
        out += "</tr>";
    }
    out += "</tbody></table></div>";
}

// The 90 % in the text is written out by hand and has to follow kNearCapacity, which is 0.9.
void Append_Demand_Notes(std::string& out, const Run_Results& r) {
    out += "<div class=\"notes\"><p>The moment / capacity columns set each case's largest moment within a "
           "section's depths against that section's moment capacity as the run states it. "
           "<span class=\"demand reached\"><span class=\"flag\">reached</span></span> marks 100\xC2\xA0% and more, "
           "<span class=\"demand near\"><span class=\"flag\">near</span></span> 90\xC2\xA0% and more. "
           "The outputs hold no yield moment, so none is used. A dash marks a section without a capacity; "
           "point at a cell for its moment, depth and capacity.</p><ul>";
    for (const Pile_Section& s : r.sections) {
        out += "<li>Section " + std::to_string(s.number);
        if (!s.description.empty()) {
            out += " (";
            Append_Html_Escaped(out, s.description);
            out += ")";
        }
        // The depth range is written when both ends are known; one missing end drops the whole
        // range rather than leaving half of it.
        if (std::isfinite(s.top.value) && std::isfinite(s.bottom.value)) {
            out += ", depth " + Number_Text(s.top.value) + " to " + Number_Text(s.bottom.value);
            if (!r.units.depth.empty()) out += " " + Unit_Text(r.units.depth);
        }
        out += ": capacity used: ";
        Append_Html_Escaped(out, Capacity_Rule_Of(r, s));
        out += ".</li>";
    }
    out += "</ul>";
    if (Row_Count(r.lrfd_check) > 0)
        out += "<p>These flags use unfactored capacities; the LRFD check below uses the factored ones.</p>";
    out += "</div>";
}

// Every demand with its numbers, for those who want more than the flag.
void Append_Demand_Table(std::string& out, const Run_Results& r, const std::vector<Moment_Demand>& demands) {
    Table t;
    const std::size_t case_column = Column_Index(t, "case", "");
    const std::size_t section_column = Column_Index(t, "section", "");
    const std::size_t moment = Column_Index(t, "largest_moment", r.units.moment);
    const std::size_t depth = Column_Index(t, "at_depth", r.units.depth);
    const std::size_t capacity = Column_Index(t, "capacity", r.units.moment);
    const std::size_t basis = Column_Index(t, "capacity_used", "", true);
    const std::size_t ratio = Column_Index(t, "moment_over_capacity", "", true);
    for (const Moment_Demand& d : demands) {
        t.columns[case_column].numbers.push_back(d.case_number);
        t.columns[section_column].numbers.push_back(d.section_number);
        t.columns[moment].numbers.push_back(d.moment.value);
        t.columns[depth].numbers.push_back(d.depth.value);
        t.columns[capacity].numbers.push_back(d.capacity.value);
        t.columns[basis].texts.push_back(d.level == Demand_Level::no_capacity ? "none: " + d.no_capacity_reason
                                                                              : d.capacity_basis);
        // A ratio that is not finite becomes an empty text, which still holds its place in the
        // row.
        t.columns[ratio].texts.push_back(std::isfinite(d.ratio) ? Percent(d.ratio) : "");
    }
    Append_Data_Table(out, "Moment against capacity, case by case and section by section", t, {"demand-table", {}, false});
}

}  // namespace

void Append_Summary(std::string& out, const Run_Results& r) {
    // A run that computed section properties alone has no load cases to sum up, so not even the
    // section's heading is written.
    if (r.section_properties_only) return;
    Append_Section_Start(out, "summary", "Summary of the load cases");
    if (r.cases.empty()) {
        Append_Paragraph(out, "quiet", "The outputs hold no load case.");
        // The section is already open here, so this early return has to close it as well.
        Append_Section_End(out);
        return;
    }
    const std::vector<Moment_Demand> demands = Moment_Demands(r);
    Append_Summary_Table(out, r, demands);
    // Without sections there is no capacity column to explain. The demand table also needs at
    // least one demand, which is lacking when no case converged.
    if (!r.sections.empty()) {
        Append_Demand_Notes(out, r);
        if (!demands.empty()) Append_Demand_Table(out, r, demands);
    }
    Append_Section_End(out);
}

}  // namespace korva_results
