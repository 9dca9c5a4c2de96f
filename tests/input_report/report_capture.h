/*
 * A test calls Reset_Report_Inputs to bring the global korva records to a known state, sets the
 * fields it is about, and passes Capture a lambda that calls the writer. Capture returns the
 * report and runtime files as lines, which Find_Line and Find_Line_Starting search by zero-based
 * index and Label_Line helps to spell out. Because the records and run_files are globals, the
 * reset has to come before the test's own settings or it wipes them.
 */
#pragma once
// Runs one writer of the input data report against scratch report and
// runtime-message files and hands back their lines; resets the records the
// writers read, so each test states only what it is about.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "support/scratch_outputs.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"
#include "records/section_records.h"
#include "support/run_fixture.h"

namespace korva_test {

struct Captured {
    std::vector<std::string> report;
    std::vector<std::string> runtime;
};

// File names and analysis_date_time are left as they were, so a test that depends on them sets
// them itself.
inline void Reset_Report_Inputs(int units) {
    using namespace korva;
    static const Pile_Section blank_section{};
    run_state.i_ErrorNumber = 0;
    run_state.i_Current_Section = 0;
    run_options = Run_Options{};
    run_options.IUNITS = units;
    option_flags = Option_Flags{};
    pile_geometry = Pile_Geometry{};
    soil_layers = Soil_Layers{};
    soil_property_profiles = Soil_Property_Profiles{};
    load_cases = Load_Cases{};
    distributed_load_profiles = Distributed_Load_Profiles{};
    soil_movement_data = Soil_Movement_Data{};
    tip_shear_curve = Tip_Shear_Curve{};
    py_modification_factors = PY_Modification_Factors{};
    py_output_depths = PY_Output_Depths{};
    special_analysis_controls = Special_Analysis_Controls{};
    lrfd_input = LRFD_Input{};
    problem_title = Problem_Title{};
    pile_property_points = Pile_Property_Points{};
    pile_case_scalars = Pile_Case_Scalars{};
    section_node_map.i_Number_of_Sections = 0;
    for (int s = 1; s <= kMaxSections; ++s) pile_section(s) = blank_section;
    names_file_data.DecimalMode = "POINT";
    names_file_data.VersionText = "2018-10.004";
    // Codes 1 and 2 pass through and everything else becomes 3, so units 0 gets the generic F and
    // L labels while IUNITS keeps 0. Passing 0 on would set only the slash and hyphen and leave
    // the previous test's labels.
    Set_Unit_Labels(units == 1 || units == 2 ? units : 3);
}

// Opens scratch files, runs the writer, closes them and reads them back.
template <class Writer>
Captured Capture(Writer&& writer) {
    namespace fs = std::filesystem;
    const fs::path dir = korva_test::Scratch_Folder("korva-report");
    korva_test::Open_Scratch_Output(korva::run_files.Report_File, dir / "report.txt");
    korva_test::Open_Scratch_Output(korva::run_files.Runtime_File, dir / "messages.txt");
    writer();
    // A writer may leave a line open; it has to reach the file before the close.
    korva::Flush_Report_Line();
    korva_test::Close_Scratch_Output(korva::run_files.Report_File);
    korva_test::Close_Scratch_Output(korva::run_files.Runtime_File);
    Captured out{Split_Lines(Read_File(dir / "report.txt")), Split_Lines(Read_File(dir / "messages.txt"))};
    // With an error_code, remove_all reports a failed cleanup without throwing, so it cannot fail
    // the test.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return out;
}

inline int Find_Line(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i] == text) return i;
    return -1;
}

inline int Find_Line_Starting(const std::vector<std::string>& lines, const std::string& start, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i].rfind(start, 0) == 0) return i;
    return -1;
}

// A label line: label, "= " at column 56, then the value text.
inline std::string Label_Line(const std::string& label, const std::string& value) {
    // The label may have at most 55 characters; a longer one wraps the unsigned subtraction to a
    // huge count.
    return label + std::string(55 - label.size(), ' ') + "= " + value;
}

}  // namespace korva_test
