/*
 * Sets the largest moment of each converged load case in each pile section against the capacity
 * that section's results give. Moment_Demands walks cases and sections, takes the moment from the
 * node table and the capacity by the kind of section, then forms a ratio and a level. Where no
 * ratio can be formed it stores a reason in words instead. Section tables and pile results may use
 * different force units, so thrusts and nominal moments pass through Section_To_Pile_Factor before
 * they are compared.
 */
#include "results/model/moment_demand.h"

#include <algorithm>
#include <cmath>

#include "results/text/number_text.h"

namespace korva_results {

namespace {

// The tolerance is a millionth of the larger thrust, with a floor for thrusts near zero: 900 and
// 900.0005 are the same, 900 and 900.01 are not. NaN matches nothing.
bool Same_Thrust(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max({std::fabs(a), std::fabs(b), 1.0}); }

// Either `value` and `basis` are filled or `reason` is; Moment_Demands relies on a missing value
// coming with its reason.
struct Capacity {
    double value = kNone;
    std::string basis;
    std::string reason;  // why there is none
};

std::string Thrust_Text(double thrust, const std::string& unit) {
    std::string out;
    Append_Shortest(out, thrust);
    if (!unit.empty()) out += " " + unit;
    return out;
}

// The nominal moment at the case's axial load: the curve computed at that
// thrust, else the lesser of the two curves whose thrusts bracket it (the
// capacity falls or rises between them, and no value between is stated).
Capacity Nominal_Capacity(const Run_Results& r, const Pile_Section& s, double axial_load) {
    Capacity c;
    const double factor = Section_To_Pile_Factor(r.units);
    if (!std::isfinite(factor)) {
        c.reason = "the run names no units, so the section's moments cannot be compared with the pile's";
        return c;
    }
    if (!std::isfinite(axial_load)) {
        c.reason = "the case's axial load is not known";
        return c;
    }
    std::vector<const Section_Curve*> curves;
    // Besides being of no use, a NaN thrust would break the ordering that the sort below requires.
    for (const Section_Curve& k : s.curves)
        if (std::isfinite(k.thrust.value) && std::isfinite(k.nominal_moment.value)) curves.push_back(&k);
    std::sort(curves.begin(), curves.end(),
              [](const Section_Curve* a, const Section_Curve* b) { return a->thrust.value < b->thrust.value; });
    // Brought to the unit of the section tables: in US units an axial load of 200000 lb is looked
    // up as 200 kip.
    const double thrust = axial_load / factor;
    const std::string& unit = r.units.thrust;
    for (const Section_Curve* k : curves) {
        if (Same_Thrust(k->thrust.value, thrust)) {
            c.value = Nearest_Twelve_Digit_Decimal(k->nominal_moment.value * factor);
            c.basis = "nominal moment at thrust " + Thrust_Text(k->thrust.value, unit);
            return c;
        }
    }
    // With 5000 in-kip at 100 kip and 6200 in-kip at 300 kip, a load of 200 kip takes 5000 in-kip,
    // given as 5000000 in-lb. A load outside the computed thrusts finds no pair and is not
    // extrapolated; fewer than two curves skip the loop.
    for (std::size_t i = 1; i < curves.size(); ++i) {
        const Section_Curve* low = curves[i - 1];
        const Section_Curve* high = curves[i];
        if (low->thrust.value < thrust && thrust < high->thrust.value) {
            const Section_Curve* lesser = low->nominal_moment.value <= high->nominal_moment.value ? low : high;
            c.value = Nearest_Twelve_Digit_Decimal(lesser->nominal_moment.value * factor);
            c.basis = "nominal moment at thrust " + Thrust_Text(lesser->thrust.value, unit) +
                      ", the lesser of the thrusts " + Thrust_Text(low->thrust.value, unit) + " and " +
                      Thrust_Text(high->thrust.value, unit) + " around the axial load";
            return c;
        }
    }
    c.reason = curves.empty() ? "the run computed no nominal moment for the section"
                              : "the run computed no nominal moment at the case's axial load";
    return c;
}

Capacity Capacity_Of(const Run_Results& r, const Pile_Section& s, const Load_Case& c) {
    if (s.kind == "elastic_plastic") {
        Capacity k;
        // This moment is used without a conversion factor, so its unit must be the very one of the
        // pile results. In generic units, where that name is empty, no capacity is given.
        if (std::isfinite(s.plastic_moment.value) && s.plastic_moment.unit == r.units.moment &&
            !r.units.moment.empty()) {
            k.value = s.plastic_moment.value;
            k.basis = "plastic moment";
        } else {
            k.reason = "the report states no plastic moment for the section";
        }
        return k;
    }
    if (s.kind == "nonlinear") return Nominal_Capacity(r, s, c.axial_load.value);
    Capacity k;
    if (s.kind == "elastic")
        k.reason = "an elastic section has no moment capacity in the outputs";
    else if (s.kind == "user_curves")
        k.reason = "a section given by moment-EI curves has no moment capacity in the outputs";
    else
        k.reason = "the outputs do not tell what kind of section it is";
    return k;
}

// The node of largest moment magnitude within [top, bottom]; the first of equals.
bool Largest_Moment_In(const Table& nodes, double top, double bottom, double& moment, double& depth) {
    const Column* d = Find_Column(nodes, "depth");
    const Column* m = Find_Column(nodes, "moment");
    if (!d || !m || !std::isfinite(top) || !std::isfinite(bottom)) return false;
    // Lets a node on a section's edge count despite rounding: for depths 0 to 10 the slack is
    // 1e-8. A node on the edge shared by two sections can count in both.
    const double slack = 1e-9 * std::max({std::fabs(top), std::fabs(bottom), 1.0});
    bool found = false;
    const std::size_t n = std::min(d->numbers.size(), m->numbers.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double z = d->numbers[i];
        const double v = m->numbers[i];
        if (!std::isfinite(z) || !std::isfinite(v) || z < top - slack || z > bottom + slack) continue;
        // Magnitudes are compared but the signed moment is kept, so -450 wins over 400. Without a
        // usable node the caller's `moment` and `depth` stay as they were.
        if (!found || std::fabs(v) > std::fabs(moment)) {
            moment = v;
            depth = z;
            found = true;
        }
    }
    return found;
}

}  // namespace

// One kip is 1000 lb, and the inch is common to in-kip and in-lb, so one factor serves forces and
// moments alike.
double Section_To_Pile_Factor(const Unit_Names& u) {
    if (u.code == 1) return 1000.0;
    if (u.code == 2) return 1.0;
    return kNone;
}

std::vector<Moment_Demand> Moment_Demands(const Run_Results& r) {
    std::vector<Moment_Demand> demands;
    for (const Load_Case& c : r.cases) {
        // A case that did not converge yields no entries at all, whereas a section without nodes
        // or capacity still gets one.
        if (!c.converged || Row_Count(c.nodes) == 0) continue;
        for (const Pile_Section& s : r.sections) {
            Moment_Demand d;
            d.case_number = c.number;
            d.section_number = s.number;
            double moment = kNone, depth = kNone;
            if (Largest_Moment_In(c.nodes, s.top.value, s.bottom.value, moment, depth)) {
                d.moment = {moment, r.units.moment};
                d.depth = {depth, r.units.depth};
            }
            const Capacity k = Capacity_Of(r, s, c);
            d.capacity = {k.value, r.units.moment};
            d.capacity_basis = k.basis;
            d.no_capacity_reason = k.reason;
            if (!std::isfinite(d.moment.value)) {
                // A reason already given for the capacity is kept; the lack of nodes is named when
                // the capacity itself was found.
                if (d.no_capacity_reason.empty()) d.no_capacity_reason = "no node of the case lies within the section";
            } else if (std::isfinite(k.value) && k.value > 0.0) {
                // A moment of -460 against a capacity of 500 gives 0.92, which is near; exactly 1
                // already counts as reached.
                d.ratio = std::fabs(moment) / k.value;
                d.level = d.ratio >= 1.0             ? Demand_Level::reached
                          : d.ratio >= kNearCapacity ? Demand_Level::near
                                                     : Demand_Level::below;
            } else if (std::isfinite(k.value)) {
                // Dividing by zero or a negative capacity is avoided: the ratio stays NaN and the
                // level stays no_capacity.
                d.no_capacity_reason = "the stated capacity is not above zero";
            }
            demands.push_back(std::move(d));
        }
    }
    return demands;
}

// The branches follow those of Capacity_Of, so a change to how a kind of section gets its capacity
// must be made in both.
std::string Capacity_Rule_Of(const Run_Results& r, const Pile_Section& s) {
    if (s.kind == "elastic_plastic") return "its plastic moment";
    if (s.kind == "nonlinear")
        return std::isfinite(Section_To_Pile_Factor(r.units))
                   ? "its nominal moment capacity at the case's axial load (at a load between two computed thrusts, "
                     "the lesser of their two capacities)"
                   : "none: the run names no units";
    if (s.kind == "elastic") return "none: an elastic section has no moment capacity in the outputs";
    if (s.kind == "user_curves") return "none: moment-EI curves given in the input state no moment capacity";
    return "none: the outputs do not tell what kind of section it is";
}

}  // namespace korva_results
