// The criterion table and the dispatch of every layer's p-y generator.
#include <cmath>
#include <limits>

#include "common/fortran_format.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "soil/depth_value_memo.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

using Generator = void (*)(int);

struct Criterion {
    const char* name;
    Generator generator;
    bool stop_layer;
};

// Dispatch is by the layer's criterion name, compared as a fixed-length text.
const Criterion kCriteria[] = {
    {"SoftClay", Compute_PY_Soft_Clay, false},
    {"SoftClyJ", Compute_PY_Soft_Clay_J, false},
    {"StfClyBW", Compute_PY_Stiff_Clay_Free_Water, false},
    {"StfClyAW", Compute_PY_Stiff_Clay_No_Free_Water, false},
    {"StfClyAK", Compute_PY_Stiff_Clay_No_Free_Water_k, false},
    {"Sand    ", Compute_PY_Sand_Reese, false},
    {"API Sand", Compute_PY_API_Sand, false},
    {"Liq Sand", Compute_PY_Liquefied_Sand, false},
    {"HyLiqSnd", Compute_PY_Hybrid_Liquefied_Sand, false},
    {"WeakRock", Compute_PY_Weak_Rock, true},
    {"Vuggy LS", Compute_PY_Vuggy_Limestone, true},
    {"Piedmont", Compute_PY_Piedmont_Residual, true},
    {"MassRock", Compute_PY_Massive_Rock, true},
    {"KS Loess", Compute_PY_Loess, false},
    {"Cem Silt", Compute_PY_Cemented_Silt, false},
    {"Elast SG", Compute_PY_Elastic_Subgrade, true},
    {"User p-y", Compute_PY_User_Input, false},
};

const Criterion* Criterion_of_Layer(int layer) {
    const std::string& name = Layer_Criterion_Name(layer);
    for (const Criterion& c : kCriteria)
        if (name == c.name) return &c;
    return nullptr;
}

// A layer between two nodes would silently drop out of the analysis.
void Report_Layer_Without_Node(int layer) {
    const Soil_Layers& L = soil_layers;
    const int nodes = pile_case_scalars.i_NumNodes;
    const double thickness = L.XLayerBottom(layer) - L.XLayerTop(layer);
    const double h = nodes > 1 ? pile_geometry.PileLength / (nodes - 1) : 0.0;
    const std::string k = Format_I0(layer);
    const std::string U = Length_Label();
    const std::string sizes = "          The thickness of layer " + k + " is " + Trim(Report_F(thickness, 40, 3)) +
                              " " + U + " and the pile increment length is " + Trim(Report_F(h, 40, 3)) + " " + U;
    const std::string increments = "          The current number of pile increments is " + Format_I0(nodes - 1) + ".";
    // A layer only a few units in the last place thick gives a ratio beyond
    // any integer; the count then stays at the largest one, never wraps round.
    const double ratio = pile_geometry.PileLength / thickness;
    long long needed = 0;
    if (ratio >= 9.2e18) needed = std::numeric_limits<long long>::max();
    else if (ratio > 0.0) needed = static_cast<long long>(ratio);
    const std::string estimate =
        "          The estimated minimum number of increments needed to get at least one nodal point in the layer is " +
        Format_I0(needed) + ".";
    for (int pass = 0; pass < 2; ++pass) {
        const bool report = pass == 0;
        auto put = [&](const std::string& line) { report ? Write_Text_Line(line) : Write_Runtime_Line(line); };
        put("");
        put("**** Runtime Error No. 29 ****");
        put("");
        put("Problem:  The thickness of layer " + k + " was too thin to contain a nodal point.");
        put(report ? "          This layer lacks a nodal point and this prevents the correct computation of p-y curves for the layer . "
                   : "          This layer lacks a nodal point and this prevents the correct computation of the layer's p-y curves. ");
        put(sizes);
        put(increments);
        put(estimate);
        put("");
        put("Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Korva.");
        put("          If this error occurs with the maximum number of pile increments, you will need to combine the thinnest");
        put("          soil layer with an adjacent layer.");
        put("");
        put("");
    }
    run_state.i_ErrorNumber = 229;
}

// A layer of real thickness that lies along the pile but holds no node.
bool Layer_Missed_By_Nodes(int layer) {
    const Soil_Layers& L = soil_layers;
    const int n = pile_case_scalars.i_NumNodes;
    if (layer < 2 || n < 2 || n > kMaxNodeSlots) return false;
    if (!(L.XLayerBottom(layer) > L.XLayerTop(layer))) return false;
    return L.XLayerTop(layer) < pile_node_arrays.XVerticalAtNode(n) &&
           L.XLayerBottom(layer) > pile_node_arrays.XVerticalAtNode(1);
}

}  // namespace

const std::string& Layer_Criterion_Name(int layer) {
    static const std::string none;
    if (layer < 1 || layer > kMaxLayerSlots) return none;
    const int code = soil_layers.i_SoilLayer_py_Type(layer);
    if (code < 1 || code > kNumPYTypeNames) return none;
    return py_curve_work.py_Type_Name(code);
}

bool Is_Correction_Stop_Layer(int layer) {
    const Criterion* c = Criterion_of_Layer(layer);
    return c != nullptr && c->stop_layer;
}

void Compute_PY_Soil_Layer(int layer) {
    const Criterion* c = Criterion_of_Layer(layer);
    Hold_Layer_Line(layer);
    if (c != nullptr) c->generator(layer);
    Hold_Layer_Line(0);
}

namespace {

void Compute_PY_Each_Layer(int pass) {
    Soil_Layers& L = soil_layers;
    Layering_Correction_Data& C = layering_correction_data;
    Pile_Case_Scalars& S = pile_case_scalars;
    C.i_CorrectionStopCount = 0;
    C.b_BelowCorrectionStop.fill(false);
    int nL = L.i_Number_of_Layers;
    if (nL > kMaxLayers) nL = kMaxLayers;
    for (int k = 1; k <= nL; ++k) {
        C.b_BelowCorrectionStop(k) = C.i_CorrectionStopCount > 0 || Layer_Criterion_Name(k) == "WeakRock";
        // An input error of the layer's criterion names its layer line.
        Hold_Layer_Line(k);
        if (L.i_TopNodeInLayer(k) == 0) {
            if (pass == 1 && !C.b_BelowCorrectionStop(k) && Layer_Missed_By_Nodes(k)) {
                Report_Layer_Without_Node(k);
                return;
            }
            continue;
        }
        S.i_PYFirstNode = L.i_TopNodeInLayer(k);
        S.i_PYLastNode = L.i_BottomNodeInLayer(k);
        py_curve_work.i_PYSide = 0;
        py_curve_work.i_NumPYSides = 1;
        const Criterion* c = Criterion_of_Layer(k);
        if (c == nullptr) continue;
        c->generator(k);
        // A user p-y layer's error is noticed after the next layer.
        if (c->generator != &Compute_PY_User_Input && run_state.i_ErrorNumber > 0) return;
        if (c->stop_layer) ++C.i_CorrectionStopCount;
    }
    if (pass == 1) {
        int n = S.i_NumNodes;
        if (n > kMaxNodeSlots) n = kMaxNodeSlots;
        for (int i = 1; i <= n; ++i)
            if (std::isnan(pile_node_arrays.EsAtNode(i))) pile_node_arrays.EsAtNode(i) = 0.0;
    }
}

}  // namespace

void Compute_PY_All_Layers(int pass) {
    // A first pass starts a solution: its depths, and possibly its profile,
    // are new.
    if (pass == 1) Forget_Depth_Values();
    Begin_Depth_Value_Pass();
    Compute_PY_Each_Layer(pass);
    Hold_Layer_Line(0);
    End_Depth_Value_Pass();
}

}  // namespace korva
