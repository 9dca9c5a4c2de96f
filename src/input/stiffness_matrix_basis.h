#pragma once

namespace korva {

// Methods 0 and 1 of the stiffness matrix take their largest head values
// from load case 1. Method 0 takes its shear and moment, so it needs a case
// of shear and moment; method 1 takes the head rotation computed for it, so
// it needs a head free to rotate. A fixed head (a slope of zero imposed)
// would leave the rotation series at rounding noise and the moment series at
// a token moment, and the matrix meaningless; the run is refused instead,
// naming the method line. LRFD runs take their loads from the combinations
// and are left alone. Meant to run once the whole input is read.
void Check_Stiffness_Matrix_Basis();

}  // namespace korva
