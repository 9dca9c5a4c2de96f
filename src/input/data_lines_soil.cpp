// The lines of SOIL LAYERS and the property lines of each p-y criterion, as
// the reader reads them and the range checks find their values.
#include "input/data_lines.h"
#include "records/input_records.h"

namespace korva {

namespace {

using S = Soil_Value;
using T = Value_Type;

constexpr Data_Field kGamma{.name = "unit weight",
                            .meaning = "effective unit weight (buoyant below the water table)",
                            .unit = "unit_weight",
                            .soil = S::Unit_Weight};
constexpr Data_Field kC{.name = "c",
                        .meaning = "undrained shear strength",
                        .unit = "soil_stress",
                        .range = "undrained_shear_strength",
                        .soil = S::Strength_C};
constexpr Data_Field kE50{.name = "E50",
                          .meaning = "strain at half the peak deviator stress",
                          .unit = "ratio",
                          .range = "eps50",
                          .zero_means = "the default from c",
                          .soil = S::Eps50};
constexpr Data_Field kKClay{.name = "k",
                            .meaning = "initial subgrade modulus",
                            .unit = "subgrade_modulus",
                            .range = "subgrade_modulus_clay",
                            .zero_means = "the default from c",
                            .soil = S::Modulus_K};
constexpr Data_Field kPhi{.name = "friction angle",
                          .meaning = "effective friction angle",
                          .unit = "angle",
                          .range = "friction_angle",
                          .soil = S::Friction_Angle};
constexpr Data_Field kKSand{.name = "k",
                            .meaning = "initial subgrade modulus",
                            .unit = "subgrade_modulus",
                            .range = "subgrade_modulus_sand",
                            .zero_means = "the default from the friction angle",
                            .soil = S::Modulus_K};
constexpr Data_Field kQuRock{.name = "qu",
                             .meaning = "uniaxial compressive strength",
                             .unit = "stress",
                             .range = "rock_strength",
                             .soil = S::Rock_Strength_Cu};
constexpr Data_Field kQc{.name = "qc",
                         .meaning = "CPT cone tip resistance",
                         .unit = "stress",
                         .range = "cone_resistance",
                         .soil = S::Cone_Qc};

constexpr Data_Field kSoftClay[] = {kGamma, kC, kE50};
constexpr Data_Field kSoftClayJ[] = {
    kGamma, kC, kE50,
    {.name = "J", .meaning = "coefficient of the depth term of the ultimate resistance", .unit = "ratio",
     .range = "j_factor", .soil = S::J}};
constexpr Data_Field kStiffClayK[] = {kGamma, kC, kE50, kKClay};
constexpr Data_Field kSand[] = {kGamma, kPhi, kKSand};
constexpr Data_Field kLiquefiedSand[] = {kGamma};
constexpr Data_Field kHybridSand[] = {
    kGamma,
    {.name = "(N1)60-cs", .meaning = "clean-sand corrected SPT blow count", .unit = "blow_count",
     .range = "spt_blow_count", .soil = S::Spt_N},
    {.name = "Sr", .meaning = "residual (liquefied) shear strength", .unit = "soil_stress",
     .range = "residual_strength", .zero_means = "from the blow count", .soil = S::Residual_Strength},
    {.name = "E50", .meaning = "strain at half the peak deviator stress", .unit = "ratio", .range = "eps50",
     .zero_means = "from the blow count", .soil = S::Eps50}};
constexpr Data_Field kWeakRock[] = {
    kGamma, kQuRock,
    {.name = "Eir", .meaning = "initial modulus of the rock mass", .unit = "stress", .range = "rock_modulus",
     .soil = S::Modulus_K},
    {.name = "RQD", .meaning = "rock quality designation", .unit = "percent", .range = "rqd", .soil = S::Rqd},
    {.name = "krm", .meaning = "strain factor", .unit = "ratio", .range = "krm", .soil = S::Krm}};
constexpr Data_Field kVuggy[] = {kGamma, kQuRock};
constexpr Data_Field kPiedmont[] = {
    kGamma,
    {.name = "test type", .meaning = "field test: 1 SPT, 2 CPT, 3 DMT, 4 PMT", .type = T::Integer, .unit = "code",
     .least = 1, .most = 4, .soil = S::Field_Test},
    {.name = "N60", .meaning = "SPT blow count", .unit = "blow_count", .range = "spt_blow_count", .soil = S::Spt_N},
    kQc,
    {.name = "DMT modulus", .meaning = "dilatometer modulus", .unit = "stress", .range = "field_test_modulus",
     .soil = S::Dmt_Modulus},
    {.name = "PMT modulus", .meaning = "pressuremeter modulus", .unit = "stress", .range = "field_test_modulus",
     .soil = S::Pmt_Modulus}};
constexpr Data_Field kMassRock[] = {
    kGamma,
    {.name = "qu", .meaning = "uniaxial compressive strength of the intact rock", .unit = "stress",
     .range = "rock_strength", .soil = S::Rock_Qu},
    {.name = "rock type", .meaning = "rock type code, choosing the Hoek-Brown constant mi (1 to 71)",
     .type = T::Integer, .unit = "code", .least = 1, .most = 71, .layer_constant = true, .soil = S::Rock_Type},
    {.name = "Poisson's ratio", .meaning = "Poisson's ratio of the rock mass", .unit = "ratio",
     .range = "poisson_ratio", .soil = S::Poisson},
    {.name = "GSI", .meaning = "geological strength index", .unit = "ratio", .range = "gsi", .layer_constant = true,
     .soil = S::Gsi},
    {.name = "Ei", .meaning = "modulus of the intact rock", .unit = "stress", .range = "intact_rock_modulus",
     .soil = S::Rock_Ei},
    {.name = "Em", .meaning = "modulus of the rock mass", .unit = "stress", .range = "rock_modulus",
     .zero_means = "from Ei and GSI", .soil = S::Rock_Em}};
constexpr Data_Field kLoess[] = {kGamma, kQc};
constexpr Data_Field kCementedSilt[] = {
    kGamma, kC, kPhi,
    {.name = "E50", .meaning = "strain at half the peak deviator stress (read and printed, not used by the curves)",
     .unit = "ratio", .range = "eps50", .soil = S::Eps50},
    {.name = "k", .meaning = "initial subgrade modulus", .unit = "subgrade_modulus", .range = "subgrade_modulus",
     .zero_means = "the default from c, the friction angle and the unit weight", .soil = S::Modulus_K}};
constexpr Data_Field kElastic[] = {kGamma,
                                   {.name = "k",
                                    .meaning = "subgrade modulus (p = k b y, b the pile width)",
                                    .unit = "subgrade_modulus",
                                    .range = "subgrade_modulus",
                                    .soil = S::Subgrade_Es}};

template <std::size_t N>
constexpr Data_Line Property_Line(const Data_Field (&fields)[N]) {
    return {.id = "properties", .meaning = "property line", .fields = fields};
}

constexpr Data_Line kSoftClayLines[] = {Property_Line(kSoftClay)};
constexpr Data_Line kSoftClayJLines[] = {Property_Line(kSoftClayJ)};
constexpr Data_Line kStiffClayKLines[] = {Property_Line(kStiffClayK)};
constexpr Data_Line kSandLines[] = {Property_Line(kSand)};
constexpr Data_Line kLiquefiedSandLines[] = {Property_Line(kLiquefiedSand)};
constexpr Data_Line kHybridSandLines[] = {Property_Line(kHybridSand)};
constexpr Data_Line kWeakRockLines[] = {Property_Line(kWeakRock)};
constexpr Data_Line kVuggyLines[] = {Property_Line(kVuggy)};
constexpr Data_Line kPiedmontLines[] = {Property_Line(kPiedmont)};
constexpr Data_Line kMassRockLines[] = {Property_Line(kMassRock)};
constexpr Data_Line kLoessLines[] = {Property_Line(kLoess)};
constexpr Data_Line kCementedSiltLines[] = {Property_Line(kCementedSilt)};
constexpr Data_Line kElasticLines[] = {Property_Line(kElastic)};

// A curve of criterion 17: no point numbers, y and p on each line.
constexpr Data_Field kCurveHead[] = {
    kGamma,
    {.name = "m", .meaning = "number of points of the curve", .type = T::Integer, .unit = "count", .least = 2,
     .most = kMaxUserPYPoints}};
constexpr Data_Field kCurvePoint[] = {
    {.name = "y", .meaning = "deflection", .unit = "deflection"},
    {.name = "p", .meaning = "soil resistance", .unit = "force_per_length"}};
constexpr Data_Line kUserCurveLines[] = {
    {.id = "curve", .meaning = "unit weight and number of points of the curve", .fields = kCurveHead,
     .counts = "curve_point"},
    {.id = "curve_point", .meaning = "point of the curve", .fields = kCurvePoint, .repeat = "curve_point"}};

// By code; the names are the engine's criterion names.
constexpr Code_Entry kCriteria[] = {
    {1, "SoftClay", "soft clay (Matlock)", kSoftClayLines, {}, {}},
    {2, "SoftClyJ", "soft clay with J given", kSoftClayJLines, {}, {}},
    {3, "StfClyBW", "stiff clay with free water (Reese)", kStiffClayKLines, {}, {}},
    {4, "StfClyAW", "stiff clay without free water (Welch and Reese)", kSoftClayLines, {}, {}},
    {5, "StfClyAK", "stiff clay without free water, initial k given", kStiffClayKLines, {}, {}},
    {6, "Sand", "sand (Reese)", kSandLines, {}, {}},
    {7, "API Sand", "API sand", kSandLines, {}, {}},
    {8, "Liq Sand", "liquefied sand (Rollins)", kLiquefiedSandLines, {}, {}},
    {9, "HyLiqSnd", "hybrid liquefied sand (Franke and Rollins)", kHybridSandLines, {}, {}},
    {10, "WeakRock", "weak rock (Reese)", kWeakRockLines, {}, {}},
    {11, "Vuggy LS", "vuggy limestone (strong rock)", kVuggyLines, {}, {}},
    {12, "Piedmont", "Piedmont residual soil", kPiedmontLines, {}, {}},
    {13, "MassRock", "massive rock (Hoek-Brown, Liang)", kMassRockLines, {}, {}},
    {14, "KS Loess", "loess", kLoessLines, {}, {}},
    {15, "Cem Silt", "cemented silt (c and phi)", kCementedSiltLines, {}, {}},
    {16, "Elast SG", "elastic subgrade", kElasticLines, {}, {}},
    {17, "User p-y", "p-y curves you give", kUserCurveLines, {}, {}},
};

constexpr Data_Field kLayerCount[] = {
    {.name = "n", .meaning = "number of soil layers", .type = T::Integer, .unit = "count", .least = 1, .most = kMaxLayers}};
constexpr Data_Field kLayer[] = {
    {.name = "criterion", .meaning = "p-y criterion code", .type = T::Integer, .unit = "code", .least = 1,
     .most = 17, .choice = "criterion"},
    {.name = "top", .meaning = "depth of the layer's top below the pile head", .unit = "depth",
     .range = "layer_depth"},
    {.name = "bottom", .meaning = "depth of the layer's bottom below the pile head", .unit = "depth",
     .range = "layer_depth"}};

constexpr Data_Line kSoilLayerLines[] = {
    {.id = "layer_count", .meaning = "number of soil layers", .fields = kLayerCount, .counts = "layer"},
    {.id = "layer", .meaning = "layer line", .fields = kLayer, .repeat = "layer"},
    {.id = "top", .meaning = "the criterion's lines at the top of the layer", .repeat = "layer",
     .lines_of = "criterion"},
    {.id = "bottom", .meaning = "the criterion's lines at the bottom of the layer", .repeat = "layer",
     .lines_of = "criterion"},
};

}  // namespace

std::span<const Data_Line> Soil_Layer_Lines() { return kSoilLayerLines; }

std::span<const Code_Entry> PY_Criteria_Lines() { return kCriteria; }

const Code_Entry* Find_PY_Criterion_Lines(std::string_view name) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    for (const Code_Entry& c : kCriteria)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace korva
