#pragma once
// The state of reading the plot-data file, shared by the readers of its
// record groups: where in the file the reader is, and the counts the records
// announced, checked against the records that follow so that a file cut
// short says what it lacks.
#include <initializer_list>
#include <string>
#include <string_view>

#include "results/plot_records.h"
#include "results/results_model.h"

namespace korva_results {

struct Announced {
    int expected = kNoCount;
    int found = 0;
};

struct Plot_State {
    explicit Plot_State(Run_Results& results) : r(results) {}
    Run_Results& r;
    double depth_scale = 1.0;    // the plot-data file's inches to the report's feet
    int sections_announced = kNoCount;
    int section = 0;             // number of the section being read, 0 before any
    Announced thrusts, points;   // of the section and curve being read
    Announced py_curves, py_points;
    int py_index = -1;
    Announced cases;
    int nodes_per_case = kNoCount;
    int case_number = 0;
    std::size_t case_index = 0;  // of case_number in r.cases, while no case is added
    int summaries = 0;
    int study_index = -1;
    Announced study_rows;
    Announced stiffness_rows, pushover_rows, buckling_rows;
    bool special_records_seen = false;
};

// Adds to `missing` when fewer were found than announced.
void Note_Short(Plot_State& s, const Announced& a, const std::string& what);
// A depth in the report's unit.
double Report_Depth(const Plot_State& s, double depth);
int As_Count(double v);
void Add_Row(Table& t, std::initializer_list<double> values);

// Records "Line 3x" to "Line 5x": the bending properties of each section.
void Section_Record(Plot_State& s, const Plot_Record& rec);
void Close_Section(Plot_State& s);
// Records "Line 6" to "Line 8": p-y curves at specified depths.
void PY_Record(Plot_State& s, const Plot_Record& rec);
void Close_PY_Curve(Plot_State& s);
// Records "Line 9" to "Line 13": the load cases and their summary.
void Case_Record(Plot_State& s, const Plot_Record& rec);
void Close_Case(Plot_State& s);
// Records "Line 14" to "Line 18": stiffness matrix, pushover, buckling.
void Special_Record(Plot_State& s, const Plot_Record& rec);

}  // namespace korva_results
