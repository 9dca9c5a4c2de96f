/*
 * Carries one run from the host's call to its completion code. Run_LGO stamps the start time,
 * checks the interface version, then hands over to Run_Steps, which opens the files, reads,
 * settles and echoes the input, converts its units and starts the analysis. Steps report failure
 * through the error word in run_state, tested between stages because later ones rely on earlier
 * results. End_Run turns that word and the returned flag into the code, also after an early stop.
 */
#include "run/run.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "analyses/analyses.h"
#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "pile/head_response_summary.h"
#include "pile/load_case_iteration.h"
#include "run/names_file.h"
#include "pile/pile_model.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "run/run_steps.h"
#include "run/signature.h"
#include "output/warnings.h"
#include "input/input.h"
#include "records/input_records.h"
#include "input_report/report.h"
#include "section/section.h"
#include "records/section_records.h"
#include "soil/soil.h"
#include "records/soil_records.h"

namespace korva {

double Wall_Clock_Seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

namespace {

bool Error_Set() { return run_state.i_ErrorNumber > 0; }

// The run's steps up to the end path. Returns whether load cases were solved,
// which decides between the normal and the no-solution ending.
bool Run_Steps() {
    Set_Up_Run();
    if (!Read_Names_File()) return false;
    if (!Open_Run_Files()) return false;

    if (File_Size(names_file_data.InputFileName) == 0) {
        // The report has the block after the line that ends the run (Report_Error).
        Write_Message(Msg::empty_input_file, {}, Message_Files::Runtime);
        Report_Message_Error(Msg::empty_input_file);
        return false;
    }

    if (Input_Signature_Matches()) Read_Input_Data();
    if (Error_Set()) return false;

    Write_Message(Msg::reading_input_completed, {}, Message_Files::Runtime);
    Write_Runtime_Line("");
    if (run_options.IUNITS == 1) run_state.b_UnitsConverted = false;
    if (run_options.IUNITS == 2) run_state.b_UnitsConverted = true;
    Set_Unit_Labels(run_options.IUNITS);

    const std::string reading_messages = Take_Report_Written_So_Far();
    Write_Plot_Record(Plot_I5(run_options.i_Analysis_Type) + Plot_I5(run_options.IUNITS) +
                          Plot_I5(option_flags.ComputeKmatrix ? 1 : 0),
                      "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
    Make_Layers_Contiguous();
    // Must come before the echo, which prints the settled values, and before unit conversion: the
    // default tolerance is chosen by input unit, 1.0e-6 or 2.54e-8.
    Settle_Input_Before_Report();
    Echo_Input_Data();
    Restore_Report_Messages(reading_messages);
    if (Error_Set()) return false;

    if (run_options.IUNITS == 1)
        Convert_Input_Units_USCS();
    else
        Convert_Input_Units_SI();
    if (Error_Set()) return false;

    if (run_options.i_Analysis_Type == run_options.i_CodeEIOnly) {
        Compute_Section_Properties_Only();
        // False here is no failure: with no load cases solved, End_Run must not compare converged
        // cases with the case count, which could give -500.
        return false;
    }
    Run_Pile_Analysis();
    return true;
}

}  // namespace

int Run_LGO(int version, int decimal_mode) {
    run_state.StartTime = Wall_Clock_Seconds();
    // Zero tells End_Run that no sections were computed, so it prints their time as 0.
    run_state.SectionEndTime = 0.0;
    names_file_data.DecimalMode = decimal_mode == 2 ? "COMMA" : "POINT";
    names_file_data.VersionText = kVersionText;
    if (version != kInterfaceVersion) return 99;

    try {
        const bool solved_cases = Run_Steps();
        // Inside the try, so a fault while ending the run also yields 999.
        return End_Run(solved_cases);
    } catch (const std::exception& fault) {
        // A fault inside the engine must not take the host down with it.
        return Abandon_Run(fault.what());
    } catch (...) {
        return Abandon_Run("unknown fault");
    }
}

}  // namespace korva
