#pragma once
// The pile as the solver sees it: nodes, their sections, the values of the
// case being solved, the iteration, and the results kept per case.
#include "common/array.h"
#include "common/marked_array.h"

namespace korva {

inline constexpr int kMaxNodeSlots = 505;
inline constexpr int kMaxPileSections = 20;
inline constexpr int kMaxCases = 100;
inline constexpr int kMaxCaseResultSlots = 204;

struct Section_Node_Map {
    Array1<int, kMaxNodeSlots> i_SectionOfNode;
    Array1<int, kMaxPileSections> i_FirstNodeOfSection;
    Array1<int, kMaxPileSections> i_LastNodeOfSection;
    int i_Number_of_Sections = 0;
};
extern Section_Node_Map section_node_map;

struct Pile_Node_Arrays {
    Array1<double, kMaxNodeSlots> XAtNode;
    Array1<double, kMaxNodeSlots> XVerticalAtNode;
    Array1<double, kMaxNodeSlots> YAtNode;
    Array1<double, kMaxNodeSlots> EsAtNode;
    Array1<double, kMaxNodeSlots> EIAtNode;
    Array1<double, kMaxNodeSlots> EquivLoadAtNode;
    Array1<double, kMaxNodeSlots> MomentAtNode;
    Array1<double, kMaxNodeSlots> ShearAtNode;
    Array1<double, kMaxNodeSlots> SlopeAtNode;
    Array1<double, kMaxNodeSlots> SoilReactionAtNode;
    Array1<double, kMaxNodeSlots> MnAtNode;
    Array1<double, kMaxNodeSlots> VnAtNode;
    Array1<double, kMaxNodeSlots> EIInitialAtNode;
    Array1<double, kMaxNodeSlots> DistLoadAtNode;
};
extern Pile_Node_Arrays pile_node_arrays;

struct Pile_Case_Scalars {
    double WidthAtDepth = 0.0;
    double InertiaAtDepth = 0.0;
    double AreaAtDepth = 0.0;
    double EIAtDepth = 0.0;
    double Dim2AtDepth = 0.0;
    double XGroundSurface = 0.0;
    double CyclesOfLoading = 0.0;
    double CurrentAxialLoad = 0.0;
    double IncrementLength = 0.0;
    double BCDeflection = 0.0;
    double BCShear = 0.0;
    double BCMoment = 0.0;
    double BCSlope = 0.0;
    double BCRotStiffness = 0.0;
    int i_NumPropPoints = 0;
    int i_NumNodes = 0;
    int i_PYFirstNode = 0;
    int i_PYLastNode = 0;
    int i_PrintIncrement = 0;
    int i_Type_BC = 0;
};
extern Pile_Case_Scalars pile_case_scalars;

struct Iteration_State {
    double dYmax = 0.0;
    int i_NodeOfdYmax = 0;
    double DeltadYmax = 0.0;
    double dYmaxPrevious = 0.0;
    double dYmaxMin = 0.0;
    // The head deflection of a case's first solution, with the soil at its
    // initial stiffness: a failed case compares it with the pile's width.
    double YHeadFirstPass = 0.0;
    double PileTipShear = 0.0;
    double YAboveHead1 = 0.0;
    double YAboveHead2 = 0.0;
    double MaxForceImbalance = 0.0;
    double MaxMomentImbalance = 0.0;
    // Running values of the equilibrium walk down the pile.
    double EqMomentPrev1 = 0.0;
    double EqMomentPrev2 = 0.0;
    double EqMomentGradPrev2 = 0.0;
    double EqSlopePrev2 = 0.0;
    int i_NumPinnedPushoverSteps = 0;
    int i_NumFixedPushoverSteps = 0;
};
extern Iteration_State iteration_state;

struct Node_Result_Scalars {
    double NodeMoment = 0.0;
    double NodeShear = 0.0;
    double NodeStress = 0.0;
    double NodeSlope = 0.0;
    double HeadSlope = 0.0;
    double MaxStress = 0.0;
    double MaxMoment = 0.0;
    double MaxShear = 0.0;
    double DepthOfMaxMoment = 0.0;
    double DepthOfMaxShear = 0.0;
    double NodeSoilReaction = 0.0;
    double MaxHeadDeflection = 0.0;
    double MaxHeadRotation = 0.0;
};
extern Node_Result_Scalars node_result_scalars;

struct Case_Head_Results {
    Array1<double, kMaxCaseResultSlots> CaseHeadY;
    Array1<double, kMaxCaseResultSlots> CaseHeadSlope;
    Array1<double, kMaxCaseResultSlots> CaseHeadMoment;
    Array1<double, kMaxCaseResultSlots> CaseHeadShear;
    Array1<double, kMaxCaseResultSlots> CaseTopY;
    Array1<double, kMaxCaseResultSlots> CaseRotation;
    Array1<double, kMaxCaseResultSlots> CaseTopV;
    Array1<double, kMaxCaseResultSlots> CaseMaxMoment;
    Array1<double, kMaxCaseResultSlots> CaseMaxShear;
    Array1<bool, kMaxCaseResultSlots> b_CaseCompleted;
};
extern Case_Head_Results case_head_results;

// Cleared at every run's start; marked by case, so that the clear writes
// only the cases earlier runs used.
struct Case_Node_Results {
    Marked_Array2<double, kMaxNodeSlots, kMaxCases> CaseMoment;
    Marked_Array2<double, kMaxNodeSlots, kMaxCases> CaseShear;
    Marked_Array2<double, kMaxPileSections, kMaxCases> SectionMaxMoment;
    Marked_Array2<double, kMaxPileSections, kMaxCases> SectionMaxShear;
    Marked_Array2<int, kMaxPileSections, kMaxCases> i_NodeOfSectionMaxMoment;
    Marked_Array2<int, kMaxPileSections, kMaxCases> i_NodeOfSectionMaxShear;
};
extern Case_Node_Results case_node_results;

// All zero again, writing only the cases earlier runs used.
void Clear_Case_Node_Results();

// A case that reaches the iterations limit while its change per iteration
// still creeps is continued from where it stopped. What the case held at the
// limit is kept here, so that a continuation that does not converge either
// leaves the case failed exactly as at the limit.
struct Continued_Iteration {
    Pile_Node_Arrays nodes;
    Iteration_State iteration;
    Node_Result_Scalars results;
    Pile_Case_Scalars scalars;
    // Deflections before the last step from the moments, and what it changed.
    Array1<double, kMaxNodeSlots> YBeforeStep;
    Array1<double, kMaxNodeSlots> LastStep;
};
extern Continued_Iteration continued_iteration;

}  // namespace korva
