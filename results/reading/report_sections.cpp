/*
 * Cuts a report into sections at the pairs of 80-dash rules around each title, and finds the
 * tables inside a range of its lines. Index_Report makes the Report_Text that Sections_Titled and
 * Find_Table then search. A section is a pair of indexes into text.lines, and a table holds views
 * of those lines, not copies. A heading that cannot be read adds a sentence to damaged_headings,
 * and the pass goes on.
 */
#include "results/reading/report_sections.h"

#include <string>
#include <utility>

namespace korva_results {

namespace {

bool Is_Heading_Rule(std::string_view line) {
    line = Trim_Right(line);
    return line.size() == 80 && line.find_first_not_of('-') == std::string_view::npos;
}

// A heading rule with a character or two changed: no table rule of the
// report is 80 columns wide with fewer than three gaps.
bool Is_Damaged_Heading_Rule(std::string_view line) {
    line = Trim_Right(line);
    if (line.size() != 80) return false;
    std::size_t dashes = 0;
    for (char c : line) dashes += c == '-' ? 1 : 0;
    return dashes >= 78 && dashes < 80;
}

// The titles of the report's sections, digits of a number written as '#'.
// A title not among them is read as it stands (another program version may
// add sections), unless it is one of them with a character changed.
const char* const kKnownTitles[] = {
    "Files Used for Analysis",
    "Date and Time of Analysis",
    "Problem Title",
    "Program Options and Settings",
    "Pile Structural Properties and Geometry",
    "Ground Slope and Pile Batter Angles",
    "Soil and Rock Layering Information",
    "Summary of Input Soil Properties",
    "Static Loading Type",
    "Cyclic Loading Type",
    "Pile-head Loading and Pile-head Fixity Conditions",
    "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness",
    "Layering Correction Equivalent Depths of Soil & Rock Layers",
    "Computed Values of Pile Loading and Deflection for Lateral Loading for Load Case Number #",
    "Summary of Pile-head Responses for Conventional Analyses",
    "Summary of Pile Responses for LRFD Analyses",
    "LRFD Performance by Load Case Combination",
    "Unfactored Loading Groups for LRFD Analysis",
    "Summary of Results for Nominal (Unfactored) Moment Capacity for Section #",
    "Computed Pile-head Stiffness Matrix Values K[#,#], K[#,#], K[#,#], K[#,#] for Pile Head",
    "Control Data for Pile Buckling Analysis",
    "Control Data for Pile-head Stiffness Computations",
    "Control Data for Pushover Analysis",
    "Distributed Lateral Loading Used For All Load Cases",
    "Distributed Lateral Loading for Individual Load Cases",
    "Lateral Loading Analysis for Load Case Number #",
    "Lateral Soil Movements Applied to All Load Cases",
    "Lateral Soil Movements Applied to Individual Load Cases",
    "Pile-head Deflection vs. Pile Length for Load Case #",
    "Results of Pile Buckling Analysis",
    "Results of Push-over Analysis",
    "Shear Resistance Curve at Pile Tip",
    "Specified Depths for Output of p-y Curves",
    "Summary of Warning Messages",
    "p-y Curves Reported for Specified Depths",
    "p-y Modification Factors for Group Action"};

std::string Digits_As_Hash(std::string_view title) {
    std::string out;
    for (char c : title) {
        const bool digit = c >= '0' && c <= '9';
        // A run of digits gives one '#': in "Number 12" the '1' writes it, and the '2' is dropped
        // because out already ends with '#'.
        if (!digit || out.empty() || out.back() != '#') out += digit ? '#' : c;
    }
    return out;
}

// True when a and b differ by one character changed, added or removed.
bool One_Change_Apart(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t front = 0;
    while (front < a.size() && a[front] == b[front]) ++front;
    std::size_t back = 0;
    while (back < a.size() - front && a[a.size() - 1 - back] == b[b.size() - 1 - back]) ++back;
    // Exactly one character of b may lie outside the common start and end: "Tifle" against "Title"
    // gives 2 + 2 of 5 and passes, while equal texts give front = 5 and fail.
    return front + back + 1 >= b.size() && front + back < b.size();
}

bool Title_Damaged(std::string_view title) {
    const std::string hashed = Digits_As_Hash(title);
    const char* near = nullptr;
    for (const char* known : kKnownTitles) {
        // An exact match with a later title still clears one that came near an earlier title, so
        // the loop does not stop at a near one.
        if (hashed == known) return false;
        if (!near && One_Change_Apart(hashed, known)) near = known;
    }
    return near != nullptr;
}

}  // namespace

Report_Text Index_Report(std::string_view report, char decimal) {
    Report_Text out;
    out.decimal = decimal;
    out.text = Split_Lines(report);
    const std::vector<std::string_view>& lines = out.text.lines;
    auto damaged = [&](std::size_t i, const std::string& what) {
        out.damaged_headings.push_back("report: " + what + " at line " + std::to_string(i + 1) +
                                       " cannot be read, and the section it opens is lost");
    };
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        if (Is_Damaged_Heading_Rule(lines[i])) damaged(i, "the rule line of a section heading");
        if (!Is_Heading_Rule(lines[i])) continue;
        // One or two title lines, then the closing rule.
        std::size_t close = i + 1;
        // close ends on the next heading rule, a blank line or the end of the report, and at i + 4
        // at the latest.
        while (close < lines.size() && close <= i + 3 && !Is_Heading_Rule(lines[close]) && !Trim(lines[close]).empty())
            ++close;
        if (close == i + 1 || close >= lines.size() || !Is_Heading_Rule(lines[close])) {
            // Heading rules come in pairs around a title.
            damaged(i, "a section heading rule without its title or its partner");
            // Moves on by one line only, so that a rule that stopped the scan is itself tried as
            // the opening of a heading.
            continue;
        }
        Report_Section s;
        for (std::size_t k = i + 1; k < close; ++k) {
            if (!s.title.empty()) s.title += ' ';
            s.title += Trim(lines[k]);
        }
        if (Title_Damaged(s.title)) damaged(i + 1, "the section title \"" + s.title + "\"");
        s.begin = close + 1;
        s.end = lines.size();
        // A section ends where the next readable heading opens, so the lines of a lost section
        // stay in the one before it. This must come before the push_back, which makes the new
        // section the last.
        if (!out.sections.empty()) out.sections.back().end = i;
        out.sections.push_back(std::move(s));
        // Steps over the closing rule, which would otherwise be taken for the opening of another
        // heading.
        i = close;
    }
    return out;
}

// The pointers go into report.sections and hold only while that vector is unchanged. The match is
// on the start of the title, so asking for one that ends in "Number 1" also brings "Number 12".
std::vector<const Report_Section*> Sections_Titled(const Report_Text& report, std::string_view title) {
    std::vector<const Report_Section*> found;
    for (const Report_Section& s : report.sections)
        if (Starts_With(s.title, title)) found.push_back(&s);
    return found;
}

// Takes the first rule line in the range; with none, it returns false and leaves `table` as it
// was. To walk several tables, call again with `next` as begin.
bool Find_Table(const Report_Text& report, std::size_t begin, std::size_t end, Text_Table& table) {
    const std::vector<std::string_view>& lines = report.text.lines;
    end = std::min(end, lines.size());
    for (std::size_t i = begin; i < end; ++i) {
        if (!Is_Rule_Line(lines[i])) continue;
        table = {};
        table.spans = Rule_Spans(lines[i]);
        std::size_t top = i;
        while (top > begin && !Trim(lines[top - 1]).empty() && !Is_Rule_Line(lines[top - 1])) --top;
        table.heading.assign(lines.begin() + static_cast<std::ptrdiff_t>(top),
                             lines.begin() + static_cast<std::ptrdiff_t>(i));
        // Only a blank line or the end of the range closes the rows, so a rule line among them is
        // kept as a row.
        std::size_t k = i + 1;
        while (k < end && !Trim(lines[k]).empty()) table.rows.push_back(lines[k++]);
        table.next = k;
        return true;
    }
    return false;
}

}  // namespace korva_results
