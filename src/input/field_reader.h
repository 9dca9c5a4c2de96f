#pragma once
// Free-format (list-directed) reading of the input data lines, shared by every
// section reader.
//
// One read statement fills a fixed list of targets. Values are separated by
// blanks (a tab counts as a blank) or by one comma with optional blanks around
// it; a statement that needs more values than its line holds goes on to the
// next line, so blank lines are skipped; values left on the line after the
// last target are ignored. "r*c" stands for r copies of c, "r*" and an empty
// place between two commas for r (or one) null values, which leave their
// targets unchanged; a slash ends the statement and leaves the remaining
// targets unchanged. An integer target takes an optionally signed integer; a
// real target an integer, a fixed-point number or one with an exponent letter
// E or D (not-a-number and infinite values are refused, so they never reach a
// computation); a text target a quoted value (apostrophes or double quotes, a
// doubled quote standing for one) or an unquoted one ending at the first
// blank, comma or slash, cut or blank-padded to the target's length.
// The statements of the input data file are held to one line
// (Statement_Rule::One_Line), and a line read for numbers may not hold a
// comma between two digits (Comma_Between_Digits).
//
// Usage in a section reader:
//     if (!Read_Input_Values({Int_Target(n)})) return;
//     if (!Read_Input_Values({Int_Target(scratch), Real_Target(x), Real_Target(p)})) return;
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.h"

namespace korva {

enum class Target_Kind { Integer, Real, Text };

struct Field_Target {
    Target_Kind kind = Target_Kind::Integer;
    int* integer = nullptr;
    double* real = nullptr;
    std::string* text = nullptr;
    int text_length = 0;
};

Field_Target Int_Target(int& value);
Field_Target Real_Target(double& value);
// A text cut or blank-padded to `length` characters.
Field_Target Text_Target(std::string& value, int length);

enum class Field_Status {
    Ok,
    End_Of_File,    // the file ended before every target had its value
    Bad_Value,      // a value cannot be read as its target's type
    Too_Large,      // a real beyond kLargestInputMagnitude
    Short_Line,     // a statement held to one line found fewer values on it
    Extra_Values,   // a statement that must stand alone found values after it
    Decimal_Comma,  // a line read for numbers holds a comma between two digits
    Non_ASCII,      // a value read for a number holds a character outside ASCII
};

// How a read statement may use its lines. Free is the format's own rule: a
// statement goes on to the next line for values its line lacks, and values
// left after its last target are ignored. Lines whose values belong together
// are held to one line, so that a value left out is reported on its own line
// instead of being taken from the line after it (One_Line); a count line must
// in addition hold nothing but its values (Alone), as values after a count
// mean that the count line itself is missing and the count was taken from
// the first line it counts.
enum class Statement_Rule { Free, One_Line, Alone };

// No quantity of a pile analysis comes near this in any unit system; a value
// beyond it would overflow once multiplied or interpolated, and reach the
// results as an infinity or a silently wrong number.
inline constexpr double kLargestInputMagnitude = 1.0e30;

// The characters a number is written with, besides its signs and point:
// only these digits (no other script's), and these letters before an
// exponent.
inline constexpr const char* kInputDigits = "0123456789";
inline constexpr const char* kInputExponentLetters = "EeDd";

// One item of a data line as list-directed reading sees it.
enum class Item_Kind { Value, Null, Slash };
struct Field_Item {
    Item_Kind kind = Item_Kind::Value;
    long long repeat = 1;  // r of "r*c" or "r*"
    std::string text;      // the value, without its quotes
    bool quoted = false;
};

// The items of one line, in order. A slash item is the last one returned.
std::vector<Field_Item> Split_Free_Format_Items(const std::string& line);
// The same for a line that continues a statement: `after_value` tells on
// entry whether the line before ended on a value (the line end then
// separates like a blank, so a comma opening this line is no null value),
// and on return whether this line did.
std::vector<Field_Item> Split_Free_Format_Items(const std::string& line, bool& after_value);

// Conversions of one item's text. False when the text is not a value of the
// kind (for integers also when it is beyond the 32-bit range; for reals when
// it is not a finite number).
bool Parse_Integer_Item(const std::string& text, int& value);
bool Parse_Real_Item(const std::string& text, double& value);

// The first place on `line`, outside quotes, where a comma stands between
// two digits ("0,02"), as the text around it; empty when there is none. A
// comma separates values, so "0,02" is the two values 0 and 02: written for
// a decimal comma it would give another number without a word, and a line
// read for numbers that holds one is refused (two values are written "0, 02").
std::string Comma_Between_Digits(const std::string& line);

// One read statement from `file` into the targets. Targets before a failure
// keep what they were given. `line` is the buffer the lines are read into:
// afterwards it holds the line where the statement ended or reading stopped
// (empty at end of file). `left_over`, when given, receives the values that
// the statement's last line holds after its last target (as written, one
// blank between them; empty when none), which the statement ignores.
Field_Status Read_Free_Format(Text_File& file, std::initializer_list<Field_Target> targets, std::string& line,
                              Statement_Rule rule = Statement_Rule::Free);
// The same for targets chosen at run time (from the data-line tables).
Field_Status Read_Free_Format(Text_File& file, std::span<const Field_Target> targets, std::string& line,
                              Statement_Rule rule = Statement_Rule::Free, std::string* left_over = nullptr);

// The values of `items` from item `from` on, up to a slash, as written (the
// values ignored after a statement's last target); `repeat_left` copies of
// item `from - 1` come first.
std::string Left_Over_Values(const std::vector<Field_Item>& items, std::size_t from, long long repeat_left);

// The input data file is read from here on: from now until End_Input_
// Reading, an input error names the line the reader read last (Input_Line_
// Positions). Forgets the record lines of an earlier run.
void Begin_Input_Reading();
void End_Input_Reading();
// The next line of the input data file as it stands, kept as the current
// line; false at end of file, without an error.
bool Read_Input_File_Line(std::string& line);

// One read statement from the input data file, without a report: the caller
// reports a failure (Report_Unreadable_Input) with what it expected there.
// Values that the line holds after the statement's last target are ignored,
// and warned of (warning -382) with the line. A value of a number target
// that holds a character outside ASCII (an em space for a blank, a digit of
// another script) fails as Non_ASCII, which the error names by its column.
// Every data line of the input holds the values of one read: the values of a
// statement are held to one line (blank lines before it are passed over), so
// that a value left out is refused on its own line instead of being taken
// from the line after it, which would shift every value after it.
Field_Status Read_Input_Statement(std::initializer_list<Field_Target> targets,
                                  Statement_Rule rule = Statement_Rule::One_Line);
Field_Status Read_Input_Statement(std::span<const Field_Target> targets,
                                  Statement_Rule rule = Statement_Rule::One_Line);

// One read statement from the input data file. At end of file or on an
// unreadable value writes the input error block on the report and runtime-
// message files, raises Input Error 99 and returns false. `expected`, when
// given, says what the line holds ("the number of cycles of loading"), for
// the Solution of that error.
bool Read_Input_Values(std::initializer_list<Field_Target> targets, std::string_view expected = {},
                       Statement_Rule rule = Statement_Rule::One_Line);

// A count line: the count alone on its line (Statement_Rule::Alone). `what`
// names what is counted ("soil layers"), for the error.
bool Read_Input_Count(int& count, std::string_view what);

// A keyword line (a section keyword or an option line) as the reader
// compares it: like every line it takes whole, its first 256 characters,
// without the blanks (not tabs) that trail them.
std::string_view Keyword_Line_Text(std::string_view line);

// The next whole line of the input data file (a keyword line, a title line or
// a combination name), cut to 256 characters and blank-padded to 256. At end
// of file raises Input Error 99 like Read_Input_Values and returns false; so
// does a carriage return inside the line (only a CR before the line feed
// ends a line).
bool Read_Input_Line(std::string& line, std::string_view expected = {});

// The block of Input Error 99 for a statement that failed on the current
// line, then the error itself; `expected` as for Read_Input_Values.
void Report_Unreadable_Input(Field_Status status, std::string_view expected = {});

// A section begins: blank lines passed over before it no longer count for
// the errors of its lines.
void Begin_Input_Section();

// Before an input error on the current line within a section or right after
// it: names as a likely cause the record where the reader lost step with the
// file's records, the first line of the section that held more values than
// were read from it, with the section's last count before it. Without such a
// line and with `name_count` (an error of a record of a counted series, such
// as a curve point out of order), names the section's last count.
void Name_Lost_Step_Cause(bool name_count);

// The next input error names line `line` of the input data file, where a
// record now checked was read (0: back to the line held or read last).
void Name_Input_Record_Line(int line);
// Every input error raised from here on, until the line is released with 0,
// names line `line` (unless it names a line of its own): for the work on one
// record that may raise an error more than once.
void Hold_Input_Record_Line(int line);
// The number of the line read last.
int Current_Input_Line();

}  // namespace korva
