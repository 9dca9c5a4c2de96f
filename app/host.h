#pragma once
// The platform layer of the command-line host: the names file the engine
// reads and the words for the completion code it returns.
#include <string>

struct Run_Names {
    std::string input;
    std::string report;
    std::string plot;
    std::string messages;
};

// Output names derived from the input's: "pile.txt" gives "pile.report.txt",
// "pile.plot.txt" and "pile.messages.txt".
Run_Names Derive_Run_Names(const std::string& input);
bool Write_Names_File(const Run_Names& names, std::string& problem);
std::string Explain_Completion_Code(int code);
// The host's exit status: 0 only for a normal end.
int Exit_Status(int code);
