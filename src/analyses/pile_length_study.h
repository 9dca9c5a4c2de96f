#pragma once
// The report section and plot records of the pile-length study.

namespace korva {

// Writes the rows of load case c's study (none: the no-success lines).
void Print_Pile_Length_Study(int c);

}  // namespace korva
