/*
 * Resets the shared run records before a run, carries the report's early text across its restart,
 * and joins the soil layers end to end. The functions exchange data through global records, so
 * Set_Up_Run has to come before the steps that fill the fields it resets. Taking the report text
 * empties the file, so the caller holds the only copy until it hands it to
 * Restore_Report_Messages.
 */
#include <cstdio>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "input/criterion_descriptors.h"
#include "run/names_file.h"
#include "run/run_steps.h"
#include "records/input_records.h"
#include "records/section_records.h"
#include "records/soil_records.h"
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
    Reset_Warning_Registry();
    run_state.i_ErrorNumber = 0;
    run_state.i_NumConvergedCases = 0;
    run_state.i_NumFurtherInputLines = 0;
    run_state.i_NumCauseInputLines = 0;
    run_state.CauseTexts.clear();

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

std::string Take_Report_Written_So_Far() {
    Flush_Report_Line();
    std::string text;
    Text_File& report = run_files.Report_File;
    std::FILE* f = report.handle;
    // Read back no more than the run has written, whatever the file is.
    const long written = f && Flush(report) ? std::ftell(f) : 0;
    // ftell gives -1 on failure, so this test passes over a failed query as well as an empty
    // report.
    if (written > 0) {
        std::rewind(f);
        text.resize(static_cast<std::size_t>(written));
        // The second resize cuts the text to the bytes fread delivered, so a short read leaves no
        // trailing null characters.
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
    // With three layers this fills tops 2, 3 and 4, the last one past the final layer, which is
    // why n is held one below the slot count.
    for (int k = 1; k <= n; ++k) soil_layers.XLayerTop(k + 1) = soil_layers.XLayerBottom(k);
    soil_layers.XLayerTop(1) = pile_case_scalars.XGroundSurface;
}

}  // namespace korva
