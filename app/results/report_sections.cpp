/*
 * Cuts a report into lines and then into titled sections, each a half-open range of line indexes,
 * so that tables can be looked up within one section. The ranges come from Index_Report;
 * Sections_Titled picks among them by title, and a section's begin and end can be handed to
 * Find_Table. The lines are string views, so the text behind them must outlive the index.
 */
#include "results/report_sections.h"

namespace korva_results {

namespace {

bool Is_Heading_Rule(std::string_view line) {
    line = Trim_Right(line);
    return line.size() == 80 && line.find_first_not_of('-') == std::string_view::npos;
}

}  // namespace

Report_Text Index_Report(std::string_view report, char decimal) {
    Report_Text out;
    out.decimal = decimal;
    out.text = Split_Lines(report);
    const std::vector<std::string_view>& lines = out.text.lines;
    // Written as an addition because lines.size() - 2 would wrap around for a report of fewer than
    // two lines.
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        if (!Is_Heading_Rule(lines[i])) continue;
        // One or two title lines, then the closing rule.
        std::size_t close = i + 1;
        while (close < lines.size() && close <= i + 3 && !Is_Heading_Rule(lines[close]) &&
               !Trim(lines[close]).empty())
            ++close;
        if (close == i + 1 || close >= lines.size() || !Is_Heading_Rule(lines[close])) continue;
        Report_Section s;
        for (std::size_t k = i + 1; k < close; ++k) {
            if (!s.title.empty()) s.title += ' ';
            s.title += Trim(lines[k]);
        }
        s.begin = close + 1;
        s.end = lines.size();
        if (!out.sections.empty()) out.sections.back().end = i;
        out.sections.push_back(std::move(s));
        // Resumes after the closing rule, which would otherwise be tried as the opening rule of
        // another heading.
        i = close;
    }
    return out;
}

// Matches the start of the title, in report order. The pointers go into report.sections and hold
// only while that vector is left unchanged.
std::vector<const Report_Section*> Sections_Titled(const Report_Text& report, std::string_view title) {
    std::vector<const Report_Section*> found;
    for (const Report_Section& s : report.sections)
        if (Starts_With(s.title, title)) found.push_back(&s);
    return found;
}

bool Find_Table(const Report_Text& report, std::size_t begin, std::size_t end, Text_Table& table) {
    const std::vector<std::string_view>& lines = report.text.lines;
    end = std::min(end, lines.size());
    for (std::size_t i = begin; i < end; ++i) {
        if (!Is_Rule_Line(lines[i])) continue;
        // Cleared only once a rule is found, so a failed search leaves the caller's table as it
        // was.
        table = {};
        table.spans = Rule_Spans(lines[i]);
        // The heading is gathered upwards from the rule to a blank line, another rule or `begin`;
        // it may be empty.
        std::size_t top = i;
        while (top > begin && !Trim(lines[top - 1]).empty() && !Is_Rule_Line(lines[top - 1])) --top;
        table.heading.assign(lines.begin() + static_cast<std::ptrdiff_t>(top),
                             lines.begin() + static_cast<std::ptrdiff_t>(i));
        std::size_t k = i + 1;
        while (k < end && !Trim(lines[k]).empty()) table.rows.push_back(lines[k++]);
        // The blank line or the end that closed the rows: passed as the next `begin`, it finds the
        // following table.
        table.next = k;
        return true;
    }
    return false;
}

}  // namespace korva_results
