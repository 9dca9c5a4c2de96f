/*
 * Declares the shared state of a section computation: geometry and bars, areas and stresses by
 * slice, forces and moments by material, and the resulting curves. Related lists run in parallel,
 * so one index means the same vertex, bar, slice or thrust across them. Capacities are fixed, and
 * separate counts tell how much of a list is in use. Numbered_Codes fills the code sets both as
 * initial values and when a run stores them again. Curves of the current section are ordered by
 * point and then thrust, while the run-wide tables put the point last.
 */
#pragma once
// Records of section mechanics. The working records hold the one section being
// computed and are overwritten by the next; only the run-wide moment-EI
// tables (and the capacities in the pile-section input) outlive a section.
#include <string>

#include "common/array.h"
#include "common/marked_array.h"

namespace korva {

inline constexpr int kNumSlices = 100;
// Both the per-section curves and the run-wide tables are sized by this, so the two can hold the
// same number of points.
inline constexpr int kMaxCurvePoints = 150;
inline constexpr int kMaxThrusts = 100;
// One capacity serves outline vertices, core centres, bars and H-pile vertices alike; a count of
// any of these must stay within 300.
inline constexpr int kMaxPointList = 300;
inline constexpr int kMaxStations = 12;

// The code sets are constants: each named code holds its own number. They are
// valid from process start and the run stores them again at every start.
template <int N>
constexpr Array1<int, N> Numbered_Codes() {
    // The braces zero the array first, as a constexpr function needs before C++20. The loop then
    // stores k at offset k - 1, so N = 3 gives 1, 2, 3 and code k is read back at subscript k.
    Array1<int, N> codes{};
    for (int k = 1; k <= N; ++k) codes.v[static_cast<std::size_t>(k - 1)] = k;
    return codes;
}

// NSLICE, NSLICE_Real and NCURVPTS repeat the capacities as run-time values. The arrays are sized
// by the constants, so raising one of these members alone would let loops run past the storage.
// NSLICE_Real is a literal and must be changed by hand together with kNumSlices.
struct Section_Model_Codes {
    int NSLICE = kNumSlices;
    double NSLICE_Real = 100.0;
    int NCURVPTS = kMaxCurvePoints;
    int i_Section_Units = 0;
    Array1<int, 7> Concrete_Model_Codes = Numbered_Codes<7>();
    Array1<int, 3> Material_Class_Codes = Numbered_Codes<3>();
    int i_Steel_Model = 0;
    Array1<int, 9> Steel_Model_Codes = Numbered_Codes<9>();
    int i_Section_Config = 0;
    Array1<int, 17> Section_Config_Codes = Numbered_Codes<17>();
};
extern Section_Model_Codes section_model_codes;

// Stores the constant code sets; called by the run at every start.
void Set_Section_Model_Codes();

using Point_List = Array1<double, kMaxPointList>;
using Slice_Values = Array1<double, kNumSlices>;

// Outline and core coordinates have Transformed counterparts of equal capacity. Keeping both lets
// coordinates be turned for another load angle from the originals, without piling one rotation on
// another.
struct Section_Outline {
    bool b_Tapered = false;
    int i_NumOutlineVertices = 0;
    int i_NumStations = 0;
    int i_NumCores = 0;
    Point_List OutlineX;
    Point_List OutlineY;
    Point_List CoreCentreX;
    Point_List CoreCentreY;
    Array1<double, kMaxStations> StationDepth;
    Array1<double, kMaxStations> StationWidth;
    Array1<double, kMaxStations> CoreDiameter;
    Array1<double, kMaxStations> CoreFlangeWidth;
    Array1<double, kMaxStations> CoreDepth;
    Point_List TransformedCoreX;
    Point_List TransformedCoreY;
    Point_List TransformedOutlineX;
    Point_List TransformedOutlineY;
    // Stations along the section passed to the set-up; only the first is used.
    Array1<double, kMaxStations> StationPosition;
};
extern Section_Outline section_outline;

// The string labels make this record not trivially copyable, and it is small, so Reset_To_Initial
// destroys and rebuilds it in place, which also frees the heap storage of the labels.
struct Current_Section_Properties {
    double rd_Depth = 0.0;
    double rd_Width = 0.0;
    double SectionYMin = 0.0;
    double SectionYMax = 0.0;
    double SliceThickness = 0.0;
    double TotalConcreteArea = 0.0;
    double TotalRebarArea = 0.0;
    Array1<std::string, 6> SectionUnitLabels;
    double AggregateSize = 0.0;
    double fc = 0.0;
    double CoreConcreteFc = 0.0;
    int i_Concrete_Model = 0;
    int i_Core_Concrete_Model = 0;
    int i_Material_Class = 0;
    bool b_FillCoreWithConcrete = false;
    double ConcreteTensileStrength = 0.0;
    double Ec = 0.0;
    double CrackingStrain = 0.0;
    double RebarStressThreshold = 0.0;
    double NetConcreteArea = 0.0;
    double StrainAtPeakStress = 0.0;
    double ConcretePrestrain = 0.0;
    // Rotation into the bending frame by columns: cos, sin, -sin, cos.
    Array1<double, 4> RotationCoefficients;
};
extern Current_Section_Properties current_section_properties;

// Indices of SectionUnitLabels.
inline constexpr int kLabelLength = 1;
inline constexpr int kLabelStress = 2;
inline constexpr int kLabelForce = 3;
inline constexpr int kLabelCurvature = 4;
inline constexpr int kLabelArea = 5;
// Label indices run from 1 to 6, the extent of SectionUnitLabels; another label needs a larger
// array as well as a new index.
inline constexpr int kLabelInertia = 6;

// Position, diameter and area of a bar share one index from 1 to NumBars, and the Transformed
// lists follow the same numbering. Reordering one list means reordering them all.
struct Section_Bars {
    Point_List BarX;
    Point_List BarY;
    Point_List BarDiameter;
    Point_List BarArea;
    double SingleBarArea = 0.0;
    double Cover = 0.0;
    double RebarE = 0.0;
    double RebarFy = 0.0;
    double PrestressForce = 0.0;
    double PrestressLossFraction = 0.0;
    double StrandArea = 0.0;
    int NumBars = 0;
    bool b_BarsOnCircle = false;
    bool b_BarsRectangular = false;
    bool b_CageOffset = false;
    Point_List TransformedBarX;
    Point_List TransformedBarY;
};
extern Section_Bars section_bars;

struct Steel_Components {
    double SteelInitialStrain = 0.0;
    double TotalBarArea = 0.0;
    double CasingE = 0.0;
    double CasingFy = 0.0;
    double CasingWallThickness = 0.0;
    double CasingArea = 0.0;
    double SteelPartArea = 0.0;
    double CoreSteelE = 0.0;
    double CoreSteelFy = 0.0;
    double CoreWallThickness = 0.0;
    double WebThickness = 0.0;
    double FlangeThickness = 0.0;
    Point_List HPileX;
    Point_List HPileY;
    int i_NumHPileVertices = 0;
    Point_List TransformedHPileX;
    Point_List TransformedHPileY;
    double CoreSteelArea = 0.0;
    // Slice lists start at 1, so the initial 0 in these four bounds is not a slice number and must
    // not be used as a subscript.
    int i_HPileTopSlice = 0;
    int i_HPileBottomSlice = 0;
    int i_CoreTopSlice = 0;
    int i_CoreBottomSlice = 0;
};
extern Steel_Components steel_components;

// Index k refers to the same slice in every list here. There is a single strain per slice but a
// separate area, stress and force for the different materials, so materials at one level strain
// together while each follows its own stress law.
struct Slice_Model {
    Slice_Values CoverSliceArea;
    Slice_Values ConfinedSliceArea;
    Slice_Values ConcreteSliceArea;
    Slice_Values RebarSliceArea;
    Slice_Values CasingSliceArea;
    Slice_Values CoreSliceArea;
    Slice_Values CoreConcreteSliceArea;
    Slice_Values SliceCentroid;
    Slice_Values SliceStrain;
    Slice_Values HPSliceArea;
    // Runs from 0 to 100, one entry more than the 100 slices, whereas the other lists run from 1
    // to 100. A loop over the slices therefore does not cover this list.
    Array1<double, kNumSlices + 1, 0> SliceY;
    Slice_Values ConcreteStress;
    Slice_Values ConcreteForce;
    Slice_Values CoreConcreteStress;
    Slice_Values CoreConcreteForce;
    Slice_Values ConfinedStress;
    Slice_Values CoverStress;
    Slice_Values ConfinedForce;
    Slice_Values CoverForce;
    Slice_Values RebarStress;
    Slice_Values RebarForce;
    Slice_Values CasingStress;
    Slice_Values CasingForce;
    Slice_Values CoreStress;
    Slice_Values CoreForce;
};
extern Slice_Model slice_model;

struct Confinement_Parameters {
    double ConfinedStrength = 0.0;
    double ConfinedPeakStrain = 0.0;
    double ConfinedCurveExponent = 0.0;
    double ConfinedUltimateStrain = 0.0;
    double BarUltimateStrain = 0.0;
    double BarUltimateStressRatio = 0.0;
    double BarHardeningStrain = 0.0;
    bool b_StrainHardening = false;
};
extern Confinement_Parameters confinement_parameters;

// Marked by thrust, so that bringing the tables back to their initial value
// writes only the curves computed since.
using Curve_Table = Marked_Array2<double, kMaxCurvePoints, kMaxThrusts>;
using Curve_Letters = Marked_Array2<char, kMaxCurvePoints, kMaxThrusts>;

// Subscripts are point first, thrust second: MC_Moment(3, 2) is the third point of the second
// thrust's curve. One table of doubles alone takes 150 x 100 x 8 = 120,000 bytes, above
// kRemadeRecordBytes, so the record must not be rebuilt through a stack copy.
struct Moment_Curvature_Tables {
    Array1<double, kMaxThrusts> MC_Thrust;
    int MC_Num_Thrusts = 0;
    Array1<double, kMaxThrusts> MC_Load_Angle;
    Curve_Table MC_Curvature;
    Curve_Table MC_Moment;
    Curve_Table MC_EI;
    Curve_Table MC_NA_Depth;
    Curve_Table MC_Max_Comp_Strain;
    Curve_Table MC_Bottom_Strain;
    Curve_Table MC_Bar_Strain;
    Curve_Table MC_Peak_Concrete_Stress;
    Curve_Table MC_Peak_Confined_Stress;
    Curve_Table MC_Peak_Cover_Stress;
    // Cleared for every section: marked by thrust, so that the clear writes
    // only the curves earlier sections computed.
    Marked_Array2<double, kMaxCurvePoints, kMaxThrusts> MC_Peak_Rebar_Stress;
    Curve_Table MC_Peak_Casing_Stress;
    Curve_Table MC_Peak_Core_Stress;
    // Single characters indexed like the numeric tables, so a letter belongs to the curve point
    // with the same two subscripts.
    Curve_Letters MC_Msg_Cracked;
    Curve_Letters MC_Msg_Yield;
    Curve_Letters MC_Msg_Tension;
    // Curves may differ in length: points past this count, kept for each thrust, are not part of
    // that thrust's curve.
    Array1<int, kMaxThrusts> MC_Num_Points;
    Array1<double, kMaxThrusts> MC_Mn;
    Array1<double, kMaxThrusts> MC_Strain_at_Mn;
    int i_MC_Mode = 0;
};
extern Moment_Curvature_Tables moment_curvature_tables;

// The curve, thrust and angle cursors start at 1 because the tables they index are 1-based. Forces
// and moments are kept by material beside the total, so a contribution added for a new material
// needs its own pair here and a share in the total.
struct Section_Results_State {
    int i_curve = 1;
    int i_Thrust = 1;
    int i_Angle = 1;
    double Total_Axial_Force = 0.0;
    double Concrete_Force = 0.0;
    double Rebar_Force = 0.0;
    double Casing_Force = 0.0;
    double Core_Force = 0.0;
    double Core_Concrete_Force = 0.0;
    double HPile_Force = 0.0;
    double Confined_Core_Force = 0.0;
    double Cover_Force = 0.0;
    double Concrete_Moment = 0.0;
    double Rebar_Moment = 0.0;
    double Casing_Moment = 0.0;
    double Core_Moment = 0.0;
    double Core_Concrete_Moment = 0.0;
    double HPile_Moment = 0.0;
    double Confined_Core_Moment = 0.0;
    double Cover_Moment = 0.0;
    double Axial_Compression_Capacity = 0.0;
    double Axial_Tension_Capacity = 0.0;
    double Cracking_Load = 0.0;
    double NA_Depth = 0.0;
    double NA_Estimate = 0.0;
    bool b_Stop_Curve = false;
    bool b_Concrete_Cracked = false;
    bool b_Tension_Cracked = false;
    bool b_Steel_Yielded = false;
    bool b_High_Steel_Stress = false;
    double Steel_Section_Area = 0.0;
    double Steel_Extreme_Fibre = 0.0;
    double Steel_Modulus = 0.0;
    double Steel_Yield_Stress = 0.0;
    // An ordinary writable member, not a constant: code that assigned to it would change later
    // results until the record is reset.
    double PI = 3.141592653589793;
};
extern Section_Results_State section_results_state;

// Holds the curves of up to 20 sections, subscripted by section, thrust and point, so a curve
// copied from the per-section tables has its last two subscripts swapped: (point, thrust) becomes
// (section, thrust, point). Point counts and Mn are kept by section and thrust, but MEI_Thrust has
// no section subscript, so all sections must use the same thrusts in the same order.
struct Nonlinear_EI_Tables {
    Marked_Array3<double, 20, kMaxThrusts, kMaxCurvePoints> MEI_Curvature;
    Marked_Array3<double, 20, kMaxThrusts, kMaxCurvePoints> MEI_EI;
    Marked_Array3<double, 20, kMaxThrusts, kMaxCurvePoints> MEI_Moment;
    Array2<int, 20, kMaxThrusts> i_MEI_Num_Points;
    Array2<double, 20, kMaxThrusts> MEI_Mn;
    Array1<double, kMaxThrusts> MEI_Thrust;
    int i_MEI_Num_Thrusts = 0;
};
extern Nonlinear_EI_Tables nonlinear_ei_tables;

}  // namespace korva
