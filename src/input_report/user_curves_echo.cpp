/*
 * Echoes the bending curves that the user gave for a pile section, one table for each axial
 * thrust. The block writer walks the thrusts, bounds each count to its table and picks the table
 * form from two flags of the curve record; both forms share one row writer and differ in their
 * headings. By the time this runs, the column that the user did not give, EI or curvature, must
 * have been computed, as the rows print all three quantities.
 */
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "input_report/pile_section_echo.h"
#include "input_report/report_pieces.h"

namespace korva {

namespace {


// Arrays are indexed by point first and curve second. Moment, EI and curvature keep this order
// under both headings, so a change of width here must be matched in the heading and dash lines of
// the two tables.
void Write_Curve_Rows(const User_M_EI_Curves& c, int t, int points) {
    for (int p = 1; p <= points; ++p) {
        int width = 4;
        Write_Blanks(3);
        Write_Integer(p, width);
        Write_Blanks(7);
        Write_Real(c.User_Curve_Moment(p, t), 20);
        Write_Blanks(5);
        Write_Real(c.User_Curve_EI(p, t), 20);
        Write_Blanks(5);
        Write_Real(c.User_Curve_Curvature(p, t), 20);
        End_Report_Line();
    }
}

// Joins the curve number straight to the label, so the label must end with a blank: "... on Curve
// " and 2 give "... on Curve 2".
void Write_Table_Count_Line(const std::string& label, int t, int points) {
    Write_Label_Line(label + Format_I0(t), Format_I(points, 15));
    End_Report_Line();
}

// The curvatures are those the run computed from the EI before the report
// (Complete_User_Moment_EI_Curves).
void Write_Moment_EI_Table(const User_M_EI_Curves& c, int t, int points) {
    Write_Table_Count_Line("   Number of Moment-vs.-EI Points on Curve ", t, points);
    Write_Report_Line("   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
    // With a unit system other than these two, neither line is written and the table has no units
    // row.
    if (run_options.IUNITS == run_options.i_CodeUSCS)
        Write_Report_Line("    No.              in-lbs                  lb-in2                  radians/inch   ");
    if (run_options.IUNITS == run_options.i_CodeSI)
        Write_Report_Line("    No.            kN-meters                 kN-m2                  radians/meter   ");
    Write_Report_Line("   -----      --------------------     --------------------     --------------------");
    Write_Curve_Rows(c, t, points);
}

// The EI are those the run computed from the curvatures before the report.
void Write_Moment_Curvature_Table(const User_M_EI_Curves& c, int t, int points) {
    Write_Table_Count_Line("   Number of Moment-vs.-Curvature Points on Curve ", t, points);
    Write_Report_Line("   Point         Bending Moment            Computed EI            Bending Curvature ");
    // The unit captions sit under other columns than in the Moment-vs.-EI table, so the two sets
    // of headings are kept apart.
    if (run_options.IUNITS == run_options.i_CodeUSCS)
        Write_Report_Line("    No.              in-lbs                   lb-in2                 radians/inch   ");
    if (run_options.IUNITS == run_options.i_CodeSI)
        Write_Report_Line("    No.            kN-meters                  kN-m2                 radians/meter   ");
    Write_Report_Line("   -----      --------------------     --------------------     --------------------");
    Write_Curve_Rows(c, t, points);
}

}  // namespace

void Write_User_Curves_Block(const Pile_Section& section, const Section_Echo_Units& units) {
    const User_M_EI_Curves& c = section.User_Curves;
    // Echoes the count as given; the bound applies to the loop below, so a count beyond the table
    // still shows its own value.
    Write_Label_Line("   Number of axial thrust force values", Format_I(c.i_User_Curves, 12));
    const int curves = Bounded_Count(c.i_User_Curves, kMaxUserCurves);
    for (int t = 1; t <= curves; ++t) {
        End_Report_Line();
        Write_Value_Line("   Axial Thrust Force No. (" + Format_I0(t) + ")", c.User_Curve_Thrust(t), units.force);
        // Each thrust has its own number of points, bounded anew for each curve before the rows
        // index the table.
        const int points = Bounded_Count(c.i_User_Curve_Points(t), kMaxUserCurvePoints);
        // The two flags are tested separately, so the form printed depends on what the reader
        // recorded and not on the values.
        if (c.b_Curves_Moment_EI) Write_Moment_EI_Table(c, t, points);
        if (c.b_Curves_Moment_Curvature) Write_Moment_Curvature_Table(c, t, points);
    }
    Write_Empty_Lines(2);
}

}  // namespace korva
