#pragma once
// The parts of the results page, each written from the model alone. The
// page is one self-contained HTML file: its style, its charts (inline SVG)
// and a small script that reads values off the charts are all in it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "results/files/output_stream.h"
#include "results/model/results_model.h"
#include "results/page/svg_chart.h"

namespace korva_results {

// The colour of a case, the same in every chart and legend of the page: a
// palette of ten for a few cases, a ramp from the first to the last for
// many (a series of growing loads reads as one).
std::string Case_Colour(const Run_Results& r, int case_number);
// "Case 2" or "Case 2, Strength I".
std::string Case_Name(const Load_Case& c);
// "shear 350 kN, moment 0 kN-m, axial load 900 kN".
std::string Case_Loads(const Run_Results& r, const Load_Case& c);

struct Html_Table_Options {
    std::string id;
    std::vector<std::size_t> columns;  // which columns, in order; all when empty
    bool verdicts = false;             // mark "Pass" and "FAIL" cells
};
void Append_Html_Table(std::string& out, const Run_Results& r, const Table& t, const Html_Table_Options& options);
// ` data-f="0.001"`: the factor of a column's page unit, for the unit switch.
void Append_Factor_Attribute(std::string& out, double factor);

// A chart in a figure with its caption, an optional note under it and,
// when given, a legend of its series.
void Append_Figure(std::string& out, const std::string& caption, const Chart& chart, const std::string& legend = "",
                   const std::string& note = "");
// A legend: one entry per series, with its colour; entries of cases carry
// their number so that a click on one brings that case forward.
struct Legend_Entry {
    std::string name;
    std::string colour;
    int case_number = 0;
};
std::string Legend_Html(const std::vector<Legend_Entry>& entries);
// The legend of the cases that have a solution (`solved`), or of those
// that have node results.
std::string Case_Legend(const Run_Results& r, bool solved);
// A data table folded under its charts.
void Append_Data_Table(std::string& out, const Run_Results& r, const std::string& summary, const Table& t,
                       const Html_Table_Options& options);

// Rows `first` to `first + count` of a table as a series that reads its
// values off that table (shown whole on the page under `table_id`).
Chart_Series Series_From_Table(const Table& t, const std::string& table_id, const std::string& x_column,
                               const std::string& y_column, std::size_t first, std::size_t count);
// The runs of rows that share the value of a column (a curve's number, a
// head condition): first row and count.
std::vector<std::pair<std::size_t, std::size_t>> Runs_Of(const Table& t, const std::string& column);
// A chart's index-th colour among `count` series.
std::string Series_Colour(std::size_t index, std::size_t count);

void Append_Section_Start(std::string& out, const std::string& id, const std::string& heading);
void Append_Section_End(std::string& out);
void Append_Paragraph(std::string& out, const std::string& css_class, const std::string& text);

// A unit named on the page: the model's, or a word for a run without units.
std::string Page_Unit(const Run_Results& r, const std::string& unit);

// How the page shows a quantity of the run: the unit an engineer reads
// (mm, kip, kip-ft, ksi) and the factor from the run's unit to it. The kind
// of quantity is told by its column name ("deflection", "depth", ...).
struct Shown_Unit {
    std::string unit;
    double factor = 1.0;
};
Shown_Unit Shown_Unit_Of(const Run_Results& r, std::string_view column, const std::string& unit);
// A value that is the round-off of zero: below 1e-12, or below 1e-10 of
// the largest of its column.
bool Is_Round_Off(double shown, double largest);
// A number to four significant digits ("12.5", "0.004512", "1.235e6").
void Append_Shown(std::string& out, double value);
std::string Shown_Text(double value);
// A value with its unit, as HTML, in the page's unit with the run's own
// beside it for the switch; nothing for NaN.
std::string Quantity_Html(const Run_Results& r, double value, const std::string& unit, std::string_view kind);
// The same in plain words, in the page's unit only (for titles and names).
std::string Quantity_Words(const Run_Results& r, double value, const std::string& unit, std::string_view kind);
// A heading "name (unit)" in the page's unit, with the run's unit beside it
// for the switch.
void Append_Unit_Heading(std::string& out, const Run_Results& r, std::string_view name, std::string_view column,
                         const std::string& unit);

// A chart axis of a quantity of the run, in the page's unit.
Chart_Axis Unit_Axis(const Run_Results& r, const std::string& title, std::string_view column, const std::string& unit,
                     bool include_zero = true);

// The page's style and script.
extern const char* const kPageStyle;
extern const char* const kPageScript;

// The run's title, or, when it holds none, the input's own.
std::vector<std::string> Page_Title_Lines(const Run_Results& r);

// The parts of the page, in order.
void Append_Run_Header(std::string& out, const Run_Results& r, const std::vector<std::string>& title);
void Append_Messages(std::string& out, const Run_Results& r);
// The error and warning parts of the page, within its messages.
void Append_Error_Blocks(std::string& out, const Run_Results& r);
void Append_Warning_Blocks(std::string& out, const Run_Results& r);
void Append_Input(std::string& out, const Run_Results& r);
void Append_Summary(std::string& out, const Run_Results& r);
// Passed on to `file` (when given) chart by chart and table by table.
void Append_Depth_Results(std::string& out, const Run_Results& r, Output_Stream* file = nullptr);

// The figure of the signs of the loads and results (docs/images/sign-conventions.svg).
extern const char* const kSignConventionsSvg;
void Append_Sign_Conventions(std::string& out);
void Append_Head_Load_Charts(std::string& out, const Run_Results& r);
void Append_PY_Curves(std::string& out, const Run_Results& r);
void Append_Section_Curves(std::string& out, const Run_Results& r);
void Append_Special_Analyses(std::string& out, const Run_Results& r);
void Append_LRFD_Check(std::string& out, const Run_Results& r);

}  // namespace korva_results
