// The errors and warnings on the results page as on the terminal: the
// problem, the fix and the input lines named, the line the fix is made on
// first, each block once; and the input's own title for a run that stopped
// before its report echoed it.
#include "results/model/run_messages.h"
#include "results/page/html_page.h"
#include "results/page/html_text.h"
#include "results/text/text_fields.h"

namespace korva_results {

namespace {

void Append_Text_Lines(std::string& out, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += ' ';
        Append_Html_Escaped(out, Trim(lines[i]));
    }
}

void Append_Pre(std::string& out, const std::vector<std::string>& lines, const char* css = nullptr) {
    if (lines.empty()) return;
    out += css ? std::string("<pre class=\"") + css + "\">" : std::string("<pre>");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        Append_Html_Escaped(out, lines[i]);
    }
    out += "</pre>";
}

// Each line as the report names it, and the line as read beneath it.
void Append_Input_Lines(std::string& out, const std::vector<Input_Line>& lines) {
    for (const Input_Line& l : lines) {
        const std::string n = std::to_string(l.number);
        const bool shown = l.text_known && l.text.find_first_not_of(" \t") != std::string::npos;
        out += "<p class=\"where\">";
        Append_Html_Escaped(out, l.file_ends     ? "The input data file ends after line " + n + "."
                                 : !l.text_known ? "Line " + n + " of the input data file."
                                 : shown         ? "Line " + n + " of the input data file:"
                                                 : "Line " + n + " of the input data file is blank.");
        out += "</p>";
        if (shown) Append_Pre(out, {l.text}, "input-line");
    }
}

std::string Line_Mark(int line) {
    return line > 0 ? " <span class=\"count\">input line " + std::to_string(line) + "</span>" : "";
}

}  // namespace

void Append_Error_Blocks(std::string& out, const Run_Results& r) {
    for (const Error_Message& m : Error_Messages(r)) {
        out += "<div class=\"message error\"><h3>";
        Append_Html_Escaped(out, m.heading);
        out += Line_Mark(m.line_number);
        if (m.repeats > 1) out += " <span class=\"count\">" + std::to_string(m.repeats) + " times</span>";
        out += "</h3>";
        Append_Pre(out, m.other);
        if (!m.problem.empty()) {
            out += "<p><strong>Problem:</strong> ";
            Append_Text_Lines(out, m.problem);
            out += "</p>";
        }
        if (!m.solution.empty()) {
            out += "<p class=\"fix\"><strong>How to fix it:</strong> ";
            Append_Text_Lines(out, m.solution);
            out += "</p>";
        }
        Append_Input_Lines(out, m.block->input_lines);
        Append_Pre(out, m.notes);
        out += "</div>";
    }
}

void Append_Warning_Blocks(std::string& out, const Run_Results& r) {
    for (const Warning_Block& w : r.warnings) {
        out += "<div class=\"message warning\"><h3>";
        Append_Html_Escaped(out, w.title.empty() ? "Warning" : w.title);
        out += Line_Mark(First_Input_Line(w.input_lines));
        if (w.count != kNoCount)
            out += " <span class=\"count\">raised " + std::to_string(w.count) + (w.count == 1 ? " time" : " times") +
                   "</span>";
        out += "</h3>";
        Append_Pre(out, w.lines);
        // Where it was first raised: the block there, with the values.
        if (!w.raised_text.empty()) {
            out += "<p class=\"where\">Where it was first raised:</p>";
            Append_Pre(out, w.raised_text);
        }
        Append_Input_Lines(out, w.input_lines);
        out += "</div>";
    }
}

std::vector<std::string> Page_Title_Lines(const Run_Results& r) {
    for (const std::string& line : r.title)
        if (line.find_first_not_of(' ') != std::string::npos) return r.title;
    std::vector<std::string> title = Input_Title(r.input_file);
    return title.empty() ? r.title : title;
}

}  // namespace korva_results
