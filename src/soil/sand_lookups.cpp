/*
 * Reads a layer's top and bottom values from the shared input records and interpolates them
 * linearly to the depth of a curve. The remaining functions add the run's unit system to a call of
 * the same name. Nothing is written to the records, but they must be filled before any call.
 */
#include "soil/sand_lookups.h"

#include "soil/sand_resistance.h"

#include "records/input_records.h"
#include "records/soil_records.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

// x is not clamped: a depth outside the layer continues the line between its ends.
double Interpolate_In_Layer(int layer, double x, double top, double bottom) {
    const double x0 = soil_layers.XLayerTop(layer), x1 = soil_layers.XLayerBottom(layer);
    if (x1 == x0) return top;
    return top + (x - x0) * (bottom - top) / (x1 - x0);
}

}  // namespace

Sand_Layer_k Look_Up_Sand_Layer_k(int layer, double xv) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    Sand_Layer_k r;
    // The layer's values are left as the input gave them: a top of 0 or
    // less defaults every curve of the layer whatever its bottom value.
    r.defaulted = P.SoilKTop(layer) <= 0.0;
    if (r.defaulted) return r;
    const double top = P.SoilKTop(layer), bottom = P.SoilKBottom(layer);
    const double x0 = soil_layers.XLayerTop(layer), x1 = soil_layers.XLayerBottom(layer);
    r.k = top;
    // A layer without thickness would divide by zero below, so it keeps its top value.
    if (bottom == top || x1 == x0) return r;
    // A top of 90 and a bottom of 60 over depths 0 to 120 give 90 - 40 * 30 / 120 = 80 at depth
    // 40.
    r.k = top + (xv - x0) * (bottom - top) / (x1 - x0);
    return r;
}

double Hybrid_Blow_Count(int layer, double xv) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    // The profile holds two entries per layer, top then bottom, counted from 1: layer 3 uses 5 and
    // 6.
    return Interpolate_In_Layer(layer, xv, P.SoilNSPT(2 * layer - 1), P.SoilNSPT(2 * layer));
}

Residual_Strength Hybrid_Residual_Strength(int layer, double xv) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const int t = 2 * layer - 1, b = 2 * layer;
    Residual_Strength r;
    r.N = Hybrid_Blow_Count(layer, xv);
    // Both ends must be without a strength to use the blow count. One positive end is enough to
    // interpolate, so 0 and 400 give 200 halfway down.
    if (P.SoilResidualStrength(t) <= 0.0 && P.SoilResidualStrength(b) <= 0.0) {
        r.from_blow_count = true;
        r.S = Residual_Strength_From_Blow_Count(r.N, Is_US_Units());
        return r;
    }
    // The stored value is in the run's stress unit already (psi or kPa).
    r.S = Interpolate_In_Layer(layer, xv, P.SoilResidualStrength(t), P.SoilResidualStrength(b));
    return r;
}

// The extra argument selects the overload in sand_resistance.h, so this does not call itself.
double Length_In_Metres(double length) { return Length_In_Metres(length, Is_US_Units()); }

double Liquefied_Normalised_Depth_m(double z, double gamma, bool below_first_layer) {
    return Liquefied_Normalised_Depth_m(z, gamma, below_first_layer, Is_US_Units());
}

double Hybrid_Residual_Ultimate_kN(double S, double b, double z, double gamma) {
    return Hybrid_Residual_Ultimate_kN(S, b, z, gamma, Is_US_Units());
}

}  // namespace korva
