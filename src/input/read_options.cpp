/*
 * Reads the options section and sets the run's flags, units, limits and tolerance from it. Each
 * line is compared with the rows of one table, and the function of the matching row stores the
 * setting; where the option has a value line, that function also takes the next input line and may
 * check it. Reading ends at "END OPTIONS" or once the shared error number is set. The range checks
 * of the solution controls are separate from their readers, so that they can run again on the
 * stored values after the whole file is read.
 */
#include <string>
#include <string_view>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "records/run_records.h"
#include "input/option_limits.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input/input_keywords.h"
#include "input/input_sections.h"
#include "input/option_spelling.h"

namespace korva {

namespace {

// The functions in the option rows return nothing, so a refused value shows only here.
bool Error_Set() { return run_state.i_ErrorNumber > 0; }

// Looks only at the stored value, because it runs both right after the value line and again from
// Check_Solution_Controls, when no such line may have been read. Both bounds are themselves
// allowed.
void Check_Pile_Increments() {
    const int n = pile_geometry.i_NumPileIncrements;
    if (n < kLeastPileIncrements) {
        Raise_Input_Error(Msg::too_few_increments);
    } else if (n > kMostPileIncrements) {
        Raise_Input_Error(Msg::too_many_increments);
    }
}

void Check_Iterations_Limit() {
    const int n = run_options.IterationsLimit;
    if (n >= kLeastIterations && n <= kMostIterations) return;
    // The bounds are spelt out in words here and in the option table, so both texts must follow a
    // change of the constants.
    const std::string_view bound = n < kLeastIterations ? "less than 30 iteractions" : "more than 1,000 iteractions";
    Refuse_Input(Msg::iterations_limit_range, {{"limit", Format_I0(n)}, {"bound", bound}});
}

void Check_Deflection_Limit() {
    // Written as "above zero passes", so zero, negative values and a NaN all go on to the error.
    if (run_options.MaxDeflectionLimit > 0.0) return;
    Raise_Input_Error(Msg::deflection_limit_not_positive);
}

// What the value line of an option holds, and where it stands.
std::string Value_Line_Text(const Option_Line& option) {
    // For the increments this gives: the number of pile increments (40 to 500), on the line after
    // "NumberPileIncrements". The readers pass it along to say what was expected.
    return std::string(option.value_line) + ", on the line after \"" + Option_Line_Text(option) + "\"";
}

void Read_Pile_Increments(const Option_Line& option) {
    if (!Read_Input_Values({Int_Target(pile_geometry.i_NumPileIncrements)}, Value_Line_Text(option))) return;
    // Recorded once the line is read and before the check, so Check_Solution_Controls can point to
    // it later. If the read fails, no line is recorded.
    input_line_positions.i_IncrementsLine = Current_Input_Line();
    Check_Pile_Increments();
}

void Read_Iterations_Limit(const Option_Line& option) {
    if (!Read_Input_Values({Int_Target(run_options.IterationsLimit)}, Value_Line_Text(option))) return;
    input_line_positions.i_IterationsLine = Current_Input_Line();
    Check_Iterations_Limit();
}

void Read_Deflection_Limit(const Option_Line& option) {
    if (!Read_Input_Values({Real_Target(run_options.MaxDeflectionLimit)}, Value_Line_Text(option))) return;
    input_line_positions.i_DeflectionLimitLine = Current_Input_Line();
    Check_Deflection_Limit();
}

// The limits correspond through 0.0254 m per inch; generic units are not tested.
void Read_Convergence_Tolerance(const Option_Line& option) {
    if (!Read_Input_Values({Real_Target(run_options.ConvergenceTolerance)}, Value_Line_Text(option))) return;
    const double tol = run_options.ConvergenceTolerance;
    // The units are those in force when this line is read, so a Units line has to stand earlier to
    // choose the limits. A tolerance of 0.01 passes in inches but is too large in metres, where
    // the limit is 0.1 * 0.0254 = 0.00254.
    if (run_options.IUNITS == 1) {
        if (tol < 1.0E-20)
            Raise_Input_Error(Msg::tolerance_too_small_inches);
        else if (tol > 0.1)
            Raise_Input_Error(Msg::tolerance_too_large_inches);
    } else if (run_options.IUNITS == 2) {
        if (tol < 2.54E-22)
            Raise_Input_Error(Msg::tolerance_too_small_meters);
        else if (tol > 0.00254)
            Raise_Input_Error(Msg::tolerance_too_large_meters);
    }
}

// Text for messages only; a name added to the table below must be added here by hand.
constexpr std::string_view kDesignCodes = "the design code: AASHTO, ACI318 or Eurocode2";

// Names are compared exactly, case included. The number beside the name is what the run keeps.
const Interaction_Code kInteractionCodes[] = {{"AASHTO", 1}, {"ACI318", 2}, {"Eurocode2", 3}};

void Read_Interaction_Code(const Option_Line& option) {
    // By the time the code turns out to be unknown, the reader has moved on to the value line, so
    // the option's own line is rebuilt for the report.
    const std::string keyword_line = Fixed_Text("ComputeInteraction YES", 256);
    std::string code = Fixed_Text("", 11);
    if (!Read_Input_Values({Text_Target(code, 11)}, Value_Line_Text(option))) return;
    // The field is 11 wide and the longest known name has 9 characters, so the padding must go
    // before the comparison.
    const std::string name = Trim_Right(code);
    for (const Interaction_Code& known : kInteractionCodes) {
        if (name != known.name) continue;
        run_options.i_InteractionCode = known.code;
        return;
    }
    // Reached when no name matched; i_InteractionCode still holds its former value.
    Write_Message(Msg::interaction_code_unrecognized, {}, Message_Files::Report);
    Report_Unrecognized_Line(keyword_line,
                             {Message_Text(Msg::solution_interaction_code, {{"value_line", option.value_line}})});
}

void Read_Cycles_Of_Loading(const Option_Line& option) {
    if (!Read_Input_Values({Real_Target(pile_case_scalars.CyclesOfLoading)}, Value_Line_Text(option))) return;
    input_line_positions.i_CyclesLine = Current_Input_Line();
}

// A table of node results that skips no node, or goes back, prints nothing
// but its head row.
void Read_Print_Increment(const Option_Line& option) {
    int& increment = pile_case_scalars.i_PrintIncrement;
    if (!Read_Input_Values({Int_Target(increment)}, Value_Line_Text(option))) return;
    if (increment >= 1) return;
    Raise_Input_Error(Msg::print_increment_below_one, {{"increment", Format_I0(increment)}});
}

Option_Flags& Flags() { return option_flags; }

// Both flags are written together so that at most one is set and a later line fully replaces an
// earlier one. Read_Loading tests them one after the other: with both set it would read profile 0
// and then one more for each case.
void Set_Distributed_Loading(bool one, bool all) {
    Flags().b_DistLoadOne = one;
    Flags().b_DistLoadAll = all;
}

// Same rule as for distributed loading, since Read_Soil_Movements also tests the two flags
// independently.
void Set_Soil_Movement(bool one, bool all) {
    Flags().b_SoilMovementOne = one;
    Flags().b_SoilMovementAll = all;
}

// `Option_Keywords` in compare order: the whole line, what it sets, and the
// value line that follows it.
const Option_Line kOptionLines[] = {
    {"END OPTIONS", "", nullptr, ""},
    {"Units", "USCS", [](const Option_Line&) { run_options.IUNITS = 1; }, ""},
    {"Units", "SI", [](const Option_Line&) { run_options.IUNITS = 2; }, ""},
    {"UseLRFD", "YES", [](const Option_Line&) { Flags().UseLRFD = true; }, ""},
    {"UseLRFD", "NO", [](const Option_Line&) { Flags().UseLRFD = false; }, ""},
    {"UseLayeringCorrection", "YES", [](const Option_Line&) { Flags().UseLayeringCorrection = true; }, ""},
    {"UseLayeringCorrection", "NO", [](const Option_Line&) { Flags().UseLayeringCorrection = false; }, ""},
    {"UseinSoilsofSameType", "YES", [](const Option_Line&) { Flags().UseinSoilsofSameType = true; }, ""},
    {"UseinSoilsofSameType", "NO", [](const Option_Line&) { Flags().UseinSoilsofSameType = false; }, ""},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement", "YES",
     [](const Option_Line&) { Flags().UseOpppositeDirectionLoadforBatterandSoilMovement = true; }, ""},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement", "NO",
     [](const Option_Line&) { Flags().UseOpppositeDirectionLoadforBatterandSoilMovement = false; }, ""},
    {"ComputeEIOnly", "YES",
     [](const Option_Line&) {
         // The analysis type must change with the flag: Check_Solution_Controls goes by the type,
         // not by ComputeEIOnly.
         run_options.i_Analysis_Type = run_options.i_CodeEIOnly;
         Flags().ComputeEIOnly = true;
     },
     ""},
    {"ComputeEIOnly", "NO",
     [](const Option_Line&) {
         run_options.i_Analysis_Type = run_options.i_CodeConventional;
         Flags().ComputeEIOnly = false;
     },
     ""},
    {"Loading", "STATIC", [](const Option_Line&) { Flags().b_Cyclic = false; }, ""},
    {"Loading", "CYCLIC",
     [](const Option_Line& option) {
         // Only CYCLIC takes a value line. STATIC leaves the stored number of cycles alone.
         Flags().b_Cyclic = true;
         Read_Cycles_Of_Loading(option);
     },
     "the number of cycles of loading (2 to 5000)"},
    {"UsePYModifiers", "YES",
     [](const Option_Line&) {
         Flags().UsePYModifiers = true;
         // The point count follows the flag, 1 for YES and 0 for NO, so a later NO does not leave
         // a count behind.
         py_modification_factors.i_NumPYModifierPoints = 1;
     },
     ""},
    {"UsePYModifiers", "NO",
     [](const Option_Line&) {
         Flags().UsePYModifiers = false;
         py_modification_factors.i_NumPYModifierPoints = 0;
     },
     ""},
    {"UseTipShear", "YES", [](const Option_Line&) { Flags().UseTipShear = true; }, ""},
    {"UseTipShear", "NO", [](const Option_Line&) { Flags().UseTipShear = false; }, ""},
    {"UseDistributedLoading", "ONE", [](const Option_Line&) { Set_Distributed_Loading(true, false); }, ""},
    {"UseDistributedLoading", "ALL", [](const Option_Line&) { Set_Distributed_Loading(false, true); }, ""},
    {"UseDistributedLoading", "NO", [](const Option_Line&) { Set_Distributed_Loading(false, false); }, ""},
    {"UseSoilMovement", "ONE", [](const Option_Line&) { Set_Soil_Movement(true, false); }, ""},
    {"UseSoilMovement", "ALL", [](const Option_Line&) { Set_Soil_Movement(false, true); }, ""},
    {"UseSoilMovement", "NO", [](const Option_Line&) { Set_Soil_Movement(false, false); }, ""},
    {"ComputeKmatrix", "YES", [](const Option_Line&) { Flags().ComputeKmatrix = true; }, ""},
    {"ComputeKmatrix", "NO", [](const Option_Line&) { Flags().ComputeKmatrix = false; }, ""},
    {"ComputePushover", "YES", [](const Option_Line&) { Flags().ComputePushover = true; }, ""},
    {"ComputePushover", "NO", [](const Option_Line&) { Flags().ComputePushover = false; }, ""},
    {"ComputePileBuckling", "YES", [](const Option_Line&) { Flags().ComputePileBuckling = true; }, ""},
    {"ComputePileBuckling", "NO", [](const Option_Line&) { Flags().ComputePileBuckling = false; }, ""},
    {"NumberPileIncrements", "", Read_Pile_Increments, "the number of pile increments (40 to 500)"},
    {"IterationsLimit", "", Read_Iterations_Limit, "the largest number of iterations of a load case (30 to 1000)"},
    {"MaxDeflectionLimit", "", Read_Deflection_Limit, "the largest pile-head deflection of a load case (above 0)"},
    {"ConvergenceTolerance", "", Read_Convergence_Tolerance, "the deflection convergence tolerance of a load case"},
    {"PrintPYCurves", "YES",
     [](const Option_Line&) {
         Flags().PrintPYCurves = true;
         // The print mode goes with the flag; a change to one of the two rows needs its
         // counterpart in the other.
         py_output_depths.i_PYPrintMode = 1;
     },
     ""},
    {"PrintPYCurves", "NO",
     [](const Option_Line&) {
         Flags().PrintPYCurves = false;
         py_output_depths.i_PYPrintMode = 0;
     },
     ""},
    {"PrintSummaryOnly", "YES",
     [](const Option_Line&) {
         Flags().PrintSummaryOnly = true;
         // The two flags are kept opposite to each other by both rows.
         Flags().b_PrintFullReport = false;
     },
     ""},
    {"PrintSummaryOnly", "NO",
     [](const Option_Line& option) {
         Flags().PrintSummaryOnly = false;
         Flags().b_PrintFullReport = true;
         // Only NO reads an increment. A number placed after "PrintSummaryOnly YES" is taken as
         // the next option line and skipped with a warning.
         Read_Print_Increment(option);
     },
     "the printing increment of the node results (1 prints every node)"},
    {"PrintNarrowReport", "YES", [](const Option_Line&) { Flags().PrintNarrowReport = true; }, ""},
    {"PrintNarrowReport", "NO", [](const Option_Line&) { Flags().PrintNarrowReport = false; }, ""},
    {"ComputeShearCapacity", "YES", [](const Option_Line&) { Flags().ComputeShearCapacity = true; }, ""},
    {"ComputeShearCapacity", "NO", [](const Option_Line&) { Flags().ComputeShearCapacity = false; }, ""},
    {"ComputeInteraction", "YES",
     [](const Option_Line& option) {
         Flags().ComputeInteraction = true;
         // Recorded before the code is read, because reading it moves the current line on to the
         // value line.
         input_line_positions.i_InteractionLine = Current_Input_Line();
         Read_Interaction_Code(option);
     },
     kDesignCodes},
    {"ComputeInteraction", "NO", [](const Option_Line&) { Flags().ComputeInteraction = false; }, ""},
};

bool Is_Line_Of(std::string_view line, const Option_Line& option) {
    const std::string_view k = option.keyword;
    const std::string_view v = option.value_word;
    // A row without a value word must equal the whole line; "END OPTIONS" is such a row, with the
    // blank inside its keyword.
    if (v.empty()) return line == k;
    // The length is compared first, which keeps the index and the substrings after it within the
    // line. "Units SI" needs 5 + 1 + 2 = 8 characters; with two blanks it has 9 and does not
    // match.
    return line.size() == k.size() + 1 + v.size() && line.substr(0, k.size()) == k && line[k.size()] == ' ' &&
           line.substr(k.size() + 1) == v;
}

bool Is_Blank_Line(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// What a skipped line most likely is, for its warning.
std::string Skipped_Line_Cause(std::string_view line, const Option_Line* before) {
    int number = 0;
    double value = 0.0;
    // The line must hold something other than blanks, or substr would throw on the position not
    // found. Apply_Option_Line returns on blank lines before it comes here.
    const std::string word(Keyword_Line_Text(line).substr(line.find_first_not_of(" \t")));
    const bool is_number = Parse_Integer_Item(word, number) || Parse_Real_Item(word, value);
    if (!is_number) return Message_Text(Msg::skipped_option_note, {});
    // A number after "Units SI" belongs to an option that takes no value line.
    if (before != nullptr && before->value_line.empty())
        return Message_Text(Msg::skipped_option_value_of_none, {{"option", Option_Line_Text(*before)}});
    // An option with a value line has already consumed it, so in NumberPileIncrements, 100, 200
    // the 200 is one too many. A number with no option remembered before it gets this text too.
    return Message_Text(Msg::skipped_option_value_extra, {});
}

// One line of the section; returns false on "END OPTIONS" and after an
// input error. Blank lines are skipped; a line that is an option misspelt,
// or that holds a character outside ASCII, is an input error; any other
// line is skipped with a warning (-383).
bool Apply_Option_Line(std::string_view line, const Option_Line*& last) {
    // The order of the tests matters: exact match first, then foreign characters, then
    // misspellings, and only then blank or skipped lines. False means stop and covers both the
    // normal end and an error; the section loop tells them apart by the error number.
    const std::string_view option = Keyword_Line_Text(line);
    for (const Option_Line& o : kOptionLines) {
        if (!Is_Line_Of(option, o)) continue;
        if (o.apply == nullptr) return false;
        // The row's place in the table, stored from 1: "Units USCS" at index 1 goes to slot 2.
        // Rows from index 64 on would be applied without a recorded line. This comes before apply,
        // which may read a further line.
        const long row = &o - kOptionLines;
        if (row >= 0 && row < 64)
            input_line_positions.i_OptionRowLine(static_cast<int>(row) + 1) = Current_Input_Line();
        o.apply(o);
        last = &o;
        return !Error_Set();
    }
    if (const Non_ASCII_Character at = First_Non_ASCII(option); at.column > 0) {
        // May be null when no option is close enough; the message then gives no suggestion.
        const Option_Line* meant = Nearest_Option_Line(line);
        Report_Non_ASCII_Character(at, "an option line",
                                   meant == nullptr ? Message_Text(Msg::solution_option_ascii, {})
                                                    : Message_Text(Msg::solution_option_ascii_as,
                                                                   {{"option", Option_Line_Text(*meant)}}));
        return false;
    }
    // A true result means the error has been reported already, so nothing is added here.
    if (Report_Misspelt_Option(line)) return false;
    if (Is_Blank_Line(line)) return true;
    Warn_Of_Input_Lines(Msg::option_line_skipped, {{"cause", Skipped_Line_Cause(line, last)}},
                        {{Current_Input_Line(), std::string(line)}});
    // Forgotten so that a second stray line is not blamed on the option before the first one. A
    // blank line returns earlier and keeps it.
    last = nullptr;
    return true;
}

}  // namespace

// The view covers a static table and stays valid for the whole run. The row "END OPTIONS" has a
// null apply.
std::span<const Option_Line> Option_Lines() { return kOptionLines; }

std::span<const Interaction_Code> Interaction_Codes() { return kInteractionCodes; }

namespace {

// Joined to the other tables by text: the first item must equal a section keyword and the second
// an option keyword, or the cause is silently left out of the message about an unread line. The
// third is put into that message as it stands.
constexpr Section_Option kSectionOptions[] = {
    {"LOADING", "UseDistributedLoading",
     "ONE reads one distributed load after the load cases, ALL one for each load case"},
    {"SOIL MOVEMENTS", "UseSoilMovement", "ONE reads one soil movement profile, ALL one for each load case"},
    {"GROUP EFFECT FACTORS", "UsePYModifiers", "YES reads the points of the p-y multipliers"},
    {"TIP SHEAR", "UseTipShear", "YES reads the points of the tip shear curve"},
    {"DEPTHS OF PRINTED P-Y CURVES", "PrintPYCurves", "YES reads the depths"},
    {"PILE PUSHOVER ANALYSIS DATA", "ComputePushover", "YES reads the pushover data"},
    {"PILE BUCKLING ANALYSIS DATA", "ComputePileBuckling", "YES reads the buckling data"},
};

}  // namespace

std::span<const Section_Option> Section_Options() { return kSectionOptions; }

// The counterpart of Is_Line_Of: keyword, one blank and value word, or the keyword alone, which is
// exactly the line that the row accepts.
std::string Option_Line_Text(const Option_Line& option) {
    std::string text(option.keyword);
    if (!option.value_word.empty()) {
        text += ' ';
        text += option.value_word;
    }
    return text;
}

void Read_Options() {
    Write_Message(Msg::reading_options, {}, Message_Files::Runtime);
    // Taken while the current line is still the section keyword. Check_Solution_Controls falls
    // back on it for a control that the file never gave.
    input_line_positions.i_OptionsLine = Current_Input_Line();
    std::string line;
    const Option_Line* last = nullptr;
    while (true) {
        if (!Read_Input_File_Line(line)) {
            // A file that ends inside the options is an error, even if all its option lines were
            // good.
            Report_Unreadable_Input(Field_Status::End_Of_File, "the line \"END OPTIONS\" that ends the options");
            return;
        }
        // Both the normal end and an error leave here; the caller looks at the error number.
        if (!Apply_Option_Line(line, last)) return;
    }
}

// A file that never names the increments, the iteration limit or the
// deflection limit leaves them at what an earlier run left, zero in a fresh
// process: zero increments would divide the pile length by zero and a zero
// limit would fail every load case. A run that solves load cases therefore
// needs values within the limits checked when they are read, whether they
// came from this file or not. (A tolerance of zero or less has its own
// replacement value in the input report.) The load cases it solves must
// have head conditions that the solver knows.
void Check_Solution_Controls() {
    // An EI-only run is let through without values for the increments and limits.
    if (run_options.i_Analysis_Type == run_options.i_CodeEIOnly) return;
    // Each error names the line of the value, when this file gave it, else
    // that of the options, where the value is missing.
    const Input_Line_Positions& at = input_line_positions;
    const auto value_line = [&at](int line) { return line > 0 ? line : at.i_OptionsLine; };
    // Must come before the check, which raises its error without knowing any line.
    Name_Input_Record_Line(value_line(at.i_IncrementsLine));
    Check_Pile_Increments();
    // Stops at the first error, before the next call would name another line.
    if (Error_Set()) return;
    Name_Input_Record_Line(value_line(at.i_IterationsLine));
    Check_Iterations_Limit();
    if (Error_Set()) return;
    Name_Input_Record_Line(value_line(at.i_DeflectionLimitLine));
    Check_Deflection_Limit();
    // Cleared whether or not the deflection check failed, so that a later error does not carry
    // this line.
    Name_Input_Record_Line(0);
    // With UseLRFD the LOADING cases are not checked; the LRFD groups have a load type of their
    // own, tested as each is read.
    if (Error_Set() || option_flags.UseLRFD) return;
    Check_Load_Case_Conditions();
}

}  // namespace korva
