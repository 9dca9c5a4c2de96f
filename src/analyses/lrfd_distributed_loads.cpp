// The distributed lateral loads of the LRFD load groups as one intensity per
// node and load type, and their factored sum for a combination.
#include <algorithm>
#include <string>

#include "analyses/analyses.h"
#include "analyses/lrfd_internal.h"
#include "common/fortran_format.h"
#include "records/input_records.h"
#include "records/report_records.h"
#include "output/report_writers.h"
#include "records/pile_records.h"
#include "records/run_records.h"

namespace korva {

namespace {

// Turns the load profiles of the LRFD load groups into lateral loads at the pile nodes. Each
// profile is integrated over the length of pile that a node represents, the results are added up
// by load type, and the sums are divided by that length to give intensities. These stay in
// lrfd_factored_loads, from which the printing and the factored sums both read.
// Lay_LRFD_Distributed_Loads runs the steps in order for one combination and stores the outcome in
// the node arrays. The names below stand in the order of the load type numbers.
constexpr const char* kLoadTypeNames[kLRFDLoadTypes] = {"Dead Loads",       "Live Loads",
                                                        "Earthquake Loads", "Impact Loads",
                                                        "Wind Loads",       "Water Loads",
                                                        "Ice Loads",        "Horizontal Soil Pressures",
                                                        "Live Roof Loads",  "Rain Loads",
                                                        "Snow Loads",       "Temperature Loads",
                                                        "Special Loads"};

// x1 and x2 must differ; the integral skips pieces without length before it calls this.
double Linear(double x1, double p1, double x2, double p2, double x) { return p1 + (p2 - p1) * (x - x1) / (x2 - x1); }

int Node_Count() { return std::clamp(pile_case_scalars.i_NumNodes, 0, kMaxNodeSlots); }

// The exact comparison with zero works because the array is filled with 0.0 and a node that no
// profile reaches keeps that value.
bool Type_Has_Load(int t, int N) {
    for (int i = 1; i <= N; ++i)
        if (lrfd_factored_loads.LRFDDistLoadAtNode(i, t) != 0.0) return true;
    return false;
}

// Written piece by piece, so that a load case costs no allocation.
void Write_Type_Block(int t, int N) {
    const auto& loads = lrfd_factored_loads.LRFDDistLoadAtNode;
    Write_Report_Lines({"", "", "Distributed Lateral Loads for LRFD:", "-----------------------------------", "", ""});
    Write_Report_Text("Sums of Distributed Lateral Load Per Unit Length due to ");
    Write_Fixed_Text(kLoadTypeNames[t - 1], 30);
    End_Report_Line();
    Write_Report_Lines({"", "   Depth     Distributed Load"});
    Tab_Report_To(5);
    Write_Report_Text(unit_labels.UnitLength);
    Tab_Report_To(19);
    Write_Report_Line(Trim_Right(unit_labels.UnitForcePerLength));
    Write_Report_Lines({"----------   ----------------"});
    for (int i = 1; i <= N; ++i) {
        // Nodes without load of this type get no row.
        if (loads(i, t) == 0.0) continue;
        Write_Report_Text(Report_F(pile_node_arrays.XAtNode(i), 10, 2));
        Write_Blanks(3);
        Write_Report_Line_Of({Report_F(loads(i, t), 10, 2)});
    }
    Write_Report_Lines({"", ""});
}

}  // namespace

// The integral of a group's profile from a to b, zero for an unknown group or an empty interval.
// Stretches outside the profile add nothing.
double fn_LRFD_Profile_Integral(int group, double a, double b) {
    const LRFD_Input& in = lrfd_input;
    if (group < 1 || group > kMaxLRFDLoads || !(b > a)) return 0.0;
    // A profile with a single point has no piece, so its integral is zero.
    const int n = std::min(in.i_NumLRFDDistPoints(group), kMaxLRFDDistPoints);
    double sum = 0.0;
    // Piece by piece; a piece of no length is a step and carries nothing, so
    // each side of a step is integrated with its own values.
    for (int k = 1; k < n; ++k) {
        const double x1 = in.XLRFDDist(k, group), x2 = in.XLRFDDist(k + 1, group);
        if (!(x2 > x1)) continue;
        const double lo = std::max(a, x1), hi = std::min(b, x2);
        if (!(hi > lo)) continue;
        const double p1 = in.LRFDDist(k, group), p2 = in.LRFDDist(k + 1, group);
        // The trapezoid is exact for a linear piece. With 10 at x = 0 and 30 at x = 100, the
        // interval 20 to 60 has end values 14 and 22 and gives 0.5 * 36 * 40 = 720.
        sum += 0.5 * (Linear(x1, p1, x2, p2, lo) + Linear(x1, p1, x2, p2, hi)) * (hi - lo);
    }
    return sum;
}

void Compute_LRFD_Distributed_Loads() {
    LRFD_Factored_Loads& f = lrfd_factored_loads;
    // The loop below only adds, so whatever an earlier call left has to be cleared first.
    f.LRFDDistLoadAtNode.fill(0.0);
    const int N = Node_Count();
    const double h = pile_case_scalars.IncrementLength;
    const double L = pile_geometry.PileLength;
    const int groups = std::clamp(lrfd_input.i_NumLRFDLoads, 0, kMaxLRFDLoads);

    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
        for (int g = 1; g <= groups; ++g) {
            if (lrfd_input.i_LRFDLoadType(g) != t || lrfd_input.i_NumLRFDDistPoints(g) < 1) continue;
            for (int i = 1; i <= N; ++i) {
                const double x = pile_node_arrays.XAtNode(i);
                // Holds a force, not yet an intensity, until the division below. Groups of the
                // same type add up. The limits cut the node's length off at the pile head and tip.
                f.LRFDDistLoadAtNode(i, t) += fn_LRFD_Profile_Integral(g, std::max(0.0, x - h / 2),
                                                                       std::min(L, x + h / 2));
            }
        }
    }
    // Average intensity over the node's tributary length, whatever part of it
    // the profile covers.
    if (h > 0.0) {
        for (int t = 1; t <= kLRFDLoadTypes; ++t) {
            for (int i = 1; i <= N; ++i) {
                // The end nodes represent half an increment. With h = 12 and a uniform load of 5,
                // an inner node collects 60 and an end node 30; dividing by 12 and 6 gives 5 at
                // both. An inner node with only half its length loaded gets 30 / 12 = 2.5.
                const double tributary = (i == 1 || i == N) ? h / 2 : h;
                f.LRFDDistLoadAtNode(i, t) /= tributary;
            }
        }
    }
}

void Print_LRFD_Distributed_Loads() {
    const int N = Node_Count();
    for (int t = 1; t <= kLRFDLoadTypes; ++t)
        if (Type_Has_Load(t, N)) Write_Type_Block(t, N);
}

// Sums the intensities of all load types, each times its factor in the combination. Intensities of
// 10 and 20 with factors 1.2 and 1.6 give 12 + 32 = 44. A node or combination out of range gives
// zero.
double fn_Factored_Dist_Load_at_Node(int node, int combination) {
    if (node < 1 || node > kMaxNodeSlots || combination < 1 || combination > kMaxLRFDCombinations) return 0.0;
    double sum = 0.0;
    for (int t = 1; t <= kLRFDLoadTypes; ++t)
        sum += lrfd_factored_loads.LRFDDistLoadAtNode(node, t) * lrfd_input.LRFDLoadFactor(t, combination);
    return sum;
}

void Lay_LRFD_Distributed_Loads(int c) {
    Compute_LRFD_Distributed_Loads();
    Print_LRFD_Distributed_Loads();
    // Once an error is recorded, the loads already in the node arrays are left as they are.
    if (run_state.i_ErrorNumber > 0) return;
    Pile_Node_Arrays& nodes = pile_node_arrays;
    // Both arrays are cleared over their full length, so nodes beyond the current grid keep no
    // load from an earlier one.
    nodes.EquivLoadAtNode.fill(0.0);
    nodes.DistLoadAtNode.fill(0.0);
    const int N = pile_case_scalars.i_NumNodes;
    for (int i = 1; i <= N; ++i) {
        const double load = fn_Factored_Dist_Load_at_Node(i, c);
        nodes.EquivLoadAtNode(i) = load;
        nodes.DistLoadAtNode(i) = load;
    }
}

}  // namespace korva
