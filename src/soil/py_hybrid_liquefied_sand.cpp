// Hybrid p-y curves of liquefied sand after Franke and Rollins (2013) at a
// site: the checks of the values, the curve
// (hybrid_liquefied_sand_curve.cpp), its modulus or its points, and the
// heading of its printed block with the note that closes the layer's curves.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "soil/hybrid_liquefied_sand_curve.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/sand_site.h"

namespace korva {

namespace {

// The note on how the two curves make the last printed curve of the layer.
void Add_Closing_Note(PY_Heading& h, int shape_case, bool us) {
    // The texts say "detailed above", so they rely on Hybrid_Heading having listed the
    // intersection points for the same shape_case. Case 5 takes the default and gets no note.
    switch (shape_case) {
        case 1:
            Add_PY_Text(h, "NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
            Add_PY_Text(h, "because it underlies the residual stress curve.");
            break;
        case 2:
            Add_PY_Text(h, "NOTE: The lower section of the p-y curve is defined by dilative curve for ");
            Add_PY_Text(h, "liquefied sand and the upper section is defined by residual stress curve.");
            Add_PY_Text(h, "The intersection point of the two curves is detailed above.");
            break;
        case 3:
            Add_PY_Text(h, "NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
            // 150 mm / 25.4 = 5.906 inches, the same limit in both texts.
            Add_PY_Text(h, us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                              : "curve at a pile displacement less than 0.150 meters (150 mm).");
            Add_PY_Text(h, "The intersection point of the two curves is detailed above.");
            break;
        case 4:
            for (const char* line : {"NOTE: The dilative and residual stress curves used to compute this p-y curve ",
                                     "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
                                     "two curves. The first section of the p-y curve is defined by the dilative ",
                                     "curve for liquefied sand, the middle section of the p-y curve is defined by ",
                                     "the parabolic section of the residual strength curve, and the upper section ",
                                     "of the p-y curve is defined by the peak strength of the dilative curve for ",
                                     "liquefied sand. The intersection points of the two curves are detailed above."})
                Add_PY_Text(h, line);
            break;
        default: break;
    }
}

// A length of the curve (metres) in the run's unit: inches in a US
// customary run.
void Add_Length(PY_Heading& h, std::string label, double metres, bool us) {
    // The curve is held in metres whatever the run's unit: 0.15 m prints as 5.90551 in, or as
    // 0.15000 in SI.
    if (us)
        Add_PY_Value(h, std::move(label), metres * (1.0 / 0.0254), 5, "in");
    else
        Add_PY_Value(h, std::move(label), metres, 5, PY_Unit::Length);
}

// A force per length of the curve (kN/m) in the run's unit.
void Add_Force(PY_Heading& h, std::string label, double kN, bool us) {
    if (us)
        Add_PY_Value(h, std::move(label), kN * kHybridLbPerInPerKNPerM, 3, "lb/in");
    else
        Add_PY_Value(h, std::move(label), kN, 3, PY_Unit::Force_Per_Length);
}

// Builds the block from top to bottom, so the order of the calls is the order of the report. Site
// values arrive in the run's unit and curve values in metres and kN/m, which is why the two groups
// are converted differently.
void Hybrid_Heading(const PY_Site& s, const PY_Parameters& p, const Hybrid_Liquefied_Sand_Curve& c, PY_Heading& h) {
    const bool us = PY_US_Units(s);
    // The title is underlined, with no blank line between.
    h.title.clear();
    Add_PY_Text(h, "");
    Add_PY_Text(h, "");
    Add_PY_Text(h, "p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    // Sixty dashes match the sixty characters of the title above; a new title needs a new count.
    Add_PY_Text(h, std::string(60, '-'));
    Add_PY_Text(h, "");
    // Both labels are set directly because here the depth wording comes before the model name and
    // carries no unit, an order Set_PY_Plot_Labels cannot produce.
    h.line7 = "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ";
    h.line8_tail = us ? "y(in), p(lb/in), hybrid model for liquefied sand"
                      : "y(m), p(kN/m), hybrid model for liquefied sand";
    Add_PY_Value(h, "Depth of top of Layer " + Format_I0(s.layer) + " below pile head", PY_Long_Length(s, s.layer_top),
                 3, PY_Unit::Long_Length);
    if (us) {
        // Inches to feet by way of metres: 120 * 0.0254 / 0.3048 = 10.000.
        Add_PY_Value(h, "Depth of p-y curve below pile head", s.xv * 0.0254 / 0.3048, 3, "ft");
        Add_PY_Value(h, "Depth of p-y curve below ground surface", s.z0 * 0.0254 / 0.3048, 3, "ft");
    } else {
        Add_PY_Value(h, "Depth of p-y curve below pile head", s.xv, 3, PY_Unit::Length);
        Add_PY_Value(h, "Depth of p-y curve below ground surface", s.z0, 3, PY_Unit::Length);
    }
    if (s.layer != 1) Add_PY_Value(h, "Normalized depth below ground surface in meters", c.zn, 3, "m");
    if (us)
        Add_PY_Value(h, "Pile Diameter", s.b, 3, "in");
    else
        Add_PY_Value(h, "Pile Diameter", s.b * 1000.0, 3, PY_Unit::Short_Length);
    Add_PY_Value(h, "Pile Diameter in meters", c.b_m, 3, "m");
    if (us) {
        Add_PY_Value(h, "Average Effective Unit Weight", s.gamma, 5, "pci");
        // A cubic foot holds 1728 cubic inches, so 0.03 pci prints as 51.840 pcf.
        Add_PY_Value(h, "Average Effective Unit Weight", s.gamma * 1728.0, 3, "pcf");
    } else {
        Add_PY_Value(h, "Average Effective Unit Weight", s.gamma, 5, PY_Unit::Subgrade_Modulus);
    }
    // A strength entered directly gets neither line. In a US run the strength is in psi and 144
    // square inches per square foot make it psf: 2 psi prints as 288.0000.
    if (p.residual_from_blow_count) {
        Add_PY_Value(h, "Input value for SPT blowcount (N1)60-cs", p.blow_count, 1, us ? "bl/ft" : "bl/0.3 m");
        Add_PY_Value(h, "Computed value for residual shear strength",
                     us ? 144.0 * p.residual_strength : p.residual_strength, 4, us ? "psf" : "kPa");
    }
    Add_PY_Value(h, c.eps50_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                 c.eps50, 4);
    const Liquefied_Sand_Law& L = c.law;
    // Six fixed decimals would leave a small coefficient few digits: 0.0000123 would show as
    // 0.000012. The exponent form keeps five decimals of the mantissa; zero takes this branch too.
    if (L.A <= 0.0001)
        Add_PY_Field(h, "A Coefficient ", L.A, PY_Form::ES, 12, 5);
    else
        Add_PY_Value(h, "A Coefficient ", L.A, 6);
    Add_PY_Value(h, "B Coefficient ", L.B, 6);
    Add_PY_Value(h, "C Coefficient ", L.C, 6);
    Add_PY_Value(h, "Diameter Factor Pd", L.Pd, 6);
    Add_Length(h, "Y50 on Residual Curve", c.y50, us);
    Add_Length(h, "Yu on Residual Curve", c.Yr, us);
    Add_Force(h, "Pu on Residual Curve", c.pu_r, us);
    Add_Length(h, "Yu on Dilative Curve ", c.Yd, us);
    Add_Force(h, "Pu on Dilative Curve", c.Pcap, us);
    const char* const count = "Number of intersection points between curves";
    // The intersection fields depend on the case: yi and pi hold the crossing of case 2, yx and px
    // that of case 3, and case 4 uses both pairs in that order. Cases 1 and 5 print a count of
    // zero and no point.
    switch (c.shape_case) {
        case 1:
        case 5: Add_PY_Field(h, count, 0, PY_Form::I, 12, 0); break;
        case 2:
        case 3:
            Add_PY_Field(h, count, 1, PY_Form::I, 12, 0);
            Add_Length(h, "Intersection point y_i ", c.shape_case == 2 ? c.yi : c.yx, us);
            Add_Force(h, "Intersection point p_i ", c.shape_case == 2 ? c.pi : c.px, us);
            break;
        case 4:
            Add_PY_Field(h, count, 2, PY_Form::I, 12, 0);
            Add_Length(h, "First intersection point y_1i ", c.yi, us);
            Add_Force(h, "First intersection point p_1i ", c.pi, us);
            Add_Length(h, "Second intersection point y_2i ", c.yx, us);
            Add_Force(h, "Second intersection point p_2i ", c.px, us);
            break;
        default: break;
    }
    // Like the other strengths and deflections listed here, this is the curve before the p- and
    // y-multipliers, which act only on the table of points.
    Add_PY_Value(h, "Upper limit for Pu", c.Pcap * (us ? kHybridLbPerInPerKNPerM : 1.0), 3, PY_Unit::Force_Per_Length);
    Add_PY_Multipliers(h, s, 5);
    Add_PY_Text(h, "");
    if (s.layer != 1) {
        Add_PY_Text(h, "The depth of the p-y curve was normalized to the initial vertical stress divided ");
        Add_PY_Text(h, us ? "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)"
                          : "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        Add_PY_Text(h, "");
    }
    // zn is in metres in both unit systems, so one limit serves both; 6.0 / 0.3048 gives the 19.69
    // feet of the text. Exactly 6.0 does not warn. The test must agree with the one in
    // PY_Hybrid_Liquefied_Sand that raises the status warning.
    if (c.zn > 6.0) {
        Add_PY_Text(h, "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        Add_PY_Text(h, us ? "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)"
                          : "of 6.0 meters recommended by Rollins, et al. (2005)");
        Add_PY_Text(h, "");
    }
    // Marks the place of the points: what is added after this call, including the closing note,
    // prints below the table.
    Add_PY_Table(h);
    Add_PY_Text(h, "");
    // Only the layer's last curve carries the note, and it describes the shape of that curve
    // alone.
    if (s.point == s.last_point) Add_Closing_Note(h, c.shape_case, us);
}

}  // namespace

// Checks the site, builds the curve once without multipliers, then answers with either a modulus
// or 17 points, and adds the heading only for a printed block. An unusable site returns before the
// curve is built, leaving the reason in curve.status.
void PY_Hybrid_Liquefied_Sand(const PY_Site& s, const PY_Parameters& p, PY_Kept_Curve&, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    if (!Liquefied_Site_Usable(s, curve.status)) return;
    const bool us = PY_US_Units(s);
    // Values go in as the run holds them, with the us flag telling their unit; the multipliers
    // stay out and are applied to the results below.
    Hybrid_Liquefied_Sand_Input in;
    in.z = s.z0;
    in.gamma = s.gamma;
    in.b = s.b;
    in.eps50 = p.eps50;
    in.residual.S = p.residual_strength;
    in.residual.N = p.blow_count;
    in.residual.from_blow_count = p.residual_from_blow_count;
    in.below_first_layer = s.layer != 1;
    in.us = us;
    const Hybrid_Liquefied_Sand_Curve c = Build_Hybrid_Liquefied_Sand_Curve(in);
    // The curve is entered at the deflection without its y-multiplier, and by size only, so both
    // directions give the same modulus: y = -0.5 with ym = 2 looks up 0.25.
    if (Give_PY_Modulus(s, curve,
                        [&] { return Hybrid_Liquefied_Sand_Modulus(c, std::fabs(s.y) / s.ym, s.pm, s.ym, us); }))
        return;
    const double length = us ? 1.0 / 0.0254 : 1.0;  // metres to the run's unit
    const double force = us ? kHybridLbPerInPerKNPerM : 1.0;
    // Points count from 1. The load is read at the unscaled y in metres, and the multipliers act
    // afterwards: in a US run with ym = 2 and pm = 0.5, y = 0.0254 m is stored as 2 inches with
    // half the load found at 0.0254 m. Passing the scaled y to the load function would apply ym
    // wrongly.
    for (int j = 1; j <= 17; ++j) {
        const double y = Hybrid_Liquefied_Sand_Print_Deflection(c, j);
        curve.y(j) = s.ym * y * length;
        curve.p(j) = s.pm * (Hybrid_Liquefied_Sand_p_kN(c, y) * force);
    }
    curve.num_points = 17;
    // Callers wanting points without a block stop here, with the count already set and no depth
    // warning added.
    if (s.want != PY_Want::Block) return;
    // Below the depth of the published tests the printed curve warns.
    if (c.zn > 6.0) Add_PY_Warning(curve.status, kHybridCurveTooDeepWarning);
    Hybrid_Heading(s, p, c, curve.heading);
}

}  // namespace korva
