#pragma once
// Shared writers of the report, runtime-message and plot-data files. Every
// report section is built from these pieces; numbers reach the files only
// through the formatting module, with the host's decimal character in the
// report and runtime-message files and always a point in the plot-data file.
// Writers that take views (texts, pieces, lists of lines) write literals and
// formatted fields as they are, without joining them into new texts: the
// report of a load case is written without any allocation.
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/fortran_format.h"

namespace korva {

struct Unit_Labels {
    std::string UnitLongLength;       // 2
    std::string UnitShortLength;      // 2
    std::string UnitLength;           // 3
    std::string UnitForce;            // 3
    std::string UnitStress;           // 4
    std::string UnitSoilStress;       // 4
    std::string UnitForcePerLength;   // 5
    std::string UnitUnitWeight;       // 5
    std::string UnitSubgradeModulus;  // 5
    std::string UnitMoment;           // 5
    std::string UnitMoment8;          // 8
    std::string UnitEI;               // 8
    std::string UnitSlash;            // 1
    std::string UnitHyphen;           // 1
};
extern Unit_Labels unit_labels;

// The report line being built from pieces.
struct Report_Line_State {
    Line_Buffer line;
};
extern Report_Line_State report_line_state;

void Set_Unit_Labels(int code);

// Report field writers. Each appends to the current report line unless it
// says it ends the line.
void Write_Real(double value, int width);
void Write_Integer(int value, int& width);
void Write_Blanks(int count);
void Write_Dashes(int count);
void Write_Dash_Line(int count);  // a line of `count` dashes
void End_Report_Line();
// Write_Text_Line, Write_Report_Line and Write_Runtime_Line keep their text
// parameter: callers pass them as line writers of that type. A literal longer
// than a short text costs an allocation through them; the `_Of` and `Lines`
// writers take it as it is.
void Write_Text_Line(const std::string& text);
// Appends each piece and ends the line: a line joined from literals and
// formatted fields without building the joined text.
void Write_Report_Line_Of(std::initializer_list<std::string_view> pieces);
// Writes each text as a line of its own.
void Write_Report_Lines(std::initializer_list<std::string_view> lines);
void Write_Units_Label(const std::string& text);
void Write_Text10(const std::string& text);
// A fixed-length text field: cut to `length` characters or padded with blanks.
void Write_Fixed_Text(std::string_view text, int length);
void Write_Centred_Label(const std::string& label, int width);
void Print_Section_Heading(const std::string& title);

// Pieces for report layouts given in field notation.
void Write_Report_Text(std::string_view piece);   // appends a text piece
void Tab_Report_To(int column);                   // Tc on the current line
void Write_Report_Line(const std::string& text);  // appends and ends the line
char Report_Decimal();                            // ',' or '.' as the host chose
std::string Report_F(double value, int w, int d);
std::string Report_ES(double value, int w, int d);
std::string Report_E(double value, int w, int d);
// Flushes a pending report line so nothing is lost before a rewind or close.
void Flush_Report_Line();

// Runtime-message file: whole lines; reals with the host's decimal character.
void Write_Runtime_Line(const std::string& text);
void Write_Runtime_Line_Of(std::initializer_list<std::string_view> pieces);
void Write_Runtime_Lines(std::initializer_list<std::string_view> lines);
std::string Runtime_F(double value, int w, int d);
std::string Runtime_ES(double value, int w, int d);

// Plot-data file record frame: numeric fields from column 1, label from
// column 105, always a decimal point.
void Write_Plot_Record(std::string_view fields, std::string_view label);
void Write_Plot_Line(const std::string& text);  // a record laid out by its writer
std::string Plot_ES(double value);              // ES15.7
std::string Plot_I5(int value);                 // I5

}  // namespace korva
