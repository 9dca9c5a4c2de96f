#include "input/field_reader.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "output/run_records.h"

namespace korva {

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

Field_Target Text_Target(std::string& value, int length) {
    Field_Target t;
    t.kind = Target_Kind::Text;
    t.text = &value;
    t.text_length = length;
    return t;
}

namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }
bool Ends_Unquoted(char c) { return Is_Blank(c) || c == ',' || c == '/'; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// A quoted value starting at line[pos] (the opening quote). A doubled quote
// inside stands for one; a missing closing quote takes the rest of the line.
std::string Read_Quoted(const std::string& line, std::size_t& pos) {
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
        if (p - pos >= 9) return false;
        r = r * 10 + (line[p] - '0');
        ++p;
    }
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
            expecting_value = true;
            ++pos;
            continue;
        }
        if (c == '/') {
            Field_Item slash;
            slash.kind = Item_Kind::Slash;
            items.push_back(slash);
            break;
        }
        Field_Item item;
        std::size_t after = pos;
        if (Leading_Repeat(line, pos, item.repeat, after)) {
            pos = after;
            if (pos >= line.size() || Ends_Unquoted(line[pos])) {
                item.kind = Item_Kind::Null;
                items.push_back(item);
                expecting_value = false;
                continue;
            }
        }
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
    after_value = !expecting_value;
    return items;
}

bool Parse_Integer_Item(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    long long parsed = 0;
    auto [end, ec] = std::from_chars(first, last, parsed);
    if (ec != std::errc() || end != last) return false;
    if (parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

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
    int integer_digits = 0;       // significant digits before the point
    int leading_fraction_zeros = 0;
    bool seen_significant = false;
    while (p < n && Is_Digit(text[p])) {
        if (text[p] != '0') seen_significant = true;
        if (seen_significant) ++integer_digits;
        number.push_back(text[p++]);
        ++digits;
    }
    if (p < n && text[p] == '.') {
        number.push_back('.');
        ++p;
        while (p < n && Is_Digit(text[p])) {
            if (text[p] != '0') seen_significant = true;
            if (!seen_significant) ++leading_fraction_zeros;
            number.push_back(text[p++]);
            ++digits;
        }
    }
    if (digits == 0) return false;
    long long exponent = 0;
    if (p < n && (text[p] == 'E' || text[p] == 'e' || text[p] == 'D' || text[p] == 'd')) {
        number.push_back('e');
        ++p;
        bool negative = false;
        if (p < n && (text[p] == '+' || text[p] == '-')) {
            negative = text[p] == '-';
            number.push_back(text[p++]);
        }
        const std::size_t exponent_start = p;
        while (p < n && Is_Digit(text[p])) {
            if (exponent < 100000) exponent = exponent * 10 + (text[p] - '0');
            number.push_back(text[p++]);
        }
        if (p == exponent_start) return false;
        if (negative) exponent = -exponent;
    }
    if (p != n) return false;
    if (!seen_significant) {
        value = 0.0;
        return true;
    }
    double parsed = 0.0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (end != number.data() + number.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too small to be told from zero is zero; too large is refused.
        const long long magnitude =
            integer_digits > 0 ? exponent + integer_digits : exponent - leading_fraction_zeros;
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
            if (item.quoted || !Parse_Integer_Item(item.text, v)) return Field_Status::Bad_Value;
            *target.integer = v;
            return Field_Status::Ok;
        }
        case Target_Kind::Real: {
            double v = 0.0;
            if (item.quoted || !Parse_Real_Item(item.text, v)) return Field_Status::Bad_Value;
            if (std::fabs(v) > kLargestInputMagnitude) return Field_Status::Too_Large;
            *target.real = v;
            return Field_Status::Ok;
        }
        case Target_Kind::Text:
            *target.text = Fixed_Text(item.text, target.text_length);
            return Field_Status::Ok;
    }
    return Field_Status::Bad_Value;
}

}  // namespace

Field_Status Read_Free_Format(Text_File& file, std::initializer_list<Field_Target> targets,
                              std::string& failed_line) {
    failed_line.clear();
    const Field_Target* next = targets.begin();
    std::string line;
    bool after_value = false;
    while (next != targets.end()) {
        if (!Read_Line(file, line)) return Field_Status::End_Of_File;
        for (const Field_Item& item : Split_Free_Format_Items(line, after_value)) {
            if (item.kind == Item_Kind::Slash) return Field_Status::Ok;
            for (long long r = item.repeat; r > 0 && next != targets.end(); --r, ++next) {
                if (item.kind == Item_Kind::Null) continue;
                const Field_Status stored = Store_Item(item, *next);
                if (stored != Field_Status::Ok) {
                    failed_line = line;
                    return stored;
                }
            }
            if (next == targets.end()) break;
        }
    }
    return Field_Status::Ok;
}

void Report_Unreadable_Input(Field_Status status, const std::string& line) {
    std::vector<std::string> block = {"", "", "***** Input Error No. 99 *****", ""};
    if (status == Field_Status::End_Of_File) {
        block.push_back("Problem:  The input data file ended before all of its data were read.");
        block.push_back("Solution: Complete the last section of the input data file and end the file");
        block.push_back("          with the line \"END\".");
    } else if (status == Field_Status::Too_Large) {
        block.push_back("Problem:  A value on the following line is larger in magnitude than any quantity of");
        block.push_back("          a pile analysis (the limit is " + Trim(Format_ES(kLargestInputMagnitude, 12, 1, '.')) +
                        "):");
        block.push_back("");
        block.push_back(Fixed_Text(line, 256));
        block.push_back("");
        block.push_back("Solution: Correct the values on this line of the input data file.");
    } else {
        block.push_back("Problem:  A value on the following line cannot be read as the number or text expected:");
        block.push_back("");
        block.push_back(Fixed_Text(line, 256));
        block.push_back("");
        block.push_back("Solution: Correct the values on this line of the input data file.");
    }
    block.push_back("");
    block.push_back("");
    for (const std::string& text : block) Write_Text_Line(text);
    for (const std::string& text : block) Write_Runtime_Line(text);
    Report_Error(Error_Code("INP", 99), 199);
}

bool Read_Input_Values(std::initializer_list<Field_Target> targets) {
    std::string failed_line;
    const Field_Status status = Read_Free_Format(run_files.Input_File, targets, failed_line);
    if (status == Field_Status::Ok) return true;
    Report_Unreadable_Input(status, failed_line);
    return false;
}

bool Read_Input_Line(std::string& line) {
    if (!Read_Line(run_files.Input_File, line)) {
        line = Fixed_Text("", 256);
        Report_Unreadable_Input(Field_Status::End_Of_File, "");
        return false;
    }
    line = Fixed_Text(line, 256);
    return true;
}

}  // namespace korva
