// Why a load case failed, in numbers: the failed quantity against what it
// had to meet, and a likely slip where the numbers point to one. The blocks
// of the failures keep their own texts; these lines are added to them.
#include <cmath>
#include <string>
#include <initializer_list>
#include <string_view>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "pile/load_case_internal.h"
#include "pile/pile_solver.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "records/pile_section_records.h"

namespace korva {

namespace {

// A head deflection this many times the limit, reached by a load that moved
// the head more than a pile width while the soil was still at its stiffest,
// is rarely a pile too weak: most often the load is in other units.
constexpr double kFarBeyondLimit = 10.0;

// Numbers and labels short enough to stay inside their texts: a failed case
// takes nothing from the heap once the writers' texts have grown.
std::string Number(double value, bool report) {
    return Trim(report ? Report_ES(value, 12, 4) : Runtime_ES(value, 12, 4));
}

void Line_Of(bool report, std::initializer_list<std::string_view> pieces) {
    report ? Write_Report_Line_Of(pieces) : Write_Runtime_Line_Of(pieces);
}

std::string_view Case_Word() { return option_flags.UseLRFD ? "load combination " : "load case "; }

// "In load case 2, line 48 of the input data file" and the text after it.
void Write_Case_Name(int c, std::string_view after, bool report) {
    const int line = Load_Case_Input_Line(c);
    if (line > 0)
        Line_Of(report,
                {"In ", Case_Word(), Format_I0(c), ", line ", Format_I0(line), " of the input data file", after});
    else
        Line_Of(report, {"In ", Case_Word(), Format_I0(c), after});
}

double Head_Width() { return pile_property_points.WidthPropPoint(1); }

}  // namespace

int Load_Case_Input_Line(int c) {
    if (option_flags.UseLRFD || c < 1 || c > kMaxLoadCases) return 0;
    return input_line_positions.i_LoadCaseLine(c);
}

void Write_Deflection_Limit_Causes(int c, bool report) {
    const double head = std::fabs(pile_node_arrays.YAtNode(1));
    const double limit = run_options.MaxDeflectionLimit;
    const double ratio = limit > 0.0 ? head / limit : 0.0;
    const std::string unit = Trim(unit_labels.UnitLength);
    const int line = Load_Case_Input_Line(c);
    if (line > 0)
        Line_Of(report,
                {"          In ", Case_Word(), Format_I0(c), ", line ", Format_I0(line), " of the input data file,"});
    else
        Line_Of(report, {"          In ", Case_Word(), Format_I0(c), ","});
    Line_Of(report, {"          the pile-head deflection of ", Number(head, report), " ", unit, " is ",
                     Number(ratio, report), " times the deflection limit of ", Number(limit, report), " ", unit, "."});
    if (const int u = -kOtherUnitSystemWarning; warning_registry.i_WarningCount(u) != 0) {
        Write_Message(Msg::other_units_slip, {{"line", Format_I0(warning_registry.FirstPlace(u).i_Line)}},
                      report ? Message_Files::Report : Message_Files::Runtime);
    }
    const int type = pile_case_scalars.i_Type_BC;
    if ((type == 4 || type == 5) && std::fabs(pile_case_scalars.BCDeflection) >= limit) {
        Line_Of(report, {"          Likely slip: the pile-head deflection given for the case, ",
                         Number(pile_case_scalars.BCDeflection, report), " ", unit, ","});
        Line_Of(report, {"          is itself beyond the deflection limit."});
        return;
    }
    // A slope no pile head takes was warned of on the case's line: the head
    // condition code there, not the load's units, is the likely slip.
    if (const int h = -kHeadConditionWarning; (type == 2 || type == 5) && line > 0 &&
                                              warning_registry.i_WarningCount(h) != 0 &&
                                              warning_registry.FirstPlace(h).i_Line == line) {
        Line_Of(report, {"          Likely slip: the pile-head condition code on line ", Format_I0(line), ", ",
                         Format_I0(type), ", takes the second head value, ", Number(pile_case_scalars.BCSlope, report),
                         ", as a slope in radians;"});
        Line_Of(report, {"          a rotational stiffness is given under condition 3."});
        return;
    }
    const double width = Head_Width();
    const double first = std::fabs(iteration_state.YHeadFirstPass);
    if (ratio > kFarBeyondLimit && width > 0.0 && first > width) {
        Line_Of(report, {"          Likely slip: the load is ", Number(first / width, report),
                         " times the load that moves the pile head one pile width"});
        Line_Of(report, {"          with the soil at its initial stiffness (the first solution); the load may be"});
        Line_Of(report, {"          in the wrong units (N for kN, lbs for kips)."});
    }
}

void Write_No_Convergence_Causes(int c) {
    const double change = std::fabs(iteration_state.dYmax);
    const double tolerance = run_options.ConvergenceTolerance;
    const std::string unit = Trim(unit_labels.UnitLength);
    Write_Case_Name(c, ",", true);
    if (tolerance > 0.0)
        Write_Report_Line_Of({"the last change in deflection was ", Number(change, true), " ", unit, ", ",
                              Number(change / tolerance, true), " times the tolerance of ", Number(tolerance, true),
                              " ", unit, "."});
    else
        Write_Report_Line_Of({"the last change in deflection was ", Number(change, true), " ", unit, "."});
}

void Write_Failed_Case_Line(int c) { Write_Case_Name(c, ".", true); }

void Write_Small_Pivot_Causes(int c) {
    // A pile the equations cannot be built from is no fault of the loads.
    if (!Pile_Model_Can_Be_Built()) return;
    const Pile_Case_Scalars& pc = pile_case_scalars;
    const bool lrfd = option_flags.UseLRFD;
    const int line = lrfd ? (c >= 1 && c <= 100 ? input_line_positions.i_LRFDCombinationLine(c) : 0)
                          : Load_Case_Input_Line(c);
    if (line < 1) return;
    const std::string force = " " + Trim(unit_labels.UnitForce);
    const int type = pc.i_Type_BC;
    const std::string head = type == 4 || type == 5 ? "a head deflection of " + Number(pc.BCDeflection, true) + " " +
                                                          Trim(unit_labels.UnitLength)
                                                    : "a head shear of " + Number(pc.BCShear, true) + force;
    Name_Cause("case_head_loads", line,
               std::string(lrfd ? "the factors of LRFD load combination " : "the head loads of load case ") +
                   Format_I0(c) + " on this line give " + head + " and a thrust of " +
                   Number(pc.CurrentAxialLoad, true) + force +
                   ", for which the pile has no solution: the soil gives way along it (a lateral bearing failure). "
                   "A load in other units (lbs for kips, N for kN) or beyond what the pile and the soil carry is "
                   "the likely slip.");
    Write_Cause_Input_Lines();
}

}  // namespace korva
