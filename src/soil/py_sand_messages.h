#pragma once
#include <string_view>
// The message blocks of the sand criteria, told where a curve's status
// reports them (py_messages.cpp).

namespace korva {

// Reese sand: a zero friction angle (Input Data Error 8), the warning block
// of an unreasonable friction angle (before warning -302 is counted), a net
// slope as steep as the friction angle (Input Data Error 9), a modulus that
// is not a number (Runtime Error 31, or 32 for the initial modulus).
void Report_Reese_Sand_Zero_Friction_Angle();
void Write_Reese_Sand_Friction_Angle_Warning();
void Report_Reese_Sand_Slope_Too_Steep(int layer, double phi_deg);
void Report_Reese_Sand_Modulus_Not_A_Number(bool initial, int layer, int node, double xv, double phi_deg);

// API sand: a zero friction angle below the top of the layer (Input Data
// Error 1), a net slope as steep as the friction angle (Input Data Error 2).
void Report_API_Sand_Zero_Friction_Angle(int layer);
void Report_API_Sand_Slope_Too_Steep(int layer, double phi_deg);

// A default k asked for in generic units (Runtime Error 13).
void Report_Sand_No_Default_k(int layer, std::string_view criterion);

}  // namespace korva
