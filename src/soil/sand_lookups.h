#pragma once
// The layer values the sand criteria (Reese and API) look up for a curve,
// besides the strengths: the subgrade modulus of the layer and the
// equivalent depth of the wedge.

namespace korva {

// The layer's subgrade modulus at the depth xv below the pile head. A layer
// whose top value is 0 or less takes the default k of the friction angle
// over its whole depth: `defaulted`, and k is 0 until the default replaces it.
struct Sand_Layer_k {
    double k = 0.0;
    bool defaulted = false;
};
Sand_Layer_k Look_Up_Sand_Layer_k(int layer, double xv);

// The equivalent depth H of the wedge resistance and of the coefficient
// lookup at xv (z below the ground): the depth in the first layer; below it
// the layer's equivalent depth plus the depth into the layer, or z below a
// layer of rock (or before the layering correction has run); the depth into
// the first layer again when the first or second layer ends above the pile
// head.
double Sand_Equivalent_Depth(int layer, double xv, double z);

}  // namespace korva
