#include <string>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "pile/pile_records.h"
#include "output/report_writers.h"
#include "output/run_records.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "input/input_records.h"
#include "input/input_sections.h"

namespace korva {

namespace {

bool Error_Set() { return run_state.i_ErrorNumber > 0; }

void Check_Pile_Increments() {
    const int n = pile_geometry.i_NumPileIncrements;
    if (n < 40) {
        Write_Input_Block(Block_Files::Runtime_Then_Report,
                          {"**** Input Data Error No. 55 ****", "",
                           "Problem:  The number of pile increments is less than 40.", "",
                           "Solution: Increase the number of pile increments to more than 40, preferably more "
                           "than 100 increments."});
        Report_Error("INP00055", 155);
    } else if (n > 500) {
        Write_Input_Block(Block_Files::Runtime_Then_Report,
                          {"**** Input Data Error No. 56 ****", "",
                           "Problem:  The number of pile increments is more than 500.", "",
                           "Solution: Limit the number of pile increments to 500 or less."});
        Report_Error("INP00056", 156);
    }
}

void Check_Iterations_Limit() {
    const int n = run_options.IterationsLimit;
    if (n >= 30 && n <= 1000) return;
    const std::string bound = n < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions";
    Write_Input_Block(Block_Files::Report_Only,
                      {"***** Input Data Error No. 81 *****", "",
                       "Problem: Input value for iterations limit = " + Format_I0(n) + bound,
                       "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""});
    Report_Error("INP00081", 181);
}

void Check_Deflection_Limit() {
    if (run_options.MaxDeflectionLimit > 0.0) return;
    Write_Input_Block(Block_Files::Report_Then_Runtime,
                      {"", "**** Input Data Error No. 75 ****", "",
                       "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                       "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 "
                       "meters.",
                       ""});
    Report_Error("INP00075", 175);
}

void Read_Pile_Increments() {
    if (Read_Input_Values({Int_Target(pile_geometry.i_NumPileIncrements)})) Check_Pile_Increments();
}

void Read_Iterations_Limit() {
    if (Read_Input_Values({Int_Target(run_options.IterationsLimit)})) Check_Iterations_Limit();
}

void Read_Deflection_Limit() {
    if (Read_Input_Values({Real_Target(run_options.MaxDeflectionLimit)})) Check_Deflection_Limit();
}

void Tolerance_Error(int n, const std::string& text, const std::string& recommended) {
    Write_Input_Block(Block_Files::Runtime_Then_Report,
                      {"", "**** Input Data Error No. " + Format_I0(n) + " ****", "", text, recommended, ""});
    Report_Error(Error_Code("INP", n), 100 + n);
}

// The limits correspond through 0.0254 m per inch; generic units are not tested.
void Read_Convergence_Tolerance() {
    if (!Read_Input_Values({Real_Target(run_options.ConvergenceTolerance)})) return;
    const double tol = run_options.ConvergenceTolerance;
    if (run_options.IUNITS == 1) {
        const std::string recommended = "The recommended value for convergence tolerance is 0.00001 inches.";
        if (tol < 1.0E-20)
            Tolerance_Error(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                            recommended);
        else if (tol > 0.1)
            Tolerance_Error(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                            recommended);
    } else if (run_options.IUNITS == 2) {
        const std::string recommended = "The recommended value for convergence tolerance is 2.54E-7 meters.";
        if (tol < 2.54E-22)
            Tolerance_Error(67,
                            "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                            recommended);
        else if (tol > 0.00254)
            Tolerance_Error(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                            recommended);
    }
}

void Read_Interaction_Code(const std::string& keyword_line) {
    std::string code = Fixed_Text("", 11);
    if (!Read_Input_Values({Text_Target(code, 11)})) return;
    const std::string name = Trim_Right(code);
    if (name == "AASHTO") {
        run_options.i_InteractionCode = 1;
    } else if (name == "ACI318") {
        run_options.i_InteractionCode = 2;
    } else if (name == "Eurocode2") {
        run_options.i_InteractionCode = 3;
    } else {
        Write_Text_Line("INPUT ERROR - Unrecognized command for interaction code option");
        Report_Unrecognized_Line(keyword_line);
    }
}

void Set_Flag_Pair(const std::string& option, const char* name, bool& flag, bool& matched) {
    if (matched) return;
    const std::string base(name);
    if (option == base + " YES") {
        flag = true;
        matched = true;
    } else if (option == base + " NO") {
        flag = false;
        matched = true;
    }
}

// The keyword lines that set a flag pair and nothing else.
bool Apply_Flag_Option(const std::string& option) {
    bool matched = false;
    Option_Flags& f = option_flags;
    Set_Flag_Pair(option, "UseLRFD", f.UseLRFD, matched);
    Set_Flag_Pair(option, "UseLayeringCorrection", f.UseLayeringCorrection, matched);
    Set_Flag_Pair(option, "UseinSoilsofSameType", f.UseinSoilsofSameType, matched);
    Set_Flag_Pair(option, "UseOpppositeDirectionLoadforBatterandSoilMovement",
                  f.UseOpppositeDirectionLoadforBatterandSoilMovement, matched);
    Set_Flag_Pair(option, "UseTipShear", f.UseTipShear, matched);
    Set_Flag_Pair(option, "ComputeKmatrix", f.ComputeKmatrix, matched);
    Set_Flag_Pair(option, "ComputePushover", f.ComputePushover, matched);
    Set_Flag_Pair(option, "ComputePileBuckling", f.ComputePileBuckling, matched);
    Set_Flag_Pair(option, "PrintNarrowReport", f.PrintNarrowReport, matched);
    Set_Flag_Pair(option, "ComputeShearCapacity", f.ComputeShearCapacity, matched);
    return matched;
}

// One keyword line of the section; returns false on "END OPTIONS". Lines
// that match nothing are skipped without a message.
bool Apply_Option_Line(const std::string& line) {
    const std::string option = Trim_Right(line);
    Option_Flags& f = option_flags;
    if (option == "END OPTIONS") return false;
    if (option == "Units USCS") {
        run_options.IUNITS = 1;
    } else if (option == "Units SI") {
        run_options.IUNITS = 2;
    } else if (option == "ComputeEIOnly YES") {
        run_options.i_Analysis_Type = run_options.i_CodeEIOnly;
        f.ComputeEIOnly = true;
    } else if (option == "ComputeEIOnly NO") {
        run_options.i_Analysis_Type = run_options.i_CodeConventional;
        f.ComputeEIOnly = false;
    } else if (option == "Loading STATIC") {
        f.b_Cyclic = false;
    } else if (option == "Loading CYCLIC") {
        f.b_Cyclic = true;
        Read_Input_Values({Real_Target(pile_case_scalars.CyclesOfLoading)});
    } else if (option == "UsePYModifiers YES") {
        f.UsePYModifiers = true;
        py_modification_factors.i_NumPYModifierPoints = 1;
    } else if (option == "UsePYModifiers NO") {
        f.UsePYModifiers = false;
        py_modification_factors.i_NumPYModifierPoints = 0;
    } else if (option == "UseDistributedLoading ONE") {
        f.b_DistLoadOne = true;
        f.b_DistLoadAll = false;
    } else if (option == "UseDistributedLoading ALL") {
        f.b_DistLoadOne = false;
        f.b_DistLoadAll = true;
    } else if (option == "UseDistributedLoading NO") {
        f.b_DistLoadOne = false;
        f.b_DistLoadAll = false;
    } else if (option == "UseSoilMovement ONE") {
        f.b_SoilMovementOne = true;
        f.b_SoilMovementAll = false;
    } else if (option == "UseSoilMovement ALL") {
        f.b_SoilMovementOne = false;
        f.b_SoilMovementAll = true;
    } else if (option == "UseSoilMovement NO") {
        f.b_SoilMovementOne = false;
        f.b_SoilMovementAll = false;
    } else if (option == "NumberPileIncrements") {
        Read_Pile_Increments();
    } else if (option == "IterationsLimit") {
        Read_Iterations_Limit();
    } else if (option == "MaxDeflectionLimit") {
        Read_Deflection_Limit();
    } else if (option == "ConvergenceTolerance") {
        Read_Convergence_Tolerance();
    } else if (option == "PrintPYCurves YES") {
        f.PrintPYCurves = true;
        py_output_depths.i_PYPrintMode = 1;
    } else if (option == "PrintPYCurves NO") {
        f.PrintPYCurves = false;
        py_output_depths.i_PYPrintMode = 0;
    } else if (option == "PrintSummaryOnly YES") {
        f.PrintSummaryOnly = true;
        f.b_PrintFullReport = false;
    } else if (option == "PrintSummaryOnly NO") {
        f.PrintSummaryOnly = false;
        f.b_PrintFullReport = true;
        Read_Input_Values({Int_Target(pile_case_scalars.i_PrintIncrement)});
    } else if (option == "ComputeInteraction YES") {
        f.ComputeInteraction = true;
        Read_Interaction_Code(line);
    } else if (option == "ComputeInteraction NO") {
        f.ComputeInteraction = false;
    } else {
        Apply_Flag_Option(option);
    }
    return true;
}

}  // namespace

void Read_Options() {
    Write_Runtime_Line("Reading analysis options");
    std::string line;
    while (true) {
        if (!Read_Input_Line(line)) return;
        if (!Apply_Option_Line(line)) return;
        if (Error_Set()) return;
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
    if (run_options.i_Analysis_Type == run_options.i_CodeEIOnly) return;
    Check_Pile_Increments();
    if (Error_Set()) return;
    Check_Iterations_Limit();
    if (Error_Set()) return;
    Check_Deflection_Limit();
    if (Error_Set() || option_flags.UseLRFD) return;
    Check_Load_Case_Conditions();
}

}  // namespace korva
