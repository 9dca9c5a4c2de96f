// The ranges are wide on purpose: they hold what careful engineers give
// (soft normally consolidated clay to hard rock, small precast piles to large
// drilled shafts), so that a value outside them is far more often a slip of
// unit or typing than an unusual site. Their sources are named in the
// technical reference.
#include "input/plausible_ranges.h"

#include <cctype>

#include "output/messages.h"

namespace korva {

namespace {

using F = Value_Floor;

constexpr std::string_view kDimensionInFeet = "in feet? cross-section dimensions are in inches";
constexpr std::string_view kDimensionInMetres = "in metres? cross-section dimensions are in millimetres";
constexpr std::string_view kDimensionInMillimetres = "in millimetres? US cross-section dimensions are in inches";
constexpr std::string_view kStressInKsi = "in ksi? stresses and moduli are in psi";
constexpr std::string_view kStressInMPa = "in MPa? stresses and moduli are in kPa";
constexpr std::string_view kStressInKPa = "in kPa? US stresses and moduli are in psi";
constexpr std::string_view kStressInPa = "in Pa? SI stresses and moduli are in kPa";
constexpr std::string_view kAPercent = "a percent? it is a fraction";

constexpr Plausible_Range kRanges[] = {
    // SECTIONS
    {"section_length", "section length", 0.25, 300.0, "ft", 0.075, 100.0, "m", false, F::Positive, "", "",
     "in inches? section lengths are in feet", "in millimetres? section lengths are in metres"},
    {"section_dimension", "cross-section dimension", 4.0, 500.0, "in", 100.0, 12500.0, "mm", false, F::Positive,
     kDimensionInFeet, kDimensionInMetres, kDimensionInMillimetres, ""},
    {"void_diameter", "void diameter", 1.0, 150.0, "in", 25.0, 4000.0, "mm", true, F::Not_Negative, kDimensionInFeet,
     kDimensionInMetres, kDimensionInMillimetres, ""},
    {"corner_chamfer", "corner chamfer", 0.0, 6.0, "in", 0.0, 150.0, "mm", true, F::Not_Negative, "", "",
     kDimensionInMillimetres, ""},
    {"wall_thickness", "wall or plate thickness", 0.1, 4.0, "in", 2.5, 100.0, "mm", false, F::Not_Negative,
     "in feet? thicknesses are in inches", "in metres? thicknesses are in millimetres",
     "in millimetres? US thicknesses are in inches", ""},
    {"concrete_strength", "concrete strength f'c", 1500.0, 17500.0, "psi", 10000.0, 120000.0, "kPa", false, F::None,
     kStressInKsi, kStressInMPa, kStressInKPa, kStressInPa},
    {"aggregate_size", "largest aggregate size", 0.1, 3.0, "in", 3.0, 75.0, "mm", true, F::Not_Negative,
     "in feet? sizes are in inches", "in metres? sizes are in millimetres", "in millimetres? US sizes are in inches",
     ""},
    {"concrete_tensile_strength", "concrete tensile strength", 100.0, 2000.0, "psi", 700.0, 14000.0, "kPa", false,
     F::None, kStressInKsi, kStressInMPa, kStressInKPa, kStressInPa},
    {"steel_yield_stress", "steel yield stress fy", 25000.0, 150000.0, "psi", 170000.0, 1050000.0, "kPa", false,
     F::None, kStressInKsi, kStressInMPa, kStressInKPa, kStressInPa},
    {"steel_modulus", "steel elastic modulus", 5.0e6, 3.5e7, "psi", 3.5e7, 2.4e8, "kPa", false, F::None, kStressInKsi,
     "in MPa or GPa? stresses and moduli are in kPa", kStressInKPa, kStressInPa},
    {"elastic_modulus", "elastic modulus of the pile", 1.0e5, 4.0e7, "psi", 7.0e5, 2.8e8, "kPa", false, F::None,
     kStressInKsi, "in MPa or GPa? stresses and moduli are in kPa", kStressInKPa, kStressInPa},
    {"bar_diameter", "bar diameter", 0.2, 4.5, "in", 5.0, 115.0, "mm", false, F::Not_Negative,
     "in feet? bar diameters are in inches", "in metres? bar diameters are in millimetres",
     "the bar size number or millimetres? bar diameters are in inches", ""},
    {"bar_area", "bar area", 0.03, 16.0, "in2", 20.0, 10300.0, "mm2", false, F::Not_Negative, "",
     "in cm2 or m2? bar areas are in mm2", "in mm2? US bar areas are in in2", ""},
    {"clear_cover", "clear cover", 0.75, 12.0, "in", 20.0, 300.0, "mm", false, F::Not_Negative,
     "in feet? cover is in inches", "in metres? cover is in millimetres", "in millimetres? US cover is in inches", ""},
    {"confinement_spacing", "spacing of ties or spiral", 1.0, 24.0, "in", 25.0, 600.0, "mm", false, F::Not_Negative,
     "in feet? spacings are in inches", "in metres? spacings are in millimetres",
     "in millimetres? US spacings are in inches", ""},
    // The effective prestress over the gross concrete area. Precast piles
    // are made with about 700 to 1200 psi (the precast institute's practice
    // for prestressed piling asks for 700 psi at least, so that the pile is
    // not cracked by driving); the range leaves room on both sides. The force
    // of a single strand (some 30 000 lb), or the force in kips, gives a
    // stress far below it.
    {"effective_prestress", "effective prestress (force after losses over the concrete area)", 300.0, 3000.0, "psi",
     2000.0, 21000.0, "kPa", true, F::None,
     "the force of one strand, or in kips? the prestressing force is that of all strands together, in lb",
     "the force of one strand, or in MN? the prestressing force is that of all strands together, in kN", "",
     "in N? SI forces are in kN"},
    {"prestress_loss_fraction", "prestress loss", 0.0, 0.5, "", 0.0, 0.5, "", true, F::Not_Negative, "", "", kAPercent,
     kAPercent},
    {"ultimate_to_yield_ratio", "ratio of ultimate to yield stress of the bars", 1.0, 2.0, "", 1.0, 2.0, "", false,
     F::None, "", "", "", ""},
    {"hardening_onset_strain", "strain at the onset of strain hardening", 0.001, 0.05, "", 0.001, 0.05, "", false,
     F::None, "", "", kAPercent, kAPercent},
    {"ultimate_bar_strain", "ultimate strain of the bars", 0.01, 0.3, "", 0.01, 0.3, "", false, F::None, "", "",
     kAPercent, kAPercent},
    // SOIL LAYERS
    {"layer_depth", "layer depth", 0.0, 500.0, "ft", 0.0, 150.0, "m", true, F::None, "", "",
     "in inches? depths are in feet", "in millimetres? depths are in metres"},
    {"undrained_shear_strength", "undrained shear strength c", 20.0, 40000.0, "psf", 1.0, 2000.0, "kPa", true, F::None,
     "in psi or ksf? shear strengths are in psf", "in MPa? shear strengths are in kPa",
     "in Pa? US shear strengths are in psf", "in Pa or psf? SI shear strengths are in kPa"},
    {"residual_strength", "residual shear strength Sr", 5.0, 2000.0, "psf", 0.25, 100.0, "kPa", true, F::None,
     "in psi or ksf? shear strengths are in psf", "in MPa? shear strengths are in kPa",
     "in Pa? US shear strengths are in psf", "in Pa or psf? SI shear strengths are in kPa"},
    {"E50", "E50", 0.001, 0.05, "", 0.001, 0.05, "", true, F::None, "", "", "a percent? E50 is a fraction",
     "a percent? E50 is a fraction"},
    {"friction_angle", "friction angle", 10.0, 50.0, "degrees", 10.0, 50.0, "degrees", true, F::None,
     "in radians? friction angles are in degrees", "in radians? friction angles are in degrees", "", ""},
    {"subgrade_modulus", "subgrade modulus k", 1.0, 10000.0, "pci", 270.0, 2.7e6, "kN/m3", true, F::None, "",
     "in MN/m3? k is in kN/m3", "in pcf? k is in pci (lb/in3)", "in N/m3? k is in kN/m3"},
    // k of sand by its density (Reese, Cox and Koop, 1974, as the offshore
    // design practice of the API tabulates it): loose, medium and dense sand
    // take about 20, 60 and 125 pci below the water table and 25, 90 and
    // 225 pci above it (5400 to 61 000 kN/m3). One pci is 271.4 kN/m3, so a
    // value of one system read in the other lies far outside the range.
    {"subgrade_modulus_sand", "subgrade modulus k of sand", 5.0, 400.0, "pci", 1400.0, 110000.0, "kN/m3", true, F::None,
     "", "in pci or MN/m3? SI k is in kN/m3", "in kN/m3 or pcf? US k is in pci (lb/in3)", "in N/m3? k is in kN/m3"},
    // k of stiff clay by its strength (Reese, Cox and Koop, 1975; Reese and
    // Welch, 1975): about 500, 1000 and 2000 pci for static loading and 200,
    // 400 and 800 pci for cyclic loading at c of 1-2, 2-4 and 4-8 ksf;
    // softer clays take less, down to about 30 pci.
    {"subgrade_modulus_clay", "subgrade modulus k of clay", 30.0, 4000.0, "pci", 8000.0, 1.1e6, "kN/m3", true, F::None,
     "", "in pci or MN/m3? SI k is in kN/m3", "in kN/m3 or pcf? US k is in pci (lb/in3)", "in N/m3? k is in kN/m3"},
    {"j_factor", "J factor", 0.1, 1.0, "", 0.1, 1.0, "", true, F::None, "", "", "", ""},
    {"spt_blow_count", "SPT blow count N", 1.0, 150.0, "blows/ft", 1.0, 150.0, "blows/0.3 m", true, F::None, "", "", "",
     ""},
    {"rock_strength", "uniaxial compressive strength qu", 10.0, 50000.0, "psi", 70.0, 350000.0, "kPa", false, F::None,
     "in ksi? rock strengths are in psi", "in MPa? rock strengths are in kPa",
     "in psf or kPa? US rock strengths are in psi", "in Pa? SI rock strengths are in kPa"},
    {"rock_modulus", "rock modulus", 1000.0, 1.5e7, "psi", 7000.0, 1.0e8, "kPa", true, F::None,
     "in ksi? rock moduli are in psi", "in MPa or GPa? rock moduli are in kPa",
     "in psf or kPa? US rock moduli are in psi", "in Pa? SI rock moduli are in kPa"},
    // RQD is a percent: a value below 1 is a fraction of 1 more often than a
    // rock of no core pieces 10 cm long (which is 0, and passes).
    {"rqd", "RQD", 1.0, 100.0, "%", 1.0, 100.0, "%", true, F::None, "a fraction? RQD is a percent (50 for 50 %)",
     "a fraction? RQD is a percent (50 for 50 %)", "", ""},
    {"krm", "strain factor krm", 1.0e-5, 0.01, "", 1.0e-5, 0.01, "", true, F::None, "", "", kAPercent, kAPercent},
    {"cone_resistance", "cone tip resistance qc", 10.0, 15000.0, "psi", 70.0, 100000.0, "kPa", true, F::None,
     "in ksi or tsf? qc is in psi", "in MPa? qc is in kPa", "in psf or kPa? US qc is in psi", "in Pa? SI qc is in kPa"},
    {"field_test_modulus", "dilatometer or pressuremeter modulus", 50.0, 150000.0, "psi", 350.0, 1.0e6, "kPa", true,
     F::None, "in ksi? moduli are in psi", "in MPa? moduli are in kPa", "in psf or kPa? US moduli are in psi",
     "in Pa? SI moduli are in kPa"},
    // The intact modulus of rock: from weak mudstones and chalk (about
    // 0.15 GPa) to strong basalt and quartzite (about 100 GPa), as the rock
    // mechanics handbooks tabulate it (Hoek and Diederichs, 2006).
    {"intact_rock_modulus", "modulus of the intact rock Ei", 20000.0, 1.5e7, "psi", 140000.0, 1.0e8, "kPa", true,
     F::None, "in ksi? rock moduli are in psi", "in MPa or GPa? rock moduli are in kPa",
     "in psf or kPa? US rock moduli are in psi", "in Pa? SI rock moduli are in kPa"},
    // GROUP EFFECT FACTORS. A pile in a group resists less than a single
    // pile: the p-multipliers of the row-by-row practice (Brown, Reese and
    // O'Neill, 1987; the bridge design specifications tabulate 0.25 to 1.0
    // by row and spacing) are 1 or less, and a y-multiplier, which stretches
    // the deflection axis, softens the curve only when it is 1 or more.
    {"p_multiplier", "p-multiplier", 0.05, 1.0, "", 0.05, 1.0, "", false, F::None, "", "",
     "above 1? group effects reduce the resistance: a p-multiplier is 1 or less (10 for 1.0?)",
     "above 1? group effects reduce the resistance: a p-multiplier is 1 or less (10 for 1.0?)"},
    {"y_multiplier", "y-multiplier", 1.0, 10.0, "", 1.0, 10.0, "", false, F::None,
     "below 1? group effects soften the curves: a y-multiplier is 1 or more",
     "below 1? group effects soften the curves: a y-multiplier is 1 or more", "", ""},
    // LRFD FACTORS AND CASES. The load factors of the design codes lie
    // between 0 (a load left out of a combination) and about 2 (the largest
    // of the strength limit states is 1.75; 2.0 for some special loads).
    // (A resistance factor above 1 and a negative stiffness of a head
    // restraint are refused by the reader on their lines.)
    {"lrfd_load_factor", "LRFD load factor", 0.0, 2.5, "", 0.0, 2.5, "", true, F::None,
     "below 0? a load factor is 0 (the load left out) or above",
     "below 0? a load factor is 0 (the load left out) or above", "a percent? load factors are ratios (1.25, not 125)",
     "a percent? load factors are ratios (1.25, not 125)"},
    // FOUNDATION STIFFNESS, method 2. The largest head deflection and
    // rotation of the stiffness series: the matrix describes the head near
    // its working loads, from a hundredth of an inch (a quarter of a
    // millimetre) to about a foot (300 mm), and rotations of a hundred-
    // thousandth to a tenth of a radian.
    {"stiffness_largest_deflection", "largest head deflection of the stiffness matrix", 0.01, 12.0, "in", 0.00025, 0.3,
     "m", false, F::None, "the rotation's value? (deflection and rotation lines swapped?)",
     "the rotation's value? (deflection and rotation lines swapped?)", "in other units? US deflections are in inches",
     "in millimetres? SI deflections are in metres"},
    {"stiffness_largest_rotation", "largest head rotation of the stiffness matrix", 1.0e-5, 0.1, "rad", 1.0e-5, 0.1,
     "rad", false, F::None, "", "", "in degrees? rotations are in radians (or the deflection's value?)",
     "in degrees? rotations are in radians (or the deflection's value?)"},
    {"poisson_ratio", "Poisson's ratio", 0.05, 0.49, "", 0.05, 0.49, "", false, F::None, "", "", "", ""},
    {"gsi", "geological strength index GSI", 5.0, 100.0, "", 5.0, 100.0, "", false, F::None, "", "", "", ""},
};

}  // namespace

std::span<const Plausible_Range> Plausible_Ranges() { return kRanges; }

const Plausible_Range* Find_Plausible_Range(std::string_view key) {
    for (const Plausible_Range& r : kRanges)
        if (r.key == key) return &r;
    return nullptr;
}

bool Outside_Typical_Range(const Plausible_Range& range, double value, bool us) {
    if (value == 0.0 && range.zero_passes) return false;
    const double low = us ? range.us_low : range.si_low;
    const double high = us ? range.us_high : range.si_high;
    return value < low || value > high;
}

bool Outside_Typical_Range(std::string_view key, double value, bool us) {
    const Plausible_Range* range = Find_Plausible_Range(key);
    return range != nullptr && Outside_Typical_Range(*range, value, us);
}

std::string Typical_Range_Advice(const Plausible_Range& range, bool below, bool us) {
    std::string slip(us ? (below ? range.slip_low_us : range.slip_high_us)
                        : (below ? range.slip_low_si : range.slip_high_si));
    if (slip.empty()) return Message_Text(Msg::check_value_and_unit, {});
    slip[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(slip[0])));
    return slip + '.';
}

}  // namespace korva
