#pragma once
// The results of one load case: report block, plot records and the values
// kept for the summaries and the LRFD check.

namespace korva {

void Print_Load_Case_Results(int load_case, int iterations, bool completed);

}  // namespace korva
