#pragma once
// Result rows of the pushover and buckling analyses, kept for their reports.
#include "common/array.h"

namespace korva {

// Steps per head condition and trials of the buckling study that the
// analyses compute; larger input counts are told at reading and cut here.
inline constexpr int kMaxSpecialAnalysisSteps = 101;
inline constexpr int kMaxPushoverSlots = 204;
inline constexpr int kMaxBucklingRows = 101;

struct Pushover_Results {
    Array1<double, kMaxPushoverSlots> PushoverTopY;
    Array1<double, kMaxPushoverSlots> PushoverTopM;
    Array1<double, kMaxPushoverSlots> PushoverMaxMoment;
    Array1<double, kMaxPushoverSlots> PushoverXMaxMoment;
    Array1<double, kMaxPushoverSlots> PushoverTopV;
    Array1<double, kMaxPushoverSlots> PushoverMaxShear;
    Array1<double, kMaxPushoverSlots> PushoverXMaxShear;
};
extern Pushover_Results pushover_results;

struct Buckling_Results {
    Array1<double, kMaxBucklingRows> BucklingThrust;
    Array1<double, kMaxBucklingRows> BucklingTopY;
    Array1<double, kMaxBucklingRows> BucklingMaxMoment;
    Array1<double, kMaxBucklingRows> BucklingTopV;
    Array1<double, kMaxBucklingRows> BucklingMaxShear;
    double BucklingCapacity = 0.0;
    double BucklingFitB = 0.0;
    double BucklingFitA = 0.0;
};
extern Buckling_Results buckling_results;

}  // namespace korva
