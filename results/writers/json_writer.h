#pragma once
// A small streaming JSON writer: objects and arrays opened and closed in
// order, two-blank indents; small objects and rows of numbers on one line
// when asked.
#include <string>
#include <string_view>
#include <vector>

#include "results/files/output_stream.h"
#include "results/text/number_text.h"

namespace korva_results {

struct Json_Writer {
    std::string out;
    Output_Stream* file = nullptr;        // where `out` goes piece by piece; null to keep it whole
    std::vector<Kept_Number_Texts> kept;  // by column, from one table to the next
    struct Level {
        bool first = true;
        bool one_line = false;
    };
    std::vector<Level> levels;
    bool after_key = false;
};

void Json_Begin_Object(Json_Writer& w, bool one_line = false);
void Json_End_Object(Json_Writer& w);
void Json_Begin_Array(Json_Writer& w, bool one_line = false);
void Json_End_Array(Json_Writer& w);
void Json_Key(Json_Writer& w, std::string_view key);
// A number; NaN and infinities are written as null.
void Json_Number(Json_Writer& w, double value);
void Json_Integer(Json_Writer& w, long long value);
void Json_Bool(Json_Writer& w, bool value);
void Json_Null(Json_Writer& w);
// A string; bytes that are not UTF-8 become U+FFFD.
void Json_String(Json_Writer& w, std::string_view text);

// Appends text as the body of a JSON string (without the quotes).
void Append_Json_Escaped(std::string& out, std::string_view text);

}  // namespace korva_results
