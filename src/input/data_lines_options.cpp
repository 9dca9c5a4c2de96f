// The value lines of OPTIONS: the line after each option line that takes a
// value (the option lines themselves are in Option_Lines()).
#include "input/data_lines.h"
#include "input/option_limits.h"

namespace korva {

namespace {

using T = Value_Type;

// Describes the values that follow certain option lines, as constant data with one table at the
// end handed out as a span. Each line holds a single field, and its when text names the option
// line it belongs to. No line counts or repeats another, so each can be understood alone.
constexpr Data_Field kCycles[] = {
    {.name = "cycles", .meaning = "number of cycles of loading", .unit = "count", .least = 2, .most = 5000}};
constexpr Data_Field kIncrements[] = {{.name = "increments",
                                       .meaning = "number of increments of the pile (100 is usual)",
                                       .type = T::Integer,
                                       .unit = "count",
                                       .least = kLeastPileIncrements,
                                       .most = kMostPileIncrements}};
constexpr Data_Field kIterations[] = {{.name = "iterations",
                                       .meaning = "largest number of iterations of a load case (100 is usual)",
                                       .type = T::Integer,
                                       .unit = "count",
                                       .least = kLeastIterations,
                                       .most = kMostIterations}};
// The entry has no least or most, so the rule that the limit lies above 0 is carried by the text.
// The two usual values are the same length: 100 in is 2.54 m.
constexpr Data_Field kDeflectionLimit[] = {
    {.name = "deflection limit",
     .meaning = "largest pile-head deflection of a load case, above 0 (100 in or 2.54 m is usual)",
     .unit = "deflection"}};
// Writing 0 does not turn the check off and does not give the usual value: it gives 1.0E-6 in, ten
// times tighter than the usual 1.0E-5 in.
constexpr Data_Field kTolerance[] = {{.name = "tolerance",
                                      .meaning = "deflection convergence tolerance (1.0E-5 in or 2.54E-7 m is usual)",
                                      .unit = "deflection",
                                      .zero_means = "1.0E-6 in or 2.54E-8 m (as does any value below 0)"}};
// A value of 5 lists every fifth node, which thins out the report.
constexpr Data_Field kPrintIncrement[] = {{.name = "print increment",
                                           .meaning = "the report lists the results at every n-th node",
                                           .type = T::Integer,
                                           .unit = "count"}};
constexpr Data_Field kDesignCode[] = {{.name = "design code",
                                       .meaning = "design code of the interaction diagrams (interaction_codes)",
                                       .type = T::Text,
                                       .unit = "text"}};

// The rows are not a sequence to be read from top to bottom: a value line occurs where its option
// line occurs, and not at all if that option is absent or has another setting, as with
// PrintSummaryOnly YES. The design code is the one row of kind Text, because its field is a name
// and not a number.
constexpr Data_Line kOptions[] = {
    {.id = "cycles", .meaning = "number of cycles", .fields = kCycles, .when = "after Loading CYCLIC"},
    {.id = "increments",
     .meaning = "number of pile increments",
     .fields = kIncrements,
     .when = "after NumberPileIncrements"},
    {.id = "iterations", .meaning = "iterations limit", .fields = kIterations, .when = "after IterationsLimit"},
    {.id = "deflection_limit",
     .meaning = "deflection limit",
     .fields = kDeflectionLimit,
     .when = "after MaxDeflectionLimit"},
    {.id = "tolerance", .meaning = "convergence tolerance", .fields = kTolerance, .when = "after ConvergenceTolerance"},
    {.id = "print_increment",
     .meaning = "print increment",
     .fields = kPrintIncrement,
     .when = "after PrintSummaryOnly NO"},
    {.id = "design_code",
     .meaning = "design code",
     .kind = Line_Kind::Text,
     .fields = kDesignCode,
     .when = "after ComputeInteraction YES"},
};

}  // namespace

// The span refers to static constant data, so callers can keep it.
std::span<const Data_Line> Option_Value_Lines() { return kOptions; }

}  // namespace korva
