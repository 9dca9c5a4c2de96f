#include <cstdio>
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "common/text_file.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "run/run.h"
#include "records/run_records.h"
#include "run/run_steps.h"
#include "output/warnings.h"

namespace korva {

namespace {

// Run times always show a decimal point, whatever the host chose.
std::string Seconds_Text(double seconds) { return Trim(Format_F(seconds, 15, 3, '.')); }

// An output cut short by a full disk (or a file that refuses writes) must not
// pass for a finished run: the block goes to standard error, as the caller
// may see nothing else, and to the outputs that still take writes.
void Report_Output_Failure(const std::string& name) {
    const Message_Fields fields = {{"file", name}};
    Write_Standard_Error(Msg::output_cut_short, fields);
    const std::vector<std::string> lines = Message_Lines(Msg::output_cut_short, fields, true);
    for (Text_File* file : {&run_files.Runtime_File, &run_files.Report_File}) {
        if (file->write_failed || !Is_Open(*file)) continue;
        for (const std::string& line : lines) Write_Line(*file, line);
    }
    run_state.i_ErrorNumber = Message_Error_Word(Msg::output_cut_short);
}

// Closes the four files; the completion code becomes the output error when
// any output was not written in full.
int Close_Run_Files(int code) {
    Flush_Report_Line();
    Write_Run_Identity();
    Close(run_files.Input_File);
    Text_File* const outputs[3] = {&run_files.Report_File, &run_files.Plot_File, &run_files.Runtime_File};
    bool failed = false;
    for (Text_File* file : outputs) {
        if (Flush(*file)) continue;
        Report_Output_Failure(file->name);
        failed = true;
    }
    for (Text_File* file : outputs) {
        const bool already = file->write_failed;
        if (Close(*file) || already) continue;
        Report_Output_Failure(file->name);
        failed = true;
    }
    return failed ? Message_Error_Word(Msg::output_cut_short) : code;
}

}  // namespace

int End_Run(bool solved_cases) {
    const int e = run_state.i_ErrorNumber;
    if (e >= 100 && e <= 199)
        Write_Message(Msg::ended_by_input_error, {{"number", Format_I0(e - 100)}});
    else if (e >= 200 && e <= 299)
        Write_Message(Msg::ended_by_runtime_error, {{"number", Format_I0(e - 200)}});

    int warning_result = 0;
    if (warning_registry.i_NumWarningCodes > 0) {
        // The count can be left over from an earlier run; the summary counts
        // this run's codes again, and the message file must agree with it.
        Print_Warning_Summary();
        if (warning_registry.i_NumWarningCodes > 0) Write_Message(Msg::ended_with_warnings, {}, Message_Files::Runtime);
        if (warning_registry.i_NumWarningCodes == 1) {
            for (int c = 1; c <= kMaxWarningCode; ++c)
                if (warning_registry.i_WarningCount(c) != 0) warning_result = -c;
        } else if (warning_registry.i_NumWarningCodes > 1) {
            warning_result = -300;
        }
    }

    int code = warning_result;
    if (e > 0) {
        code = e;
    } else if (solved_cases && run_state.i_NumConvergedCases != run_state.i_NumCases) {
        Write_Message(Msg::ended_with_unsolved_cases);
        code = -500;
    } else {
        Write_Message(Msg::ended_normally);
    }

    const double now = Wall_Clock_Seconds();
    const double sections = run_state.SectionEndTime > 0.0 ? run_state.SectionEndTime - run_state.StartTime : 0.0;
    Write_Runtime_Line("Runtime in moment-curvature computations = " + Seconds_Text(sections) + " seconds");
    Write_Runtime_Line("Total runtime for analysis               = " + Seconds_Text(now - run_state.StartTime) +
                       " seconds");
    return Close_Run_Files(code);
}

int Abandon_Run(const std::string& what) {
    run_state.i_ErrorNumber = 999;
    Write_Message(Msg::ended_by_fault, {{"what", what}});
    Close_Run_Files(999);
    return 999;
}

}  // namespace korva
