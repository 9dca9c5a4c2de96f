/*
 * Defines the pile records as statically initialized globals and resets the per-case node results
 * between runs.
 */
#include "records/pile_records.h"

namespace korva {

constinit Section_Node_Map section_node_map;
constinit Pile_Node_Arrays pile_node_arrays;
constinit Pile_Case_Scalars pile_case_scalars;
constinit Iteration_State iteration_state;
constinit Node_Result_Scalars node_result_scalars;
constinit Case_Head_Results case_head_results;
constinit Case_Node_Results case_node_results;
constinit Continued_Iteration continued_iteration;

// Case_Head_Results, b_CaseCompleted included, keeps its values here. An array added to
// Case_Node_Results needs its own fill, or old values survive.
void Clear_Case_Node_Results() {
    Case_Node_Results& r = case_node_results;
    r.CaseMoment.fill(0.0);
    r.CaseShear.fill(0.0);
    r.SectionMaxMoment.fill(0.0);
    r.SectionMaxShear.fill(0.0);
    r.i_NodeOfSectionMaxMoment.fill(0);
    r.i_NodeOfSectionMaxShear.fill(0);
}

}  // namespace korva
