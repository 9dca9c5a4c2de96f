#pragma once
// What a run that did not end normally has to tell at once: each error with
// its problem, its fix and the input line it names, and the warnings in one
// line. The terminal and the results page both take it from here.
#include <string>
#include <vector>

#include "results/results_model.h"

namespace korva_results {

// An error block of the report taken apart. `problem` and `solution` keep
// their lines as written (continuations with their indent), the first
// without its label. Lines that are none of these (a block without labels)
// are in `other`.
struct Error_Message {
    std::string heading;  // "Input Error No. 99"
    std::vector<std::string> problem, solution, other;
    std::string location;    // "Line 17 of the input data file:" or "The input data file ends after line 30."
    std::string input_line;  // the input line as the block echoes it
    int line_number = 0;     // the input line the fix is made on; 0 when the block names none
    int repeats = 1;         // times the same block stands in the report
    const Error_Block* block = nullptr;
};

// The run's error blocks, each once, in the order of the report.
std::vector<Error_Message> Error_Messages(const Run_Results& r);

// For the standard error stream: each error as "INPUT:LINE: heading" and its
// lines, and then one line counting the warnings by kind (code when known,
// where each was first raised, the input lines the warning blocks name).
// Empty for a clean run.
std::string Terminal_Messages(const Run_Results& r, const std::string& input_name);
std::string Warning_Count_Line(const Run_Results& r);

// The title lines of an input file as written in it (nothing when it has no
// title section), for a run that stopped before the report echoed them.
std::vector<std::string> Input_Title(const std::string& input_path);

// The error part of the results page.
void Append_Error_Blocks(std::string& out, const Run_Results& r);
// `r`, or, when it holds no title, a copy in `titled` with the input's own.
const Run_Results& With_Input_Title(const Run_Results& r, Run_Results& titled);

}  // namespace korva_results
