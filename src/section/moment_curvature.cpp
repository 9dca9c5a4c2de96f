// Moment-curvature curves of the current nonlinear section for every thrust
// of its list, the nominal moment capacities, and the copy of the curves into
// the run-wide moment-EI tables.
#include <algorithm>
#include <cmath>

#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"
#include "section/section.h"
#include "section/section_causes.h"
#include "section/section_codes.h"
#include "section/section_report_lines.h"

namespace korva {

namespace {

constexpr double kNominalStrain = 0.003;

// The section whose curves raised a warning, for the warning summary.
Warning_Place Section_Warning_Place() {
    Warning_Place place;
    place.i_Section = run_state.i_Current_Section;
    if (place.i_Section >= 1 && place.i_Section <= kMaxSections)
        place.i_Line = input_line_positions.i_SectionLine(place.i_Section);
    return place;
}

struct Steel_Values {
    double area = 0.0, extreme_fibre = 0.0, modulus = 0.0, yield = 0.0;
};

// First curvature increment, from the section diameter or width.
double First_Curvature_Increment() {
    const double dp = pile_section(run_state.i_Current_Section).Section_Diameter;
    if (section_model_codes.i_Section_Units == run_options.i_CodeUSCS)
        return 1.25e-6 / std::max(1L, std::lround(dp / 24.0));
    if (section_model_codes.i_Section_Units == run_options.i_CodeSI)
        return 4.9212598425196856e-05 / std::max(1L, std::lround(dp / 0.0254 / 24.0));
    // Generic units have no inch to scale by; a zero increment would leave
    // every point at zero curvature (EI = M / 0). The US customary increment
    // of a 24-inch section, 1.25e-6 rad/in, is a top-fibre strain of 3e-5
    // over the depth; the same strain over the section's own depth is unit-free.
    const double depth = current_section_properties.rd_Depth;
    return depth > 0.0 ? 3.0e-5 / depth : 0.0;
}

void Setup_Section() {
    const auto& mc = moment_curvature_tables;
    const auto& o = section_outline;
    const auto& p = current_section_properties;
    Initialize_EI_Vars(o.StationPosition(1),
                       mc.MC_Load_Angle(section_results_state.i_Angle) * section_results_state.PI / 180.0, o.b_Tapered,
                       p.i_Concrete_Model, p.i_Core_Concrete_Model);
}

// Writes an error block for a thrust outside the section's axial capacity.
void Report_Thrust_Beyond_Capacity(Msg id, int n, double thrust, double capacity) {
    const std::string force = Fixed_Text(current_section_properties.SectionUnitLabels(kLabelForce), 8);
    Write_Message(id,
                  {{"case", Format_I0(n)},
                   {"thrust", Report_F(thrust, 15, 3)},
                   {"capacity", Report_F(capacity, 15, 3)},
                   {"force", force}},
                  Message_Files::Report);
    const bool compression = id == Msg::thrust_beyond_compression || id == Msg::lrfd_thrust_beyond_compression;
    Name_Thrust_And_Capacity_Causes("section_axial_capacity", n, thrust, capacity, compression,
                                    "the section cannot carry it, and no curve is computed.");
    Report_Message_Error(id);
}

// The thrust list of an EI-only run: ratios become forces, and only thrusts
// strictly inside the axial capacities are kept.
void Filter_EI_Only_Thrusts() {
    auto& mc = moment_curvature_tables;
    auto& nl = nonlinear_ei_tables;
    const auto& r = section_results_state;
    const int listed = std::clamp(nl.i_MEI_Num_Thrusts, 0, kMaxThrusts);
    if (run_options.i_ThrustInputMode <= 1 && listed > 0) {
        for (int t = 1; t <= listed; ++t) {
            const double ratio = mc.MC_Thrust(t);
            mc.MC_Thrust(t) = (ratio >= 0) ? ratio * r.Axial_Compression_Capacity
                                           : std::abs(ratio) * r.Axial_Tension_Capacity;
        }
    }
    const int before = std::clamp(mc.MC_Num_Thrusts, 0, kMaxThrusts);
    int kept = 0;
    for (int t = 1; t <= before; ++t) {
        const double thrust = mc.MC_Thrust(t);
        if (thrust > r.Axial_Tension_Capacity && thrust < r.Axial_Compression_Capacity) mc.MC_Thrust(++kept) = thrust;
    }
    for (int t = kept + 1; t <= kMaxThrusts; ++t) mc.MC_Thrust(t) = 0.0;
    const bool dropped = kept != mc.MC_Num_Thrusts;
    mc.MC_Num_Thrusts = kept;
    nl.i_MEI_Num_Thrusts = kept;
    Print_Thrust_List_Block(dropped);
}

// Conventional runs: the first thrust beyond a capacity ends the run.
void Check_Thrusts_Against_Capacities() {
    const auto& mc = moment_curvature_tables;
    const auto& r = section_results_state;
    const bool lrfd = option_flags.UseLRFD;
    const int n = std::clamp(nonlinear_ei_tables.i_MEI_Num_Thrusts, 0, kMaxThrusts);
    for (int t = 1; t <= n; ++t) {
        const double thrust = mc.MC_Thrust(t);
        if (thrust > r.Axial_Compression_Capacity) {
            Report_Thrust_Beyond_Capacity(lrfd ? Msg::lrfd_thrust_beyond_compression : Msg::thrust_beyond_compression,
                                          t, thrust, r.Axial_Compression_Capacity);
            return;
        }
        if (thrust < r.Axial_Tension_Capacity) {
            Report_Thrust_Beyond_Capacity(lrfd ? Msg::lrfd_thrust_beyond_tension : Msg::thrust_beyond_tension, t,
                                          thrust, r.Axial_Tension_Capacity);
            return;
        }
    }
    Print_Thrust_List_Block(false);
}

double Largest(const Slice_Values& v, int first, int last) {
    double best = v(first);
    for (int i = first + 1; i <= last; ++i) best = std::max(best, v(i));
    return best;
}

// The signed value of greatest magnitude; the first slice wins a tie.
double Largest_Magnitude(const Slice_Values& v, int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, section_model_codes.NSLICE);
    if (last < first) return 0.0;
    // The magnitude of the best so far is kept, not taken again at every
    // slice: that made each comparison wait for the one before.
    double best = v(first), best_magnitude = std::abs(best);
    for (int i = first + 1; i <= last; ++i) {
        const double magnitude = std::abs(v(i));
        if (magnitude > best_magnitude) {
            best = v(i);
            best_magnitude = magnitude;
        }
    }
    return best;
}

// Most tensile strain of the bars at the point, from their positions in the
// bending frame: like a slice, a bar takes (c - its depth below the top
// fibre) x curvature. Strands leave out their prestrain, as the tension test
// concerns the strain the bending adds.
double Most_Tensile_Bar_Strain(int i, int t) {
    const auto& mc = moment_curvature_tables;
    const auto& b = section_bars;
    const double phi = mc.MC_Curvature(i, t), c = mc.MC_NA_Depth(i, t);
    const double half = slice_model.SliceY(0);
    const int n = std::min(b.NumBars, kMaxPointList);
    double smallest = 0.0;
    for (int k = 1; k <= n; ++k) {
        const double e = (c - (half - b.TransformedBarY(k))) * phi;
        if (k == 1 || e < smallest) smallest = e;
    }
    return smallest;
}

void Gather_Peak_Values(int i, int t) {
    auto& mc = moment_curvature_tables;
    const auto& m = slice_model;
    const auto& s = steel_components;
    const int ns = section_model_codes.NSLICE;
    const bool bars = section_model_codes.i_Steel_Model == Steel_Code(kSteelRebar);
    const bool strands = Is_Prestressed_Section();
    auto concrete_and_rebar = [&] {
        mc.MC_Peak_Concrete_Stress(i, t) = Largest(m.ConcreteStress, 1, ns);
        mc.MC_Peak_Rebar_Stress(i, t) = Largest_Magnitude(m.RebarStress, 1, ns);
    };
    // The bar strain decides the tension-controlled letter of every
    // configuration with bars or strands, not only of round shafts.
    mc.MC_Bar_Strain(i, t) = (!Is_Steel_Section() && section_bars.NumBars > 0) ? Most_Tensile_Bar_Strain(i, t) : 0.0;
    if (strands) {
        concrete_and_rebar();
    } else if ((Config_Is(kCfgSquarePile) || Config_Is(kCfgRoundShaft)) && bars) {
        concrete_and_rebar();
    } else if (Config_Is(kCfgShaftCasing) && bars) {
        concrete_and_rebar();
        mc.MC_Peak_Casing_Stress(i, t) = Largest_Magnitude(m.CasingStress, 1, ns);
    } else if (Config_Is(kCfgShaftCasingCore)) {
        concrete_and_rebar();
        mc.MC_Peak_Casing_Stress(i, t) = Largest_Magnitude(m.CasingStress, 1, ns);
        mc.MC_Peak_Core_Stress(i, t) = (s.CoreWallThickness > 0)
                                           ? Largest_Magnitude(m.CoreStress, s.i_CoreTopSlice, s.i_CoreBottomSlice)
                                           : 0.0;
    } else if (Config_Is(kCfgSteelPipe)) {
        mc.MC_Peak_Casing_Stress(i, t) = Largest_Magnitude(m.CasingStress, 1, ns);
    } else if (Is_Confined_Config()) {
        mc.MC_Peak_Confined_Stress(i, t) = Largest(m.ConfinedStress, 1, ns);
        mc.MC_Peak_Cover_Stress(i, t) = Largest(m.CoverStress, 1, ns);
        mc.MC_Peak_Rebar_Stress(i, t) = Largest_Magnitude(m.RebarStress, 1, ns);
    } else if (Config_Is(kCfgCasingHStrong) || Config_Is(kCfgCasingHWeak)) {
        concrete_and_rebar();
        mc.MC_Peak_Casing_Stress(i, t) = Largest_Magnitude(m.CasingStress, 1, ns);
        mc.MC_Peak_Core_Stress(i, t) = Largest_Magnitude(m.CoreStress, s.i_HPileTopSlice, s.i_HPileBottomSlice);
    } else if (Config_Is(kCfgSteelHStrong) || Config_Is(kCfgSteelHWeak)) {
        mc.MC_Peak_Casing_Stress(i, t) = Largest_Magnitude(m.CoreStress, s.i_HPileTopSlice, s.i_HPileBottomSlice);
    }
}

void Set_Run_Message_Letters(int i, int t) {
    auto& mc = moment_curvature_tables;
    const auto& r = section_results_state;
    mc.MC_Msg_Cracked(i, t) = r.b_Concrete_Cracked ? 'C' : ' ';
    mc.MC_Msg_Yield(i, t) = r.b_Steel_Yielded ? 'Y' : ' ';
    mc.MC_Msg_Tension(i, t) = ' ';
    const int cfg = section_model_codes.i_Section_Config;
    if (cfg >= Config_Code(kCfgSquarePile) && cfg <= Config_Code(kCfgShaftCasingH) && mc.MC_Bar_Strain(i, t) < -0.005 &&
        mc.MC_Max_Comp_Strain(i, t) >= kNominalStrain)
        mc.MC_Msg_Tension(i, t) = 'T';
}

bool Curve_Ends_Here(int i, int t, double steel_limit) {
    auto& mc = moment_curvature_tables;
    const double comp = mc.MC_Max_Comp_Strain(i, t);
    bool stop = false;
    if (Is_Steel_Section()) {
        double e = comp;
        if (std::abs(mc.MC_Bottom_Strain(i, t)) >= std::abs(e)) e = mc.MC_Bottom_Strain(i, t);
        stop = std::abs(e) >= steel_limit;
    } else {
        if (Is_Confined_Config()) {
            const auto& cp = confinement_parameters;
            stop = comp >= cp.ConfinedUltimateStrain || comp >= 2 * cp.ConfinedPeakStrain;
        } else {
            stop = comp >= 0.0038;
        }
        if (Is_Prestressed_Section() && mc.MC_NA_Depth(i, t) < 0.1 * current_section_properties.rd_Depth) {
            stop = true;
            mc.MC_Msg_Yield(i, t) = 'Z';
        }
    }
    if (mc.MC_Moment(i, t) <= 0) stop = true;
    return stop;
}

}  // namespace

void Compute_Nominal_Moment_Capacity(int t) {
    auto& mc = moment_curvature_tables;
    const int n = mc.MC_Num_Points(t);
    if (Is_Steel_Section()) {
        mc.MC_Mn(t) = mc.MC_Moment(n, t);
        return;
    }
    if (n < 2) {
        // A curve of one point has nothing to interpolate: its only point is
        // the capacity.
        mc.MC_Mn(t) = mc.MC_Moment(1, t);
        mc.MC_Strain_at_Mn(t) = mc.MC_Max_Comp_Strain(1, t);
        if (mc.MC_Thrust(t) > 0) Register_Warning(-355, Section_Warning_Place());
        return;
    }
    const int last_j = std::min(n - 1, section_model_codes.NCURVPTS - 1);
    int j = 1;
    while (j < last_j && mc.MC_Max_Comp_Strain(j + 1, t) < kNominalStrain) ++j;
    const double e0 = mc.MC_Max_Comp_Strain(j, t), e1 = mc.MC_Max_Comp_Strain(j + 1, t);
    const double m0 = mc.MC_Moment(j, t), m1 = mc.MC_Moment(j + 1, t);
    // A point exactly at the nominal strain is the capacity itself, not the
    // point before it.
    if (e1 >= kNominalStrain && m1 > 0 && e1 > e0) {
        mc.MC_Mn(t) = m0 + (m1 - m0) * (kNominalStrain - e0) / (e1 - e0);
        mc.MC_Strain_at_Mn(t) = kNominalStrain;
    } else {
        mc.MC_Mn(t) = m0;
        mc.MC_Strain_at_Mn(t) = e0;
        if (mc.MC_Thrust(t) > 0) Register_Warning(-355, Section_Warning_Place());
    }
}

namespace {

void Copy_Curves_To_Run_Tables() {
    const auto& mc = moment_curvature_tables;
    auto& nl = nonlinear_ei_tables;
    const int s = run_state.i_Current_Section;
    for (int t = 1; t <= mc.MC_Num_Thrusts; ++t) {
        nl.MEI_Thrust(t) = mc.MC_Thrust(t);
        nl.i_MEI_Num_Points(s, t) = mc.MC_Num_Points(t);
        nl.MEI_Mn(s, t) = Section_Units_US() ? mc.MC_Mn(t) * 1000.0 : mc.MC_Mn(t);
        for (int p = 1; p <= mc.MC_Num_Points(t); ++p) {
            nl.MEI_Moment(s, t, p) = mc.MC_Moment(p, t);
            nl.MEI_EI(s, t, p) = mc.MC_EI(p, t);
            nl.MEI_Curvature(s, t, p) = mc.MC_Curvature(p, t);
        }
        Write_MPhi_Plot_Records(t);
    }
}

// Curvature points of one thrust; false when the neutral axis was not found.
bool Compute_Curve(int t, double d0, double steel_limit) {
    auto& mc = moment_curvature_tables;
    auto& r = section_results_state;
    const bool confined = Is_Confined_Config();
    double increment = d0;
    int i = 0;
    do {
        ++i;
        r.i_curve = i;
        if (i == 1) {
            increment = d0;
            mc.MC_Curvature(1, t) = d0;
        } else {
            if ((i == 15 || i == 30) && confined) increment *= 2;
            if (i == 40) increment *= 2;
            if (i == 80) increment *= 4;
            if (i == 120) increment *= 6;
            mc.MC_Curvature(i, t) = mc.MC_Curvature(i - 1, t) + increment;
        }
        Find_Neutral_Axis(r.i_Thrust);
        if (run_state.i_ErrorNumber > 0) return false;
        Gather_Peak_Values(i, t);
        Compute_Section_Moment(r.i_Thrust);
        Set_Run_Message_Letters(i, t);
        r.b_Stop_Curve = Curve_Ends_Here(i, t, steel_limit);
    } while (!r.b_Stop_Curve && i < section_model_codes.NCURVPTS && i < kMaxCurvePoints);
    mc.MC_Num_Points(t) = i;
    return true;
}

// Tension that alone cracks the section leaves the bars (or strands) with
// the whole thrust as their starting strain.
void Apply_Thrust_Cracking(double thrust) {
    auto& r = section_results_state;
    if (!Is_Steel_Section() && thrust < 0 && thrust < r.Cracking_Load) {
        r.b_Tension_Cracked = true;
        r.b_Concrete_Cracked = true;
        double area = 0.0;
        if (steel_components.TotalBarArea > 0) area = steel_components.TotalBarArea;
        if (section_bars.StrandArea > 0) area = section_bars.StrandArea;
        if (area > 0 && section_bars.RebarE != 0)
            steel_components.SteelInitialStrain = thrust / area / section_bars.RebarE;
    } else {
        r.b_Tension_Cracked = false;
        r.b_Concrete_Cracked = false;
    }
}

}  // namespace

void Compute_Moment_Curvature(int /*i_MC_Mode*/) {
    auto& mc = moment_curvature_tables;
    auto& r = section_results_state;
    auto& ps = pile_section(run_state.i_Current_Section);

    Steel_Values steel{r.Steel_Section_Area, r.Steel_Extreme_Fibre, r.Steel_Modulus, r.Steel_Yield_Stress};
    if (Section_Units_US()) {
        steel.modulus /= 1000.0;
        steel.yield /= 1000.0;
    }
    r.i_Thrust = 1;
    r.i_Angle = 1;
    Setup_Section();
    if (run_state.i_ErrorNumber > 0) return;
    double d0 = First_Curvature_Increment();
    if (Is_Prestressed_Section()) {
        const double scale = Section_Units_US() ? 1000.0 : 1.0;
        ps.Section_Axial_Capacity = r.Axial_Compression_Capacity * scale;
        ps.Section_Tension_Capacity = r.Axial_Tension_Capacity * scale;
    }
    if (!Is_Steel_Section()) Print_Concrete_Properties();
    mc.MC_Peak_Rebar_Stress.fill(0.0);

    if (run_options.i_Analysis_Type == run_options.i_CodeEIOnly) {
        Filter_EI_Only_Thrusts();
    } else {
        Check_Thrusts_Against_Capacities();
        if (run_state.i_ErrorNumber > 0) return;
    }
    Print_Run_Message_Definitions();

    for (int t = 1; t <= std::min(mc.MC_Num_Thrusts, kMaxThrusts); ++t) {
        r.i_Thrust = t;
        const double thrust = mc.MC_Thrust(t);
        double steel_limit = 0.0;
        if (Is_Steel_Section()) {
            const double axial_strain = thrust / (steel.area * steel.modulus);
            d0 = ((1.7 * steel.yield / steel.modulus) - axial_strain) / steel.extreme_fibre / 80.0;
            steel_limit = 5 * steel.yield / steel.modulus - axial_strain;
        }
        // A new thrust sets the section up again; its outline and slices are
        // the section's own and were computed at the first thrust, so only the
        // materials and prestressing strains are set again.
        if (t > 1 && thrust != mc.MC_Thrust(t - 1)) {
            Refresh_EI_Vars_For_Thrust(current_section_properties.i_Concrete_Model);
            if (run_state.i_ErrorNumber > 0) return;
        }
        r.b_Stop_Curve = false;
        r.b_High_Steel_Stress = false;
        r.b_Steel_Yielded = false;
        Apply_Thrust_Cracking(thrust);
        r.NA_Estimate = current_section_properties.rd_Depth / 2;
        Print_MPhi_Table_Heading();
        // A neutral axis that cannot be found ends the section: nothing of the
        // failing thrust is reported or copied.
        if (!Compute_Curve(t, d0, steel_limit)) return;
        Compute_Nominal_Moment_Capacity(t);
        if (!option_flags.PrintSummaryOnly) {
            Print_MPhi_Table_Rows(t);
            if (!Is_Steel_Section() && !Is_Confined_Config() && mc.MC_Num_Points(t) == section_model_codes.NCURVPTS &&
                thrust >= 0) {
                Print_Curve_Point_Warning(t);
                Register_Warning(-305, Section_Warning_Place());
            }
        }
    }
    if (mc.MC_Num_Thrusts >= 1) Copy_Curves_To_Run_Tables();
    Print_Moment_Capacity_Summary();
}

void Interpolate_EI_at_Moment(int t, double M, double& EI) {
    const auto& mc = moment_curvature_tables;
    const int n = std::clamp(nonlinear_ei_tables.i_MEI_Num_Points(run_state.i_Current_Section, t), 0, kMaxCurvePoints);
    if (n < 1) {
        EI = 0.0;
        return;
    }
    if (n == 1) {
        EI = mc.MC_EI(1, t);
        return;
    }
    auto x = [&](int p) { return mc.MC_Moment(p, t); };
    auto y = [&](int p) { return mc.MC_EI(p, t); };
    int j = 1;
    if (M > x(2))
        while (M > x(j + 1) && j + 2 <= n) ++j;
    if (j + 1 == n) {
        EI = y(n);
        return;
    }
    // A curve whose moment stood still over its first segment (the running
    // maximum holds it) has no slope to extend below that moment: the
    // section has not reached it, so it keeps the stiffness of the first point.
    if (x(j + 1) == x(j)) {
        EI = y(j);
        return;
    }
    EI = y(j) + (M - x(j)) * (y(j + 1) - y(j)) / (x(j + 1) - x(j));
}

}  // namespace korva
