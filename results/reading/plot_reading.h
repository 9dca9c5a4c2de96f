#pragma once
// The state of reading the plot-data file, shared by the readers of its
// record groups: where in the file the reader is, and the counts the records
// announced, checked against the records that follow so that a file cut
// short says what it lacks.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "results/model/results_model.h"
#include "results/reading/plot_records.h"

namespace korva_results {

struct Announced {
    int expected = kNoCount;
    int found = 0;
};

struct Plot_State {
    explicit Plot_State(Run_Results& results) : r(results) {}
    Run_Results& r;
    double depth_scale = 1.0;  // the plot-data file's inches to the report's feet
    int sections_announced = kNoCount;
    int section = 0;            // number of the section being read, 0 before any
    Announced thrusts, points;  // of the section and curve being read
    Announced py_curves, py_points;
    int py_index = -1;
    Announced cases;
    int nodes_per_case = kNoCount;
    int case_number = 0;
    int last_case_number = 0;  // of the "Line 9a" record before, to find one lost or out of order
    bool cases_in_order = true;
    std::size_t case_index = 0;                 // of case_number in r.cases, while no case is added
    std::vector<Case_Summary> summary_records;  // "Line 13", given to the cases at the end
    int study_index = -1;
    Announced study_rows;
    Announced stiffness_rows, pushover_rows, buckling_rows;
    bool special_records_seen = false;
    std::vector<std::string> orphans;  // tags of records met without the record that opens their block
};

// Adds to `missing` when fewer, or more, were found than announced: a
// surplus row is as much a fault of the file as a lost one.
void Note_Short(Plot_State& s, const Announced& a, const std::string& what);
// A record that belongs to a block whose opening record is not there (its
// count or its case lost): not read, and named once in `missing`.
void Note_Orphan(Plot_State& s, const Plot_Record& rec);
// A depth in the report's unit.
double Report_Depth(const Plot_State& s, double depth);
// As_Count (text_fields.h), and a note in `missing` when the field holds no
// count: what the count announces cannot be checked, nor what it indexes be
// found.
int Count_Field(Plot_State& s, double v, const std::string& what);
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
