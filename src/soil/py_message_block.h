#pragma once
// The one writer of the p-y criteria's message blocks. A block is data: the
// files it goes to and in which order, its lines, and how it closes (the
// error reporter, the error word alone, or nothing); the criteria keep
// their texts as they always wrote them and hand them here.
#include <initializer_list>
#include <string>
#include <string_view>

namespace korva {

// The report, the runtime-message file, or both in the order the block has
// always been written.
enum class PY_Message_Files { Report_Then_Runtime, Runtime_Then_Report, Report, Runtime };

// How a block closes after its lines.
enum class PY_Message_End {
    Report_Error,       // the error reporter, with the code of `word`
    Error_Word,         // the run's error word alone
    Location_And_Word,  // the input line at fault, then the error word
    Nothing,            // a warning: nothing more
};

struct PY_Message {
    PY_Message_Files files = PY_Message_Files::Report_Then_Runtime;
    int word = 0;  // 101..199 input data errors, 201..299 runtime errors
    PY_Message_End end = PY_Message_End::Report_Error;
};

void Write_PY_Message(const PY_Message& message, std::initializer_list<std::string_view> lines);
// The close of a block alone, for a block whose last lines depend on the case.
void End_PY_Message(const PY_Message& message);

// A value as the blocks quote it inside a sentence: the report's F field of
// `decimals`, trimmed, then a blank and the unit as given (none when empty).
std::string PY_Message_Value(double value, int decimals, std::string_view unit = {});

}  // namespace korva
