/*
 * Reads a whole input file as a run of keyword sections and then checks the data as one set. A
 * loop compares each section line with a table that pairs keywords with reader functions; the
 * reader takes the lines of its own section and hands control back at the next keyword. Readers
 * return nothing, so the loop learns of a failure from the shared error number in run_state. A
 * line that matches no keyword stops the reading, and the helpers then build advice from the
 * section read last and from the lines recorded on the way. The checks that follow run only after
 * the END line was reached.
 */
#include <string>
#include <string_view>
#include <vector>

#include "common/fortran_format.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "input/input.h"
#include "input/cause_lines.h"
#include "input/input_cross_checks.h"
#include "input/input_keywords.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input/input_sections.h"
#include "input/plausibility_check.h"
#include "input/stiffness_matrix_basis.h"
#include "input/read_sections.h"

namespace korva {

namespace {

// `Input_Section_Keywords` in compare order. "END" ends the reading.
const Section_Keyword kInputSectionKeywords[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"AXIAL THRUST LOADING", Read_Axial_Thrust_Loading},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Controls},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Controls},
    {"END", nullptr},
};

// Only a number above zero counts as an error; zero or a negative number lets the reading go on.
bool Error_Set() { return run_state.i_ErrorNumber > 0; }

// Shifts only the letters a to z, whatever the locale, and strips blanks and tabs at both ends: "
// Loading " becomes "LOADING". It serves the hint about a keyword's spelling, not the matching
// itself.
std::string Upper_Trimmed(std::string_view line) {
    std::string text;
    for (char c : line) text.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // A first character was found, so a last one exists too. For "  AB " they stand at 2 and 3,
    // which gives a length of 2.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Null means no such keyword. The row of "END" comes back as a valid pointer whose reader is null,
// so a caller must test both. The pointer leads into a static table and may be kept, as
// Last_Section does.
const Section_Keyword* Section_Of(std::string_view keyword) {
    for (const Section_Keyword& section : kInputSectionKeywords)
        if (keyword == section.keyword) return &section;
    return nullptr;
}

// The section read last, for the Solution of a line that follows it.
struct Last_Section {
    // Null until the first reader is about to run; an unexpected line is then explained as a
    // missing first section.
    const Section_Keyword* section = nullptr;
    int line = 0;  // its keyword line
};

// The keywords, quoted, on lines of at most about a hundred characters.
void Add_Keyword_List(std::vector<std::string>& lines) {
    std::string line = "          ";
    for (const Section_Keyword& section : kInputSectionKeywords) {
        // The row without a reader gets the closing period, so "END" has to stay the last row for
        // the list to read well.
        const std::string item = "\"" + std::string(section.keyword) + "\"" +
                                 (section.reader == nullptr ? std::string(".") : std::string(", "));
        if (line.size() + item.size() > 100) {
            lines.push_back(Trim_Right(line));
            line = "          ";
        }
        line += item;
    }
    // The last item is still in `line` here, since the loop stores a line only when the next item
    // would not fit.
    lines.push_back(Trim_Right(line));
}

// `text` on continuation lines of a Solution (indented by ten blanks), broken
// between words before the hundredth column.
void Add_Wrapped(std::vector<std::string>& lines, const std::string& text) {
    const std::string indent(10, ' ');
    std::string line = indent;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The first test keeps a word longer than the line from leaving an empty line before it:
        // such a word stands alone and runs past the limit unbroken.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > 100) {
            lines.push_back(line);
            line = indent;
        }
        if (line.size() > indent.size()) line += ' ';
        line += word;
        // After the last word this lies beyond the end of the text, which ends the loop.
        start = end + 1;
    }
    if (line.size() > indent.size()) lines.push_back(line);
}

void Add_Title_Hint(std::vector<std::string>& lines, int title_line) {
    std::string hint = Message_Text(Msg::title_lines_hint, {{"line", Format_I0(title_line)}});
    for (int i = 1; i <= 5; ++i) {
        const std::string_view text = Keyword_Line_Text(problem_title.TitleLine(i));
        if (Section_Of(text) == nullptr) continue;
        hint = Message_Text(Msg::title_lines_hint_keyword,
                            {{"line", Format_I0(title_line)}, {"number", Format_I0(i)}, {"keyword", text}});
        break;
    }
    Add_Wrapped(lines, hint);
}


// A line after a section that the section did not read: its count lines and
// the option that decides what it reads are the likely causes, and the
// message names them (the line that follows is where the next record
// seems to begin).
void Name_Causes_Of_Unread_Line(std::string_view section) {
    const Input_Line_Positions& at = input_line_positions;
    const int unread = Current_Input_Line();
    // The record where the reader lost step comes first, when a line of the
    // section held more values than were read from it.
    Name_Lost_Step_Cause(false);
    for (const Section_Option& o : Section_Options()) {
        if (o.section != section) continue;
        std::string_view value;
        const int option_line = Option_Keyword_Line(o.option, value);
        // The cause is named only when the option's line was found; `value` then completes the
        // option's text in the message.
        if (option_line > 0)
            Name_Cause("data_option", option_line,
                       Message_Text(Msg::option_decides_section_data,
                                    {{"option", std::string(o.option) + " " + std::string(value)},
                                     {"section", section},
                                     {"reads", o.reads},
                                     {"line", Format_I0(unread)}}));
    }
    std::size_t start = 0;
    for (int i = 1; i <= at.i_NumSectionCounts; ++i) {
        // The texts stand in one string, parted by newlines, in the order of the counts. With
        // "load cases\npoints" the first text ends at 10 and the second starts at 11. Text i and
        // count i must stay in step.
        const std::size_t end = at.SectionCountWhat.find('\n', start);
        const std::string what = at.SectionCountWhat.substr(start, end - start);
        start = end + 1;
        const int n = at.i_SectionCount(i);
        Name_Cause("count_line", at.i_SectionCountLine(i),
                   Message_Text(Msg::count_read_further_one, {{"what", what},
                                                              {"count", Format_I0(n)},
                                                              {"was", n == 1 ? "was" : "were"},
                                                              {"line", Format_I0(unread)}}));
    }
}

void Report_Unexpected_Line(const std::string& line, const Last_Section& last) {
    std::vector<std::string> solution = {Message_Text(Msg::solution_section_keyword, {})};
    Add_Keyword_List(solution);
    const std::string upper = Upper_Trimmed(line);
    for (const Section_Keyword& section : kInputSectionKeywords) {
        // Catches a keyword that differs only in case or in outer blanks, such as "Loading" for
        // "LOADING".
        if (upper != section.keyword || Keyword_Line_Text(line) == section.keyword) continue;
        solution.push_back(Message_Text(Msg::keyword_written_otherwise, {{"keyword", section.keyword}}));
    }
    if (last.section == nullptr) {
        solution.push_back(Message_Text(Msg::first_section_after_signature, {}));
    } else if (last.section->reader == Read_Title) {
        Add_Title_Hint(solution, last.line);
    } else {
        Add_Wrapped(solution, Message_Text(Msg::section_holds_more_lines,
                                           {{"section", last.section->keyword}, {"line", Format_I0(last.line)}}));
        Name_Causes_Of_Unread_Line(last.section->keyword);
    }
    Report_Unrecognized_Line(line, solution);
}

// The sections up to the line "END"; false after an input error.
bool Read_Sections_Until_End() {
    std::string line;
    Last_Section last;
    while (true) {
        if (!Read_Input_File_Line(line)) {
            // A file that stops without "END" is refused even when its last section was complete.
            Report_Unreadable_Input(Field_Status::End_Of_File,
                                    "a section keyword, or the line \"END\" that ends "
                                    "the file");
            return false;
        }
        // Whole-line, case-sensitive comparison.
        const Section_Keyword* section = Section_Of(Keyword_Line_Text(line));
        if (section == nullptr) {
            // Tested before the general report, so that a foreign character in a keyword is named
            // itself instead of the whole line being called unknown.
            if (const Non_ASCII_Character at = First_Non_ASCII(Keyword_Line_Text(line)); at.column > 0) {
                Report_Non_ASCII_Character(at, "where a section keyword is read",
                                           Message_Text(Msg::solution_keyword_ascii, {}));
                return false;
            }
            Report_Unexpected_Line(line, last);
            return false;
        }
        if (section->reader == nullptr) return true;
        Begin_Input_Section();
        last.section = section;
        // Taken before the reader runs, while the current line is still the keyword line.
        last.line = Current_Input_Line();
        // Sections are read in the order they stand. Read_Loading goes by the units and flags that
        // the options set, so OPTIONS has to come before LOADING to affect it.
        section->reader();
        if (Error_Set()) return false;
    }
}

}  // namespace

// The "END" row is included; its reader is null and must not be called.
std::span<const Section_Keyword> Input_Section_Keywords() { return kInputSectionKeywords; }

void Read_Title() {
    Write_Message(Msg::reading_title, {}, Message_Files::Runtime);
    // Whole lines, kept as read: a blank line or one that looks like a
    // keyword is still a title line.
    for (int i = 1; i <= 5; ++i) {
        std::string line;
        // A failed read leaves this title line and the ones after it as they were.
        if (!Read_Input_Line(line, "title line " + Format_I0(i) + " of the five lines that follow TITLE")) return;
        problem_title.TitleLine(i) = line;
    }
}

void Read_Input_Data() {
    Write_Message(Msg::reading_input, {}, Message_Files::Runtime);
    // Set before the reading, so it holds unless the file's own option line says NO.
    option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement = true;
    Begin_Input_Reading();
    // The result is kept and tested later, because End_Input_Reading has to run after a failure as
    // well.
    const bool read = Read_Sections_Until_End();
    // From here on errors concern whole records and name their lines.
    End_Input_Reading();
    if (!read) return;
    Check_Solution_Controls();
    if (Error_Set()) return;
    Check_Input_Plausibility();
    if (Error_Set()) return;
    Check_Input_Cross_References();
    // Runs even if the cross-reference check has just raised an error; the test below covers both.
    Check_Stiffness_Matrix_Basis();
    if (Error_Set()) return;
    Check_Soil_Layer_Gaps();
    Build_Axial_Thrust_List();
    Check_Section_Stiffness_Sources();
}

}  // namespace korva
