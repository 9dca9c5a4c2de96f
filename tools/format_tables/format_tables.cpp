#include "tools/format_tables/format_tables.h"

#include <span>
#include <string>
#include <string_view>

#include "input/cause_lines.h"
#include "input/criterion_descriptors.h"
#include "input/data_lines.h"
#include "input/field_reader.h"
#include "input/input_keywords.h"
#include "input/plausible_ranges.h"
#include "input/ratio_checks.h"
#include "input/option_spelling.h"
#include "input/section_text_lines.h"
#include "output/message_table.h"
#include "run/signature.h"
#include "results/writers/json_writer.h"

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

// The sections whose data an option reads or leaves unread (the reader's
// table), for the Python reader's message on a line such a section left unread.
void Write_Section_Options(Json_Writer& w) {
    Json_Key(w, "section_options");
    Json_Begin_Array(w);
    for (const korva::Section_Option& o : korva::Section_Options()) {
        Json_Begin_Object(w, true);
        Json_Key(w, "section");
        Json_String(w, o.section);
        Json_Key(w, "option");
        Json_String(w, o.option);
        Json_Key(w, "reads");
        Json_String(w, o.reads);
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
        Json_String(w, r.floor == korva::Value_Floor::Positive       ? "positive"
                       : r.floor == korva::Value_Floor::Not_Negative ? "not_negative"
                                                                     : "none");
        Json_Key(w, "slips");
        Json_Begin_Array(w, true);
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

std::string_view Type_Word(korva::Value_Type type) {
    switch (type) {
        case korva::Value_Type::Integer: return "integer";
        case korva::Value_Type::Text: return "text";
        case korva::Value_Type::Real: break;
    }
    return "real";
}

std::string_view Kind_Word(korva::Line_Kind kind) {
    switch (kind) {
        case korva::Line_Kind::Text: return "text";
        case korva::Line_Kind::Keyword: return "keyword";
        case korva::Line_Kind::Values: break;
    }
    return "values";
}

// One of each unit of the input file in SI base units (m, N, Pa, rad), by
// which the page turns a value from one unit system to the other. Degrees,
// blow counts, percentages and ratios are the same number in both and have
// none.
constexpr double kPoundForce = 4.4482216152605, kInch = 0.0254, kFoot = 0.3048;

struct Unit_Factor {
    std::string_view unit;
    double factor;
};

constexpr Unit_Factor kUnitFactors[] = {
    {"ft", kFoot},
    {"in", kInch},
    {"m", 1.0},
    {"mm", 1e-3},
    {"psi", kPoundForce / kInch / kInch},
    {"psf", kPoundForce / kFoot / kFoot},
    {"kPa", 1e3},
    {"pcf", kPoundForce / (kFoot * kFoot * kFoot)},
    {"pci", kPoundForce / (kInch * kInch * kInch)},
    {"kN/m3", 1e3},
    {"lbs", kPoundForce},
    {"kN", 1e3},
    {"in-lb", kPoundForce* kInch},
    {"kN-m", 1e3},
    {"lb/in", kPoundForce / kInch},
    {"kN/m", 1e3},
    {"in2", kInch* kInch},
    {"mm2", 1e-6},
    {"in4", kInch* kInch* kInch* kInch},
    {"mm4", 1e-12},
    {"in3", kInch* kInch* kInch},
    {"mm3", 1e-9},
    {"lb-in2", kPoundForce* kInch* kInch},
    {"kN-m2", 1e3},
    {"rad/in", 1.0 / kInch},
    {"rad/m", 1.0},
    {"in-lb/rad", kPoundForce* kInch},
    {"kN-m/rad", 1e3},
};

void Write_Unit_Factor(Json_Writer& w, const char* key, std::string_view unit) {
    Json_Key(w, key);
    for (const Unit_Factor& f : kUnitFactors)
        if (f.unit == unit) return Json_Number(w, f.factor);
    Json_Null(w);
}

void Write_Units(Json_Writer& w) {
    Json_Key(w, "units");
    Json_Begin_Object(w);
    for (const korva::Unit_Kind& u : korva::Unit_Kinds()) {
        Json_Key(w, u.key);
        Json_Begin_Object(w, true);
        Json_Key(w, "us");
        Json_String(w, u.us);
        Json_Key(w, "si");
        Json_String(w, u.si);
        Json_Key(w, "generic");
        Json_String(w, u.generic);
        Write_Unit_Factor(w, "us_factor", u.us);
        Write_Unit_Factor(w, "si_factor", u.si);
        Json_End_Object(w);
    }
    Json_End_Object(w);
}

// A field, with its units written out beside the kind so that a form shows
// them without a second look-up.
void Write_Field(Json_Writer& w, const korva::Data_Field& f) {
    Json_Begin_Object(w, true);
    Json_Key(w, "name");
    Json_String(w, f.name);
    Json_Key(w, "meaning");
    Json_String(w, f.meaning);
    Json_Key(w, "type");
    Json_String(w, Type_Word(f.type));
    Json_Key(w, "unit");
    Json_String(w, f.unit);
    const korva::Unit_Kind* unit = korva::Find_Unit_Kind(f.unit);
    Json_Key(w, "us");
    Json_String(w, unit ? unit->us : std::string_view());
    Json_Key(w, "si");
    Json_String(w, unit ? unit->si : std::string_view());
    Json_Key(w, "generic");
    Json_String(w, unit ? unit->generic : std::string_view());
    Json_Key(w, "range");
    Json_String(w, f.range);
    Json_Key(w, "zero_means");
    Json_String(w, f.zero_means);
    const bool limited = f.least <= f.most;
    Json_Key(w, "least");
    limited ? Json_Number(w, f.least) : Json_Null(w);
    Json_Key(w, "most");
    limited ? Json_Number(w, f.most) : Json_Null(w);
    Json_Key(w, "choice");
    Json_String(w, f.choice);
    Json_Key(w, "slot");
    Json_Integer(w, f.slot);
    Json_Key(w, "layer_constant");
    Json_Bool(w, f.layer_constant);
    Json_Key(w, "key");
    Json_String(w, f.key);
    Json_Key(w, "bounds");
    Json_String(w, f.bounds);
    Json_Key(w, "optional");
    Json_Bool(w, f.optional);
    Json_Key(w, "zero_read");
    Json_Bool(w, f.zero_read);
    Json_End_Object(w);
}

void Write_Fields(Json_Writer& w, std::span<const korva::Data_Field> fields) {
    Json_Key(w, "fields");
    Json_Begin_Array(w, fields.empty());
    for (const korva::Data_Field& f : fields) Write_Field(w, f);
    Json_End_Array(w);
}

void Write_Lines(Json_Writer& w, std::span<const korva::Data_Line> lines) {
    Json_Key(w, "lines");
    Json_Begin_Array(w, lines.empty());
    for (const korva::Data_Line& line : lines) {
        Json_Begin_Object(w);
        Json_Key(w, "id");
        Json_String(w, line.id);
        Json_Key(w, "meaning");
        Json_String(w, line.meaning);
        Json_Key(w, "kind");
        Json_String(w, Kind_Word(line.kind));
        Json_Key(w, "repeat");
        Json_String(w, line.repeat);
        Json_Key(w, "counts");
        Json_String(w, line.counts);
        Json_Key(w, "when");
        Json_String(w, line.when);
        Json_Key(w, "lines_of");
        Json_String(w, line.lines_of);
        Json_Key(w, "texts");
        Json_Begin_Array(w, true);
        for (const std::string_view text : line.texts) Json_String(w, text);
        Json_End_Array(w);
        Write_Fields(w, line.fields);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

// The data lines of every section, and the code tables whose entries give
// the lines of a soil layer, the values of a load case, the lines and blocks
// of a pile section.
void Write_Data_Lines(Json_Writer& w) {
    Json_Key(w, "data_lines");
    Json_Begin_Object(w);
    Write_Units(w);
    Json_Key(w, "sections");
    Json_Begin_Array(w);
    for (const korva::Section_Lines& s : korva::Data_Line_Sections()) {
        Json_Begin_Object(w);
        Json_Key(w, "keyword");
        Json_String(w, s.keyword);
        Json_Key(w, "when");
        Json_String(w, s.when);
        Json_Key(w, "left_out");
        Json_String(w, s.left_out);
        Write_Lines(w, s.lines);
        Json_End_Object(w);
    }
    Json_End_Array(w);
    Json_Key(w, "code_tables");
    Json_Begin_Object(w);
    for (const korva::Code_Table& t : korva::Code_Tables()) {
        Json_Key(w, t.key);
        Json_Begin_Object(w);
        Json_Key(w, "meaning");
        Json_String(w, t.meaning);
        Json_Key(w, "entries");
        Json_Begin_Array(w);
        for (const korva::Code_Entry& e : t.entries) {
            Json_Begin_Object(w);
            Json_Key(w, "code");
            Json_Integer(w, e.code);
            Json_Key(w, "name");
            Json_String(w, e.name);
            Json_Key(w, "meaning");
            Json_String(w, e.meaning);
            Json_Key(w, "blocks");
            Json_Begin_Array(w, true);
            for (const std::string_view block : e.blocks) Json_String(w, block);
            Json_End_Array(w);
            Write_Lines(w, e.lines);
            Write_Fields(w, e.fields);
            Json_End_Object(w);
        }
        Json_End_Array(w);
        Json_End_Object(w);
    }
    Json_End_Object(w);
    Json_End_Object(w);
}

std::string_view Reading_Word(korva::Criterion_Reading r) {
    switch (r) {
        case korva::Criterion_Reading::Property_Lines: return "property_lines";
        case korva::Criterion_Reading::Curves: return "curves";
        case korva::Criterion_Reading::Refused: return "refused";
    }
    return "";
}

// Every criterion code the reader knows, from its descriptor: what the
// code table of the criteria leaves out (the names as the report prints
// them, the Python package's class, the report's title, how the reader
// takes the lines, the codes kept without curves).
void Write_Criteria(Json_Writer& w) {
    Json_Key(w, "criteria");
    Json_Begin_Array(w);
    for (const korva::Criterion_Descriptor& d : korva::Criterion_Descriptors()) {
        Json_Begin_Object(w, true);
        Json_Key(w, "code");
        Json_Integer(w, d.code);
        Json_Key(w, "name");
        Json_String(w, d.name);
        Json_Key(w, "meaning");
        Json_String(w, d.meaning);
        Json_Key(w, "class");
        Json_String(w, d.class_name);
        Json_Key(w, "title");
        Json_String(w, d.title);
        Json_Key(w, "reading");
        Json_String(w, Reading_Word(d.reading));
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

// Which input lines can cause which findings: the engine names these lines
// as the likely cause; the Python package and the page name the same.
void Write_Cause_Lines(Json_Writer& w) {
    Json_Key(w, "cause_lines");
    Json_Begin_Array(w);
    for (const korva::Cause_Line_Row& r : korva::Cause_Line_Rows()) {
        Json_Begin_Object(w, true);
        Json_Key(w, "key");
        Json_String(w, r.key);
        Json_Key(w, "kind");
        Json_String(w, korva::Cause_Kind_Name(r.kind));
        Json_Key(w, "section");
        Json_String(w, r.section);
        Json_Key(w, "line");
        Json_String(w, r.line);
        Json_Key(w, "finding");
        Json_String(w, r.finding);
        Json_Key(w, "codes");
        Json_Begin_Array(w, true);
        for (const int code : r.codes) Json_Integer(w, code);
        Json_End_Array(w);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

// The magnitudes of practice the ratios weigh values against, in each unit
// system: the engine, the Python package and the page weigh with the same.
void Write_Ratio_References(Json_Writer& w) {
    Json_Key(w, "ratio_references");
    Json_Begin_Array(w);
    for (const korva::Ratio_Reference& r : korva::Ratio_References()) {
        Json_Begin_Object(w, true);
        Json_Key(w, "key");
        Json_String(w, r.key);
        Json_Key(w, "us");
        Json_Number(w, r.us);
        Json_Key(w, "si");
        Json_Number(w, r.si);
        Json_Key(w, "what");
        Json_String(w, r.what);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

// The ratios of a value to the magnitude its neighbours imply, with their
// ranges from practice and the slips of unit they name: the engine, the
// Python package and the page weigh the same rows.
void Write_Ratio_Checks(Json_Writer& w) {
    Json_Key(w, "ratio_checks");
    Json_Begin_Array(w);
    for (const korva::Ratio_Check& r : korva::Ratio_Checks()) {
        Json_Begin_Object(w, true);
        Json_Key(w, "key");
        Json_String(w, r.key);
        Json_Key(w, "section");
        Json_String(w, r.section);
        Json_Key(w, "quantity");
        Json_String(w, r.quantity);
        Json_Key(w, "reference");
        Json_String(w, r.reference);
        Json_Key(w, "range");
        Json_Begin_Array(w, true);
        Json_Number(w, r.low);
        Json_Number(w, r.high);
        Json_End_Array(w);
        Json_Key(w, "typical");
        Json_Number(w, r.typical);
        Json_Key(w, "below");
        Json_String(w, r.below);
        Json_Key(w, "above");
        Json_String(w, r.above);
        Json_Key(w, "slips");
        Json_Begin_Array(w, true);
        for (const korva::Ratio_Slip& slip : r.slips) {
            Json_Begin_Object(w, true);
            Json_Key(w, "factor");
            Json_Number(w, slip.factor);
            Json_Key(w, "above");
            Json_Bool(w, slip.above);
            Json_Key(w, "us");
            Json_String(w, slip.us);
            Json_Key(w, "si");
            Json_String(w, slip.si);
            Json_End_Object(w);
        }
        Json_End_Array(w);
        Json_Key(w, "swapped");
        Json_String(w, r.swapped);
        Json_Key(w, "line");
        Json_String(w, r.line);
        Json_Key(w, "cause");
        Json_String(w, r.cause);
        Json_Key(w, "outcome");
        Json_String(w, r.outcome == korva::Ratio_Outcome::Refuse_Above ? "refuse_above" : "warn");
        Json_Key(w, "above_only_with_slip");
        Json_Bool(w, r.above_only_with_slip);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

// The messages the engine writes, row by row: the Python package and the
// page take their texts from here, and find what the engine wrote by them.
void Write_Messages(Json_Writer& w) {
    Json_Key(w, "messages");
    Json_Begin_Array(w);
    for (const korva::Message_Row& r : korva::kMessageRows) {
        Json_Begin_Object(w, true);
        Json_Key(w, "key");
        Json_String(w, r.key);
        Json_Key(w, "kind");
        Json_String(w, korva::Message_Kind_Name(r.kind));
        Json_Key(w, "number");
        Json_Integer(w, r.number);
        Json_Key(w, "title");
        Json_String(w, r.title);
        Json_Key(w, "lines");
        Json_Begin_Array(w, true);
        std::string_view text = r.text;
        for (std::size_t end = text.find('\n');; end = text.find('\n')) {
            Json_String(w, text.substr(0, end));
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
        Json_End_Array(w);
        Json_Key(w, "causes");
        Json_Begin_Array(w, true);
        for (const std::string_view cause : r.causes)
            if (!cause.empty()) Json_String(w, cause);
        Json_End_Array(w);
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
    // The Python package takes its version from here, so that it can never
    // name another than the engine whose tables it carries.
    Json_Key(w, "version");
    Json_String(w, KORVA_VERSION);
    Write_Section_Keywords(w);
    Write_Option_Lines(w);
    Write_Section_Options(w);
    Write_Plausible_Ranges(w);
    Write_Option_Spelling(w);
    Write_Interaction_Codes(w);
    Write_Numbers(w);
    Write_Section_Text_Lines(w);
    Write_Data_Lines(w);
    Write_Criteria(w);
    Write_Cause_Lines(w);
    Write_Ratio_Checks(w);
    Write_Ratio_References(w);
    Write_Messages(w);
    Json_End_Object(w);
    w.out.push_back('\n');
    return w.out;
}

}  // namespace korva_format
