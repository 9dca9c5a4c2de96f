/*
 * Refuses a run whose stiffness matrix method cannot draw its head values from load case 1. The
 * check reads the shared option, load case and control records, picks the wording of the problem,
 * names the two input lines that clash and raises one input error. Any other combination returns
 * without touching the error state.
 */
#include "input/stiffness_matrix_basis.h"

#include <string>

#include "common/fortran_format.h"
#include "input/field_reader.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "input/read_sections.h"
#include "input/input_messages.h"

namespace korva {

namespace {

// The two head values that condition `type` gives, as the message words them.
Msg Head_Values(int type) {
    switch (type) {
        case 1: return Msg::head_values_1;
        case 2: return Msg::head_values_2;
        case 3: return Msg::head_values_3;
        case 4: return Msg::head_values_4;
        case 5: return Msg::head_values_5;
        default: return Msg::head_values_unknown;
    }
}

}  // namespace

void Check_Stiffness_Matrix_Basis() {
    if (run_state.i_ErrorNumber > 0) return;  // a refusal of the checks before it
    const Special_Analysis_Controls& k = special_analysis_controls;
    const Load_Cases& lc = load_cases;
    // The case count is tested here because the lines below read load case 1.
    if (!option_flags.ComputeKmatrix || option_flags.UseLRFD || lc.i_Number_of_Load_Cases < 1) return;
    const int type = lc.i_LoadType(1);
    // Fixed means that the second load of a type 2 or 5 case is exactly 0.0; a tiny nonzero slope
    // counts as free.
    const bool fixed_head = (type == 2 || type == 5) && lc.Load2(1) == 0.0;
    std::string problem;
    // Method 0 accepts type 1 alone, and fixed_head merely selects the message: type 4 gets the
    // general text, type 5 with Load2 = 0 the fixed-head one.
    if (k.i_KMatrixMethod == 0 && type != 1) {
        problem = Message_Text(fixed_head ? Msg::kmatrix_method_0_fixed_head : Msg::kmatrix_method_0_head,
                               {{"condition", Message_Text(Head_Values(type), {})}});
    } else if (k.i_KMatrixMethod == 1 && fixed_head) {
        problem = Message_Text(Msg::kmatrix_method_1_fixed_head, {});
    } else {
        return;
    }
    Name_Input_Record_Line(input_line_positions.i_KMatrixMethodLine);
    // The method clashes with the head condition of load case 1.
    Name_Further_Input_Line(input_line_positions.i_LoadCaseLine(1));
    Raise_Input_Error(Msg::stiffness_matrix_basis, {{"problem", problem}});
}

}  // namespace korva
