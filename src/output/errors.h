#pragma once
#include <string>

namespace korva {

// Closes an error: the raiser has written its own Problem/Solution lines.
// Input errors (1..199) get the closing line on the report; the number goes
// into the run's error word.
void Report_Error(const std::string& code, int number);

// "INP" or "RUN" and the error's number in five digits.
std::string Error_Code(const char* kind, int n);

}  // namespace korva
