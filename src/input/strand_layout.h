#pragma once
// Strand sizes from the type and size codes of the input, and the automatic
// square strand patterns.
#include "input/rebar_layout.h"

namespace korva {

// Diameter and area of strand k of the current pile section, and the
// section's strand strength and modulus. Codes without a table entry change
// nothing that depends on the missing entry.
void Set_Strand_Properties(const int& k, const int& strand_type, const int& size_code);

// True when the strand table has an entry for the type and size codes.
bool fn_Strand_Code_Known(const int& strand_type, const int& size_code);

// n strands on the perimeter of a square of half side (width - ds)/2 - cover,
// an odd one at the centre; with two extra strands pattern 1 puts them on the
// horizontal faces and pattern 2 on the vertical ones. Status always true.
void Autoposition_Strands_Square_1(Bar_Coordinates& X, Bar_Coordinates& Y, const double& width, const double& cover,
                                   const double& strand_diameter, const int& num_strands, bool& status);
void Autoposition_Strands_Square_2(Bar_Coordinates& X, Bar_Coordinates& Y, const double& width, const double& cover,
                                   const double& strand_diameter, const int& num_strands, bool& status);

}  // namespace korva
