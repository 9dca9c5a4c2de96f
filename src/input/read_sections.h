#pragma once
// Readers of the blocks of the SECTIONS input and the small reading and
// message helpers they share. Every block works on the pile section
// run_state.i_Current_Section and leaves the error word set on failure.
#include <string>

#include "records/pile_section_records.h"

namespace korva {

// Input Data Errors of the sections input beyond the format's own checks:
// 32 a count beyond its table (sections, bars, strands, curve points, user
// curves) or a user-curve section without a curve; 33 an impossible cross-
// section (sizes, walls, cores, bars outside the concrete or through one
// another, materials without strength or stiffness); 34 a section type,
// elastic shape or strand type and size that names nothing; 35 a section
// without bending stiffness in a run that takes EI from the input; 36 a
// section computed by moment-curvature in a run whose options leave the list
// of axial thrusts unbuilt.
inline constexpr int kSectionGeometryError = 33;
inline constexpr int kSectionStiffnessError = 35;
inline constexpr int kInteractionThrustError = 36;

// Blocks called by Read_Sections.
void Read_Concrete_Properties();
void Read_Rebar_Properties();
void Read_Confinement_Properties();
void Read_Strand_Properties();
void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();
// Whether the core kind line was none of the kinds (read as a pipe core,
// and named as the likely cause of an error in the rest of the section).
bool Read_Core_Properties();
void Read_User_MEI_Curves();

// The elastic top/bottom scalars copied into the two-slot group that the pile
// model and section mechanics read.
void Mirror_Elastic_Properties(Pile_Section& section);

// Property points of a section known to be sound, and the checks that keep
// unsound geometry out of the computations. The checks raise an input error
// and return false.
void Set_Section_Property_Points(int s);
bool Check_Section_Geometry(int s);
// The property points of a section whose dimensions passed the geometry
// checks: values computed from them must still be finite and above zero.
bool Check_Section_Property_Points(int s);

// Every section of a run that solves load cases without the section
// mechanics must have a bending stiffness from its input, and every section
// that the section mechanics computes by moment-curvature a list of axial
// thrusts. Raises an input error otherwise; meant to run once the whole input
// (options included) is read.
void Check_Section_Stiffness_Sources();

// ---- shared helpers
Pile_Section& Current_Section();
bool SI_Units();
// One value on its own line (further values on the line are ignored).
bool Read_Real_Value(double& value);
bool Read_Integer_Value(int& value);
// A whole option line: `raw` as read (256 characters), `text` without its
// trailing blanks.
bool Read_Option_Line(std::string& raw, std::string& text);
// An input error of the sections input found beyond the checks of the
// format (error `n`: a value with no meaning, or a thrust beyond the
// squash load): its row's title, the problem and solution on both files,
// then the error.
void Raise_Section_Input_Error(int n, const std::string& problem, const std::string& solution);

}  // namespace korva
