#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

enum class Msg;

// Closes an error: the raiser has written its own Problem/Solution lines.
// Input errors (1..199) get the closing line on the report, those of 100
// and above first the line of the input data file where they arose (Write_
// Input_Error_Location); the number goes into the run's error word.
void Report_Error(const std::string& code, int number);
// The same for the error of a row of the table of messages, by its number
// and kind.
void Report_Message_Error(Msg id);

// Where an input error arose, on the report and the runtime-message file: a
// blank line, then "Line n of the input data file:" and the line as read (or
// that the line is blank, or that the file ended after line n). The line is
// the record line that the raiser named in Input_Line_Positions, else the
// line held for the record being worked on, else, while the reader reads,
// the line it read last; when none is known, nothing is written. For the
// few errors that set the error word without Report_Error.
void Write_Input_Error_Location();

// Line n of the input data file as read (false when there is none), read
// again from the file's start without moving the reader: for a message
// that names a line read earlier.
bool Input_File_Line_Text(long long n, std::string& text);

// A further line that the next input error names, after its first, when
// values on several lines clash (such as a layer's top against the bottom
// of the layer above): the raiser names the line where the fix is likeliest
// as the record line, then these. Lines of 0 are left out.
void Name_Further_Input_Line(int line);

// A line that holds the likely cause of the next error, where that is not
// the line where the error was noticed (a count, an option, the units line,
// a code, the data that set a quantity that failed): after the lines the
// error names, "Line n of the input data file:", the line as read and
// `why`, a sentence that says what on the line makes it the cause. Input
// errors and runtime errors alike; at most three, lines of 0 left out.
void Name_Cause_Input_Line(int line, std::string_view why);

// The cause lines named for an error that did not come: a raiser that names
// one before work that may fail forgets it when the work succeeds.
void Forget_Cause_Input_Lines();

// The cause lines named so far, written on the report and the runtime-
// message file (and forgotten); for a block that is closed by its raiser
// rather than by Report_Error. Nothing when none was named.
void Write_Cause_Input_Lines();

// The lines of the input data file that a message names, in the form an
// input error names its line: a blank line, then for each line "Line n of
// the input data file:" and the line as read (or that it is blank). On the
// report, the runtime-message file or both; lines of 0 are left out and
// nothing is written when none is left. Without `blank_first` the blank line
// is left to the caller (a block that ends with one).
void Write_Input_Lines(std::initializer_list<int> lines, bool report, bool runtime, bool blank_first = true);

// A warning block, on the report or the runtime-message file, with the line
// of the input data file it concerns after its text: the block's closing
// blank lines come after the line (one blank line when the block had none).
void Write_Block_Naming_Line(const std::vector<std::string>& block, int line, bool report);

// "INP" or "RUN" and the error's number in five digits.
std::string Error_Code(const char* kind, int n);

}  // namespace korva
