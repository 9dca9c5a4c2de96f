#include <cmath>

#include "analyses/analyses.h"
#include "analyses/layer_boundary_effect.h"
#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "pile/head_response_summary.h"
#include "pile/load_case_iteration.h"
#include "pile/pile_model.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "run/run.h"
#include "records/run_records.h"
#include "run/run_steps.h"
#include "records/input_records.h"
#include "records/report_records.h"
#include "section/section.h"
#include "records/section_records.h"
#include "soil/soil.h"

namespace korva {

namespace {

bool Error_Set() { return run_state.i_ErrorNumber > 0; }

struct Thrust_List_Copy {
    Array1<double, kMaxThrusts> thrust;
    int count = 0;
};

void Write_Sections_Heading(const char* thrust_source) {
    Print_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    Write_Text_Line(thrust_source);
    Write_Text_Line("");
    Write_Text_Line("Number of Pile Sections Analyzed = " + Format_I0(section_node_map.i_Number_of_Sections));
    Write_Text_Line("");
}

void Write_Section_Title(int n) {
    Write_Text_Line("Pile Section No. " + Format_I0(n) + ":");
    Write_Text_Line(std::string(19, '-'));
}

// The sections of an LRFD run take the factored thrusts of its combinations,
// and only a run that analyses the pile factors them: without a word here the
// run would end normally with no curve computed.
void Explain_Missing_LRFD_Thrusts() {
    if (!option_flags.UseLRFD || lrfd_factored_loads.i_NumLRFDThrusts > 0) return;
    const char* lines[] = {
        "No nonlinear bending stiffness is computed for the LRFD load combinations: their",
        "factored axial thrusts are computed only when the pile is analysed.",
        "Set ComputeEIOnly NO to compute the sections for the factored thrusts, or set",
        "UseLRFD NO and give the thrusts in AXIAL THRUST LOADS.",
    };
    for (const char* line : lines) {
        Write_Text_Line(line);
        Write_Runtime_Line(line);
    }
    Write_Text_Line("");
}

}  // namespace

void Compute_Section_Properties_Only() {
    Write_Plot_Record(Plot_I5(section_node_map.i_Number_of_Sections), "Line 2 : Total number of sections");
    Thrust_List_Copy saved;
    saved.count = nonlinear_ei_tables.i_MEI_Num_Thrusts;
    saved.thrust = nonlinear_ei_tables.MEI_Thrust;

    const int sections = section_node_map.i_Number_of_Sections;
    for (int n = 1; n <= sections && n <= kMaxPileSections; ++n) {
        run_state.i_Current_Section = n;
        Write_Message(Msg::ei_only_section_started, {{"section", Format_I0(n)}}, Message_Files::Runtime);
        if (n == 1) {
            Write_Sections_Heading("Axial thrust force values were determined from input values");
            Explain_Missing_LRFD_Thrusts();
        }
        Write_Section_Title(n);
        // The section computation may rebuild the list from its own capacities.
        if (run_options.i_ThrustInputMode < 2) {
            nonlinear_ei_tables.MEI_Thrust = saved.thrust;
            nonlinear_ei_tables.i_MEI_Num_Thrusts = saved.count;
        }
        Compute_Section_Properties();
        if (Error_Set()) return;
        Write_Message(Msg::ei_only_section_completed, {{"section", Format_I0(n)}}, Message_Files::Runtime);
        Write_Runtime_Line("");
    }
    run_state.SectionEndTime = Wall_Clock_Seconds();
}

namespace {

bool Build_Node_Grid() {
    const int increments = pile_geometry.i_NumPileIncrements;
    if (increments < 1 || increments + 1 > kMaxNodeSlots - 1) {
        // The reader keeps the count within its limits; anything else is a fault.
        run_state.i_ErrorNumber = 999;
        return false;
    }
    pile_case_scalars.i_NumNodes = increments + 1;
    pile_case_scalars.IncrementLength = pile_geometry.PileLength / increments;
    for (int i = 1; i <= pile_case_scalars.i_NumNodes; ++i)
        pile_node_arrays.XAtNode(i) = (i - 1) * pile_case_scalars.IncrementLength;
    pile_node_arrays.XAtNode(pile_case_scalars.i_NumNodes) = pile_geometry.PileLength;
    return true;
}

bool Compute_Nonlinear_Sections() {
    Assign_Nodes_To_Sections(pile_case_scalars.i_NumNodes);
    if (Error_Set()) return false;
    const char* source = option_flags.ComputeInteraction ? "Axial thrust force values were determined from input values"
                         : option_flags.UseLRFD
                             ? "Axial thrust force values were determined from LRFD load combinations"
                             : "Axial thrust force values were determined from pile-head loading conditions";
    Write_Sections_Heading(source);
    const int sections = section_node_map.i_Number_of_Sections;
    for (int n = 1; n <= sections && n <= kMaxPileSections; ++n) {
        run_state.i_Current_Section = n;
        Write_Section_Title(n);
        Write_Message(Msg::section_started, {{"section", Format_I0(n)}}, Message_Files::Runtime);
        Write_Runtime_Line("");
        Compute_Section_Properties();
        if (Error_Set()) return false;
        Write_Message(Msg::section_completed, {{"section", Format_I0(n)}}, Message_Files::Runtime);
        Write_Runtime_Line("");
    }
    run_state.SectionEndTime = Wall_Clock_Seconds();
    return true;
}

// The matrix solves its own series of head problems, scaled from load case 1,
// and leaves the user's load cases as they are.
void Compute_Stiffness_Matrix() {
    Write_Runtime_Line("");
    Write_Message(Msg::stiffness_matrix_started, {}, Message_Files::Runtime);
    Write_Runtime_Line("");
    run_state.b_KMatrixRun = true;
    Compute_Pile_Head_Stiffness_Matrix();
    // A computation that stopped on an error has no matrix to print.
    if (!Error_Set()) Print_Pile_Head_Stiffness_Matrix();
    run_state.b_KMatrixRun = false;
}

}  // namespace

namespace {

// After each converged case: the warning of a node on a layer boundary that
// matters (raised by the first case where it does, from its own solution
// and that solution with the node moved), then the pile-length study, which
// solves copies of the case on other node grids.
bool After_Converged_Case(int load_case) {
    if (!Warn_Of_Boundary_Nodes_That_Matter(load_case)) return false;
    return Study_Pile_Length_After_Case(load_case);
}

}  // namespace

Load_Case_Hooks Run_Load_Case_Hooks() {
    // The load cases solve the pile; the run adds what an LRFD run or a case
    // that asks for a length study wants around each of them.
    Load_Case_Hooks hooks;
    if (option_flags.UseLRFD) hooks.lay_distributed_loads = Lay_LRFD_Distributed_Loads;
    hooks.after_converged_case = After_Converged_Case;
    return hooks;
}

void Run_Pile_Analysis() {
    Make_Layers_Contiguous();
    Write_Plot_Record(Plot_I5(section_node_map.i_Number_of_Sections), "Line 2 : Total number of sections");
    if (!Build_Node_Grid()) return;

    if (run_options.i_Analysis_Type == run_options.i_CodeConventional && !Compute_Nonlinear_Sections()) return;

    if (option_flags.UseLRFD) {
        load_cases.i_Number_of_Load_Cases = lrfd_input.i_NumLRFDCombinations;
        run_state.i_NumCases = lrfd_input.i_NumLRFDCombinations;
    } else {
        run_state.i_NumCases = load_cases.i_Number_of_Load_Cases;
    }

    // An error of the layering correction has been printed on the report; the
    // run stops here rather than let the first load case clear it and end with
    // a completion code that claims success.
    const int print_mode = py_output_depths.i_PYPrintMode;
    py_output_depths.i_PYPrintMode = 0;
    Compute_Layering_Corrections();
    py_output_depths.i_PYPrintMode = print_mode;
    if (Error_Set()) return;

    if (py_output_depths.i_PYPrintMode != 0) {
        Compute_PY_Curves_at_Output_Depths();
        if (Error_Set()) return;
        py_output_depths.i_PYPrintMode = 0;
    } else {
        Write_Plot_Record(Plot_I5(0), "Line 6 : number of output p-y curves");
    }

    Run_Load_Cases(Run_Load_Case_Hooks());
    if (Error_Set()) return;

    Print_Pile_Head_Response_Summary();
    if (option_flags.UseLRFD) Print_LRFD_Performance_By_Combination();
    if (Error_Set()) return;
    Write_Message(Msg::load_cases_completed, {}, Message_Files::Runtime);

    if (option_flags.ComputeKmatrix) {
        Compute_Stiffness_Matrix();
        if (Error_Set()) return;
    }
    if (option_flags.ComputePushover) {
        Compute_Pushover_Analysis();
        if (Error_Set()) return;
    } else {
        Write_Plot_Record(Plot_I5(0) + Plot_I5(0) + Plot_I5(0),
                          "Line 16: Number pushover steps computed, pushover BC type");
    }
    if (option_flags.ComputePileBuckling) {
        Compute_Pile_Buckling_Analysis();
    } else {
        Write_Plot_Record(Plot_I5(0) + Plot_ES(0.0) + Plot_ES(0.0),
                          "Line 18: Number of buckling points computed, Vtop, Mtop");
    }
}

}  // namespace korva
