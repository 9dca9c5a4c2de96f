#pragma once
// Whole engine runs on altered copies of the valid fixtures: the fixtures,
// the numbers in a text, and a run in a child process under an alarm, so that
// a hang or a crash is seen as such and the test can name its input.
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "reader_harness.h"

namespace korva::testing_support {

// The valid_*.txt whole-run fixtures, sorted by name.
std::vector<std::filesystem::path> Valid_Fixtures();
// Their file names, in the same order: the parameters of the suites that
// run every fixture.
std::vector<std::string> Valid_Fixture_Names();
// The test name of such a suite's case: the fixture's name without ".txt".
std::string Fixture_Test_Name(const std::string& file_name);

// Positions [begin, end) of the numeric tokens of the text.
std::vector<std::pair<std::size_t, std::size_t>> Numeric_Tokens(const std::string& text);
// Those of an input text's fields: its numeric tokens after the signature
// line, which holds no field.
std::vector<std::pair<std::size_t, std::size_t>> Numeric_Fields(const std::string& input);

struct Child_Outcome {
    bool finished = false;  // the child ran the engine to its return
    int code = 0;
    bool internal_fault = false;
    bool flagged = false;  // what `flag` said of the run's files
    std::string how;       // what went wrong when not finished
};

// Runs the engine on `input` from the fresh reader records; `flag`, when
// given, judges the files of the run inside the child. One child serves the
// runs in turn, the engine brought back to a fresh process's state before
// each; one that crashed, hung or ended is replaced for the next run.
Child_Outcome Run_In_Child(const std::string& input, unsigned seconds, bool (*flag)(const Engine_Result&) = nullptr);

}  // namespace korva::testing_support
