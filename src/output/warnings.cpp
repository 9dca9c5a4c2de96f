#include "output/warnings.h"
#include "output/errors.h"
#include "output/messages.h"

#include <string>

#include "common/fortran_format.h"
#include "records/input_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warning_texts.h"

namespace korva {

namespace {

// The warnings of the p-y criteria: raised from the curves of a case, so each
// case raises them again.
constexpr int kCaseWarningCodes[] = {302,  303,  308,  316,  317,  330,  331,  3020, 3030, 3041, 3042, 3051, 3052, 3053,
                                     3054, 3061, 3062, 3063, 3064, 3071, 3072, 3073, 3074, 3261, 3262, 3263, 3264};

// Depths are reported as the report gives them: feet in US customary runs,
// where the computations hold inches, metres in SI runs. Generic units have
// no name (the labels may still be an earlier run's).
std::string Depth_Text(double depth) {
    const int units = run_options.IUNITS;
    std::string text = Trim(Report_F(units == 1 ? depth / 12.0 : depth, 16, 3));
    if (units == 1 || units == 2) text += " " + Trim(unit_labels.UnitLongLength);
    return text;
}

// "First raised in soil layer 2 at node 15 (depth 12.500 ft).", with ", line
// 61 of the input data file" before the stop when the line is known, or
// "First raised at line 61 of the input data file." when only the line is;
// empty when the raiser gave no place.
std::string Place_Text(const Warning_Place& p) {
    std::string text;
    const auto add = [&text](Msg piece, std::string_view name, const std::string& value) {
        text += Message_Text(piece, {{name, value}});
    };
    if (p.i_Case > 0) add(option_flags.UseLRFD ? Msg::place_combination : Msg::place_case, "case", Format_I0(p.i_Case));
    if (p.i_Section > 0) add(Msg::place_section, "section", Format_I0(p.i_Section));
    if (p.i_Layer > 0) add(Msg::place_layer, "layer", Format_I0(p.i_Layer));
    if (p.i_Node > 0) add(Msg::place_node, "node", Format_I0(p.i_Node));
    if (p.b_HasDepth && p.i_Node > 0) add(Msg::place_node_depth, "depth", Depth_Text(p.Depth));
    if (p.b_HasDepth && p.i_Node <= 0) add(Msg::place_depth, "depth", Depth_Text(p.Depth));
    const std::string line = Format_I0(p.i_Line);
    if (text.empty()) return p.i_Line > 0 ? Message_Text(Msg::first_raised_at_line, {{"line", line}}) : text;
    if (p.i_Line > 0) return Message_Text(Msg::first_raised_on_line, {{"place", text}, {"line", line}});
    return Message_Text(Msg::first_raised, {{"place", text}});
}

bool Same_Place(const Warning_Counted_Place& a, const Warning_Counted_Place& b) {
    return a.i_Code == b.i_Code && a.i_Case == b.i_Case && a.i_Section == b.i_Section && a.i_Layer == b.i_Layer &&
           a.i_Line == b.i_Line;
}

void Forget_Counted_Places_Of(int c) {
    Warning_Registry& r = warning_registry;
    int kept = 0;
    for (int i = 1; i <= r.i_NumCountedPlaces; ++i)
        if (r.CountedPlaces(i).i_Code != c) r.CountedPlaces(++kept) = r.CountedPlaces(i);
    r.i_NumCountedPlaces = kept;
}

// False when code `c` was counted at this place already. A place is noted
// while the table has room; beyond it every registration counts.
bool Note_New_Place(int c, const Warning_Place& place) {
    Warning_Registry& r = warning_registry;
    // A counter at zero has no place counted, whoever cleared it.
    if (r.i_WarningCount(c) == 0) Forget_Counted_Places_Of(c);
    const Warning_Counted_Place key{c, place.i_Case, place.i_Section, place.i_Layer, place.i_Line};
    const int n = r.i_NumCountedPlaces;
    for (int i = 1; i <= n; ++i)
        if (Same_Place(r.CountedPlaces(i), key)) return false;
    if (n < kMaxCountedWarningPlaces) {
        r.CountedPlaces(n + 1) = key;
        r.i_NumCountedPlaces = n + 1;
    }
    return true;
}

// The places of the codes a load case forgets.
void Forget_Counted_Places_Of_Case_Codes() {
    Warning_Registry& r = warning_registry;
    int kept = 0;
    for (int i = 1; i <= r.i_NumCountedPlaces; ++i) {
        bool of_case = false;
        for (const int c : kCaseWarningCodes) of_case = of_case || r.CountedPlaces(i).i_Code == c;
        if (!of_case) r.CountedPlaces(++kept) = r.CountedPlaces(i);
    }
    r.i_NumCountedPlaces = kept;
}

}  // namespace

void Register_Warning(int code, const Warning_Place& place) {
    const int c = code < 0 ? -code : code;
    // A code outside the registry cannot be counted; it would only corrupt
    // a neighbouring counter.
    if (c < 1 || c > kMaxWarningCode) return;
    // The same warning raised again at the same place (another node of the
    // layer, another iteration) is not another warning.
    if (!Note_New_Place(c, place)) return;
    int& count = warning_registry.i_WarningCount(c);
    if (count == 0) warning_registry.FirstPlace(c) = place;
    if (count < kMaxWarningCode) {
        ++count;
        warning_registry.i_NumWarningCodes = count;
    } else {
        warning_registry.i_NumWarningCodes = kMaxWarningCode;
    }
}

void Reset_Warning_Registry() {
    warning_registry.i_WarningCount.fill(0);
    warning_registry.i_NumWarningCodes = 0;
    warning_registry.b_BoundaryNodeWarned = false;
    warning_registry.b_StudyBoundaryNodeWarned = false;
    warning_registry.i_NumCountedPlaces = 0;
}

void Clear_Load_Case_Warnings() {
    for (int c : kCaseWarningCodes) warning_registry.i_WarningCount(c) = 0;
    Forget_Counted_Places_Of_Case_Codes();
}

void Write_Implausible_Value_Hint() {
    // The values out of range fit the other unit system: the units line is
    // the cause, named as a cause line of the error, so that a reader of the
    // report (the page's gutter, Python's error rows) takes it as one of the
    // error's lines.
    if (const int u = -kOtherUnitSystemWarning; warning_registry.i_WarningCount(u) != 0) {
        Name_Cause_Input_Line(warning_registry.FirstPlace(u).i_Line, Message_Text(Msg::other_units_cause, {}));
        Write_Cause_Input_Lines();
        return;
    }
    const int c = -kImplausibleValueWarning;
    if (warning_registry.i_WarningCount(c) == 0) return;
    Write_Message(Msg::implausible_value_hint, {{"line", Format_I0(warning_registry.FirstPlace(c).i_Line)}});
}

void Print_Warning_Summary() {
    int distinct = 0;
    for (int c = 1; c <= kMaxWarningCode; ++c)
        if (warning_registry.i_WarningCount(c) != 0) ++distinct;
    warning_registry.i_NumWarningCodes = distinct;

    if (distinct == 0) {
        Write_Message(Msg::no_messages, {}, Message_Files::Report);
        return;
    }

    Print_Section_Heading("Summary of Warning Messages");
    for (int c = 1; c <= kMaxWarningCode; ++c) {
        const int n = warning_registry.i_WarningCount(c);
        if (n == 0) continue;
        Write_Message(Msg::warning_count, {{"count", Format_I0(n)}}, Message_Files::Report);
        const std::string place = Place_Text(warning_registry.FirstPlace(c));
        if (!place.empty()) Write_Text_Line(place);
        Write_Text_Line("");
        if (Msg summary{}; Warning_Summary(c, summary)) Write_Message(summary, {}, Message_Files::Report);
    }
}

}  // namespace korva
