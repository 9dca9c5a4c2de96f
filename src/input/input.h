#pragma once

namespace korva {

// Reads the input file after its signature line into the input records.
void Read_Input_Data();
// The SECTIONS section, called by the section dispatch.
void Read_Sections();
// Input units to computing units.
void Convert_Input_Units_USCS();
void Convert_Input_Units_SI();

}  // namespace korva
