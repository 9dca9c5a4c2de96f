// The lines of the title and of the short sections: axial thrusts, batter
// and slope, tip shear, group effect factors, printed p-y curve depths and
// the controls of the special analyses.
#include "input/data_lines.h"
#include "input/control_section_limits.h"
#include "records/input_records.h"
#include "records/section_records.h"

namespace korva {

namespace {

using T = Value_Type;

// One field shared by the five title lines. Its `least` and `most` keep their defaults of 1 and 0,
// and low above high means no limit.
constexpr Data_Field kTitleText[] = {{.name = "title", .meaning = "title line", .type = T::Text, .unit = "text"}};
// The number of title lines is fixed, so each has an id of its own instead of one line with
// `repeat`. The kind has to be given, since a Data_Line is otherwise a line of numbers.
constexpr Data_Line kTitle[] = {
    {.id = "title_1", .meaning = "title line 1", .kind = Line_Kind::Text, .fields = kTitleText},
    {.id = "title_2", .meaning = "title line 2", .kind = Line_Kind::Text, .fields = kTitleText},
    {.id = "title_3", .meaning = "title line 3", .kind = Line_Kind::Text, .fields = kTitleText},
    {.id = "title_4", .meaning = "title line 4", .kind = Line_Kind::Text, .fields = kTitleText},
    {.id = "title_5", .meaning = "title line 5", .kind = Line_Kind::Text, .fields = kTitleText},
};

// A single field, not an array, so that it can be copied in as the first field of the point lines
// below. It carries no limits.
constexpr Data_Field kPointNumber{.name = "point", .meaning = "point number", .type = T::Integer, .unit = "count"};

// Makes the one field of a count line. `least` must be set to 0 here: the default of 1 would rule
// out an empty list. With a `most` of 5 the values 0 to 5 are taken and 6 is refused; a negative
// `most` would put low above high and so switch the limit off. `meaning` is kept as a view, so
// pass a string literal.
constexpr Data_Field Count(std::string_view meaning, double most) {
    return {.name = "n", .meaning = meaning, .type = T::Integer, .unit = "count", .least = 0, .most = most};
}

// Used by both axial thrust sections, so a change of its limit reaches both.
constexpr Data_Field kThrustCount[] = {Count("number of axial thrusts", kMaxThrusts)};
constexpr Data_Field kThrust[] = {{.name = "thrust", .meaning = "thrust number", .type = T::Integer, .unit = "count"},
                                  {.name = "value",
                                   .meaning = "axial thrust as a fraction of the section's axial capacity",
                                   .unit = "ratio"}};
// The count line's `counts` and the thrust line's `repeat` carry the same word, which ties them
// together: a count of 3 is followed by three thrust lines. Change one word only and the tie is
// lost.
constexpr Data_Line kThrustLoads[] = {
    {.id = "thrust_count", .meaning = "number of axial thrusts", .fields = kThrustCount, .counts = "thrust"},
    {.id = "thrust", .meaning = "axial thrust", .fields = kThrust, .repeat = "thrust"},
};

// The mode decides two things further down: whether the three unused lines are there (0 and 2) and
// whether a thrust is a fraction or a force. A mode of 4 or -1 is outside the limits.
constexpr Data_Field kThrustMode[] = {{.name = "mode",
                                       .meaning = "input mode: 0, 1 fractions of the capacity; 2, 3 forces",
                                       .type = T::Integer,
                                       .unit = "code",
                                       .least = 0,
                                       .most = 3}};
// Shared by the three lines that only hold a place in the input. It names no unit because the
// number has no use.
constexpr Data_Field kUnused[] = {{.name = "value", .meaning = "read, not used"}};
// The value has no unit key, unlike the one in kThrust, because its kind changes with the mode:
// one key would be wrong for two of the four modes.
constexpr Data_Field kThrustValue[] = {
    {.name = "thrust", .meaning = "thrust number", .type = T::Integer, .unit = "count"},
    {.name = "value", .meaning = "axial thrust: a fraction of the capacity (modes 0, 1) or a force (modes 2, 3)"}};
// The mode comes first since the lines after the count depend on it. With 2 thrusts, mode 1 gives
// 4 lines (mode, count, two thrusts) and mode 2 gives 7, the three unused ones standing before the
// thrusts. Leaving those out of the table would put every thrust three lines too early.
constexpr Data_Line kThrustLoading[] = {
    {.id = "mode", .meaning = "input mode", .fields = kThrustMode},
    {.id = "thrust_count", .meaning = "number of axial thrusts", .fields = kThrustCount, .counts = "thrust"},
    {.id = "unused_1", .meaning = "value read, not used", .fields = kUnused, .when = "only in modes 0 and 2"},
    {.id = "unused_2", .meaning = "value read, not used", .fields = kUnused, .when = "only in modes 0 and 2"},
    {.id = "unused_3", .meaning = "value read, not used", .fields = kUnused, .when = "only in modes 0 and 2"},
    {.id = "thrust", .meaning = "axial thrust", .fields = kThrustValue, .repeat = "thrust"},
};

constexpr Data_Field kSlope[] = {{.name = "ground slope",
                                  .meaning = "ground slope angle (positive: falling away in the load's direction)",
                                  .unit = "angle"}};
constexpr Data_Field kBatter[] = {{.name = "batter", .meaning = "pile batter angle", .unit = "angle"}};
// Both lines hold a single angle in degrees, so nothing in the input itself tells them apart:
// their order here is what says which is which.
constexpr Data_Line kBatterAndSlope[] = {
    {.id = "ground_slope", .meaning = "ground slope angle", .fields = kSlope},
    {.id = "batter", .meaning = "pile batter angle", .fields = kBatter},
};

constexpr Data_Field kTipCount[] = {Count("number of points of the tip shear curve", kMaxTipShearPoints)};
// The displacement takes the "deflection" unit, inches or metres, and not "dimension", which would
// be millimetres in SI runs.
constexpr Data_Field kTipPoint[] = {kPointNumber,
                                    {.name = "displacement",
                                     .meaning = "lateral displacement of the pile tip",
                                     .unit = "deflection"},
                                    {.name = "shear", .meaning = "shear resistance at the pile tip", .unit = "force"}};
constexpr Data_Line kTipShear[] = {
    {.id = "point_count", .meaning = "number of points", .fields = kTipCount, .counts = "point"},
    {.id = "point", .meaning = "point of the tip shear curve", .fields = kTipPoint, .repeat = "point"},
};

constexpr Data_Field kGroupCount[] = {Count("number of points of the multipliers", kMaxPYModifierPoints)};
// The `range` keys of pm and ym name typical ranges, which are a separate matter from the refusal
// limits `least` and `most`; those are left unset here.
constexpr Data_Field kGroupPoint[] = {
    kPointNumber,
    {.name = "depth", .meaning = "depth below the pile head", .unit = "depth"},
    {.name = "pm", .meaning = "p-multiplier", .unit = "ratio", .range = "p_multiplier"},
    {.name = "ym", .meaning = "y-multiplier (above 0)", .unit = "ratio", .range = "y_multiplier"}};
// Only the point line has a `when`. The count line is there whatever UsePYModifiers says, so a
// section with the option off still holds one line.
constexpr Data_Line kGroupEffect[] = {
    {.id = "point_count", .meaning = "number of points", .fields = kGroupCount, .counts = "point"},
    {.id = "point",
     .meaning = "depth and multipliers",
     .fields = kGroupPoint,
     .repeat = "point",
     .when = "only with UsePYModifiers YES"},
};

constexpr Data_Field kDepthCount[] = {Count("number of depths", kMaxPYOutputDepths)};
// Measured from the pile head, in feet or metres, as the depths of the group effect points are.
constexpr Data_Field kDepth[] = {
    kPointNumber, {.name = "depth", .meaning = "depth below the pile head of a printed p-y curve", .unit = "depth"}};
constexpr Data_Line kPrintedDepths[] = {
    {.id = "depth_count", .meaning = "number of depths", .fields = kDepthCount, .counts = "depth"},
    {.id = "depth", .meaning = "depth of a printed p-y curve", .fields = kDepth, .repeat = "depth"},
};

// Method 2 is the one that adds the two largest-value lines at the end of kFoundationStiffness;
// their `when` texts repeat the number and must follow any change of the codes.
constexpr Data_Field kMethod[] = {{.name = "method",
                                   .meaning = "0: the loads of load case 1; 1: its deflection and rotation; "
                                              "2: the values given below",
                                   .type = T::Integer,
                                   .unit = "code",
                                   .least = 0,
                                   .most = 2}};
// Shared with the pushover section, so both have the same largest number of points.
constexpr Data_Field kStiffnessPoints[] = {Count("number of points", kMaxSpecialSteps)};
// Stops at 1, where the pushover's own distribution field goes on to 2 for a list of
// displacements. The two are therefore kept apart and can't be merged.
constexpr Data_Field kDistribution[] = {{.name = "distribution",
                                         .meaning = "0: logarithmic; 1: arithmetic",
                                         .type = T::Integer,
                                         .unit = "code",
                                         .least = 0,
                                         .most = 1}};
// Also used by the pushover section, which thereby takes the same typical range despite the key's
// name.
constexpr Data_Field kLargestDeflection[] = {{.name = "deflection",
                                              .meaning = "largest head deflection",
                                              .unit = "deflection",
                                              .range = "stiffness_largest_deflection"}};
constexpr Data_Field kLargestRotation[] = {{.name = "rotation",
                                            .meaning = "largest head rotation",
                                            .unit = "rotation",
                                            .range = "stiffness_largest_rotation"}};
// The count line has no `counts`, because no line is repeated for the points: the number says how
// many there are, not how many lines follow. Methods 0 and 1 give 3 lines and method 2 gives 5.
constexpr Data_Line kFoundationStiffness[] = {
    {.id = "method", .meaning = "method", .fields = kMethod},
    {.id = "point_count", .meaning = "number of points", .fields = kStiffnessPoints},
    {.id = "distribution", .meaning = "distribution of the points", .fields = kDistribution},
    {.id = "largest_deflection",
     .meaning = "largest head deflection",
     .fields = kLargestDeflection,
     .when = "only with method 2"},
    {.id = "largest_rotation",
     .meaning = "largest head rotation",
     .fields = kLargestRotation,
     .when = "only with method 2"},
};

constexpr Data_Field kFixity[] = {{.name = "head fixity",
                                   .meaning = "0: free; 1: fixed; 2: both",
                                   .type = T::Integer,
                                   .unit = "code",
                                   .least = 0,
                                   .most = 2}};
// This code chooses between two sets of lines in kPushover: the largest and smallest deflections
// for 0 and 1, or one displacement line a point for 2.
constexpr Data_Field kPushoverDistribution[] = {{.name = "distribution",
                                                 .meaning = "0: logarithmic; 1: arithmetic; 2: a list of "
                                                            "displacements",
                                                 .type = T::Integer,
                                                 .unit = "code",
                                                 .least = 0,
                                                 .most = 2}};
constexpr Data_Field kSmallestDeflection[] = {
    {.name = "deflection", .meaning = "smallest head deflection", .unit = "deflection"}};
constexpr Data_Field kDisplacement[] = {
    {.name = "displacement", .meaning = "pile-head displacement", .unit = "deflection"}};
constexpr Data_Field kAxialLoad[] = {{.name = "axial load", .meaning = "axial load", .unit = "force"}};
// The distribution stands before the count here, the reverse of kFoundationStiffness. With 10
// points, distribution 0 gives 6 lines (the first three, two deflections, the axial load) and
// distribution 2 gives 14, ten displacements replacing the two deflections. The `counts` of the
// count line thus matches lines in the input only with distribution 2.
constexpr Data_Line kPushover[] = {
    {.id = "fixity", .meaning = "head fixity", .fields = kFixity},
    {.id = "distribution", .meaning = "distribution of the points", .fields = kPushoverDistribution},
    {.id = "point_count", .meaning = "number of points", .fields = kStiffnessPoints, .counts = "displacement"},
    {.id = "largest_deflection",
     .meaning = "largest head deflection",
     .fields = kLargestDeflection,
     .when = "only with distributions 0 and 1"},
    {.id = "smallest_deflection",
     .meaning = "smallest head deflection",
     .fields = kSmallestDeflection,
     .when = "only with distributions 0 and 1"},
    {.id = "displacement",
     .meaning = "pile-head displacement",
     .fields = kDisplacement,
     .repeat = "displacement",
     .when = "only with distribution 2"},
    {.id = "axial_load", .meaning = "axial load", .fields = kAxialLoad},
};

// Names the pair of head values that applies: shear goes with each code, and the second value is
// the moment, the slope or the rotational stiffness.
constexpr Data_Field kBucklingCondition[] = {
    {.name = "head condition",
     .meaning = "0: shear and moment; 1: shear and slope; 2: shear and rotational stiffness",
     .type = T::Integer,
     .unit = "code",
     .least = 0,
     .most = 2}};
// Takes its limit from the same constant as kStiffnessPoints, so raising that constant raises it
// for all three special analyses.
constexpr Data_Field kBucklingLoads[] = {Count("number of axial loads", kMaxSpecialSteps)};
constexpr Data_Field kShear[] = {{.name = "shear", .meaning = "shear at the head", .unit = "force"}};
constexpr Data_Field kMoment[] = {{.name = "moment", .meaning = "moment at the head", .unit = "moment"}};
// An angle in radians in both unit systems, unlike the ground slope and batter, which are in
// degrees.
constexpr Data_Field kHeadSlope[] = {{.name = "slope", .meaning = "slope of the head", .unit = "rotation"}};
constexpr Data_Field kRotStiffness[] = {
    {.name = "rotational stiffness", .meaning = "rotational stiffness at the head", .unit = "rotational_stiffness"}};
constexpr Data_Field kMaxLoad[] = {{.name = "largest axial load", .meaning = "largest axial load", .unit = "force"}};
// No line has a `when`, so all seven are there whatever the head condition: with condition 0 the
// slope and stiffness lines still hold their places before the largest load. Nor does the load
// count have a `counts`, as one largest load is given and not a list.
constexpr Data_Line kBuckling[] = {
    {.id = "head_condition", .meaning = "head condition", .fields = kBucklingCondition},
    {.id = "load_count", .meaning = "number of axial loads", .fields = kBucklingLoads},
    {.id = "shear", .meaning = "shear at the head", .fields = kShear},
    {.id = "moment", .meaning = "moment at the head", .fields = kMoment},
    {.id = "slope", .meaning = "slope of the head", .fields = kHeadSlope},
    {.id = "rotational_stiffness", .meaning = "rotational stiffness at the head", .fields = kRotStiffness},
    {.id = "largest_load", .meaning = "largest axial load", .fields = kMaxLoad},
};

}  // namespace

// The arrays are private to this file, and these functions are the way to them. A span copies
// nothing, and the arrays are constants that last for the whole run, so a caller may keep it.
std::span<const Data_Line> Title_Lines() { return kTitle; }
// This section and the next differ by one word in name but not in layout: this one has no mode
// line and takes fractions only, so the two spans can't stand in for each other.
std::span<const Data_Line> Axial_Thrust_Loads_Lines() { return kThrustLoads; }
std::span<const Data_Line> Axial_Thrust_Loading_Lines() { return kThrustLoading; }
std::span<const Data_Line> Batter_And_Slope_Lines() { return kBatterAndSlope; }
std::span<const Data_Line> Tip_Shear_Lines() { return kTipShear; }
std::span<const Data_Line> Group_Effect_Lines() { return kGroupEffect; }
std::span<const Data_Line> Printed_PY_Depth_Lines() { return kPrintedDepths; }
std::span<const Data_Line> Foundation_Stiffness_Lines() { return kFoundationStiffness; }
std::span<const Data_Line> Pushover_Lines() { return kPushover; }
std::span<const Data_Line> Buckling_Lines() { return kBuckling; }

}  // namespace korva
