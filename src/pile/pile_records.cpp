/*
 * Holds the one shared copy of the pile state that stiffness updates and solver passes exchange.
 */
#include "pile/pile_records.h"

namespace korva {

Section_Node_Map section_node_map;
Pile_Node_Arrays pile_node_arrays;
Pile_Case_Scalars pile_case_scalars;
Iteration_State iteration_state;
Node_Result_Scalars node_result_scalars;
Case_Head_Results case_head_results;
Case_Node_Results case_node_results;

}  // namespace korva
