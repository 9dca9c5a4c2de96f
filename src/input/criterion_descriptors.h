#pragma once
// What a p-y criterion is, written once: a descriptor per criterion code.
// The reader, the report's names and titles, the curve dispatch of
// src/soil/ (by code), the format tables (and through them the Python
// package, the page and the docs' tables) all take a criterion from here.
// A criterion's curve builder is the one thing kept elsewhere: the soil
// layer lies above the reader, so src/soil/py_dispatch.cpp holds one row a
// code, and a test holds its rows to these descriptors.
#include <span>
#include <string_view>

#include "input/data_lines.h"

namespace korva {

// The highest criterion code the reader knows; codes above it name nothing.
inline constexpr int kMostCriterionCode = 18;
// The highest code of a criterion with curves, the limit the tables give
// the code of a layer (a descriptor's static check keeps it true).
inline constexpr int kMostCriterionCodeWithCurves = 17;

// How the reader takes a layer's lines at each of its ends.
enum class Criterion_Reading {
    Property_Lines,  // one property line (its `lines`' first) at the top and one at the bottom
    Curves,          // a curve given point by point at the top and at the bottom
    Refused,         // a code kept for a soil with no curve: the layer is refused
};

// The kind of soil a criterion models, as the strength lookup at an
// interface between two layers weighs it (its numbers are the ones that
// lookup's error prints).
enum class Criterion_Soil {
    None = 0,
    Cohesive = 1,
    Cohesionless = 2,
    Rock = 3,
    Given_Curves = 4,
    Elastic_Subgrade = 5,
    Cohesive_When_C = 6,  // cohesive where its c is above 0, else cohesionless
};

struct Criterion_Descriptor {
    int code = 0;
    std::string_view name{};        // as the report prints it, 8 characters: "Sand    "
    std::string_view meaning{};     // the long name of the input reference: "sand (Reese)"
    std::string_view class_name{};  // the Python package's class of a layer: "Sand"
    // The title of the layer's block in the soil layering report: "sand, p-y
    // criteria by Reese et al., 1974"; empty for no block.
    std::string_view title{};
    Criterion_Reading reading = Criterion_Reading::Property_Lines;
    Criterion_Soil soil = Criterion_Soil::None;
    // The lines at each end of a layer, their fields with one name each,
    // units, what a 0 stands for, typical ranges and limits.
    std::span<const Data_Line> lines{};
    // The values of a property line after the unit weight, in the words of
    // the Solution of an error reading one: "undrained shear strength c,
    // strain E50".
    std::string_view value_words{};
    // The criterion as Runtime Error 54 (a secant modulus not a number)
    // names it; empty where the curves make no such test.
    std::string_view modulus_name{};
};

// Every criterion code the reader knows, 1 to kMostCriterionCode, in order.
std::span<const Criterion_Descriptor> Criterion_Descriptors();

// The descriptor of a code; null for a code the reader does not know.
const Criterion_Descriptor* Find_Criterion(int code);

// The descriptor of a name, blank-padded as the report prints it or not;
// null for an unknown name.
const Criterion_Descriptor* Find_Criterion_Named(std::string_view name);

// Whether a layer of the code can be computed (a known code whose layer is
// not refused).
bool Criterion_Has_Curves(int code);

// The report's 8-character names by code in the run's record
// (py_curve_work), codes beyond the descriptors "Undefined".
void Set_PY_Type_Names();

}  // namespace korva
