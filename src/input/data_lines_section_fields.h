#pragma once
// What the tables of the pile section types and of their blocks share: the
// line of one field, and the fields of a steel shape (an H or AISC pile, a
// tube, a steel core, an elastic AISC shape), which the input gives alike
// wherever the shape stands.
#include <cstddef>
#include <string_view>

#include "input/data_lines.h"

namespace korva::section_lines {

// A line of one field, which gives the line its meaning.
template <std::size_t N>
constexpr Data_Line One(std::string_view id, const Data_Field (&field)[N], std::string_view when = {},
                        std::string_view repeat = {}, std::string_view counts = {}) {
    return {.id = id, .meaning = field[0].meaning, .fields = field, .repeat = repeat, .counts = counts, .when = when};
}

inline constexpr Data_Field kShapeCode[] = {{.name = "AISC shape code",
                                             .meaning = "AISC shape code: 12 a pipe, any other a flanged shape",
                                             .type = Value_Type::Integer,
                                             .unit = "code"}};
inline constexpr Data_Field kSecondShapeCode[] = {{.name = "second code",
                                                   .meaning = "a second integer (kept, not used)",
                                                   .type = Value_Type::Integer,
                                                   .unit = "code"}};
inline constexpr Data_Field kShapeKind[] = {
    {.name = "shape kind", .meaning = "the shape's kind (W, HP, Pipe, ...)", .type = Value_Type::Text, .unit = "text"}};
inline constexpr Data_Field kShapeName[] = {
    {.name = "shape name", .meaning = "the shape's name (W14X90)", .type = Value_Type::Text, .unit = "text"}};
inline constexpr Data_Field kFlangeWidth[] = {
    {.name = "flange width", .meaning = "flange width", .unit = "dimension", .range = "section_dimension"}};
inline constexpr Data_Field kSectionDepth[] = {
    {.name = "section depth", .meaning = "section depth", .unit = "dimension", .range = "section_dimension"}};
inline constexpr Data_Field kFlangeThickness[] = {
    {.name = "flange thickness", .meaning = "flange thickness", .unit = "dimension", .range = "wall_thickness"}};
inline constexpr Data_Field kWebThickness[] = {
    {.name = "web thickness", .meaning = "web thickness", .unit = "dimension", .range = "wall_thickness"}};
inline constexpr Data_Field kArea[] = {{.name = "area", .meaning = "cross-section area", .unit = "area"}};
inline constexpr Data_Field kInertia[] = {
    {.name = "moment of inertia", .meaning = "moment of inertia", .unit = "inertia"}};
inline constexpr Data_Field kSectionModulus[] = {
    {.name = "section modulus", .meaning = "elastic section modulus", .unit = "section_modulus"}};
inline constexpr Data_Field kSteelYield[] = {
    {.name = "yield stress", .meaning = "yield stress of the steel", .unit = "stress", .range = "steel_yield_stress"}};
inline constexpr Data_Field kSteelModulus[] = {
    {.name = "elastic modulus", .meaning = "elastic modulus of the steel", .unit = "stress", .range = "steel_modulus"}};

}  // namespace korva::section_lines
