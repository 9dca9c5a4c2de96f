#pragma once
// Message blocks of the input reader. Each block is a list of whole lines
// written to the report and/or the runtime-message file in a fixed order.
//
// Every input error closes with the line of the input data file where it
// arose: Report_Error writes it after the block (Write_Input_Error_Location,
// src/output/errors.h), from where the field reader stands or from the
// record line a later check names (Name_Input_Record_Line). A block says what
// is wrong (Problem) and what the line should hold (Solution); it need not
// repeat the line.
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace korva {

enum class Block_Files { Report_Then_Runtime, Runtime_Then_Report, Report_Only };

void Write_Input_Block(Block_Files files, std::span<const std::string> lines);
inline void Write_Input_Block(Block_Files files, std::initializer_list<std::string> lines) {
    Write_Input_Block(files, std::span<const std::string>(lines.begin(), lines.size()));
}

// Input Error 99 for a line outside any section that is no keyword; `line`
// is the 256-character line as read. The Solution lines say what was
// expected there.
void Report_Unrecognized_Line(const std::string& line, const std::vector<std::string>& solution);

// A count beyond the capacity of its table: refused with Input Error 99 so
// that nothing is stored past the table.
void Report_Count_Beyond_Capacity(const std::string& what, int count, int capacity);

// Input Error 99 for a value that no reading can accept, with the reader's
// own Problem and Solution lines.
void Report_Unacceptable_Input(const std::string& problem, const std::string& solution);

}  // namespace korva
