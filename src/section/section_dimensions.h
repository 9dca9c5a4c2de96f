#pragma once
// Pieces of the dimensions-and-properties block shared by its concrete,
// steel and prestressed families.
#include <string>

#include "records/pile_section_records.h"

namespace korva {

// Empty line, title, dashes, empty line. An empty title leaves out the
// opening empty line and the title.
void Dimensions_Title(const std::string& title, int dashes);
// "Length of Section": feet in US customary runs, the stored length otherwise.
void Dimensions_Length_Line(double length, int width);
// Unit texts of the section module, trimmed.
std::string Section_Label(int which);

void Print_Steel_Section_Dimensions(const Pile_Section& ps);
void Print_Prestressed_Dimensions(const Pile_Section& ps);

// Edge-to-edge spacing of bars laid out on a circle, from the laid-out
// positions of the first bundles; 0 when the bundle size has no rule.
double fn_Circular_Bar_Spacing(const Pile_Section& ps);

// The confinement is a spiral: the reader's odd codes. The report and the
// confinement factor both go by it.
bool fn_Spiral_Confinement(int code);

}  // namespace korva
