// The table of cause lines, and naming one for the next message.
#include "input/cause_lines.h"

#include <string>

#include "input/input_keywords.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/input_records.h"

namespace korva {

namespace {

// The codes that each row's text speaks of. An input error is listed as its number plus 100, a
// runtime error as its number plus 200, and a warning under its own negative number: 199 is input
// error 99, 224 is runtime error 24. A change to the errors named in a row's text needs the same
// change in its list, since nothing here compares the two.
constexpr int kLeftOverLine[] = {199};
// The two ways an option and its section can disagree: data present that the option leaves unread,
// then a section asked for that is absent.
constexpr int kOptionData[] = {199, -387};
// 224 also stands in kSectionCapacity, so one code can belong to several rows and does not by
// itself tell which cause applies.
constexpr int kUnits[] = {-386, 224, 209};
constexpr int kCriterionCode[] = {-389, 199};
// kLeftOut holds the same two codes for another row: a line spelt otherwise and a line left out
// can both end in input error 95 or 99.
constexpr int kTextLine[] = {195, 199};
// Runtime errors 24 to 27, which the one row covers for thrust in compression and in tension
// alike.
constexpr int kSectionCapacity[] = {224, 225, 226, 227};
constexpr int kNeutralAxis[] = {216};
constexpr int kStrandCount[] = {215};
constexpr int kUserCurveThrusts[] = {253};
constexpr int kPushover[] = {248};
constexpr int kDefaultK[] = {213};
constexpr int kLeftOut[] = {195, 199};
// The same warning as in kCriterionCode, here raised for the depths of a load group instead of a
// layer's properties.
constexpr int kLoadDepths[] = {-389};
constexpr int kStiffnessIterations[] = {245};
// Runtime error 11 from a buckling trial, and 47 when no trial was solved. kCaseHeadLoads lists
// 211 as well, for the same error in a load case, so the place where the error arose must choose
// the key.
constexpr int kBucklingLoads[] = {211, 247};
constexpr int kLayerWithoutNode[] = {229};
constexpr int kInterfaceStrength[] = {230};
constexpr int kCementedSiltSlope[] = {223};
// One code for each criterion that the row covers: 37 for soft clay, 38 for soft clay with J.
constexpr int kDefaultEpsilon50[] = {237, 238};
constexpr int kNegativeModulus[] = {254};
constexpr int kWeakRockThickness[] = {220};
constexpr int kCaseHeadLoads[] = {211};

// Each row gives, in this order, its key, its kind, the input sections concerned, the line to look
// at, how the mistake shows itself, and the codes. Keys have to differ, because the lookup below
// stops at the first match and a second row with the same key would not be found by it. The code
// lists are namespace-scope constants, so they last as long as the table does.
constexpr Cause_Line_Row kRows[] = {
    {"count_line", Cause_Kind::Count, "any section with a count line", "the count of the section's records",
     "a line that the section does not read follows the records counted (input error 99 on that line)", kLeftOverLine},
    {"data_option", Cause_Kind::Option, "OPTIONS",
     "the option that decides whether a section's data are read (UseDistributedLoading, UseSoilMovement, "
     "UsePYModifiers, UseTipShear, PrintPYCurves, ComputePushover, ComputePileBuckling)",
     "data lines that the option leaves unread (input error 99 on the first of them), or the option asks for a "
     "section that the file leaves out (warning -387)",
     kOptionData},
    {"units_line", Cause_Kind::Units, "OPTIONS", "the units line",
     "most values outside their typical range fit the other unit system (warning -386); a runtime error after "
     "it (thrust beyond the capacity, a deflection beyond the limit) names the units line too",
     kUnits},
    {"criterion_code", Cause_Kind::Code, "SOIL LAYERS", "the p-y criterion code of the layer line",
     "the values of the layer's top property line lie outside the ranges of its criterion and inside those of "
     "another (warning -389 on the layer line and the property line, naming the criteria the values fit); a "
     "layer of a criterion with property lines whose top line reads as the head of a user p-y curve (a unit "
     "weight and a count of points), followed by an error on the next layer line (input error 99)",
     kCriterionCode},
    {"section_text_line", Cause_Kind::Keyword, "SECTIONS", "a text line of a pile section block",
     "the line is the accepted text spelt otherwise (input error 95 on its line, with the accepted spelling); a "
     "core kind line that is none of the kinds is read as a pipe core, and an error later in the section names it",
     kTextLine},
    {"section_axial_capacity", Cause_Kind::Quantity, "SECTIONS, LOADING, LRFD FACTORS AND CASES",
     "the line of the thrust (the load case line, or the LRFD combination's factor line), and the pile section's "
     "strength line (concrete strength, or yield stress of its steel, bars or strands' count) and its dimension line",
     "an axial thrust beyond the nominal axial capacity of a section in compression or in tension (runtime errors 24 "
     "to 27): the thrust, the capacity and the values of the section that set it are named (a strength in ksi where "
     "psi is read, a dimension in feet where inches are read?)",
     kSectionCapacity},
    {"section_neutral_axis", Cause_Kind::Quantity, "SECTIONS, LOADING",
     "the load case line of the thrust, and the pile section's strength line and dimension line",
     "at a curvature of the section's moment-curvature curve no depth of the neutral axis carries the thrust "
     "(runtime error 16), most often a thrust near the section's axial capacity: the thrust and the capacity are "
     "named",
     kNeutralAxis},
    {"section_strand_count", Cause_Kind::Quantity, "SECTIONS", "the count of strands of a prestressed pile section",
     "a prestressed section without strands has no steel to prestress (runtime error 15)", kStrandCount},
    {"user_curve_thrusts", Cause_Kind::Quantity, "SECTIONS",
     "the count line and the thrust lines of the moment-EI curves of a pile section",
     "the curves are given for other axial thrusts than those the sections above were computed for (runtime error "
     "53): the count, or the first thrust that differs, is named with the run's thrusts",
     kUserCurveThrusts},
    {"pushover_deflections", Cause_Kind::Quantity, "PILE PUSHOVER ANALYSIS DATA",
     "the pushover deflection of the step that failed",
     "a pushover step without a solution (runtime error 48): a deflection far beyond the pile's width "
     "(millimetres for metres, inches for feet?)",
     kPushover},
    {"default_k_layer", Cause_Kind::Quantity, "SOIL LAYERS",
     "the layer line and the property line whose k was defaulted",
     "runtime error 13: the modulus k defaulted from the layer's strength lies outside the table it is taken "
     "from; the layer, its criterion and the value are named",
     kDefaultK},
    {"left_out_line", Cause_Kind::Left_Out,
     "SECTIONS, LRFD FACTORS AND CASES, SOIL LAYERS, PILE BUCKLING ANALYSIS DATA",
     "the line after which a line was left out (\"Rebar Arrangement Same As Section Above\" without its bar "
     "layout line; an LRFD combination's factor line without its name line; a layer's property line, the only "
     "one of the layer's two; the first line of the buckling data, when a line without a number comes where one "
     "of its values is read)",
     "the next line is read in place of the line left out, and the error comes on it or on a line after it "
     "(input error 95 or 99); the message names where the line was expected and what it is",
     kLeftOut},
    {"lrfd_load_depths", Cause_Kind::Units, "LRFD LOADS", "the depth lines of an LRFD load group",
     "in US units, every depth of the group lies within the top twentieth of the pile and in the ground, and "
     "read in feet rather than the inches the group's depths are read in, the load would lie on the pile "
     "(warning -389 on the group's first and deepest depth lines, giving the span in both units)",
     kLoadDepths},
    {"stiffness_iterations", Cause_Kind::Quantity, "OPTIONS, FOUNDATION STIFFNESS",
     "the value line of IterationsLimit, and the largest head deflection of the stiffness series (method 2)",
     "a step of the pile-head stiffness series reaches the iterations limit (runtime error 45): the limit and the "
     "step's loading, which the largest deflection sets, are named",
     kStiffnessIterations},
    {"buckling_loads", Cause_Kind::Quantity, "PILE BUCKLING ANALYSIS DATA",
     "the head shear line and the largest thrust line of the buckling data",
     "a buckling trial without a solution (runtime error 11) or a study with no trial solved (runtime error 47): "
     "the shear and the largest thrust are named, with the thrust of the trial that failed",
     kBucklingLoads},
    {"layer_without_node", Cause_Kind::Quantity, "SOIL LAYERS, OPTIONS",
     "the layer line of the layer that holds no node, and the value line of NumberPileIncrements",
     "runtime error 29: a layer thinner than the pile increment lies between two nodes; its thickness, the "
     "increment and the increments it needs are named",
     kLayerWithoutNode},
    {"interface_strength", Cause_Kind::Code, "SOIL LAYERS",
     "the layer lines of the two layers that meet, and the property line of a cemented silt whose cohesion is 0 "
     "there",
     "runtime error 30: the strength at an interface between two kinds of soil that have no rule for it (a "
     "cemented silt without cohesion, which counts as cohesionless, against user p-y curves or an elastic "
     "subgrade); the layers, their criteria and the depth are named",
     kInterfaceStrength},
    {"cemented_silt_slope", Cause_Kind::Quantity, "PILE BATTER AND SLOPE, SOIL LAYERS",
     "the line of the ground slope or the pile batter, whichever is the larger, and the property line of the "
     "cemented silt's friction angle",
     "runtime error 23: the effective slope is steeper than the friction angle of a cemented silt; both angles "
     "are named",
     kCementedSiltSlope},
    {"default_epsilon50_layer", Cause_Kind::Quantity, "SOIL LAYERS",
     "the layer line and the property line whose strain at 50 % of strength is 0",
     "runtime error 37 (soft clay) or 38 (soft clay with J): the strain was to be defaulted from the strength, "
     "which it cannot be in generic units; the layer and its criterion are named",
     kDefaultEpsilon50},
    {"negative_modulus", Cause_Kind::Quantity, "GROUP EFFECT FACTORS, SOIL LAYERS",
     "the lines of the p-y modifiers about the node's depth, and the layer line",
     "runtime error 54: a soil modulus that is negative or not a number, most often from a p- or y-multiplier "
     "below zero; the node's depth and the multipliers there are named",
     kNegativeModulus},
    {"weak_rock_thickness", Cause_Kind::Quantity, "SOIL LAYERS", "the layer line of a weak rock layer",
     "runtime error 20: the layer's top and bottom are at one depth, and the initial modulus of the rock is "
     "interpolated over its thickness; the layer and the depth are named",
     kWeakRockThickness},
    {"case_head_loads", Cause_Kind::Quantity, "LOADING, LRFD FACTORS AND CASES",
     "the line of the load case (or the factor line of the LRFD combination) whose head loads found no solution",
     "runtime error 11 in a load case: the equations of the pile head have no solution, most often a lateral "
     "bearing failure under a load in other units; the case's head load and thrust are named",
     kCaseHeadLoads},
};

}  // namespace

// A view of the constant table, valid for the whole run; nothing is copied and the caller has
// nothing to release.
std::span<const Cause_Line_Row> Cause_Line_Rows() { return kRows; }

// Compares the whole key, upper and lower case being distinct, from the first row on. The pointer
// returned leads into the constant table, so it may be kept.
const Cause_Line_Row* Find_Cause_Line_Row(std::string_view key) {
    for (const Cause_Line_Row& r : kRows)
        if (r.key == key) return &r;
    // An unknown key is not an error here; the caller has to test for null, as Name_Cause does.
    return nullptr;
}

// The word for a kind that Name_Cause passes to Likely_Cause_Opening, so a change of wording here
// reaches the text of the causes it names.
std::string_view Cause_Kind_Name(Cause_Kind kind) {
    // There is no default case, which lets a compiler that checks switches over enumerations warn
    // when a new kind has no name yet.
    switch (kind) {
        case Cause_Kind::Count: return "count";
        case Cause_Kind::Option: return "option";
        case Cause_Kind::Units: return "units";
        case Cause_Kind::Code: return "code";
        case Cause_Kind::Keyword: return "keyword";
        case Cause_Kind::Quantity: return "quantity";
        case Cause_Kind::Left_Out: return "line left out";
    }
    // Reached only by a value that matches none of the cases; without it the function could run
    // off its end without returning a value.
    return "";
}

// Builds the cause as the opening for the row's kind, a space and the caller's detail, then hands
// it over with the line number. With the key "units_line" the opening is made from the word
// "units".
void Name_Cause(std::string_view key, int line, std::string_view detail) {
    const Cause_Line_Row* row = Find_Cause_Line_Row(key);
    // A key that is not in the table or a line below 1 names no cause and gives no sign of it.
    // Option_Keyword_Line returns 0 when it finds nothing, so its result can be passed on without
    // a test; a misspelt key goes by just as silently.
    if (row == nullptr || line < 1) return;
    // Only the kind is taken from the row. Its longer descriptions do not enter the message, so
    // what is particular to this input must come in detail.
    std::string why = Likely_Cause_Opening(Cause_Kind_Name(row->kind));
    why += ' ';
    why.append(detail);
    Name_Cause_Input_Line(line, why);
}

int Option_Keyword_Line(std::string_view keyword, std::string_view& given) {
    const std::span<const Option_Line> rows = Option_Lines();
    int line = 0;
    // Stops at the end of the rows or after the first 64, whichever comes first; a keyword that
    // stands only in a later row is not found.
    for (std::size_t i = 0; i < rows.size() && i < 64; ++i) {
        // The rows count from 0 and the recorded positions from 1, so row 0 asks for position 1
        // and row 63 for position 64.
        const int at = input_line_positions.i_OptionRowLine(static_cast<int>(i) + 1);
        // As line starts at 0, this also passes over a row whose recorded position is 0 or less.
        // Of two rows at the same position the earlier one stays.
        if (rows[i].keyword != keyword || at <= line) continue;
        line = at;
        // Set together with line, so the word and the number returned come from the same row. It
        // is a view, good only as long as the characters behind it last.
        given = rows[i].value_word;
    }
    // Still 0 when no row with the keyword had a position above 0.
    return line;
}

}  // namespace korva
