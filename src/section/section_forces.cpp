// Axial force of one trial state of the section and the moments of its
// materials about the section centre.
#include <algorithm>

#include "section/section.h"
#include "section/section_codes.h"

namespace korva {

namespace {

// Turns slice stresses into axial forces and moments for one trial state, given by a curvature and
// the value c. Compute_Axial_Thrust_Force picks the materials by configuration code, has their
// stresses computed from the slice strains, and adds their forces into Total_Axial_Force.
// Per-slice forces stay in slice_model and the sums in section_results_state. The moment functions
// then read those arrays, so they must follow the force computation of the same trial state.
// Slices are numbered from 1 to NSLICE.
int Slices() { return section_model_codes.NSLICE; }

// Positive for slices whose centroid lies less than half the depth from the edge where centroids
// are measured, negative beyond. At a depth of 20, a centroid at 4 gives 6 and one at 16 gives -6.
double Lever_Arm(int i) { return current_section_properties.rd_Depth / 2 - slice_model.SliceCentroid(i); }

// Forces of one material over a slice range into its per-slice array.
double Force_Sum(const Slice_Values& stress, const Slice_Values& area, Slice_Values& force, int first, int last) {
    double total = 0.0;
    // Limits outside the slice model are cut back, so 0 to 120 with 100 slices becomes 1 to 100.
    // An empty range returns zero, and force entries outside the range keep their old values.
    const int lo = std::max(first, 1), hi = std::min(last, Slices());
    for (int i = lo; i <= hi; ++i) {
        force(i) = stress(i) * area(i);
        total += force(i);
    }
    return total;
}

// Works from stress and area directly, so it does not depend on the stored slice forces.
double Stress_Area_Moment(const Slice_Values& stress, const Slice_Values& area) {
    double total = 0.0;
    for (int i = 1; i <= Slices(); ++i) total += stress(i) * area(i) * Lever_Arm(i);
    return total;
}

// Uses the forces stored by the force pass, so its range has to match the one summed there; a
// wider range would pick up leftovers of earlier states. A force of 10 at a lever arm of 6 adds
// 60.
double Force_Moment(const Slice_Values& force, int first, int last) {
    double total = 0.0;
    const int lo = std::max(first, 1), hi = std::min(last, Slices());
    for (int i = lo; i <= hi; ++i) total += Lever_Arm(i) * force(i);
    return total;
}

}  // namespace

void Compute_Concrete_Force() {
    auto& m = slice_model;
    section_results_state.Concrete_Force = Force_Sum(m.ConcreteStress, m.ConcreteSliceArea, m.ConcreteForce, 1,
                                                     Slices());
}

void Compute_Rebar_Force() {
    auto& m = slice_model;
    section_results_state.Rebar_Force = Force_Sum(m.RebarStress, m.RebarSliceArea, m.RebarForce, 1, Slices());
}

void Compute_Casing_Force() {
    auto& m = slice_model;
    // Without a wall the stored forces are cleared as well as the sum, because
    // Compute_Casing_Moment reads the array and would otherwise find an earlier section's casing.
    if (steel_components.CasingWallThickness <= 0) {
        section_results_state.Casing_Force = 0.0;
        m.CasingForce.fill(0.0);
        return;
    }
    section_results_state.Casing_Force = Force_Sum(m.CasingStress, m.CasingSliceArea, m.CasingForce, 1, Slices());
}

void Compute_Confined_Concrete_Force() {
    auto& m = slice_model;
    auto& r = section_results_state;
    r.Cover_Force = Force_Sum(m.CoverStress, m.CoverSliceArea, m.CoverForce, 1, Slices());
    r.Confined_Core_Force = Force_Sum(m.ConfinedStress, m.ConfinedSliceArea, m.ConfinedForce, 1, Slices());
    // The total of both parts goes into Concrete_Force, so the thrust sum reads the same field for
    // confined and unconfined sections.
    r.Concrete_Force = r.Confined_Core_Force + r.Cover_Force;
}

void Compute_Core_Force() {
    auto& m = slice_model;
    auto& r = section_results_state;
    const auto& s = steel_components;
    // The clearing loop below writes the array directly, without the clamping in Force_Sum, so the
    // range is limited here.
    const int lo = std::max(s.i_CoreTopSlice, 1), hi = std::min(s.i_CoreBottomSlice, Slices());
    // A void, or a core of no size, carries nothing, so neither does its
    // moment: its slice range must not keep the forces of an earlier
    // section's core or H-pile.
    if (section_outline.CoreDiameter(1) <= 0 || s.CoreWallThickness <= 0) {
        for (int i = lo; i <= hi; ++i) m.CoreForce(i) = 0.0;
        r.Core_Force = 0.0;
        return;
    }
    r.Core_Force = Force_Sum(m.CoreStress, m.CoreSliceArea, m.CoreForce, lo, hi);
}

// Shares the CoreStress and CoreForce arrays with the core, and only the slice areas and range are
// its own. A configuration can therefore have either a core or an H-pile; no branch of
// Compute_Axial_Thrust_Force computes both.
void Compute_HPile_Force() {
    auto& m = slice_model;
    const auto& s = steel_components;
    section_results_state.HPile_Force = Force_Sum(m.CoreStress, m.HPSliceArea, m.CoreForce, s.i_HPileTopSlice,
                                                  s.i_HPileBottomSlice);
}

void Compute_Concrete_Force_Inside_Core() {
    auto& m = slice_model;
    auto& r = section_results_state;
    const auto& p = current_section_properties;
    // Zeroed first, because the callers add this force to the total whether or not the core is
    // filled.
    r.Core_Concrete_Force = 0.0;
    if (p.i_Core_Concrete_Model != Concrete_Code(kConcreteNone) && p.b_FillCoreWithConcrete)
        r.Core_Concrete_Force = Force_Sum(m.CoreConcreteStress, m.CoreConcreteSliceArea, m.CoreConcreteForce, 1,
                                          Slices());
}

void Compute_Axial_Thrust_Force(double& c) {
    auto& r = section_results_state;
    // The curvature is looked up by the current curve and thrust indices, so both must be set
    // before the call.
    const double curvature = moment_curvature_tables.MC_Curvature(r.i_curve, r.i_Thrust);
    auto strains = [&] { Compute_Slice_Strains(curvature, c); };
    // Concrete and bars come first wherever a section has them, so the one
    // pass, which computes the strains itself, can stand for both. The other
    // materials read the strains and raise only their own flags, so taking
    // the bars before the casing changes nothing.
    auto concrete_and_rebar = [&] {
        if (Concrete_And_Bars_In_One_Pass()) {
            Compute_Concrete_And_Bar_Forces(curvature, c);
            return;
        }
        strains();
        Compute_Concrete_Stress();
        Compute_Concrete_Force();
        Compute_Rebar_Stress();
        Compute_Rebar_Force();
    };
    auto casing = [] {
        Compute_Casing_Stress();
        Compute_Casing_Force();
    };
    auto core = [] {
        Compute_Core_Stress();
        Compute_Core_Force();
    };
    auto hpile = [] {
        Compute_HPile_Stress();
        Compute_HPile_Force();
    };
    auto inner = [] {
        Compute_Inner_Concrete_Stress();
        Compute_Concrete_Force_Inside_Core();
    };

    if (Config_Is(kCfgSquarePile) || Config_Is(kCfgRoundShaft) || Config_Is(kCfgNoncircular) ||
        Config_Is(kCfgComposite)) {
        concrete_and_rebar();
        r.Total_Axial_Force = r.Concrete_Force + r.Rebar_Force;
    } else if (Config_Is(kCfgSquareWithCore)) {
        concrete_and_rebar();
        core();
        r.Total_Axial_Force = r.Concrete_Force + r.Rebar_Force + r.Core_Force;
    } else if (Config_Is(kCfgShaftHInsert)) {
        concrete_and_rebar();
        hpile();
        r.Total_Axial_Force = r.Concrete_Force + r.Rebar_Force + r.HPile_Force;
    } else if (Config_Is(kCfgShaftPipeInsert)) {
        // Prestressed piles with a round void also come this way: their core has no wall and no
        // filling, so both of those terms are zero.
        concrete_and_rebar();
        core();
        inner();
        r.Total_Axial_Force = r.Concrete_Force + r.Rebar_Force + r.Core_Force + r.Core_Concrete_Force;
    } else if (Config_Is(kCfgShaftCasing)) {
        concrete_and_rebar();
        casing();
        r.Total_Axial_Force = r.Concrete_Force + r.Casing_Force + r.Rebar_Force;
    } else if (Config_Is(kCfgShaftCasingCore)) {
        concrete_and_rebar();
        casing();
        core();
        inner();
        r.Total_Axial_Force = r.Casing_Force + r.Core_Force + r.Core_Concrete_Force + r.Concrete_Force + r.Rebar_Force;
    } else if (Config_Is(kCfgShaftCasingH) || Config_Is(kCfgCasingHStrong) || Config_Is(kCfgCasingHWeak)) {
        concrete_and_rebar();
        casing();
        hpile();
        r.Total_Axial_Force = r.Concrete_Force + r.Casing_Force + r.Rebar_Force + r.HPile_Force;
    } else if (Config_Is(kCfgSteelPipe)) {
        // No concrete step runs here to compute the strains, so they are computed explicitly
        // before the casing stresses.
        strains();
        casing();
        r.Total_Axial_Force = r.Casing_Force;
    } else if (Is_Confined_Config()) {
        // The strains must come first, since the core, cover and bar stresses all follow from
        // them. Confined sections do not use the one-pass shortcut: core and cover have separate
        // stresses, and the bars have their own stress routine.
        strains();
        Compute_Confined_Core_Stress();
        Compute_Cover_Concrete_Stress();
        Compute_Rebar_Stress_Confined();
        Compute_Confined_Concrete_Force();
        Compute_Rebar_Force();
        r.Total_Axial_Force = r.Concrete_Force + r.Rebar_Force;
    } else if (Config_Is(kCfgSteelHStrong) || Config_Is(kCfgSteelHWeak)) {
        strains();
        hpile();
        r.Total_Axial_Force = r.HPile_Force;
    } else {
        // An unrecognised configuration gets its strains only; no force or total is written.
        strains();
    }
}

void Compute_Concrete_Moment() {
    section_results_state.Concrete_Moment = Stress_Area_Moment(slice_model.ConcreteStress,
                                                               slice_model.ConcreteSliceArea);
}

// Core and cover are kept apart and then added, the same split as in
// Compute_Confined_Concrete_Force.
void Compute_Confined_Concrete_Moment() {
    auto& r = section_results_state;
    r.Confined_Core_Moment = Stress_Area_Moment(slice_model.ConfinedStress, slice_model.ConfinedSliceArea);
    r.Cover_Moment = Stress_Area_Moment(slice_model.CoverStress, slice_model.CoverSliceArea);
    r.Concrete_Moment = r.Confined_Core_Moment + r.Cover_Moment;
}

void Compute_Concrete_Core_Moment() {
    section_results_state.Core_Concrete_Moment = Stress_Area_Moment(slice_model.CoreConcreteStress,
                                                                    slice_model.CoreConcreteSliceArea);
}

void Compute_Rebar_Moment() { section_results_state.Rebar_Moment = Force_Moment(slice_model.RebarForce, 1, Slices()); }

// Takes the same slice limits as Compute_Core_Force, so it covers just the slices written or
// cleared there.
void Compute_Core_Moment() {
    const auto& s = steel_components;
    section_results_state.Core_Moment = Force_Moment(slice_model.CoreForce, s.i_CoreTopSlice, s.i_CoreBottomSlice);
}

// Reads CoreForce because Compute_HPile_Force stores its slice forces there.
void Compute_HPile_Moment() {
    const auto& s = steel_components;
    section_results_state.HPile_Moment = Force_Moment(slice_model.CoreForce, s.i_HPileTopSlice, s.i_HPileBottomSlice);
}

void Compute_Casing_Moment() {
    section_results_state.Casing_Moment = Force_Moment(slice_model.CasingForce, 1, Slices());
}

// The wall of a steel pipe is held as a casing, so its moment is the casing moment.
void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

}  // namespace korva
