#pragma once
#include "records/run_records.h"

namespace korva {

// Counts a warning code (negative) once at each place (input line, load case,
// pile section and soil layer; not node, depth or iteration). The place is
// kept for the first registration since the code's counter was last cleared,
// and the summary names it.
void Register_Warning(int code, const Warning_Place& place = Warning_Place{});

// A run starts with no warning counted, whatever the run before it raised.
void Reset_Warning_Registry();

// At the start of a load case: the warnings of the p-y criteria, which every
// case raises afresh from its own curves, are forgotten. Every other warning
// (of the input, the section mechanics, a case's results, the special
// analyses) was printed where it arose and stays counted for the run.
void Clear_Load_Case_Warnings();

void Print_Warning_Summary();

// After an error: when an input value outside its typical range was warned
// of, a line on the report and the runtime-message file naming its line, as
// such a value is the likeliest cause of the error.
void Write_Implausible_Value_Hint();

// The codes of warnings whose blocks the run prints where they arise.
inline constexpr int kSoilLayerGapWarning = -370;         // a gap between soil layers, closed by the run
inline constexpr int kGenericUnitsWarning = -371;         // no unit system named: generic units
inline constexpr int kImplausibleValueWarning = -380;     // an input value outside its typical range
inline constexpr int kSoilLayerOverlapWarning = -381;     // soil layers that overlap, made to follow one another
inline constexpr int kHeadConditionWarning = -384;        // a head condition whose values make it another
inline constexpr int kRepeatedLoadCaseWarning = -385;     // a load case that repeats an earlier one
inline constexpr int kOtherUnitSystemWarning = -386;      // most values out of range fit the other unit system
inline constexpr int kOptionWithoutDataWarning = -387;    // an option asks for a section the file leaves out
inline constexpr int kNodeOnLayerBoundaryWarning = -388;  // a node on a boundary of layers that differ markedly
inline constexpr int kValueForOtherRecordWarning = -389;  // a value given for a record or choice that has no use for it
inline constexpr int kWarningSoilUnitWeights = -3101;     // soil unit weights outside their range
inline constexpr int kWarningRockUnitWeights = -3102;     // rock unit weights outside their range
inline constexpr int kWarningUnitWeightsUnchecked = -3103;  // generic units: unit weights not checked
inline constexpr int kWarningHybridCurveTooDeep = -3090;    // printed hybrid liquefied-sand curve below 6 m
inline constexpr int kWarningOutOfBalance = -5501;          // a converged case fails the equilibrium check
inline constexpr int kWarningStiffnessUnsolved = -5502;     // a stiffness-matrix point had no solution
inline constexpr int kWarningCountBeyondTable = -5503;      // more special-analysis steps than the tables hold

}  // namespace korva
