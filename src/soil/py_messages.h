#pragma once
// The messages of the p-y criteria: what a criterion's returned status means
// for the run, told through the error reporter as the generators always told
// it.
#include "soil/py_site.h"

namespace korva {

// Reports the error of `status` for the curve of criterion `row` at `site`:
// names the input line at fault, writes the message block and sets the
// run's error word.
void Report_PY_Error(const PY_Criterion_Row& row, const PY_Site& site, const PY_Status& status);

// Writes the block a warning of a criterion's status carries where it arises
// (most carry none), before it is counted.
void Write_PY_Warning_Text(int code);

// The blocks of the soft clay criteria (py_soft_clay_messages.cpp).
void Report_Soft_Clay_Zero_Cohesion();
void Report_Soft_Clay_J_Zero_Cohesion();
void Report_Soft_Clay_Modulus_Not_A_Number(bool limiting, int node);
void Report_Soft_Clay_J_Modulus_Not_A_Number(bool limiting, int node);

// The blocks of the rock criteria (py_rock_messages.cpp).
// The line of the input at fault is named before (Report_PY_Error).
void Report_Weak_Rock_Error(const PY_Site& site, const PY_Status& status);
void Report_Massive_Rock_Error(const PY_Site& site, const PY_Status& status);

}  // namespace korva
