#pragma once
// Typical ranges of the numeric input values, by unit system, from published
// practice. A value outside its range is not refused: it is warned of, with
// the slip that most often puts a value there (a percent for a fraction, a
// metre for a millimetre). A value of a pile section below its floor leaves
// the section without meaning and is an input error; the soil values have
// no floor here, as the soil data preparation and the criteria refuse theirs
// with errors of their own. The unit weights have warnings of their own. This one table is also what the
// Python package checks against (written out by korva_format_tables).
#include <span>
#include <string>
#include <string_view>

namespace korva {

// What a value may not be, whatever its unit.
enum class Value_Floor {
    None,          // any value can be analysed
    Not_Negative,  // below zero is meaningless
    Positive,      // zero or below is meaningless
};

struct Plausible_Range {
    std::string_view key;       // stable name, shared with the Python package
    std::string_view quantity;  // as the message names it
    double us_low = 0.0;        // US customary units
    double us_high = 0.0;
    std::string_view us_unit;
    double si_low = 0.0;  // SI units
    double si_high = 0.0;
    std::string_view si_unit;
    // Zero stands for "not given" or "use the default" (E50, k), or is a
    // sound value below the range (a strength at the ground surface): it is
    // not warned of.
    bool zero_passes = false;
    Value_Floor floor = Value_Floor::None;
    // The likely slip of a value below or above the range, as a question
    // ("a percent?"); empty when none is typical.
    std::string_view slip_low_us;
    std::string_view slip_low_si;
    std::string_view slip_high_us;
    std::string_view slip_high_si;
};

// Every range, in the order of the input format.
std::span<const Plausible_Range> Plausible_Ranges();
// The range of `key`; null for a key not in the table.
const Plausible_Range* Find_Plausible_Range(std::string_view key);

// Whether `value` lies outside its typical range in US customary units
// (`us`) or in SI units; a 0 that stands for "not given" lies inside. The
// one test of a value against its range, whoever warns of it.
bool Outside_Typical_Range(const Plausible_Range& range, double value, bool us);
// The same by the range's key; false for a key not in the table.
bool Outside_Typical_Range(std::string_view key, double value, bool us);
// The sentence that follows a value outside its typical range, below it
// (`below`) or above: the slip of unit the range names on that side, else
// to check the value and its unit.
std::string Typical_Range_Advice(const Plausible_Range& range, bool below, bool us);

}  // namespace korva
