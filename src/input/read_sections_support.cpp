#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input/plausibility_check.h"
#include "input/read_sections.h"

namespace korva {

Pile_Section& Current_Section() { return pile_section(run_state.i_Current_Section); }

bool SI_Units() { return run_options.IUNITS == run_options.i_CodeSI; }

bool Read_Real_Value(double& value) {
    return Read_Input_Values({Real_Target(value)}) && Check_Section_Value(value);
}

bool Read_Integer_Value(int& value) { return Read_Input_Values({Int_Target(value)}); }

bool Read_Option_Line(std::string& raw, std::string& text) {
    if (!Read_Input_Line(raw)) return false;
    text = Trim_Right(raw);
    if (const Non_ASCII_Character at = First_Non_ASCII(text); at.column > 0) {
        Report_Non_ASCII_Character(at, "an option line of a pile section",
                                   "Solution: Write the option lines of the sections with ASCII characters only, "
                                   "blanks as ordinary spaces.");
        return false;
    }
    return true;
}

void Write_Both(const std::string& text) {
    Write_Report_Line(text);
    Write_Runtime_Line(text);
}

namespace {
void Write_Error_99_Lines(void (*write)(const std::string&), const std::string& raw_line) {
    write("");
    write("");
    write("***** Input Error No. 99 *****");
    write("");
    write("The following line is unrecognized or is out-of-order");
    write("");
    write(Fixed_Text(raw_line, 256));
    write("");
    write("");
}
}  // namespace

void Write_Input_Error_99_Block_Report(const std::string& raw_line) {
    Write_Error_99_Lines(&Write_Report_Line, raw_line);
}

void Write_Input_Error_99_Block_Runtime(const std::string& raw_line) {
    Write_Error_99_Lines(&Write_Runtime_Line, raw_line);
}

void Raise_Section_Input_Error(int n, const std::string& problem, const std::string& solution) {
    Write_Both("");
    Write_Both("**** Input Data Error No. " + Format_I0(n) + " ****");
    Write_Both("");
    Write_Both("Problem:  " + problem);
    Write_Both("Solution: " + solution);
    Write_Both("");
    Report_Error(Error_Code("INP", n), 100 + n);
}

}  // namespace korva
