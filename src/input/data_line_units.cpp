// The unit of each kind of input value in the three unit systems of the
// input file. The Python package names the same kinds (korva.units).
#include "input/data_lines.h"

namespace korva {

namespace {

constexpr Unit_Kind kUnits[] = {
    {"depth", "ft", "m", "L"},
    {"dimension", "in", "mm", "L"},
    {"deflection", "in", "m", "L"},
    {"length", "in", "m", "L"},
    {"soil_movement", "in", "mm", "L"},
    {"stress", "psi", "kPa", "F/L2"},
    {"soil_stress", "psf", "kPa", "F/L2"},
    {"unit_weight", "pcf", "kN/m3", "F/L3"},
    {"subgrade_modulus", "pci", "kN/m3", "F/L3"},
    {"force", "lbs", "kN", "F"},
    {"moment", "in-lb", "kN-m", "F-L"},
    {"force_per_length", "lb/in", "kN/m", "F/L"},
    {"area", "in2", "mm2", "L2"},
    {"inertia", "in4", "mm4", "L4"},
    {"section_modulus", "in3", "mm3", "L3"},
    {"bending_stiffness", "lb-in2", "kN-m2", "F-L2"},
    {"curvature", "rad/in", "rad/m", "1/L"},
    {"rotational_stiffness", "in-lb/rad", "kN-m/rad", "F-L/rad"},
    {"angle", "deg", "deg", "deg"},
    {"rotation", "rad", "rad", "rad"},
    {"blow_count", "blows/ft", "blows/0.3 m", "blows"},
    {"percent", "%", "%", "%"},
    {"ratio", "-", "-", "-"},
    {"count", "-", "-", "-"},
    {"code", "-", "-", "-"},
    // The depths of the distributed loads of LRFD load groups: inches in US
    // runs, where every other depth is in feet.
    {"lrfd_depth", "in", "m", "L"},
    {"text", "", "", ""},
};

}  // namespace

std::span<const Unit_Kind> Unit_Kinds() { return kUnits; }

const Unit_Kind* Find_Unit_Kind(std::string_view key) {
    for (const Unit_Kind& u : kUnits)
        if (u.key == key) return &u;
    return nullptr;
}

}  // namespace korva
