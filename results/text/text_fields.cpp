/*
 * Cuts fixed-column report text into lines, blank-trimmed fields, numbers and table cells. For a
 * table, Rule_Spans turns the rule line into column positions, which Cell then applies to the rows
 * and Heading_Text to the lines of the heading. Real numbers go through Parse_Real, which tries
 * Read_Short_Decimal first and falls back to a normalised copy of the text. The functions share no
 * state, but the views they return point into the caller's text, which must outlive them.
 */
#include "results/text/text_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/number_conversion.h"
#include "results/text/no_value.h"
#include "results/text/number_text.h"

namespace korva_results {

// A final '\n' ends the last line and opens no empty one after it: "a\nb\n" gives two lines. Text
// that is empty gives none and still counts as complete.
Text_Lines Split_Lines(std::string_view text) {
    Text_Lines out;
    // Counted first, so that the list is made once at its size: a list
    // that grows by doubling touches twice the memory, and a report of a
    // large run has thousands of lines.
    out.lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            out.lines.push_back(text.substr(start));
            // The unfinished line is kept, with a '\r' at its end if it has one, so a caller that
            // needs whole lines must look at this flag.
            out.last_line_complete = false;
            break;
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.lines.push_back(line);
        start = end + 1;
    }
    return out;
}

// Strips blanks only; tabs and '\r' stay and will make a number parse fail.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string_view Trim_Right(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

bool Starts_With(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool Parse_Real(std::string_view text, char decimal, double& value) {
    value = kNone;
    text = Trim(text);
    if (text.empty()) return false;
    if (Starts_With(text, "Not-a") || text == "NaN") return true;
    // Writes `value` only when it succeeds, so the NaN set above survives a refusal, for example
    // of more than fifteen digits.
    if (Read_Short_Decimal(text, decimal, value)) return true;
    // At most a sign, digits, one decimal character and an exponent; copied
    // into a small buffer where the decimal becomes a point and an exponent
    // without its letter gets one.
    char buffer[64];
    std::size_t n = 0;
    bool digits = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One character can add two to the buffer, an 'E' and the sign itself, so room for both is
        // checked first.
        if (n + 2 >= sizeof buffer) return false;
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == decimal) {
            c = '.';
        } else if ((c == '+' || c == '-') && i > 0 && text[i - 1] != 'E' && text[i - 1] != 'e') {
            // A sign inside the number, with no exponent letter before it, starts the exponent:
            // "1.0000000+100" becomes "1.0000000E+100".
            buffer[n++] = 'E';
        } else if (c != '+' && c != '-' && c != 'E' && c != 'e') {
            return false;
        }
        buffer[n++] = c;
    }
    if (!digits) return false;
    const char* first = buffer;
    if (*first == '+') ++first;
    double parsed = 0.0;
    const auto [end, error] = korva::From_Chars(first, buffer + n, parsed);
    // The whole text must be used up, so "1.2.3" is refused; `value` is still NaN then, as only
    // `parsed` was written.
    if (error != std::errc() || end != buffer + n) return false;
    value = parsed;
    return true;
}

// The result can be ignored because Parse_Real leaves NaN on failure.
double Real_Or_None(std::string_view text, char decimal) {
    double value = kNone;
    Parse_Real(text, decimal, value);
    return value;
}

int As_Count(double v) {
    // Compared before the cast: NaN fails every comparison.
    return v >= 0.0 && v <= kMaxCount && v == std::floor(v) ? static_cast<int>(v) : kNoCount;
}

// The trimmed text must be a number throughout and fit an int: "12a" and "+5" both give
// `fallback`.
int Parse_Integer(std::string_view text, int fallback) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

bool Value_After_Equals(std::string_view line, char decimal, double& value, std::string* unit) {
    value = kNone;
    // The first "=" followed by a number: "Plastic Moment Capacity = Fy Z = 13808.in-kip".
    for (std::size_t equals = line.find('='); equals != std::string_view::npos; equals = line.find('=', equals + 1)) {
        const std::string_view rest = Trim(line.substr(equals + 1));
        // The number ends at a blank, or where a unit was written straight
        // after it.
        std::size_t end = 0;
        while (end < rest.size() && rest[end] != ' ') ++end;
        while (end > 0 && !Parse_Real(rest.substr(0, end), decimal, value)) --end;
        // The token was shortened until it parsed: "Fy" shrinks to nothing, so the next "=" is
        // tried, where "13808.in-kip" shrinks to "13808." and leaves "in-kip" as the unit. When no
        // "=" yields a number, `unit` is left untouched.
        if (end == 0) continue;
        if (unit) *unit = std::string(Trim(rest.substr(end)));
        return true;
    }
    value = kNone;
    return false;
}

bool Is_Rule_Line(std::string_view line) {
    line = Trim_Right(line);
    if (line.size() < 3) return false;
    int dashes = 0;
    for (char c : line) {
        if (c == '-')
            ++dashes;
        else if (c != ' ')
            return false;
    }
    // An unbroken run of dashes from the first column is not taken for a table rule; a leading
    // blank is enough to make it one, as only the right end was trimmed.
    return dashes >= 3 && line.find(' ') != std::string_view::npos;
}

// Positions are half-open: "--- ----" gives 0 to 3 and 4 to 8.
std::vector<Span> Rule_Spans(std::string_view rule) {
    std::vector<Span> spans;
    std::size_t i = 0;
    while (i < rule.size()) {
        if (rule[i] != '-') {
            ++i;
            continue;
        }
        Span s;
        s.begin = i;
        while (i < rule.size() && rule[i] == '-') ++i;
        s.end = i;
        spans.push_back(s);
    }
    return spans;
}

// The cell comes back untrimmed, and empty when the line stops before the column or the column
// does not exist.
std::string_view Cell(std::string_view line, const std::vector<Span>& spans, std::size_t i) {
    if (i >= spans.size() || spans[i].begin >= line.size()) return {};
    const std::size_t end = i + 1 < spans.size() ? spans[i + 1].begin : line.size();
    return line.substr(spans[i].begin, end - spans[i].begin);
}

std::string Heading_Text(const std::vector<std::string_view>& heading_lines, const std::vector<Span>& spans,
                         std::size_t i) {
    std::string out;
    for (std::string_view line : heading_lines) {
        if (i >= spans.size() || spans[i].begin >= line.size()) continue;
        // Cut at the last dash, unlike Cell, so heading text over the gap between columns is
        // dropped.
        const std::string_view cell = line.substr(spans[i].begin, spans[i].end - spans[i].begin);
        std::size_t k = 0;
        while (k < cell.size()) {
            while (k < cell.size() && cell[k] == ' ') ++k;
            const std::size_t start = k;
            while (k < cell.size() && cell[k] != ' ') ++k;
            if (k > start) {
                if (!out.empty()) out += ' ';
                out.append(cell.substr(start, k - start));
            }
        }
    }
    return out;
}

}  // namespace korva_results
