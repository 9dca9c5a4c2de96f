// The section driver: sets the section-mechanics module up for the current
// pile section, computes its axial capacities and then its moment-EI curves,
// by the moment-curvature computation, the elastic routines or the user's own
// curves.
#include <algorithm>
#include <cmath>

#include "output/errors.h"
#include "output/messages.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"
#include "input/rebar_layout.h"
#include "section/section.h"
#include "section/section_codes.h"
#include "section/section_dimensions.h"
#include "section/section_driver_steps.h"
#include "section/section_report_lines.h"

namespace korva {

namespace {

// Prepares one pile section by filling global records that the section module reads, then starts
// the computation that suits its type. Compute_Section_Properties is the entry: it fixes
// constants, configuration code and units, hands the section to the concrete, steel or prestressed
// set-up, copies the thrust list and launches the moment-curvature, elastic or user-curve routine.
// The steps share those records, so their order matters: stresses are converted by the unit code,
// and set-ups branch on the configuration code. Values of the previous section stay in the records
// until a step overwrites them.
constexpr double kQuarterPi = 0.7853981633974483;

// Subtracts the inner disc from the outer one, so t may be at most d / 2. With d = 10 and t = 1
// this is 0.7854 * (100 - 64) = 28.27.
double Ring_Area(double d, double t) { return kQuarterPi * (d * d - (d - 2 * t) * (d - 2 * t)); }

// The web is counted only between the flanges, so no corner is counted twice. With bf = 10, d =
// 12, tf = 1 and tw = 0.5 the area is 20 + 10 * 0.5 = 25.
double H_Area(double bf, double d, double tf, double tw) { return 2 * bf * tf + (d - 2 * tf) * tw; }

// Steps 1 to 5: module constants, variant and configuration, bar flags,
// units, per-section resets.
void Set_Module_Constants() {
    auto& codes = section_model_codes;
    codes.NSLICE = kNumSlices;
    codes.NSLICE_Real = 100.0;
    codes.NCURVPTS = kMaxCurvePoints;
    section_results_state.PI = 3.141592653589793;
    run_state.b_PrestressLossReported = false;
    if (section_node_map.i_Number_of_Sections < 1) section_node_map.i_Number_of_Sections = 1;
}

}  // namespace

// The configuration code chosen here later selects the branch in Compute_Axial_Thrust_Force, so a
// new section type needs a matching code in both places. A type that no case covers leaves the
// code of the section before it.
void Set_Section_Variant_And_Configuration(const Pile_Section& ps) {
    auto& codes = section_model_codes;
    auto& r = section_results_state;
    const int type = ps.i_Section_Type;
    const bool pipe_shape = ps.i_AISC_Shape_Code == 12;

    // Types 9 and 10 share the variants of 7 and 8, which are 8 and 9. Types 17 and 18 with the
    // pipe shape get 5, the variant of type 4.
    if ((type >= 0 && type <= 8) || (type >= 11 && type <= 16))
        run_state.i_PrestressVariant = type + 1;
    else if (type == 9)
        run_state.i_PrestressVariant = 8;
    else if (type == 10)
        run_state.i_PrestressVariant = 9;
    else if (type == 17 || type == 18)
        run_state.i_PrestressVariant = pipe_shape ? 5 : type - 2;

    switch (type) {
        case 0: codes.i_Section_Config = Config_Code(ps.b_Confined ? kCfgRectConfined : kCfgSquarePile); break;
        case 1: codes.i_Section_Config = Config_Code(ps.b_Confined ? kCfgShaftConfined : kCfgRoundShaft); break;
        case 2: codes.i_Section_Config = Config_Code(kCfgShaftCasing); break;
        case 3:
            // The pipe flag outranks the core type: with b_Core_Pipe set, even core type 1 is
            // treated as a pipe. Without it, any core type other than 0, 1 and 3 ends as the
            // weak-axis H.
            if (ps.b_Core_Pipe || ps.i_Core_Type == 0)
                codes.i_Section_Config = Config_Code(kCfgShaftCasingCore);
            else if (ps.i_Core_Type == 1 || ps.i_Core_Type == 3)
                codes.i_Section_Config = Config_Code(kCfgCasingHStrong);
            else
                codes.i_Section_Config = Config_Code(kCfgCasingHWeak);
            break;
        case 4: codes.i_Section_Config = Config_Code(kCfgSteelPipe); break;
        case 5: codes.i_Section_Config = Config_Code(kCfgRoundShaft); break;
        case 6: codes.i_Section_Config = Config_Code(kCfgShaftPipeInsert); break;
        case 7:
            codes.i_Section_Config = Config_Code(ps.Corner_Chamfer != 0.0 ? kCfgNoncircular : kCfgSquarePile);
            break;
        case 8:
            codes.i_Section_Config = Config_Code(ps.Corner_Chamfer != 0.0 ? kCfgComposite : kCfgSquareWithCore);
            break;
        case 15: codes.i_Section_Config = Config_Code(kCfgSteelHStrong); break;
        case 16: codes.i_Section_Config = Config_Code(kCfgSteelHWeak); break;
        case 17: codes.i_Section_Config = Config_Code(pipe_shape ? kCfgSteelPipe : kCfgSteelHStrong); break;
        case 18: codes.i_Section_Config = Config_Code(pipe_shape ? kCfgSteelPipe : kCfgSteelHWeak); break;
        default: break;  // 9 and 10 in their set-up; 11..14 use none
    }

    const bool steel_pipe = type == 4 || ((type == 17 || type == 18) && pipe_shape);
    const bool steel_h = type == 15 || type == 16 || ((type == 17 || type == 18) && !pipe_shape);
    if (steel_pipe) {
        const double d = ps.Section_Diameter, t = ps.Casing_Thickness;
        r.Steel_Section_Area = Ring_Area(d, t);
        r.Steel_Extreme_Fibre = d / 2;
    } else if (steel_h) {
        const double bf = ps.Section_Width, d = ps.Section_Depth;
        r.Steel_Section_Area = H_Area(bf, d, ps.Elastic_Properties.FlangeThickness(1),
                                      ps.Elastic_Properties.WebThickness(1));
        // Bending about the strong axis puts the depth across the bending
        // direction; about the weak axis the flange width (see the H outline).
        const bool strong = type == 15 || type == 17;
        r.Steel_Extreme_Fibre = strong ? d / 2 : bf / 2;
    }
    // These stay in the units of the input, unlike the casing and core values, which pass through
    // Stress_In_Module. For other section types the previous steel values remain.
    if (steel_pipe || steel_h) {
        r.Steel_Yield_Stress = ps.Section_Steel_Fy;
        r.Steel_Modulus = ps.Section_Steel_E;
    }
}

void Set_Section_Units() {
    auto& codes = section_model_codes;
    const auto& o = run_options;
    auto& labels = current_section_properties.SectionUnitLabels;
    if (o.IUNITS == o.i_CodeUSCS) {
        codes.i_Section_Units = o.i_CodeUSCS;
    } else if (o.IUNITS == o.i_CodeSI) {
        codes.i_Section_Units = o.i_CodeSI;
    } else {
        // Generic units: the module works unscaled and without unit texts, as
        // in a fresh process. Keeping the code of an earlier US customary run
        // would scale this run's stresses to kips while the load cases read
        // the curves unscaled.
        codes.i_Section_Units = 0;
        for (int k = 1; k <= 6; ++k) labels(k).clear();
    }
    if (codes.i_Section_Units == o.i_CodeUSCS) {
        labels(kLabelLength) = "in      ";
        labels(kLabelStress) = "ksi     ";
        labels(kLabelForce) = "kips    ";
        labels(kLabelCurvature) = "rad/in  ";
        labels(kLabelArea) = "sq. in. ";
        labels(kLabelInertia) = "in^4    ";
        unit_labels.UnitForce = "lbs";
        unit_labels.UnitStress = "psi ";
        unit_labels.UnitMoment8 = "in-kip  ";
        unit_labels.UnitEI = "kip-in^2";
    } else if (codes.i_Section_Units == o.i_CodeSI) {
        labels(kLabelLength) = "m       ";
        labels(kLabelStress) = "kPa     ";
        labels(kLabelForce) = "kN      ";
        labels(kLabelCurvature) = "rad/m   ";
        labels(kLabelArea) = "sq. m   ";
        labels(kLabelInertia) = "m^4     ";
        unit_labels.UnitForce = "kN ";
        unit_labels.UnitStress = "kPa ";
        unit_labels.UnitMoment8 = "kN-m    ";
        unit_labels.UnitEI = "kN-m^2  ";
    }
}

namespace {

// US customary input comes in psi and the module works in ksi, so 4000 becomes 4. In other units
// the value passes unchanged. Set_Section_Units must have run first.
double Stress_In_Module(double v) { return Section_Units_US() ? v / 1000.0 : v; }

void Set_Materials(int concrete, int core_concrete, int material_class) {
    auto& p = current_section_properties;
    p.i_Concrete_Model = Concrete_Code(concrete);
    p.i_Core_Concrete_Model = Concrete_Code(core_concrete);
    p.i_Material_Class = Class_Code(material_class);
}

// Serves cased shafts and plain steel pipes alike: the wall of a pipe pile is held as a casing,
// which is why its axial force is summed from the casing alone.
void Set_Casing(const Pile_Section& ps) {
    auto& s = steel_components;
    s.CasingWallThickness = ps.Casing_Thickness;
    s.CasingFy = Stress_In_Module(ps.Section_Steel_Fy);
    s.CasingE = Stress_In_Module(ps.Section_Steel_E);
}

// Bars of the concrete types 0..3; false when the circular layout refused.
bool Fill_Section_Bars(Pile_Section& ps) {
    auto& b = section_bars;
    const int type = ps.i_Section_Type;
    // The full count is stored here, while the loops below use the clamped n.
    b.NumBars = ps.i_Num_Bars;
    b.Cover = ps.Concrete_Cover;
    b.SingleBarArea = ps.Uniform_Bar_Area;
    b.RebarFy = Stress_In_Module(ps.Rebar_Fy);
    b.RebarE = Stress_In_Module(ps.Rebar_Elastic_Modulus);
    // The bar tables hold kMaxBars; a larger count is reported by the slice
    // areas and only the bars held are used.
    const int n = std::clamp(ps.i_Num_Bars, 0, kMaxPointList);
    auto& in = ps.Bar_Layout;
    if (type == 0) {
        for (int i = 1; i <= n; ++i) {
            b.BarArea(i) = (ps.b_Rebar_Circle || ps.b_Rebar_Rectangle) ? ps.Uniform_Bar_Area : in.area(i);
            b.BarDiameter(i) = in.diameter(i);
            b.BarX(i) = in.x(i);
            b.BarY(i) = in.y(i);
        }
        return true;
    }
    if (!ps.b_Rebar_Circle) {
        for (int i = 1; i <= n; ++i) {
            b.BarArea(i) = in.area(i);
            b.BarDiameter(i) = in.diameter(i);
            b.BarX(i) = in.x(i);
            b.BarY(i) = in.y(i);
        }
        return true;
    }
    for (int i = 1; i <= n; ++i) {
        b.BarDiameter(i) = ps.Uniform_Bar_Diameter;
        b.BarArea(i) = ps.Uniform_Bar_Area;
    }
    // For a cased shaft the cage is laid out inside the steel: a 36 diameter with a 0.5 wall gives
    // a circle of 35.
    const double circle = (type == 1) ? ps.Section_Diameter : ps.Section_Diameter - 2 * ps.Casing_Thickness;
    const int per_bundle = ps.i_Bars_Per_Bundle;
    // Integer division drops a remainder: 25 bars in bundles of 2 give 12 bundles. A bundle size
    // of zero gives no bundles instead of a division by zero.
    const int bundles = per_bundle != 0 ? ps.i_Num_Bars / per_bundle : 0;
    bool status = true;
    Compute_Circular_Rebar_Layout(in.x, in.y, circle, ps.Concrete_Cover, ps.Uniform_Bar_Diameter, bundles, per_bundle,
                                  status);
    if (!status) return false;
    for (int i = 1; i <= n; ++i) {
        b.BarX(i) = in.x(i);
        // The offset is added only to the module's copy. The section's own layout keeps the
        // centred positions, so computing the section again does not shift the cage twice.
        b.BarY(i) = in.y(i) + ps.Cage_Offset;
    }
    return true;
}

// Brings the module's capacities back to the units of the run: 500 kips are stored as 500000 lbs.
// It copies results, so both capacity computations must come first.
void Store_Capacities(Pile_Section& ps) {
    const double scale = Run_Units_US() ? 1000.0 : 1.0;
    ps.Section_Axial_Capacity = section_results_state.Axial_Compression_Capacity * scale;
    ps.Section_Tension_Capacity = section_results_state.Axial_Tension_Capacity * scale;
}

// The confined concrete parameters are computed before the capacities, and the capacities before
// they are stored. Bars that are not on a circle have no common spacing, so zero is passed to the
// dimension printout.
void Concrete_Capacities(Pile_Section& ps, bool confined) {
    Print_Section_Dimensions(ps.b_Rebar_Circle ? fn_Circular_Bar_Spacing(ps) : 0.0);
    if (confined) {
        Print_Confinement_Lines();
        Compute_Confined_Concrete_Parameters();
    }
    Compute_Axial_Capacity();
    Compute_Tension_Capacity();
    Store_Capacities(ps);
    Print_Bar_Positions();
}

void Set_Chamfered_Square(double w, double c) {
    auto& o = section_outline;
    // The corners run counterclockwise from the right end of the bottom edge, the order in which
    // Polygon_Area_Below gives a positive area. With w = 14 and c = 1 the first two are (6, -7)
    // and (7, -6).
    const double h = w / 2;
    const double x[8] = {h - c, h, h, h - c, -h + c, -h, -h, -h + c};
    const double y[8] = {-h, -h + c, h - c, h, h, h - c, -h + c, -h};
    o.i_NumOutlineVertices = 8;
    for (int i = 1; i <= 8; ++i) {
        o.OutlineX(i) = x[i - 1];
        o.OutlineY(i) = y[i - 1];
    }
}

void Set_Octagon(double w) {
    auto& o = section_outline;
    // 0.2071 is half the side of a regular octagon per unit of width across flats. For w = 20, a
    // is 4.142, so the flat sides measure 8.284 and the sloping ones 5.858 * 1.4142 = 8.284 too.
    const double h = w / 2, a = 0.2071 * w;
    const double x[8] = {a, h, h, a, -a, -h, -h, -a};
    const double y[8] = {-h, -a, a, h, h, a, -a, -h};
    o.i_NumOutlineVertices = 8;
    for (int i = 1; i <= 8; ++i) {
        o.OutlineX(i) = x[i - 1];
        o.OutlineY(i) = y[i - 1];
        // The transformed outline starts as the unrotated one, which agrees with the load angle of
        // zero set by the driver.
        o.TransformedOutlineX(i) = x[i - 1];
        o.TransformedOutlineY(i) = y[i - 1];
    }
}

void Set_Type3_Core(const Pile_Section& ps) {
    auto& o = section_outline;
    auto& s = steel_components;
    o.i_NumCores = 1;
    o.CoreCentreX(1) = 0.0;
    o.CoreCentreY(1) = 0.0;
    // Relies on the configuration already chosen for type 3. A pipe core fills diameter and wall
    // thickness, an H core fills depth, flange width and plate thicknesses; the fields of the
    // other shape are not touched.
    if (Config_Is(kCfgShaftCasingCore)) {
        o.CoreDiameter(1) = ps.Core_Outside_Diameter;
        s.CoreWallThickness = ps.Core_Thickness;
        s.CoreSteelArea = s.SteelPartArea = Ring_Area(ps.Core_Outside_Diameter, ps.Core_Thickness);
        return;
    }
    const double d = ps.Section_Depth, bf = ps.Section_Width;
    const double tf = ps.Elastic_Properties.FlangeThickness(1), tw = ps.Elastic_Properties.WebThickness(1);
    o.CoreDepth(1) = d;
    o.CoreFlangeWidth(1) = bf;
    s.WebThickness = tw;
    s.FlangeThickness = tf;
    double area = 2 * bf * tf + tw * (d - 2 * tf);
    // Core type 3 brings its own area, which replaces the sum of the three plates.
    if (ps.i_Core_Type == 3) area = ps.Core_AISC_Area;
    s.CoreSteelArea = s.SteelPartArea = area;
}

// Step 6 for the concrete types 0..3; false when the bar layout refused.
bool Set_Up_Concrete_Section(Pile_Section& ps) {
    auto& o = section_outline;
    auto& p = current_section_properties;
    auto& s = steel_components;
    const int type = ps.i_Section_Type;
    Set_Materials(kConcreteStandard, type == 3 ? kConcreteStandard : kConcreteNone, kClassConcrete);
    section_model_codes.i_Steel_Model = Steel_Code(kSteelRebar);
    p.AggregateSize = ps.Max_Aggregate_Size;
    if (type == 0) {
        o.StationDepth(1) = ps.Section_Depth;
        o.StationWidth(1) = ps.Section_Width;
    } else {
        o.StationDepth(1) = ps.Section_Diameter;
    }
    if (type == 2 || type == 3) Set_Casing(ps);
    if (type == 3) {
        p.b_FillCoreWithConcrete = ps.b_Core_Filled;
        // A filled core takes the same concrete strength as the shaft around it; an empty one gets
        // zero.
        p.CoreConcreteFc = ps.b_Core_Filled ? Stress_In_Module(ps.Concrete_Fc) : 0.0;
        s.CasingArea = Ring_Area(ps.Section_Diameter, ps.Casing_Thickness);
        s.CoreSteelE = Stress_In_Module(ps.Core_Steel_E);
        s.CoreSteelFy = Stress_In_Module(ps.Core_Steel_Fy);
        Set_Type3_Core(ps);
    }
    p.fc = Stress_In_Module(ps.Concrete_Fc);
    // A refused layout leaves before any capacity is computed, so the section keeps the zero
    // capacities set by Compute_Section_Properties.
    if (!Fill_Section_Bars(ps)) return false;
    Concrete_Capacities(ps, (type == 0 || type == 1) && ps.b_Confined);
    return true;
}

void Set_Up_Steel_Section(Pile_Section& ps) {
    auto& o = section_outline;
    auto& s = steel_components;
    const int type = ps.i_Section_Type;
    Set_Materials(kConcreteNone, kConcreteNone, kClassSteel);
    section_model_codes.i_Steel_Model = Steel_Code(kSteelStructural);
    const bool pipe = Config_Is(kCfgSteelPipe);
    if (pipe) {
        o.StationDepth(1) = ps.Section_Diameter;
        Set_Casing(ps);
        s.SteelPartArea = Ring_Area(ps.Section_Diameter, ps.Casing_Thickness);
    } else {
        const double tf = ps.Elastic_Properties.FlangeThickness(1), tw = ps.Elastic_Properties.WebThickness(1);
        o.StationDepth(1) = ps.Section_Depth;
        o.StationWidth(1) = ps.Section_Width;
        s.FlangeThickness = tf;
        s.WebThickness = tw;
        s.SteelPartArea = H_Area(ps.Section_Width, ps.Section_Depth, tf, tw);
        // The H-pile steel is stored both as core and as casing steel, so code that reads either
        // pair finds the same modulus and yield stress.
        s.CoreSteelE = Stress_In_Module(ps.Section_Steel_E);
        s.CoreSteelFy = Stress_In_Module(ps.Section_Steel_Fy);
        s.CasingE = s.CoreSteelE;
        s.CasingFy = s.CoreSteelFy;
    }
    // Types 17 and 18 take the area given with the elastic properties instead of the one computed
    // from the dimensions. This must precede the copy to CoreSteelArea, or the capacities would
    // use the computed area.
    if (type == 17 || type == 18) s.SteelPartArea = ps.Elastic_Properties.Area(1);
    // The capacities of steel sections read the steel area as the core's.
    s.CoreSteelArea = s.SteelPartArea;
    Print_Section_Dimensions(0.0);
    Compute_Axial_Capacity();
    Compute_Tension_Capacity();
    Store_Capacities(ps);
}

void Set_Up_Prestressed_Section(Pile_Section& ps) {
    auto& o = section_outline;
    auto& p = current_section_properties;
    auto& s = steel_components;
    const int type = ps.i_Section_Type;
    const double w = ps.Section_Diameter;
    Set_Materials(kConcreteStandard, kConcreteNone, kClassConcrete);
    o.StationDepth(1) = w;
    // The core fields are cleared first, because a solid pile sets no core of its own and would
    // otherwise inherit that of an earlier section.
    o.i_NumCores = 0;
    o.CoreDiameter(1) = 0.0;
    o.CoreCentreX(1) = 0.0;
    o.CoreCentreY(1) = 0.0;
    s.CoreWallThickness = 0.0;
    p.AggregateSize = ps.Max_Aggregate_Size;
    p.fc = Stress_In_Module(ps.Concrete_Fc);
    const bool hollow = type == 6 || type == 8 || type == 10;
    if (hollow) {
        // A void is modelled as a core that has a diameter but no wall. Compute_Core_Force sees
        // the zero wall thickness and gives it no force, and with no core concrete model and no
        // filling the inside adds nothing either.
        o.i_NumCores = 1;
        o.CoreDiameter(1) = ps.Void_Diameter;
    }
    if (type >= 7) o.StationWidth(1) = w;
    if ((type == 7 || type == 8) && ps.Corner_Chamfer != 0.0) Set_Chamfered_Square(w, ps.Corner_Chamfer);
    if (type == 9) section_model_codes.i_Section_Config = Config_Code(kCfgNoncircular);
    if (type == 10) section_model_codes.i_Section_Config = Config_Code(kCfgComposite);
    if (type == 9 || type == 10) Set_Octagon(w);
    p.b_FillCoreWithConcrete = false;
    Print_Section_Dimensions(0.0);
    Print_Strand_Details();
    // The strands are listed with the bars' table; strands placed by a
    // pattern all have the one size the pattern was given.
    auto& b = section_bars;
    // Replaces the flags the driver took from the ordinary bars, so that the printed table
    // describes the strands.
    b.b_BarsOnCircle = ps.b_Strands_Autopositioned;
    b.b_BarsRectangular = false;
    b.SingleBarArea = ps.Strand_Area;
    Print_Bar_Positions();
}

// The whole table is copied, not just the active count, so no thrust of an earlier section
// survives beyond the end of the list. With LRFD the factored thrusts take the place of the
// entered ones.
void Copy_Thrust_List() {
    auto& mc = moment_curvature_tables;
    const auto& nl = nonlinear_ei_tables;
    if (option_flags.UseLRFD) {
        mc.MC_Num_Thrusts = lrfd_factored_loads.i_NumLRFDThrusts;
        for (int t = 1; t <= kMaxThrusts; ++t) mc.MC_Thrust(t) = lrfd_factored_loads.LRFDThrust(t);
    } else {
        mc.MC_Num_Thrusts = nl.i_MEI_Num_Thrusts;
        for (int t = 1; t <= kMaxThrusts; ++t) mc.MC_Thrust(t) = nl.MEI_Thrust(t);
    }
    mc.i_MC_Mode = 1;
}

}  // namespace

void Report_Micropile_Without_Data(int section) {
    constexpr Msg id = Msg::micropile_without_section_data;
    Write_Message(id, {{"section", Format_I0(section)}}, Message_Files::Report);
    Report_Message_Error(id);
}

void Compute_Section_Properties() {
    const int s = run_state.i_Current_Section;
    // An index outside the section table returns before any shared record is changed.
    if (s < 1 || s > kMaxSections) return;
    Pile_Section& ps = pile_section(s);
    auto& o = section_outline;
    auto& p = current_section_properties;
    auto& b = section_bars;
    auto& mc = moment_curvature_tables;

    Set_Module_Constants();
    Set_Section_Variant_And_Configuration(ps);
    b.b_BarsOnCircle = ps.b_Rebar_Circle;
    b.b_BarsRectangular = ps.b_Rebar_Rectangle;
    b.b_CageOffset = std::abs(ps.Cage_Offset) > 1e-6;
    Set_Section_Units();

    mc.MC_Load_Angle(1) = 0.0;
    o.StationPosition(1) = 0.0;
    o.i_NumStations = 1;
    p.i_Concrete_Model = Concrete_Code(kConcreteStandard);
    // Only a starting value in input units: the concrete and prestressed set-ups overwrite it with
    // the converted strength.
    p.fc = ps.Concrete_Fc;
    // Zeroed before the set-ups, so that a section which stops early or computes no capacities
    // does not show those of a previous run.
    ps.Section_Axial_Capacity = 0.0;
    ps.Section_Tension_Capacity = 0.0;

    const int type = ps.i_Section_Type;
    if (type >= 0 && type <= 3) {
        // Leaving here also skips the thrust list and the moment-curvature computation, since
        // there are no valid bar positions to work with.
        if (!Set_Up_Concrete_Section(ps)) return;
    } else if (type == 4 || (type >= 15 && type <= 18)) {
        Set_Up_Steel_Section(ps);
    } else if (type >= 5 && type <= 10) {
        Set_Up_Prestressed_Section(ps);
    }

    Copy_Thrust_List();

    if (type == 11) {
        Compute_Elastic_Section_EI(s);
    } else if (type == 12) {
        Compute_Elastic_Plastic_Section_EI(s);
    } else if (type == 13) {
        Convert_User_M_EI_Curves();
    } else if (type == 14) {
        // A micropile brings no cross-section of its own: computing it would
        // reuse whatever the previous section left in the module.
        Report_Micropile_Without_Data(s);
    } else if (type >= 0 && type <= 18) {
        // Reached by the types that went through one of the three set-ups; a type outside 0 to 18
        // computes nothing.
        Compute_Moment_Curvature(mc.i_MC_Mode);
    }
}

}  // namespace korva
