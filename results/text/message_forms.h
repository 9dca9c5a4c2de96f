#pragma once
// The engine's messages read back by the engine's own words: a line of the
// files is taken for a line of a message when it is that row's line of the
// message table (src/output/message_table.h) with its fields filled in, and
// the fields are read from it. No reader keeps a sentence of its own.
#include <array>
#include <string_view>

#include "output/message_table.h"

namespace korva_results {

// The fields a line held, as views into the line.
struct Message_Match {
    struct Field {
        std::string_view name, text;
    };
    std::array<Field, 8> fields{};
    int count = 0;
    // The text of field `name`; empty when the line held none.
    std::string_view Field_Text(std::string_view name) const;
};

// Whether `text` (blanks around it aside) is line `line` (from 0) of message
// `id`, and its fields.
bool Match_Message(korva::Msg id, std::string_view text, Message_Match& match, int line = 0);
bool Is_Message(korva::Msg id, std::string_view text, int line = 0);

// The title of message `id`, as the files print it.
std::string_view Message_Title(korva::Msg id);

}  // namespace korva_results
