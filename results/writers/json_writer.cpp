/*
 * Builds JSON text in w.out, with a stack of open levels that decides commas, line breaks and
 * indents. A key sets after_key, and the next value clears it and takes no separator; any other
 * value gets its separator from the innermost level. Nesting is not checked: callers pair each
 * begin with its end, and write a key or an end only while a level is open.
 */
#include "results/writers/json_writer.h"

#include <cmath>

#include "results/text/number_text.h"
#include "results/text/utf8_text.h"

namespace korva_results {

namespace {

void New_Line(Json_Writer& w) {
    w.out += '\n';
    w.out.append(2 * w.levels.size(), ' ');
}

// Before a value: the comma and line break of an array element; nothing
// after a key.
void Before_Value(Json_Writer& w) {
    if (w.after_key) {
        w.after_key = false;
        return;
    }
    // A value outside all levels is the document itself and needs no separator.
    if (w.levels.empty()) return;
    Json_Writer::Level& level = w.levels.back();
    if (!level.first) w.out += level.one_line ? ", " : ",";
    if (!level.one_line) New_Line(w);
    level.first = false;
}

void Close(Json_Writer& w, char bracket) {
    // A copy, since pop_back destroys the element. Popping before New_Line puts the bracket at the
    // parent's indent; an empty level closes at once, as [] or {}.
    const Json_Writer::Level level = w.levels.back();
    w.levels.pop_back();
    if (!level.first && !level.one_line) New_Line(w);
    w.out += bracket;
}

}  // namespace

void Json_Begin_Object(Json_Writer& w, bool one_line) {
    // Must come before the push, so that the comma and indent are those of the enclosing level.
    Before_Value(w);
    w.out += '{';
    w.levels.push_back({true, one_line});
}

void Json_End_Object(Json_Writer& w) { Close(w, '}'); }

void Json_Begin_Array(Json_Writer& w, bool one_line) {
    Before_Value(w);
    w.out += '[';
    w.levels.push_back({true, one_line});
}

void Json_End_Array(Json_Writer& w) { Close(w, ']'); }

// Sets its own separator; exactly one value has to follow, or after_key would suppress the
// separator of a later one.
void Json_Key(Json_Writer& w, std::string_view key) {
    Json_Writer::Level& level = w.levels.back();
    if (!level.first) w.out += level.one_line ? ", " : ",";
    if (!level.one_line) New_Line(w);
    level.first = false;
    w.out += '"';
    Append_Json_Escaped(w.out, key);
    w.out += "\": ";
    w.after_key = true;
}

void Json_Number(Json_Writer& w, double value) {
    Before_Value(w);
    if (std::isfinite(value))
        Append_Shortest(w.out, value);
    else
        w.out += "null";
}

void Json_Integer(Json_Writer& w, long long value) {
    Before_Value(w);
    w.out += std::to_string(value);
}

void Json_Bool(Json_Writer& w, bool value) {
    Before_Value(w);
    w.out += value ? "true" : "false";
}

void Json_Null(Json_Writer& w) {
    Before_Value(w);
    w.out += "null";
}

void Json_String(Json_Writer& w, std::string_view text) {
    Before_Value(w);
    w.out += '"';
    Append_Json_Escaped(w.out, text);
    w.out += '"';
}

void Append_Json_Escaped(std::string& out, std::string_view text) {
    static const char* const kHex = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::size_t n = Utf8_Length(text, i); n > 0) {
            out.append(text.substr(i, n));
            i += n - 1;
        } else {
            out += "\xEF\xBF\xBD";  // U+FFFD: the input's own bytes were not UTF-8
        }
    }
}

}  // namespace korva_results
