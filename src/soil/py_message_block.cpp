#include "soil/py_message_block.h"

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"

namespace korva {

void End_PY_Message(const PY_Message& message) {
    switch (message.end) {
        case PY_Message_End::Report_Error:
            Report_Error(Error_Code(message.word < 200 ? "INP" : "RUN", message.word % 100), message.word);
            return;
        case PY_Message_End::Location_And_Word:
            Write_Input_Error_Location();
            run_state.i_ErrorNumber = message.word;
            return;
        case PY_Message_End::Error_Word: run_state.i_ErrorNumber = message.word; return;
        case PY_Message_End::Nothing: return;
    }
}

void Write_PY_Message(const PY_Message& message, std::initializer_list<std::string_view> lines) {
    switch (message.files) {
        case PY_Message_Files::Report_Then_Runtime:
            Write_Report_Lines(lines);
            Write_Runtime_Lines(lines);
            break;
        case PY_Message_Files::Runtime_Then_Report:
            Write_Runtime_Lines(lines);
            Write_Report_Lines(lines);
            break;
        case PY_Message_Files::Report: Write_Report_Lines(lines); break;
        case PY_Message_Files::Runtime: Write_Runtime_Lines(lines); break;
    }
    End_PY_Message(message);
}

std::string PY_Message_Value(double value, int decimals, std::string_view unit) {
    std::string text = Trim(Report_F(value, 40, decimals));
    if (!unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

}  // namespace korva
