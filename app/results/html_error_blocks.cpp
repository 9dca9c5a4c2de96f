// The errors on the results page as on the terminal: the problem, the fix
// and the input line the fix is made on, each block once; and the input's
// own title for a run that stopped before its report echoed it.
#include "results/html_page.h"
#include "results/html_text.h"
#include "results/run_messages.h"
#include "results/text_fields.h"

namespace korva_results {

namespace {

// Joins the lines of a wrapped message into one paragraph. Each is trimmed first, so that the
// indent of the terminal layout does not come along, and one blank is put between them.
void Append_Text_Lines(std::string& out, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += ' ';
        Append_Html_Escaped(out, Trim(lines[i]));
    }
}

}  // namespace

void Append_Error_Blocks(std::string& out, const Run_Results& r) {
    for (const Error_Message& m : Error_Messages(r)) {
        out += "<div class=\"message error\"><h3>";
        Append_Html_Escaped(out, m.heading);
        // A line number of 0 means none is known, and a block that came up once gets no count.
        if (m.line_number > 0) out += " <span class=\"count\">input line " + std::to_string(m.line_number) + "</span>";
        if (m.repeats > 1) out += " <span class=\"count\">" + std::to_string(m.repeats) + " times</span>";
        out += "</h3>";
        if (!m.other.empty()) {
            out += "<pre>";
            // Unlike the problem and solution, these lines keep their breaks and inner spacing:
            // they stand in a pre element and are not trimmed.
            for (std::size_t i = 0; i < m.other.size(); ++i) {
                if (i > 0) out += '\n';
                Append_Html_Escaped(out, m.other[i]);
            }
            out += "</pre>";
        }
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
        if (!m.location.empty()) {
            out += "<p class=\"where\">";
            Append_Html_Escaped(out, m.location);
            out += "</p>";
            // Shown only below a location, since the line alone would not say where it belongs.
            if (!m.input_line.empty()) {
                out += "<pre class=\"input-line\">";
                Append_Html_Escaped(out, m.input_line);
                out += "</pre>";
            }
        }
        out += "</div>";
    }
}

// Returns r itself, or titled once that has been filled, so the results are copied only when a
// title has to be added. The reference may point into the caller's titled, which must live as long
// as it is used.
const Run_Results& With_Input_Title(const Run_Results& r, Run_Results& titled) {
    // One line with anything but blanks is enough for the report's title to be kept.
    for (const std::string& line : r.title)
        if (line.find_first_not_of(' ') != std::string::npos) return r;
    std::vector<std::string> title = Input_Title(r.input_file);
    if (title.empty()) return r;
    // The copy comes first; made after the title was set, it would overwrite it with the blank
    // one.
    titled = r;
    titled.title = std::move(title);
    return titled;
}

}  // namespace korva_results
