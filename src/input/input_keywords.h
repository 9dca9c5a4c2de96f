#pragma once
// The vocabulary of the input file's frame: the section keyword lines and
// the accepted lines of the OPTIONS section. The reader matches lines
// against these tables and nothing else; tests and the check of the input
// reference read them from here.
#include <span>
#include <string>
#include <string_view>

namespace korva {

struct Section_Keyword {
    std::string_view keyword;  // the whole keyword line
    void (*reader)();          // reads the section; null for "END", which ends the file
};

// In compare order, "END" last.
std::span<const Section_Keyword> Input_Section_Keywords();

struct Option_Line {
    std::string_view keyword;     // "UseLRFD"
    std::string_view value_word;  // "YES"; empty when the keyword stands alone on its line
    // What the line sets, reading its value line (given the line's own
    // row); null for "END OPTIONS".
    void (*apply)(const Option_Line&);
    std::string_view value_line;  // what the value line after it holds; empty when none follows
};

// In compare order, "END OPTIONS" first.
std::span<const Option_Line> Option_Lines();

// The design codes of the interaction diagrams, as written on the line after
// "ComputeInteraction YES", and the number the run keeps.
struct Interaction_Code {
    std::string_view name;
    int code;
};
std::span<const Interaction_Code> Interaction_Codes();

// The sections whose data lines an option reads or leaves unread, with what
// the option's other value reads. The reader's message on a line such a
// section left unread names the option's line with these words ("UseTipShear
// NO decides what TIP SHEAR reads (YES reads the points of the tip shear
// curve)"); the format tables give them to the Python reader, which names
// the option in the same words.
struct Section_Option {
    std::string_view section;
    std::string_view option;
    std::string_view reads;  // what the option's other value reads
};
std::span<const Section_Option> Section_Options();

// The line as it must be written: the keyword, and a blank and the value
// word when it has one.
std::string Option_Line_Text(const Option_Line& option);

}  // namespace korva
