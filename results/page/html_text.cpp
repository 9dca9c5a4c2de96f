/*
 * Turns the model's strings and numbers into text for the HTML page, mostly by appending to the
 * caller's string. Append_Heading escapes what it writes, but the functions that return units,
 * labels and column headings give plain text, which a caller must still escape before it goes into
 * HTML. No state is kept between calls.
 */
#include "results/page/html_text.h"

#include <cmath>

#include "results/text/number_text.h"
#include "results/text/utf8_text.h"

namespace korva_results {

void Append_Html_Escaped(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '&': out += "&amp;"; continue;
            case '<': out += "&lt;"; continue;
            case '>': out += "&gt;"; continue;
            case '"': out += "&quot;"; continue;
            case '\'': out += "&#39;"; continue;
            default: break;
        }
        if (c < 0x80) {
            // Control characters other than line breaks and tabs have no place in a page.
            out += (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F ? ' ' : static_cast<char>(c);
        } else if (const std::size_t n = Utf8_Length(text, i); n > 0) {
            // Copies a whole valid sequence at once. For two bytes, i moves on by one here and by
            // one more in the loop.
            out.append(text.substr(i, n));
            i += n - 1;
        } else {
            // Only one byte is passed over, so each bad byte gets its own replacement character.
            out += "\xEF\xBF\xBD";
        }
    }
}

std::string Html_Escaped(std::string_view text) {
    std::string out;
    Append_Html_Escaped(out, text);
    return out;
}

std::string Unit_Text(std::string_view unit) {
    std::string out;
    for (std::size_t i = 0; i < unit.size(); ++i) {
        // Only squares and cubes are raised; "in^4" stays as it is.
        if (unit[i] == '^' && i + 1 < unit.size() && (unit[i + 1] == '2' || unit[i + 1] == '3')) {
            out += unit[i + 1] == '2' ? "\xC2\xB2" : "\xC2\xB3";
            ++i;
        } else {
            out += unit[i];
        }
    }
    return out;
}

std::string Label_With_Unit(std::string_view name, std::string_view unit) {
    std::string out(name);
    if (!unit.empty()) out += " (" + Unit_Text(unit) + ")";
    return out;
}

void Append_Heading(std::string& out, std::string_view name, std::string_view unit) {
    Append_Html_Escaped(out, name);
    if (unit.empty()) return;
    out += " <span class=\"unit\">(";
    Append_Html_Escaped(out, Unit_Text(unit));
    out += ")</span>";
}

std::string Heading_Of(std::string_view column_name) {
    std::string out(column_name);
    for (char& c : out)
        if (c == '_') c = ' ';
    // Changes ASCII letters only, independent of the locale; a name starting with a digit is left
    // alone.
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

void Append_Number(std::string& out, double value) {
    if (std::isfinite(value)) Append_Shortest(out, value);
}

std::string Number_Text(double value) {
    std::string out;
    Append_Number(out, value);
    return out;
}

}  // namespace korva_results
