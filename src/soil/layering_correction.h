#pragma once
// Pieces of the layering correction by equivalent depths.
#include "soil/sand_resistance.h"

namespace korva {

// Resistance integral of layer 1 (F0) and of a deeper layer (F1) over its
// thickness down to the pile tip; each sets F1_Integral(layer).
void Compute_F0(int layer);
void Compute_F1(int layer);

// Equivalent depth of the top of layer k for the frictional criteria; each
// sets XEquivalentDepth(layer).
void Equivalent_Depth_Sand(int layer);
void Equivalent_Depth_API_Sand(int layer);
void Equivalent_Depth_Cemented_Silt(int layer);
// The same for the clay criteria.
void Equivalent_Depth_Soft_Clay(int layer);
void Equivalent_Depth_Stiff_Clay_Free_Water(int layer);
void Equivalent_Depth_Stiff_Clay_No_Free_Water(int layer);

// Step of the march to the equivalent depth: one centimetre in the run's
// length unit.
double Equivalent_Depth_Step();

}  // namespace korva
