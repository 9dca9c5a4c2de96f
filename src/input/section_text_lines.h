#pragma once
// The text lines inside the blocks of a pile section that choose how a block
// goes on ("Rebar in circle"). The section readers compare a line with these
// and nothing else, whole and case-sensitively; the format tables give them
// to readers outside the engine. Where a choice is made by one line and any
// other line means the other way, the other way's line is the one written
// for it (`kLine_NoStrainHardening`), and any other text is taken for it too.
#include <span>
#include <string_view>

namespace korva {

struct Section_Text_Line {
    std::string_view name;  // what the line chooses, as a word for the tables
    std::string_view text;  // the line as written
};

inline constexpr std::string_view kLine_DefaultTensileStrength = "Use default concrete tensile strength";
inline constexpr std::string_view kLine_OverrideTensileStrength = "Override concrete tensile strength";
inline constexpr std::string_view kLine_InputConcreteCurve = "Input stress-strain curve for concrete";
inline constexpr std::string_view kLine_InternalConcreteCurve = "Use internal stress-strain curve for concrete";
inline constexpr std::string_view kLine_NoRebar = "No rebar";
inline constexpr std::string_view kLine_RebarSameAsAbove = "Rebar Arrangement Same As Section Above";
inline constexpr std::string_view kLine_RebarNotSameAsAbove = "Rebar Arrangement Not Same As Section Above";
inline constexpr std::string_view kLine_RebarCircle = "Rebar in circle";
inline constexpr std::string_view kLine_RebarRectangular = "Rebar in Rectangular Layout";
inline constexpr std::string_view kLine_RebarManual = "Rebar in manual layout";
inline constexpr std::string_view kLine_RebarManualWithOffset = "Rebar in layout manual";
inline constexpr std::string_view kLine_Unconfined = "Unconfined Section";
inline constexpr std::string_view kLine_Confined = "Confined Section";
inline constexpr std::string_view kLine_StrainHardening = "Strain Hardening for Longitudinal Reinforcement";
inline constexpr std::string_view kLine_NoStrainHardening = "No Strain Hardening";
inline constexpr std::string_view kLine_StrandsAuto = "Autoposition strands";
inline constexpr std::string_view kLine_StrandsManual = "Manually-positioned strands";
inline constexpr std::string_view kLine_CorePipe = "Steel Pipe Section Core";
inline constexpr std::string_view kLine_CoreHStrong = "Steel H Strong Axis Section Core";
inline constexpr std::string_view kLine_CoreHWeak = "Steel H Weak Axis Section Core";
inline constexpr std::string_view kLine_CoreAiscStrong = "Steel AISC Strong Axis Section Core";
inline constexpr std::string_view kLine_CoreAiscWeak = "Steel AISC Weak Axis Section Core";
inline constexpr std::string_view kLine_CoreFilled = "Core filled with concrete";
inline constexpr std::string_view kLine_CoreNotFilled = "Core not filled with concrete";

inline constexpr Section_Text_Line kSectionTextLines[] = {
    {"default_tensile_strength", kLine_DefaultTensileStrength},
    {"override_tensile_strength", kLine_OverrideTensileStrength},
    {"input_concrete_curve", kLine_InputConcreteCurve},
    {"internal_concrete_curve", kLine_InternalConcreteCurve},
    {"no_rebar", kLine_NoRebar},
    {"rebar_same_as_above", kLine_RebarSameAsAbove},
    {"rebar_not_same_as_above", kLine_RebarNotSameAsAbove},
    {"rebar_circle", kLine_RebarCircle},
    {"rebar_rectangular", kLine_RebarRectangular},
    {"rebar_manual", kLine_RebarManual},
    {"rebar_manual_with_offset", kLine_RebarManualWithOffset},
    {"unconfined", kLine_Unconfined},
    {"confined", kLine_Confined},
    {"strain_hardening", kLine_StrainHardening},
    {"no_strain_hardening", kLine_NoStrainHardening},
    {"strands_auto", kLine_StrandsAuto},
    {"strands_manual", kLine_StrandsManual},
    {"core_pipe", kLine_CorePipe},
    {"core_h_strong", kLine_CoreHStrong},
    {"core_h_weak", kLine_CoreHWeak},
    {"core_aisc_strong", kLine_CoreAiscStrong},
    {"core_aisc_weak", kLine_CoreAiscWeak},
    {"core_filled", kLine_CoreFilled},
    {"core_not_filled", kLine_CoreNotFilled},
};

inline std::span<const Section_Text_Line> Section_Text_Lines() { return kSectionTextLines; }

}  // namespace korva
