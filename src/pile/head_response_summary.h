#pragma once

namespace korva {

// "Summary of Pile-head Responses" of the solved cases (of the combinations
// in an LRFD run), with plot records "Line 13" and the greatest head
// deflection and rotation. It prints only: the LRFD check that follows it in
// an LRFD run is the run's to call.
void Print_Pile_Head_Response_Summary();

}  // namespace korva
