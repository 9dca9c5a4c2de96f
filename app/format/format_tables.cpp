#include "format/format_tables.h"

#include "input/input_keywords.h"
#include "run/signature.h"
#include "results/json_writer.h"

namespace korva_format {

namespace {

using namespace korva_results;

void Write_Section_Keywords(Json_Writer& w) {
    Json_Key(w, "section_keywords");
    Json_Begin_Array(w);
    for (const korva::Section_Keyword& s : korva::Input_Section_Keywords()) Json_String(w, s.keyword);
    Json_End_Array(w);
}

void Write_Option_Lines(Json_Writer& w) {
    Json_Key(w, "option_lines");
    Json_Begin_Array(w);
    for (const korva::Option_Line& o : korva::Option_Lines()) {
        Json_Begin_Object(w, true);
        Json_Key(w, "keyword");
        Json_String(w, o.keyword);
        Json_Key(w, "value_word");
        Json_String(w, o.value_word);
        Json_Key(w, "value_line");
        Json_String(w, o.value_line);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

}  // namespace

std::string Format_Tables_Json() {
    Json_Writer w;
    Json_Begin_Object(w);
    Json_Key(w, "signature");
    Json_String(w, korva::kInputSignature);
    Write_Section_Keywords(w);
    Write_Option_Lines(w);
    Json_End_Object(w);
    w.out.push_back('\n');
    return w.out;
}

}  // namespace korva_format
