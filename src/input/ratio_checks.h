#pragma once
// Ratios from practice: a value that is plausible alone but impossible
// beside the others (a user p-y resistance in N/m, a cap stiffness in
// MN-m/rad, an axial thrust with a zero too many) is told by its ratio to
// the magnitude its neighbours imply: the layer's overburden, the pile's
// width, its bending stiffness, its length, its squash load. Each ratio is
// dimensionless, so one range serves both unit systems; a value that a
// unit factor brings back into the range names that slip. Beside the table
// of ranges of single values (plausible_ranges.h) and the table of cause
// lines (cause_lines.h); the format tables give it to the Python package
// and the page, which evaluate the same rows.
#include <span>
#include <string_view>

namespace korva {

enum class Ratio_Outcome {
    Warn,          // outside the range: warning -390
    Refuse_Above,  // above the range: input error 37; below it: warning -390
};

// A factor of unit that brings a ratio outside the range back into it: the
// value was typed `factor` times too large (`above`) or too small.
struct Ratio_Slip {
    double factor = 1.0;
    bool above = true;
    std::string_view us;  // the slip in words, US customary units ("" when not one)
    std::string_view si;  // in SI units
};

struct Ratio_Check {
    std::string_view key;        // stable name, shared with the Python package
    std::string_view section;    // the input section of the value
    std::string_view quantity;   // the value, as the message names it
    std::string_view reference;  // the magnitude its neighbours imply
    double low = 0.0;            // the ratio's range from practice
    double high = 0.0;
    // The ratio of a usual value: of several slips that bring a ratio back
    // into the range, the one that lands nearest it is named.
    double typical = 1.0;
    std::string_view below;  // what a ratio below the range means
    std::string_view above;  // what a ratio above it means
    std::span<const Ratio_Slip> slips;
    // A slip that is no factor of unit: two values swapped (the two columns
    // of a user p-y curve, area and moment of inertia), "" when none.
    std::string_view swapped;
    std::string_view line;   // the line the message names, in words
    std::string_view cause;  // the row of the cause table an error names, "" when none
    Ratio_Outcome outcome = Ratio_Outcome::Warn;
    // A ratio above the range is told only when a slip of unit brings it
    // back: far above with none, the value is a choice, not a slip.
    bool above_only_with_slip = false;
};

std::span<const Ratio_Check> Ratio_Checks();
const Ratio_Check* Find_Ratio_Check(std::string_view key);

// A magnitude of practice that a ratio weighs a value against, in each unit
// system's stress unit (psi, kPa): the moduli of steel and of a reference
// concrete, the soil of a pile's characteristic length, the yield stress of
// structural steel, the crushing stress of a strong concrete. A pure number
// (a strain) has the same value in both.
struct Ratio_Reference {
    std::string_view key;   // stable name, shared with the Python package and the page
    double us = 0.0;        // US customary units
    double si = 0.0;        // SI units
    std::string_view what;  // the magnitude, in words
};

std::span<const Ratio_Reference> Ratio_References();
// The magnitude of row `key` in US customary or SI units; 0 for no such row.
double Reference_Magnitude(std::string_view key, bool us);

// Every row but the depths of distributed loads (which the check of load
// depths tells), once the whole input is read, in US and SI runs: a ratio
// outside its range is warned of (-390) on the line of its value, with the
// slip of unit that brings it back where one does; an axial thrust
// beyond the squash load of a section whose lines give one is
// input error 37 on the line of the thrust (a load case, an LRFD load group,
// the pushover, the buckling study).
void Check_Input_Ratios();

}  // namespace korva
