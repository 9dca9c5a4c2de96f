#pragma once
// Small input files around a SECTIONS section, read by the input reader alone.
#include <string>

#include "records/pile_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "reader_harness.h"

namespace korva::sections_test {

inline const std::string kUSNonlinear = "Units USCS\nComputeEIOnly NO\n";
inline const std::string kSINonlinear = "Units SI\nComputeEIOnly NO\n";

// OPTIONS with `options`, then SECTIONS with `sections`, then END.
inline testing_support::Reader_Result Read_Sections_Input(const std::string& sections,
                                                          const std::string& options = kUSNonlinear) {
    testing_support::Reset_Input_Records();
    return testing_support::Read_Input_Text("OPTIONS\n" + options + "END OPTIONS\nSECTIONS\n" + sections + "END\n");
}

inline const Pile_Section& Section(int s) { return pile_section(s); }
inline const Pile_Property_Points& Points() { return pile_property_points; }

// Concrete block with default tensile strength and the internal curve.
inline std::string Concrete(double fc = 4000.0, double aggregate = 0.75) {
    return std::to_string(fc) + "\n" + std::to_string(aggregate) +
           "\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
}

}  // namespace korva::sections_test
