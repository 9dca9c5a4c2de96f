// TIP SHEAR, PILE BATTER AND SLOPE, the group-effect multipliers and the
// controls of the stiffness matrix, pushover and buckling analyses.
#include <cmath>
#include <iterator>
#include <utility>
#include <string>

#include "common/fortran_format.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "input/cause_lines.h"
#include "input/control_section_limits.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input/input_sections.h"

namespace korva {

namespace {

// Counts above what the special analyses take are told (on the report, as
// they always were) but not refused.
void Write_Step_Count_Message(Msg id, int count) {
    Write_Message(id, {{"count", Format_I0(count)}, {"most", Format_I0(kMaxSpecialSteps)}}, Message_Files::Report);
    // The run goes on with the table's worth, but not as a normal run.
    Warning_Place place;
    // Each caller gets here straight after reading its count, so the current line is still the
    // line that holds the count; reading anything else first would pin the warning to the wrong
    // line.
    place.i_Line = Current_Input_Line();
    Register_Warning(Message_Row_Of(id).number, place);
}

}  // namespace

// The count goes into a local and reaches the record only after the capacity check, because the
// rows are read straight into the curve's arrays. A refused count leaves the stored number of
// points as it was.
void Read_Tip_Shear() {
    Tip_Shear_Curve& t = tip_shear_curve;
    int n = 0;
    if (!Read_Input_Count(n, "tip shear points")) return;
    if (n > kMaxTipShearPoints) {
        Report_Count_Beyond_Capacity("tip shear points", n, kMaxTipShearPoints);
        return;
    }
    t.i_NumTipShearPoints = n;
    if (n < 1) return;
    Write_Message(Msg::reading_tip_shear, {}, Message_Files::Runtime);
    for (int i = 1; i <= n; ++i) {
        // The point number is read only to step past it. Row i of the input fills slot i whatever
        // number the line gives, so the order of the lines decides the order of the curve.
        int point = 0;
        if (!Read_Input_Values({Int_Target(point), Real_Target(t.TipShearDisp(i)), Real_Target(t.TipShearForce(i))},
                               "tip shear point " + Format_I0(i) + ": its number, displacement and shear force"))
            return;
        input_line_positions.i_TipShearLine(i) = Current_Input_Line();
    }
}

// Reads two angles in degrees, each on its own statement, and leaves both in radians together with
// their difference.
void Read_Pile_Batter_And_Slope() {
    Pile_Geometry& g = pile_geometry;
    Write_Message(Msg::reading_batter_and_slope, {}, Message_Files::Runtime);
    // The ground slope comes first although the keyword names the batter first.
    if (!Read_Input_Values({Real_Target(g.GroundSlope)})) return;
    input_line_positions.i_GroundSlopeLine = Current_Input_Line();
    if (!Read_Input_Values({Real_Target(g.PileBatter)})) return;
    input_line_positions.i_PileBatterLine = Current_Input_Line();
    // Conversion waits until both reads have succeeded and works in place, so it must run exactly
    // once per reading.
    const double to_radians = 3.141592653589793 / 180.0;
    g.GroundSlope *= to_radians;
    g.PileBatter *= to_radians;
    // Both terms are already in radians here. A ground slope of 10 degrees and a batter of 4 give
    // 0.17453 - 0.06981 = 0.10472, which is 6 degrees; a batter of -4 would give 14 degrees.
    g.NetSlopeAngle = g.GroundSlope - g.PileBatter;
}

// The capacity check comes before the count is stored and before the loop, since each row writes
// directly into the three multiplier arrays at its own index.
void Read_Group_Effect_Factors() {
    PY_Modification_Factors& m = py_modification_factors;
    int n = 0;
    if (!Read_Input_Count(n, "p-y multiplier points")) return;
    if (n > kMaxPYModifierPoints) {
        Report_Count_Beyond_Capacity("p-y multiplier points", n, kMaxPYModifierPoints);
        return;
    }
    // Stored whatever the options say; the rows are read only when asked for.
    m.i_NumPYModifierPoints = n;
    if (!option_flags.UsePYModifiers) return;
    Write_Message(Msg::reading_py_multipliers, {}, Message_Files::Runtime);
    for (int i = 1; i <= n; ++i) {
        int point = 0;
        if (!Read_Input_Values({Int_Target(point), Real_Target(m.XPYModifier(i)), Real_Target(m.PMultiplier(i)),
                                Real_Target(m.YMultiplier(i))},
                               "p-y multiplier point " + Format_I0(i) +
                                   ": its number, depth, p-multiplier and "
                                   "y-multiplier"))
            return;
        input_line_positions.i_PYModifierLine(i) = Current_Input_Line();
    }
}

namespace {

// The line each depth was read on moves with it.
void Exchange_Output_Points(int i, int j) {
    // The whole record is exchanged, not only the depth, so whatever else it holds stays with its
    // depth during the sort.
    PY_Output_Point swap = py_output_depths.PYOutputPoint(i);
    py_output_depths.PYOutputPoint(i) = py_output_depths.PYOutputPoint(j);
    py_output_depths.PYOutputPoint(j) = swap;
    Array1<int, kMaxPYOutputDepths>& lines = input_line_positions.i_PYOutputDepthLine;
    std::swap(lines(i), lines(j));
}

// Later depths within 1e-6 (input units) of a kept depth are dropped; each is
// compared with the kept depth, not with one already dropped.
int Merge_Near_Equal_Depths(int n) {
    // Works in place and returns the new count, which the caller has to store. With depths 1.0,
    // 1.0000005 and 1.0000012 the second is dropped (5e-7 away), while the third is kept because
    // it lies 1.2e-6 from the first; the result is 2.
    auto& points = py_output_depths.PYOutputPoint;
    for (int i = 1; i < n; ++i) {
        int j = i + 1;
        while (j <= n) {
            if (std::fabs(points(j).XDepth - points(i).XDepth) < 1.0E-6) {
                Array1<int, kMaxPYOutputDepths>& lines = input_line_positions.i_PYOutputDepthLine;
                // Closes the gap by moving each later record, and its line number, down one slot.
                // The next candidate then sits at j itself, which is why j advances only when
                // nothing was dropped.
                for (int m = j; m < n; ++m) {
                    points(m) = points(m + 1);
                    lines(m) = lines(m + 1);
                }
                // The last slot is vacated by the shift, so its line number is cleared before n
                // shrinks past it.
                lines(n) = 0;
                --n;
            } else {
                ++j;
            }
        }
    }
    return n;
}

}  // namespace

void Read_PY_Output_Depths() {
    PY_Output_Depths& o = py_output_depths;
    // Runs before the print mode is looked at, so the y-values and their counts are emptied even
    // when no depths are going to be read.
    for (int i = o.PYOutputPoint.first(); i <= o.PYOutputPoint.last_used(); ++i) {
        o.PYOutputPoint(i).YValues.fill(0.0);
        o.PYOutputPoint(i).i_NumYValues = 0;
        o.PYOutputPoint(i).i_Reserved = 0;
    }
    if (o.i_PYPrintMode < 1) return;
    Write_Message(Msg::reading_printed_py_depths, {}, Message_Files::Runtime);
    int n = 0;
    if (!Read_Input_Count(n, "depths of printed p-y curves")) return;
    // Noted ahead of the capacity check, so the line of the count is known even when the count is
    // refused.
    input_line_positions.i_PYOutputDepthCountLine = Current_Input_Line();
    if (n > kMaxPYOutputDepths) {
        Report_Count_Beyond_Capacity("depths of printed p-y curves", n, kMaxPYOutputDepths);
        return;
    }
    o.i_NumPYOutputDepths = n;
    for (int i = 1; i <= n; ++i) {
        int point = 0;
        if (!Read_Input_Values({Int_Target(point), Real_Target(o.PYOutputPoint(i).XDepth)},
                               "depth " + Format_I0(i) + " of printed p-y curves: its number and the depth")) {
            // Only the rows read in full are counted: a failure on row 4 leaves 3 depths.
            o.i_NumPYOutputDepths = i - 1;
            return;
        }
        input_line_positions.i_PYOutputDepthLine(i) = Current_Input_Line();
        o.PYOutputPoint(i).i_Reserved = 0;
    }
    // An exchange sort into ascending depth: after pass i, slot i holds the smallest of the
    // remaining depths. From 30, 10, 20 the first pass gives 10, 30, 20 and the second 10, 20, 30.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (o.PYOutputPoint(i).XDepth > o.PYOutputPoint(j).XDepth) Exchange_Output_Points(i, j);
    // A single depth has nothing to merge with, so the count stored before the loop stands.
    if (n >= 2) o.i_NumPYOutputDepths = Merge_Near_Equal_Depths(n);
}

// The count is read directly into the record, and one above kMaxSpecialSteps stays there after the
// message. The deflection and rotation limits are read for method 2 only; for other methods the
// section ends after the distribution.
void Read_Foundation_Stiffness() {
    Special_Analysis_Controls& s = special_analysis_controls;
    if (!Read_Input_Values({Int_Target(s.i_KMatrixMethod)})) return;
    input_line_positions.i_KMatrixMethodLine = Current_Input_Line();
    if (!Read_Input_Count(s.i_NumKMatrixPoints, "points of the pile-head stiffness matrix")) return;
    if (s.i_NumKMatrixPoints > kMaxSpecialSteps)
        Write_Step_Count_Message(Msg::kmatrix_points_beyond_table, s.i_NumKMatrixPoints);
    if (!Read_Input_Values({Int_Target(s.i_KMatrixDistribution)})) return;
    if (s.i_KMatrixMethod != 2) return;
    if (!Read_Input_Values({Real_Target(s.KMatrixMaxDeflection)})) return;
    input_line_positions.i_KMatrixDeflectionLine = Current_Input_Line();
    if (Read_Input_Values({Real_Target(s.KMatrixMaxRotation)}))
        input_line_positions.i_KMatrixRotationLine = Current_Input_Line();
}

void Read_Pushover_Controls() {
    Special_Analysis_Controls& s = special_analysis_controls;
    if (!option_flags.ComputePushover) return;
    if (!Read_Input_Values({Int_Target(s.i_PushoverFixity)})) return;
    if (!Read_Input_Values({Int_Target(s.i_PushoverDistribution)})) return;
    int n = 0;
    if (!Read_Input_Count(n, "pushover points")) return;
    // Distribution 2 lists every displacement and stores it in an array, so here an excess count
    // must be refused. For the other distributions the count sizes nothing in this function, and a
    // large one only draws the message below.
    if (s.i_PushoverDistribution == 2 && n > kMaxPushoverDeflections) {
        Report_Count_Beyond_Capacity("pushover pile-head displacements", n, kMaxPushoverDeflections);
        return;
    }
    s.i_NumPushoverPoints = n;
    if (n > kMaxSpecialSteps) Write_Step_Count_Message(Msg::pushover_steps_beyond_table, n);
    // These two distributions take a largest and a smallest deflection instead of a list. Only the
    // line of the largest is remembered.
    if (s.i_PushoverDistribution == 0 || s.i_PushoverDistribution == 1) {
        if (!Read_Input_Values({Real_Target(s.PushoverMaxDeflection)})) return;
        input_line_positions.i_PushoverDeflectionLine = Current_Input_Line();
        if (!Read_Input_Values({Real_Target(s.PushoverMinDeflection)})) return;
    } else if (s.i_PushoverDistribution == 2) {
        // Starting below zero makes the first displacement count even if it is 0. The line kept is
        // the first one with the largest magnitude: for 0.5, -2.0, 2.0 it is the second, since the
        // third merely equals it.
        double largest = -1.0;
        for (int i = 1; i <= n; ++i) {
            if (!Read_Input_Values({Real_Target(s.PushoverDeflection(i))})) return;
            if (std::fabs(s.PushoverDeflection(i)) <= largest) continue;
            largest = std::fabs(s.PushoverDeflection(i));
            input_line_positions.i_PushoverDeflectionLine = Current_Input_Line();
        }
    }
    // Comes last for every distribution, so the reads above must consume exactly their own lines
    // for this one to find the axial load.
    if (Read_Input_Values({Real_Target(s.PushoverAxialLoad)}))
        input_line_positions.i_PushoverThrustLine = Current_Input_Line();
}

void Read_Buckling_Controls() {
    Special_Analysis_Controls& s = special_analysis_controls;
    if (!option_flags.ComputePileBuckling) return;
    if (!Read_Input_Values({Int_Target(s.i_BucklingFixity)})) return;
    if (!Read_Input_Count(s.i_NumBucklingLoads, "axial loads of the buckling analysis")) return;
    if (s.i_NumBucklingLoads > kMaxSpecialSteps)
        Write_Step_Count_Message(Msg::buckling_steps_beyond_table, s.i_NumBucklingLoads);
    // All five lines, whatever the fixity. A line that holds no number where
    // one of them is read (the next keyword, or END) is one of the seven
    // lines left out: named from the first of them, with the line expected.
    const int first = input_line_positions.i_SectionCountLine(input_line_positions.i_NumSectionCounts) - 1;
    // The table pairs each target with its wording in the order of the input lines. Reordering the
    // entries would store values in the wrong fields, and the line number in the message is
    // derived from the position too.
    const struct {
        double* value;
        std::string_view what;
    } lines[] = {{&s.BucklingShear, "the shear at the head"},
                 {&s.BucklingMoment, "the moment at the head"},
                 {&s.BucklingSlope, "the slope of the head"},
                 {&s.BucklingRotStiffness, "the rotational stiffness at the head"},
                 {&s.BucklingMaxLoad, "the largest axial load"}};
    for (std::size_t k = 0; k < std::size(lines); ++k) {
        // The status is kept so that a left-out line can have its cause named before the general
        // report of unreadable input is made.
        const Field_Status status = Read_Input_Statement({Real_Target(*lines[k].value)});
        const std::string expected = std::string(lines[k].what) + " of the buckling study (line " +
                                     Format_I0(static_cast<int>(k) + 3) + " of its seven)";
        if (status != Field_Status::Ok) {
            const std::string& text = input_line_positions.CurrentLine;
            // A line without a single digit, such as END, is taken as belonging to what follows,
            // so a line was left out before it. Text like 1.2x contains digits and is reported
            // only as an unreadable value.
            if (status == Field_Status::Bad_Value && first > 0 && text.find_first_of("0123456789") == std::string::npos)
                Name_Cause("left_out_line", first,
                           Message_Text(Msg::buckling_line_left_out, {{"line", Format_I0(Current_Input_Line())},
                                                                      {"expected", expected},
                                                                      {"last", Format_I0(Current_Input_Line() - 1)}}));
            Report_Unreadable_Input(status, expected);
            return;
        }
        if (k == 0) input_line_positions.i_BucklingShearLine = Current_Input_Line();
    }
    // Reached only when all five reads succeeded, so the current line is that of the largest axial
    // load.
    input_line_positions.i_BucklingMaxLoadLine = Current_Input_Line();
}

}  // namespace korva
