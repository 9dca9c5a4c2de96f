#pragma once
// Writing a message of the table (message_table.h): its lines with the
// fields filled in, on the report and the runtime-message file by one call.
// The lines are made in a buffer that is kept, so that once it has grown a
// message takes nothing from the heap (a failed load case writes its
// message in the middle of a run).
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "output/message_table.h"

namespace korva {

// A field of a message: its name in the row's text and its text, numbers
// already through the formatting module.
struct Message_Field {
    std::string_view name;
    std::string_view text;
};
using Message_Fields = std::initializer_list<Message_Field>;

enum class Message_Files { Both, Report, Runtime };

// The raiser's own lines at the row's {+} lines: called with the number of
// the {+} line (1, 2, ...) and the file being written.
using Message_Insert = void (*)(const void* context, int slot, bool report);

// The message of row `id` on the report, then on the runtime-message file
// (or on the one `files` names), each with the lines meant for it.
void Write_Message(Msg id, Message_Fields fields = {}, Message_Files files = Message_Files::Both,
                   Message_Insert insert = nullptr, const void* context = nullptr);

// The same with the raiser's lines at the {+} lines: `insert(slot, report)`.
template <class Insert>
void Write_Message_With(Msg id, Message_Fields fields, const Insert& insert,
                        Message_Files files = Message_Files::Both) {
    Write_Message(
        id, fields, files,
        [](const void* context, int slot, bool report) { (*static_cast<const Insert*>(context))(slot, report); },
        &insert);
}

// The lines of row `id` with the fields filled in, as the runtime-message
// file has them (or the report, with `report`), without {+} lines: for a
// raiser that gathers a block of its own.
std::vector<std::string> Message_Lines(Msg id, Message_Fields fields, bool report = false);
std::vector<std::string> Message_Lines_Of(Msg id, std::span<const Message_Field> fields, bool report = false);

// The row's one line (the first of several) with its fields filled in.
std::string Message_Text(Msg id, Message_Fields fields);

// "Likely cause (units):", from the row that words it.
std::string Likely_Cause_Opening(std::string_view kind);

// "INP" or "RUN" and the error's number in five digits, and the run's error
// word (1nn, 2nn), of an error's row; the error is closed by Report_Error.
std::string Message_Error_Code(Msg id);
int Message_Error_Word(Msg id);

}  // namespace korva
