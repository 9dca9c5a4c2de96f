#include <cmath>
#include <string>

#include "output/messages.h"
#include "input/cause_lines.h"
#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "input/read_sections.h"
#include "input/section_text_lines.h"
#include "input/input_messages.h"

namespace korva {

namespace {

std::string Section_Number_Text() { return Format_I0(run_state.i_Current_Section); }

int Core_Type_Of(const std::string& text) {
    if (text == kLine_CoreHStrong) return 1;
    if (text == kLine_CoreHWeak) return 2;
    if (text == kLine_CoreAiscStrong) return 3;
    if (text == kLine_CoreAiscWeak) return 4;
    return 0;  // "Steel Pipe Section Core" and any other line: a pipe core
}

bool Read_Lengths(std::initializer_list<double*> targets) {
    for (double* target : targets) {
        if (!Read_Real_Value(*target)) return false;
        if (SI_Units()) *target /= 1000.0;
    }
    return true;
}

// A curve point whose derived value would be 0/0 or x/0 cannot be kept.
void Reject_Curve_Point(int t, int p, const std::string& what) {
    // Points one a line: a point line left out or repeated shifts the lines
    // after it, and shows first as a point out of order.
    Name_Lost_Step_Cause(true);
    Raise_Input_Error(Msg::user_curve_point_refused, {{"point", Format_I0(p)},
                                                      {"curve", Format_I0(t)},
                                                      {"section", Section_Number_Text()},
                                                      {"what", what}});
}

// Moment-curvature form: the EI of a point at zero curvature (the origin) is
// the initial stiffness, the secant EI of the first point that bends.
bool Complete_Curvature_Curve(User_M_EI_Curves& curves, int t) {
    const int n = curves.i_User_Curve_Points(t);
    for (int p = 1; p <= n; ++p) {
        if (curves.User_Curve_Curvature(p, t) != 0.0) continue;
        if (curves.User_Curve_Moment(p, t) != 0.0) {
            Reject_Curve_Point(t, p, "a moment at zero curvature");
            return false;
        }
        int q = p + 1;
        while (q <= n && curves.User_Curve_Curvature(q, t) == 0.0) ++q;
        if (q > n) {
            Reject_Curve_Point(t, p, "zero curvature and no later point that bends");
            return false;
        }
        curves.User_Curve_EI(p, t) = curves.User_Curve_Moment(q, t) / curves.User_Curve_Curvature(q, t);
    }
    return true;
}

// The stiffness of a node is looked up between the two curves whose thrusts
// bracket its thrust, and along a curve between the two points whose
// curvatures bracket its curvature: both must increase.
bool Check_Curve_Order(const User_M_EI_Curves& curves, int t) {
    if (t > 1 && !(curves.User_Curve_Thrust(t) > curves.User_Curve_Thrust(t - 1))) {
        Name_Lost_Step_Cause(true);
        Raise_Input_Error(Msg::user_curve_thrust_order, {{"curve", Format_I0(t)}, {"section", Section_Number_Text()}});
        return false;
    }
    for (int q = 2; q <= curves.i_User_Curve_Points(t); ++q) {
        if (curves.User_Curve_Curvature(q, t) <= curves.User_Curve_Curvature(q - 1, t)) {
            Reject_Curve_Point(t, q, "a curvature that is not above that of the point before it");
            return false;
        }
        // The largest moment of a curve is the section's capacity at its
        // thrust; a curve that falls back below it has no meaning here. A
        // flat step (equal moments) is kept.
        if (curves.User_Curve_Moment(q, t) < curves.User_Curve_Moment(q - 1, t)) {
            Reject_Curve_Point(t, q, "a moment below that of the point before it");
            return false;
        }
    }
    return true;
}

}  // namespace

bool Read_Core_Properties() {
    Write_Message(Msg::reading_core, {{"section", Section_Number_Text()}}, Message_Files::Runtime);
    Pile_Section& p = Current_Section();
    std::string raw, text;
    if (!Read_Option_Line(raw, text)) return false;
    p.i_Core_Type = Core_Type_Of(text);
    // A kind line that is none of the five is read as a pipe core: a
    // misspelt H or AISC kind then puts every line after it one record off.
    const bool unknown = p.i_Core_Type == 0 && text != kLine_CorePipe;
    if (unknown)
        Name_Cause("section_text_line", Current_Input_Line(),
                   Message_Text(Msg::core_kind_unknown, {{"kinds", "\"" + std::string(kLine_CorePipe) + "\", \"" +
                                                                       std::string(kLine_CoreHStrong) + "\", \"" +
                                                                       std::string(kLine_CoreHWeak) + "\", \"" +
                                                                       std::string(kLine_CoreAiscStrong) + "\" or \"" +
                                                                       std::string(kLine_CoreAiscWeak) + "\""}}));
    bool pipe = p.i_Core_Type == 0;
    if (pipe) {
        if (!Read_Lengths({&p.Core_Outside_Diameter, &p.Core_Wall_Thickness})) return unknown;
    } else if (p.i_Core_Type <= 2) {
        if (!Read_Lengths({&p.Section_Width, &p.Section_Depth, &p.Flange_Thickness, &p.Web_Thickness})) return unknown;
    } else {
        if (!Read_Integer_Value(p.i_AISC_Shape_Code) || !Read_Integer_Value(p.i_AISC_Second_Code) ||
            !Read_Input_Line(p.AISC_Section_Type.Text()) || !Read_Input_Line(p.AISC_Section_Name.Text()))
            return unknown;
        pipe = p.i_AISC_Shape_Code == 12;
        if (pipe) {
            if (!Read_Lengths({&p.Core_Outside_Diameter, &p.Core_Wall_Thickness})) return unknown;
        } else if (!Read_Lengths({&p.Section_Width, &p.Section_Depth, &p.Flange_Thickness, &p.Web_Thickness})) {
            return unknown;
        }
        if (!Read_Real_Value(p.Core_Area) || !Read_Real_Value(p.Core_Inertia) ||
            !Read_Real_Value(p.Core_Section_Modulus))
            return unknown;
        if (SI_Units()) {
            p.Core_Area /= 1.0e6;
            p.Core_Inertia /= 1.0e12;
            p.Core_Section_Modulus /= 1.0e9;
        }
    }
    if (!Read_Real_Value(p.Core_Yield_Stress) || !Read_Real_Value(p.Core_Modulus)) return unknown;
    p.b_Core_Filled = false;
    if (pipe) {
        if (!Read_Option_Line(raw, text)) return unknown;
        p.b_Core_Filled = text == kLine_CoreFilled;
    }
    p.b_Core_Is_Pipe = pipe;
    return unknown;
}

void Read_User_MEI_Curves() {
    Pile_Section& p = Current_Section();
    User_M_EI_Curves& curves = p.User_Curves;
    if (!Read_Input_Count(curves.i_User_Curves, "user moment-EI curves")) return;
    if (const int s = run_state.i_Current_Section; s >= 1 && s <= kMaxSections)
        input_line_positions.i_UserCurveCountLine(s) = Current_Input_Line();
    const int n = curves.i_User_Curves;
    if (n < 1 || n > kMaxUserCurves) {
        // Without a curve the section has no bending stiffness at all.
        Raise_Input_Error(Msg::user_curve_count_range, {{"section", Section_Number_Text()}, {"count", Format_I0(n)}});
        return;
    }
    for (int t = 1; t <= n; ++t) {
        if (!Read_Real_Value(curves.User_Curve_Thrust(t)) ||
            !Read_Input_Count(curves.i_User_Curve_Points(t), "points of the user moment-EI curve"))
            return;
        const int points = curves.i_User_Curve_Points(t);
        if (points < 1 || points > kMaxUserCurvePoints) {
            Raise_Input_Error(Msg::user_curve_points_range, {{"curve", Format_I0(t)},
                                                             {"section", Section_Number_Text()},
                                                             {"count", Format_I0(points)}});
            return;
        }
        for (int q = 1; q <= points; ++q) {
            double& moment = curves.User_Curve_Moment(q, t);
            if (!Read_Real_Value(moment)) return;
            if (p.b_Moment_vs_EI) {
                double& ei = curves.User_Curve_EI(q, t);
                if (!Read_Real_Value(ei)) return;
                if (ei == 0.0) {
                    Reject_Curve_Point(t, q, "a bending stiffness of zero");
                    return;
                }
                curves.User_Curve_Curvature(q, t) = moment / ei;
            } else {
                double& curvature = curves.User_Curve_Curvature(q, t);
                if (!Read_Real_Value(curvature)) return;
                curves.User_Curve_EI(q, t) = curvature != 0.0 ? moment / curvature : 0.0;
            }
            // A ratio of two readable numbers can still overflow.
            if (!std::isfinite(curves.User_Curve_Curvature(q, t)) || !std::isfinite(curves.User_Curve_EI(q, t))) {
                Reject_Curve_Point(t, q, "a curvature or bending stiffness that is not a finite number");
                return;
            }
        }
        if (p.b_Moment_vs_Curvature && !Complete_Curvature_Curve(curves, t)) return;
        if (!Check_Curve_Order(curves, t)) return;
    }
}

}  // namespace korva
