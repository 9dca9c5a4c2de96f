#pragma once
// Layers of the user-input, loess and Piedmont criteria for the tests of
// their p-y generators, on top of the shared soil set-up.
#include <string>

#include "soil_setup.h"

namespace korva_test {

// p- and y-multipliers pm and ym over the whole depth 0..L.
inline void Set_Uniform_Multipliers(double pm, double ym, double L) {
    using namespace korva;
    option_flags.UsePYModifiers = true;
    py_modification_factors.i_NumPYModifierPoints = 2;
    py_modification_factors.XPYModifier(1) = 0.0;
    py_modification_factors.XPYModifier(2) = L;
    for (int i = 1; i <= 2; ++i) {
        py_modification_factors.PMultiplier(i) = pm;
        py_modification_factors.YMultiplier(i) = ym;
    }
}

// Layer 1 of criterion `code` from top to bottom, no other property set.
inline void Set_Special_Layer(int code, double top, double bottom) {
    Layer_Values v;
    v.code = code;
    v.top = top;
    v.bottom = bottom;
    v.gamma_top = v.gamma_bottom = 0.02;
    Set_Layer(1, v);
}

// Print mode over one output point at depth x (vertical and along the pile).
inline void Set_Print_Point(double x) {
    using namespace korva;
    Set_Nodes({x}, {0.0});
    py_output_depths.i_PYPrintMode = 1;
    py_output_depths.XPYOutputDepth(1) = x;
    py_output_depths.PYOutputPoint(1).XDepth = x;
}

// A p-y table row: two blanks, y and p right-justified in 12 characters
// each, six blanks between them.
inline std::string PY_Row(const std::string& y, const std::string& p) {
    return "  " + std::string(12 - y.size(), ' ') + y + "      " + std::string(12 - p.size(), ' ') + p;
}

}  // namespace korva_test
