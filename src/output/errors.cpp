#include "output/errors.h"
#include "output/warnings.h"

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
            Write_Both("");
            Write_Both("The input data file ends after line " + Format_I0(static_cast<int>(number)) + ".");
            return;
        }
        text = at.CurrentLine;
        have_text = number > 0;
    }
    if (number < 1) return;
    const std::string where = "Line " + Format_I0(static_cast<int>(number)) + " of the input data file";
    Write_Both("");
    if (!have_text) {
        Write_Both(where + ".");
    } else if (Is_Blank_Text(text)) {
        Write_Both(where + " is blank.");
    } else {
        Write_Both(where + ":");
        Write_Both(text);
    }
    // A blank line of the section being read that a read passed over: a
    // value left out there, which the reader cannot tell, makes every read
    // after it take its values one line early, up to the line it stopped on.
    const int blank = at.i_BlankLineSkipped;
    if (at.b_Reading && blank > 0 && blank != number)
        Write_Both("Line " + Format_I0(blank) + " of this section is blank and was passed over: if a value is "
                   "missing there, the values after it were read one line early.");
}

void Report_Error(const std::string& code, int number) {
    // A file of no bytes has no line to name.
    if (number >= 100 && number <= 199 && number != 125) Write_Input_Error_Location();
    if (number >= 1 && number <= 199) {
        Write_Text_Line("");
        Write_Text_Line("");
        Write_Text_Line("Korva ended prematurely due to input error number " + code);
    }
    if (number >= 200 && number <= 299) Write_Implausible_Value_Hint();
    if (number == 125) {
        Write_Text_Line("");
        Write_Text_Line("**** Input Data Error No. 25 ****");
        Write_Text_Line("");
        Write_Text_Line("Length of input file is 0 bytes. No analysis can be performed.");
    }
    run_state.i_ErrorNumber = number;
}

bool Input_File_Line_Text(long long n, std::string& text) { return Input_Line_Text(n, text); }

}  // namespace korva
