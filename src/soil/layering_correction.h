#pragma once
// Pieces of the layering correction by equivalent depths.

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

// Ultimate resistance per unit length of the frictional criteria, with all
// angles derived from phi (degrees); z is the depth of the shallow wedge, zd
// that of the deep flow term, both below the ground surface.
struct Sand_Wedge {
    double phi = 0.0;  // radians
    double alpha = 0.0;
    double beta = 0.0;
    double K0 = 0.4;
    double Ka = 0.0;
    double Kp = 0.0;
};
Sand_Wedge Sand_Wedge_From_Degrees(double phi_degrees);
double Reese_Sand_Shallow(const Sand_Wedge& w, double gamma, double b, double z);
double Reese_Sand_Deep(const Sand_Wedge& w, double gamma, double b, double z);
// C1, C2 and C3 of the API and cemented-silt expressions.
void API_Sand_Coefficients(const Sand_Wedge& w, double& C1, double& C2, double& C3);

}  // namespace korva
