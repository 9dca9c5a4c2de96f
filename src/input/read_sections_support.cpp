/*
 * Gives the section readers the current section, reads of single values, and reads of option
 * lines. Reading a real value also records its input line, so that later messages can point to it.
 * The field is recognised by its address, so a reader must pass the section's own field to
 * Read_Real_Value: a value read into a local variable would leave no line behind.
 */
#include <utility>

#include "common/fortran_format.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input/plausibility_check.h"
#include "input/read_sections.h"

namespace korva {

// Returns the stored section itself, so changes made through the reference last. The current
// section number must be set first.
Pile_Section& Current_Section() { return pile_section(run_state.i_Current_Section); }

bool SI_Units() { return run_options.IUNITS == run_options.i_CodeSI; }

namespace {

// The line of a value that the section computations may fail on, for their
// messages to name; a section's first dimension is the outer one.
void Note_Section_Value_Line(const double& value) {
    const int s = run_state.i_Current_Section;
    if (s < 1 || s > kMaxSections) return;
    const Pile_Section& p = pile_section(s);
    Input_Line_Positions& at = input_line_positions;
    const int line = Current_Input_Line();
    if (&value == &p.Section_Diameter || &value == &p.Section_Depth || &value == &p.Section_Width) {
        // The slot is written just while it is zero, so a second dimension leaves the first one's
        // line in place. The branches for strengths and moduli below take the latest read instead.
        if (at.i_SectionDimensionLine(s) == 0) at.i_SectionDimensionLine(s) = line;
    } else if (&value == &p.Concrete_Strength) {
        at.i_ConcreteStrengthLine(s) = line;
    } else if (&value == &p.Steel_Yield_Stress) {
        at.i_SteelYieldLine(s) = line;
    } else if (&value == &p.Rebar_Yield_Stress) {
        at.i_RebarYieldLine(s) = line;
    } else if (&value == &p.Elastic_Modulus || &value == &p.Steel_Modulus) {
        // Both moduli share one slot, so the one read last gives the line.
        at.i_ElasticModulusLine(s) = line;
    } else if (&value == &p.Elastic_Area_Top) {
        at.i_ElasticAreaLine(s) = line;
    } else if (&value == &p.Elastic_Inertia_Top) {
        at.i_ElasticInertiaLine(s) = line;
    } else if (&value == &p.Plastic_Moment_Top) {
        at.i_PlasticMomentLine(s) = line;
    } else if (p.i_Section_Type == 13 || p.i_Section_Type == -13) {
        for (int t = 1; t <= kMaxUserCurves; ++t)
            if (&value == &p.User_Curves.User_Curve_Thrust(t)) at.i_UserCurveThrustLine(t, s) = line;
        // The EI values lie in one run of memory, curve after curve.
        const double* first = &std::as_const(p.User_Curves.User_Curve_EI)(1, 1);
        const double* last = &std::as_const(p.User_Curves.User_Curve_EI)(kMaxUserCurvePoints, kMaxUserCurves);
        // Keeps the largest EI so far and its line: after 5, 9 and 7 it holds 9. A line of zero
        // means none was noted yet, so the first value is taken whatever its size; an equal value
        // later keeps the earlier line.
        if (p.i_Section_Type == 13 && &value >= first && &value <= last &&
            (at.i_LargestUserEILine(s) == 0 || value > at.LargestUserEI(s))) {
            at.LargestUserEI(s) = value;
            at.i_LargestUserEILine(s) = line;
        }
    }
}

}  // namespace

bool Read_Real_Value(double& value) {
    if (!Read_Input_Values({Real_Target(value)})) return false;
    // Must follow the read, since the largest EI is found from the stored value, and precede
    // further reads, which would move the current line. A false result can mean a failed read or a
    // refused value; in the second case the field already holds it.
    Note_Section_Value_Line(value);
    return Check_Section_Value(value);
}

bool Read_Integer_Value(int& value) { return Read_Input_Values({Int_Target(value)}); }

bool Read_Option_Line(std::string& raw, std::string& text) {
    if (!Read_Input_Line(raw)) return false;
    text = Trim_Right(raw);
    // A column of zero means that no such character was found.
    if (const Non_ASCII_Character at = First_Non_ASCII(text); at.column > 0) {
        Report_Non_ASCII_Character(at, "an option line of a pile section",
                                   Message_Text(Msg::solution_section_option_ascii, {}));
        return false;
    }
    return true;
}

void Raise_Section_Input_Error(int n, const std::string& problem, const std::string& solution) {
    // The errors of this kind, by their number: a value with no meaning, a
    // thrust beyond what the section bears.
    const Msg id = Message_Row_Of(Msg::section_thrust_refused).number == n ? Msg::section_thrust_refused
                                                                           : Msg::section_data_refused;
    // A number other than that of section_thrust_refused falls back to the general message, so an
    // unexpected n still raises an error.
    Raise_Input_Error(id, {{"problem", problem}, {"solution", solution}});
}

}  // namespace korva
