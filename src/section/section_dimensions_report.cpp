// The "Dimensions and Properties" block of a section: what the section is
// made of and the areas derived from it, in the units of the section module.
// Concrete sections (rectangle, shaft, cased shaft, cased shaft with core)
// and the confinement lines are here; steel and prestressed piles in their
// own file.
#include <algorithm>
#include <cmath>

#include "common/maths.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/pile_section_records.h"
#include "section/section.h"
#include "section/section_codes.h"
#include "section/section_dimensions.h"
#include "section/section_report_lines.h"

namespace korva {

namespace {

// Value by Write_Real in width 12, one blank and the trimmed unit.
void Value_Line(const std::string& label, double value, const std::string& unit) {
    Report_Value_Start(label);
    Write_Real(value, 12);
    Write_Units_Label(unit);
}

// Both unit texts are eight characters wide, so the line keeps its length for one bar or several;
// a count of zero takes the plural.
void Count_Of_Bars_Line(const std::string& label, int count) {
    Report_Integer_Line(label, count, count == 1 ? " bar    " : " bars   ");
}

// Expects a value already in percent: callers multiply the ratio by 100 first.
void Percent_Line(const std::string& label, double value) {
    Report_Formatted_Line(label, Report_F(value, 12, 2), " percent");
}

void Ratio_Line(const std::string& label, double value) { Report_Formatted_Line(label, Report_F(value, 12, 2), ""); }

// Yield stresses and moduli of bars, casing and core: psi in US customary
// runs (the module holds ksi), the module's own unit otherwise.
void Stress_Line(const std::string& label, double module_value) {
    // The run's units decide here, not the module's: in a US run a module value of 60 prints as
    // 60000.
    if (Run_Units_US())
        Value_Line(label, module_value * 1000.0, unit_labels.UnitStress);
    else
        Value_Line(label, module_value, Section_Label(kLabelStress));
}

// Adds the bars one by one, so bars of different areas are counted correctly. The clamp makes a
// negative count give zero and keeps the index within kMaxPointList.
double Sum_Of_Bar_Areas() {
    const auto& b = section_bars;
    double as = 0.0;
    for (int i = 1; i <= std::clamp(b.NumBars, 0, kMaxPointList); ++i) as += b.BarArea(i);
    return as;
}

std::string Len() { return Section_Label(kLabelLength); }
std::string Area() { return Section_Label(kLabelArea); }
std::string Inertia() { return Section_Label(kLabelInertia); }

// Cover, spacing, aggregate, ratio and cage-offset lines of a bar circle.
void Bar_Spacing_Lines(const Pile_Section& ps, double spacing) {
    // Without a bar circle the spacing passed in has no meaning, so the whole group is left out.
    if (!ps.b_Rebar_Circle) return;
    Value_Line("Edge-to-Edge Bar Spacing", spacing, Len());
    Value_Line("Maximum Concrete Aggregate Size", ps.Max_Aggregate_Size, Len());
    // The ratio line is dropped when no aggregate size is given, which also avoids a division by
    // zero.
    if (ps.Max_Aggregate_Size > 0.0)
        Ratio_Line("Ratio of Bar Spacing to Aggregate Size", spacing / ps.Max_Aggregate_Size);
}

// Takes no bar spacing, unlike the shafts: the spacing lines belong to bars laid out on a circle.
void Print_Rectangular_Pile(const Pile_Section& ps) {
    const auto& b = section_bars;
    const auto& p = current_section_properties;
    Dimensions_Title("Dimensions and Properties of Rectangular Concrete Pile:", 55);
    Dimensions_Length_Line(ps.Section_Length, 12);
    Value_Line("Depth of Section", ps.Section_Depth, Len());
    Value_Line("Width of Section", ps.Section_Width, Len());
    Count_Of_Bars_Line("Number of Reinforcing Bars", b.NumBars);
    Stress_Line("Yield Stress of Reinforcing Bars", b.RebarFy);
    Stress_Line("Modulus of Elasticity of Reinforcing Bars", b.RebarE);
    Stress_Line("Compressive Strength of Concrete", p.fc);
    // Both branches compute 7.5 times the root of the strength in psi, printed with a negative
    // sign. In US runs fc is in ksi, so 4 gives -7.5 * sqrt(4000), about -474 psi. Otherwise fc is
    // in kPa: the quotient turns it into psi, and 51.7107 is 7.5 * 6.894757, which brings the
    // result back to kPa. A strength of 27579 kPa is again 4000 psi and gives about -3270 kPa.
    if (Run_Units_US())
        Value_Line("Modulus of Rupture of Concrete", -7.5 * std::sqrt(1000.0 * p.fc), unit_labels.UnitStress);
    else
        Value_Line("Modulus of Rupture of Concrete", -51.7106796825 * std::sqrt(1000.0 * p.fc / 6894.757291),
                   Section_Label(kLabelStress));
    // The gross area includes the area taken up by the bars; nothing is deducted for them.
    const double ag = ps.Section_Depth * ps.Section_Width;
    const double as = Sum_Of_Bar_Areas();
    Value_Line("Gross Area of Pile", ag, Area());
    Value_Line("Total Area of Reinforcing Steel", as, Area());
    // Dividing by a hundredth of the gross area gives percent directly: 3.16 of steel in 144 gives
    // 3.16 / 1.44, about 2.19. Depth and width must both be non-zero.
    Value_Line("Area Ratio of Steel Reinforcement", as / (0.01 * ag), "percent");
}

void Print_Drilled_Shaft(const Pile_Section& ps, double spacing) {
    const auto& b = section_bars;
    const double d = ps.Section_Diameter;
    Dimensions_Title("Dimensions and Properties of Drilled Shaft (Bored Pile):", 56);
    Dimensions_Length_Line(ps.Section_Length, 12);
    Value_Line("Shaft Diameter ", d, Len());
    if (ps.b_Rebar_Circle) Value_Line("Concrete Cover Thickness", ps.Concrete_Cover, Len());
    Count_Of_Bars_Line("Number of Reinforcing Bars", b.NumBars);
    Stress_Line("Yield Stress of Reinforcing Bars", b.RebarFy);
    Stress_Line("Modulus of Elasticity of Reinforcing Bars", b.RebarE);
    // PI is read from the shared results state, so it must be set before this block prints. A
    // diameter of 36 gives a gross area of about 1017.9.
    const double ag = d * (section_results_state.PI * 0.25 * d);
    const double as = Sum_Of_Bar_Areas();
    Value_Line("Gross Area of Shaft", ag, Area());
    Value_Line("Total Area of Reinforcing Steel", as, Area());
    Percent_Line("Area Ratio of Steel Reinforcement ", 100.0 * as / ag);
    Bar_Spacing_Lines(ps, spacing);
    // Printed for any bar layout, while the cover and spacing lines need a bar circle.
    Value_Line("Offset of Center of Rebar Cage from Center of Pile", ps.Cage_Offset, Len());
}

void Print_Cased_Shaft(const Pile_Section& ps, double spacing) {
    const auto& b = section_bars;
    const auto& sc = steel_components;
    const double pi = section_results_state.PI;
    // The wall is taken off both sides: an outer diameter of 36 with a 0.5 wall leaves 35 inside.
    const double d = ps.Section_Diameter, t = ps.Casing_Thickness, di = d - 2 * t;
    const double ag = d * (pi * 0.25 * d);
    // The casing is a ring, the outer circle less the inner one: for 36 and 35 the area is (1296 -
    // 1225) * pi / 4, about 55.8.
    const double acas = (d * d - di * di) * pi * 0.25;
    // The factor 0.015625 is 1/64, from the moment of inertia of a circle, pi * d^4 / 64.
    // Diameters of 36 and 35 give about 8786.
    const double icas = pi * (korva::pow(d, 4) - korva::pow(di, 4)) * 0.015625;
    const double as = Sum_Of_Bar_Areas();
    Dimensions_Title("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", 78);
    Dimensions_Length_Line(ps.Section_Length, 12);
    Value_Line("Outer Diameter of Casing", d, Len());
    if (ps.b_Rebar_Circle) Value_Line("Concrete Cover Thickness Inside Casing", ps.Concrete_Cover, Len());
    Value_Line("Casing Wall Thickness", t, Len());
    Value_Line("Moment of Inertia of Steel Casing", icas, Inertia());
    Stress_Line("Yield Stress of Casing", sc.CasingFy);
    Stress_Line("Elastic Modulus of Casing", sc.CasingE);
    Count_Of_Bars_Line("Number of Reinforcing Bars", b.NumBars);
    Value_Line("Area of Single Reinforcing Bar", b.SingleBarArea, Area());
    Bar_Spacing_Lines(ps, spacing);
    Value_Line("Offset of Center of Rebar Cage from Center of Pile", ps.Cage_Offset, Len());
    Stress_Line("Yield Stress of Reinforcing Bars", b.RebarFy);
    Stress_Line("Modulus of Elasticity of Reinforcing Bars", b.RebarE);
    Value_Line("Gross Area of Pile", ag, Area());
    // Casing and bars are both taken out of the gross area, so concrete, casing and bars add up to
    // it again.
    Value_Line("Area of Concrete", ag - acas - as, Area());
    Value_Line("Cross-sectional Area of Steel Casing", acas, Area());
    Value_Line("Area of All Steel (Casing and Bars)", acas + as, Area());
    Percent_Line("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (acas + as) / ag);
}

// A core type outside 0 to 4 gives an empty text, which makes Dimensions_Title print the dashes
// without a title.
const char* Core_Title(int core_type) {
    switch (core_type) {
        case 0: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:";
        case 1:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis "
                   "Core/Insert:";
        case 2:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak Axis "
                   "Core/Insert:";
        case 3:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Strong Axis "
                   "Core/Insert:";
        case 4:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis "
                   "Core/Insert:";
        default: return "";
    }
}

// Works out all areas and inertias before printing, because the concrete area and the steel total
// need the casing, bars and core together. Casing area, flange and web thickness and core sizes
// come from shared records, which must already describe the current section.
void Print_Cased_Shaft_With_Core(const Pile_Section& ps, double spacing) {
    const auto& b = section_bars;
    const auto& sc = steel_components;
    const auto& o = section_outline;
    const double pi = section_results_state.PI;
    const double d = ps.Section_Diameter, t = ps.Casing_Thickness, di = d - 2 * t;
    const double ag = d * (pi * 0.25 * d);
    // Taken from the steel components, while Print_Cased_Shaft derives the same quantity from
    // diameter and wall.
    const double acas = sc.CasingArea;
    const double icas = (korva::pow(d, 4) - korva::pow(di, 4)) * pi / 64.0;
    // The driver's configuration decides whether the core is a pipe.
    const bool pipe = Config_Is(kCfgShaftCasingCore);
    const double dout = ps.Core_Outside_Diameter, tc = ps.Core_Thickness, din = dout - 2 * tc;
    const double bf = o.CoreFlangeWidth(1), dh = o.CoreDepth(1);
    const double tf = sc.FlangeThickness, tw = sc.WebThickness;
    double acore = 0.0, agcore = 0.0, icore = 0.0;
    if (pipe) {
        // For a pipe, acore is the steel of the wall and agcore everything inside its outer
        // diameter. An outside diameter of 12 with a 0.5 wall gives about 18.1 and 113.1.
        acore = (dout * dout - din * din) * 0.25 * pi;
        agcore = dout * dout * 0.25 * pi;
        icore = (korva::pow(dout, 4) - korva::pow(din, 4)) * pi / 64.0;
    } else {
        // Two flanges plus the web between them. An H shape encloses no void, so its steel area
        // and its outline area are the same.
        acore = agcore = 2 * bf * tf + tw * (dh - 2 * tf);
        // Type 1 bends about the strong axis: the full rectangle less the spaces beside the web.
        // Type 3 takes its stored inertia, and the remaining types use the weak-axis sum of
        // flanges and web. With bf = dh = 12, tf = 0.5 and tw = 0.4 the strong axis gives about
        // 441 and the weak axis about 144.
        if (ps.i_Core_Type == 1)
            icore = bf * korva::pow(dh, 3) / 12.0 - (bf - tw) * korva::pow(dh - 2 * tf, 3) / 12.0;
        else if (ps.i_Core_Type == 3)
            icore = ps.Core_AISC_Inertia;
        else
            icore = 2 * tf * korva::pow(bf, 3) / 12.0 + (dh - 2 * tf) * korva::pow(tw, 3) / 12.0;
    }
    const bool filled = current_section_properties.b_FillCoreWithConcrete;
    const double as = Sum_Of_Bar_Areas();
    // A filled core displaces only its own steel, a void one its whole outline. For the 12 by 0.5
    // pipe the filled section has about 95 more concrete; for an H core the flag makes no
    // difference.
    const double aconc = ag - as - acas - (filled ? acore : agcore);
    const double asteel = acas + as + acore;

    // One dash count serves all core titles, whatever their length. The title follows i_Core_Type
    // and the shape follows the configuration, so both must name the same core.
    Dimensions_Title(Core_Title(ps.i_Core_Type), 84);
    Dimensions_Length_Line(ps.Section_Length, 12);
    Value_Line("Outside Diameter of Casing", d, Len());
    if (ps.b_Rebar_Circle) Value_Line("Concrete Cover Thickness Inside Casing", ps.Concrete_Cover, Len());
    Value_Line("Casing Wall Thickness", t, Len());
    Value_Line("Moment of Inertia of Steel Casing", icas, Inertia());
    if (pipe) {
        Value_Line("Outside Diameter of Core", dout, Len());
        Value_Line("Core Wall Thickness", tc, Len());
    } else {
        Value_Line("Width Flange of Core/Insert", bf, Len());
        Value_Line("Depth of Core/Insert       ", dh, Len());
        Value_Line("Flange Thickness of Core/Insert", tf, Len());
        Value_Line("Web Thickness of Core/Insert", tw, Len());
    }
    Value_Line("Moment of Inertia of Steel Core/Insert", icore, Inertia());
    Stress_Line("Yield Stress of Casing", sc.CasingFy);
    Stress_Line("Elastic Modulus of Casing", sc.CasingE);
    Stress_Line("Yield Stress of Core/Insert", sc.CoreSteelFy);
    Stress_Line("Elastic Modulus of Core/Insert", sc.CoreSteelE);
    Count_Of_Bars_Line("Number of Reinforcing Bars", b.NumBars);
    // With no bars the count of zero is still printed, but the lines on their area, spacing,
    // offset and steel are left out.
    if (b.NumBars >= 1) {
        Value_Line("Area of Single Reinforcing Bar", b.SingleBarArea, Area());
        Value_Line("Area of All Reinforcing Bars", as, Area());
        Bar_Spacing_Lines(ps, spacing);
        Value_Line("Offset of Center of Rebar Cage from Center of Pile", ps.Cage_Offset, Len());
        Stress_Line("Yield Stress of Reinforcing Bars", b.RebarFy);
        Stress_Line("Modulus of Elasticity of Reinforcing Bars", b.RebarE);
    }
    Value_Line("Gross Area of Pile", ag, Area());
    Value_Line("Area of Concrete", aconc, Area());
    Value_Line("Cross-sectional Area of Steel Casing", acas, Area());
    Value_Line("Cross-sectional Area of Steel Core/Insert", sc.CoreSteelArea, Area());
    Value_Line("Area of All Steel (Casing, Core/Insert, and Bars)", asteel, Area());
    Percent_Line("Area Ratio of All Steel to Gross Area", 100.0 * asteel / ag);
    Report_Blank_Lines(1);
    // States the same flag that chose the deduction in the concrete area, so a reader can
    // reconcile the areas above.
    Write_Report_Line(filled ? "Note that the core is assumed to be filled with concrete."
                             : "Note that the core is assumed to be void of concrete.");
}

}  // namespace

void Dimensions_Title(const std::string& title, int dashes) {
    if (!title.empty()) {
        Report_Blank_Lines(1);
        Write_Report_Line(title);
    }
    // The dash count is given by the caller, not measured from the title: the rectangular pile
    // passes 55 for a title of 55 characters, so a reworded title needs its count changed too. It
    // must not be negative, as the cast would turn it into a huge length.
    Write_Report_Line(std::string(static_cast<std::size_t>(dashes), '-'));
    Report_Blank_Lines(1);
}

// US lengths are stored in inches, so 240 prints as 20 ft; other runs store metres and print
// unchanged.
void Dimensions_Length_Line(double length, int width) {
    Report_Value_Start("Length of Section");
    if (Run_Units_US()) {
        Write_Real(length / 12.0, width);
        Write_Units_Label("ft");
    } else {
        Write_Real(length, width);
        Write_Units_Label("m");
    }
}

// Reads the labels of the current section at each call, so the section's properties must be set up
// before a line is printed. Only trailing blanks are removed.
std::string Section_Label(int which) { return Trim_Right(current_section_properties.SectionUnitLabels(which)); }

// Testing the remainder against zero rather than one also accepts negative odd codes, whose
// remainder is -1.
bool fn_Spiral_Confinement(int code) { return code % 2 != 0; }

// Measures from bar 2 to a bar of the neighbouring bundle: bar 1 for single bars, bar 3 for pairs,
// bar 4 for bundles of three. This relies on the layout numbering the bars bundle by bundle. One
// bar diameter comes off the centre distance, so centres 6 apart with bars of 1 leave 5.
double fn_Circular_Bar_Spacing(const Pile_Section& ps) {
    const auto& x = ps.Bar_Layout.x;
    const auto& y = ps.Bar_Layout.y;
    int other = 0;
    switch (ps.i_Bars_Per_Bundle) {
        case 1: other = 1; break;
        case 2: other = 3; break;
        case 3: other = 4; break;
        default: return 0.0;
    }
    return korva::hypot(x(other) - x(2), y(other) - y(2)) - ps.Uniform_Bar_Diameter;
}

// Picks the block by the type of the current section, so i_Current_Section must be set first. The
// spacing reaches only the three shaft types.
void Print_Section_Dimensions(double bar_spacing) {
    const Pile_Section& ps = pile_section(run_state.i_Current_Section);
    switch (ps.i_Section_Type) {
        case 0: Print_Rectangular_Pile(ps); break;
        case 1: Print_Drilled_Shaft(ps, bar_spacing); break;
        case 2: Print_Cased_Shaft(ps, bar_spacing); break;
        case 3: Print_Cased_Shaft_With_Core(ps, bar_spacing); break;
        case 4:
        case 15:
        case 16:
        case 17:
        case 18: Print_Steel_Section_Dimensions(ps); break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10: Print_Prestressed_Dimensions(ps); break;
        default: break;  // elastic, user-curve and micropile sections have no block
    }
}

// Does not test whether the section is confined; the caller must decide that before calling.
void Print_Confinement_Lines() {
    const Pile_Section& ps = pile_section(run_state.i_Current_Section);
    Write_Report_Line("Confined Section");
    Write_Report_Line(fn_Spiral_Confinement(ps.b_Spiral) ? "Type: Spiral" : "Type: Hoop");
    Report_Integer_Line("Number of Confinement Bars", ps.i_Num_Confining_Bars, "");
    Value_Line("Spacing of Confinement Bars", ps.Confining_Spacing, Len());
    // Printed as stored, without the factor of 1000 that Stress_Line applies in US runs, so the
    // value must already be in the unit named beside it.
    Value_Line("Yield Stress of Confinement Bars", ps.Confining_Fy,
               Run_Units_US() ? unit_labels.UnitStress : Section_Label(kLabelStress));
    // The stored bar area is that of one bar: 2 bars of 0.2 give 0.4.
    Value_Line("Total Area of Confinement Steel", ps.i_Num_Confining_Bars * ps.Confining_Bar_Area, Area());
}

}  // namespace korva
