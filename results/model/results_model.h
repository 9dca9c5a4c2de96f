#pragma once
// One model of a run's results, read once from the report and the plot-data
// file; every writer (JSON, CSV) takes it and none reads the files again.
//
// A number that is missing, "Not-a-Number" or unreadable in the files is
// held as NaN and written as "no value" (JSON null, an empty CSV cell): no
// writer invents a number. Units are named per quantity; an empty unit is a
// count, a ratio, a code, or a run in generic units whose unit is not named.
#include <string>
#include <vector>

#include "results/text/no_value.h"

namespace korva_results {

struct Quantity {
    double value = kNone;
    std::string unit;
};

// A column of numbers, or of texts when `text` is set.
struct Column {
    std::string name;
    std::string unit;
    bool text = false;
    std::vector<double> numbers;
    std::vector<std::string> texts;
};

// Column-major: every column holds the same number of rows.
struct Table {
    std::vector<Column> columns;
};

// The unit texts of a run, by quantity, for the unit code of its options
// (1 US customary, 2 SI, anything else generic: no unit named; -1 when the
// files do not tell).
struct Unit_Names {
    int code = -1;
    std::string system;  // "US customary", "SI", "generic" or "unknown"
    std::string depth, deflection, slope, moment, shear, force, soil_reaction, bending_stiffness, stress, soil_spring,
        distributed_load, rotational_stiffness;
    // Section tables keep the kip-based units of the report in US runs.
    std::string section_moment, section_stiffness, curvature, thrust;
};

struct Completion {
    int code = 0;
    std::string words;
    int exit_status = 0;
};

// A line of the input data file that a message names: its number and the
// line as the report echoes it. `text_known` is false where the report gives
// the number alone (the file ends there, the line could not be read again,
// or a warning summary names only its number).
struct Input_Line {
    int number = 0;
    std::string text;
    bool text_known = false;
    bool file_ends = false;  // named as the line after which the file ends
};

// The number of the first line named, where the fix is likeliest; 0 for none.
int First_Input_Line(const std::vector<Input_Line>& lines);

// A block of the warning summary: how often it was raised and its text.
struct Warning_Block {
    int count = kNoCount;
    int code = 0;  // known only when the run raised one kind of warning; 0 otherwise
    std::string title;
    std::vector<std::string> lines;
    // The input lines the warning names: the line where it was first
    // raised, and the others its block in the report's body names there.
    std::vector<Input_Line> input_lines;
    // The text of that block in the body, which tells the values at fault
    // (the summary's text is the same for every place); empty when none.
    std::vector<std::string> raised_text;
};

// An input or runtime error block of the report: the problem and the fix.
struct Error_Block {
    std::string kind;  // "input" or "runtime"
    int number = kNoCount;
    std::string title;
    std::string problem;
    std::string solution;
    std::vector<std::string> lines;
    std::vector<Input_Line> input_lines;  // in the order the block names them
};

struct Case_Summary {
    Quantity head_shear, head_deflection, head_rotation, max_moment, max_moment_depth, max_shear, max_shear_depth;
};

struct Load_Case {
    int number = 0;
    bool reached = false;  // the run wrote a result record for it
    bool converged = false;
    int load_type = 0;      // pile-head condition 1 to 5; 0 when not known
    std::string condition;  // the condition in words
    Quantity load_1, load_2, axial_load;
    std::string combination;  // the LRFD combination's name
    int iterations = kNoCount;
    int zero_deflection_points = kNoCount;
    Table nodes;
    Case_Summary summary;
};

struct Section_Curve {
    Quantity thrust;
    Quantity nominal_moment;
    Table points;  // curvature, moment, bending stiffness
};

struct Pile_Section {
    int number = 0;
    std::string description;
    std::string kind;  // "nonlinear", "user_curves", "elastic", "elastic_plastic" or empty
    Quantity length, top, bottom;
    Quantity plastic_moment;
    std::vector<Section_Curve> curves;
};

struct PY_Curve {
    int number = 0;
    Quantity depth;
    std::string criterion;
    int side = 0;  // +1 or -1 for the two curves of sloping ground; 0 otherwise
    int layer = 0;
    Table points;  // y, p
};

struct Length_Study {
    int case_number = 0;
    Table rows;
};

struct Buckling {
    bool computed = false;
    Quantity capacity;
    double fit_a = kNone, fit_b = kNone;
    Table points;
};

struct Pushover {
    bool computed = false;
    int pinned_steps = kNoCount, fixed_steps = kNoCount;
    Table points;
};

// A demand from this fraction of the capacity on is marked as near it: where
// a factored moment meets the design capacity of a section checked with a
// resistance factor of 0.9.
constexpr double kNearCapacity = 0.9;

enum class Demand_Level { no_capacity, below, near, reached };

// The largest moment of a load case within a pile section against the
// section's moment capacity as the outputs state it (moment_demand.h).
struct Moment_Demand {
    int case_number = 0;
    int section_number = 0;
    // The largest moment by magnitude (signed) of the case's nodes within
    // the section's depths, and its depth; NaN when the case has none.
    Quantity moment, depth;
    // The capacity in the moment unit of the pile results, and what it is
    // ("plastic moment", "nominal moment at thrust 900 kN", ...).
    Quantity capacity;
    std::string capacity_basis;
    double ratio = kNone;  // |moment| / capacity
    Demand_Level level = Demand_Level::no_capacity;
    std::string no_capacity_reason;
};

// A block of the report's echo of the input, as it prints it; `section`
// is the pile section a block of dimensions and bars belongs to (0 for others).
struct Input_Echo {
    std::string title;
    int section = 0;
    std::vector<std::string> lines;
};

struct Run_Results {
    int format_version = 1;
    std::vector<std::string> title;
    std::string input_file, report_file, plot_file, messages_file;
    int analysis_type = kNoCount;
    bool section_properties_only = false;
    Unit_Names units;
    Completion completion;
    std::vector<Warning_Block> warnings;
    std::vector<Error_Block> errors;
    Table soil_layers;
    std::vector<Pile_Section> sections;
    std::vector<Load_Case> cases;
    std::vector<PY_Curve> py_curves;
    bool stiffness_computed = false;
    Table stiffness;
    Pushover pushover;
    Buckling buckling;
    std::vector<Length_Study> length_study;
    Table lrfd_check;
    std::vector<Moment_Demand> demands;
    std::vector<Input_Echo> input_echo;
    std::string run_date, engine_version;  // as the report states them
    std::vector<std::string> missing;
    // The run identity the files were checked against, and whether a report,
    // plot-data or runtime-message file of another run was left unread.
    std::string run_identity;
    bool other_run_files = false;
};

Unit_Names Units_For_Code(int code);

std::size_t Row_Count(const Table& table);
// The column's index; it is added, empty, when the table has none of that name.
std::size_t Column_Index(Table& table, const std::string& name, const std::string& unit, bool text = false);
const Column* Find_Column(const Table& table, const std::string& name);
// Pads every column with "no value" to the longest.
void Even_Rows(Table& table);
// Whether the column is one whose values the node tables of the cases
// mostly repeat: the node numbers and depths (the same nodes in every case)
// and the bending stiffness (of an elastic pile, the same at every node).
// A writer keeps their texts from one table to the next.
bool Repeated_By_Cases(const Column& column);

Load_Case& Case_Numbered(Run_Results& r, int number);
Pile_Section& Section_Numbered(Run_Results& r, int number);

// Tables the writers share, built from the model.
Table Summary_Table(const Run_Results& r);
Table Cases_Table(const Run_Results& r);
Table Sections_Table(const Run_Results& r);
Table Moment_Curvature_Table(const Run_Results& r);
Table PY_Curves_Table(const Run_Results& r);
Table Length_Study_Table(const Run_Results& r);
// The demands, a row per case and section, with the level as a word.
Table Moment_Demand_Table(const Run_Results& r);
const char* Demand_Level_Name(Demand_Level level);

}  // namespace korva_results
