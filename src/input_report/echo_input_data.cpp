/*
 * Drives the echo of the input data into the report and brackets it with progress lines in the
 * runtime output. Header, date, title, options and structural properties are printed for every
 * kind of run; the loading and soil sections follow unless the run is for EI only. The option
 * flags decide which optional sections appear, and the checks of the input come last.
 */
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "input_report/report.h"
#include "input_report/report_pieces.h"
#include "records/report_records.h"
#include "soil/soil.h"

namespace korva {

namespace {

bool Is_EI_Only_Run() { return run_options.i_Analysis_Type == run_options.i_CodeEIOnly; }

void Echo_Pile_Analysis_Sections() {
    const Option_Flags& f = option_flags;
    if (f.ComputeKmatrix) Print_Stiffness_Control();
    if (f.ComputePushover) Print_Pushover_Control();
    if (f.ComputePileBuckling) Print_Buckling_Control();
    Print_Slope_And_Batter();
    Print_Soil_Layers();
    if (f.UsePYModifiers) Print_Group_PY_Modifiers();
    if (f.b_SoilMovementOne || f.b_SoilMovementAll) Print_Soil_Movements();
    // Exactly one loading type is reported, cyclic or static.
    if (f.b_Cyclic) {
        Print_Cyclic_Loading();
    } else {
        Print_Section_Heading("Static Loading Type");
        Write_Report_Line("Static loading criteria were used when computing p-y curves for all analyses.");
        Write_Empty_Lines(2);
    }
    if (f.b_DistLoadOne || f.b_DistLoadAll) Print_Distributed_Loads();
    // The factored loads replace the pile-head loads; a report shows one or the other.
    if (f.UseLRFD)
        Print_LRFD_Factored_Loads();
    else
        Print_Pile_Head_Loads();
    if (f.UseTipShear) Print_Tip_Shear_Curve();
    if (py_output_depth_check.i_GivenPrintMode == 1) Print_PY_Output_Depths();
}

}  // namespace

void Echo_Input_Data() {
    Write_Runtime_Line("Output of input data begun");
    Write_Runtime_Line("");
    Print_Report_Header();
    Print_Date_And_Time();
    Print_Problem_Title();
    Print_Program_Options();
    Print_Pile_Structural_Properties();
    // Errors raised by the section writers do not stop the echo: the whole
    // input is shown, and the run ends after it on the error word.
    if (!Is_EI_Only_Run()) Echo_Pile_Analysis_Sections();
    // Has to stay after the echo: its cycle count check looks at the error number that the cyclic
    // loading section may have set. A failed check returns before the completion line is written.
    if (!Check_Input_After_Echo()) return;
    Write_Runtime_Line("Output of input data completed");
    Write_Runtime_Line("");
}

}  // namespace korva
