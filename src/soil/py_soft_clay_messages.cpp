// The error blocks of the soft clay criteria.
#include "common/fortran_format.h"
#include "soil/py_message_block.h"
#include "soil/py_messages.h"

namespace korva {

// Turns each soft clay failure into one catalogued message: the cohesion failures write a fixed
// text, while the modulus failures fill in the node number, let `limiting` choose between the
// default-modulus wording and the plain one, and address the block to the report.
void Report_Soft_Clay_Zero_Cohesion() { Write_PY_Message(Msg::soft_clay_zero_cohesion); }

void Report_Soft_Clay_J_Zero_Cohesion() { Write_PY_Message(Msg::soft_clay_j_zero_cohesion); }

void Report_Soft_Clay_Modulus_Not_A_Number(bool limiting, int node) {
    Write_PY_Message(limiting ? Msg::soft_clay_default_modulus_not_a_number : Msg::soft_clay_modulus_not_a_number,
                     {{"node", Format_I0(node)}}, PY_Message_End::Error_Word, Message_Files::Report);
}

void Report_Soft_Clay_J_Modulus_Not_A_Number(bool limiting, int node) {
    Write_PY_Message(limiting ? Msg::soft_clay_j_default_modulus_not_a_number : Msg::soft_clay_j_modulus_not_a_number,
                     {{"node", Format_I0(node)}}, PY_Message_End::Error_Word, Message_Files::Report);
}

}  // namespace korva
