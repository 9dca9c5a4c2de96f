// Warnings of the warning summary and the error blocks. Blocks are read up
// to their end, whatever lines they hold, so that a block that later gains a
// line (a location, a line number of the input) still reads whole.
#include <algorithm>
#include <cctype>
#include <string>

#include "results/read_report_parts.h"
#include "results/results_reading.h"

namespace korva_results {

namespace {

constexpr std::string_view kWarningCount = "The following warning was reported ";

bool Ends_Run_Text(std::string_view line) {
    return Starts_With(line, "The analysis ended") || Starts_With(line, "Korva ended prematurely");
}

// "**** Input Data Error No. 29 ****", "***** Input Error No. 99 *****",
// "  ****  Runtime Error No. 10  ****  ".
bool Error_Title(std::string_view line, Error_Block& block) {
    const std::size_t no = line.find("Error No.");
    if (no == std::string_view::npos || line.find('*') == std::string_view::npos) return false;
    const std::string_view before = line.substr(0, no);
    if (!Contains(before, "Input") && !Contains(before, "Runtime")) return false;
    block = {};
    block.kind = Contains(before, "Runtime") ? "runtime" : "input";
    std::string_view rest = Trim(line.substr(no + 9));
    std::size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    block.number = Parse_Integer(rest.substr(0, digits), kNoCount);
    block.title = std::string(Trim(line));
    return true;
}

void Append_Words(std::string& text, std::string_view line) {
    line = Trim(line);
    if (line.empty()) return;
    if (!text.empty()) text += ' ';
    text.append(line);
}

void Split_Problem_And_Solution(Error_Block& b) {
    enum { None, Problem, Solution } part = None;
    for (const std::string& line : b.lines) {
        std::string_view text = line;
        // The input line the block names, and that line as read, follow
        // the fix but are no part of it.
        if ((Starts_With(text, "Line ") && text.ends_with(" of the input data file:")) ||
            Starts_With(text, "The input data file ends after line ")) {
            part = None;
            continue;
        }
        if (Starts_With(text, "Problem:")) {
            part = Problem;
            text.remove_prefix(8);
        } else if (Starts_With(text, "Solution:")) {
            part = Solution;
            text.remove_prefix(9);
        }
        if (part == Problem) Append_Words(b.problem, text);
        if (part == Solution) Append_Words(b.solution, text);
    }
}

}  // namespace

std::vector<Error_Block> Read_Error_Blocks(std::string_view source) {
    std::vector<Error_Block> blocks;
    const Text_Lines text = Split_Lines(source);
    const std::vector<std::string_view>& lines = text.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Error_Block b;
        const std::string_view line = lines[i];
        if (Starts_With(line, "INPUT ERROR - ")) {
            b.kind = "input";
            b.title = std::string(Trim(line));
            b.problem = std::string(Trim(line.substr(14)));
            b.lines.push_back(b.title);
            blocks.push_back(std::move(b));
            continue;
        }
        if (!Error_Title(line, b)) continue;
        b.lines.push_back(b.title);
        std::size_t k = i + 1;
        // Dashes that box the title belong to it.
        while (k < lines.size() && !Trim(lines[k]).empty() && Trim(lines[k]).find_first_not_of('-') == std::string_view::npos)
            ++k;
        int blanks = 0;
        for (; k < lines.size(); ++k) {
            const std::string_view next = Trim_Right(lines[k]);
            Error_Block other;
            if (Ends_Run_Text(next) || Error_Title(next, other)) break;
            if (next.size() >= 20 && next.find_first_not_of('-') == std::string_view::npos) break;
            if (next.empty()) {
                if (++blanks == 2 && b.lines.size() > 1) break;
                continue;
            }
            blanks = 0;
            b.lines.emplace_back(next);
        }
        Split_Problem_And_Solution(b);
        blocks.push_back(std::move(b));
        i = k - 1;
    }
    return blocks;
}

bool Names_A_Warning(std::string_view line) {
    for (std::string_view word : {"Warning", "WARNING", "warning"})
        if (Contains(line, word)) return true;
    return false;
}

void Read_Warnings(const Report_Text& report, Run_Results& r) {
    for (const Report_Section* s : Sections_Titled(report, "Summary of Warning Messages")) {
        Warning_Block* block = nullptr;
        for (std::size_t i = s->begin; i < s->end; ++i) {
            const std::string_view line = Trim_Right(report.text.lines[i]);
            if (Ends_Run_Text(line)) break;
            if (Starts_With(line, kWarningCount)) {
                r.warnings.emplace_back();
                block = &r.warnings.back();
                block->count = Parse_Integer(line.substr(kWarningCount.size(),
                                                         line.find(" time") - kWarningCount.size()),
                                             kNoCount);
                continue;
            }
            if (block && !Trim(line).empty()) block->lines.emplace_back(line);
        }
    }
    // The title is the block's first line that names a warning, else its
    // first line; lines added before it (where it arose) stay in the text.
    for (Warning_Block& w : r.warnings) {
        auto title = std::find_if(w.lines.begin(), w.lines.end(), [](const std::string& l) { return Names_A_Warning(l); });
        if (title == w.lines.end()) title = w.lines.begin();
        if (title == w.lines.end()) continue;
        w.title = std::string(Trim(*title));
        w.lines.erase(title);
    }
    // The completion code names the warning when the run raised one kind.
    const int code = r.completion.code;
    if (r.warnings.size() == 1 && code < 0 && code != -300 && code != -500) r.warnings[0].code = code;
}

void Read_PY_Curve_Layers(const Report_Text& report, Run_Results& r) {
    std::vector<int> layers;
    for (const Report_Section* s : Sections_Titled(report, "p-y Curves Reported for Specified Depths")) {
        for (std::size_t i = s->begin; i < s->end; ++i) {
            const std::string_view line = report.text.lines[i];
            double v = kNone;
            if (!Starts_With(line, "Soil Layer Number")) continue;
            const int layer = Value_After_Equals(line, report.decimal, v) ? As_Count(v) : kNoCount;
            if (layer == kNoCount) r.missing.push_back("soil layer of a p-y curve: not a count in the report");
            layers.push_back(layer == kNoCount ? 0 : layer);
        }
    }
    // One block per curve; with two curves per depth (sloping ground) the
    // blocks cannot be told apart from here, and the layer stays unknown.
    if (layers.size() != r.py_curves.size()) return;
    for (std::size_t i = 0; i < layers.size(); ++i) r.py_curves[i].layer = layers[i];
}

}  // namespace korva_results
