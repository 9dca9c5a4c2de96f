#include "input/input_messages.h"

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"

namespace korva {

void Write_Input_Block(Block_Files files, std::span<const std::string> lines) {
    if (files == Block_Files::Runtime_Then_Report)
        for (const std::string& text : lines) Write_Runtime_Line(text);
    for (const std::string& text : lines) Write_Text_Line(text);
    if (files == Block_Files::Report_Then_Runtime)
        for (const std::string& text : lines) Write_Runtime_Line(text);
}

void Report_Unrecognized_Line(const std::string& line, const std::vector<std::string>& solution) {
    std::vector<std::string> block = {"", "", "***** Input Error No. 99 *****", "",
                                      "The following line is unrecognized or is out-of-order", "",
                                      Fixed_Text(line, 256), ""};
    block.insert(block.end(), solution.begin(), solution.end());
    block.push_back("");
    block.push_back("");
    Write_Input_Block(Block_Files::Report_Then_Runtime, block);
    Report_Error(Error_Code("INP", 99), 199);
}

void Report_Count_Beyond_Capacity(const std::string& what, int count, int capacity) {
    Report_Unacceptable_Input("Problem:  The number of " + what + " is " + Format_I0(count) +
                                  ", more than the maximum of " + Format_I0(capacity) + ".",
                              "Solution: Reduce the number of " + what + " to " + Format_I0(capacity) +
                                  " or fewer.");
}

void Report_Unacceptable_Input(const std::string& problem, const std::string& solution) {
    Write_Input_Block(Block_Files::Report_Then_Runtime,
                      {"", "", "***** Input Error No. 99 *****", "", problem, solution});
    Report_Error(Error_Code("INP", 99), 199);
}

}  // namespace korva
