// The criterion table and the dispatch of every layer's p-y generator.
#include <cmath>
#include <iterator>
#include <limits>

#include <string_view>

#include "common/fortran_format.h"
#include "common/record_text.h"
#include "input/cause_lines.h"
#include "input/criterion_descriptors.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/warnings.h"
#include "soil/hybrid_liquefied_sand_curve.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_common.h"
#include "soil/py_kept_curve.h"
#include "soil/py_look_ups.h"
#include "soil/py_messages.h"
#include "soil/py_modulus_check.h"
#include "soil/py_print_block.h"
#include "soil/py_site.h"
#include "soil/py_site_memo.h"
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

static_assert(kNoEquivalentDepth == kEquivalentDepthNotComputed);

// One row a criterion code, row i for code i + 1: the criterion's pure
// function, lookup step, layer check, whether it sets the equivalent load
// under soil movement, whether it stops equivalent depths below it, whether
// it draws one curve a point on sloping ground too, whether its movement
// load is taken at the vertical depth, and whether its lookup step depends
// on the layer and depths alone (the later passes of a solution then take
// the step's outcome back), whether its own layer counts as lying below a
// stop layer, and where a solution takes its starting moduli from. Its names and messages are its descriptor's; a
// code without curves has a row without a function.
// clang-format off
constexpr PY_Criterion_Row kCriteria[] = {
    {1, PY_Soft_Clay, Look_Up_Soft_Clay, Clay_Slope_Angle_Usable, true, false, false, false, true},
    {2, PY_Soft_Clay_J, Look_Up_Soft_Clay_J, Clay_Slope_Angle_Usable, true, false, false, false, true},
    {3, PY_Stiff_Clay_Free_Water, Look_Up_Stiff_Clay_Free_Water, Clay_Slope_Angle_Usable, true, false},
    {4, PY_Stiff_Clay_No_Free_Water, Look_Up_Stiff_Clay_No_Free_Water, Stiff_Clay_No_Free_Water_Layer_Usable, true, false},
    {5, PY_Stiff_Clay_No_Free_Water_k, Look_Up_Stiff_Clay_No_Free_Water_k, Stiff_Clay_No_Free_Water_k_Layer_Usable, true, false},
    {6, PY_Sand_Reese, Look_Up_Sand_Reese, nullptr, true, false, false, false, true},
    {7, PY_API_Sand, Look_Up_API_Sand, nullptr, true, false, false, false, true},
    {8, PY_Liquefied_Sand, Look_Up_Liquefied_Sand, Liquefied_Sand_Loading_Cycles, true, false, true},
    {9, PY_Hybrid_Liquefied_Sand, Look_Up_Hybrid_Liquefied_Sand, nullptr, true, false, true, true},
    {10, PY_Weak_Rock, Look_Up_Weak_Rock, Weak_Rock_Cycles_Of_Loading, true, true, true, false, false, true},
    {11, PY_Vuggy_Limestone, Look_Up_Vuggy_Limestone, nullptr, false, true, true, false, false, false, PY_Start::Curves_At_Rest},
    {12, PY_Piedmont_Residual, Look_Up_Piedmont_Residual, nullptr, false, true, true},
    {13, PY_Massive_Rock, Look_Up_Massive_Rock, nullptr, false, true, true, false, false, false, PY_Start::Curves_At_Rest_In_Load_Cases},
    {14, PY_Loess, Look_Up_Loess, Loess_Layer_Usable, false, false, true},
    {15, PY_Cemented_Silt, Look_Up_Cemented_Silt, Clay_Slope_Angle_Usable, true, false},
    {16, PY_Elastic_Subgrade, Look_Up_Elastic_Subgrade, nullptr, true, true, true, false, true},
    {17, PY_User_Input, Look_Up_User_Input, nullptr, true, false, true},
    {18, nullptr, nullptr, nullptr, false, false},
};
// clang-format on

constexpr bool Rows_Follow_The_Codes() {
    int code = 0;
    for (const PY_Criterion_Row& row : kCriteria)
        if (row.code != ++code) return false;
    return code == kMostCriterionCode;
}
static_assert(Rows_Follow_The_Codes(), "one row a criterion code the reader knows, in code order");

using Criterion = PY_Criterion_Row;

constexpr const Criterion& Row_Of_Code(int code) { return kCriteria[code - 1]; }

// The row of a layer's code; none for a code without curves.
const Criterion* Criterion_of_Layer(int layer) {
    if (layer < 1 || layer > kMaxLayerSlots) return nullptr;
    const Criterion* row = PY_Criterion_Of_Code(soil_layers.i_SoilLayer_py_Type(layer));
    return row != nullptr && row->curve != nullptr ? row : nullptr;
}

// The thin layer's own line, where its depths were given, and the count of
// increments that sets the spacing of the nodes: one of the two is the slip
// (a bottom depth typed with a digit too few, a count meant for a shorter
// pile), or the layer is meant to be that thin and wants more nodes.
void Name_Layer_Without_Node_Causes(int layer, double thickness, double h, long long needed) {
    const std::string k = Format_I0(layer);
    const std::string increment = Length_Words(h);
    Name_Cause("layer_without_node", input_line_positions.i_LayerLine(layer),
               Message_Text(Msg::layer_without_node_cause, {{"layer", k},
                                                            {"criterion", Trim(Layer_Criterion_Name(layer))},
                                                            {"thickness", Length_Words(thickness)},
                                                            {"increment", increment}}));
    const int nodes = pile_case_scalars.i_NumNodes;
    Name_Cause("layer_without_node", input_line_positions.i_IncrementsLine,
               Message_Text(Msg::increments_without_node_cause, {{"increments", Format_I0(nodes - 1)},
                                                                 {"increment", increment},
                                                                 {"needed", Format_I0(needed)},
                                                                 {"layer", k}}));
}

// A layer between two nodes would silently drop out of the analysis.
void Report_Layer_Without_Node(int layer) {
    const Soil_Layers& L = soil_layers;
    const int nodes = pile_case_scalars.i_NumNodes;
    const double thickness = L.XLayerBottom(layer) - L.XLayerTop(layer);
    const double h = nodes > 1 ? pile_geometry.PileLength / (nodes - 1) : 0.0;
    // A layer only a few units in the last place thick gives a ratio beyond
    // any integer; the count then stays at the largest one, never wraps round.
    const double ratio = pile_geometry.PileLength / thickness;
    long long needed = 0;
    if (ratio >= 9.2e18)
        needed = std::numeric_limits<long long>::max();
    else if (ratio > 0.0)
        needed = static_cast<long long>(ratio);
    Write_Message(Msg::layer_without_node, {{"layer", Format_I0(layer)},
                                            {"thickness", Length_Words(thickness)},
                                            {"increment", Length_Words(h)},
                                            {"increments", Format_I0(nodes - 1)},
                                            {"needed", Format_I0(needed)}});
    Name_Layer_Without_Node_Causes(layer, thickness, h, needed);
    Write_Cause_Input_Lines();
    run_state.i_ErrorNumber = Message_Error_Word(Msg::layer_without_node);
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

// What the sites of one layer share, filled once per layer.
void Begin_PY_Layer_Site(PY_Site& site, int layer, bool print) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    const Soil_Layers& L = soil_layers;
    const Pile_Geometry& G = pile_geometry;
    site.layer = layer;
    site.first_point = S.i_PYFirstNode;
    site.last_point = S.i_PYLastNode;
    site.ground_surface = S.XGroundSurface;
    site.layer_top = L.XLayerTop(layer);
    site.layer1_top = L.XLayerTop(1);
    site.layer1_bottom = L.XLayerBottom(1);
    site.layer2_bottom = L.XLayerBottom(2);
    site.equivalent_top = layering_correction_data.XEquivalentDepth(layer);
    site.stop_layers_above = layering_correction_data.i_CorrectionStopCount;
    site.ground_slope = G.GroundSlope;
    site.pile_batter = G.PileBatter;
    site.net_slope = G.NetSlopeAngle;
    site.num_sides = py_curve_work.i_NumPYSides;
    site.cyclic = option_flags.b_Cyclic;
    site.cycles = S.CyclesOfLoading;
    site.units = run_options.IUNITS;
    site.want = print ? PY_Want::Block : PY_Want::Modulus;
    site.soil_movement = option_flags.b_SoilMovementOne || option_flags.b_SoilMovementAll;
}

// The place of the curve at point i (a node, or an output point in print
// mode) and side s of the layer: what changes from point to point, but for
// what the criterion's lookup step adds (b, gamma, pm, ym: each lookup step
// sets those it uses at every point).
void Move_PY_Site(PY_Site& site, int i, int s, bool print, bool opposite) {
    const Pile_Node_Arrays& N = pile_node_arrays;
    site.point = i;
    site.side = s;
    site.x = N.XAtNode(i);
    site.xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
    site.z0 = site.xv - site.ground_surface;
    if (print) site.output_depth = py_output_depths.PYOutputPoint(i).XDepth;
    site.y_pile = N.YAtNode(i);
    site.y = site.y_pile - soil_movement_data.SoilMovementAtNode(i);
    if (print && site.num_sides == 2)
        site.direction = s == 1 ? 1.0 : -1.0;
    else
        site.direction = opposite ? site.y : site.y_pile;
}

// What each criterion kept of the last curve at each node and side.
constinit Array2<PY_Kept_Curve, kMaxNodeSlots, 2> kept_curves;

}  // namespace

constinit Array1<PY_Looked_Up_Site, kMaxNodeSlots> py_looked_up_sites;

void Forget_Kept_PY_Curves() {
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= kMaxNodeSlots; ++i) kept_curves(i, s) = PY_Kept_Curve{};
}

namespace {

KORVA_CONSTINIT_WITH_STRINGS PY_Curve curve_at_site;

// The generator frame: every point of the layer's range, every side; the
// criterion's lookups, its curve, then its messages, its printed block or
// the modulus (and the equivalent load) at the node.
void Generate_PY_Curves(const PY_Criterion_Row& row, int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    if (row.layer_check != nullptr && !row.layer_check(layer)) return;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int sides = row.one_side ? 1 : py_curve_work.i_NumPYSides;
    const bool opposite = option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement;
    const bool movement = row.movement_load && (option_flags.b_SoilMovementOne || option_flags.b_SoilMovementAll);
    PY_Curve& curve = curve_at_site;
    PY_Site site;
    Begin_PY_Layer_Site(site, layer, print);
    // A one-sided criterion reads no direction, so its one curve a point
    // needs nothing of the second side.
    site.num_sides = sides;
    // Each lookup step sets the parameters its criterion reads at every point.
    PY_Parameters parameters;
    // Where the step depends on the depths alone, the later passes of a
    // solution take its outcome back (py_site_memo.h).
    const bool by_depth = row.looked_up_by_depth && !print;
    const std::string_view modulus_name = Find_Criterion(row.code)->modulus_name;
    for (int i = first; i <= last; ++i) {
        for (int s = 1; s <= sides; ++s) {
            Move_PY_Site(site, i, s, print, opposite);
            const PY_Parameters* looked_up = by_depth ? Recall_Looked_Up_Site(&row, site) : nullptr;
            if (looked_up == nullptr) {
                const int answers_before = depth_value_memo.i_NumAnswers;
                if (!row.look_up(site, parameters)) return;
                if (by_depth) Keep_Looked_Up_Site(&row, site, parameters, answers_before);
                looked_up = &parameters;
            }
            row.curve(site, *looked_up, kept_curves(i, s), curve);
            const PY_Status& status = curve.status;
            for (int w = 1; w <= status.num_warnings; ++w) {
                Write_PY_Warning_Text(status.warnings(w));
                Warning_Place place = PY_Warning_Place(layer, i, site.xv);
                // A printed curve too deep for its law: the line that asked
                // for the curve at that depth.
                if (print && status.warnings(w) == kHybridCurveTooDeepWarning && i >= 1 && i <= kMaxPYOutputDepths &&
                    input_line_positions.i_PYOutputDepthLine(i) > 0)
                    place.i_Line = input_line_positions.i_PYOutputDepthLine(i);
                Register_Warning(status.warnings(w), place);
            }
            if (!print && curve.has_modulus) pile_node_arrays.EsAtNode(i) = curve.Es;
            if (status.error != PY_Error::None) {
                Report_PY_Error(row, site, status);
                return;
            }
            if (print) {
                Print_PY_Block(site, curve);
                continue;
            }
            if (!modulus_name.empty() && !PY_Modulus_Usable(curve.Es, i, modulus_name, layer, site.xv)) return;
            if (movement) Apply_Soil_Movement_Load(i, row.load_at_vertical_depth ? site.xv : site.x);
        }
    }
}

void Run_PY_Criterion(const PY_Criterion_Row& row, int layer) { Generate_PY_Curves(row, layer); }

}  // namespace

const std::string& Layer_Criterion_Name(int layer) {
    static const std::string none;
    if (layer < 1 || layer > kMaxLayerSlots) return none;
    const int code = soil_layers.i_SoilLayer_py_Type(layer);
    if (code < 1 || code > kNumPYTypeNames) return none;
    return py_curve_work.py_Type_Name(code);
}

bool Is_Below_Its_Own_Stop(int layer) {
    const Criterion* c = Criterion_of_Layer(layer);
    return c != nullptr && c->below_own_stop;
}

PY_Start Layer_PY_Start(int layer) {
    const Criterion* c = Criterion_of_Layer(layer);
    return c != nullptr ? c->start : PY_Start::Fixed;
}

bool Is_Correction_Stop_Layer(int layer) {
    const Criterion* c = Criterion_of_Layer(layer);
    return c != nullptr && c->stop_layer;
}

void Compute_PY_Soil_Layer(int layer) {
    const Criterion* c = Criterion_of_Layer(layer);
    Hold_Layer_Line(layer);
    if (c != nullptr) Run_PY_Criterion(*c, layer);
    Hold_Layer_Line(0);
}

const PY_Criterion_Row* PY_Criterion_Of_Code(int code) {
    if (code < 1 || code > static_cast<int>(std::size(kCriteria))) return nullptr;
    return &kCriteria[code - 1];
}

const PY_Criterion_Row* PY_Criterion_Named(std::string_view name) {
    const Criterion_Descriptor* d = Find_Criterion_Named(name);
    return d != nullptr ? PY_Criterion_Of_Code(d->code) : nullptr;
}

int Layer_Curves_Per_Point(int layer) {
    const Criterion* c = Criterion_of_Layer(layer);
    return c == nullptr ? 0 : c->one_side ? 1 : 2;
}

void Compute_PY_Soft_Clay(int layer) { Generate_PY_Curves(Row_Of_Code(1), layer); }
void Compute_PY_Soft_Clay_J(int layer) { Generate_PY_Curves(Row_Of_Code(2), layer); }
void Compute_PY_Sand_Reese(int layer) { Generate_PY_Curves(Row_Of_Code(6), layer); }
void Compute_PY_API_Sand(int layer) { Generate_PY_Curves(Row_Of_Code(7), layer); }
void Compute_PY_Liquefied_Sand(int layer) { Generate_PY_Curves(Row_Of_Code(8), layer); }
void Compute_PY_Hybrid_Liquefied_Sand(int layer) { Generate_PY_Curves(Row_Of_Code(9), layer); }
void Compute_PY_Weak_Rock(int layer) { Generate_PY_Curves(Row_Of_Code(10), layer); }
void Compute_PY_Vuggy_Limestone(int layer) { Generate_PY_Curves(Row_Of_Code(11), layer); }
void Compute_PY_Massive_Rock(int layer) { Generate_PY_Curves(Row_Of_Code(13), layer); }
void Compute_PY_Elastic_Subgrade(int layer) { Generate_PY_Curves(Row_Of_Code(16), layer); }
void Compute_PY_User_Input(int layer) { Generate_PY_Curves(Row_Of_Code(17), layer); }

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
        C.b_BelowCorrectionStop(k) = C.i_CorrectionStopCount > 0 || Is_Below_Its_Own_Stop(k);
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
        py_curve_work.i_NumPYSides = 1;
        const Criterion* c = Criterion_of_Layer(k);
        if (c == nullptr) continue;
        Run_PY_Criterion(*c, k);
        // A user p-y layer's error is noticed after the next layer.
        if (Find_Criterion(c->code)->reading != Criterion_Reading::Curves && run_state.i_ErrorNumber > 0) return;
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
