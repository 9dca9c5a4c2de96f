// The dimensions-and-properties block of steel piles (pipe, H and AISC
// shapes) and of prestressed piles. Steel stresses print in the module's own
// units; the prestressed block gives the dimensions only, the strand and
// prestress blocks follow it.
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

void Value_Line(const std::string& label, double value, const std::string& unit) {
    Report_Value_Start(label);
    Write_Real(value, 12);
    Write_Units_Label(unit);
}

// The value followed directly by its unit, without a blank.
void Value_Unit_Line(const std::string& label, double value, const std::string& unit) {
    Report_Value_Start(label);
    Write_Real(value, 12);
    Write_Report_Line(unit);
}

const char* Steel_Title(int type, bool pipe) {
    if (type == 4) return "Dimensions and Properties of Steel Pipe Pile:";
    if (type == 15) return "Dimensions and Properties of Steel H Strong Axis:";
    if (type == 16) return "Dimensions and Properties of Steel H Weak Axis:";
    // Tested before types 17 and 18, because an AISC pipe carries one of those types and would
    // otherwise be titled by an axis.
    if (pipe) return "Dimensions and Properties of Steel AISC Pipe:";
    if (type == 17) return "Dimensions and Properties of Steel AISC Strong Axis:";
    return "Dimensions and Properties of Steel AISC Weak Axis:";
}

// The length unit of the run's labels, used by the prestressed block; the steel block takes the
// section module's label instead.
std::string Input_Length_Unit() { return Trim_Right(unit_labels.UnitLength); }

// "label = value unit" with the value in F10.3.
void Length_F_Line(const std::string& label, double value) {
    Report_Formatted_Line(label, Report_F(value, 10, 3), " " + Input_Length_Unit());
}

}  // namespace

// The section type picks the source of area, inertia and plastic modulus, while the configuration
// decides whether pipe or flange dimensions are printed. The two must agree for a block to be
// consistent.
void Print_Steel_Section_Dimensions(const Pile_Section& ps) {
    const auto& sc = steel_components;
    const double pi = section_results_state.PI;
    const int type = ps.i_Section_Type;
    const bool pipe = Config_Is(kCfgSteelPipe);
    const std::string len = Section_Label(kLabelLength);
    // Pipe and H dimensions are both read whatever the type; only the set that fits the section is
    // used below.
    const double d = ps.Section_Diameter, t = ps.Casing_Thickness, di = d - 2 * t;
    const double bf = ps.Section_Width, dh = ps.Section_Depth, tf = sc.FlangeThickness, tw = sc.WebThickness;
    double a = 0.0, inertia = 0.0, z = 0.0;
    // AISC shapes use stored properties, with area and inertia from the first entry of the elastic
    // properties, rather than values derived from the plate sizes.
    if (type == 17 || type == 18) {
        a = ps.Elastic_Properties.Area(1);
        inertia = ps.Elastic_Properties.Inertia(1);
        z = ps.AISC_Plastic_Modulus;
    } else if (type == 4) {
        a = (d * d - di * di) * pi * 0.25;
        inertia = (korva::pow(d, 4) - korva::pow(di, 4)) * pi / 64.0;
        // The plastic modulus of a solid circle is d^3 / 6, so the pipe is the outer less the
        // inner one. A diameter of 12 with a 0.5 wall gives (1728 - 1331) / 6, about 66.2.
        z = korva::pow(d, 3) / 6.0 - korva::pow(di, 3) / 6.0;
    } else {
        // Two flanges and the clear web, with no fillets: bf = dh = 12, tf = 0.5 and tw = 0.4 give
        // 12 + 4.4 = 16.4.
        a = 2 * bf * tf + tw * (dh - 2 * tf);
        if (type == 15) {
            // Full rectangle less the two spaces beside the web, which are bf - tw wide together
            // and as high as the clear web.
            inertia = bf * korva::pow(dh, 3) / 12.0 - (bf - tw) * korva::pow(dh - 2 * tf, 3) / 12.0;
            // The flange term is the area of both flanges times their distance from mid-depth, the
            // web term tw * h^2 / 4 with h the clear height. The same shape gives 69 + 12.1 =
            // 81.1.
            z = (dh - tf) * 0.5 * (2 * bf * tf) + (dh - 2 * tf) * (dh - 2 * tf) * (2 * tw) * 0.125;
        } else {
            inertia = 2 * tf * korva::pow(bf, 3) / 12.0 + (dh - 2 * tf) * korva::pow(tw, 3) / 12.0;
            // Bent about the weak axis, each flange adds tf * bf^2 / 4 and the web, lying along
            // the axis, almost nothing: 36 + 0.44 for the same shape.
            z = tf * bf * bf * 0.5 + (dh - 2 * tf) * tw * tw * 0.25;
        }
    }
    Dimensions_Title(Steel_Title(type, pipe), 45);
    Dimensions_Length_Line(ps.Section_Length, 12);
    if (pipe) {
        Value_Line("Outer Diameter of Pipe", d, len);
        Value_Line("Pipe Wall Thickness", t, len);
    } else {
        Value_Line("Flange Width       ", bf, len);
        Value_Line("Section Depth      ", dh, len);
        Value_Line("Flange Thickness   ", tf, len);
        Value_Line("Web Thickness      ", tw, len);
    }
    const std::string stress = Section_Label(kLabelStress);
    // Steel piles keep their yield stress and modulus in the casing fields, and this line serves
    // pipes and H shapes alike.
    Value_Line("Yield Stress of Pipe", sc.CasingFy, stress);
    Value_Line("Elastic Modulus", sc.CasingE, stress);
    Value_Line("Cross-sectional Area", a, Section_Label(kLabelArea));
    Value_Line("Moment of Inertia", inertia, Section_Label(kLabelInertia));
    Value_Line("Elastic Bending Stiffness", sc.CasingE * inertia, unit_labels.UnitEI);
    Value_Unit_Line("Plastic Modulus, Z", z, len + "^3");
    // No conversion is applied, so the label must name the module's stress times length cubed. A
    // yield stress of 50 and a modulus of 66.17 give about 3308.
    Value_Unit_Line("Plastic Moment Capacity = Fy Z", sc.CasingFy * z, Trim_Right(unit_labels.UnitMoment8));
}

void Print_Prestressed_Dimensions(const Pile_Section& ps) {
    const int type = ps.i_Section_Type;
    // One field holds the main outer size: the diameter of round piles and the width of square and
    // octagonal ones.
    const double w = ps.Section_Diameter;
    switch (type) {
        case 5:
            Dimensions_Title("Dimensions and Properties of Circular Prestressed Pile:", 55);
            Dimensions_Length_Line(ps.Section_Length, 12);
            Value_Line("Diameter", w, Input_Length_Unit());
            break;
        case 6:
            Dimensions_Title("Dimensions and Properties of Hollow Core Circular Prestressed Pile:", 67);
            Dimensions_Length_Line(ps.Section_Length, 12);
            Length_F_Line("Outside Diameter", w);
            Length_F_Line("Inside Diameter ", ps.Void_Diameter);
            Report_Blank_Lines(1);
            break;
        case 7:
            Dimensions_Title("Dimensions of Square Prestressed Pile Section:", 46);
            // The square and octagonal piles write their length in width 10, matching the F10.3 of
            // the lines below; the round ones use 12.
            Dimensions_Length_Line(ps.Section_Length, 10);
            Length_F_Line("Pile Width    ", w);
            Length_F_Line("Corner Chamfer", ps.Corner_Chamfer);
            Report_Blank_Lines(1);
            break;
        case 8:
            Dimensions_Title("Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:", 78);
            Dimensions_Length_Line(ps.Section_Length, 10);
            Length_F_Line("Pile Width", w);
            Length_F_Line("Corner Chamfer", ps.Corner_Chamfer);
            // Sets the void apart from the outer dimensions; the hollow octagonal pile prints its
            // void directly below the width.
            Report_Blank_Lines(1);
            Length_F_Line("Inside Void Diameter", ps.Void_Diameter);
            break;
        case 9:
            Dimensions_Title("Dimensions and Properties of Octagonal Prestressed Pile:", 56);
            Dimensions_Length_Line(ps.Section_Length, 10);
            Length_F_Line("Pile Width", w);
            break;
        case 10:
            Dimensions_Title("Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:", 81);
            Dimensions_Length_Line(ps.Section_Length, 10);
            Length_F_Line("Pile Width", w);
            Length_F_Line("Inside Void Diameter", ps.Void_Diameter);
            break;
        default: break;
    }
}

}  // namespace korva
