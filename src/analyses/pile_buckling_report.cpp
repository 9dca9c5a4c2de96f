// "Results of Pile Buckling Analysis": the trials, the hyperbolic fit and its
// limits, with the plot records "Line 17a" and "Line 18".
#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/pile_buckling.h"
#include "records/pushover_buckling_records.h"
#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "input_report/report_pieces.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/section_records.h"

namespace korva {

namespace {

// Picks between two fixed sets of captions for the table and the plot records: any units code
// other than USCS gets the kN and meter wording. The heading and the fit lines take their units
// from unit_labels instead.
bool US_Units() { return run_options.IUNITS == run_options.i_CodeUSCS; }

std::string Unit(const std::string& text) { return Trim_Right(text); }

// Length comes before force, and both labels lose their trailing blanks first, so "in " and "lbs "
// join as "in-lbs".
std::string Moment_Unit() { return Unit(unit_labels.UnitLength) + "-" + Unit(unit_labels.UnitForce); }

void Write_Head_Condition() {
    const int fixity = special_analysis_controls.i_BucklingFixity;
    const double shear = special_analysis_controls.BucklingShear;
    // The same value each trial receives as its second head load; whether it is a moment, a slope
    // or a restraint depends on the fixity, so each of the lines below tests the fixity before
    // printing it.
    const double second = Buckling_Second_Head_Value();
    const char* title = fixity == 0   ? "Pile-head Condition 0, Shear Force and Moment"
                        : fixity == 1 ? "Pile-head Condition 1, Shear Force and Pile-head Slope"
                        : fixity == 2 ? "Pile-head Condition 2, Shear Force and Rotational Restraint"
                                      : nullptr;
    // A fixity outside 0 to 2 also makes Run_Trials run no trial, so the heading then ends here
    // and the failure message follows it.
    if (title == nullptr) return;
    Write_Text_Line(title);
    Write_Text_Line("");
    Write_Text_Line("Shear      = " + Report_F(shear, 15, 0) + " " + Unit(unit_labels.UnitForce));
    if (fixity == 0) Write_Text_Line("Moment     = " + Report_F(second, 15, 0) + " " + Moment_Unit());
    if (fixity == 1) Write_Text_Line("Slope      = " + Report_F(second, 15, 5));
    if (fixity == 2) Write_Text_Line("Rot. Rest. = " + Report_ES(second, 15, 7) + " " + Moment_Unit() + "/Radian");
}

void Write_Table(int rows) {
    const Buckling_Results& b = buckling_results;
    for (const char* line : {"", "", "   Trial          Axial        Pile Head        Maximum        Maximum  ",
                             "   Thrust         Thrust       Deflection       Moment          Shear   "})
        Write_Text_Line(line);
    Write_Text_Line(US_Units() ? "   Number           lbs          inches         in-lbs           lbs    "
                               : "   Number           kN           meters          kN-m            kN     ");
    Write_Text_Line("------------   ------------   ------------   ------------   ------------");
    for (int r = 1; r <= rows; ++r) {
        int width = 8;
        // This is the row number, not the trial number: a trial whose deflection or convergence is
        // out of limits takes no row, so row 3 may hold trial 4. Its width of 8 and the 7 blanks
        // make 15, the same as a 12-wide column and its gap of 3.
        Write_Integer(r, width);
        Write_Blanks(7);
        Write_Real(b.BucklingThrust(r), 12);
        Write_Blanks(3);
        Write_Real(b.BucklingTopY(r), 12);
        Write_Blanks(3);
        Write_Real(b.BucklingMaxMoment(r), 12);
        Write_Blanks(3);
        Write_Real(b.BucklingMaxShear(r), 12);
        End_Report_Line();
    }
}

// The share of the plastic moment reached, from the moment of largest
// magnitude whatever its sign. A section without a nominal capacity has no
// share to tell.
void Write_Moment_Share(int rows) {
    if (pile_section(1).i_Section_Type >= 11) return;
    const Buckling_Results& b = buckling_results;
    double largest = 0.0;
    // Record_Row keeps the sign of each maximum moment, so rows of -500 and 300 must give 500
    // here.
    for (int r = 1; r <= rows; ++r) largest = std::max(largest, std::fabs(b.BucklingMaxMoment(r)));
    const double Mn = nonlinear_ei_tables.MEI_Mn(1, 1);
    // A zero capacity would divide by zero and one that is not finite gives no meaningful share,
    // so the whole paragraph is left out, blank lines included.
    if (Mn == 0.0 || !std::isfinite(Mn)) return;
    const double share = std::fabs(100.0 * largest / Mn);
    Write_Text_Line("");
    Write_Text_Line("Maximum moment is " + Report_F(share, 6, 2) +
                    "% of the plastic moment capacity of pile section 1");
    Write_Text_Line("");
}

void Write_Fit(const Buckling_Fit& fit) {
    const Buckling_Results& b = buckling_results;
    const double Pmax = special_analysis_controls.BucklingMaxLoad;
    // The last row used by the fit, not always the last row of the table: if the head deflection
    // changes sign at row 6 of 8, i_FitRows is 5 and this is the thrust of row 5.
    const double PR = b.BucklingThrust(fit.i_FitRows);
    const std::string force = unit_labels.UnitForce;
    Write_Text_Line("");
    Write_Text_Line("");
    // With X = y-y(1) and thrust P, the curve is the straight line X/P = b + a X, which is what
    // gets fitted. As X grows, P tends to 1/a, so a = 0.001 gives a capacity of 1000.
    Write_Text_Line("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
    Write_Text_Line("");
    Write_Report_Text("Pile buckling capacity estimated from hyperbolic curve = ");
    // The raw 1/a, before any limit, so it can exceed BucklingCapacity: with a largest thrust of
    // 1000 reached and a fit of 1200, this prints 1200 while the capacity is 1000.
    Write_Real(fit.Fitted, 12);
    Write_Units_Label(force);
    Write_Value_Line("Maximum axial thrust from analysis", PR, force);
    // Each limit line names the limit that set the capacity: the largest
    // thrust of the study is the pile's structural capacity only when it
    // was reduced to it.
    if (b.BucklingCapacity == Pmax && fit.b_StructuralLimit) {
        Write_Text_Line("");
        Write_Text_Line("Axial Buckling capacity is limited by the axial structural capacity of the ");
        Write_Text_Line("pile.");
        Write_Text_Line("");
    }
    // Exact comparison works because the capacity is a copy of PR, of Pmax or of the fitted value.
    // If the last fitted row reached Pmax and the fit lies above it, PR equals Pmax and this note
    // can follow the structural one; a fit of 900 under a Pmax of 1000 that was reached prints
    // neither.
    if (b.BucklingCapacity == PR) {
        Write_Text_Line("");
        Write_Text_Line("Axial Buckling capacity is limited by the peak axial thrust reached in the ");
        Write_Text_Line("buckling analysis.");
        Write_Text_Line("");
    }
    // With fewer than three rows no fit is tried, and a and b are the starting values 0 and 1
    // rather than results.
    Write_Value_Line("Fitting parameter a (slope)", b.BucklingFitA, force);
    Write_Value_Line("Fitting parameter b (intercept)", b.BucklingFitB, force);
    Write_Value_Line("Lateral pile deflection at zero axial thrust, y(1)", b.BucklingTopY(1), unit_labels.UnitLength);
    Write_Report_Text("R-squared for fitted curve");
    Tab_Report_To(kLabelColumn);
    Write_Report_Text("= ");
    // Row 1 is the origin of the fit and not one of its points, so three fit rows leave two
    // points, through which a line passes exactly: R-squared is then 1 apart from rounding and
    // tells nothing of the quality. It is 0 when there is no fit.
    Write_Real(fit.RSquared, 12);
    End_Report_Line();
    End_Report_Line();
}

void Write_Notes() {
    for (const char* line : {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
                             "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
                             "conditions. It is recommended that all analyses of pile buckling be performed ",
                             "using the maximum pile-head loads expected for the structure in order to compute",
                             "the most conservative estimate of pile buckling capacity.", "",
                             "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
                             "usually over-estimates the pile buckling capacity for nonlinear piles because ",
                             "buckling capacity may be controlled by the development of a plastic hinge in ",
                             "the pile. Please check the magnitude of maximum moment developed in the pile ",
                             "and compare the value to the plastic moment capacity for the pile. If the ",
                             "values are close, report the buckling capacity as the last computed value of ",
                             "axial thrust for which a solution was reported. ", ""})
        Write_Text_Line(line);
}

void Write_Plot_Records(const Buckling_Fit& fit) {
    const Buckling_Results& b = buckling_results;
    const bool us = US_Units();
    Write_Plot_Record(Plot_I5(fit.i_FitRows) + Plot_ES(b.BucklingCapacity) + Plot_ES(b.BucklingFitA) +
                          Plot_ES(b.BucklingFitB),
                      us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                         : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
    for (int r = 1; r <= fit.i_FitRows; ++r)
        Write_Plot_Record(Plot_ES(b.BucklingThrust(r)) + Plot_ES(b.BucklingTopY(r)) + Plot_ES(b.BucklingMaxMoment(r)) +
                              Plot_ES(b.BucklingMaxShear(r)),
                          us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                             : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
}

}  // namespace

void Print_Buckling_Heading() {
    Print_Section_Heading("Results of Pile Buckling Analysis");
    Write_Report_Text("Maximum Compression Loading for Pile Buckling Analysis = ");
    // Printed after the trials, so this is the largest thrust as Cap_Largest_Thrust left it,
    // possibly cut to the section's axial capacity.
    Write_Real(special_analysis_controls.BucklingMaxLoad, 12);
    Write_Units_Label(unit_labels.UnitForce);
    Write_Text_Line("");
    Write_Head_Condition();
}

// The study's head shear and largest thrust: the loading the trials are
// made from.
void Name_Buckling_Failure_Causes() {
    // The causes named before a trial are forgotten once it ends without an error, so they are
    // named again here. Trial 0 leaves out the phrase about what a trial carried, and the thrust
    // of 0.0 is not used.
    Name_Buckling_Load_Causes(0, 0.0);
    Write_Cause_Input_Lines();
}

// Reached when no row was kept: no trial was run, the first was not accepted, or none of the
// accepted ones met the deflection and convergence limits.
void Print_Buckling_Failure() {
    Write_Message_With(
        Msg::buckling_failure, {},
        [](int, bool) {
            // The trials are made from load case 1.
            Write_Input_Lines({input_line_positions.i_LoadCaseLine(1)}, true, false);
            Name_Buckling_Failure_Causes();
        },
        Message_Files::Report);
    run_state.i_ErrorNumber = Message_Error_Word(Msg::buckling_failure);
    Write_Plot_Record(Plot_I5(0) + Plot_ES(0.0) + Plot_ES(0.0),
                      "Line 18: Number of buckling points computed, Vtop, Mtop");
}

// Needs at least one row and a prior call of Fit_Buckling_Capacity, which sets i_FitRows and
// BucklingCapacity; without it i_FitRows would be 0, and Write_Fit would read row 0 of arrays
// whose rows start at 1.
void Print_Buckling_Results(const Buckling_Fit& fit) {
    Write_Table(fit.i_Rows);
    Write_Moment_Share(fit.i_Rows);
    Write_Fit(fit);
    Write_Notes();
    Write_Plot_Records(fit);
}

}  // namespace korva
