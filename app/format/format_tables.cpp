/*
 * Gathers the constants and tables declared in the korva namespace into one JSON text, so that the
 * text follows them when they change. Format_Tables_Json owns the writer and opens the root
 * object; each helper appends one key with its value to that same writer, so it may be called only
 * while the root is open. Order of calls is the order of members in the text, and every begin
 * needs its own end before the helper returns.
 */
#include "format/format_tables.h"

#include "input/field_reader.h"
#include "input/input_keywords.h"
#include "input/plausible_ranges.h"
#include "input/option_spelling.h"
#include "input/section_text_lines.h"
#include "run/signature.h"
#include "results/json_writer.h"

namespace korva_format {

namespace {

using namespace korva_results;

// Starts with a key, so the writer must stand inside an object, not an array. The entries keep the
// table's order.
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
        // All three keys are written for each entry, whatever its fields hold, so the objects have
        // one shape.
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

// The typical ranges of the input values, by unit system, with the floor
// below which a value is refused and the likely slips the warnings name.
void Write_Plausible_Ranges(Json_Writer& w) {
    Json_Key(w, "plausible_ranges");
    Json_Begin_Array(w);
    for (const korva::Plausible_Range& r : korva::Plausible_Ranges()) {
        Json_Begin_Object(w, true);
        Json_Key(w, "key");
        Json_String(w, r.key);
        Json_Key(w, "quantity");
        Json_String(w, r.quantity);
        Json_Key(w, "us");
        // Read by position: low, high, then the unit as text. The si array below has the same
        // layout, so the two must change together.
        Json_Begin_Array(w, true);
        Json_Number(w, r.us_low);
        Json_Number(w, r.us_high);
        Json_String(w, r.us_unit);
        Json_End_Array(w);
        Json_Key(w, "si");
        Json_Begin_Array(w, true);
        Json_Number(w, r.si_low);
        Json_Number(w, r.si_high);
        Json_String(w, r.si_unit);
        Json_End_Array(w);
        Json_Key(w, "zero_passes");
        Json_Bool(w, r.zero_passes);
        Json_Key(w, "floor");
        // A value of the enumeration without a branch here comes out as "none", so a new kind of
        // floor needs its own word in this chain.
        Json_String(w, r.floor == korva::Value_Floor::Positive       ? "positive"
                       : r.floor == korva::Value_Floor::Not_Negative ? "not_negative"
                                                                     : "none");
        Json_Key(w, "slips");
        Json_Begin_Array(w, true);
        // The place in the array tells which slip a text is: low US, low SI, high US, high SI.
        // None is skipped, since leaving one out would shift those after it.
        for (const std::string_view slip : {r.slip_low_us, r.slip_low_si, r.slip_high_us, r.slip_high_si})
            Json_String(w, slip);
        Json_End_Array(w);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

// When a line of OPTIONS that is no option line is refused as a near miss of
// one, and when it is passed over.
void Write_Option_Spelling(Json_Writer& w) {
    Json_Key(w, "option_spelling");
    Json_Begin_Object(w, true);
    Json_Key(w, "most_edits");
    Json_Integer(w, korva::kMostOptionEdits);
    Json_Key(w, "one_edit_below_length");
    Json_Integer(w, korva::kOptionLengthForTwoEdits);
    Json_End_Object(w);
}

void Write_Interaction_Codes(Json_Writer& w) {
    Json_Key(w, "interaction_codes");
    Json_Begin_Array(w, true);
    for (const korva::Interaction_Code& c : korva::Interaction_Codes()) Json_String(w, c.name);
    Json_End_Array(w);
}

// The text lines of the pile section blocks, by what each chooses.
void Write_Section_Text_Lines(Json_Writer& w) {
    Json_Key(w, "section_text_lines");
    Json_Begin_Object(w);
    for (const korva::Section_Text_Line& line : korva::Section_Text_Lines()) {
        // The table's names become the keys here, so two entries with one name would write the
        // same key twice.
        Json_Key(w, line.name);
        Json_String(w, line.text);
    }
    Json_End_Object(w);
}

// What the free-format reader takes as a number.
void Write_Numbers(Json_Writer& w) {
    Json_Key(w, "numbers");
    Json_Begin_Object(w, true);
    Json_Key(w, "largest_magnitude");
    Json_Number(w, korva::kLargestInputMagnitude);
    Json_Key(w, "digits");
    Json_String(w, korva::kInputDigits);
    Json_Key(w, "exponent_letters");
    Json_String(w, korva::kInputExponentLetters);
    Json_End_Object(w);
}

}  // namespace

// A new table needs its helper called between the root's begin and end; defining it above is not
// enough.
std::string Format_Tables_Json() {
    Json_Writer w;
    Json_Begin_Object(w);
    Json_Key(w, "signature");
    Json_String(w, korva::kInputSignature);
    Write_Section_Keywords(w);
    Write_Option_Lines(w);
    Write_Plausible_Ranges(w);
    Write_Option_Spelling(w);
    Write_Interaction_Codes(w);
    Write_Numbers(w);
    Write_Section_Text_Lines(w);
    Json_End_Object(w);
    // Added to the finished text itself, once the root is closed, so that the newline stands
    // outside the JSON value.
    w.out.push_back('\n');
    return w.out;
}

}  // namespace korva_format
