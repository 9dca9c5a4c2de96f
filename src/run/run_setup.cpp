#include <sys/stat.h>

#include <cstdio>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "pile/pile_records.h"
#include "output/report_writers.h"
#include "output/run_records.h"
#include "run/names_file.h"
#include "run/run_steps.h"
#include "input/input_records.h"
#include "section/section_records.h"
#include "soil/soil_records.h"
#include "soil/depth_value_memo.h"

namespace korva {

void Set_Up_Run() {
    Forget_Depth_Values();
    Set_PY_Type_Names();
    run_options.i_CodeUSCS = 1;
    run_options.i_CodeSI = 2;
    run_options.i_CodeEIOnly = 2;
    run_options.i_CodeConventional = 3;
    Set_Section_Model_Codes();

    pile_case_scalars.i_NumPropPoints = 0;
    warning_registry.i_WarningCount.fill(0);
    run_state.i_ErrorNumber = 0;
    run_state.i_NumConvergedCases = 0;

    option_flags.PrintSummaryOnly = false;
    option_flags.b_PrintFullReport = true;
    option_flags.PrintNarrowReport = false;
    option_flags.b_Cyclic = false;
    // The cycles belong with the cyclic flag: left from a cyclic run, they
    // would title a static run's printed curves as cyclic.
    pile_case_scalars.CyclesOfLoading = 0.0;
    run_state.b_KMatrixRun = false;
    soft_clay_constants.J_SoftClay = 0.5;

    pile_node_arrays.YAtNode.fill(0.0);
    Clear_Case_Node_Results();

    layering_correction_data.XEquivalentDepth(1) = 0.0;
    for (int k = 2; k <= 40; ++k) layering_correction_data.XEquivalentDepth(k) = -10000.0;
}

namespace {

void Write_File_Error(int n, const std::string& text) {
    const std::string title = "**** Runtime Error No. " + Format_I0(n) + " ****";
    std::fprintf(stderr, "\n\n%s\n\n%s\n", title.c_str(), text.c_str());
    // Whatever of the run's files is open gets the block too.
    Write_Runtime_Line("");
    Write_Runtime_Line("");
    Write_Runtime_Line(title);
    Write_Runtime_Line("");
    Write_Runtime_Line(text);
    Write_Text_Line("");
    Write_Text_Line(title);
    Write_Text_Line("");
    Write_Text_Line(text);
    Report_Error(Error_Code("RUN", n), 200 + n);
}

bool Same_File(const std::string& a, const std::string& b) {
    if (a == b) return true;
    struct stat sa {}, sb {};
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool Same_Open_File(const Text_File& a, const Text_File& b) {
    if (!a.handle || !b.handle) return false;
    struct stat sa {}, sb {};
    if (fstat(fileno(a.handle), &sa) != 0 || fstat(fileno(b.handle), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

bool Open_Run_Files() {
    const Names_File_Data& n = names_file_data;
    if (!Open_For_Reading(run_files.Input_File, n.InputFileName)) {
        Write_File_Error(7, "The input data file " + n.InputFileName +
                                " cannot be opened. No analysis was performed.");
        return false;
    }
    // Writing an output over the input, or over the names file the host
    // wrote, would destroy the user's data.
    for (const std::string* out : {&n.ReportFileName, &n.PlotFileName, &n.RuntimeFileName}) {
        if (Same_File(*out, n.InputFileName)) {
            Write_File_Error(8, "The output file " + *out +
                                    " has the name of the input data file. No analysis was performed.");
            return false;
        }
        if (Same_File(*out, kNamesFileName)) {
            Write_File_Error(8, "The output file " + *out +
                                    " has the name of the names file. No analysis was performed.");
            return false;
        }
    }
    struct Output {
        Text_File* file;
        const std::string* name;
    };
    const Output outputs[3] = {{&run_files.Report_File, &n.ReportFileName},
                               {&run_files.Plot_File, &n.PlotFileName},
                               {&run_files.Runtime_File, &n.RuntimeFileName}};
    for (const Output& out : outputs) {
        if (!Open_For_Writing(*out.file, *out.name)) {
            Write_File_Error(8, "The output file " + *out.name +
                                    " cannot be opened for writing. No analysis was performed.");
            return false;
        }
    }
    // Two outputs in one file would overwrite each other's lines and still
    // end as a normal run.
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            // Output thrown away twice harms nothing.
            if (!Same_Open_File(*outputs[a].file, *outputs[b].file) || Is_Null_Device(*outputs[a].file)) continue;
            for (const Output& out : outputs) Close(*out.file);
            Write_File_Error(8, "The output files " + *outputs[a].name + " and " + *outputs[b].name +
                                    " are one file. No analysis was performed.");
            return false;
        }
    }
    return true;
}

std::string Take_Report_Written_So_Far() {
    Flush_Report_Line();
    std::string text;
    Text_File& report = run_files.Report_File;
    std::FILE* f = report.handle;
    // Read back no more than the run has written, whatever the file is.
    const long written = f && Flush(report) ? std::ftell(f) : 0;
    if (written > 0) {
        std::rewind(f);
        text.resize(static_cast<std::size_t>(written));
        text.resize(std::fread(text.data(), 1, text.size(), f));
    }
    Rewind_And_Truncate(report);
    return text;
}

void Restore_Report_Messages(const std::string& messages) {
    if (messages.empty()) return;
    Flush_Report_Line();
    Write_Text(run_files.Report_File, messages);
}

void Make_Layers_Contiguous() {
    int n = soil_layers.i_Number_of_Layers;
    if (n > kMaxLayerSlots - 1) n = kMaxLayerSlots - 1;
    for (int k = 1; k <= n; ++k) soil_layers.XLayerTop(k + 1) = soil_layers.XLayerBottom(k);
    soil_layers.XLayerTop(1) = pile_case_scalars.XGroundSurface;
}

}  // namespace korva
