/*
 * Words the input reader's errors and warnings, sends them to the report and the runtime-message
 * file, and finds characters outside ASCII on a line. An error is written from the message table
 * first and then raised under the same id; a warning is built as a list of lines, written through
 * Write_Input_Block and registered with the first line it names. Line_Characters turns bytes into
 * code points, First_Non_ASCII takes the column from their positions, and Character_Name words the
 * code point for the error.
 */
#include "input/input_messages.h"

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "output/warnings.h"

namespace korva {

// The report is written once whatever the order. The two tests only place the runtime copy before
// or after it; Report_Only matches neither, so the runtime file gets nothing.
void Write_Input_Block(Block_Files files, std::span<const std::string> lines) {
    if (files == Block_Files::Runtime_Then_Report)
        for (const std::string& text : lines) Write_Runtime_Line(text);
    for (const std::string& text : lines) Write_Text_Line(text);
    if (files == Block_Files::Report_Then_Runtime)
        for (const std::string& text : lines) Write_Runtime_Line(text);
}

void Report_Unrecognized_Line(const std::string& line, const std::vector<std::string>& solution) {
    // The solution lines come from the caller and not from the message table, so a callback writes
    // them, to the file that its flag selects.
    Write_Message_With(Msg::unrecognized_line, {{"line", Fixed_Text(line, 256)}}, [&solution](int, bool report) {
        for (const std::string& text : solution) report ? Write_Text_Line(text) : Write_Runtime_Line(text);
    });
    Report_Message_Error(Msg::unrecognized_line);
}

// Only reports: the caller compares count with capacity, and must do so before it stores anything.
void Report_Count_Beyond_Capacity(const std::string& what, int count, int capacity) {
    Write_Message(Msg::count_beyond_capacity,
                  {{"what", what}, {"count", Format_I0(count)}, {"capacity", Format_I0(capacity)}});
    Report_Message_Error(Msg::count_beyond_capacity);
}

void Report_Unacceptable_Input(const std::string& problem, const std::string& solution) {
    Write_Message(Msg::unacceptable_input, {{"problem", problem}, {"solution", solution}});
    Report_Message_Error(Msg::unacceptable_input);
}

std::u32string Line_Characters(std::string_view line) {
    std::u32string characters;
    std::size_t i = 0;
    while (i < line.size()) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        int follow = 0;
        char32_t code = lead;
        // The lead byte tells how many bytes follow and gives the top bits of the code. For E2 80
        // 83 follow is 2 and code starts at 2, becomes 0x80 with the second byte and 0x2003 with
        // the third.
        if (lead >= 0xF0 && lead < 0xF8) {
            follow = 3;
            code = lead & 0x07u;
        } else if (lead >= 0xE0) {
            follow = 2;
            code = lead & 0x0Fu;
        } else if (lead >= 0xC0) {
            follow = 1;
            code = lead & 0x1Fu;
        }
        // Bytes from F8 up have passed the E0 test above and been given two followers, which is
        // undone here; 80 to BF are continuation bytes with no lead before them.
        if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0)) {
            follow = 0;  // starts no character: the byte alone
            code = lead;
        }
        std::size_t j = i + 1;
        for (int k = 0; k < follow; ++k, ++j) {
            if (j >= line.size() || (static_cast<unsigned char>(line[j]) & 0xC0u) != 0x80u) {
                // Marks a sequence that the line's end or a byte of another kind cuts short. Only
                // the lead is then consumed, so the byte that broke it is read afresh: C3 41 gives
                // C3, then the letter A.
                follow = -1;
                break;
            }
            code = (code << 6) | (static_cast<unsigned char>(line[j]) & 0x3Fu);
        }
        if (follow < 0) {
            characters.push_back(lead);  // a cut sequence: its lead byte alone
            ++i;
        } else {
            characters.push_back(code);
            i = j;
        }
    }
    return characters;
}

Non_ASCII_Character First_Non_ASCII(std::string_view line) {
    const std::u32string characters = Line_Characters(line);
    // A byte that starts no valid sequence is found too, since it is passed on by its own value: a
    // lone E9 is named U+00E9.
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i] > 0x7F) return {static_cast<int>(i) + 1, characters[i]};
    return {};
}

std::string Character_Name(char32_t code) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string hex;
    // Digits are put in front, lowest first, until the code is used up and there are at least
    // four: A0 gives 00A0, while 1F600 keeps its five.
    for (char32_t c = code; c != 0 || hex.size() < 4; c >>= 4) hex.insert(hex.begin(), kHex[c & 0xFu]);
    std::string name = "U+" + hex;
    if (code == 0x00A0 || code == 0x202F) return name + " (a no-break space)";
    if (code == 0x3000 || (code >= 0x2000 && code <= 0x200B)) return name + " (a space of typesetting)";
    if (code == 0xFEFF) return name + " (a byte-order mark)";
    if (code == 0x2212 || (code >= 0x2010 && code <= 0x2015)) return name + " (a dash, not the ASCII minus)";
    if ((code >= 0x0660 && code <= 0x0669) || (code >= 0x06F0 && code <= 0x06F9) ||
        (code >= 0x0966 && code <= 0x096F) || (code >= 0xFF10 && code <= 0xFF19))
        return name + " (a digit of another script)";
    return name;
}

void Report_Non_ASCII_Character(const Non_ASCII_Character& at, std::string_view what, const std::string& solution) {
    Write_Message(Msg::non_ascii_character, {{"what", what},
                                             {"character", Character_Name(at.code)},
                                             {"column", Format_I0(at.column)},
                                             {"solution", solution}});
    Report_Message_Error(Msg::non_ascii_character);
}

void Warn_Of_Input_Lines(int code, const std::string& title, const std::vector<std::string>& text,
                         const std::vector<Warned_Line>& lines) {
    std::vector<std::string> block = {"", title, ""};
    block.insert(block.end(), text.begin(), text.end());
    for (const Warned_Line& line : lines) {
        block.push_back("");
        block.push_back("Line " + Format_I0(line.number) + " of the input data file:");
        block.push_back(line.text);
    }
    block.push_back("");
    Write_Input_Block(Block_Files::Runtime_Then_Report, block);
    Warning_Place place;
    place.i_Line = lines.empty() ? 0 : lines.front().number;
    Register_Warning(code, place);
}

void Raise_Input_Error(Msg id, Message_Fields fields, Message_Files files) {
    Write_Message(id, fields, files);
    Report_Message_Error(id);
}

void Warn_Of_Input_Lines(Msg id, Message_Fields fields, const std::vector<Warned_Line>& lines) {
    // The number in the table row becomes the registered warning code, and the fields are filled
    // into the text before the other overload prints it.
    const Message_Row& row = Message_Row_Of(id);
    Warn_Of_Input_Lines(row.number, std::string(row.title), Message_Lines(id, fields), lines);
}

}  // namespace korva
