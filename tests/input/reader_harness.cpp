/*
 * Runs the input reader alone, or the whole engine, on a text held in memory and returns the files
 * it wrote as strings. Both ways put the text into a new temporary directory, run, read the
 * outputs back and only then delete the directory. The engine's records are globals of the process
 * and neither way clears them, so a test that must not inherit values calls Reset_Input_Records
 * first.
 */
#include "soil/soil.h"
#include "reader_harness.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text_file.h"
#include "input/criterion_descriptors.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "run/run.h"
#include "records/run_records.h"
#include "input/input.h"
#include "records/input_records.h"
#include "records/section_records.h"
#include "records/soil_records.h"

namespace korva::testing_support {

namespace fs = std::filesystem;

namespace {

// The process id keeps test processes running side by side apart, and the counter keeps calls
// within one process apart. A directory left under the same name by an earlier process is emptied
// first.
fs::path Fresh_Directory() {
    static int counter = 0;
    fs::path dir = fs::temp_directory_path() /
                   ("korva_input_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Binary mode keeps line ends and stray carriage returns exactly as the test wrote them.
void Write_File(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace

// A file that cannot be opened gives an empty string, not an error.
std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void Reset_Input_Records() {
    run_options = Run_Options{};
    option_flags = Option_Flags{};
    pile_geometry = Pile_Geometry{};
    soil_layers = Soil_Layers{};
    soil_property_profiles = Soil_Property_Profiles{};
    user_py_curves = User_PY_Curves{};
    load_cases = Load_Cases{};
    distributed_load_profiles = Distributed_Load_Profiles{};
    soil_movement_data = Soil_Movement_Data{};
    tip_shear_curve = Tip_Shear_Curve{};
    py_modification_factors = PY_Modification_Factors{};
    py_output_depths = PY_Output_Depths{};
    special_analysis_controls = Special_Analysis_Controls{};
    lrfd_input = LRFD_Input{};
    problem_title = Problem_Title{};
    // Of this record and the next two only the fields named here are put back; any other field
    // keeps its value.
    nonlinear_ei_tables.MEI_Thrust.fill(0.0);
    nonlinear_ei_tables.i_MEI_Num_Thrusts = 0;
    section_node_map.i_Number_of_Sections = 0;
    pile_case_scalars.XGroundSurface = 0.0;
    // Most tests read one section; a run that solves load cases also needs
    // the solution controls, so they stand as an earlier run would leave them.
    // Tests of the controls themselves clear them with Clear_Solution_Controls.
    pile_geometry.i_NumPileIncrements = 100;
    run_options.IterationsLimit = 100;
    run_options.MaxDeflectionLimit = 100.0;
}

void Clear_Solution_Controls() {
    pile_geometry.i_NumPileIncrements = 0;
    run_options.IterationsLimit = 0;
    run_options.MaxDeflectionLimit = 0.0;
}

Reader_Result Read_Input_Text(const std::string& body) {
    const fs::path dir = Fresh_Directory();
    Write_File(dir / "input.txt", "KORVAP10\n" + body);
    Open_For_Reading(run_files.Input_File, (dir / "input.txt").string());
    std::string signature;
    Read_Line(run_files.Input_File, signature);
    Open_For_Writing(run_files.Report_File, (dir / "report.txt").string());
    Open_For_Writing(run_files.Runtime_File, (dir / "runtime.txt").string());
    names_file_data.DecimalMode = "POINT";
    // The error word outlives a read, so it is cleared for the result to tell of this one alone.
    run_state.i_ErrorNumber = 0;
    Reset_Warning_Registry();
    Set_PY_Type_Names();

    Read_Input_Data();

    Flush_Report_Line();
    Close(run_files.Input_File);
    Close(run_files.Report_File);
    Close(run_files.Runtime_File);
    Reader_Result result;
    result.error = run_state.i_ErrorNumber;
    result.report = Read_File((dir / "report.txt").string());
    result.runtime = Read_File((dir / "runtime.txt").string());
    fs::remove_all(dir);
    return result;
}

Engine_Result Run_Engine_On(const std::string& input) {
    const fs::path dir = Fresh_Directory();
    Write_File(dir / "input.txt", input);
    // A fixed run identity, so that the outputs of two runs compare byte for byte.
    Write_File(dir / "NAMES.DAT", "input.txt\nreport.txt\nplot.txt\nruntime.txt\nharness-run\n");
    // NAMES.DAT holds bare file names, so the run needs this directory as the working one. The
    // change affects the whole process and is undone before the directory is deleted.
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    Engine_Result result;
    result.code = Run_LGO(10004, 1);
    fs::current_path(previous);
    result.report = Read_File((dir / "report.txt").string());
    result.runtime = Read_File((dir / "runtime.txt").string());
    result.plot = Read_File((dir / "plot.txt").string());
    fs::remove_all(dir);
    return result;
}

}  // namespace korva::testing_support
