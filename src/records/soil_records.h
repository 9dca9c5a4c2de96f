#pragma once
// Records of the soil profile and p-y curve generation.
#include <string>

#include "common/array.h"

namespace korva {

inline constexpr int kNumPYTypeNames = 20;

// Work values of the p-y curve being built; the report heading blocks and the
// layering correction read them back after a generator has set them.
struct PY_Curve_Work {
    // 8-character criterion names by code, stored from the criteria's
    // descriptors at the start of every run (Set_PY_Type_Names).
    Array1<std::string, kNumPYTypeNames> py_Type_Name;
    int i_NumPYSides = 1;
};
extern PY_Curve_Work py_curve_work;

inline constexpr double kEquivalentDepthNotComputed = -10000.0;

struct Layering_Correction_Data {
    Array1<double, 80, 0> F0_Integral;  // 0..79: resistance of everything above layer k+1
    Array1<double, 80> F1_Integral;
    Array1<double, 80> XEquivalentDepth;
    int i_CorrectionStopCount = 0;
    Array1<bool, 80> b_BelowCorrectionStop;
    Array1<bool, 40> b_SameTypeAsAbove;
    Array1<bool, 40> b_NoLayeringCorrection;
};
extern Layering_Correction_Data layering_correction_data;

struct Soft_Clay_Constants {
    double J_SoftClay = 0.5;
};
extern Soft_Clay_Constants soft_clay_constants;

// Whether the depth of the last strength lookup lay on a layer interface.
struct Strength_Lookup_State {
    bool b_AtNode = false;
};
extern Strength_Lookup_State strength_lookup_state;

inline constexpr int kNumRockTypes = 71;

// Hoek-Brown constant mi and the report line of every rock type code.
struct Rock_Type_Table {
    Array1<std::string, kNumRockTypes> RockTypeLine;
    Array1<int, kNumRockTypes> RockTypeMi;
};

// Built by the first run that reads a rock type, not at process start.
const Rock_Type_Table& Rock_Type_Table_Of_Process();

}  // namespace korva
