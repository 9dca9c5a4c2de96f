#pragma once
// The largest moment of each load case in each pile section against the
// section's moment capacity, as the outputs of the run state it: the
// plastic moment of an elastic-plastic section, the nominal moment capacity
// of a section whose moment-curvature the run computed (at the case's axial
// load). The outputs hold no yield moment, and an elastic section or one
// given by moment-EI curves has no capacity in them: such a section is not
// flagged, and the reason is said instead.
#include <string>
#include <vector>

#include "results/model/results_model.h"

namespace korva_results {

// One entry per converged case with node results and per section, case by
// case: what Read_Run_Results puts in the model's `demands`.
std::vector<Moment_Demand> Moment_Demands(const Run_Results& r);

// The factor from the section tables' moments and forces to the pile
// results': the section tables keep kip-based units in US customary runs
// (in-kip, kip) where the pile results are in pounds (in-lb, lb); SI uses
// kN and kN-m in both. NaN for a run whose units are not named.
double Section_To_Pile_Factor(const Unit_Names& u);

// What capacity the flags of a section use, in words, for the page's notes.
std::string Capacity_Rule_Of(const Run_Results& r, const Pile_Section& s);

}  // namespace korva_results
