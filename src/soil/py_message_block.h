#pragma once
// The one writer of the p-y criteria's messages: a row of the table of
// messages (output/message_table.h) on its files, then how the error closes
// (the error reporter, the error word alone, or nothing). The texts are the
// table's; a raiser gives the fields and, where a row has them, its own lines.
#include <string>
#include <string_view>

#include "output/messages.h"

namespace korva {

// How a message closes after its lines.
enum class PY_Message_End {
    Report_Error,       // the error reporter, with the row's code and word
    Error_Word,         // the run's error word alone
    Location_And_Word,  // the input line at fault, then the error word
    Nothing,            // a warning, or a block another closes: nothing more
};

// The message of row `id` on the files `files` names, then its close.
void Write_PY_Message(Msg id, Message_Fields fields = {}, PY_Message_End end = PY_Message_End::Report_Error,
                      Message_Files files = Message_Files::Both);

// The same with the raiser's lines at the row's {+} lines: `insert(slot, report)`.
template <class Insert>
void Write_PY_Message_With(Msg id, Message_Fields fields, const Insert& insert,
                           PY_Message_End end = PY_Message_End::Report_Error,
                           Message_Files files = Message_Files::Both);

// The close of row `id`'s message alone.
void End_PY_Message(Msg id, PY_Message_End end);

// A value as the messages quote it inside a sentence: the report's F field of
// `decimals`, trimmed, then a blank and the unit as given (none when empty).
std::string PY_Message_Value(double value, int decimals, std::string_view unit = {});

template <class Insert>
void Write_PY_Message_With(Msg id, Message_Fields fields, const Insert& insert, PY_Message_End end,
                           Message_Files files) {
    Write_Message_With(id, fields, insert, files);
    End_PY_Message(id, end);
}

}  // namespace korva
