// Warnings of the warning summary and the error blocks. Blocks are read up
// to their end, whatever lines they hold, so that a block that later gains a
// line (a location, a line number of the input) still reads whole.
#include <algorithm>
#include <string>

#include "results/reading/read_report_parts.h"
#include "results/reading/results_reading.h"
#include "results/text/input_line_forms.h"
#include "results/text/message_forms.h"

namespace korva_results {

namespace {

bool Ends_Run_Text(std::string_view line) {
    return Starts_With(line, "The analysis ended") || Starts_With(line, "Korva ended prematurely");
}

// "**** Input Data Error No. 29 ****", "***** Input Error No. 99 *****",
// "  ****  Runtime Error No. 10  ****  ": a heading of an error row.
bool Error_Title(std::string_view line, Error_Block& block) {
    Message_Heading heading;
    if (!Read_Message_Heading(line, heading) || heading.kind == korva::Message_Kind::Warning) return false;
    block = {};
    block.kind = heading.kind == korva::Message_Kind::Runtime_Error ? "runtime" : "input";
    block.number = heading.number < 0 ? kNoCount : heading.number;
    block.title = std::string(Trim(line));
    return true;
}

bool Is_Error_Title(std::string_view line) {
    Error_Block ignored;
    return Error_Title(line, ignored);
}

// "**** Warning - Possible Input Data Error ****" as a warning printed in
// the report's body, where it arose.
bool Warning_Title(std::string_view line) {
    Message_Heading heading;
    return Read_Message_Heading(line, heading) && heading.kind == korva::Message_Kind::Warning;
}

// "First raised in soil layer 2, line 61 of the input data file." or
// "First raised at line 61 of the input data file." (and the earlier ", on
// line 61 of ..."): 61; 0 for a place without a line.
int Place_Line(std::string_view line) {
    Message_Match m;
    if (!Match_Message(korva::Msg::first_raised_on_line, line, m) &&
        !Match_Message(korva::Msg::first_raised_at_line, line, m) &&
        !Match_Message(korva::Msg::first_raised_on_line_earlier, line, m))
        return 0;
    std::size_t digits = 0;
    return Leading_Number(m.Field_Text("line"), digits);
}

void Append_Words(std::string& text, std::string_view line) {
    line = Trim(line);
    if (line.empty()) return;
    if (!text.empty()) text += ' ';
    text.append(line);
}

void Split_Problem_And_Solution(Error_Block& b) {
    enum { None, Problem, Solution } part = None;
    const Error_Part_Labels labels = Part_Labels();
    bool echo = false;
    for (const std::string& line : b.lines) {
        std::string_view text = line;
        // The input lines the block names, and each line as read, follow
        // the fix but are no part of it.
        if (echo) {
            echo = false;
            continue;
        }
        int number = 0;
        if (const Location form = Location_Of(text, number); form != Location::none) {
            echo = form == Location::echoed;
            part = None;
            continue;
        }
        if (Starts_With(text, labels.problem)) {
            part = Problem;
            text.remove_prefix(labels.problem.size());
        } else if (Starts_With(text, labels.solution)) {
            part = Solution;
            text.remove_prefix(labels.solution.size());
        }
        if (part == Problem) Append_Words(b.problem, text);
        if (part == Solution) Append_Words(b.solution, text);
    }
}

// The Gauss solver's dump of its matrix and vectors, which the report prints
// after runtime error 11 and before the input lines that error names.
bool Solver_Dump_Line(std::string_view line) {
    for (const char* start : {"[A] matrix", "{b} vector", "{x} vector", "A[", "b{", "x{"})
        if (Starts_With(line, start)) return true;
    return false;
}

// Input error 99 prints the line it could not place after this one and a
// blank line, padded with spaces: a blank line of the input comes out as
// spaces alone, which is the line as read, not a gap between the block's
// parts (else the fix and the lines named after it are lost).
constexpr std::string_view kUnplacedLine = "The following line is unrecognized or is out-of-order";

// The lines of a message block after its title, up to two blank lines (past
// them when the input lines it names follow), a further title, a rule or
// the end of the run; each input line named goes into `named`. Returns the
// index of the first line after the block.
std::size_t Read_Block_Body(const std::vector<std::string_view>& lines, std::size_t k, std::vector<std::string>& body,
                            std::vector<Input_Line>& named) {
    const std::size_t lines_before = body.size();
    int blanks = 0;
    for (; k < lines.size(); ++k) {
        const std::string_view next = Trim_Right(lines[k]);
        if (Ends_Run_Text(next) || Is_Error_Title(next) || Warning_Title(next)) break;
        if (next.size() >= 20 && next.find_first_not_of('-') == std::string_view::npos) break;
        if (next.empty()) {
            ++blanks;
            continue;
        }
        if (Solver_Dump_Line(next)) continue;
        if (Trim(next) == kUnplacedLine) {
            blanks = 0;
            body.emplace_back(next);
            // A blank line as read (its spaces cut away or not) is passed
            // over; any other is read on as the block's text.
            if (k + 2 < lines.size() && Trim(lines[k + 1]).empty() && Trim(lines[k + 2]).empty()) k += 2;
            continue;
        }
        Input_Line at;
        const Location form = Location_Of(next, at.number);
        if (blanks >= 2 && body.size() > lines_before && form == Location::none) break;
        blanks = 0;
        body.emplace_back(next);
        if (form == Location::none) continue;
        if (form == Location::echoed && k + 1 < lines.size()) {
            // The line as read, whatever it holds.
            at.text = std::string(lines[++k]);
            at.text_known = true;
            body.emplace_back(Trim_Right(lines[k]));
        }
        at.text_known = at.text_known || form == Location::blank;
        at.file_ends = Is_File_End(next);
        named.push_back(std::move(at));
    }
    return k;
}

// Runtime error 45, a step of the pile-head stiffness series that reached
// the iterations limit, prints no title of its own: its block opens with the
// line of the row below and the run ends after it. A step that fails short of
// the limit prints the same line, but the run goes on with a warning.
constexpr int kStiffnessStepFailedLine = 3;

bool Is_Stiffness_Step_Failed(std::string_view line) {
    return Is_Message(korva::Msg::stiffness_iterations_limit, line, kStiffnessStepFailedLine);
}

// N of the closing line of a run ended by runtime error N, else kNoCount.
int Runtime_Error_Ending(std::string_view line) {
    Message_Match m;
    if (!Match_Message(korva::Msg::ended_by_runtime_error, line, m, 1)) return kNoCount;
    std::size_t digits = 0;
    const int n = Leading_Number(m.Field_Text("number"), digits);
    return digits > 0 ? n : kNoCount;
}

// The block's words before the input lines it names, the title aside, each
// line a sentence ("Loading step = 2."): what went wrong, and from "Please"
// on, the fix.
void Untitled_Problem_And_Solution(Error_Block& b) {
    std::string text;
    for (std::size_t i = 1; i < b.lines.size(); ++i) {
        int number = 0;
        if (Location_Of(b.lines[i], number) != Location::none) break;
        if (!text.empty() && std::string_view(".,;:!?").find(text.back()) == std::string_view::npos) text += '.';
        Append_Words(text, b.lines[i]);
    }
    const std::size_t fix = text.find(". Please ");
    b.problem = text.substr(0, fix == std::string::npos ? text.size() : fix + 1);
    if (fix != std::string::npos) b.solution = text.substr(fix + 2);
}

// A warning printed in the report's body that names the input lines at
// fault (the summary names the first place only).
struct Raised_Warning {
    std::string title;
    std::vector<std::string> text;
    std::vector<Input_Line> named;
};

std::vector<Raised_Warning> Raised_Warnings_Naming_Lines(const std::vector<std::string_view>& lines) {
    std::vector<Raised_Warning> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!Warning_Title(lines[i])) continue;
        Raised_Warning w;
        w.title = std::string(Trim(lines[i]));
        std::vector<std::string> body;
        const std::size_t end = Read_Block_Body(lines, i + 1, body, w.named);
        i = end - 1;
        if (w.named.empty()) continue;
        for (const std::string& line : body) {
            int number = 0;
            if (Location_Of(line, number) != Location::none) break;
            w.text.push_back(line);
        }
        found.push_back(std::move(w));
    }
    return found;
}

bool Names_Line(const std::vector<Input_Line>& named, int number) {
    for (const Input_Line& l : named)
        if (l.number == number) return true;
    return false;
}

// The input lines of a summary entry first raised at `line`: those of the
// block of the same title in the body that names it, the first place first;
// else that line alone, as read when the report echoes it elsewhere.
void Name_Warning_Lines(Warning_Block& w, int line, const std::vector<Raised_Warning>& raised) {
    for (const Raised_Warning& b : raised) {
        if (b.title != w.title || !Names_Line(b.named, line)) continue;
        for (const Input_Line& l : b.named)
            if (l.number == line && w.input_lines.empty()) w.input_lines.push_back(l);
        for (const Input_Line& l : b.named)
            if (!Names_Line(w.input_lines, l.number)) w.input_lines.push_back(l);
        w.raised_text = b.text;
        return;
    }
    Input_Line at;
    at.number = line;
    for (const Raised_Warning& b : raised)
        for (const Input_Line& l : b.named)
            if (l.number == line && l.text_known && !at.text_known) at = l;
    w.input_lines.push_back(std::move(at));
}

}  // namespace

std::vector<Error_Block> Read_Error_Blocks(std::string_view source) {
    std::vector<Error_Block> blocks;
    const Text_Lines text = Split_Lines(source);
    const std::vector<std::string_view>& lines = text.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Error_Block b;
        const std::string_view line = lines[i];
        if (const std::string_view opening = Untitled_Input_Error_Opening(); Starts_With(line, opening)) {
            b.kind = "input";
            b.title = std::string(Trim(line));
            b.problem = std::string(Trim(line.substr(opening.size())));
            b.lines.push_back(b.title);
            // The fix and the input line it names, when the block gives them.
            const std::size_t k = Read_Block_Body(lines, i + 1, b.lines, b.input_lines);
            Split_Problem_And_Solution(b);
            blocks.push_back(std::move(b));
            i = k - 1;
            continue;
        }
        if (Is_Stiffness_Step_Failed(line)) {
            b.kind = "runtime";
            b.title = std::string(Trim(line));
            b.lines.push_back(b.title);
            const std::size_t k = Read_Block_Body(lines, i + 1, b.lines, b.input_lines);
            b.number = k < lines.size() ? Runtime_Error_Ending(lines[k]) : kNoCount;
            if (b.number == kNoCount) continue;
            Untitled_Problem_And_Solution(b);
            blocks.push_back(std::move(b));
            i = k - 1;
            continue;
        }
        if (!Error_Title(line, b)) continue;
        b.lines.push_back(b.title);
        std::size_t k = i + 1;
        // Dashes that box the title belong to it.
        while (k < lines.size() && !Trim(lines[k]).empty() &&
               Trim(lines[k]).find_first_not_of('-') == std::string_view::npos)
            ++k;
        k = Read_Block_Body(lines, k, b.lines, b.input_lines);
        Split_Problem_And_Solution(b);
        blocks.push_back(std::move(b));
        i = k - 1;
    }
    return blocks;
}

void Read_Warnings(const Report_Text& report, Run_Results& r) {
    for (const Report_Section* s : Sections_Titled(report, "Summary of Warning Messages")) {
        Warning_Block* block = nullptr;
        for (std::size_t i = s->begin; i < s->end; ++i) {
            const std::string_view line = Trim_Right(report.text.lines[i]);
            if (Ends_Run_Text(line)) break;
            if (Message_Match m; Match_Message(korva::Msg::warning_count, line, m)) {
                r.warnings.emplace_back();
                block = &r.warnings.back();
                block->count = Parse_Integer(m.Field_Text("count"), kNoCount);
                continue;
            }
            if (block && !Trim(line).empty()) block->lines.emplace_back(line);
        }
    }
    // The title is the block's first line that is a warning's heading, or
    // the first line of a warning whose row has none, else its first line;
    // lines added before it (where it arose) stay in the text.
    for (Warning_Block& w : r.warnings) {
        auto title = std::find_if(w.lines.begin(), w.lines.end(),
                                  [](const std::string& l) { return Warning_Title(l) || Opens_Untitled_Warning(l); });
        if (title == w.lines.end()) title = w.lines.begin();
        if (title == w.lines.end()) continue;
        w.title = std::string(Trim(*title));
        w.lines.erase(title);
    }
    const std::vector<Raised_Warning> raised = Raised_Warnings_Naming_Lines(report.text.lines);
    for (Warning_Block& w : r.warnings) {
        for (const std::string& line : w.lines) {
            if (const int n = Place_Line(line); n > 0) {
                Name_Warning_Lines(w, n, raised);
                break;
            }
        }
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
