// The LRFD capacity check by combination and pile section. Its columns are
// chosen at run time (full or narrow report, with or without shear
// capacities), so each is known by its heading; a narrow report with shear
// capacities prints a second table of the same rows.
#include <string>

#include "results/reading/read_report_parts.h"

namespace korva_results {

namespace {

struct Check_Column {
    const char* heading_start;
    const char* name;
    enum { Number, Moment, Shear, Deflection, Slope, Text } kind;
};

const Check_Column kColumns[] = {
    {"Load Case No.", "case", Check_Column::Number},
    {"Section No.", "section", Check_Column::Number},
    {"Resistance Factor for Moment", "moment_resistance_factor", Check_Column::Number},
    {"Factored Moment Capacity", "factored_moment_capacity", Check_Column::Moment},
    {"Maximum Moment Developed", "max_moment", Check_Column::Moment},
    {"Fact. Mom. Fraction", "moment_fraction", Check_Column::Number},
    {"Pass/Fail for LRFD Moment", "moment_check", Check_Column::Text},
    {"Resistance Factor for Shear", "shear_resistance_factor", Check_Column::Number},
    {"Factored Shear Capacity", "factored_shear_capacity", Check_Column::Shear},
    {"Maximum Shear Developed", "max_shear", Check_Column::Shear},
    {"Fac. Shear Fraction", "shear_fraction", Check_Column::Number},
    {"Pass/Fail for LRFD Shear", "shear_check", Check_Column::Text},
    {"Pile-top Deflection", "head_deflection", Check_Column::Deflection},
    {"Pile-top Rotation", "head_rotation", Check_Column::Slope},
    {"Name of Load Case Combination", "combination", Check_Column::Text},
};

const Check_Column* Column_For(const std::string& heading) {
    for (const Check_Column& c : kColumns)
        if (Starts_With(heading, c.heading_start)) return &c;
    return nullptr;
}

std::string Unit_Of(const Check_Column& c, const Unit_Names& u) {
    switch (c.kind) {
        case Check_Column::Moment: return u.moment;
        case Check_Column::Shear: return u.shear;
        case Check_Column::Deflection: return u.deflection;
        case Check_Column::Slope: return u.slope;
        default: return "";
    }
}

void Read_Check_Table(const Text_Table& t, char decimal, const Unit_Names& u, Table& out) {
    double last_case = kNone;
    for (std::size_t i = 0; i < t.spans.size(); ++i) {
        const Check_Column* known = Column_For(Heading_Text(t.heading, t.spans, i));
        if (!known) continue;
        const bool text = known->kind == Check_Column::Text;
        Column& column = out.columns[Column_Index(out, known->name, Unit_Of(*known, u), text)];
        // A column the first table already gave (case, section) is not read again.
        if ((text ? column.texts.size() : column.numbers.size()) >= t.rows.size()) continue;
        column.texts.clear();
        column.numbers.clear();
        for (std::string_view row : t.rows) {
            const std::string_view cell = Trim(Cell(row, t.spans, i));
            if (text) {
                column.texts.emplace_back(cell);
            } else if (known->name == std::string("case")) {
                // The case number stands in the first row of its sections only.
                if (!cell.empty()) last_case = Real_Or_None(cell, decimal);
                column.numbers.push_back(last_case);
            } else {
                column.numbers.push_back(Real_Or_None(cell, decimal));
            }
        }
    }
}

}  // namespace

void Read_LRFD_Check(const Report_Text& report, Run_Results& r) {
    for (const Report_Section* s : Sections_Titled(report, "LRFD Performance by Load Case Combination")) {
        std::size_t at = s->begin;
        Text_Table t;
        while (Find_Table(report, at, s->end, t)) {
            Read_Check_Table(t, report.decimal, r.units, r.lrfd_check);
            at = t.next;
        }
    }
    Even_Rows(r.lrfd_check);
    // The combinations' names for their load cases.
    const Column* cases = Find_Column(r.lrfd_check, "case");
    const Column* names = Find_Column(r.lrfd_check, "combination");
    if (!cases || !names) return;
    for (std::size_t i = 0; i < cases->numbers.size() && i < names->texts.size(); ++i) {
        if (names->texts[i].empty()) continue;
        const int number = As_Count(cases->numbers[i]);
        if (number <= 0) {
            r.missing.push_back("LRFD check: a combination number that is not a count in the report");
            continue;
        }
        Load_Case& c = Case_Numbered(r, number);
        if (c.combination.empty()) c.combination = names->texts[i];
    }
}

}  // namespace korva_results
