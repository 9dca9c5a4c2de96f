/*
 * Takes from a report's text the blocks that restate the input, and appends them to the run's
 * results as titled lists of lines. Read_Input_Echo cuts the text off before the first result
 * title, indexes that part into sections and copies each one that is not shown elsewhere, picking
 * up the engine version and run date on the way. It then hands a second stretch of the same
 * report, the moment capacity computations, to Add_Section_Blocks, so the blocks of the pile
 * sections follow the general ones in input_echo. Both work on views and copy what they keep into
 * strings.
 */
#include "results/reading/input_echo.h"

#include <algorithm>

#include "results/reading/report_sections.h"

namespace korva_results {

namespace {

// The sections of the report that come after the input: the echo ends at
// the first of them.
const char* const kAfterInput[] = {"Computations of Nominal Moment Capacity",
                                   "p-y Curves Reported",
                                   "Distributed Lateral Loads for LRFD",
                                   "Computed Values of Pile",
                                   "Output Summary",
                                   "Summary of Pile",
                                   "Computed Pile-head Stiffness",
                                   "Results of Push-over",
                                   "Results of Pile Buckling",
                                   "Pile-head Deflection vs. Pile Length",
                                   "Moment-curvature Properties"};

// Sections of the echo that the page states elsewhere.
bool Shown_Elsewhere(std::string_view title) {
    return Starts_With(title, "Files Used") || Starts_With(title, "Date and Time") ||
           Starts_With(title, "Problem Title");
}

// Drops blank lines at both ends but keeps those between. Only the right side of a line is
// trimmed, so the indentation that aligns the report's columns survives. A range of blank lines
// alone gives an empty list, which the caller takes as no block.
std::vector<std::string> Block_Lines(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end) {
    while (begin < end && Trim(lines[begin]).empty()) ++begin;
    while (end > begin && Trim(lines[end - 1]).empty()) --end;
    std::vector<std::string> out;
    out.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) out.emplace_back(Trim_Right(lines[i]));
    return out;
}

// The dimensions, materials and bars of each section whose moment-curvature
// the run computed: each "Pile Section No." block up to its definitions and
// tables of moment against curvature.
void Add_Section_Blocks(std::string_view text, Run_Results& r) {
    const Text_Lines split = Split_Lines(text);
    const std::vector<std::string_view>& lines = split.lines;
    Input_Echo block;
    bool keep = false;
    // Stores the open block, if it has lines, and starts afresh. The reset is needed after the
    // move, and with keep false a second call stores nothing.
    auto close = [&]() {
        if (keep && !block.lines.empty()) {
            while (!block.lines.empty() && Trim(block.lines.back()).empty()) block.lines.pop_back();
            r.input_echo.push_back(std::move(block));
        }
        block = Input_Echo();
        keep = false;
    };
    for (std::string_view line : lines) {
        const std::string_view t = Trim(line);
        if (Starts_With(t, "Pile Section No.")) {
            close();
            keep = true;
            const std::string_view title = t.substr(0, t.find(':'));
            block.title = std::string(title);
            // The prefix is 16 characters long, so "Pile Section No. 2:" gives the title "Pile
            // Section No. 2" and the section 2.
            block.section = Parse_Integer(Trim(title.substr(16)), 0);
            continue;
        }
        if (Starts_With(t, "Definitions of Run Messages") || Starts_With(t, "Axial Thrust Force =") ||
            Starts_With(t, "Number of Axial Thrust Force Values")) {
            // keep stays false from here to the next section title, which leaves out the tables in
            // between.
            close();
            continue;
        }
        if (Starts_With(t, "-------") && block.lines.empty()) continue;
        if (keep && !(block.lines.empty() && t.empty())) block.lines.emplace_back(Trim_Right(line));
    }
    close();
}

}  // namespace

void Read_Input_Echo(std::string_view report_text, Run_Results& r) {
    std::size_t end = report_text.size();
    // A title that is absent gives npos, the largest value, so min passes over it.
    for (const char* title : kAfterInput) end = std::min(end, report_text.find(title));
    // Back to the rule line above the title.
    if (end != report_text.size()) end = report_text.rfind("\n---", end);
    // Without a rule above the title, the whole report is indexed.
    if (end == std::string_view::npos) end = report_text.size();
    const Report_Text report = Index_Report(report_text.substr(0, end), '.');
    const std::vector<std::string_view>& lines = report.text.lines;
    for (std::size_t i = 0; i < std::min<std::size_t>(lines.size(), 8); ++i)
        if (const std::size_t at = lines[i].find(", Version "); at != std::string_view::npos)
            r.engine_version = std::string(Trim(lines[i].substr(at + 10)));
    for (const Report_Section& s : report.sections) {
        if (Starts_With(s.title, "Date and Time")) {
            for (std::size_t i = s.begin; i < s.end; ++i)
                if (const std::string_view t = Trim(lines[i]); Starts_With(t, "Date:")) {
                    const std::string_view date = Trim(t.substr(5));
                    r.run_date = std::string(Trim(date.substr(0, date.find("Time:"))));
                }
            continue;
        }
        if (Shown_Elsewhere(s.title)) continue;
        Input_Echo block;
        block.title = s.title;
        block.lines = Block_Lines(lines, s.begin, std::min(s.end, lines.size()));
        if (!block.lines.empty()) r.input_echo.push_back(std::move(block));
    }
    if (const std::size_t sections = report_text.find("Computations of Nominal Moment Capacity");
        sections != std::string_view::npos) {
        // The search starts at the computations' title, so the same words earlier in the report
        // cannot end the stretch.
        std::size_t stop = report_text.size();
        for (const char* title :
             {"Summary of Results for Nominal", "Moment-curvature Properties", "p-y Curves Reported", "Output Summary",
              "Summary of Pile", "Computed Values of Pile"})
            if (const std::size_t at = report_text.find(title, sections); at != std::string_view::npos)
                stop = std::min(stop, at);
        Add_Section_Blocks(report_text.substr(sections, stop - sections), r);
    }
}

}  // namespace korva_results
