#pragma once
// Runs a run's steps up to and including the input data report on an input
// file, in a scratch directory, and hands back the report as written; and
// keeps only the part that the input data report owns, so golden files do
// not change when the sections around it change.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "run/names_file.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "run/run_steps.h"
#include "run/signature.h"
#include "input/input.h"
#include "records/input_records.h"
#include "input_report/report.h"
#include "input_report/report_capture.h"
#include "records/report_records.h"
#include "support/run_fixture.h"

namespace korva_test {

struct Input_Report {
    int error = 0;  // the error word after the input data report
    std::vector<std::string> report;
    std::vector<std::string> runtime;
};

// The steps of a run before the unit conversion, as the run takes them.
inline Input_Report Run_Input_Report(const std::filesystem::path& input, int decimal_mode = 1) {
    using namespace korva;
    // As in a fresh process: nothing carries over from earlier tests.
    Reset_Report_Inputs(0);
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(input);
    names_file_data.DecimalMode = decimal_mode == 2 ? "COMMA" : "POINT";
    names_file_data.VersionText = kVersionText;
    Input_Report out;
    Set_Up_Run();
    if (Read_Names_File() && Open_Run_Files()) {
        if (Input_Signature_Matches()) Read_Input_Data();
        if (run_state.i_ErrorNumber == 0) {
            Set_Unit_Labels(run_options.IUNITS);
            Take_Report_Written_So_Far();
            Make_Layers_Contiguous();
            Settle_Input_Before_Report();
            Echo_Input_Data();
        }
        out.error = run_state.i_ErrorNumber;
        Flush_Report_Line();
        Close(run_files.Input_File);
        Close(run_files.Report_File);
        Close(run_files.Plot_File);
        Close(run_files.Runtime_File);
    }
    out.report = Split_Lines(run.Report());
    out.runtime = Split_Lines(run.Messages());
    return out;
}

// A section heading: an empty line, 80 dashes, the title, 80 dashes.
inline bool Heading_At(const std::vector<std::string>& lines, std::size_t i) {
    const std::string dashes(80, '-');
    return i + 3 < lines.size() && lines[i].empty() && lines[i + 1] == dashes && lines[i + 3] == dashes;
}

inline std::string Trimmed_Title(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? "" : line.substr(first);
}

// The report sections written by the input data report itself.
inline const std::set<std::string>& Input_Report_Titles() {
    static const std::set<std::string> titles = {"Files Used for Analysis",
                                                 "Date and Time of Analysis",
                                                 "Problem Title",
                                                 "Program Options and Settings",
                                                 "Pile Structural Properties and Geometry",
                                                 "Control Data for Pile-head Stiffness Computations",
                                                 "Control Data for Pushover Analysis",
                                                 "Control Data for Pile Buckling Analysis",
                                                 "Ground Slope and Pile Batter Angles",
                                                 "p-y Modification Factors for Group Action",
                                                 "Lateral Soil Movements Applied to All Load Cases",
                                                 "Lateral Soil Movements Applied to Individual Load Cases",
                                                 "Cyclic Loading Type",
                                                 "Static Loading Type",
                                                 "Distributed Lateral Loading Used For All Load Cases",
                                                 "Distributed Lateral Loading for Individual Load Cases",
                                                 "Pile-head Loading and Pile-head Fixity Conditions",
                                                 "Unfactored Loading Groups for LRFD Analysis",
                                                 "Shear Resistance Curve at Pile Tip",
                                                 "Specified Depths for Output of p-y Curves"};
    return titles;
}

// The report without the soil layering part (it belongs to the soil
// profile and is tested there), with the date and the file paths masked.
inline std::vector<std::string> Input_Report_Part(const std::vector<std::string>& report) {
    std::vector<std::string> kept;
    bool skipping = false;
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (Heading_At(report, i)) {
            const std::string title = Trimmed_Title(report[i + 2]);
            if (title == "Soil and Rock Layering Information")
                skipping = true;
            else if (Input_Report_Titles().count(title))
                skipping = false;
        }
        if (skipping) continue;
        std::string line = report[i];
        if (line.rfind(std::string(15, ' ') + "Date:  ", 0) == 0) line = "<date and time>";
        if (i > 0 &&
            (report[i - 1] == "Path to file locations:" || report[i - 1] == "Path to file locations on this computer:"))
            line = "<path>";
        kept.push_back(line);
    }
    return kept;
}

// Compares with the golden file line by line. A golden file that is missing
// fails the test and is never written here: the failure shows the report
// part this run gives, which becomes the golden file only once each number
// in it has been checked by hand against the input.
inline void Expect_Matches_Golden(const std::vector<std::string>& lines, const std::filesystem::path& golden) {
    if (!std::filesystem::exists(golden)) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        FAIL() << "no golden file " << golden << "; this run's input data report part is:\n" << text;
    }
    const std::vector<std::string> expected = Split_Lines(Read_File(golden));
    const std::size_t n = std::min(expected.size(), lines.size());
    for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(lines[i], expected[i]) << "first difference at line " << i + 1 << " of " << golden;
    EXPECT_EQ(lines.size(), expected.size()) << golden;
}

}  // namespace korva_test
