// Error blocks taken apart, for the terminal, and the title of an input that
// the report never echoed.
#include "results/model/run_messages.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "results/text/input_line_forms.h"
#include "results/text/message_forms.h"
#include "results/text/text_fields.h"

namespace korva_results {

namespace {

// "***** Input Error No. 99 *****" gives "Input Error No. 99".
std::string Heading_Of_Title(std::string_view title) { return Heading_Words(title); }

// Sorts the lines of a block in one pass. `part` remembers the last label or input line reference
// met, and a line without a label goes to the list of that part. The result points back to `b`, so
// the run's results must outlive it.
Error_Message Take_Apart(const Error_Block& b) {
    Error_Message m;
    m.block = &b;
    m.heading = Heading_Of_Title(b.title);
    // A title that yields no words falls back on the kind, so a "runtime" block is headed "runtime
    // error".
    if (m.heading.empty()) m.heading = b.kind + " error";
    // A block without a title of its own (runtime error 45) still says
    // which error it is, as every other does.
    Message_Heading titled;
    if (b.kind == "runtime" && b.number != kNoCount && !Read_Message_Heading(b.title, titled))
        m.heading = Error_Heading_Words(korva::Message_Kind::Runtime_Error, b.number) + ": " + m.heading;
    m.line_number = First_Input_Line(b.input_lines);
    enum { Other, Problem, Solution, Named } part = Other;
    const Error_Part_Labels labels = Part_Labels();
    bool echo = false;
    // Starts at 1, so the block's first line lands in none of the lists; the heading has been made
    // from b.title.
    for (std::size_t i = 1; i < b.lines.size(); ++i) {
        std::string_view line = b.lines[i];
        // The line as read, which may look like anything.
        if (echo) {
            echo = false;
            continue;
        }
        // `echo` tells that the next line repeats the input as read. It is dropped above before
        // any label is looked for, since an input line that happened to begin like a label would
        // otherwise switch the part. Terminal_Messages prints the input lines from the block's own
        // list instead.
        if (Names_Input_Line(line, echo)) {
            part = Named;
            continue;
        }
        // Labels are tested before `part`, so a new label ends whatever part was open. Just the
        // label's own line is trimmed here; the lines that follow are stored as they stand.
        if (Starts_With(line, labels.problem)) {
            part = Problem;
            m.problem.emplace_back(Trim(line.substr(labels.problem.size())));
        } else if (Starts_With(line, labels.solution)) {
            part = Solution;
            m.solution.emplace_back(Trim(line.substr(labels.solution.size())));
        } else if (part == Problem) {
            m.problem.emplace_back(line);
        } else if (part == Solution) {
            m.solution.emplace_back(line);
        } else if (part == Named) {
            m.notes.emplace_back(line);
        } else {
            m.other.emplace_back(line);
        }
    }
    return m;
}

// The first line gets the label and the others as many spaces, so the text lines up: "Problem:  "
// and "Solution: " are both ten characters, and with the indent of two their text starts after
// twelve. Without a label the lines keep their own indent. An empty list writes nothing, not even
// the label.
void Append_Indented(std::string& out, const std::string& label, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += "  ";
        out += i == 0 ? label : std::string(label.size(), ' ');
        // Continuation lines keep the indent they had under their label.
        out += i == 0 || label.empty() ? lines[i] : std::string(Trim(lines[i]));
        out += '\n';
    }
}

void Append_Input_Lines(std::string& out, const std::vector<Input_Line>& lines) {
    for (const Input_Line& l : lines) out += "  " + Input_Line_Text(l) + '\n';
}

// Recognised by its title alone. Terminal_Messages leaves these out of its single messages, but
// they still count in the closing line.
bool Is_Range_Warning(const Warning_Block& w) {
    return Trim(w.title) == Message_Title(korva::Msg::value_outside_range);
}

// "First raised in soil layer 2, line 61 of the input data file.": where a
// warning of the summary was raised first, in any of the engine's forms.
bool Is_Place_Line(std::string_view line) {
    using korva::Msg;
    return Is_Message(Msg::first_raised, line) || Is_Message(Msg::first_raised_on_line, line) ||
           Is_Message(Msg::first_raised_at_line, line) || Is_Message(Msg::first_raised_on_line_earlier, line);
}

}  // namespace

// The tests go from the least that is known to the most: the end of the file has no text to show,
// and the text may be looked at only once it is known. An empty line and one of spaces and tabs
// both count as blank.
std::string Input_Line_Text(const Input_Line& line) {
    const std::string n = std::to_string(line.number);
    if (line.file_ends) return "The input data file ends after line " + n + ".";
    if (!line.text_known) return "Line " + n + ".";
    if (line.text.find_first_not_of(" \t") == std::string::npos) return "Line " + n + " is blank.";
    return "Line " + n + ": " + line.text;
}

std::string Warning_Heading(const Warning_Block& w) {
    const std::string heading = Heading_Of_Title(w.title);
    return heading.empty() ? "Warning" : heading;
}

// Blocks with identical lines are merged into the first of them, which keeps its place and counts
// the repeats: three equal blocks give one message with repeats 3. The messages hold pointers into
// r.errors, so `r` must stay alive and unchanged while they are used.
std::vector<Error_Message> Error_Messages(const Run_Results& r) {
    std::vector<Error_Message> messages;
    for (const Error_Block& b : r.errors) {
        bool seen = false;
        for (Error_Message& m : messages) {
            if (m.block->lines == b.lines) {
                ++m.repeats;
                seen = true;
                break;
            }
        }
        if (!seen) messages.push_back(Take_Apart(b));
    }
    return messages;
}

// Two kinds raised 3 times and once start the line with "Warnings: 4 in 2 kinds: ". If the count
// of one is not known, the total is left out and it starts with "Warnings: 2 kinds: ". Without
// warnings the result is empty, which the caller takes as nothing to print.
std::string Warning_Count_Line(const Run_Results& r) {
    if (r.warnings.empty()) return "";
    int total = 0;
    bool counted = true;
    std::string kinds;
    for (const Warning_Block& w : r.warnings) {
        if (w.count == kNoCount)
            counted = false;
        else
            total += w.count;
        if (!kinds.empty()) kinds += "; ";
        std::string name = Heading_Of_Title(w.title);
        name = std::string(Warning_Kind_Words(name));
        if (w.code != 0) kinds += std::to_string(w.code) + " ";
        kinds += "\"" + name + "\"";
        if (w.count != kNoCount) kinds += " " + std::to_string(w.count) + (w.count == 1 ? " time" : " times");
        for (const std::string& line : w.lines) {
            std::string_view text = Trim(line);
            if (Is_Place_Line(text)) {
                // Cuts the five letters of "First" and the closing full stop, so that "First
                // raised in soil layer 2." goes on the sentence as ", first raised in soil layer
                // 2". Each form that Is_Place_Line accepts must therefore begin with that word.
                text.remove_prefix(5);
                if (!text.empty() && text.back() == '.') text.remove_suffix(1);
                kinds += ", first" + std::string(text);
            }
        }
    }
    const std::size_t n = r.warnings.size();
    std::string line = "Warnings: ";
    line += counted ? std::to_string(total) + " in " : "";
    line += std::to_string(n) + (n == 1 ? " kind: " : " kinds: ") + kinds;
    return line + "; see the warning summary of the report.";
}

// Writes the errors first, then the warnings that name input lines, then the count of all
// warnings. With no errors and no warnings nothing is added and the text stays empty.
std::string Terminal_Messages(const Run_Results& r, const std::string& input_name) {
    std::string out;
    for (const Error_Message& m : Error_Messages(r)) {
        out += input_name;
        // A block that names no input line has number 0 and is headed by the input name alone.
        if (m.line_number > 0) out += ":" + std::to_string(m.line_number);
        out += ": " + m.heading;
        if (m.repeats > 1) out += " (" + std::to_string(m.repeats) + " times)";
        out += '\n';
        Append_Indented(out, "", m.other);
        Append_Indented(out, "Problem:  ", m.problem);
        Append_Indented(out, "Solution: ", m.solution);
        Append_Input_Lines(out, m.block->input_lines);
        Append_Indented(out, "", m.notes);
    }
    for (const Warning_Block& w : r.warnings) {
        if (w.input_lines.empty() || Is_Range_Warning(w)) continue;
        out += input_name + ":" + std::to_string(First_Input_Line(w.input_lines)) + ": " + Warning_Heading(w) + '\n';
        // The text of the block where it arose names the values; the
        // summary's text, without its place, says the same of any place.
        std::vector<std::string> text = w.raised_text;
        if (text.empty())
            for (const std::string& line : w.lines)
                if (!Is_Place_Line(line)) text.push_back(line);
        Append_Indented(out, "", text);
        Append_Input_Lines(out, w.input_lines);
    }
    const std::string warnings = Warning_Count_Line(r);
    if (!warnings.empty()) out += input_name + ": " + warnings + '\n';
    return out;
}

// Reads the file byte by byte in binary mode, which is why a carriage return at the end of a line
// is taken off by hand. A file that cannot be opened gives no title, the same as one without a
// title section.
std::vector<std::string> Input_Title(const std::string& input_path) {
    std::vector<std::string> title;
    std::FILE* in = std::fopen(input_path.c_str(), "rb");
    if (in == nullptr) return title;
    // The title section stands near the top; a file that names none within
    // its first lines is not read further.
    std::string line;
    // -1 means that the heading has not been met; from 0 on it counts the title lines taken.
    // Reading stops after five of them or after 200 lines in all, and blank lines count as title
    // lines too.
    int lines = 0, title_lines = -1;
    for (int c = std::fgetc(in); c != EOF && lines < 200 && title_lines < 5; c = std::fgetc(in)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++lines;
        if (title_lines >= 0) {
            title.push_back(line);
            ++title_lines;
        } else {
            std::string word(Trim(line));
            // toupper is undefined for negative values, which a plain char can have for bytes
            // above 127, hence the cast. The heading is matched in any case, but it must stand
            // alone on its line.
            for (char& ch : word) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if (word == "TITLE") title_lines = 0;
        }
        line.clear();
    }
    std::fclose(in);
    return title;
}

}  // namespace korva_results
