// The descriptor of every p-y criterion code. Adding a criterion is a
// descriptor here, its curve builder and its row in src/soil/py_dispatch.cpp,
// its tests and its section of docs/input-format.md (CONTRIBUTING.md).
#include "input/criterion_descriptors.h"

#include <array>
#include <utility>

#include "records/input_records.h"
#include "records/soil_records.h"

namespace korva {

namespace {

using S = Soil_Value;
using T = Value_Type;
using R = Criterion_Reading;
using C = Criterion_Soil;

// Every property line in this table begins with this field, and so does the head line of a user
// curve. An edit here therefore reaches all criteria with curves at once, including the
// cohesionless and rock ones. The bounds text excludes zero, while zero_read lets a zero through
// the reader, so the two must be read together.
constexpr Data_Field kGamma{.name = "unit weight",
                            .meaning = "effective unit weight (buoyant below the water table)",
                            .unit = "unit_weight",
                            .soil = S::Unit_Weight,
                            .key = "unit_weight",
                            .bounds = "> 0",
                            .zero_read = true};
// The slot Strength_C is what ties the field to the echo and summary tables below: they pick their
// value by the same Soil_Value, not by name or key.
constexpr Data_Field kC{.name = "c",
                        .meaning = "undrained shear strength",
                        .unit = "soil_stress",
                        .range = "undrained_shear_strength",
                        .soil = S::Strength_C,
                        .key = "undrained_strength",
                        .bounds = ">= 0"};
// The stiff clays divide by the strength.
constexpr Data_Field kCStiff = [] {
    // Copying kC keeps the name, unit, range, slot and key identical, so a change to kC carries
    // over. Only the bounds text is replaced.
    Data_Field f = kC;
    f.bounds = "> 0";
    return f;
}();
// The bounds admit zero because zero is a request here: it stands for a default worked out from c.
// Hybrid sand and cemented silt write their own E50 field, since a zero there does not mean the
// default from c.
constexpr Data_Field kE50{.name = "E50",
                          .meaning = "strain at half the peak deviator stress",
                          .unit = "ratio",
                          .range = "E50",
                          .zero_means = "the default from c",
                          .soil = S::Eps50,
                          .key = "E50",
                          .bounds = ">= 0",
                          .optional = true};
// This field and kKSand fill the same slot under the same key, but they differ in their usual
// range and in where the default for zero comes from. Choosing the wrong one for a new criterion
// would give the user the wrong advice without failing to compile.
constexpr Data_Field kKClay{.name = "k",
                            .meaning = "initial subgrade modulus",
                            .unit = "subgrade_modulus",
                            .range = "subgrade_modulus_clay",
                            .zero_means = "the default from c",
                            .soil = S::Modulus_K,
                            .key = "subgrade_k",
                            .bounds = ">= 0",
                            .optional = true};
// Unlike k and E50 there is no zero_means, so no default stands behind a missing angle. Cemented
// silt takes a copy of this field that also reads zero.
constexpr Data_Field kPhi{.name = "friction angle",
                          .meaning = "effective friction angle",
                          .unit = "angle",
                          .range = "friction_angle",
                          .soil = S::Friction_Angle,
                          .key = "friction_angle",
                          .bounds = "> 0, < 90"};
constexpr Data_Field kKSand{.name = "k",
                            .meaning = "initial subgrade modulus",
                            .unit = "subgrade_modulus",
                            .range = "subgrade_modulus_sand",
                            .zero_means = "the default from the friction angle",
                            .soil = S::Modulus_K,
                            .key = "subgrade_k",
                            .bounds = ">= 0",
                            .optional = true};
// The slot is Rock_Strength_Cu, while massive rock stores its own qu in Rock_Qu, although both use
// the key compressive_strength. Code that looks up a rock's strength by slot has to ask for the
// one its criterion fills.
constexpr Data_Field kQuRock{.name = "qu",
                             .meaning = "uniaxial compressive strength",
                             .unit = "stress",
                             .range = "rock_strength",
                             .soil = S::Rock_Strength_Cu,
                             .key = "compressive_strength",
                             .bounds = "> 0"};
// For loess this is the only value beside the unit weight, so it must be positive. Piedmont soil
// lists a qc of its own that is optional and may be zero, because other field tests can stand in
// for the cone.
constexpr Data_Field kQc{.name = "qc",
                         .meaning = "CPT cone tip resistance",
                         .unit = "stress",
                         .range = "cone_resistance",
                         .soil = S::Cone_Qc,
                         .key = "cone_resistance",
                         .bounds = "> 0"};

// The array is taken by reference so that its length N stays part of the type and the line knows
// how many fields it has. A plain pointer parameter would lose that.
template <std::size_t N>
constexpr Data_Line Property_Line(const Data_Field (&fields)[N]) {
    return {.id = "properties", .meaning = "property line", .fields = fields};
}

// clang-format off
constexpr Data_Field kSoftClay[] = {kGamma, kC, kE50};
// A criterion holds a list of lines, so even a single property line is wrapped in an array. The
// user curves are the case with two lines.
constexpr Data_Line kSoftClayLines[] = {Property_Line(kSoftClay)};

// J carries no zero_means, so a zero J is a value in its own right and not a request for a
// default, in contrast to the E50 before it.
constexpr Data_Field kSoftClayJ[] = {
    kGamma, kC, kE50,
    {.name = "J", .meaning = "coefficient of the depth term of the ultimate resistance", .unit = "ratio",
     .range = "j_factor", .soil = S::J, .key = "j", .bounds = ">= 0"}};
constexpr Data_Line kSoftClayJLines[] = {Property_Line(kSoftClayJ)};

// Both E50 and k may be left at zero here and are then derived from c, which is why the strength
// itself has to be above zero.
constexpr Data_Field kStiffClayK[] = {kGamma, kCStiff, kE50, kKClay};
constexpr Data_Line kStiffClayKLines[] = {Property_Line(kStiffClayK)};

constexpr Data_Field kStiffClay[] = {kGamma, kCStiff, kE50};
constexpr Data_Line kStiffClayLines[] = {Property_Line(kStiffClay)};

// The variant with k reads a zero strength and solves.
constexpr Data_Field kCStiffReadZero = [] {
    Data_Field f = kCStiff;
    // Only the flag changes. The bounds text remains "> 0" as inherited from kCStiff, so the
    // documented range of codes 4 and 5 is the same and only the treatment of a zero differs.
    f.zero_read = true;
    return f;
}();
constexpr Data_Field kStiffClayGivenK[] = {kGamma, kCStiffReadZero, kE50, kKClay};
constexpr Data_Line kStiffClayGivenKLines[] = {Property_Line(kStiffClayGivenK)};

// The Reese and the API sand share these fields, and further down also their echo and summary
// tables. A field meant for one of them needs an array of its own.
constexpr Data_Field kSand[] = {kGamma, kPhi, kKSand};
constexpr Data_Line kSandLines[] = {Property_Line(kSand)};

// With the unit weight as the only input, the descriptor of this sand has no value_words and no
// summary cells.
constexpr Data_Field kLiquefiedSand[] = {kGamma};
constexpr Data_Line kLiquefiedSandLines[] = {Property_Line(kLiquefiedSand)};

// A zero residual strength or E50 is replaced by a value from the blow count, so the blow count
// governs all three. Neither of the two is marked optional, unlike the shared kE50.
constexpr Data_Field kHybridSand[] = {
    kGamma,
    {.name = "(N1)60-cs", .meaning = "clean-sand corrected SPT blow count", .unit = "blow_count",
     .range = "spt_blow_count", .soil = S::Spt_N, .key = "spt_n", .bounds = ">= 0"},
    {.name = "Sr", .meaning = "residual (liquefied) shear strength", .unit = "soil_stress",
     .range = "residual_strength", .zero_means = "from the blow count", .soil = S::Residual_Strength,
     .key = "residual_strength", .bounds = ">= 0"},
    {.name = "E50", .meaning = "strain at half the peak deviator stress", .unit = "ratio", .range = "E50",
     .zero_means = "from the blow count", .soil = S::Eps50, .key = "E50", .bounds = ">= 0"}};
constexpr Data_Line kHybridSandLines[] = {Property_Line(kHybridSand)};

// Eir occupies the slot Modulus_K, which the clays and sands use for the subgrade k, but it is a
// stress and not a subgrade modulus. Anything that reads Modulus_K must know the layer's criterion
// before it applies a unit or a label.
constexpr Data_Field kWeakRock[] = {
    kGamma, kQuRock,
    {.name = "Eir", .meaning = "initial modulus of the rock mass", .unit = "stress", .range = "rock_modulus",
     .soil = S::Modulus_K, .key = "rock_modulus", .bounds = ">= 0"},
    {.name = "RQD", .meaning = "rock quality designation", .unit = "percent", .range = "rqd", .soil = S::Rqd,
     .key = "rqd", .bounds = ">= 0, <= 100"},
    {.name = "krm", .meaning = "strain factor", .unit = "ratio", .range = "krm", .soil = S::Krm, .key = "krm",
     .bounds = "> 0, <= 0.01"}};
constexpr Data_Line kWeakRockLines[] = {Property_Line(kWeakRock)};

constexpr Data_Field kVuggy[] = {kGamma, kQuRock};
constexpr Data_Line kVuggyLines[] = {Property_Line(kVuggy)};

// The first code says which field test was made, and each of the four results after it is
// optional, so a layer can give just the one that belongs to its test. For the test type, least
// and most repeat the limits in the bounds text, and the two have to be changed together.
constexpr Data_Field kPiedmont[] = {
    kGamma,
    {.name = "test type", .meaning = "field test: 1 SPT, 2 CPT, 3 DMT, 4 PMT", .type = T::Integer, .unit = "code",
     .least = 1, .most = 4, .soil = S::Field_Test, .key = "field_test", .bounds = ">= 1, <= 4", .zero_read = true},
    {.name = "N60", .meaning = "SPT blow count", .unit = "blow_count", .range = "spt_blow_count", .soil = S::Spt_N,
     .key = "spt_n", .bounds = ">= 0", .optional = true},
    {.name = "qc", .meaning = "CPT cone tip resistance", .unit = "stress", .range = "cone_resistance",
     .soil = S::Cone_Qc, .key = "cone_resistance", .bounds = ">= 0", .optional = true},
    {.name = "DMT modulus", .meaning = "dilatometer modulus", .unit = "stress", .range = "field_test_modulus",
     .soil = S::Dmt_Modulus, .key = "dilatometer_modulus", .bounds = ">= 0", .optional = true},
    {.name = "PMT modulus", .meaning = "pressuremeter modulus", .unit = "stress", .range = "field_test_modulus",
     .soil = S::Pmt_Modulus, .key = "pressuremeter_modulus", .bounds = ">= 0", .optional = true}};
constexpr Data_Line kPiedmontLines[] = {Property_Line(kPiedmont)};

// The rock mass modulus can come in two ways: Em given directly, or Em left at zero and computed
// from Ei and GSI. This is why both moduli are optional. Rock type and GSI are marked
// layer_constant, while qu, Poisson's ratio and the moduli are not, so those may differ between
// the top and bottom of the layer.
constexpr Data_Field kMassRock[] = {
    kGamma,
    {.name = "qu", .meaning = "uniaxial compressive strength of the intact rock", .unit = "stress",
     .range = "rock_strength", .soil = S::Rock_Qu, .key = "compressive_strength", .bounds = "> 0"},
    {.name = "rock type", .meaning = "rock type code, choosing the Hoek-Brown constant mi (1 to 71)",
     .type = T::Integer, .unit = "code", .least = 1, .most = 71, .layer_constant = true, .soil = S::Rock_Type,
     .key = "rock_type", .bounds = ">= 1, <= 71"},
    {.name = "Poisson's ratio", .meaning = "Poisson's ratio of the rock mass", .unit = "ratio",
     .range = "poisson_ratio", .soil = S::Poisson, .key = "poisson_ratio", .bounds = ">= 0, < 0.5"},
    {.name = "GSI", .meaning = "geological strength index", .unit = "ratio", .range = "gsi", .layer_constant = true,
     .soil = S::Gsi, .key = "gsi", .bounds = ">= 0, <= 100"},
    {.name = "Ei", .meaning = "modulus of the intact rock", .unit = "stress", .range = "intact_rock_modulus",
     .soil = S::Rock_Ei, .key = "intact_modulus", .bounds = ">= 0", .optional = true},
    {.name = "Em", .meaning = "modulus of the rock mass", .unit = "stress", .range = "rock_modulus",
     .zero_means = "from Ei and GSI", .soil = S::Rock_Em, .key = "mass_modulus", .bounds = ">= 0", .optional = true}};
constexpr Data_Line kMassRockLines[] = {Property_Line(kMassRock)};

constexpr Data_Field kLoess[] = {kGamma, kQc};
constexpr Data_Line kLoessLines[] = {Property_Line(kLoess)};

constexpr Data_Field kCementedSilt[] = {
    kGamma, kCStiff,
    [] {
        // The angle keeps the bounds of kPhi, and only the flag is added, so that a zero friction
        // angle is read for this soil. The sands keep using kPhi itself.
        Data_Field f = kPhi;
        f.zero_read = true;
        return f;
    }(),
    {.name = "E50", .meaning = "strain at half the peak deviator stress (read and printed, not used by the curves)",
     .unit = "ratio", .range = "E50", .soil = S::Eps50, .key = "E50", .bounds = ">= 0", .optional = true},
    {.name = "k", .meaning = "initial subgrade modulus", .unit = "subgrade_modulus", .range = "subgrade_modulus",
     .zero_means = "the default from c, the friction angle and the unit weight", .soil = S::Modulus_K,
     .key = "subgrade_k", .bounds = ">= 0", .optional = true}};
constexpr Data_Line kCementedSiltLines[] = {Property_Line(kCementedSilt)};

// The resistance is linear in the deflection: with k = 100, b = 2 and y = 0.01 in consistent
// units, p = 100 * 2 * 0.01 = 2. The value goes to Subgrade_Es and not Modulus_K, so a search of
// this criterion for Modulus_K finds nothing.
constexpr Data_Field kElastic[] = {
    kGamma,
    {.name = "k", .meaning = "subgrade modulus (p = k b y, b the pile width)", .unit = "subgrade_modulus",
     .range = "subgrade_modulus", .soil = S::Subgrade_Es, .key = "subgrade_modulus", .bounds = ">= 0"}};
constexpr Data_Line kElasticLines[] = {Property_Line(kElastic)};

// A curve given point by point: no point numbers, y and p on each line.
constexpr Data_Field kCurveHead[] = {
    kGamma,
    {.name = "m", .meaning = "number of points of the curve", .type = T::Integer, .unit = "count", .least = 2,
     .most = kMaxUserPYPoints}};
// Neither field names a soil slot, as the points belong to a curve and not to the layer's
// properties. Criterion_Field therefore cannot return them.
constexpr Data_Field kCurvePoint[] = {
    {.name = "y", .meaning = "deflection", .unit = "deflection"},
    {.name = "p", .meaning = "soil resistance", .unit = "force_per_length"}};
// The head line announces how many point lines follow: m = 5 is followed by five lines with y and
// p. The link is made by text alone, so counts on the first line must match the id and repeat of
// the second exactly.
constexpr Data_Line kUserCurveLines[] = {
    {.id = "curve", .meaning = "unit weight and number of points of the curve", .fields = kCurveHead,
     .counts = "curve_point"},
    {.id = "curve_point", .meaning = "point of the curve", .fields = kCurvePoint, .repeat = "curve_point"}};

// The blocks of the soil layering report.
using E = Echo_Kind;
using W = Echo_Note_When;
// The leading spaces are part of the printed report line. The text is shared by E50_Note and the
// cemented silt block, which print it under different conditions.
constexpr std::string_view kE50Note = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
constexpr Echo_Line kCohesionEcho{.kind = E::Top_And_Bottom, .value = S::Strength_C, .label = "Undrained cohesion"};
constexpr Echo_Line kE50Echo{.kind = E::Top_And_Bottom, .value = S::Eps50, .label = "Epsilon-50"};
constexpr Echo_Line kFrictionEcho{.kind = E::Top_And_Bottom, .value = S::Friction_Angle, .label = "Friction angle"};
constexpr Echo_Line kSubgradeKEcho{.kind = E::Top_And_Bottom, .value = S::Modulus_K, .label = "Subgrade k"};
// An Echo_Line left at its defaults serves as the separator in the blocks below, so changing a
// default member of that type would change every block that contains this one.
constexpr Echo_Line kBlank{};
// The condition looks at both ends of the layer. With k = 0 at the top and 500 at the bottom the
// note does not apply, because one end has a given value.
constexpr Echo_Line kKNote{.kind = E::Default_Note, .value = S::Modulus_K,
                           .label = "   NOTE: Default values for subgrade k will be computed for this layer.",
                           .when = W::Both_Not_Positive};
// The clay blocks need the same note with or without an empty line after it, and only that flag
// varies. The condition is left at the default of Echo_Line.
constexpr Echo_Line E50_Note(bool blank_after) {
    return {.kind = E::Default_Note, .value = S::Eps50, .label = kE50Note, .blank_after = blank_after};
}

// The order of the entries is the order of the block in the report: values first, then the
// separator, then the notes. Moving an entry moves the printed text.
constexpr Echo_Line kSoftClayEcho[] = {kCohesionEcho, kE50Echo, kBlank, E50_Note(true)};
constexpr Echo_Line kSoftClayJEcho[] = {
    kCohesionEcho, kE50Echo, {.kind = E::Top_And_Bottom, .value = S::J, .label = "p-y J factor"}, kBlank,
    E50_Note(true)};
constexpr Echo_Line kStiffClayFreeWaterEcho[] = {kCohesionEcho, kE50Echo, kSubgradeKEcho, kBlank, E50_Note(true),
                                                 kKNote};
// No blank follows the note in the two blocks for stiff clay without free water, whereas the soft
// clays and the clay with free water ask for one.
constexpr Echo_Line kStiffClayEcho[] = {kCohesionEcho, kE50Echo, kBlank, E50_Note(false)};
constexpr Echo_Line kStiffClayGivenKEcho[] = {kCohesionEcho, kE50Echo, kSubgradeKEcho, kBlank, E50_Note(false), kKNote};
constexpr Echo_Line kSandEcho[] = {kFrictionEcho, kSubgradeKEcho, kBlank, kKNote};
// There is no strength or modulus to print for this sand, so the block holds just a separator and
// a warning about depth.
constexpr Echo_Line kLiquefiedSandEcho[] = {kBlank, {.kind = E::Liquefied_Depth_Warning}};
constexpr Echo_Line kHybridSandEcho[] = {{.kind = E::Hybrid_Liquefied_Sand}};
constexpr Echo_Line kWeakRockEcho[] = {
    {.kind = E::Top_And_Bottom, .value = S::Rock_Strength_Cu, .label = "Uniaxial compressive strength"},
    {.kind = E::Top_And_Bottom, .value = S::Modulus_K, .label = "Initial modulus of rock"},
    {.kind = E::Top_And_Bottom, .value = S::Rqd, .label = "RQD of rock"},
    {.kind = E::Top_And_Bottom, .value = S::Krm, .label = "k rm of rock"},
    kBlank};
constexpr Echo_Line kVuggyEcho[] = {
    {.kind = E::Top_And_Bottom, .value = S::Rock_Strength_Cu, .label = "Uniaxial compressive strength"}, kBlank};
constexpr Echo_Line kPiedmontEcho[] = {{.kind = E::Field_Test}};
// Option 1 (Ei with GSI) and option 2 (Em) are both printed before the entry Rock_Modulus_Choice,
// so the reader of the report sees the inputs ahead of the choice between them. GSI has only a top
// line because it is constant in the layer, and a Two_Lines entry carries the bottom text in
// label2.
constexpr Echo_Line kMassRockEcho[] = {
    {.kind = E::Top_And_Bottom, .value = S::Rock_Qu, .label = "Uniaxial compressive strength"},
    {.kind = E::Top_And_Bottom, .value = S::Poisson, .label = "Poisson's ratio"},
    {.kind = E::Two_Lines, .value = S::Rock_Ei, .label = "   Option 1: Intact rock modulus at top of layer",
     .label2 = "             Intact rock modulus at bottom of layer"},
    {.kind = E::Top_Line, .value = S::Gsi, .label = "   Option 1: Geologic Strength Index for layer "},
    {.kind = E::Two_Lines, .value = S::Rock_Em, .label = "   Option 2: Rock mass modulus at top of layer",
     .label2 = "             Rock mass modulus at bottom of layer"},
    {.kind = E::Rock_Modulus_Choice},
    {.kind = E::Rock_Type},
    kBlank};
constexpr Echo_Line kLoessEcho[] = {
    {.kind = E::Top_And_Bottom, .value = S::Cone_Qc, .label = "Cone tip resistance"}, kBlank};
// The E50 note is spelt out here and not taken from E50_Note, because its condition regards the
// top of the layer alone: a zero at the top is enough, even with a positive value at the bottom.
// The note on k still needs both ends.
constexpr Echo_Line kCementedSiltEcho[] = {
    kCohesionEcho, kFrictionEcho, kE50Echo, kSubgradeKEcho, kBlank,
    {.kind = E::Default_Note, .value = S::Eps50, .label = kE50Note, .when = W::Top_Not_Positive}, kKNote};
constexpr Echo_Line kElasticEcho[] = {
    {.kind = E::Top_And_Bottom, .value = S::Subgrade_Es, .label = "Elastic subgrade"}, kBlank};
constexpr Echo_Line kUserCurveEcho[] = {{.kind = E::User_Curves}};

// The cells of the summary of soil properties.
using K = Summary_Column;
using V = Summary_Show;
constexpr Summary_Cell kCohesionCell{.column = K::Cohesion, .value = S::Strength_C};
// Value_Or_Default goes with a field whose zero asks for a default: the cell then has to tell that
// a default is used and not show a zero strain.
constexpr Summary_Cell kE50Cell{.column = K::E50, .value = S::Eps50, .show = V::Value_Or_Default};
constexpr Summary_Cell kFrictionCell{.column = K::Friction, .value = S::Friction_Angle};
constexpr Summary_Cell kKpyCell{.column = K::Kpy, .value = S::Modulus_K, .show = V::Value_Or_Default};

constexpr Summary_Cell kSoftClaySummary[] = {kCohesionCell, kE50Cell};
constexpr Summary_Cell kSoftClayJSummary[] = {kCohesionCell, {.column = K::J_Factor, .value = S::J}};
// Used by two criteria, the stiff clay with free water (code 3) and the one without free water but
// with k given (code 5).
constexpr Summary_Cell kStiffClayKSummary[] = {kCohesionCell, kE50Cell, kKpyCell};
constexpr Summary_Cell kStiffClaySummary[] = {kCohesionCell, kE50Cell};
constexpr Summary_Cell kSandSummary[] = {kFrictionCell, kKpyCell};
// A hybrid liquefied sand's undrained strength is its residual strength.
constexpr Summary_Cell kHybridSandSummary[] = {
    {.column = K::Cohesion, .value = S::Residual_Strength}, kE50Cell,
    {.column = K::Field_Test, .value = S::Spt_N, .show = V::Labelled, .label = " (N1)60-cs   "}};
// Two values appear under headings that differ from their slots: krm stands in the E50 column, as
// both are strain measures, and the modulus from Modulus_K stands under the rock mass modulus and
// not under Kpy.
constexpr Summary_Cell kWeakRockSummary[] = {
    {.column = K::Qu, .value = S::Rock_Strength_Cu}, {.column = K::RQD, .value = S::Rqd},
    {.column = K::E50, .value = S::Krm},
    {.column = K::Rock_Mass_Modulus, .value = S::Modulus_K, .show = V::Value_Or_Default}};
constexpr Summary_Cell kVuggySummary[] = {{.column = K::Qu, .value = S::Rock_Strength_Cu}};
// A single cell is enough for the five inputs after the unit weight, because the test type of the
// layer decides what is shown in it.
constexpr Summary_Cell kPiedmontSummary[] = {{.column = K::Field_Test, .value = S::Field_Test, .show = V::By_Field_Test}};
// The cell for mi is given the rock type code, from 1 to 71, and the show mode turns it into the
// constant. The slot itself never holds mi.
constexpr Summary_Cell kMassRockSummary[] = {
    {.column = K::Qu, .value = S::Rock_Qu},
    {.column = K::Rock_Mass_Modulus, .value = S::Rock_Em, .show = V::Given_Or_Computed},
    {.column = K::GSI, .value = S::Gsi},
    {.column = K::Intact_Modulus, .value = S::Rock_Ei},
    {.column = K::Mi, .value = S::Rock_Type, .show = V::Hoek_Brown_Mi},
    {.column = K::Poisson, .value = S::Poisson}};
// The label is padded to 13 characters, the same as the "(N1)60-cs" label of the hybrid sand in
// this column. No static_assert covers these labels, so a new one has to be counted by hand.
constexpr Summary_Cell kLoessSummary[] = {
    {.column = K::Field_Test, .value = S::Cone_Qc, .show = V::Labelled, .label = "    CPT      "}};
constexpr Summary_Cell kCementedSiltSummary[] = {kCohesionCell, kFrictionCell, kE50Cell, kKpyCell};
constexpr Summary_Cell kElasticSummary[] = {{.column = K::Elastic_Subgrade, .value = S::Subgrade_Es}};

using U = Ultimate_Resistance;

// The position in the array is the code less one, and Find_Criterion relies on it, so a new
// criterion goes where its code belongs and existing codes cannot be reordered. Names are padded
// with spaces to eight characters, as in "Sand    ". Codes 10 to 13, 16 and 18 name no ultimate
// resistance and keep the default. Of these, all but the elastic subgrade also set
// ends_layering_correction.
constexpr Criterion_Descriptor kDescriptors[] = {
    {.code = 1, .name = "SoftClay", .meaning = "soft clay (Matlock)", .class_name = "SoftClay",
     .title = "soft clay, p-y criteria by Matlock, 1970", .soil = C::Cohesive, .lines = kSoftClayLines,
     .value_words = "undrained shear strength c, strain E50",
     .resistance = U::Soft_Clay, .echo = kSoftClayEcho,
     .summary_type1 = "       Soft        ", .summary_type2 = "       Clay        ", .summary = kSoftClaySummary},
    {.code = 2, .name = "SoftClyJ", .meaning = "soft clay with J given", .class_name = "SoftClayJ",
     .title = "soft clay with user-defined J, p-y criteria by Matlock, 1970", .soil = C::Cohesive, .lines = kSoftClayJLines,
     .value_words = "undrained shear strength c, strain E50, J", .modulus_name = "soft clay with J",
     .resistance = U::Soft_Clay, .echo = kSoftClayJEcho,
     .summary_type1 = "     Soft Clay     ", .summary_type2 = "with User-defined J", .summary = kSoftClayJSummary},
    {.code = 3, .name = "StfClyBW", .meaning = "stiff clay with free water (Reese)", .class_name = "StiffClayFreeWater",
     .title = "stiff clay with water-induced erosion", .soil = C::Cohesive, .lines = kStiffClayKLines,
     .value_words = "undrained shear strength c, strain E50, k", .modulus_name = "stiff clay with free water",
     .resistance = U::Stiff_Clay_Free_Water, .echo = kStiffClayFreeWaterEcho,
     .summary_type1 = "    Stiff Clay     ", .summary_type2 = "  with Free Water  ", .summary = kStiffClayKSummary},
    {.code = 4, .name = "StfClyAW", .meaning = "stiff clay without free water (Welch and Reese)",
     .class_name = "StiffClayNoFreeWater", .title = "stiff clay without free water", .soil = C::Cohesive, .lines = kStiffClayLines,
     .value_words = "undrained shear strength c, strain E50", .modulus_name = "stiff clay without free water",
     .resistance = U::Stiff_Clay_No_Free_Water, .echo = kStiffClayEcho,
     .summary_type1 = "    Stiff Clay     ", .summary_type2 = "  w/o Free Water   ", .summary = kStiffClaySummary},
    {.code = 5, .name = "StfClyAK", .meaning = "stiff clay without free water, initial k given",
     .class_name = "StiffClayNoFreeWaterK", .title = "stiff clay with user-defined k-value",
     .soil = C::Cohesive, .lines = kStiffClayGivenKLines, .value_words = "undrained shear strength c, strain E50, k",
     .modulus_name = "stiff clay without free water with k",
     .resistance = U::Stiff_Clay_No_Free_Water, .echo = kStiffClayGivenKEcho,
     .summary_type1 = "  Stiff Clay w/o   ", .summary_type2 = "Free Water, using k", .summary = kStiffClayKSummary},
    {.code = 6, .name = "Sand    ", .meaning = "sand (Reese)", .class_name = "Sand",
     .title = "sand, p-y criteria by Reese et al., 1974", .soil = C::Cohesionless, .lines = kSandLines, .value_words = "friction angle, k",
     .resistance = U::Reese_Sand, .echo = kSandEcho,
     .summary_type1 = "       Sand        ", .summary_type2 = "  (Reese, et al.)  ", .summary = kSandSummary},
    {.code = 7, .name = "API Sand", .meaning = "API sand", .class_name = "APISand",
     .title = "sand, p-y criteria by API RP-2A, 1987", .soil = C::Cohesionless, .lines = kSandLines, .value_words = "friction angle, k",
     .resistance = U::API_Sand, .echo = kSandEcho,
     .summary_type1 = "       API         ", .summary_type2 = "       Sand        ", .summary = kSandSummary},
    {.code = 8, .name = "Liq Sand", .meaning = "liquefied sand (Rollins)", .class_name = "LiquefiedSand",
     .title = "liquefiable sand, by Rollins et al., 2004", .soil = C::Cohesionless, .lines = kLiquefiedSandLines,
     .resistance = U::Liquefied_Sand, .echo = kLiquefiedSandEcho,
     .summary_type1 = "     Liquefied     ", .summary_type2 = "       Sand        "},
    {.code = 9, .name = "HyLiqSnd", .meaning = "hybrid liquefied sand (Franke and Rollins)",
     .class_name = "HybridLiquefiedSand", .title = "hybrid liquefied sand, by Franke & Rollins, 2013",
     .soil = C::Cohesionless, .lines = kHybridSandLines, .value_words = "SPT blow count N, residual strength Sr, strain E50",
     .resistance = U::Hybrid_Liquefied_Sand, .echo = kHybridSandEcho,
     .summary_type1 = "     Liq. Sand     ", .summary_type2 = "    Hybrid Model   ", .summary = kHybridSandSummary},
    {.code = 10, .name = "WeakRock", .meaning = "weak rock (Reese)", .class_name = "WeakRock",
     .title = "weak rock, p-y criteria by Reese, 1997", .soil = C::Rock, .lines = kWeakRockLines,
     .value_words = "uniaxial compressive strength qu, initial modulus Eir, RQD, krm",
     .ends_layering_correction = true, .echo = kWeakRockEcho,
     .summary_type1 = "       Weak        ", .summary_type2 = "       Rock        ", .summary = kWeakRockSummary},
    {.code = 11, .name = "Vuggy LS", .meaning = "vuggy limestone (strong rock)", .class_name = "VuggyLimestone",
     .title = "strong rock (vuggy limestone)", .soil = C::Rock, .lines = kVuggyLines,
     .value_words = "uniaxial compressive strength qu",
     .ends_layering_correction = true, .echo = kVuggyEcho,
     .summary_type1 = "    Strong Rock    ", .summary_type2 = " (Vuggy Limestone) ", .summary = kVuggySummary},
    {.code = 12, .name = "Piedmont", .meaning = "Piedmont residual soil", .class_name = "Piedmont",
     .title = "Piedmont residual soil", .soil = C::Cohesionless, .lines = kPiedmontLines,
     .value_words =
         "field test type (1 SPT, 2 CPT, 3 DMT, 4 PMT), N, qc, dilatometer modulus, pressuremeter modulus",
     .ends_layering_correction = true, .echo = kPiedmontEcho,
     .summary_type1 = "     Piedmont      ", .summary_type2 = "   Residual Soil   ", .summary = kPiedmontSummary},
    {.code = 13, .name = "MassRock", .meaning = "massive rock (Hoek-Brown, Liang)", .class_name = "MassiveRock",
     .title = "massive rock, p-y criteria by Liang et al., 2009", .soil = C::Rock, .lines = kMassRockLines,
     .value_words = "uniaxial compressive strength qu, rock type, Poisson's ratio, GSI, intact modulus Ei, rock "
                    "mass modulus Em",
     .ends_layering_correction = true, .echo = kMassRockEcho,
     .summary_type1 = "      Massive      ", .summary_type2 = "       Rock        ", .summary = kMassRockSummary},
    {.code = 14, .name = "KS Loess", .meaning = "loess", .class_name = "Loess", .title = "loess silt",
     .soil = C::Cohesionless, .lines = kLoessLines, .value_words = "cone tip resistance qc",
     .resistance = U::Loess, .echo = kLoessEcho,
     .summary_type1 = "       Loess       ", .summary_type2 = "                   ", .summary = kLoessSummary},
    {.code = 15, .name = "Cem Silt", .meaning = "cemented silt (c and phi)", .class_name = "CementedSilt",
     .title = "cemented silt with cohesion and friction", .soil = C::Cohesive_When_C, .lines = kCementedSiltLines,
     .value_words = "cohesion c, friction angle, strain E50, k", .modulus_name = "cemented silt",
     .resistance = U::Cemented_Silt, .echo = kCementedSiltEcho,
     .summary_type1 = "     Cemented      ", .summary_type2 = "       Silt        ", .summary = kCementedSiltSummary},
    {.code = 16, .name = "Elast SG", .meaning = "elastic subgrade", .class_name = "ElasticSubgrade",
     .title = "modelled using an elastic subgrade modulus", .soil = C::Elastic_Subgrade, .lines = kElasticLines,
     .value_words = "subgrade modulus Es",
     .echo = kElasticEcho,
     .summary_type1 = "      Elastic      ", .summary_type2 = "      Subgrade     ", .summary = kElasticSummary},
    {.code = 17, .name = "User p-y", .meaning = "p-y curves you give", .class_name = "UserPY",
     .title = "modelled using user-specified p-y curves", .reading = R::Curves, .soil = C::Given_Curves, .lines = kUserCurveLines,
     .resistance = U::Given_Curves, .echo = kUserCurveEcho,
     .summary_type1 = "     User Input    ", .summary_type2 = "     p-y Curves    "},
    // Kept for frozen soil, which has no curves yet: a layer of it would keep
    // the initial modulus through every iteration, a result that only looks
    // like an analysis.
    {.code = 18, .name = "Frz Soil", .meaning = "frozen soil (no curves: refused)", .reading = R::Refused,
     .ends_layering_correction = true},
};
// clang-format on

constexpr bool Codes_Follow_One_Another() {
    // The counter is raised before each comparison, so the first descriptor must have code 1. With
    // codes 1, 2, 4 the third step compares 4 with 3 and fails.
    int code = 0;
    for (const Criterion_Descriptor& d : kDescriptors)
        if (d.code != ++code || d.name.size() != 8) return false;
    // The loop alone would accept a table that stops early. This last comparison ties the number
    // of descriptors to the limit that Find_Criterion checks against.
    return code == kMostCriterionCode;
}
static_assert(Codes_Follow_One_Another(), "descriptors by code from 1, one a code, names of 8 characters");

constexpr bool Summary_Types_Fill_Their_Column() {
    // Empty lines pass because frozen soil gives none. Any other text must fill the column
    // exactly, spaces included, or the columns to its right would shift.
    for (const Criterion_Descriptor& d : kDescriptors)
        for (std::string_view line : {d.summary_type1, d.summary_type2})
            if (!line.empty() && line.size() != 19) return false;
    return true;
}
static_assert(Summary_Types_Fill_Their_Column(), "a soil type's lines in the summary are 19 characters");

constexpr int Most_Code_With_Curves() {
    int most = 0;
    // The last match wins, which gives the highest code only because the codes ascend. Here it is
    // 17, since 18 is refused. A refused code in the middle would not lower the result, so this
    // limit does not replace Criterion_Has_Curves.
    for (const Criterion_Descriptor& d : kDescriptors)
        if (d.reading != R::Refused) most = d.code;
    return most;
}
static_assert(Most_Code_With_Curves() == kMostCriterionCodeWithCurves, "the limit of a layer's code");

// Only trailing spaces are cut: "Sand    " becomes "Sand", while "Cem Silt" keeps its inner space.
// A name of nothing but spaces becomes empty. The result views the caller's characters, so it must
// not outlive them.
constexpr std::string_view Trimmed(std::string_view name) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

// The size of the entry array has to be known at compile time, so the criteria are counted in a
// pass of their own. The condition must stay the same as in Entries_With_Curves, or that function
// would run past the array or leave blank entries at its end.
constexpr std::size_t Count_With_Curves() {
    std::size_t n = 0;
    for (const Criterion_Descriptor& d : kDescriptors) n += d.reading != R::Refused ? 1 : 0;
    return n;
}

// The criteria with curves as entries of the code tables: those are what
// the input reference, the Python package and the page offer.
constexpr std::array<Code_Entry, Count_With_Curves()> Entries_With_Curves() {
    // The entries follow the order of the descriptors, but n advances only for criteria with
    // curves. An index into this array is therefore not a code less one in general, and callers
    // should use the code stored in the entry.
    std::array<Code_Entry, Count_With_Curves()> entries{};
    std::size_t n = 0;
    for (const Criterion_Descriptor& d : kDescriptors)
        if (d.reading != R::Refused) entries[n++] = {d.code, Trimmed(d.name), d.meaning, d.lines, {}, {}};
    return entries;
}
constexpr auto kEntries = Entries_With_Curves();

}  // namespace

// The refused frozen soil is included, so a caller that offers criteria to a user has to test the
// reading or take PY_Criteria_Lines instead.
std::span<const Criterion_Descriptor> Criterion_Descriptors() { return kDescriptors; }

const Criterion_Descriptor* Find_Criterion(int code) {
    // The test comes before the subscript because a code may be anything a file holds: 0 and 19
    // give a null pointer, 1 gives element 0 and 18 gives element 17.
    if (code < 1 || code > kMostCriterionCode) return nullptr;
    return &kDescriptors[code - 1];
}

// The type is read from the shared soil_layers at each call, so the answer holds only as long as
// the layer's code is unchanged. Null has two causes, a layer number out of range or a stored type
// that is no criterion, and callers have to be ready for both.
const Criterion_Descriptor* Layer_Criterion(int layer) {
    if (layer < 1 || layer > kMaxLayerSlots) return nullptr;
    return Find_Criterion(soil_layers.i_SoilLayer_py_Type(layer));
}

// Both sides are trimmed, so "Sand" and "Sand    " find the same descriptor. The comparison is
// exact in case, and a blank name matches nothing. Frozen soil is found here too, although it has
// no curves.
const Criterion_Descriptor* Find_Criterion_Named(std::string_view name) {
    name = Trimmed(name);
    for (const Criterion_Descriptor& d : kDescriptors)
        if (Trimmed(d.name) == name) return &d;
    return nullptr;
}

// The search covers the first line of the criterion only, where the layer's properties stand.
// Asked for Modulus_K, weak rock gives its Eir field and vuggy limestone gives null.
const Data_Field* Criterion_Field(const Criterion_Descriptor& criterion, Soil_Value value) {
    // Frozen soil has no lines, and front() on an empty list is undefined, so that case leaves
    // first. None is refused as well, because it could otherwise match a field without a slot,
    // such as the number of points m.
    if (criterion.lines.empty() || value == Soil_Value::None) return nullptr;
    for (const Data_Field& field : criterion.lines.front().fields)
        if (field.soil == value) return &field;
    return nullptr;
}

// An unknown code and a refused one give the same answer, false. A caller that has to tell them
// apart must use Find_Criterion.
bool Criterion_Has_Curves(int code) {
    const Criterion_Descriptor* d = Find_Criterion(code);
    return d != nullptr && d->reading != R::Refused;
}

std::span<const Code_Entry> PY_Criteria_Lines() { return kEntries; }

// The names in kEntries were trimmed when the array was built, so only the argument needs it. In
// contrast to Find_Criterion_Named, the name of the refused frozen soil gives null.
const Code_Entry* Find_PY_Criterion_Lines(std::string_view name) {
    name = Trimmed(name);
    for (const Code_Entry& c : kEntries)
        if (c.name == name) return &c;
    return nullptr;
}

// Fills the shared name table in py_curve_work, which has to be done before anything reads a type
// name from it. The loop runs to the table's own size, so a slot beyond the last criterion gets
// "Undefined". The names keep their padding to eight characters, which matters to code that
// compares them with trimmed ones.
void Set_PY_Type_Names() {
    for (int code = 1; code <= kNumPYTypeNames; ++code) {
        const Criterion_Descriptor* d = Find_Criterion(code);
        py_curve_work.py_Type_Name(code) = d != nullptr ? std::string(d->name) : std::string("Undefined");
    }
}

}  // namespace korva
