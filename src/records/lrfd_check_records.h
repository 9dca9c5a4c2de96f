#pragma once
// Demands, factored capacities and ratios of the LRFD capacity check, by pile
// section and load combination, with the cells of the greatest ratios.
#include "common/array.h"

namespace korva {

inline constexpr int kLRFDSections = 20;
inline constexpr int kLRFDCombinations = 100;

struct LRFD_Check_Results {
    Array2<double, kLRFDSections, kLRFDCombinations> MomentDemand;
    Array2<double, kLRFDSections, kLRFDCombinations> FactoredMomentCapacity;
    Array2<double, kLRFDSections, kLRFDCombinations> MomentFraction;
    Array2<double, kLRFDSections, kLRFDCombinations> ShearDemand;
    Array2<double, kLRFDSections, kLRFDCombinations> FactoredShearCapacity;
    Array2<double, kLRFDSections, kLRFDCombinations> ShearFraction;
    Array2<int, kLRFDSections, kLRFDCombinations> i_NodeOfMomentDemand;
    Array2<int, kLRFDSections, kLRFDCombinations> i_NodeOfShearDemand;
    int i_NumLRFDFailures = 0;
    int i_WorstMomentCombination = 0;
    int i_WorstMomentSection = 0;
    int i_WorstShearCombination = 0;
    int i_WorstShearSection = 0;
};
extern LRFD_Check_Results lrfd_check_results;

}  // namespace korva
