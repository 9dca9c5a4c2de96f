#include "records/pile_records.h"
#include "records/run_records.h"
#include "input/input.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"

namespace korva {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kCubicInchesPerCubicFoot = 1728.0;

template <class Table>
void Scale_All(Table& table, double factor) {
    for (double& value : table.v) value *= factor;
}

// The columns beyond the mark hold zeros, which scaling leaves as they are.
template <int N1, int N2, int Base1, int Base2>
void Scale_All(Marked_Array2<double, N1, N2, Base1, Base2>& table, double factor) {
    for (int j = Base2; j <= table.last_used_column(); ++j)
        for (int i = Base1; i < Base1 + N1; ++i) table(i, j) *= factor;
}

void Convert_Soil_Profile() {
    Soil_Layers& layers = soil_layers;
    Soil_Property_Profiles& s = soil_property_profiles;
    Scale_All(layers.XLayerTop, kInchesPerFoot);
    Scale_All(layers.XLayerBottom, kInchesPerFoot);
    Scale_All(s.XStrengthPoint, kInchesPerFoot);
    Scale_All(s.XGammaPoint, kInchesPerFoot);
    Scale_All(s.SoilCu, 1.0 / kSquareInchesPerSquareFoot);
    // WeakRock and Vuggy LS hold qu there, which is given in psi already.
    for (int k = 1; k <= layers.i_Number_of_Layers && k <= kMaxLayers; ++k) {
        const int code = layers.i_SoilLayer_py_Type(k);
        if (code != 10 && code != 11) continue;
        s.SoilCu(2 * k - 1) *= kSquareInchesPerSquareFoot;
        s.SoilCu(2 * k) *= kSquareInchesPerSquareFoot;
    }
    Scale_All(s.SoilResidualStrength, 1.0 / kSquareInchesPerSquareFoot);
    Scale_All(s.SoilGamma, 1.0 / kCubicInchesPerCubicFoot);
    // Row 0 of each user curve is its depth; the p and y values stay as given.
    for (int p = 1; p <= kMaxSoilPoints; ++p) user_py_curves.UserPY_P(p, 0) *= kInchesPerFoot;
}

void Convert_Depth_Tables() {
    Scale_All(soil_movement_data.XSoilMovement, kInchesPerFoot);
    Scale_All(pile_property_points.XPropPoint, kInchesPerFoot);
    Scale_All(py_modification_factors.XPYModifier, kInchesPerFoot);
    const int depths = py_output_depths.i_NumPYOutputDepths;
    for (int i = 1; i <= depths && i <= kMaxPYOutputDepths; ++i)
        py_output_depths.PYOutputPoint(i).XDepth *= kInchesPerFoot;
    // Every section an earlier run left is converted too; the sections no
    // run has read hold zeros, which the conversion would leave as they are.
    for (int s = pile_section.first(); s <= pile_section.last_used(); ++s) {
        Pile_Section& section = pile_section(s);
        section.Section_Length *= kInchesPerFoot;
        section.Section_Top_Depth *= kInchesPerFoot;
        section.Section_Bottom_Depth *= kInchesPerFoot;
    }
}

}  // namespace

void Convert_Input_Units_USCS() {
    if (run_state.b_UnitsConverted) return;
    if (run_options.IUNITS == run_options.i_CodeUSCS) {
        pile_geometry.PileLength *= kInchesPerFoot;
        pile_case_scalars.XGroundSurface *= kInchesPerFoot;
        Convert_Soil_Profile();
        Convert_Depth_Tables();
        pile_case_scalars.i_NumPropPoints = 2 * section_node_map.i_Number_of_Sections;
    }
    run_state.b_UnitsConverted = true;
}

// SI input is already in computing units (its soil movements were turned into
// metres as they were read); only the mark is set.
void Convert_Input_Units_SI() { run_state.b_UnitsConverted = true; }

}  // namespace korva
