/*
 * Turns fixed positions into the code values that section_model_codes holds at run time. The
 * constants are indexes into its tables, not codes, so they pass through Config_Code,
 * Concrete_Code, Class_Code or Steel_Code before being compared with a current value. The
 * predicates take that step themselves and read the shared records afresh on each call, so their
 * answers follow the current section and run. The units of the section module and those of the run
 * are separate questions with separate predicates.
 */
#pragma once
// Names for the positions of the section model code sets, so the module
// compares the current codes with the run's code variables, never with bare
// numbers.
#include "records/input_records.h"
#include "records/section_records.h"

namespace korva {

// Section configurations.
inline constexpr int kCfgSquarePile = 1;
inline constexpr int kCfgSquareWithCore = 2;
inline constexpr int kCfgRoundShaft = 3;
inline constexpr int kCfgShaftHInsert = 4;
inline constexpr int kCfgShaftPipeInsert = 5;
inline constexpr int kCfgShaftCasing = 6;
inline constexpr int kCfgShaftCasingCore = 7;
inline constexpr int kCfgShaftCasingH = 8;
inline constexpr int kCfgSteelPipe = 9;
inline constexpr int kCfgNoncircular = 10;
inline constexpr int kCfgComposite = 11;
inline constexpr int kCfgRectConfined = 12;
inline constexpr int kCfgShaftConfined = 13;
inline constexpr int kCfgCasingHStrong = 14;
inline constexpr int kCfgCasingHWeak = 15;
inline constexpr int kCfgSteelHStrong = 16;
inline constexpr int kCfgSteelHWeak = 17;

// Concrete models, material classes, steel models.
inline constexpr int kConcreteNone = 1;
inline constexpr int kConcreteStandard = 2;
inline constexpr int kClassSteel = 1;
inline constexpr int kClassConcrete = 2;
inline constexpr int kSteelStructural = 1;
inline constexpr int kSteelRebar = 2;
inline constexpr int kSteelFirstPrestressed = 3;

inline int Config_Code(int k) { return section_model_codes.Section_Config_Codes(k); }
inline bool Config_Is(int k) { return section_model_codes.i_Section_Config == Config_Code(k); }
inline int Concrete_Code(int k) { return section_model_codes.Concrete_Model_Codes(k); }
inline int Class_Code(int k) { return section_model_codes.Material_Class_Codes(k); }
inline int Steel_Code(int k) { return section_model_codes.Steel_Model_Codes(k); }

inline bool Section_Units_US() { return section_model_codes.i_Section_Units == run_options.i_CodeUSCS; }
inline bool Run_Units_US() { return run_options.IUNITS == run_options.i_CodeUSCS; }
inline bool Run_Units_SI() { return run_options.IUNITS == run_options.i_CodeSI; }
inline bool Is_Steel_Section() { return current_section_properties.i_Material_Class == Class_Code(kClassSteel); }
// An order test, not an equality: a steel model counts as prestressed when its code is at or above
// the one at position 3. The codes of the prestressed models must therefore stay above those of
// structural steel and rebar.
inline bool Is_Prestressed_Section() { return section_model_codes.i_Steel_Model >= Steel_Code(kSteelFirstPrestressed); }
inline bool Is_Confined_Config() { return Config_Is(kCfgRectConfined) || Config_Is(kCfgShaftConfined); }

}  // namespace korva
