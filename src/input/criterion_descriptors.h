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

// The ultimate resistance a criterion's layer offers to the integrals of the
// layering correction. The laws with both a shallow and a deep expression
// (the clays, the two sands, cemented silt) also give the layer's top an
// equivalent depth; the others add their resistance and keep their depths.
// The clay laws carry the sloping-ground factor cos(a) / cos(45 deg + a).
enum class Ultimate_Resistance {
    None,       // adds nothing to the integrals
    Soft_Clay,  // Matlock; J from the criterion's lines where it reads one
    Stiff_Clay_Free_Water,
    Stiff_Clay_No_Free_Water,
    Reese_Sand,
    API_Sand,
    Cemented_Silt,
    Liquefied_Sand,
    Hybrid_Liquefied_Sand,
    Given_Curves,  // the last point of the curves given, between the two ends
    Loess,
};

// One step of the layer's block in the soil layering report, after the
// depths and unit weights every block shows. A value is printed with the unit
// of the criterion's field that holds it.
enum class Echo_Kind {
    Top_And_Bottom,  // "   <label> at top of layer" and "... at bottom of layer"
    Two_Lines,       // the same with both labels given whole (`label`, `label2`)
    Top_Line,        // one line, the value at the top
    Blank,           // an empty line
    Default_Note,    // the line `label` where the value is left to a default (`when`)
    // Blocks of their own, written by the report as a whole:
    Liquefied_Depth_Warning,  // liquefied sand deeper than the criterion is meant for
    Hybrid_Liquefied_Sand,    // blow counts or residual strengths, E50 and their notes
    Field_Test,               // the field test the line names, with its values
    Rock_Modulus_Choice,      // which of the two rock mass moduli the curves take
    Rock_Type,                // the rock type's line (and Hoek-Brown mi from it)
    User_Curves,              // the curves given, point by point
};

// When a Default_Note is printed: the value at the top of the layer within
// 1e-10 of 0, or not above 1e-10; or at both ends not above 1e-10.
enum class Echo_Note_When { Top_Zero, Top_Not_Positive, Both_Not_Positive };

struct Echo_Line {
    Echo_Kind kind = Echo_Kind::Blank;
    Soil_Value value = Soil_Value::None;
    std::string_view label{};
    std::string_view label2{};
    Echo_Note_When when = Echo_Note_When::Top_Zero;
    bool blank_after = false;  // a Default_Note followed by an empty line
};

// The optional columns of the report's summary of soil properties, in the
// order they are printed; a column is printed when a layer of the profile
// has a cell in it.
enum class Summary_Column {
    Cohesion,
    Friction,
    Qu,
    RQD,
    E50,
    J_Factor,
    Kpy,
    Rock_Mass_Modulus,
    GSI,
    Field_Test,        // the test's type, with its value in the next column
    Field_Test_Value,  // written with the type: no cell names it
    Elastic_Subgrade,
    Intact_Modulus,
    Mi,
    Poisson,
};

enum class Summary_Show {
    Value,
    Value_Or_Default,   // "  default " for a 0
    Given_Or_Computed,  // the value at the top of the layer, or "Internally Computed"
    Labelled,           // the type `label`, then the value (Field_Test)
    By_Field_Test,      // the type of test the line names and its value (Field_Test)
    Hoek_Brown_Mi,      // mi taken from the rock type
};

struct Summary_Cell {
    Summary_Column column = Summary_Column::Cohesion;
    Soil_Value value = Soil_Value::None;
    Summary_Show show = Summary_Show::Value;
    std::string_view label{};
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
    // The layering correction: the resistance of the criterion's layer, and
    // whether the correction stops at the first such layer (rock, residual
    // soil: no equivalent depth is sought from it downwards).
    Ultimate_Resistance resistance = Ultimate_Resistance::None;
    bool ends_layering_correction = false;
    // The layer's block in the soil layering report after the unit weights.
    std::span<const Echo_Line> echo{};
    // Its two lines of 19 characters in the summary of soil properties, and
    // its cells there.
    std::string_view summary_type1{};
    std::string_view summary_type2{};
    std::span<const Summary_Cell> summary{};
};

// Every criterion code the reader knows, 1 to kMostCriterionCode, in order.
std::span<const Criterion_Descriptor> Criterion_Descriptors();

// The descriptor of a code; null for a code the reader does not know.
const Criterion_Descriptor* Find_Criterion(int code);

// The descriptor of soil layer k's code; null for a code the reader does not
// know or a layer beyond the table's slots.
const Criterion_Descriptor* Layer_Criterion(int layer);

// The descriptor of a name, blank-padded as the report prints it or not;
// null for an unknown name.
const Criterion_Descriptor* Find_Criterion_Named(std::string_view name);

// The field of the criterion's property line that holds the value; null
// where it reads none.
const Data_Field* Criterion_Field(const Criterion_Descriptor& criterion, Soil_Value value);

// Whether a layer of the code can be computed (a known code whose layer is
// not refused).
bool Criterion_Has_Curves(int code);

// The report's 8-character names by code in the run's record
// (py_curve_work), codes beyond the descriptors "Undefined".
void Set_PY_Type_Names();

}  // namespace korva
