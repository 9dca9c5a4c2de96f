#pragma once
// The platform layer of the command-line host: the names file the engine
// reads and the words for the completion code it returns.
#include <cstddef>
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

// Writes NAMES.DAT, with the run identity as a fifth line when it is given.
bool Write_Names_File_In(const std::string& directory, const Run_Names& names, const std::string& identity,
                         std::string& problem);

// The file the engine reads its file names from, in its working directory.
inline constexpr const char* kNamesFile = "NAMES.DAT";

// The longest file name the engine reads from its names file.
inline constexpr std::size_t kLongestEngineFileName = 256;

// The names made absolute against the working directory, so that they name
// the same files from any other directory. False, with the reason, when the
// working directory is unknown or a name is longer than the engine reads.
bool Absolute_Run_Names(const Run_Names& names, Run_Names& absolute, std::string& problem);

// Writes NAMES.DAT in `directory` rather than in the working directory.
bool Write_Names_File_In(const std::string& directory, const Run_Names& names, std::string& problem);

// Runs the engine once with its names file in a directory of this run's own
// (made under $TMPDIR or /tmp, removed again on return and when the process
// is interrupted), so that processes side by side in one folder never read
// each other's names. The names are made absolute first; the working
// directory is the caller's again on return. False, with the reason, when the
// run could not be started; else `code` holds the completion code of LGO.
//
// What the command asks of that run beyond the names.
struct Run_Request {
    int decimal_mode = 1;
    // Given to the engine as the fifth line of NAMES.DAT; each output of the
    // run closes with it, so the results are read only from this run's files.
    std::string identity;
    // The input read from the standard input (korva -): written to a file of
    // this name in the private directory for the run.
    const std::string* input_text = nullptr;
    std::string input_text_name;
};

// Runs the engine so, with the names it is given (the command gives the
// staged names of its outputs, app/output_set.h).
bool Run_Staged(const Run_Names& names, const Run_Request& request, int& code, std::string& problem);

// A value no other run shares: the wall clock, the process and a count.
std::string Make_Run_Identity();
