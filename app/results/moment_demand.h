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

#include "results/results_model.h"

namespace korva_results {

// A demand from this fraction of the capacity on is marked as near it: where
// a factored moment meets the design capacity of a section checked with a
// resistance factor of 0.9.
constexpr double kNearCapacity = 0.9;

enum class Demand_Level { no_capacity, below, near, reached };

struct Moment_Demand {
    int case_number = 0;
    int section_number = 0;
    // The largest moment by magnitude (signed) of the case's nodes within
    // the section's depths, and its depth; NaN when the case has none.
    Quantity moment, depth;
    // The capacity in the moment unit of the pile results, and what it is
    // ("plastic moment", "nominal moment at thrust 900 kN", ...).
    Quantity capacity;
    std::string capacity_basis;
    double ratio = kNone;  // |moment| / capacity
    Demand_Level level = Demand_Level::no_capacity;
    std::string no_capacity_reason;
};

// One entry per converged case with node results and per section, case by case.
std::vector<Moment_Demand> Moment_Demands(const Run_Results& r);

// What capacity the flags of a section use, in words, for the page's notes.
std::string Capacity_Rule_Of(const Run_Results& r, const Pile_Section& s);

}  // namespace korva_results
