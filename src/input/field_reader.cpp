/*
 * Reads the input in the manner of Fortran list-directed READ: a line is split into items, and
 * these are converted and stored through typed targets, going on to further lines where the rule
 * allows. On top of that, input statements run on the program's input file and keep the current
 * line, the counts read and the first misfitting line in one shared positions record. When a
 * statement fails, the error report draws on that record to name a likely cause further up.
 * Begin_Input_Reading resets the whole record, and Begin_Input_Section clears the notes that
 * belong to one section.
 */
#include "input/field_reader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "common/fortran_format.h"
#include "common/number_conversion.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "records/run_records.h"
#include "input/cause_lines.h"
#include "input/input_messages.h"
#include "input/section_text_lines.h"
#include "records/input_records.h"

namespace korva {

// The target keeps the address of the variable, so the variable must outlive the statement that
// reads into it.
Field_Target Int_Target(int& value) {
    Field_Target t;
    t.kind = Target_Kind::Integer;
    t.integer = &value;
    return t;
}

Field_Target Real_Target(double& value) {
    Field_Target t;
    t.kind = Target_Kind::Real;
    t.real = &value;
    return t;
}

// The length is the fixed size to which Store_Item fits the text, whatever the length of the item
// read.
Field_Target Text_Target(std::string& value, int length) {
    Field_Target t;
    t.kind = Target_Kind::Text;
    t.text = &value;
    t.text_length = length;
    return t;
}

namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }
// A slash ends an unquoted value even with no blank before it, so 3/4 gives the value 3 and then
// the end of the statement. Text holding a blank, comma or slash must be quoted.
bool Ends_Unquoted(char c) { return Is_Blank(c) || c == ',' || c == '/'; }
bool Is_Digit(char c) { return c != '\0' && std::string_view(kInputDigits).find(c) != std::string_view::npos; }
// The accepted letters come from a shared table; Parse_Real_Item writes whichever was found as "e"
// for the conversion.
bool Is_Exponent_Letter(char c) {
    return c != '\0' && std::string_view(kInputExponentLetters).find(c) != std::string_view::npos;
}

// A quoted value starting at line[pos] (the opening quote). A doubled quote
// inside stands for one; a missing closing quote takes the rest of the line.
std::string Read_Quoted(const std::string& line, std::size_t& pos) {
    // On return pos stands just past the closing quote, or at the end of the line when there is
    // none. The text 'pile''s' gives pile's.
    const char quote = line[pos++];
    std::string value;
    while (pos < line.size()) {
        if (line[pos] == quote) {
            if (pos + 1 < line.size() && line[pos + 1] == quote) {
                value.push_back(quote);
                pos += 2;
                continue;
            }
            ++pos;
            return value;
        }
        value.push_back(line[pos++]);
    }
    return value;
}

// A repeat count "r*" at the start of a token: r must be a positive integer
// of sane size, otherwise the token is an ordinary value.
bool Leading_Repeat(const std::string& line, std::size_t pos, long long& repeat, std::size_t& after) {
    std::size_t p = pos;
    long long r = 0;
    while (p < line.size() && Is_Digit(line[p])) {
        // Nine digits at most, so the count stays below 1,000,000,000 and the sum cannot overflow.
        // A longer run of digits is left to be read as an ordinary value.
        if (p - pos >= 9) return false;
        r = r * 10 + (line[p] - '0');
        ++p;
    }
    // Refuses "*5" (no digits), "12" (no star) and "0*7" (count below 1). The outputs are set only
    // on success, so the caller's item keeps its default repeat otherwise.
    if (p == pos || p >= line.size() || line[p] != '*' || r < 1) return false;
    repeat = r;
    after = p + 1;
    return true;
}

}  // namespace

std::vector<Field_Item> Split_Free_Format_Items(const std::string& line) {
    bool after_value = false;
    return Split_Free_Format_Items(line, after_value);
}

std::vector<Field_Item> Split_Free_Format_Items(const std::string& line, bool& after_value) {
    std::vector<Field_Item> items;
    std::size_t pos = 0;
    // A comma where a value was expected (at the start of the statement or
    // right after another comma) marks a null value.
    bool expecting_value = !after_value;
    while (true) {
        while (pos < line.size() && Is_Blank(line[pos])) ++pos;
        if (pos >= line.size()) break;
        const char c = line[pos];
        if (c == ',') {
            if (expecting_value) {
                Field_Item null_item;
                null_item.kind = Item_Kind::Null;
                items.push_back(null_item);
            }
            // Set after a separating comma too, so a second comma directly behind it counts as a
            // null. A comma at the end of the line adds no item yet.
            expecting_value = true;
            ++pos;
            continue;
        }
        if (c == '/') {
            Field_Item slash;
            slash.kind = Item_Kind::Slash;
            items.push_back(slash);
            // Whatever follows the slash is not split at all, so notes may stand there.
            break;
        }
        Field_Item item;
        std::size_t after = pos;
        if (Leading_Repeat(line, pos, item.repeat, after)) {
            pos = after;
            // "3*" with nothing behind it stands for three nulls, which pass over three targets
            // and leave them unchanged.
            if (pos >= line.size() || Ends_Unquoted(line[pos])) {
                item.kind = Item_Kind::Null;
                items.push_back(item);
                // The comma behind "2*" is then a mere separator: 2*,5 gives two nulls and 5, not
                // three nulls.
                expecting_value = false;
                continue;
            }
        }
        // The position is still inside the line: a repeat count that reached the end was dealt
        // with above. The character is no separator either, so an unquoted value has at least one
        // character and the loop moves on.
        if (line[pos] == '\'' || line[pos] == '"') {
            item.text = Read_Quoted(line, pos);
            item.quoted = true;
        } else {
            const std::size_t start = pos;
            while (pos < line.size() && !Ends_Unquoted(line[pos])) ++pos;
            item.text = line.substr(start, pos - start);
        }
        items.push_back(item);
        expecting_value = false;
    }
    // After "1 2" a comma opening the next line only separates; after "1," it marks a null. A
    // blank line hands the state on as it came.
    after_value = !expecting_value;
    return items;
}

bool Parse_Integer_Item(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes no leading plus sign, so it is stepped over here.
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    long long parsed = 0;
    auto [end, ec] = std::from_chars(first, last, parsed);
    // The whole text must be used up, so "3.0" and "12a" are not integers.
    if (ec != std::errc() || end != last) return false;
    // Parsed in the wider type first, so that 3000000000 is refused instead of wrapping. The
    // caller's value is untouched on every refusal.
    if (parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

// Builds a cleaned copy of the number while checking its form, then converts the copy. The digit
// counts taken on the way serve to tell overflow from underflow if the conversion fails.
bool Parse_Real_Item(const std::string& text, double& value) {
    // Checked by hand first: the conversion routine would also take "inf",
    // "nan" and hexadecimal forms, which are not numbers of the input.
    std::string number;
    std::size_t p = 0;
    const std::size_t n = text.size();
    if (p < n && (text[p] == '+' || text[p] == '-')) {
        if (text[p] == '-') number.push_back('-');
        ++p;
    }
    int digits = 0;
    int integer_digits = 0;  // significant digits before the point
    int leading_fraction_zeros = 0;
    bool seen_significant = false;
    while (p < n && Is_Digit(text[p])) {
        if (text[p] != '0') seen_significant = true;
        // Leading zeros are left out, so 0012.5 has two integer digits.
        if (seen_significant) ++integer_digits;
        number.push_back(text[p++]);
        ++digits;
    }
    if (p < n && text[p] == '.') {
        number.push_back('.');
        ++p;
        while (p < n && Is_Digit(text[p])) {
            if (text[p] != '0') seen_significant = true;
            // Counts the zeros between the point and the first significant digit, three for
            // 0.00034. They give the size of a number with no integer digits.
            if (!seen_significant) ++leading_fraction_zeros;
            number.push_back(text[p++]);
            ++digits;
        }
    }
    // Digits on either side of the point will do, so "5." and ".5" pass, while "-", "." and "e5"
    // are refused.
    if (digits == 0) return false;
    long long exponent = 0;
    if (p < n && Is_Exponent_Letter(text[p])) {
        number.push_back('e');
        ++p;
        bool negative = false;
        if (p < n && (text[p] == '+' || text[p] == '-')) {
            negative = text[p] == '-';
            number.push_back(text[p++]);
        }
        const std::size_t exponent_start = p;
        while (p < n && Is_Digit(text[p])) {
            // The running exponent stops growing once it reaches 100000, so a long row of digits
            // cannot overflow it. The copy still gets all of them.
            if (exponent < 100000) exponent = exponent * 10 + (text[p] - '0');
            number.push_back(text[p++]);
        }
        if (p == exponent_start) return false;
        if (negative) exponent = -exponent;
    }
    if (p != n) return false;
    // Zero is settled without converting, so an exponent of any size behind it does no harm, and
    // -0.0 comes out as plain 0.
    if (!seen_significant) {
        value = 0.0;
        return true;
    }
    double parsed = 0.0;
    auto [end, ec] = From_Chars(number.data(), number.data() + number.size(), parsed);
    if (end != number.data() + number.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too small to be told from zero is zero; too large is refused.
        const long long magnitude = integer_digits > 0 ? exponent + integer_digits : exponent - leading_fraction_zeros;
        // The conversion gives the same error for both directions, so the decimal size decides.
        // 1e400 has 1 + 400 = 401 and is refused; 0.001e-400 has -400 - 2 = -402 and becomes zero.
        if (magnitude >= 0) return false;
        value = 0.0;
        return true;
    }
    if (ec != std::errc() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

namespace {

Field_Status Store_Item(const Field_Item& item, const Field_Target& target) {
    switch (target.kind) {
        case Target_Kind::Integer: {
            int v = 0;
            // A quoted number is not a number here: '5' in quotes is a bad value for an integer or
            // real target.
            if (item.quoted || !Parse_Integer_Item(item.text, v)) return Field_Status::Bad_Value;
            *target.integer = v;
            return Field_Status::Ok;
        }
        case Target_Kind::Real: {
            double v = 0.0;
            if (item.quoted || !Parse_Real_Item(item.text, v)) return Field_Status::Bad_Value;
            // Tested before storing, so the target keeps its former value when the limit is
            // passed.
            if (std::fabs(v) > kLargestInputMagnitude) return Field_Status::Too_Large;
            *target.real = v;
            return Field_Status::Ok;
        }
        case Target_Kind::Text: *target.text = Fixed_Text(item.text, target.text_length); return Field_Status::Ok;
    }
    return Field_Status::Bad_Value;
}

}  // namespace

namespace {

// Nulls do not count as values, so trailing commas after the last one read are not reported as
// extra.
bool Has_Values(const std::vector<Field_Item>& items, std::size_t from) {
    for (std::size_t i = from; i < items.size(); ++i) {
        if (items[i].kind == Item_Kind::Slash) return false;
        if (items[i].kind == Item_Kind::Value) return true;
    }
    return false;
}

}  // namespace

// Finds a comma with a digit directly on both sides, outside quotes, and returns the whole word
// around it. Free format would take 3,5 as the two values 3 and 5. It follows that 1,2,3 without
// blanks is caught as well, while "1, 2" is not.
std::string Comma_Between_Digits(const std::string& line) {
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
            // A doubled quote closes and at once reopens the quoted text, so it needs no case of
            // its own.
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ',' && i > 0 && i + 1 < line.size() && Is_Digit(line[i - 1]) && Is_Digit(line[i + 1])) {
            std::size_t first = i - 1;
            while (first > 0 && !Is_Blank(line[first - 1]) && line[first - 1] != '/') --first;
            std::size_t last = i + 1;
            while (last + 1 < line.size() && !Is_Blank(line[last + 1]) && line[last + 1] != '/') ++last;
            return line.substr(first, last - first + 1);
        }
    }
    return "";
}

Field_Status Read_Free_Format(Text_File& file, std::initializer_list<Field_Target> targets, std::string& line,
                              Statement_Rule rule) {
    return Read_Free_Format(file, std::span<const Field_Target>(targets.begin(), targets.size()), line, rule);
}

std::string Left_Over_Values(const std::vector<Field_Item>& items, std::size_t from, long long repeat_left) {
    std::string text;
    const auto add = [&text](const Field_Item& item, long long repeat) {
        if (!text.empty()) text += ' ';
        if (repeat > 1) text += std::to_string(repeat) + "*";
        text += item.quoted ? "'" + item.text + "'" : item.text;
    };
    if (repeat_left > 0 && from > 0 && items[from - 1].kind == Item_Kind::Value) add(items[from - 1], repeat_left);
    for (std::size_t i = from; i < items.size(); ++i) {
        if (items[i].kind == Item_Kind::Slash) break;
        if (items[i].kind == Item_Kind::Value) add(items[i], items[i].repeat);
    }
    return text;
}

// Fills the targets in order and reads at least one line unless there are none. With four targets,
// 2*0.5,,7 stores 0.5 twice, leaves the third unchanged and stores 7 in the fourth. Targets filled
// before a failure keep their new values.
Field_Status Read_Free_Format(Text_File& file, std::span<const Field_Target> targets, std::string& line,
                              Statement_Rule rule, std::string* left_over) {
    if (left_over != nullptr) left_over->clear();
    auto next = targets.begin();
    bool after_value = false;
    bool numbers = false;
    for (const Field_Target& t : targets) numbers = numbers || t.kind != Target_Kind::Text;
    while (next != targets.end()) {
        if (!Read_Line(file, line)) {
            line.clear();
            return Field_Status::End_Of_File;
        }
        // Checked before anything is stored from the line, and only if some target is a number,
        // since such a comma may be ordinary in a line of text.
        if (numbers && !Comma_Between_Digits(line).empty()) return Field_Status::Decimal_Comma;
        const std::vector<Field_Item> items = Split_Free_Format_Items(line, after_value);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Field_Item& item = items[i];
            // The slash ends the statement under every rule, and targets not reached keep what the
            // caller put in them. Defaults must therefore be set before the call.
            if (item.kind == Item_Kind::Slash) return Field_Status::Ok;
            long long r = item.repeat;
            for (; r > 0 && next != targets.end(); --r, ++next) {
                if (item.kind == Item_Kind::Null) continue;
                const Field_Status stored = Store_Item(item, *next);
                // A number spoiled by a character outside ASCII gets its own status, so that the
                // message can point at a character that may look right on the screen.
                if (stored == Field_Status::Bad_Value && next->kind != Target_Kind::Text &&
                    First_Non_ASCII(item.text).column > 0)
                    return Field_Status::Non_ASCII;
                if (stored != Field_Status::Ok) return stored;
            }
            if (next != targets.end()) continue;
            // All targets are full. What is left of a repeated value counts as more, what is left
            // of a repeated null does not.
            const bool more = (r > 0 && item.kind == Item_Kind::Value) || Has_Values(items, i + 1);
            if (rule == Statement_Rule::Alone && more) return Field_Status::Extra_Values;
            if (more && left_over != nullptr) *left_over = Left_Over_Values(items, i + 1, r);
            return Field_Status::Ok;
        }
        // A line that gave values but not all of them is short under the
        // one-line rules; a blank line gives none and is passed over.
        if (rule != Statement_Rule::Free && !items.empty()) return Field_Status::Short_Line;
    }
    return Field_Status::Ok;
}

namespace {

Input_Line_Positions& Positions() { return input_line_positions; }

std::string Solution_For(Field_Status status, std::string_view expected) {
    if (!expected.empty()) {
        if (status == Field_Status::End_Of_File)
            return Message_Text(Msg::solution_file_ended_before, {{"expected", expected}});
        return Message_Text(Msg::solution_line_must_hold, {{"expected", expected}});
    }
    if (status == Field_Status::End_Of_File) return Message_Text(Msg::solution_complete_file, {});
    return Message_Text(Msg::solution_correct_values, {});
}

}  // namespace

namespace {

// The values a line holds, as a read statement would count them (up to a
// slash; "r*c" counts r).
int Values_On_Line(const std::string& line) {
    // Summed in the wider type because repeats can be large: three of 999999999 already pass
    // INT_MAX. Nulls count too, so 1,,2 holds 3.
    long long n = 0;
    for (const Field_Item& item : Split_Free_Format_Items(line)) {
        if (item.kind == Item_Kind::Slash) break;
        n += item.repeat;
    }
    return static_cast<int>(std::min<long long>(n, INT_MAX));
}

// Noted once per section: the first such line is where the records and the
// lines parted.
void Note_Shape_Mismatch(int read) {
    Input_Line_Positions& at = Positions();
    // Zero means that none is noted yet. Later mismatches are ignored until Begin_Input_Section
    // clears the note.
    if (at.i_ShapeMismatchLine > 0) return;
    at.i_ShapeMismatchLine = Current_Input_Line();
    at.i_ShapeMismatchValues = Values_On_Line(at.CurrentLine);
    at.i_ShapeMismatchRead = read;
}

// Whether the current line is a text line of a pile section block ("Rebar
// in circle"): the next block reached where a counted record of numbers was
// still read.
bool Is_Section_Text_Line() {
    const std::string_view text = Keyword_Line_Text(Positions().CurrentLine);
    for (const Section_Text_Line& line : Section_Text_Lines())
        if (text == line.text) return true;
    return false;
}

// "the count on line 35 says 4 points of the user moment-EI curve" for the
// last count of the section read before line `before`; empty when none.
std::string Count_Words(int before, int& count_line) {
    const Input_Line_Positions& at = Positions();
    std::string words;
    count_line = 0;
    std::size_t start = 0;
    for (int i = 1; i <= at.i_NumSectionCounts; ++i) {
        // The descriptions lie in one string, each ended by a line feed, in step with the two
        // arrays, which are counted from 1. Start and end walk through it alongside i.
        const std::size_t end = at.SectionCountWhat.find('\n', start);
        const std::string what = at.SectionCountWhat.substr(start, end - start);
        start = end + 1;
        if (at.i_SectionCountLine(i) >= before) break;
        count_line = at.i_SectionCountLine(i);
        words = Message_Text(Msg::count_words, {{"line", Format_I0(count_line)},
                                                {"count", Format_I0(at.i_SectionCount(i))},
                                                {"what", what}});
    }
    return words;
}

}  // namespace

void Name_Lost_Step_Cause(bool name_count) {
    const int failed = Current_Input_Line();
    const int shape_line = Positions().i_ShapeMismatchLine;
    // A misfit on a line before the failure is the stronger clue and is named first, with the last
    // count ahead of it if there is one. A misfit on the failing line itself explains nothing.
    if (shape_line > 0 && shape_line < failed) {
        int count_line = 0;
        const std::string counted = Count_Words(shape_line, count_line);
        const int read = Positions().i_ShapeMismatchRead;
        Name_Cause("count_line", shape_line,
                   Message_Text(Msg::lost_step_at_line, {{"line", Format_I0(shape_line)},
                                                         {"held", Format_I0(Positions().i_ShapeMismatchValues)},
                                                         {"read", Format_I0(read)},
                                                         {"is_are", read == 1 ? "is" : "are"},
                                                         {"counted", counted.empty() ? std::string() : "; " + counted},
                                                         {"failed", Format_I0(failed)}}));
        return;
    }
    // Without a misfit, the last count is blamed only if the caller has a reason to suspect it.
    if (!name_count) return;
    int count_line = 0;
    const std::string counted = Count_Words(failed, count_line);
    if (counted.empty()) return;
    Name_Cause("count_line", count_line,
               Message_Text(Msg::lost_step_after_count, {{"counted", counted}, {"failed", Format_I0(failed)}}));
}

void Report_Unreadable_Input(Field_Status status, std::string_view expected) {
    if (status == Field_Status::End_Of_File) Positions().b_AtEndOfFile = true;
    const std::string solution = Solution_For(status, expected);
    switch (status) {
        case Field_Status::End_Of_File: Write_Message(Msg::input_ended_early, {{"solution", solution}}); break;
        case Field_Status::Too_Large:
            Write_Message(Msg::value_too_large,
                          {{"limit", Trim(Format_ES(kLargestInputMagnitude, 12, 1, '.'))}, {"solution", solution}});
            break;
        case Field_Status::Short_Line: Write_Message(Msg::line_short_of_values, {{"solution", solution}}); break;
        case Field_Status::Extra_Values: Write_Message(Msg::count_line_extra_values, {{"solution", solution}}); break;
        // This case raises a complete error of its own and returns, so neither a cause nor the
        // general error below is added.
        case Field_Status::Decimal_Comma:
            Raise_Input_Error(Msg::decimal_comma, {{"comma", Comma_Between_Digits(Positions().CurrentLine)}});
            return;
        case Field_Status::Non_ASCII: {
            const Non_ASCII_Character at = First_Non_ASCII(Positions().CurrentLine);
            Write_Message(Msg::non_ascii_in_number, {{"character", Character_Name(at.code)},
                                                     {"column", Format_I0(at.column)},
                                                     {"solution", solution}});
            break;
        }
        default: Write_Message(Msg::unreadable_value, {{"solution", solution}}); break;
    }
    // A line of the section that held more values than were read from it:
    // the reader most likely lost step with the records there. A text line
    // of a section block read for numbers: a counted record left out.
    Name_Lost_Step_Cause(status == Field_Status::Bad_Value && Is_Section_Text_Line());
    Report_Message_Error(Msg::unreadable_value);
}

void Begin_Input_Reading() {
    // Replaces the whole record, so the flag has to be set after the assignment.
    Input_Line_Positions& at = Positions();
    at = Input_Line_Positions{};
    at.b_Reading = true;
}

void End_Input_Reading() {
    // The rest of the record stays, so the last line read and the counts can still be looked up.
    Positions().b_Reading = false;
    Positions().i_RecordLine = 0;
}

bool Read_Input_File_Line(std::string& line) {
    Input_Line_Positions& at = Positions();
    if (!Read_Line(run_files.Input_File, at.CurrentLine)) {
        at.CurrentLine.clear();
        line.clear();
        return false;
    }
    // The mark can stand only at the start of the file. The test relies on Read_Line having
    // already counted the line.
    if (run_files.Input_File.lines_read == 1) Drop_Byte_Order_Mark(at.CurrentLine);
    line = at.CurrentLine;
    return true;
}

Field_Status Read_Input_Statement(std::initializer_list<Field_Target> targets, Statement_Rule rule) {
    return Read_Input_Statement(std::span<const Field_Target>(targets.begin(), targets.size()), rule);
}

namespace {

void Warn_Of_Ignored_Values(const std::string& values) {
    Warn_Of_Input_Lines(Msg::ignored_values, {{"values", values}}, {{Current_Input_Line(), Positions().CurrentLine}});
}

}  // namespace

Field_Status Read_Input_Statement(std::span<const Field_Target> targets, Statement_Rule rule) {
    // The line on which the statement starts, used below to see whether it had to read further.
    const int first = Current_Input_Line() + 1;
    std::string left_over;
    const Field_Status status = Read_Free_Format(run_files.Input_File, targets, Positions().CurrentLine, rule,
                                                 &left_over);
    if (status == Field_Status::Ok && !left_over.empty()) {
        Note_Shape_Mismatch(static_cast<int>(targets.size()));
        Warn_Of_Ignored_Values(left_over);
    }
    // A statement held to one line reads a line before its own only when
    // that line was blank.
    if (status != Field_Status::End_Of_File && Current_Input_Line() > first)
        Positions().i_BlankLineSkipped = Current_Input_Line() - 1;
    return status;
}

bool Read_Input_Values(std::initializer_list<Field_Target> targets, std::string_view expected, Statement_Rule rule) {
    const Field_Status status = Read_Input_Statement(targets, rule);
    if (status == Field_Status::Ok) return true;
    Report_Unreadable_Input(status, expected);
    return false;
}

// The count must stand alone on its line. It is stored before extra values are noticed, so it may
// have changed even when the result is false. Its range is left to the caller.
bool Read_Input_Count(int& count, std::string_view what) {
    const Field_Status status = Read_Input_Statement({Int_Target(count)}, Statement_Rule::Alone);
    if (status == Field_Status::Ok) {
        Input_Line_Positions& at = Positions();
        // Room is kept for eight counts a section. Further ones are read and returned as usual but
        // are not named in messages.
        if (at.i_NumSectionCounts < 8) {
            ++at.i_NumSectionCounts;
            at.i_SectionCountLine(at.i_NumSectionCounts) = Current_Input_Line();
            at.i_SectionCount(at.i_NumSectionCounts) = count;
            // The line feed is what Count_Words splits at, so the description itself must not
            // contain one.
            at.SectionCountWhat.append(what);
            at.SectionCountWhat += '\n';
        }
        return true;
    }
    const std::string number_of = "the number of " + std::string(what);
    if (status == Field_Status::Extra_Values) {
        Report_Unreadable_Input(status, number_of +
                                            " alone (values after it mean that the count line is missing "
                                            "and the count was taken from the first line it counts)");
    } else {
        Report_Unreadable_Input(status, number_of);
    }
    return false;
}

std::string_view Keyword_Line_Text(std::string_view line) {
    // The same 256 characters as in Read_Input_Line, so padding does not matter when lines are
    // compared. The result views the argument and lasts no longer than it does.
    std::size_t n = std::min<std::size_t>(line.size(), 256);
    while (n > 0 && line[n - 1] == ' ') --n;
    return line.substr(0, n);
}

bool Read_Input_Line(std::string& line, std::string_view expected) {
    if (!Read_Input_File_Line(line)) {
        // The caller gets a line of the usual fixed length even at the end of the file.
        line = Fixed_Text("", 256);
        Report_Unreadable_Input(Field_Status::End_Of_File, expected);
        return false;
    }
    // A carriage return ends a line only right before its line feed. One
    // alone inside a line is the line end of another system (an editor shows
    // two lines there), and the line would be taken whole, the CR within it.
    if (line.find('\r') != std::string::npos) {
        line = Fixed_Text(line, 256);
        Raise_Input_Error(Msg::carriage_return_in_line);
        return false;
    }
    line = Fixed_Text(line, 256);
    return true;
}

void Begin_Input_Section() {
    Input_Line_Positions& at = Positions();
    // Clears what Note_Shape_Mismatch and Read_Input_Count gathered, so that a failure in this
    // section is not blamed on a line of an earlier one.
    at.i_BlankLineSkipped = 0;
    at.i_ShapeMismatchLine = at.i_ShapeMismatchValues = at.i_ShapeMismatchRead = 0;
    at.i_NumSectionCounts = 0;
    at.SectionCountWhat.clear();
}

void Name_Input_Record_Line(int line) { Positions().i_RecordLine = line; }

void Hold_Input_Record_Line(int line) { Positions().i_HeldLine = line; }

// The number of the last line read, so during a failed statement it is the line that failed.
int Current_Input_Line() { return static_cast<int>(run_files.Input_File.lines_read); }

}  // namespace korva
