#pragma once
// Runs the input reader alone on a text, with the report and runtime-message
// files in a fresh temporary directory, and hands back what it wrote.
#include <string>

namespace korva::testing_support {

struct Reader_Result {
    int error = 0;        // the run's error word after reading
    std::string report;   // the report file as written
    std::string runtime;  // the runtime-message file as written
};

// `body` is the input file after its signature line.
Reader_Result Read_Input_Text(const std::string& body);

// The reader's records back to the state of a fresh process, except that the
// solution controls (pile increments, iteration and deflection limits) hold
// valid values, as an earlier run of the process would leave them.
void Reset_Input_Records();
// The solution controls as a fresh process has them: all zero.
void Clear_Solution_Controls();

// A whole engine run (Run_LGO) on `input` in a fresh temporary directory.
struct Engine_Result {
    int code = 0;
    std::string report;
    std::string runtime;
    std::string plot;
};
Engine_Result Run_Engine_On(const std::string& input);

std::string Read_File(const std::string& path);

}  // namespace korva::testing_support
