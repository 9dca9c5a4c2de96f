// The summary of the load cases with the demand flags: each case's largest
// moment within each pile section against the section's moment capacity.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "results/model/moment_demand.h"
#include "results/page/html_page.h"
#include "results/page/html_text.h"

namespace korva_results {

namespace {

// Takes a ratio, not a percentage: 0.874 gives "87.4 %". The two escaped bytes are a no-break
// space in UTF-8, which keeps the number and its sign on one line.
std::string Percent(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f\xC2\xA0%%", 100.0 * ratio);
    return text;
}

// Gives the first match, or null if the case has no demand for that section, which Demand_Cell
// accepts. The pointer is into the caller's vector and is good only while that vector lives
// unchanged.
const Moment_Demand* Demand_Of(const std::vector<Moment_Demand>& demands, int case_number, int section_number) {
    for (const Moment_Demand& d : demands)
        if (d.case_number == case_number && d.section_number == section_number) return &d;
    return nullptr;
}

void Number_Cell(std::string& out, double value, double factor, double largest) {
    out += "<td>";
    // A value that is not finite leaves the cell empty, but the cell is still written so the
    // columns stay aligned. Both sides of the round-off test are in the shown unit: against a
    // largest value of 250, a residue of 1e-9 lies below 2.5e-8 and prints as 0.
    if (std::isfinite(value)) Append_Shown(out, Is_Round_Off(value * factor, largest) ? 0.0 : value * factor);
    out += "</td>";
}

void Demand_Cell(std::string& out, const Run_Results& r, const Moment_Demand* d) {
    // No demand at all gives a blank cell; a demand whose section has no capacity gives a dash,
    // with the reason in its tooltip.
    if (!d) {
        out += "<td class=\"demand none\" data-level=\"none\"></td>";
        return;
    }
    const std::string level = Demand_Level_Name(d->level);
    out += "<td class=\"demand " + level + "\" data-level=\"" + level + "\" title=\"";
    std::string title;
    if (d->level == Demand_Level::no_capacity) {
        title = "No flag: " + d->no_capacity_reason;
    } else {
        title = "Largest moment " + Quantity_Words(r, d->moment.value, d->moment.unit, "moment") + " at depth " +
                Quantity_Words(r, d->depth.value, d->depth.unit, "depth") + " against " + d->capacity_basis + " " +
                Quantity_Words(r, d->capacity.value, d->capacity.unit, "moment");
    }
    // The title is put together as plain text and escaped once, here, because it sits inside a
    // quoted attribute. That is why it uses Quantity_Words: the tags from Quantity_Html would show
    // up as text in the tooltip.
    Append_Html_Escaped(out, title);
    out += "\">";
    if (d->level == Demand_Level::no_capacity) {
        out += "\xE2\x80\x94";
    } else {
        // The flag comes from the stored level, not from the rounded figure: a ratio of 0.9996
        // prints as 100.0 % whatever its level is.
        out += Percent(d->ratio);
        if (d->level == Demand_Level::reached) out += " <span class=\"flag\">reached</span>";
        if (d->level == Demand_Level::near) out += " <span class=\"flag\">near</span>";
    }
    out += "</td>";
}

void Append_Summary_Table(std::string& out, const Run_Results& r, const std::vector<Moment_Demand>& demands) {
    const Unit_Names& u = r.units;
    out +=
        "<div class=\"scroll\"><table class=\"data summary\" id=\"summary-table\"><thead><tr>"
        "<th class=\"t\">Case</th><th class=\"t\">Head condition</th>";
    struct Summary_Column {
        const char* name;
        const char* kind;
        std::string unit;
        double factor = 1.0, largest = 0.0;
    };
    // The order here must match the array that values() returns, since both are read with the same
    // index. The kind, not the heading, helps choose the shown unit: in an SI run in metres,
    // head_deflection turns to mm while max_moment_depth stays in m.
    Summary_Column columns[] = {{"Head shear", "head_shear", u.shear},
                                {"Axial load", "axial_load", u.force},
                                {"Head deflection", "head_deflection", u.deflection},
                                {"Head rotation", "head_rotation", u.slope},
                                {"Largest moment", "max_moment", u.moment},
                                {"at depth", "max_moment_depth", u.depth},
                                {"Largest shear", "max_shear", u.shear},
                                {"at depth", "max_shear_depth", u.depth}};
    auto values = [](const Load_Case& c) {
        const Case_Summary& s = c.summary;
        return std::array<double, 8>{s.head_shear.value,    c.axial_load.value,     s.head_deflection.value,
                                     s.head_rotation.value, s.max_moment.value,     s.max_moment_depth.value,
                                     s.max_shear.value,     s.max_shear_depth.value};
    };
    for (Summary_Column& k : columns) k.factor = Shown_Unit_Of(r, k.kind, k.unit).factor;
    // A first pass over the solved cases finds each column's largest magnitude, which Number_Cell
    // needs before any row is written. The factors must be set before it, as the magnitudes are
    // kept in shown units.
    for (const Load_Case& c : r.cases) {
        if (!c.converged) continue;
        const std::array<double, 8> v = values(c);
        for (std::size_t i = 0; i < v.size(); ++i)
            if (std::isfinite(v[i]))
                columns[i].largest = std::max(columns[i].largest, std::fabs(v[i]) * columns[i].factor);
    }
    for (const Summary_Column& k : columns) {
        out += "<th";
        Append_Factor_Attribute(out, k.factor);
        out += '>';
        Append_Unit_Heading(out, r, k.name, k.kind, k.unit);
        out += "</th>";
    }
    for (const Pile_Section& s : r.sections)
        out += "<th>Moment / capacity, section " + std::to_string(s.number) + "</th>";
    out += "</tr></thead><tbody>";
    // Two text columns, eight numeric ones and one per section. With three sections the width is
    // 13, and the message of an unsolved case spans the 11 after its name and head condition. A
    // column added to the table must be counted here too.
    const std::size_t width = 10 + r.sections.size();
    for (const Load_Case& c : r.cases) {
        out += "<tr data-case=\"" + std::to_string(c.number) +
               "\"><td class=\"t case\"><span class=\"key\" style=\"background:" + Case_Colour(r, c.number) +
               "\"></span>";
        Append_Html_Escaped(out, Case_Name(c));
        out += "</td><td class=\"t\">";
        Append_Html_Escaped(out, c.condition);
        out += "</td>";
        if (!c.converged) {
            out += "<td class=\"t unsolved\" colspan=\"" + std::to_string(width - 2) + "\">";
            out += c.reached ? "No solution: the analysis of this case did not converge."
                             : "Not reached: the run wrote no result for this case.";
            out += "</td></tr>";
            continue;
        }
        const std::array<double, 8> v = values(c);
        for (std::size_t i = 0; i < v.size(); ++i) Number_Cell(out, v[i], columns[i].factor, columns[i].largest);
        for (const Pile_Section& p : r.sections) Demand_Cell(out, r, Demand_Of(demands, c.number, p.number));
        out += "</tr>";
    }
    out += "</tbody></table></div>";
}

void Append_Demand_Notes(std::string& out, const Run_Results& r) {
    // The 100 % and 90 % are only words here; the levels arrive already set in the demands, so a
    // changed threshold has to be changed in this text as well.
    out +=
        "<div class=\"notes\"><p>The moment / capacity columns set each case's largest moment within a "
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
        // The top depth is printed without conversion and the bottom through Quantity_Html. The
        // two agree because Shown_Unit_Of leaves depths in the run's unit; a conversion for depths
        // would have to be applied to the top as well.
        if (std::isfinite(s.top.value) && std::isfinite(s.bottom.value)) {
            out += ", depth " + Shown_Text(s.top.value) + " to " +
                   Quantity_Html(r, s.bottom.value, r.units.depth, "depth");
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
void Append_Demand_Table(std::string& out, const Run_Results& r) {
    Append_Data_Table(out, r, "Moment against capacity, case by case and section by section", Moment_Demand_Table(r),
                      {"demand-table", {}, false});
}

}  // namespace

void Append_Summary(std::string& out, const Run_Results& r) {
    // A run of section properties alone has no load cases to expect, so the whole section is left
    // out, whereas an ordinary run without cases gets a note saying so.
    if (r.section_properties_only) return;
    Append_Section_Start(out, "summary", "Summary of the load cases");
    if (r.cases.empty()) {
        Append_Paragraph(out, "quiet", "The outputs hold no load case.");
        Append_Section_End(out);
        return;
    }
    const std::vector<Moment_Demand>& demands = r.demands;
    Append_Summary_Table(out, r, demands);
    if (!r.sections.empty()) {
        Append_Demand_Notes(out, r);
        if (!demands.empty()) Append_Demand_Table(out, r);
    }
    Append_Section_End(out);
}

}  // namespace korva_results
