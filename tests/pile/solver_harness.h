#pragma once
// Builds a pile directly in the shared records (no input file, no p-y
// curves): a uniform elastic pile whose soil moduli are set at the nodes, so
// the finite-difference solver, the node results and the case output can be
// checked against independent solutions. Scratch report, plot-data and
// runtime-message files catch whatever the routines write.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "support/scratch_outputs.h"
#include "records/pile_records.h"
#include "pile/pile_solver.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"
#include "records/section_records.h"
#include "support/run_fixture.h"

namespace korva_test {

struct Solver_Files {
    std::vector<std::string> report;
    std::vector<std::string> runtime;
    std::vector<std::string> plot;
};

// Resets every record the solver, the iteration and the case output read.
inline void Reset_Solver_Records(int units) {
    using namespace korva;
    static const Pile_Section blank_section{};
    run_state.i_ErrorNumber = 0;
    run_state.i_CurrentCase = 1;
    run_state.i_NumCases = 0;
    run_state.b_KMatrixRun = false;
    run_state.i_KMatrixCase = 0;
    run_state.i_NumConvergedCases = 0;
    run_options = Run_Options{};
    run_options.IUNITS = units;
    run_options.IterationsLimit = 100;
    run_options.ConvergenceTolerance = 1e-5;
    run_options.MaxDeflectionLimit = 100.0;
    option_flags = Option_Flags{};
    pile_geometry = Pile_Geometry{};
    soil_layers = Soil_Layers{};
    load_cases = Load_Cases{};
    distributed_load_profiles = Distributed_Load_Profiles{};
    soil_movement_data = Soil_Movement_Data{};
    tip_shear_curve = Tip_Shear_Curve{};
    pile_property_points = Pile_Property_Points{};
    pile_case_scalars = Pile_Case_Scalars{};
    iteration_state = Iteration_State{};
    node_result_scalars = Node_Result_Scalars{};
    pile_node_arrays = Pile_Node_Arrays{};
    section_node_map = Section_Node_Map{};
    case_head_results = Case_Head_Results{};
    for (int s = 1; s <= kMaxSections; ++s) pile_section(s) = blank_section;
    nonlinear_ei_tables.i_MEI_Num_Thrusts = 0;
    names_file_data.DecimalMode = "POINT";
    Set_Unit_Labels(units == 1 || units == 2 ? units : 3);
}

// A uniform pile of length L in n increments, bending stiffness EI and p-y
// width b, as one section (type 0, so no elastic-shape rule applies).
inline void Build_Uniform_Pile(double L, int n, double EI, double b = 1.0) {
    using namespace korva;
    pile_geometry.PileLength = L;
    pile_geometry.i_NumPileIncrements = n;
    section_node_map.i_Number_of_Sections = 1;
    pile_section(1).i_Section_Type = 0;
    Pile_Property_Points& pp = pile_property_points;
    pp.XPropPoint(1) = 0.0;
    pp.XPropPoint(2) = L;
    for (int p = 1; p <= 2; ++p) {
        pp.WidthPropPoint(p) = b;
        pp.InertiaPropPoint(p) = 1.0;
        pp.EModPropPoint(p) = EI;
        pp.AreaPropPoint(p) = 1.0;
    }
    Pile_Case_Scalars& pc = pile_case_scalars;
    pc.i_NumPropPoints = 2;
    pc.i_NumNodes = n + 1;
    pc.IncrementLength = L / n;
    pc.i_PrintIncrement = 1;
    for (int i = 1; i <= n + 1; ++i) {
        pile_node_arrays.XAtNode(i) = (i - 1) * pc.IncrementLength;
        pile_node_arrays.XVerticalAtNode(i) = pile_node_arrays.XAtNode(i);
        pile_node_arrays.EIAtNode(i) = EI;
        pile_node_arrays.EIInitialAtNode(i) = EI;
    }
    pile_node_arrays.XAtNode(n + 1) = L;
    section_node_map.i_SectionOfNode.fill(1);
    section_node_map.i_FirstNodeOfSection(1) = 1;
    section_node_map.i_LastNodeOfSection(1) = n + 1;
}

// A pile of 100 in 10 increments of two sections, 0-50 and 50-100, whose
// four property points have distinct widths (10, 20, 30, 40) and second
// dimensions (1, 2, 3, 4), on records reset for US customary units.
inline void Build_Two_Section_Pile() {
    using namespace korva;
    Reset_Solver_Records(1);
    Build_Uniform_Pile(100.0, 10, 1.0e9);
    section_node_map.i_Number_of_Sections = 2;
    Pile_Property_Points& pp = pile_property_points;
    const double x[5] = {0, 0.0, 50.0, 50.0, 100.0};
    const double d2[5] = {0, 1.0, 2.0, 3.0, 4.0};
    for (int p = 1; p <= 4; ++p) {
        pp.XPropPoint(p) = x[p];
        pp.Dim2PropPoint(p) = d2[p];
        pp.WidthPropPoint(p) = 10.0 * p;
        pp.InertiaPropPoint(p) = 1.0;
        pp.EModPropPoint(p) = 1.0e9;
        pp.AreaPropPoint(p) = 1.0;
    }
    pile_case_scalars.i_NumPropPoints = 4;
}

// Soil modulus (soil reaction per unit length per deflection) as a function
// of the depth along the pile.
inline void Set_Moduli(const std::function<double(double)>& modulus) {
    using namespace korva;
    for (int i = 1; i <= pile_case_scalars.i_NumNodes; ++i)
        pile_node_arrays.EsAtNode(i) = modulus(pile_node_arrays.XAtNode(i));
}

// One solution pass followed by the node results from the head down, as the
// results output walks the pile.
inline void Solve_Once() {
    using namespace korva;
    iteration_state.PileTipShear = 0.0;
    Solve_Pile_Deflections(1);
}

// Opens scratch report, runtime-message and plot-data files, runs `body`,
// closes them and hands back their lines.
template <class Body>
Solver_Files Capture_Files(Body&& body) {
    namespace fs = std::filesystem;
    const fs::path dir = korva_test::Scratch_Folder("korva-solver");
    korva::Clear(korva::report_line_state.line);
    korva_test::Open_Scratch_Output(korva::run_files.Report_File, dir / "report.txt");
    korva_test::Open_Scratch_Output(korva::run_files.Runtime_File, dir / "messages.txt");
    korva_test::Open_Scratch_Output(korva::run_files.Plot_File, dir / "plot.txt");
    body();
    korva::Flush_Report_Line();
    korva_test::Close_Scratch_Output(korva::run_files.Report_File);
    korva_test::Close_Scratch_Output(korva::run_files.Runtime_File);
    korva_test::Close_Scratch_Output(korva::run_files.Plot_File);
    Solver_Files out{Split_Lines(Read_File(dir / "report.txt")), Split_Lines(Read_File(dir / "messages.txt")),
                     Split_Lines(Read_File(dir / "plot.txt"))};
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return out;
}

inline int Index_Of(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i] == text) return i;
    return -1;
}

inline int Index_Starting(const std::vector<std::string>& lines, const std::string& start, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i].rfind(start, 0) == 0) return i;
    return -1;
}

inline int Count_Starting(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) ++n;
    return n;
}

}  // namespace korva_test
