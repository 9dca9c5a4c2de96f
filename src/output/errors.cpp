#include "output/errors.h"
#include "output/warnings.h"
#include "output/messages.h"

#include <algorithm>
#include <cstdio>

#include "common/fortran_format.h"
#include "common/text_file.h"
#include "records/input_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"

namespace korva {

namespace {

// Line n of the input data file, read again from its start. The reading
// position and count are put back, as reading may go on after the error.
bool Input_Line_Text(long long n, std::string& text) {
    Text_File& input = run_files.Input_File;
    if (!Is_Open(input) || n < 1) return false;
    std::fpos_t position{};
    if (std::fgetpos(input.handle, &position) != 0) return false;
    const long long lines_read = input.lines_read;
    Rewind(input);
    bool found = true;
    for (long long i = 1; i <= n && found; ++i) found = Read_Line(input, text);
    std::clearerr(input.handle);
    std::fsetpos(input.handle, &position);
    input.lines_read = lines_read;
    if (found && n == 1) Drop_Byte_Order_Mark(text);
    return found;
}

bool Is_Blank_Text(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '\t') return false;
    return true;
}

// The blank lines that end what the file holds so far are taken back, so
// that the line an error names follows its block after exactly one blank
// line, whatever blank lines the block closed with: a reader of the block
// finds the line inside it. What is written next overwrites them (a line
// form is longer than the few bytes taken back).
void Take_Back_Blank_Lines(Text_File& file) {
    if (!Is_Open(file) || Is_Null_Device(file) || !Flush(file)) return;
    std::FILE* f = file.handle;
    const long end = std::ftell(f);
    constexpr long kMostTakenBack = 8;
    long ends = 0;  // line ends at the end of the file
    while (ends <= kMostTakenBack && end - ends - 1 >= 0) {
        if (std::fseek(f, end - ends - 1, SEEK_SET) != 0 || std::fgetc(f) != '\n') break;
        ++ends;
    }
    const long blanks = ends >= 1 && end - ends >= 1 ? ends - 1 : 0;
    std::fseek(f, end - (blanks <= kMostTakenBack - 1 ? blanks : 0), SEEK_SET);
}

void Take_Back_Blank_Lines() {
    Flush_Report_Line();
    Take_Back_Blank_Lines(run_files.Report_File);
    Take_Back_Blank_Lines(run_files.Runtime_File);
}

void Write_Both(const std::string& text) {
    Write_Text_Line(text);
    Write_Runtime_Line(text);
}

}  // namespace

std::string Error_Code(const char* kind, int n) {
    std::string digits = Format_I0(n);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return std::string(kind) + digits;
}

namespace {

// "Line n of the input data file:" and the line as read, or that the line
// is blank, or only its number when it cannot be read again.
// Written from pieces, so that a failed load case, which names its line
// too, takes nothing from the heap once the writers' texts have grown.
void Write_Line_Form(long long number, bool have_text, const std::string& text, bool report, bool runtime) {
    if (!report && !runtime) return;
    const Message_Files files = !runtime  ? Message_Files::Report
                                : !report ? Message_Files::Runtime
                                          : Message_Files::Both;
    const std::string n = Format_I0(static_cast<int>(number));
    const Msg form = !have_text            ? Msg::input_line_unread
                     : Is_Blank_Text(text) ? Msg::input_line_blank
                                           : Msg::input_line;
    Write_Message(form, {{"line", n}}, files);
    if (!have_text || Is_Blank_Text(text)) return;
    if (report) Write_Report_Line_Of({text});
    if (runtime) Write_Runtime_Line_Of({text});
}

// The further lines named for the error, each once and not the first again.
void Write_Further_Lines(long long first) {
    Run_State& s = run_state;
    const int n = s.i_NumFurtherInputLines;
    s.i_NumFurtherInputLines = 0;
    for (int i = 1; i <= n; ++i) {
        const int line = s.i_FurtherInputLine(i);
        bool named = line < 1 || line == first;
        for (int j = 1; j < i && !named; ++j) named = s.i_FurtherInputLine(j) == line;
        if (named) continue;
        std::string text;
        const bool have_text = Input_Line_Text(line, text);
        Write_Line_Form(line, have_text, text, true, true);
    }
}

// `text` on lines broken between words before the hundredth column.
void Write_Wrapped_Both(std::string_view text) {
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > 100) {
            Write_Both(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        start = end + 1;
    }
    if (!line.empty()) Write_Both(line);
}

}  // namespace

void Name_Cause_Input_Line(int line, std::string_view why) {
    Run_State& s = run_state;
    if (line < 1 || s.i_NumCauseInputLines >= 3) return;
    for (int i = 1; i <= s.i_NumCauseInputLines; ++i)
        if (s.i_CauseInputLine(i) == line) return;
    s.i_CauseInputLine(++s.i_NumCauseInputLines) = line;
    s.CauseTexts.append(why);
    s.CauseTexts += '\n';
}

void Forget_Cause_Input_Lines() {
    run_state.i_NumCauseInputLines = 0;
    run_state.CauseTexts.clear();
}

void Write_Cause_Input_Lines() {
    Run_State& s = run_state;
    const int n = s.i_NumCauseInputLines;
    s.i_NumCauseInputLines = 0;
    std::size_t start = 0;
    for (int i = 1; i <= n; ++i) {
        const std::size_t end = s.CauseTexts.find('\n', start);
        const std::string_view why = std::string_view(s.CauseTexts).substr(start, end - start);
        start = end + 1;
        std::string text;
        const bool have_text = Input_Line_Text(s.i_CauseInputLine(i), text);
        Write_Both("");
        Write_Line_Form(s.i_CauseInputLine(i), have_text, text, true, true);
        Write_Wrapped_Both(why);
    }
    s.CauseTexts.clear();
}

void Name_Further_Input_Line(int line) {
    Run_State& s = run_state;
    if (line < 1 || s.i_NumFurtherInputLines >= 3) return;
    s.i_FurtherInputLine(++s.i_NumFurtherInputLines) = line;
}

void Write_Input_Lines(std::initializer_list<int> lines, bool report, bool runtime, bool blank_first) {
    bool first = blank_first;
    for (const int line : lines) {
        if (line < 1) continue;
        if (first) {
            if (report) End_Report_Line();
            if (runtime) Write_Runtime_Lines({""});
            first = false;
        }
        std::string text;
        const bool have_text = Input_Line_Text(line, text);
        Write_Line_Form(line, have_text, text, report, runtime);
    }
}

void Write_Block_Naming_Line(const std::vector<std::string>& block, int line, bool report) {
    std::size_t end = block.size();
    if (line > 0)
        while (end > 0 && block[end - 1].empty()) --end;
    const auto write = [report](const std::string& text) { report ? Write_Text_Line(text) : Write_Runtime_Line(text); };
    for (std::size_t i = 0; i < end; ++i) write(block[i]);
    if (line <= 0) return;
    Write_Input_Lines({line}, report, !report);
    for (std::size_t i = end; i < std::max(block.size(), end + 1); ++i) write("");
}

void Write_Input_Error_Location() {
    Input_Line_Positions& at = input_line_positions;
    long long number = 0;
    std::string text;
    bool have_text = false;
    if (at.i_RecordLine > 0 || at.i_HeldLine > 0) {
        number = at.i_RecordLine > 0 ? at.i_RecordLine : at.i_HeldLine;
        at.i_RecordLine = 0;
        have_text = Input_Line_Text(number, text);
    } else if (at.b_Reading) {
        number = run_files.Input_File.lines_read;
        if (at.b_AtEndOfFile) {
            run_state.i_NumFurtherInputLines = 0;
            Take_Back_Blank_Lines();
            Write_Both("");
            Write_Message(Msg::input_ends, {{"line", Format_I0(static_cast<int>(number))}});
            Write_Cause_Input_Lines();
            return;
        }
        text = at.CurrentLine;
        have_text = number > 0;
    }
    if (number < 1) {
        run_state.i_NumFurtherInputLines = 0;
        Write_Cause_Input_Lines();
        return;
    }
    Take_Back_Blank_Lines();
    Write_Both("");
    Write_Line_Form(number, have_text, text, true, true);
    Write_Further_Lines(number);
    // A blank line of the section being read that a read passed over: a
    // value left out there, which the reader cannot tell, makes every read
    // after it take its values one line early, up to the line it stopped on.
    const int blank = at.i_BlankLineSkipped;
    if (at.b_Reading && blank > 0 && blank != number)
        Write_Message(Msg::blank_line_passed, {{"line", Format_I0(blank)}});
    Write_Cause_Input_Lines();
}

void Report_Error(const std::string& code, int number) {
    // A file of no bytes has no line to name.
    if (number >= 100 && number <= 199 && number != 125) Write_Input_Error_Location();
    if (number >= 1 && number <= 199) {
        Write_Message(Msg::input_error_end, {{"code", code}}, Message_Files::Report);
    }
    if (number >= 200 && number <= 299) {
        Write_Cause_Input_Lines();
        Write_Implausible_Value_Hint();
    }
    if (number == Message_Error_Word(Msg::empty_input_file))
        Write_Message(Msg::empty_input_file, {}, Message_Files::Report);
    run_state.i_ErrorNumber = number;
}

void Report_Message_Error(Msg id) { Report_Error(Message_Error_Code(id), Message_Error_Word(id)); }

bool Input_File_Line_Text(long long n, std::string& text) { return Input_Line_Text(n, text); }

}  // namespace korva
