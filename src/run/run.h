#pragma once

namespace korva {

// One whole run, as the exported LGO performs it. Anything thrown by a fault
// inside the engine is caught here and ends the run with code 999.
int Run_LGO(int version, int decimal_mode);

// Seconds since 1970 with fractions.
double Wall_Clock_Seconds();

}  // namespace korva
