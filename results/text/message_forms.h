#pragma once
// The engine's messages read back by the engine's own words: a line of the
// files is taken for a line of a message when it is that row's line of the
// message table (src/output/message_table.h) with its fields filled in, and
// the fields are read from it. No reader keeps a sentence of its own.
#include <array>
#include <span>
#include <string>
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

// Whether `lines` end with the lines of message `id` that are neither blank
// nor its heading, each that row's line with its fields filled in: a block
// of the row whose heading was read apart, with lines before it that say
// where it arose (a warning of the warning summary).
bool Ends_With_Message_Lines(korva::Msg id, std::span<const std::string> lines);

// Whether `line` opens a warning's block where the warning's row gives it
// no heading ("WARNING:  The ratio of ..."): it is the first line of such a
// row, and stands in the warning summary where a heading would.
bool Opens_Untitled_Warning(std::string_view line);

// The opening that the input errors without a heading of their own share
// ("INPUT ERROR - "), which stands for their heading: what follows it on
// the line is the problem.
std::string_view Untitled_Input_Error_Opening();

// A heading of a message block read by the titles of the table: its words
// between the stars that frame it ("Input Error No. 99" of
// "***** Input Error No. 99 *****"). An error's heading is the words of an
// error row's title with another number in place of the row's (the errors
// the engine numbers alike are worded alike, and reports of earlier versions
// framed them with other stars and blanks); a warning's opens with the word
// that opens the warning rows' titles.
struct Message_Heading {
    korva::Message_Kind kind = korva::Message_Kind::Note;
    int number = -1;    // an error's number as the heading gives it; -1 for a warning
    std::string words;  // blank runs as one blank
};
bool Read_Message_Heading(std::string_view line, Message_Heading& heading);
// The words of a heading without the stars and blanks that frame it.
std::string Heading_Words(std::string_view title);
// The words of the heading of error `number` of `kind`, as the table words
// an error of that kind: "Runtime Error No. 45".
std::string Error_Heading_Words(korva::Message_Kind kind, int number);
// What kind of warning a heading names, without the word that opens every
// warning's heading: "Possible Input Data Error" of "Warning - Possible
// Input Data Error"; the words whole when they do not open so.
std::string_view Warning_Kind_Words(std::string_view words);

// The openings of an error block's parts as the table's error texts label
// them: the first label of one word and a colon that opens a line names the
// problem ("Problem:"), the next other one the fix ("Solution:").
struct Error_Part_Labels {
    std::string_view problem, solution;
};
Error_Part_Labels Part_Labels();

}  // namespace korva_results
