#pragma once
// Pieces of the pile structural properties section, one per kind of block.
#include <string>

namespace korva {

struct Pile_Section;

// Unit texts of the section echo, composed from the run's unit labels.
struct Section_Echo_Units {
    std::string long_length;
    std::string length;
    std::string force;
    std::string stress;
    std::string moment;
    std::string area;
    std::string inertia;
    std::string ei;
    std::string force_per_area;
};
Section_Echo_Units Current_Section_Echo_Units();

void Write_Section_Length_Line(const Pile_Section& section, const Section_Echo_Units& units);
void Write_Section_Shear_Line(const Pile_Section& section, const Section_Echo_Units& units);
// Label, "= " from column 56, and the whole 256-character text.
void Write_Section_Text_Line(const std::string& label, const std::string& text);

// Types 11 and 12.
void Write_Elastic_Section_Block(const Pile_Section& section, bool with_moment_capacity,
                                 const Section_Echo_Units& units);
// Type 13: the curves, with the column that was not input derived and stored.
void Write_User_Curves_Block(const Pile_Section& section, const Section_Echo_Units& units);

}  // namespace korva
