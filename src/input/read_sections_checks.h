#pragma once
// Checks that keep an impossible cross-section out of the computations: a
// zero or negative size, a wall or cover that leaves nothing inside, bars
// that overlap or stand outside the concrete. Shared by the geometry and the
// reinforcement checks of Read_Sections.
#include <string>

#include "records/pile_section_records.h"

namespace korva {

// What a checked value is, for its unit in the input's units: the check
// prints the value as the input gives it (millimetres in SI, where the reader
// holds metres), with the unit's label.
enum class Section_Value { Length, Dimension, Area, Inertia, Stress, Force, Count, Ratio };

struct Geometry_Check {
    int s = 0;
    bool failed = false;

    // Raises the input error for the first failed condition only: one message
    // names the fault to mend, and the line of the value when `line` gives it
    // (else the section's line).
    void Require(bool condition, const std::string& what, double value, Section_Value kind, int line = 0);
};

// Materials, bar sizes and bar positions of a section whose blocks were read.
void Check_Section_Reinforcement(Geometry_Check& c, const Pile_Section& p);

}  // namespace korva
