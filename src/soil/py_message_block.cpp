/*
 * Writes a p-y message and then closes it as the caller chose. The order matters: the text goes
 * out before the close sets the error word.
 */
#include "soil/py_message_block.h"

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "soil/soil_messages.h"

namespace korva {

void End_PY_Message(Msg id, PY_Message_End end) {
    switch (end) {
        case PY_Message_End::Report_Error: Report_Soil_Error(id); return;
        case PY_Message_End::Location_And_Word:
            // The location is written while the error word still has its earlier value.
            Write_Input_Error_Location();
            run_state.i_ErrorNumber = Message_Error_Word(id);
            return;
        case PY_Message_End::Error_Word: run_state.i_ErrorNumber = Message_Error_Word(id); return;
        case PY_Message_End::Nothing: return;
    }
}

void Write_PY_Message(Msg id, Message_Fields fields, PY_Message_End end, Message_Files files) {
    Write_Message(id, fields, files);
    End_PY_Message(id, end);
}

// The wide field is trimmed afterwards, so 12.5 with 2 decimals and ft reads 12.50 ft.
std::string PY_Message_Value(double value, int decimals, std::string_view unit) {
    std::string text = Trim(Report_F(value, 40, decimals));
    if (!unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

}  // namespace korva
