#pragma once
// The layer values the sand criteria look up for a curve besides the
// strengths: the subgrade modulus of a Reese or API sand layer, and the blow
// count and residual strength of a hybrid liquefied-sand layer; and the liquefied-sand conversions in the
// units of the current run, for the layering correction.
#include "soil/sand_resistance.h"

namespace korva {

// The layer's subgrade modulus at the depth xv below the pile head. A layer
// whose top value is 0 or less takes the default k of the friction angle
// over its whole depth: `defaulted`, and k is 0 until the default replaces it.
struct Sand_Layer_k {
    double k = 0.0;
    bool defaulted = false;
};
Sand_Layer_k Look_Up_Sand_Layer_k(int layer, double xv);

// The corrected blow count (N1)60-cs of a hybrid liquefied-sand layer at xv,
// and its residual strength there.
double Hybrid_Blow_Count(int layer, double xv);
Residual_Strength Hybrid_Residual_Strength(int layer, double xv);

// Length_In_Metres, Liquefied_Normalised_Depth_m and
// Hybrid_Residual_Ultimate_kN (sand_resistance.h) in the units of the
// current run.
double Length_In_Metres(double length);
double Liquefied_Normalised_Depth_m(double z, double gamma, bool below_first_layer);
double Hybrid_Residual_Ultimate_kN(double S, double b, double z, double gamma);

}  // namespace korva
