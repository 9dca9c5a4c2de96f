#pragma once
// Records filled by the input reader. Values are in input units until the unit
// conversion that follows the input data report, in computing units after it.
#include <string>

#include "common/array.h"
#include "common/marked_array.h"
#include "common/record_text.h"
#include "records/pile_section_records.h"

namespace korva {

struct Run_Options {
    int IUNITS = 0;  // 1 US customary, 2 SI, other values generic
    int i_CodeUSCS = 1;
    int i_CodeSI = 2;
    int i_CodeEIOnly = 2;
    int i_CodeConventional = 3;
    int i_Analysis_Type = 0;
    int i_ThrustInputMode = 0;
    int IterationsLimit = 0;
    double ConvergenceTolerance = 0.0;
    double MaxDeflectionLimit = 0.0;
    int i_InteractionCode = 0;
};
extern Run_Options run_options;

struct Option_Flags {
    bool UseLRFD = false;
    bool UseLayeringCorrection = false;
    bool UseinSoilsofSameType = false;
    bool UsePYModifiers = false;
    bool UseTipShear = false;
    bool b_DistLoadOne = false;
    bool b_DistLoadAll = false;
    bool b_SoilMovementOne = false;
    bool b_SoilMovementAll = false;
    bool b_Cyclic = false;
    bool ComputeKmatrix = false;
    bool ComputePushover = false;
    bool ComputePileBuckling = false;
    bool ComputeShearCapacity = false;  // kept for the report; nothing computes with it
    bool ComputeInteraction = false;
    bool ComputeEIOnly = false;
    bool PrintPYCurves = false;
    bool PrintNarrowReport = false;
    bool PrintSummaryOnly = false;
    bool b_PrintFullReport = true;
    bool UseOpppositeDirectionLoadforBatterandSoilMovement = false;
};
extern Option_Flags option_flags;

struct Pile_Geometry {
    double PileLength = 0.0;
    double GroundSlope = 0.0;  // radians
    double PileBatter = 0.0;   // radians
    double NetSlopeAngle = 0.0;
    int i_NumPileIncrements = 0;
};
extern Pile_Geometry pile_geometry;

inline constexpr int kMaxLayers = 40;
inline constexpr int kMaxLayerSlots = 80;
inline constexpr int kMaxSoilPoints = 80;

struct Soil_Layers {
    int i_Number_of_Layers = 0;
    Array1<double, kMaxLayerSlots> XLayerTop;
    Array1<double, kMaxLayerSlots> XLayerBottom;
    Array1<int, kMaxLayerSlots> i_SoilLayer_py_Type;
    Array1<int, kMaxLayerSlots> i_TopNodeInLayer;
    Array1<int, kMaxLayerSlots> i_BottomNodeInLayer;
};
extern Soil_Layers soil_layers;

// Each property at point 2k-1 (top of layer k) and 2k (bottom), so that it is
// linear within a layer. SoilKTop/SoilKBottom are per layer, not per point.
struct Soil_Property_Profiles {
    Array1<double, kMaxSoilPoints> XStrengthPoint;
    Array1<double, kMaxSoilPoints> SoilCu;  // c; qu (psi) for WeakRock and Vuggy LS
    Array1<double, kMaxSoilPoints> SoilPhi;
    Array1<double, kMaxSoilPoints> SoilEpsilon50;
    Array1<double, kMaxLayerSlots> SoilKTop;     // k, or Eir for WeakRock, by layer
    Array1<double, kMaxLayerSlots> SoilKBottom;  // by layer
    Array1<double, kMaxSoilPoints> SoilJ;
    Array1<double, kMaxSoilPoints> SoilRQD;
    Array1<double, kMaxSoilPoints> SoilNSPT;
    Array1<double, kMaxSoilPoints> SoilQc;
    Array1<double, kMaxSoilPoints> SoilEDMT;
    Array1<double, kMaxSoilPoints> SoilEPMT;
    Array1<double, kMaxSoilPoints> SoilEs;
    Array1<double, kMaxSoilPoints> RockQu;
    Array1<double, kMaxSoilPoints> RockMi;
    Array1<double, kMaxSoilPoints> RockGSI;
    Array1<double, kMaxSoilPoints> RockNu;
    Array1<double, kMaxSoilPoints> RockEm;
    Array1<double, kMaxSoilPoints> RockEi;
    Array1<double, kMaxSoilPoints> RockKrm;
    Array1<double, kMaxSoilPoints> XGammaPoint;
    Array1<double, kMaxSoilPoints> SoilGamma;
    Array1<double, kMaxSoilPoints> SoilResidualStrength;
    Array1<int, kMaxSoilPoints> i_RockType;
    Array1<int, kMaxSoilPoints> i_FieldTestType;  // 1 SPT, 2 CPT, 3 DMT, 4 PMT
    int i_NumStrengthPoints = 0;
    int i_NumGammaPoints = 0;
};
extern Soil_Property_Profiles soil_property_profiles;

inline constexpr int kMaxUserPYPoints = 50;

// One curve at each point p of a User p-y layer. UserPY_P(p, 0) is the depth
// of the curve, UserPY_P(p, j) and UserPY_Y(p, j) its points j = 1..n.
struct User_PY_Curves {
    int i_NumUserCurves = 0;
    Array2<double, kMaxSoilPoints, kMaxUserPYPoints + 1, 1, 0> UserPY_P;
    Array2<double, kMaxSoilPoints, kMaxUserPYPoints> UserPY_Y;
    Array1<int, kMaxSoilPoints> i_NumUserPYPoints;
};
extern User_PY_Curves user_py_curves;

inline constexpr int kMaxLoadCases = 100;
inline constexpr int kMaxCaseSlots = 204;

struct Load_Cases {
    int i_Number_of_Load_Cases = 0;
    Array1<int, kMaxCaseSlots> i_LoadType;
    Array1<double, kMaxCaseSlots> Load1;
    Array1<double, kMaxCaseSlots> Load2;
    Array1<double, kMaxCaseSlots> AxialLoad;
    Array1<bool, kMaxLoadCases> b_LengthStudy;
    double Case1Load1 = 0.0;
    double Case1Load2 = 0.0;
    double Case1AxialLoad = 0.0;
};
extern Load_Cases load_cases;

inline constexpr int kMaxDistLoadPoints = 50;
inline constexpr int kMaxSoilMovementPoints = 100;

// Profile 0 serves every load case, profile c load case c.
struct Distributed_Load_Profiles {
    // Marked by profile: an empty profile for all cases clears only the
    // profiles runs have given.
    Marked_Array2<double, 50, 101, 1, 0> XDistLoad;
    Marked_Array2<double, 50, 101, 1, 0> DistLoad;
    Array1<int, 101, 0> i_NumDistLoadPoints;
};
extern Distributed_Load_Profiles distributed_load_profiles;

struct Soil_Movement_Data {
    // Marked: the unit conversion scales the profiles runs have given, not
    // the whole table.
    Marked_Array2<double, 100, 101, 1, 0> XSoilMovement;
    Array2<double, 100, 101, 1, 0> SoilMovement;
    Array1<int, 101, 0> i_NumSoilMovementPoints;
    Array1<double, 505> SoilMovementAtNode;  // filled at the nodes, not by the reader
};
extern Soil_Movement_Data soil_movement_data;

struct Tip_Shear_Curve {
    Array1<double, 50> TipShearDisp;
    Array1<double, 50> TipShearForce;
    int i_NumTipShearPoints = 0;
};
extern Tip_Shear_Curve tip_shear_curve;

struct PY_Modification_Factors {
    Array1<double, 80> XPYModifier;
    Array1<double, 80> PMultiplier;
    Array1<double, 80> YMultiplier;
    int i_NumPYModifierPoints = 0;
};
extern PY_Modification_Factors py_modification_factors;

inline constexpr int kMaxPYOutputDepths = 100;

struct PY_Output_Point {
    double XDepth = 0.0;
    Array1<double, 50> YValues;  // never filled from the input
    int i_NumYValues = 0;
    int i_Reserved = 0;
};

struct PY_Output_Depths {
    // Marked: reading the section clears only the points runs have used.
    Marked_Array1<PY_Output_Point, kMaxPYOutputDepths> PYOutputPoint;
    int i_NumPYOutputDepths = 0;
    int i_PYPrintMode = 0;
    Array1<double, 100> XPYOutputDepth;
};
extern PY_Output_Depths py_output_depths;

struct Special_Analysis_Controls {
    int i_KMatrixMethod = 0;
    int i_NumKMatrixPoints = 0;
    int i_KMatrixDistribution = 0;
    double KMatrixMaxDeflection = 0.0;
    double KMatrixMaxRotation = 0.0;
    int i_PushoverFixity = 0;
    int i_PushoverDistribution = 0;
    int i_NumPushoverPoints = 0;
    double PushoverMaxDeflection = 0.0;
    double PushoverMinDeflection = 0.0;
    Array1<double, 204> PushoverDeflection;
    double PushoverAxialLoad = 0.0;
    int i_BucklingFixity = 0;
    int i_NumBucklingLoads = 0;
    double BucklingShear = 0.0;
    double BucklingMoment = 0.0;
    double BucklingSlope = 0.0;
    double BucklingRotStiffness = 0.0;
    double BucklingMaxLoad = 0.0;
};
extern Special_Analysis_Controls special_analysis_controls;

inline constexpr int kMaxLRFDLoads = 100;
inline constexpr int kMaxLRFDCombinations = 100;
inline constexpr int kLRFDLoadTypes = 13;
inline constexpr int kMaxLRFDDistPoints = 100;

struct LRFD_Input {
    int i_NumLRFDLoads = 0;
    Array1<int, kMaxLRFDLoads> i_LRFDLoadType;
    Array1<double, kMaxLRFDLoads> LRFDHorizForce;
    Array1<double, kMaxLRFDLoads> LRFDMoment;
    Array1<double, kMaxLRFDLoads> LRFDAxialForce;
    Array1<int, kMaxLRFDLoads> i_NumLRFDDistPoints;
    // Room for the 100 points that the count check accepts.
    Array2<double, kMaxLRFDDistPoints, kMaxLRFDLoads> XLRFDDist;
    Array2<double, kMaxLRFDDistPoints, kMaxLRFDLoads> LRFDDist;
    int i_NumLRFDCombinations = 0;
    Array2<double, kLRFDLoadTypes, kMaxLRFDCombinations> LRFDLoadFactor;
    Array1<double, kMaxLRFDCombinations> PhiMoment;
    Array1<double, kMaxLRFDCombinations> PhiShear;
    Array1<Record_Text, kMaxLRFDCombinations> LRFDCombinationName;
};
extern LRFD_Input lrfd_input;

// The five lines after "TITLE", each 256 characters as read, blank-padded.
struct Problem_Title {
    Array1<std::string, 5> TitleLine;
};
extern Problem_Title problem_title;

// Where the reader stands in the input data file, and the lines on which it
// read the records that later checks may refuse, so that every input error
// can name its line. Lines are numbered from 1, the first line of the file;
// 0 is a line not known, such as that of a record this run's file did not
// give (an earlier run's record kept in the process). Set anew by each run.
struct Input_Line_Positions {
    // While true, an input error arises on the line read last: the line
    // number is the input file's count of lines read, the text CurrentLine.
    bool b_Reading = false;
    std::string CurrentLine;
    bool b_AtEndOfFile = false;  // the file ended where reading wanted more
    // The line that the next input error names instead (0: none); taken by
    // that error.
    int i_RecordLine = 0;
    // The line that every input error names while one record is worked on,
    // such as a soil layer whose curves may raise an error at each of many
    // depths (0: none); an error that names a line of its own (i_RecordLine)
    // comes first.
    int i_HeldLine = 0;
    // The last blank line that a read statement of the section being read
    // passed over (0: none). A value line left blank there makes every read
    // after it take its values one line early, so an error further down
    // names it too.
    int i_BlankLineSkipped = 0;
    // Lines of the records, by the record's index.
    int i_SectionsLine = 0;                         // the count line of SECTIONS
    Array1<int, kMaxSections> i_SectionLine;        // the number line of each pile section
    Array1<int, kMaxSections> i_SectionLengthLine;  // the length line of each pile section
    // The lines of the values that the computations of a pile section may
    // fail on, by section (0: not given), for their messages to name: the
    // first dimension of its cross-section, its concrete strength, the yield
    // stress of its steel (casing, pipe or shape) and of its bars, its count
    // of strands, and the count and the thrust lines of its moment-EI curves.
    Array1<int, kMaxSections> i_SectionDimensionLine;
    Array1<int, kMaxSections> i_ConcreteStrengthLine;
    Array1<int, kMaxSections> i_SteelYieldLine;
    Array1<int, kMaxSections> i_RebarYieldLine;
    Array1<int, kMaxSections> i_StrandCountLine;
    Array1<int, kMaxSections> i_UserCurveCountLine;
    Array2<int, kMaxUserCurves, kMaxSections> i_UserCurveThrustLine;
    // The lines of the values of a section that the ratio checks weigh
    // against each other (ratio_checks.h): the modulus, area, moment of
    // inertia and plastic moment of an elastic section, and the largest EI
    // of its moment-EI curves with that EI.
    Array1<int, kMaxSections> i_ElasticModulusLine;
    Array1<int, kMaxSections> i_ElasticAreaLine;
    Array1<int, kMaxSections> i_ElasticInertiaLine;
    Array1<int, kMaxSections> i_PlasticMomentLine;
    Array1<int, kMaxSections> i_LargestUserEILine;
    Array1<double, kMaxSections> LargestUserEI;
    Array1<int, kMaxLayers> i_LayerLine;  // the layer line (code, top, bottom)
    // The property line of each soil point: 2k-1 the top line of layer k, 2k
    // its bottom line; of a user p-y layer, the line of its curve's unit
    // weight and point count.
    Array1<int, kMaxSoilPoints> i_SoilPointLine;
    // The lines of the first and the last point of each user p-y curve, by
    // soil point.
    Array1<int, kMaxSoilPoints> i_UserPYFirstPointLine;
    Array1<int, kMaxSoilPoints> i_UserPYLastPointLine;
    int i_GroundSlopeLine = 0;
    int i_PileBatterLine = 0;
    Array1<int, kMaxLoadCases> i_LoadCaseLine;
    int i_OptionsLine = 0;  // the keyword line "OPTIONS"
    // The line of each option line of the reader's table (by its row in
    // Option_Lines()), 0 when the file does not give it: the line that an
    // option's data, present or missing, name as their cause.
    Array1<int, 64> i_OptionRowLine;
    // The count lines of the section being read (its counts of records, in
    // the order read), with the count and what it counts ("soil layers",
    // each ended by '\n'): a line the section does not read names them.
    Array1<int, 8> i_SectionCountLine;
    Array1<int, 8> i_SectionCount;
    int i_NumSectionCounts = 0;
    std::string SectionCountWhat;
    // The first line of the section being read that held more values than
    // its read statement took (0: none), with how many it held and how many
    // were read: where the reader most likely lost step with the records,
    // should an error follow in the section.
    int i_ShapeMismatchLine = 0;
    int i_ShapeMismatchValues = 0;
    int i_ShapeMismatchRead = 0;
    // The values warned of as outside their typical range, and how many of
    // them lie inside the range of the other unit system.
    int i_ValuesOutOfRange = 0;
    int i_ValuesFitOtherUnits = 0;
    int i_IncrementsLine = 0;
    int i_IterationsLine = 0;
    int i_DeflectionLimitLine = 0;
    int i_CyclesLine = 0;
    int i_InteractionLine = 0;         // the "ComputeInteraction YES" line
    int i_KMatrixMethodLine = 0;       // the method line of FOUNDATION STIFFNESS
    int i_BucklingMaxLoadLine = 0;     // the largest thrust of the buckling study
    int i_BucklingShearLine = 0;       // the head shear of the buckling study
    int i_PushoverDeflectionLine = 0;  // the largest pile-head deflection of the pushover data
    int i_PushoverThrustLine = 0;      // the axial thrust of the pushover data
    int i_KMatrixDeflectionLine = 0;   // the largest deflection of the stiffness series (method 2)
    int i_KMatrixRotationLine = 0;     // its largest rotation
    // The deepest point of the distributed loads of LOADING and of the LRFD
    // load groups, as read (feet or metres; LRFD: inches or metres), and its line.
    double DeepestDistLoad = 0.0;
    int i_DeepestDistLoadLine = 0;
    // The deepest point of the soil movement profiles, as read, and its line.
    double DeepestSoilMovement = 0.0;
    int i_DeepestSoilMovementLine = 0;
    double DeepestLRFDLoad = 0.0;
    int i_DeepestLRFDLoadLine = 0;
    Array1<int, 100> i_LRFDCombinationLine;      // the factor line of each LRFD combination
    Array1<int, kMaxLRFDLoads> i_LRFDGroupLine;  // the line of each LRFD load group (its loads and count)
    Array1<int, 50> i_TipShearLine;
    Array1<int, 80> i_PYModifierLine;
    Array1<int, kMaxPYOutputDepths> i_PYOutputDepthLine;  // kept in the order of the sorted depths
    // The count line of DEPTHS OF PRINTED P-Y CURVES when this run's file
    // gives the section (0: it does not, whatever depths an earlier run left).
    int i_PYOutputDepthCountLine = 0;
    // The first depth line of each LRFD load group and the line of its
    // deepest point.
    Array1<int, 100> i_LRFDGroupFirstPointLine;
    Array1<int, 100> i_LRFDGroupDeepestPointLine;
};
extern Input_Line_Positions input_line_positions;

}  // namespace korva
