#pragma once
// Pile sections along the pile as read from the SECTIONS input, completed by
// section mechanics; and the pile property points derived from them.
//
// The input side and the section-mechanics side of the engine grew up with
// different names for several of these values (the reader speaks of
// `Concrete_Strength`, the mechanics of `Concrete_Fc`). Where both names
// denote one scalar they share one storage through an anonymous union, so a
// value can never exist in two versions. The top/bottom group of elastic
// sections is kept twice (scalars for the reader, the two-slot group for the
// pile model and mechanics); the section reader always writes both forms
// together and nothing else writes either.
#include "common/array.h"
#include "common/marked_array.h"
#include "common/record_text.h"

namespace korva {

inline constexpr int kMaxSections = 20;
inline constexpr int kMaxBars = 300;
inline constexpr int kMaxStrands = 150;
inline constexpr int kMaxConcreteCurvePoints = 100;
inline constexpr int kMaxUserCurves = 100;
inline constexpr int kMaxUserCurvePoints = 150;

// One entry per bar or strand; x and y from the centre of the section.
struct Bar_Layout_Input {
    Array1<double, kMaxBars> diameter;
    Array1<double, kMaxBars> area;
    Array1<double, kMaxBars> x;
    Array1<double, kMaxBars> y;
};

// Values at the top (1) and bottom (2) of a section. Dimension1 is the depth
// of a rectangle, H or AISC shape, or the wall thickness of a pipe; Width the
// width, diameter, flange width or pipe diameter.
struct Elastic_Properties_Top_Bottom {
    Array1<double, 2> Dimension1;
    Array1<double, 2> FlangeThickness;
    Array1<double, 2> WebThickness;
    Array1<double, 2> Modulus;
    Array1<double, 2> Width;
    Array1<double, 2> Area;
    Array1<double, 2> Inertia;
};

// Moment-EI curves given by the user (type 13); point index runs fastest.
struct User_M_EI_Curves {
    int i_User_Curves = 0;
    Array1<int, kMaxUserCurves> i_User_Curve_Points;
    Array1<double, kMaxUserCurves> User_Curve_Thrust;
    // Nearly all of a section's storage: marked, so that clearing a section
    // writes only the curves an earlier run gave it.
    Marked_Array2<double, kMaxUserCurvePoints, kMaxUserCurves> User_Curve_Moment;
    Marked_Array2<double, kMaxUserCurvePoints, kMaxUserCurves> User_Curve_EI;
    Marked_Array2<double, kMaxUserCurvePoints, kMaxUserCurves> User_Curve_Curvature;
    // Same values as Pile_Section::b_Moment_vs_EI / b_Moment_vs_Curvature.
    bool b_Curves_Moment_EI = false;
    bool b_Curves_Moment_Curvature = false;
};

struct Pile_Section {
    // ---- identity and geometry
    int i_Section_Type = 0;
    double Section_Length = 0.0;
    double Section_Top_Depth = 0.0;
    double Section_Bottom_Depth = 0.0;
    double Section_Width = 0.0;
    double Section_Depth = 0.0;
    double Section_Diameter = 0.0;
    double Corner_Chamfer = 0.0;
    double Void_Diameter = 0.0;
    int i_Elastic_Shape = 0;
    bool b_Section_Tapered = false;

    // ---- steel of casing, pipe, H or AISC section
    union {
        double Section_Steel_Fy = 0.0;
        double Steel_Yield_Stress;
    };
    union {
        double Section_Steel_E = 0.0;
        double Steel_Modulus;
    };
    union {
        double Casing_Thickness = 0.0;
        double Steel_Wall_Thickness;
    };

    // ---- core of a type-3 section
    double Core_Outside_Diameter = 0.0;
    union {
        double Core_Thickness = 0.0;
        double Core_Wall_Thickness;
    };
    union {
        double Core_Steel_Fy = 0.0;
        double Core_Yield_Stress;
    };
    union {
        double Core_Steel_E = 0.0;
        double Core_Modulus;
    };
    int i_Core_Type = 0;
    union {
        bool b_Core_Pipe = false;
        bool b_Core_Is_Pipe;
    };
    bool b_Core_Filled = false;
    int i_AISC_Shape_Code = 0;
    int i_AISC_Second_Code = 0;
    Record_Text AISC_Section_Type;
    Record_Text AISC_Section_Name;
    union {
        double Core_AISC_Inertia = 0.0;
        double Core_Inertia;
    };
    union {
        double Core_AISC_Area = 0.0;
        double Core_Area;
    };
    double Core_Section_Modulus = 0.0;
    // Section modulus of an AISC section (types 17, 18).
    union {
        double AISC_Plastic_Modulus = 0.0;
        double Steel_Section_Modulus;
    };

    // ---- concrete
    union {
        double Concrete_Fc = 0.0;
        double Concrete_Strength;
    };
    union {
        double Max_Aggregate_Size = 0.0;
        double Aggregate_Size;
    };
    bool b_Default_Tensile_Strength = false;
    double Concrete_Tensile_Strength = 0.0;
    bool b_User_Concrete_Curve = false;
    int i_Concrete_Curve_Points = 0;
    Array1<double, kMaxConcreteCurvePoints> Concrete_Curve_First;
    Array1<double, kMaxConcreteCurvePoints> Concrete_Curve_Second;

    // ---- longitudinal reinforcement
    bool b_Rebar_Same_As_Above = false;
    union {
        double Rebar_Fy = 0.0;
        double Rebar_Yield_Stress;
    };
    // Modulus of the bars, or of the strands (set from the strand type).
    union {
        double Rebar_Elastic_Modulus = 0.0;
        double Rebar_Modulus;
    };
    int i_Num_Bundles = 0;
    int i_Bars_Per_Bundle = 0;
    int i_Bundles_Along_Width = 0;
    int i_Bundles_Along_Depth = 0;
    int i_Bar_Size_Code = 0;
    int i_Num_Bars = 0;
    union {
        double Uniform_Bar_Diameter = 0.0;
        double Bar_Diameter;
    };
    union {
        double Uniform_Bar_Area = 0.0;
        double Bar_Area;
    };
    // Clear cover over the bars (inside the casing for types 2 and 3).
    union {
        double Concrete_Cover = 0.0;
        double Rebar_Cover;
    };
    union {
        double Cage_Offset = 0.0;
        double Rebar_Cage_Offset;
    };
    bool b_Rebar_Circle = false;
    union {
        bool b_Rebar_Rectangle = false;
        bool b_Rebar_Rectangular;
    };
    Array1<int, kMaxBars> i_Bar_Size_Codes;
    Bar_Layout_Input Bar_Layout;

    // ---- strain hardening of the longitudinal bars
    bool b_Strain_Hardening = false;
    union {
        double Bar_Fsu_Fy_Ratio = 0.0;
        double Ultimate_To_Yield_Ratio;
    };
    union {
        double Bar_Strain_Hardening_Start = 0.0;
        double Hardening_Onset_Strain;
    };
    union {
        double Bar_Ultimate_Strain = 0.0;
        double Ultimate_Bar_Strain;
    };

    // ---- confinement
    bool b_Confined = false;
    // Confinement type code as read: odd means spiral, even hoops.
    union {
        int b_Spiral = 0;
        int ib_Spiral_Confinement;
    };
    int i_Confinement_Second_Code = 0;
    union {
        int i_Num_Confining_Bars = 0;
        int i_Num_Confinement_Bars;
    };
    union {
        int i_Confining_Bars_Width = 0;
        int i_Confinement_Legs_1;
    };
    union {
        int i_Confining_Bars_Depth = 0;
        int i_Confinement_Legs_2;
    };
    union {
        double Confining_Bar_Diameter = 0.0;
        double Confinement_Bar_Diameter;
    };
    union {
        double Confining_Bar_Area = 0.0;
        double Confinement_Bar_Area;
    };
    union {
        double Confining_Fy = 0.0;
        double Confinement_Yield_Stress;
    };
    union {
        double Confining_Spacing = 0.0;
        double Confinement_Spacing;
    };

    // ---- prestressing strands
    bool b_Strands_Autopositioned = false;
    int i_Num_Strands = 0;
    int i_Strand_Type = 0;
    int i_Strand_Size = 0;
    int i_Strand_Pattern = 0;
    Array1<int, kMaxStrands> i_Strand_Size_Codes;
    // psi in every unit system.
    union {
        double Strand_Fpu = 0.0;
        double Strand_Ultimate_Strength;
    };
    double Strand_Diameter = 0.0;
    double Strand_Area = 0.0;
    double Strand_Cover = 0.0;
    bool b_Uniform_Strand_Area = false;
    union {
        double Prestress_Force = 0.0;
        double Initial_Prestress_Force;
    };
    double Prestress_Loss_Fraction = 0.0;

    // ---- elastic and elastic-plastic sections (types 11, 12; AISC area and
    // inertia of types 17, 18; flange and web of H shapes and H cores)
    double Elastic_Modulus = 0.0;
    double Elastic_Width_Top = 0.0;
    double Elastic_Width_Bottom = 0.0;
    double Elastic_Depth_Top = 0.0;
    double Elastic_Depth_Bottom = 0.0;
    double Flange_Thickness = 0.0;
    double Web_Thickness = 0.0;
    double Elastic_Area_Top = 0.0;
    double Elastic_Area_Bottom = 0.0;
    double Elastic_Inertia_Top = 0.0;
    double Elastic_Inertia_Bottom = 0.0;
    Elastic_Properties_Top_Bottom Elastic_Properties;
    // Plastic moment capacity at the top (1) and bottom (2), type 12.
    double Plastic_Moment_Top = 0.0;
    double Plastic_Moment_Bottom = 0.0;
    Array1<double, 2> Section_Plastic_Moment;
    bool b_Plastic_Moment_Given = false;

    // ---- capacities
    Array1<double, 2> Section_Shear_Capacity;  // top (1), bottom (2, type 12)
    bool b_Shear_Capacity_Given = false;

    // ---- user moment-EI curves (type 13)
    bool b_User_Curves_Input = false;
    bool b_Moment_vs_EI = false;
    bool b_Moment_vs_Curvature = false;
    User_M_EI_Curves User_Curves;

    // ---- written by section mechanics (compression positive)
    double Section_Axial_Capacity = 0.0;
    double Section_Tension_Capacity = 0.0;
};
// Marked, so that what must visit every section that may hold something
// (the unit conversion) leaves the sections no run has read untouched.
extern Marked_Array1<Pile_Section, kMaxSections> pile_section;

inline constexpr int kMaxPropPoints = 40;

// Two points per section: 2s-1 its top, 2s its bottom.
struct Pile_Property_Points {
    Array1<double, kMaxPropPoints> XPropPoint;
    Array1<double, kMaxPropPoints> WidthPropPoint;
    Array1<double, kMaxPropPoints> Dim2PropPoint;
    Array1<double, kMaxPropPoints> InertiaPropPoint;
    Array1<double, kMaxPropPoints> EModPropPoint;
    Array1<double, kMaxPropPoints> AreaPropPoint;
};
extern Pile_Property_Points pile_property_points;

}  // namespace korva
