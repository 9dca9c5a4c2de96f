#include "soil/sand_lookups.h"

#include "records/input_records.h"
#include "records/soil_records.h"

namespace korva {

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
    if (bottom == top || x1 == x0) return r;
    r.k = top + (xv - x0) * (bottom - top) / (x1 - x0);
    return r;
}

double Sand_Equivalent_Depth(int layer, double xv, double z) {
    const Soil_Layers& L = soil_layers;
    const Layering_Correction_Data& C = layering_correction_data;
    double H;
    if (layer == 1) {
        H = xv - L.XLayerTop(1);
    } else {
        const double zeq = C.XEquivalentDepth(layer);
        H = C.i_CorrectionStopCount == 0 && zeq != kEquivalentDepthNotComputed ? zeq + xv - L.XLayerTop(layer) : z;
    }
    if (L.XLayerBottom(1) < -1e-8 || L.XLayerBottom(2) < -1e-8) H = xv - L.XLayerTop(1);
    return H;
}

}  // namespace korva
