// The lines of the loads: LOADING with its pile-head conditions and
// distributed loads, SOIL MOVEMENTS, and the LRFD load groups and
// combinations.
#include "input/data_lines.h"
#include "records/input_records.h"

namespace korva {

namespace {

using T = Value_Type;

// Describes the load input as constant tables and reads nothing itself: fields make up lines,
// lines make up blocks, and the functions at the end hand out each block as a span. A line with a
// counts key gives the number of lines that carry the same key in repeat, so a count line stands
// before the lines it governs. A field with a choice key takes its meaning from a code, as the two
// head values of a load case do. The tables never change, so the functions can be called in any
// order.
constexpr Data_Field kShear{.name = "shear", .meaning = "lateral shear at the pile head", .unit = "force"};
constexpr Data_Field kMoment{.name = "moment", .meaning = "moment at the pile head", .unit = "moment"};
constexpr Data_Field kSlope{.name = "slope", .meaning = "slope of the pile head (0: fixed head)", .unit = "rotation"};
// The bound stands in the text, since the entry sets no least. A stiffness of 0 is within it and
// gives no restraint moment whatever the rotation, which is the same as a free head with moment 0.
constexpr Data_Field kStiffness{.name = "rotational stiffness",
                                .meaning = "rotational stiffness of the head restraint (refused below 0)",
                                .unit = "rotational_stiffness"};
constexpr Data_Field kDeflection{.name = "deflection",
                                 .meaning = "lateral deflection of the pile head",
                                 .unit = "deflection"};

// The order within each pair matters: the first field is what slot 1 of a load case holds and the
// second is slot 2. The single fields are copied in, so they have to be defined above.
constexpr Data_Field kShearMoment[] = {kShear, kMoment};
constexpr Data_Field kShearSlope[] = {kShear, kSlope};
constexpr Data_Field kShearStiffness[] = {kShear, kStiffness};
constexpr Data_Field kDeflectionMoment[] = {kDeflection, kMoment};
constexpr Data_Field kDeflectionSlope[] = {kDeflection, kSlope};

// The fourth part of an entry is for lines and the fifth for fields; a head condition adds no line
// of its own, so it fills the fifth. With code 2, head values of 50 and 0 are a shear of 50 and a
// slope of 0, a fixed head. A new code also needs the upper bound of the head condition field in
// kCase raised.
constexpr Code_Entry kHeadConditions[] = {
    {1, "shear and moment", "shear and moment (free head: moment 0)", {}, kShearMoment, {}},
    {2, "shear and slope", "shear and slope (fixed head: slope 0)", {}, kShearSlope, {}},
    {3,
     "shear and rotational stiffness",
     "shear and rotational stiffness (partly restrained head)",
     {},
     kShearStiffness,
     {}},
    {4, "deflection and moment", "deflection and moment", {}, kDeflectionMoment, {}},
    {5, "deflection and slope", "deflection and slope", {}, kDeflectionSlope, {}},
};

// A count of 0 is outside the range, so the block holds at least one case line.
constexpr Data_Field kCaseCount[] = {{.name = "n",
                                      .meaning = "number of load cases",
                                      .type = T::Integer,
                                      .unit = "count",
                                      .least = 1,
                                      .most = kMaxLoadCases}};
// The two head values have no unit here because it depends on the code before them: with code 4,
// slot 1 is a deflection and slot 2 a moment. The code therefore has to come first on the line.
// The last field works the opposite way from a usual flag: 1 switches the length study off, while
// 0 or 2 switches it on.
constexpr Data_Field kCase[] = {
    {.name = "case", .meaning = "load case number (read, not checked)", .type = T::Integer, .unit = "count"},
    {.name = "head condition",
     .meaning = "pile-head condition code",
     .type = T::Integer,
     .unit = "code",
     .least = 1,
     .most = 5,
     .choice = "head_condition"},
    {.name = "value 1", .meaning = "first head value of the condition", .choice = "head_condition", .slot = 1},
    {.name = "value 2", .meaning = "second head value of the condition", .choice = "head_condition", .slot = 2},
    {.name = "axial thrust",
     .meaning = "compressive axial load at the head",
     .unit = "force",
     .zero_means = "no axial load"},
    {.name = "length study",
     .meaning = "1: no pile-length study; any other value: run the study after this case",
     .type = T::Integer,
     .unit = "code"}};
// Here 0 is a valid count, unlike in kMovementCount: a case can have no distributed load while
// UseDistributedLoading is ALL, and then no point lines follow its count.
constexpr Data_Field kDistCount[] = {{.name = "m",
                                      .meaning = "number of points of the distributed load",
                                      .type = T::Integer,
                                      .unit = "count",
                                      .zero_means = "no distributed load",
                                      .least = 0,
                                      .most = kMaxDistLoadPoints}};
constexpr Data_Field kDistPoint[] = {{.name = "point", .meaning = "point number", .type = T::Integer, .unit = "count"},
                                     {.name = "depth", .meaning = "depth below the pile head", .unit = "depth"},
                                     {.name = "load",
                                      .meaning = "distributed lateral load",
                                      .unit = "force_per_length"}};

// With 3 cases and UseDistributedLoading ALL, the block has 1 count line, 3 case lines and 3
// distributed counts, each with its own points; with ONE there is a single distributed count. The
// load_point key thus takes a new number at each distributed_count line, while load_case is set
// once.
constexpr Data_Line kLoading[] = {
    {.id = "case_count", .meaning = "number of load cases", .fields = kCaseCount, .counts = "load_case"},
    {.id = "case", .meaning = "load case", .fields = kCase, .repeat = "load_case"},
    {.id = "distributed_count",
     .meaning = "number of points of the distributed load",
     .fields = kDistCount,
     .counts = "load_point",
     .when = "with UseDistributedLoading ONE (once) or ALL (once per load case, in case order)"},
    {.id = "distributed_point",
     .meaning = "point of the distributed load",
     .fields = kDistPoint,
     .repeat = "load_point",
     .when = "with UseDistributedLoading ONE or ALL"},
};

// A profile needs two points to span a depth, so the range starts at 2 and 0 has no meaning here;
// the UseSoilMovement option decides whether there is a profile at all.
constexpr Data_Field kMovementCount[] = {{.name = "m",
                                          .meaning = "number of points of the soil movement profile",
                                          .type = T::Integer,
                                          .unit = "count",
                                          .least = 2,
                                          .most = kMaxSoilMovementPoints}};
constexpr Data_Field kMovementPoint[] = {
    {.name = "point", .meaning = "point number", .type = T::Integer, .unit = "count"},
    {.name = "depth", .meaning = "depth below the pile head", .unit = "depth"},
    {.name = "movement", .meaning = "free-field lateral movement of the soil", .unit = "soil_movement"}};
// With ALL and 3 load cases the whole pair of lines occurs 3 times, and each profile may have its
// own number of points. That outer repetition is told in the when text, since the repeat key
// covers the points within one profile.
constexpr Data_Line kSoilMovements[] = {
    {.id = "point_count",
     .meaning = "number of points",
     .fields = kMovementCount,
     .counts = "point",
     .when = "once with UseSoilMovement ONE; once per load case with UseSoilMovement ALL"},
    {.id = "point", .meaning = "point of the soil movement profile", .fields = kMovementPoint, .repeat = "point"},
};

constexpr Data_Field kGroupCount[] = {{.name = "g",
                                       .meaning = "number of load groups",
                                       .type = T::Integer,
                                       .unit = "count",
                                       .least = 1,
                                       .most = kMaxLRFDLoads}};
// The points field closes the group line because it also serves as the count for the lines that
// follow. A lower and an upper bound cannot leave out the value 1, so the gap between 0 and 2 is
// told in the meaning text. The load type numbers follow the same order as the factors in
// kCombination.
constexpr Data_Field kGroup[] = {
    {.name = "group", .meaning = "group number (1, 2, ... checked)", .type = T::Integer, .unit = "count"},
    {.name = "load type",
     .meaning = "1 dead, 2 live, 3 earthquake, 4 impact, 5 wind, 6 water, 7 ice, 8 horizontal soil pressure, "
                "9 live roof, 10 rain, 11 snow, 12 temperature, 13 special",
     .type = T::Integer,
     .unit = "code",
     .least = 1,
     .most = kLRFDLoadTypes},
    {.name = "horizontal force", .meaning = "horizontal force at the pile head", .unit = "force"},
    {.name = "moment", .meaning = "moment at the pile head", .unit = "moment"},
    {.name = "axial force", .meaning = "axial force at the pile head", .unit = "force"},
    {.name = "points",
     .meaning = "number of distributed-load points (0, or 2 or more)",
     .type = T::Integer,
     .unit = "count",
     .zero_means = "no distributed load",
     .least = 0,
     .most = kMaxLRFDDistPoints}};
// The depth has a unit key of its own, lrfd_depth, where the points of LOADING use depth, so the
// two point tables are not interchangeable.
constexpr Data_Field kGroupPoint[] = {
    {.name = "point", .meaning = "point number (1, 2, ... checked)", .type = T::Integer, .unit = "count"},
    {.name = "depth", .meaning = "depth below the pile head", .unit = "lrfd_depth"},
    {.name = "load", .meaning = "distributed lateral load", .unit = "force_per_length"}};
// The group line is both repeated and a counter, which nests the points within the groups. Two
// groups with 3 and 0 points take 1 + 2 + 3 = 6 lines.
constexpr Data_Line kLRFDLoads[] = {
    {.id = "group_count", .meaning = "number of load groups", .fields = kGroupCount, .counts = "load_group"},
    {.id = "group", .meaning = "load group", .fields = kGroup, .repeat = "load_group", .counts = "group_point"},
    {.id = "group_point",
     .meaning = "point of the group's distributed load",
     .fields = kGroupPoint,
     .repeat = "group_point",
     .when = "when the group has 2 or more points"},
};

constexpr Data_Field kCombinationCount[] = {{.name = "c",
                                             .meaning = "number of load combinations",
                                             .type = T::Integer,
                                             .unit = "count",
                                             .least = 1,
                                             .most = kMaxLRFDCombinations}};
// Gives the thirteen factors the same unit and range key, so they differ in name alone. The name
// is held as a view, which is sound for the string literals passed below.
constexpr Data_Field kFactor(std::string_view name) {
    return {.name = name, .meaning = "load factor", .unit = "ratio", .range = "lrfd_load_factor"};
}
// The factor for load type t stands at index t, because the combination number takes index 0: type
// 5, wind, is multiplied by W. Reordering the factors would pair loads with the wrong ones. For
// the two resistance factors, 0 and negative values both give 0.75, so neither can be used to
// cancel the resistance.
constexpr Data_Field kCombination[] = {
    {.name = "combination", .meaning = "combination number", .type = T::Integer, .unit = "count"},
    kFactor("DL"),
    kFactor("LL"),
    kFactor("EQ"),
    kFactor("IM"),
    kFactor("W"),
    kFactor("HW"),
    kFactor("ice"),
    kFactor("Hs"),
    kFactor("Lr"),
    kFactor("rain"),
    kFactor("snow"),
    kFactor("Tm"),
    kFactor("Sp"),
    {.name = "phi moment",
     .meaning = "resistance factor for moment (refused above 1)",
     .unit = "ratio",
     .zero_means = "0.75 (as does any value below 0)"},
    {.name = "phi shear",
     .meaning = "resistance factor for shear (refused above 1)",
     .unit = "ratio",
     .zero_means = "0.75 (as does any value below 0)"}};
constexpr Data_Field kName[] = {
    {.name = "name", .meaning = "name of the combination", .type = T::Text, .unit = "text"}};
// Both repeated lines use the same key, so each combination has one line of factors and one of
// text: 3 combinations take 1 + 3 + 3 = 7 lines. The name has its own line of kind Text, apart
// from the numbers.
constexpr Data_Line kLRFDCombinations[] = {
    {.id = "combination_count",
     .meaning = "number of load combinations",
     .fields = kCombinationCount,
     .counts = "combination"},
    {.id = "combination",
     .meaning = "load factors and resistance factors",
     .fields = kCombination,
     .repeat = "combination"},
    {.id = "combination_name",
     .meaning = "name of the combination",
     .kind = Line_Kind::Text,
     .fields = kName,
     .repeat = "combination"},
};

}  // namespace

// Returns entries rather than lines, since a head condition explains two values of the case line.
// The arrays have static storage, so the spans from this and the functions below stay valid for
// the whole run, and their lengths follow the arrays when a row is added.
std::span<const Code_Entry> Head_Condition_Lines() { return kHeadConditions; }
std::span<const Data_Line> Loading_Lines() { return kLoading; }
std::span<const Data_Line> Soil_Movement_Lines() { return kSoilMovements; }
std::span<const Data_Line> LRFD_Load_Lines() { return kLRFDLoads; }
std::span<const Data_Line> LRFD_Combination_Lines() { return kLRFDCombinations; }

}  // namespace korva
