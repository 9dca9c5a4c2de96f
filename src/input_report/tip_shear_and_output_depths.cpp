/*
 * Prints two parts of the input echo, the shear curve at the pile tip and the depths at which p-y
 * curves are to be output, and raises the input errors that belong to them. The tip curve is
 * printed first and checked afterwards, so a refused curve can still be read in the report. The
 * depths are not checked here: an earlier check left its verdict in a record, and a refused depth
 * takes the place of the whole table. Every error goes out in one order: message, input line, then
 * the closing call, which looks the named line up.
 */
#include <cmath>
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "input/field_reader.h"
#include "records/input_records.h"
#include "records/report_records.h"
#include "input_report/report.h"
#include "input_report/report_pieces.h"

namespace korva {

namespace {

// Bounds both the printed rows and the points whose input line may be looked up.
constexpr int kMaxTipShearPoints = 50;
constexpr int kMaxOutputDepths = 100;

void Report_Tip_Shear_Error(int point) {
    Write_Message(Msg::tip_shear_points, {{"point", Format_I0(point)}});
    Name_Input_Record_Line(point >= 1 && point <= kMaxTipShearPoints ? input_line_positions.i_TipShearLine(point) : 0);
    Report_Message_Error(Msg::tip_shear_points);
}

// Takes the depth and the tip from the caller, both printed with two decimals, so the reader can
// compare them in one sentence.
void Report_Depth_Below_Tip(int j, double depth, double tip) {
    const std::string unit = Fixed_Text(unit_labels.UnitLongLength, 2);
    Write_Message(Msg::printed_depth_below_tip, {{"point", Format_I0(j)},
                                                 {"depth", Report_F0(depth, 2)},
                                                 {"tip", Report_F0(tip, 2)},
                                                 {"unit", unit}});
    Name_Input_Record_Line(input_line_positions.i_PYOutputDepthLine(j));
    Report_Message_Error(Msg::printed_depth_below_tip);
}

// The message has no field for the depth, so the refused value reaches the reader through the
// input line named here.
void Report_Depth_Above_Ground(int j) {
    Write_Message(Msg::printed_depth_above_ground);
    Name_Input_Record_Line(input_line_positions.i_PYOutputDepthLine(j));
    Report_Message_Error(Msg::printed_depth_above_ground);
}

}  // namespace

void Print_Tip_Shear_Curve() {
    const Tip_Shear_Curve& curve = tip_shear_curve;
    Print_Section_Heading("Shear Resistance Curve at Pile Tip");
    Write_Report_Line("Point     Displacement     Tip Shear Force");
    Write_Report_Text(" No.");
    Tab_Report_To(16);
    Write_Report_Text(Trim_Right(unit_labels.UnitLength));
    Tab_Report_To(36);
    Write_Report_Line(Trim_Right(unit_labels.UnitForce));
    Write_Report_Line("-----     ------------     ---------------");
    // The given count is bounded before it is used as an index, so a count beyond 50 cannot run
    // past the table.
    const int n = Bounded_Count(curve.i_NumTipShearPoints, kMaxTipShearPoints);
    for (int j = 1; j <= n; ++j)
        Write_Report_Line(Format_I(j, 4) + Blanks(5) + Report_F(curve.TipShearDisp(j), 10, 3) + Blanks(10) +
                          Report_F(curve.TipShearForce(j), 10, 3));
    // Exact comparison: a first displacement of 0.001 is refused as point 1.
    if (curve.TipShearDisp(1) != 0.0) {
        Report_Tip_Shear_Error(1);
        return;
    }
    // Displacements must rise strictly, and the first point that breaks the order ends the check.
    // With 0, 0.1, 0.1 the third point is reported, as 0.1 <= 0.1.
    for (int j = 2; j <= n; ++j) {
        if (curve.TipShearDisp(j) <= curve.TipShearDisp(j - 1)) {
            Report_Tip_Shear_Error(j);
            return;
        }
    }
    Write_Empty_Lines(3);
}

void Print_PY_Output_Depths() {
    const PY_Output_Depths& d = py_output_depths;
    const PY_Output_Depth_Check& check = py_output_depth_check;
    const double ground = pile_case_scalars.XGroundSurface;
    Print_Section_Heading("Specified Depths for Output of p-y Curves");
    // Depths are numbered from 1, so 0 here means that none was refused.
    if (check.i_RefusedDepth > 0) {
        if (check.b_RefusedBelowTip)
            Report_Depth_Below_Tip(check.i_RefusedDepth, check.RefusedX, check.TipDepth);
        else
            // Above the ground surface, above the pile head, or not a number.
            Report_Depth_Above_Ground(check.i_RefusedDepth);
        // Leaves before the table, so no depth is listed as accepted beside the error.
        return;
    }

    const std::string long_length = Trim_Right(unit_labels.UnitLongLength);
    Write_Report_Line("Lateral load-transfer (p-y) curves are computed and output at " +
                      Format_I0(d.i_NumPYOutputDepths) + " depths.");
    Write_Report_Line("(Note that load-transfer values are computeded at the specified depths and ");
    Write_Report_Line("may differ from values computed at nodal points )");
    Write_Empty_Lines(2);
    Write_Report_Line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
    Write_Report_Text(" No.");
    Tab_Report_To(22);
    Write_Report_Text(long_length);
    Tab_Report_To(49);
    Write_Report_Line(long_length);
    Write_Report_Line("-----      ---------------------      --------------------------");
    for (int k = 1; k <= d.i_NumPYOutputDepths; ++k) {
        const double x = d.PYOutputPoint(k).XDepth;
        // Depths are held from the pile head; the last column shifts them to the ground surface. A
        // depth of 5 with the ground at 2 prints 5.000 and 3.000.
        Write_Report_Line(Format_I(k, 3) + Report_F(x, 22, 3) + Report_F(x - ground, 27, 3));
    }
    End_Report_Line();
    Write_Report_Line("Depth of ground surface below top of pile = " + Trim(Report_F(ground, 15, 4)) + " " +
                      long_length);
    Write_Empty_Lines(3);
}

}  // namespace korva
