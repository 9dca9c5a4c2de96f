#pragma once
// What a run that did not end normally has to tell at once: each error with
// its problem, its fix and the input lines it names, each warning that names
// input lines, and the warnings in one line. The terminal and the results
// page both take it from here.
#include <string>
#include <vector>

#include "results/model/results_model.h"

namespace korva_results {

// An error block of the report taken apart. `problem` and `solution` keep
// their lines as written (continuations with their indent), the first
// without its label. Lines that are none of these (a block without labels)
// are in `other`, and those after the input lines it names in `notes`.
struct Error_Message {
    std::string heading;  // "Input Error No. 99"
    std::vector<std::string> problem, solution, other, notes;
    int line_number = 0;  // the input line the fix is made on; 0 when the block names none
    int repeats = 1;      // times the same block stands in the report
    const Error_Block* block = nullptr;
};

// "Line 44: -24.0" for an input line a message names ("Line 12 is blank.",
// "Line 30." without the line as read; "The input data file ends after
// line 30." for the file's end, which the error block of a file cut short
// names).
std::string Input_Line_Text(const Input_Line& line);

// The heading of a warning block: "Warning - Possible Input Data Error".
std::string Warning_Heading(const Warning_Block& w);

// The run's error blocks, each once, in the order of the report.
std::vector<Error_Message> Error_Messages(const Run_Results& r);

// For the standard error stream: each error as "INPUT:LINE: heading", its
// problem and fix and "  Line n: <line as read>" for each input line it
// names; each warning that names input lines the same way, with the text of
// its block where it was first raised (values out of their typical range are
// told one by one before, Range_Warning_Lines); and then one line counting
// the warnings by kind (code when known, where each was first raised).
// Empty for a clean run.
std::string Terminal_Messages(const Run_Results& r, const std::string& input_name);
std::string Warning_Count_Line(const Run_Results& r);

// The title lines of an input file as written in it (nothing when it has no
// title section), for a run that stopped before the report echoed them.
std::vector<std::string> Input_Title(const std::string& input_path);

}  // namespace korva_results
