#include "engine/head_response_summary.h"

namespace korva {

// stub: replaced by the summary of pile-head responses.
void Print_Pile_Head_Response_Summary() {}

}  // namespace korva
