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
#include <string_view>
#include <vector>

#include "output/messages.h"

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

// The characters of a line as UTF-8 text: a byte that starts no character
// (or a sequence cut short) counts as one character of its own, so that a
// column counted here is the column an editor shows.
std::u32string Line_Characters(std::string_view line);

// The first character outside ASCII on a line, by its column (characters,
// not bytes, counted from 1) and its code point; column 0 when there is none.
struct Non_ASCII_Character {
    int column = 0;
    char32_t code = 0;
};
Non_ASCII_Character First_Non_ASCII(std::string_view line);
// "U+2003" and, for the characters that pass for a blank or a digit, what
// they look like ("an em space").
std::string Character_Name(char32_t code);

// Input Error 99 for a character outside ASCII where only ASCII can be
// meant (an option line, a keyword, a number): an em space or a no-break
// space looks like a blank, a digit of another script like a digit, and
// the line would be taken for another one. `what` names the line ("an
// option line"); `solution` is the Solution line.
void Report_Non_ASCII_Character(const Non_ASCII_Character& at, std::string_view what, const std::string& solution);

// An input line that a warning names, and its text as read.
struct Warned_Line {
    int number = 0;
    std::string text;
};

// A warning of the reader printed where it arises (the report and the
// runtime-message file): its title line, its text, then each line it names
// as "Line n of the input data file:" and the line as read. Registers
// `code` with the first line as its place.
void Warn_Of_Input_Lines(int code, const std::string& title, const std::vector<std::string>& text,
                         const std::vector<Warned_Line>& lines);

// An input error of the message table on both files (or on the one
// `files` names), closed by Report_Error: the one way the reader and the
// checks after it raise an error of the table.
void Raise_Input_Error(Msg id, Message_Fields fields = {}, Message_Files files = Message_Files::Both);

// The same on the report alone, where the reader's blocks of counts and
// order have always been.
inline void Refuse_Input(Msg id, Message_Fields fields) { Raise_Input_Error(id, fields, Message_Files::Report); }

// The same for a warning of the message table: its code, title and text
// from row `id`.
void Warn_Of_Input_Lines(Msg id, Message_Fields fields, const std::vector<Warned_Line>& lines);

}  // namespace korva
