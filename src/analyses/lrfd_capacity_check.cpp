// The LRFD capacity check: for every combination and pile section the
// developed moment and shear against the factored capacities.
#include <algorithm>
#include <cmath>

#include "analyses/analyses.h"
#include "records/lrfd_check_records.h"
#include "analyses/lrfd_internal.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"
#include "records/pile_records.h"
#include "records/section_records.h"

namespace korva {

namespace {

constexpr int kElasticSection = 11;
constexpr int kElasticPlasticSection = 12;

int Section_Count() { return std::clamp(section_node_map.i_Number_of_Sections, 1, kLRFDSections); }
int Combination_Count() { return std::clamp(load_cases.i_Number_of_Load_Cases, 0, kLRFDCombinations); }
int Node_Count() { return std::clamp(pile_case_scalars.i_NumNodes, 1, kMaxNodeSlots); }

bool Solved(int c) { return case_head_results.b_CaseCompleted(c); }

// The node range of section s within the grid.
void Section_Nodes(int s, int& first, int& last) {
    const int N = Node_Count();
    first = std::clamp(section_node_map.i_FirstNodeOfSection(s), 1, N);
    last = std::clamp(section_node_map.i_LastNodeOfSection(s), first, N);
}

// The node of a section's greatest demand; a section whose every value is
// zero never recorded one and is taken at its first node.
int Demand_Node(int s, int node) {
    int first = 0, last = 0;
    Section_Nodes(s, first, last);
    return (node >= 1 && node <= Node_Count()) ? node : first;
}

// A tapered elastic-plastic section is governed by the node with the greatest
// ratio of demand to capacity; nodes without a capacity are passed over, and
// the first node stands when none has one.
int Governing_Node(int s, const Marked_Array2<double, kMaxNodeSlots, kMaxCases>& demand, int c,
                   const Array1<double, kMaxNodeSlots>& nominal, double phi) {
    int first = 0, last = 0;
    Section_Nodes(s, first, last);
    int node = first;
    double worst = -1.0;
    for (int n = first; n <= last; ++n) {
        const double capacity = nominal(n) * phi;
        if (!(capacity > 0.0)) continue;
        const double ratio = std::fabs(demand(n, c) / capacity);
        if (ratio > worst) {
            worst = ratio;
            node = n;
        }
    }
    return node;
}

// The nominal moment capacity of the moment-EI tables of section s at the
// combination's thrust P / phi, times phi; the list is never read outside its
// first and last curve, and an empty list gives no capacity.
double Interpolated_Moment_Capacity(int s, int c, double phi) {
    const LRFD_Factored_Loads& f = lrfd_factored_loads;
    const auto& mn = nonlinear_ei_tables.MEI_Mn;
    const int n = std::clamp(f.i_NumLRFDThrusts, 0, kMaxThrusts);
    if (n < 1) return 0.0;
    const double scale = run_options.IUNITS == 1 ? 1000.0 : 1.0;
    const double P = f.FactoredAxial(c);
    if (phi * f.LRFDThrust(1) * scale >= P) return phi * mn(s, 1);
    if (P >= phi * f.LRFDThrust(n) * scale) return phi * mn(s, n);
    for (int k = 1; k <= n - 1; ++k) {
        const double Tk = f.LRFDThrust(k) * scale, Tk1 = f.LRFDThrust(k + 1) * scale;
        if (P <= phi * Tk1) return phi * mn(s, k) + (P - phi * Tk) * (mn(s, k + 1) - mn(s, k)) / (Tk1 - Tk);
    }
    return phi * mn(s, n);
}

void Check_Moment_Cell(int s, int c) {
    LRFD_Check_Results& r = lrfd_check_results;
    const Pile_Section& ps = pile_section(s);
    const Case_Node_Results& cn = case_node_results;
    const double phi = lrfd_input.PhiMoment(c);
    const bool solved = Solved(c);
    double demand = solved ? cn.SectionMaxMoment(s, c) : 0.0;
    int node = Demand_Node(s, solved ? cn.i_NodeOfSectionMaxMoment(s, c) : 0);
    double capacity = 0.0;

    if (ps.i_Section_Type == kElasticSection) {
        capacity = 0.0;
    } else if (ps.i_Section_Type == kElasticPlasticSection && ps.b_Section_Tapered) {
        node = Governing_Node(s, cn.CaseMoment, c, pile_node_arrays.MnAtNode, phi);
        if (solved) demand = cn.CaseMoment(node, c);
        capacity = pile_node_arrays.MnAtNode(node) * phi;
    } else if (ps.i_Section_Type == kElasticPlasticSection) {
        const int shape = ps.i_Elastic_Shape;
        if (shape == 4 || shape == 5) {
            const int n = std::clamp(lrfd_factored_loads.i_NumLRFDThrusts, 0, kMaxThrusts);
            const int t = std::clamp(lrfd_factored_loads.i_ThrustOfCombination(c), 1, std::max(n, 1));
            capacity = n >= 1 ? phi * nonlinear_ei_tables.MEI_Mn(s, t) : 0.0;
        } else {
            // The plastic moment at the node, for the AISC shapes as well.
            capacity = phi * pile_node_arrays.MnAtNode(node);
        }
    } else {
        capacity = Interpolated_Moment_Capacity(s, c, phi);
    }

    r.MomentDemand(s, c) = demand;
    r.FactoredMomentCapacity(s, c) = capacity;
    r.MomentFraction(s, c) = (ps.i_Section_Type != kElasticSection && capacity > 0.0) ? std::fabs(demand / capacity)
                                                                                      : 0.0;
    r.i_NodeOfMomentDemand(s, c) = node;
}

void Check_Shear_Cell(int s, int c) {
    LRFD_Check_Results& r = lrfd_check_results;
    const Pile_Section& ps = pile_section(s);
    const Case_Node_Results& cn = case_node_results;
    const double phi = lrfd_input.PhiShear(c);
    const bool solved = Solved(c);
    double demand = solved ? cn.SectionMaxShear(s, c) : 0.0;
    int node = Demand_Node(s, solved ? cn.i_NodeOfSectionMaxShear(s, c) : 0);
    double capacity = 0.0;

    if (ps.i_Section_Type == kElasticSection) {
        capacity = 0.0;
    } else if (ps.i_Section_Type == kElasticPlasticSection && ps.b_Section_Tapered) {
        node = Governing_Node(s, cn.CaseShear, c, pile_node_arrays.VnAtNode, phi);
        if (solved) demand = cn.CaseShear(node, c);
        capacity = pile_node_arrays.VnAtNode(node) * phi;
    } else {
        capacity = phi * ps.Section_Shear_Capacity(1);
    }

    r.ShearDemand(s, c) = demand;
    r.FactoredShearCapacity(s, c) = capacity;
    r.ShearFraction(s, c) = (ps.i_Section_Type != kElasticSection && capacity > 0.0) ? std::fabs(demand / capacity)
                                                                                     : 0.0;
    r.i_NodeOfShearDemand(s, c) = node;
}

// The cell with the greatest fraction, the earliest of equal ones, among the
// combinations that have a solution; none (0, 0) when no combination has one.
void Find_Worst_Cell(const Array2<double, kLRFDSections, kLRFDCombinations>& fraction, int& worst_c, int& worst_s) {
    worst_c = 0;
    worst_s = 0;
    double worst = 0.0;
    for (int c = 1; c <= Combination_Count(); ++c) {
        if (!Solved(c)) continue;
        for (int s = 1; s <= Section_Count(); ++s) {
            const double f = std::fabs(fraction(s, c));
            if (worst_c == 0 || f > worst) {
                worst = f;
                worst_c = c;
                worst_s = s;
            }
        }
    }
}

LRFD_Verdict Verdict(int s, int c, double capacity, double fraction) {
    if (!Solved(c)) return LRFD_Verdict::Not_Solved;
    if (pile_section(s).i_Section_Type == kElasticSection) return LRFD_Verdict::Elastic;
    if (!(capacity > 0.0)) return LRFD_Verdict::No_Check;
    return fraction < 1.0 ? LRFD_Verdict::Pass : LRFD_Verdict::Fail;
}

}  // namespace

void Compute_LRFD_Checks() {
    LRFD_Check_Results& r = lrfd_check_results;
    for (int c = 1; c <= Combination_Count(); ++c)
        for (int s = 1; s <= Section_Count(); ++s) Check_Moment_Cell(s, c);
    Find_Worst_Cell(r.MomentFraction, r.i_WorstMomentCombination, r.i_WorstMomentSection);
    for (int c = 1; c <= Combination_Count(); ++c)
        for (int s = 1; s <= Section_Count(); ++s) Check_Shear_Cell(s, c);
    Find_Worst_Cell(r.ShearFraction, r.i_WorstShearCombination, r.i_WorstShearSection);
}

LRFD_Verdict LRFD_Moment_Verdict(int s, int c) {
    const LRFD_Check_Results& r = lrfd_check_results;
    return Verdict(s, c, r.FactoredMomentCapacity(s, c), r.MomentFraction(s, c));
}

LRFD_Verdict LRFD_Shear_Verdict(int s, int c) {
    const LRFD_Check_Results& r = lrfd_check_results;
    return Verdict(s, c, r.FactoredShearCapacity(s, c), r.ShearFraction(s, c));
}

void Check_LRFD_Performance() {
    lrfd_check_results.i_NumLRFDFailures = 0;
    Compute_LRFD_Checks();
    Print_LRFD_Check_Table();
}

}  // namespace korva
