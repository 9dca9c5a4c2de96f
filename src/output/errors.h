#pragma once
#include <string>

namespace korva {

// Closes an error: the raiser has written its own Problem/Solution lines.
// Input errors (1..199) get the closing line on the report, those of 100
// and above first the line of the input data file where they arose (Write_
// Input_Error_Location); the number goes into the run's error word.
void Report_Error(const std::string& code, int number);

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

// "INP" or "RUN" and the error's number in five digits.
std::string Error_Code(const char* kind, int n);

}  // namespace korva
