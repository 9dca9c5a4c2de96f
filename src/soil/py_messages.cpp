/*
 * Turns the error left in a p-y curve's status into the run's report. A table first tells which
 * input line is at fault, and that line is named before any block is written. A row that also
 * carries a property name ends in the shared report for meaningless properties; the other errors
 * go on to a switch that calls the criterion's own report. Errors without a row go straight to
 * that switch. Warnings take a separate, much shorter path by their code.
 */
#include "soil/py_messages.h"

#include <string>
#include <string_view>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "input/criterion_descriptors.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "soil/py_clay_silt_messages.h"
#include "soil/py_sand_messages.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

// Which line of the input an error names before its block.
enum class Line_At_Fault {
    Own,          // none here: the layer line, or the block names its own
    Unit_Weight,  // the first property line with a negative unit weight
    Strength,     // the property line of a strength the curve cannot use
    Slope,        // the ground slope or pile batter line
    Modulus,      // the property line of the layer's k that fails `usable`
    Property,     // the property line whose `column` fails `usable`
};

using Soil_Column = Array1<double, kMaxSoilPoints> Soil_Property_Profiles::*;

// The 8-character name of the row's criterion, as its messages give it.
std::string_view Criterion_Name(const PY_Criterion_Row& row) { return Find_Criterion(row.code)->name; }

// Both limits matter to the search for the line: 0 is unusable and 0.01 is still usable. A value
// that is not a number fails too.
bool Is_krm(double krm) { return krm > 0.0 && krm <= 0.01; }
// Partner of the error for a Poisson's ratio that is too high, while the error for one too low
// uses Is_Positive. Each error thus looks for a point that breaks its own limit. As the ratio is
// interpolated between two points, at least one of them must break the limit that the result
// broke.
bool Is_Below_Half(double nu) { return nu < 0.5; }

// An error's line at fault, and, for a property that makes its criterion
// meaningless (Input Data Error 45), the property's name.
struct PY_Error_Row {
    // The key of the search; a second row for the same error would not be reached.
    PY_Error error;
    Line_At_Fault line;
    // A pointer to a member, so the table can name a profile without reading it. Property rows
    // must set both this and usable, because the search for the line uses both without a test.
    Soil_Column column = nullptr;
    // True for a value the criterion accepts; the line named is one whose value makes it false.
    // Modulus rows set it too, but leave the column out.
    bool (*usable)(double) = nullptr;
    // When set, the shared report ends the matter and the switch is not reached. When null, the
    // error needs a case of its own in the switch or nothing more is written after the line is
    // named.
    const char* meaningless = nullptr;
};

// For example, the massive rock strength names a RockQu line and ends in the shared report,
// whereas a Poisson's ratio that is too low names a RockNu line and goes on to the massive rock
// report. A massive rock without any modulus has no row, so no line is named for it here.
constexpr PY_Error_Row kErrorRows[] = {
    {PY_Error::Pile_Width, Line_At_Fault::Own, nullptr, nullptr, "pile width"},
    {PY_Error::Unit_Weight, Line_At_Fault::Unit_Weight, nullptr, nullptr, "effective unit weight"},
    {PY_Error::J_Factor, Line_At_Fault::Property, &Soil_Property_Profiles::SoilJ, Is_Not_Negative, "J factor"},
    {PY_Error::Y_Multiplier, Line_At_Fault::Own, nullptr, nullptr, "y-multiplier"},
    {PY_Error::Soft_Clay_Cohesion, Line_At_Fault::Strength},
    {PY_Error::Soft_Clay_J_Cohesion, Line_At_Fault::Strength},
    {PY_Error::Stiff_Clay_Free_Water_Cohesion, Line_At_Fault::Strength},
    {PY_Error::Stiff_Clay_No_Free_Water_Cohesion, Line_At_Fault::Strength},
    {PY_Error::Stiff_Clay_k_Cohesion, Line_At_Fault::Strength},
    {PY_Error::Clay_Subgrade_Modulus, Line_At_Fault::Modulus, nullptr, Is_Positive, "subgrade modulus k"},
    {PY_Error::Clay_Epsilon50, Line_At_Fault::Property, &Soil_Property_Profiles::SoilEpsilon50, Is_Positive,
     "strain at 50 % of strength"},
    {PY_Error::Cemented_Silt_Cohesion, Line_At_Fault::Strength},
    {PY_Error::Cemented_Silt_Friction_Angle, Line_At_Fault::Property, &Soil_Property_Profiles::SoilPhi, Is_Positive},
    {PY_Error::Cemented_Silt_Slope_At_Friction_Angle, Line_At_Fault::Slope},
    {PY_Error::Friction_Angle, Line_At_Fault::Property, &Soil_Property_Profiles::SoilPhi, Is_Friction_Angle,
     "friction angle"},
    {PY_Error::Subgrade_Modulus, Line_At_Fault::Modulus, nullptr, Is_Not_Negative, "subgrade modulus k"},
    {PY_Error::Reese_Sand_Zero_Friction_Angle, Line_At_Fault::Property, &Soil_Property_Profiles::SoilPhi, Is_Positive},
    {PY_Error::Reese_Sand_Slope, Line_At_Fault::Slope},
    {PY_Error::API_Sand_Zero_Friction_Angle, Line_At_Fault::Property, &Soil_Property_Profiles::SoilPhi, Is_Positive},
    {PY_Error::API_Sand_Slope, Line_At_Fault::Slope},
    {PY_Error::Weak_Rock_Strength, Line_At_Fault::Strength},
    {PY_Error::Weak_Rock_Strength_Below_Top, Line_At_Fault::Strength},
    {PY_Error::Weak_Rock_Krm, Line_At_Fault::Property, &Soil_Property_Profiles::RockKrm, Is_krm},
    {PY_Error::Weak_Rock_Modulus, Line_At_Fault::Modulus, nullptr, Is_Positive, "initial modulus of rock Eir"},
    {PY_Error::Vuggy_Limestone_Strength, Line_At_Fault::Property, &Soil_Property_Profiles::SoilCu, Is_Positive,
     "uniaxial compressive strength"},
    {PY_Error::Massive_Rock_Strength, Line_At_Fault::Property, &Soil_Property_Profiles::RockQu, Is_Positive,
     "uniaxial compressive strength of intact rock"},
    {PY_Error::Massive_Rock_Poisson_Low, Line_At_Fault::Property, &Soil_Property_Profiles::RockNu, Is_Positive},
    {PY_Error::Massive_Rock_Poisson_High, Line_At_Fault::Property, &Soil_Property_Profiles::RockNu, Is_Below_Half},
    {PY_Error::Massive_Rock_Modulus_Negative, Line_At_Fault::Property, &Soil_Property_Profiles::RockEm,
     Is_Not_Negative},
    {PY_Error::Massive_Rock_Intact_Modulus, Line_At_Fault::Property, &Soil_Property_Profiles::RockEi, Is_Not_Negative,
     "intact rock modulus"},
    {PY_Error::Elastic_Subgrade_Modulus, Line_At_Fault::Property, &Soil_Property_Profiles::SoilEs, Is_Not_Negative,
     "elastic subgrade modulus"},
};

void Name_Line_At_Fault(const PY_Error_Row& row, int layer) {
    switch (row.line) {
        case Line_At_Fault::Own: return;
        case Line_At_Fault::Unit_Weight: return Name_Unit_Weight_Line(layer);
        case Line_At_Fault::Strength: return Name_Strength_Line(layer);
        case Line_At_Fault::Slope: return Name_Slope_Line();
        case Line_At_Fault::Modulus: return Name_Modulus_Line(layer, row.usable);
        // Picks the profile out of the shared records at the time of the error: the J factor row
        // hands over SoilJ with Is_Not_Negative.
        case Line_At_Fault::Property: return Name_Property_Line(layer, soil_property_profiles.*row.column, row.usable);
    }
}

// A null result is a normal answer and means that the error has no line to name here and no shared
// report.
const PY_Error_Row* Error_Row(PY_Error error) {
    for (const PY_Error_Row& row : kErrorRows) {
        if (row.error == error) return &row;
    }
    return nullptr;
}

// These errors have no block of their own: the lines that caused them, in
// the table's words, are all the run writes. The strain that was to be
// defaulted stands on the layer's property lines, 0; the units line left out
// is the other half.
void Report_No_Default_Epsilon50(int layer, std::string_view criterion, int word) {
    // A layer outside the arrays skips the two causes, but the error word is still set below, so
    // the run still ends in error.
    if (layer >= 1 && layer <= kMaxLayers) {
        const Array1<double, kMaxSoilPoints>& eps50 = soil_property_profiles.SoilEpsilon50;
        // A layer's properties stand at two points, 2 * layer - 1 and 2 * layer. The second is
        // named only when the first has a strain and the second has none. For layer 3, strains of
        // 0.01 and 0 name point 6, while 0 and 0 name point 5. The negated test also counts a
        // value that is not a number as missing.
        const int point = eps50(2 * layer - 1) > 0.0 && !(eps50(2 * layer) > 0.0) ? 2 * layer : 2 * layer - 1;
        const std::string k = Format_I0(layer);
        const std::string name = Trim(std::string(criterion));
        Name_Cause("default_epsilon50_layer", input_line_positions.i_SoilPointLine(point),
                   Message_Text(Msg::default_epsilon50_strain_cause, {{"layer", k}, {"criterion", name}}));
        Name_Cause("default_epsilon50_layer", input_line_positions.i_LayerLine(layer),
                   Message_Text(Msg::default_epsilon50_layer_cause, {{"layer", k}, {"criterion", name}}));
    }
    // Comes after both causes are named, since they are what it writes.
    Write_Cause_Input_Lines();
    run_state.i_ErrorNumber = word;
}

}  // namespace

// The order is fixed: name the line, then write the one report that suits the error. A new error
// needs a table row with a property name, a case in the switch, or both a plain row and a case.
void Report_PY_Error(const PY_Criterion_Row& row, const PY_Site& site, const PY_Status& status) {
    const int layer = site.layer;
    if (const PY_Error_Row* fault = Error_Row(status.error)) {
        Name_Line_At_Fault(*fault, layer);
        if (fault->meaningless != nullptr) {
            return Report_Meaningless_Soil_Property(layer, std::string(Criterion_Name(row)), fault->meaningless,
                                                    status.value, site.xv);
        }
    }
    switch (status.error) {
        case PY_Error::Soft_Clay_Cohesion: return Report_Soft_Clay_Zero_Cohesion();
        case PY_Error::Soft_Clay_J_Cohesion: return Report_Soft_Clay_J_Zero_Cohesion();
        // Neither form of this error has a table row, because the report names its own two lines.
        // The forms differ just in the error word, 237 without J and 238 with it.
        case PY_Error::Soft_Clay_No_Epsilon50: return Report_No_Default_Epsilon50(layer, Criterion_Name(row), 237);
        case PY_Error::Soft_Clay_J_No_Epsilon50: return Report_No_Default_Epsilon50(layer, Criterion_Name(row), 238);
        case PY_Error::Soft_Clay_Modulus_NaN: return Report_Soft_Clay_Modulus_Not_A_Number(status.limiting, site.point);
        case PY_Error::Soft_Clay_J_Modulus_NaN:
            return Report_Soft_Clay_J_Modulus_Not_A_Number(status.limiting, site.point);
        case PY_Error::Stiff_Clay_Free_Water_Cohesion: return Report_Stiff_Clay_Free_Water_Zero_Cohesion();
        case PY_Error::Stiff_Clay_No_Free_Water_Cohesion: return Report_Stiff_Clay_No_Free_Water_Zero_Cohesion(false);
        // The same report serves both stiff clay forms without free water; true marks the one with
        // k.
        case PY_Error::Stiff_Clay_k_Cohesion: return Report_Stiff_Clay_No_Free_Water_Zero_Cohesion(true);
        case PY_Error::Cemented_Silt_Cohesion: return Report_Cemented_Silt_Zero_Cohesion(layer, site.xv, status.value);
        case PY_Error::Cemented_Silt_Friction_Angle: return Report_Cemented_Silt_Zero_Friction_Angle();
        case PY_Error::Cemented_Silt_Slope_Above_Friction_Angle:
            return Report_Cemented_Silt_Slope_Above_Friction_Angle(layer, row.code, status.value, site.net_slope,
                                                                   site.xv);
        case PY_Error::Cemented_Silt_Slope_At_Friction_Angle:
            return Report_Cemented_Silt_Slope_Equal_To_Friction_Angle(layer);
        case PY_Error::Cemented_Silt_No_Shape: return Report_Cemented_Silt_No_Shape(site, status.heading);
        case PY_Error::Sand_No_Default_k: return Report_Sand_No_Default_k(layer, Criterion_Name(row));
        case PY_Error::Reese_Sand_Zero_Friction_Angle: return Report_Reese_Sand_Zero_Friction_Angle();
        case PY_Error::Reese_Sand_Slope: return Report_Reese_Sand_Slope_Too_Steep(layer, status.value);
        case PY_Error::Reese_Sand_Modulus_NaN:
            return Report_Reese_Sand_Modulus_Not_A_Number(status.limiting, layer, site.point, site.xv, status.value);
        case PY_Error::API_Sand_Zero_Friction_Angle: return Report_API_Sand_Zero_Friction_Angle(layer);
        case PY_Error::API_Sand_Slope: return Report_API_Sand_Slope_Too_Steep(layer, status.value);
        // These share one report, which gets the whole status and so can tell them apart by its
        // error. The massive rock errors below work the same way.
        case PY_Error::Weak_Rock_Strength:
        case PY_Error::Weak_Rock_Strength_Below_Top:
        case PY_Error::Weak_Rock_Krm:
        case PY_Error::Weak_Rock_Yrm: return Report_Weak_Rock_Error(site, status);
        case PY_Error::Massive_Rock_Poisson_Depth:
        case PY_Error::Massive_Rock_Poisson_Range:
        case PY_Error::Massive_Rock_Poisson_Low:
        case PY_Error::Massive_Rock_Poisson_High:
        case PY_Error::Massive_Rock_Modulus_Depth:
        case PY_Error::Massive_Rock_Modulus_Range:
        case PY_Error::Massive_Rock_Modulus_Negative:
        case PY_Error::Massive_Rock_No_Modulus: return Report_Massive_Rock_Error(site, status);
        // An error with neither a case here nor a property name in the table leaves without a
        // report from this function.
        default: return;
    }
}

// Of the warning codes only -302 has a text here; others, such as the -330 and -331 of massive
// rock, pass through and write nothing.
void Write_PY_Warning_Text(int code) {
    switch (code) {
        case -302: return Write_Reese_Sand_Friction_Angle_Warning();
        default: return;
    }
}

}  // namespace korva
