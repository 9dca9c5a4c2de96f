#pragma once
// Results of the pile-head stiffness matrix and of the pile-length study.
#include "common/array.h"

namespace korva {

inline constexpr int kMaxStiffnessSlots = 204;
// Points per series: the reader accepts no more, and both series fit the
// 204 case slots.
inline constexpr int kMaxStiffnessPoints = 101;

// K22, K32 of the deflection series (slots 1..n), K23, K33 of the rotation
// series (slots n+1..2n).
struct Pile_Head_Stiffness_Values {
    Array1<double, kMaxStiffnessSlots> K22;
    Array1<double, kMaxStiffnessSlots> K32;
    Array1<double, kMaxStiffnessSlots> K23;
    Array1<double, kMaxStiffnessSlots> K33;
};
extern Pile_Head_Stiffness_Values pile_head_stiffness_values;

inline constexpr int kMaxStudyRows = 100;
inline constexpr int kNumStudyTrials = 20;

struct Length_Study_Results {
    Array1<double, kMaxStudyRows> StudyLength;
    Array1<double, kMaxStudyRows> StudyTopY;
    Array1<double, kMaxStudyRows> StudyTopV;
    Array1<double, kMaxStudyRows> StudyMaxMoment;
    Array1<double, kMaxStudyRows> StudyMaxShear;
    Array1<int, 100> i_NumStudyRows;  // rows of the study of load case c
};
extern Length_Study_Results length_study_results;

}  // namespace korva
