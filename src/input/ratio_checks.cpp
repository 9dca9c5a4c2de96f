// The ranges are those of practice, wide on purpose: every clean input of
// the examples, the fixtures and the verification suite lies well inside
// them, while a slip of unit (a factor of 10 to 1000) puts a value outside.
// Where the reference is itself rough (the characteristic length of a pile
// from a soil modulus of medium stiffness, the EI of a concrete section of
// the pile's diameter), the range is wider by the reference's error.
#include "input/ratio_checks.h"

namespace korva {

namespace {

using O = Ratio_Outcome;

constexpr Ratio_Slip kResistanceSlips[] = {
    {1000.0, true, "", "in N/m where kN/m are read?"},
    {1000.0, false, "in kip/in where lb/in are read?", "in MN/m where kN/m are read?"},
    {12.0, true, "in lb/ft where lb/in are read?", ""},
};
constexpr Ratio_Slip kDeflectionSlips[] = {
    {1000.0, true, "", "in millimetres where metres are read?"},
    {25.4, true, "in millimetres where inches are read?", ""},
    {12.0, false, "in feet where inches are read?", ""},
};
constexpr Ratio_Slip kBendingStiffnessSlips[] = {
    {1000.0, false, "in kip-in2 where lb-in2 are read?", "in MN-m2 where kN-m2 are read?"},
    {144.0, false, "in lb-ft2 where lb-in2 are read?", ""},
    {1000.0, true, "", "in N-m2 where kN-m2 are read?"},
};
constexpr Ratio_Slip kRotationalStiffnessSlips[] = {
    {1000.0, false, "in in-kip/rad where in-lb/rad are read?", "in MN-m/rad where kN-m/rad are read?"},
    {12.0, false, "in ft-lb/rad where in-lb/rad are read?", ""},
    {1000.0, true, "", "in N-m/rad where kN-m/rad are read?"},
};
constexpr Ratio_Slip kDepthSlips[] = {
    {12.0, true, "in inches where feet are read?", ""},
    {1000.0, true, "", "in millimetres where metres are read?"},
};
constexpr Ratio_Slip kThrustSlips[] = {
    {10.0, true, "a zero too many?", "a zero too many?"},
    {1000.0, true, "", "in N where kN are read?"},
};
constexpr Ratio_Slip kPlasticMomentSlips[] = {
    {1000.0, false, "in kip-in where in-lb are read?", "in MN-m where kN-m are read?"},
    {12.0, false, "in ft-lb where in-lb are read?", ""},
    {12000.0, false, "in kip-ft where in-lb are read?", ""},
};
constexpr Ratio_Slip kShapePlasticMomentSlips[] = {
    {1000.0, true, "", "in N-m where kN-m are read?"},
    {1000.0, false, "in kip-in where in-lb are read?", "in MN-m where kN-m are read?"},
    {12.0, false, "in ft-lb where in-lb are read?", ""},
    {12000.0, false, "in kip-ft where in-lb are read?", ""},
};
constexpr Ratio_Slip kBucklingThrustSlips[] = {
    {1000.0, false, "in kips where lb are read?", "in MN where kN are read?"},
    {1000.0, true, "", "in N where kN are read?"},
};
constexpr Ratio_Slip kSteelModulusSlips[] = {
    {10.0, false, "an exponent one short (2.9E6 for 2.9E7)?", "an exponent one short (2.0E7 for 2.0E8)?"},
    {1000.0, false, "in ksi where psi are read?", "in MPa where kPa are read?"},
    {1.0e6, false, "", "in GPa where kPa are read?"},
    {10.0, true, "an exponent one too many (2.9E8 for 2.9E7)?", "an exponent one too many (2.0E9 for 2.0E8)?"},
};
constexpr Ratio_Slip kInertiaSlips[] = {
    {1.0e4, false, "", "the moment of inertia in cm4 where mm4 are read?"},
    {100.0, true, "", "the area in cm2 where mm2 are read?"},
    {144.0, true, "the area in ft2 where in2 are read?", ""},
};

constexpr Ratio_Slip kCurveThrustSlips[] = {
    {1000.0, true, "the thrusts of the load cases in kips where lb are read?",
     "the thrusts of the curves in N where kN are read?"},
};

constexpr Ratio_Check kChecks[] = {
    {"user_py_resistance", "SOIL LAYERS", "the largest resistance of a user p-y curve",
     "the overburden one width below the curve's depth times the width, g'(z + b) b", 0.02, 2000.0, 20.0,
     "far less than any soil resists at that depth", "more than any soil or rock resists at that depth",
     kResistanceSlips, "", "the point line of the largest resistance", "", O::Warn},
    {"user_py_deflection", "SOIL LAYERS", "the largest deflection of a user p-y curve",
     "the pile's width at the curve's depth", 1.0e-4, 10.0, 0.2, "the curve ends before the soil has moved",
     "the curve runs on far beyond any deflection the pile can take", kDeflectionSlips,
     "the two columns swapped (the deflection comes first, then the resistance)?",
     "the point line of the largest deflection", "", O::Warn},
    {"user_moment_ei", "SECTIONS", "the largest EI of the user moment-EI curves",
     "the EI of a solid concrete section of the pile's diameter, Ec pi D^4 / 64 with Ec = 4000 ksi (27.6 GPa)", 0.05,
     50.0, 0.5, "far softer than any pile of that diameter", "far stiffer than any pile of that diameter",
     kBendingStiffnessSlips, "", "the EI line of the largest EI", "", O::Warn},
    {"head_rotational_stiffness", "LOADING", "the rotational stiffness of the pile-head restraint (head condition 3)",
     "the pile's own rotational stiffness EI / T, with T = (EI / Es)^(1/4) its characteristic length in soil of "
     "Es = 1000 psi (6.9 MPa)",
     0.01, 1000.0, 1.0, "the head is in effect free (head condition 1 with a moment of 0)",
     "the head is in effect fixed (head condition 2 with a slope of 0)", kRotationalStiffnessSlips, "",
     "the load case line", "", O::Warn},
    {"soil_movement_depth", "SOIL MOVEMENTS", "the deepest point of the soil movement profile", "the pile's length",
     0.0, 2.0, 0.3, "", "the profile lies far below the pile's tip", kDepthSlips, "", "the line of the deepest point",
     "", O::Warn},
    // Told by the check of load depths (warning -389), which takes its
    // range from here.
    {"distributed_load_depth", "LOADING", "the deepest point of the distributed load", "the pile's length", 0.0, 1.0,
     0.3, "", "the load there acts on no node", kDepthSlips, "", "the line of the deepest point", "", O::Warn},
    {"axial_thrust_squash", "LOADING, LRFD LOADS, PILE PUSHOVER ANALYSIS DATA, PILE BUCKLING ANALYSIS DATA",
     "an axial thrust",
     "the squash load of the pile section: fy A of a steel section, 0.004 E A of an elastic one, 0.85 f'c A of a "
     "concrete section of moment-EI curves",
     0.0, 1.0, 0.1, "", "the section is crushed before it bends", kThrustSlips, "",
     "the line of the thrust (the load case line, the LRFD load group that gives the most of a combination's "
     "factored thrust, the pushover's thrust, the largest thrust of the buckling data)",
     "section_axial_capacity", O::Refuse_Above},
    // A plastic moment far above the section's reach is a common way to
    // keep an elastic-plastic section elastic, and is left alone.
    {"plastic_moment", "SECTIONS", "the plastic moment of an elastic-plastic section",
     "E I / c, the moment that strains the extreme fibre to 1 (c half the depth in the direction of the load)", 1.0e-4,
     1000.0, 0.002, "the section yields at a strain below any material's", "the section never yields",
     kPlasticMomentSlips, "", "the plastic moment's line", "", O::Warn},
    // The yield stress is not typed: the range is that of structural steels,
    // about 200 to 700 MPa (30 to 100 ksi), with a few per cent for the
    // fillets the plates leave out of Z. The Mp / Z of a shape inside it is
    // also the yield stress its squash load takes. Far above with no slip of
    // unit to explain it, the moment is meant to keep the shape elastic, a
    // common choice, and is left alone.
    {"plastic_moment_shape", "SECTIONS", "the plastic moment of an elastic-plastic steel shape",
     "fy Z, its plastic modulus from its dimensions times the yield stress of a structural steel, fy = 50 ksi (345 "
     "MPa)",
     0.5, 2.2, 1.0, "the shape yields below the yield stress of any structural steel",
     "the shape yields above the yield stress of any structural steel", kShapePlasticMomentSlips, "",
     "the plastic moment's line", "", O::Warn, true},
    {"buckling_thrust", "PILE BUCKLING ANALYSIS DATA", "the largest thrust of the buckling study",
     "the largest axial thrust of the load cases", 0.05, 2000.0, 10.0,
     "the study stops far below the thrust the pile carries", "the study runs far beyond the thrust the pile carries",
     kBucklingThrustSlips, "", "the line of the largest thrust", "", O::Warn},
    {"steel_shape_modulus", "SECTIONS", "the elastic modulus of an elastic steel shape (H-pile or AISC shape)",
     "the modulus of steel, 29000 ksi (200 GPa)", 0.6, 1.3, 1.0, "far softer than steel", "far stiffer than steel",
     kSteelModulusSlips, "", "the modulus line", "", O::Warn},
    {"section_inertia_shape", "SECTIONS", "the moment of inertia of a section whose area is given",
     "its area times the square of its depth in the direction of the load, A d^2", 0.002, 0.5, 0.08,
     "less than any cross-section of that area and depth has",
     "more than any cross-section of that area and depth "
     "has",
     kInertiaSlips, "the area and the moment of inertia swapped?", "the moment of inertia's line and the area's line",
     "", O::Warn},
    // Fillets and rounded corners add a few per cent to the plates; a
    // dimension in another unit moves the plates by a factor of 10 and more.
    {"shape_area_plates",
     "SECTIONS",
     "the area of an elastic H-pile or AISC H shape",
     "the area of its two flanges and web, 2 bf tf + (d - 2 tf) tw",
     0.7,
     1.5,
     1.02,
     "less than its flanges and web alone",
     "far more than its flanges and web",
     {},
     "",
     "the line of the dimension whose unit brings the two together, or the area and the four dimensions",
     "",
     O::Warn},
    // Curves given for thrusts below the load cases' are common (one curve
    // at no thrust), and are left alone.
    {"user_curve_thrust", "SECTIONS", "the largest thrust of the user moment-EI curves",
     "the largest axial thrust of the load cases", 0.0, 1000.0, 2.0, "",
     "the curves lie far beyond every load case's thrust", kCurveThrustSlips, "",
     "the line of the largest curve thrust and the load case line of the largest thrust", "", O::Warn},
};

constexpr Ratio_Reference kReferences[] = {
    {"steel_modulus", 2.9e7, 2.0e8, "the elastic modulus of steel"},
    {"concrete_modulus", 4.0e6, 2.76e7, "the elastic modulus of the reference concrete of user moment-EI curves"},
    {"soil_modulus", 1000.0, 6894.76, "the soil modulus of a pile's characteristic length"},
    {"yield_stress", 5.0e4, 3.45e5, "the yield stress of structural steel, which a plastic moment implies"},
    {"crushing_stress", 8500.0, 58600.0, "0.85 f'c of a strong concrete, which crushes a section of moment-EI curves"},
    {"squash_strain", 0.004, 0.004, "the strain that squashes an elastic section"},
};

}  // namespace

std::span<const Ratio_Check> Ratio_Checks() { return kChecks; }

std::span<const Ratio_Reference> Ratio_References() { return kReferences; }

double Reference_Magnitude(std::string_view key, bool us) {
    for (const Ratio_Reference& r : kReferences)
        if (r.key == key) return us ? r.us : r.si;
    return 0.0;
}

const Ratio_Check* Find_Ratio_Check(std::string_view key) {
    for (const Ratio_Check& r : kChecks)
        if (r.key == key) return &r;
    return nullptr;
}

}  // namespace korva
