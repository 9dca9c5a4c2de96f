/*
 * Echoes the options of the run into the input report: the kind of computation, the unit system,
 * the analysis controls and the output options. Print_Program_Options fixes the order and leaves
 * out what has no meaning when only bending properties are computed. The functions read the option
 * records and change none of them. One branch does more than print: a run with generic units also
 * registers a warning.
 */
#include <string>

#include "common/fortran_format.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "input_report/report.h"
#include "input_report/report_pieces.h"
#include "records/report_records.h"

namespace korva {

namespace {

// Written only for runs that analyse the pile under load. Most options print a line whether they
// are on or off, so the report also shows what was not selected.
void Write_Analysis_Control_Options() {
    const std::string length = Trim_Right(unit_labels.UnitLength);
    Write_Report_Line("Analysis Control Options:");
    Write_Label_Line(" - Maximum number of iterations allowed", Format_I(run_options.IterationsLimit, 12));
    // The tolerance as the input gave it; a replacement is stated after the
    // output options.
    const Replaced_Input_Values& replaced = replaced_input_values;
    // ConvergenceTolerance holds the replacement once the run has changed it, so the echo has to
    // take GivenTolerance then. For a given tolerance of 0 the report shows 0 here, and the note
    // after the output options names the value used.
    const double tolerance = replaced.b_ToleranceReplaced ? replaced.GivenTolerance : run_options.ConvergenceTolerance;
    Write_Label_Line(" - Deflection tolerance for convergence", Report_ES(tolerance, 12, 4) + " " + length);
    Write_Label_Line(" - Maximum allowable deflection", Report_F(run_options.MaxDeflectionLimit, 12, 4) + " " + length);
    Write_Label_Line(" - Number of pile increments", Format_I(pile_geometry.i_NumPileIncrements, 12));
    End_Report_Line();

    Write_Report_Line("Loading Type and Number of Cycles of Loading:");
    if (option_flags.b_Cyclic) {
        Write_Report_Line(" - Cyclic loading specified");
        Write_Label_Line(" - Number of cycles of loading",
                         Format_I(Truncated_Integer(pile_case_scalars.CyclesOfLoading), 12) + " cycles ");
    } else {
        Write_Report_Line(" - Static loading specified");
        End_Report_Line();
    }

    const Option_Flags& f = option_flags;
    Write_Report_Line(f.UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                                       : " - Use of p-y modification factors for p-y curves not selected");
    if (f.UseLayeringCorrection) {
        Write_Report_Line(" - Analysis uses layering correction (Method of Georgiadis)");
        // A remark on the layering correction, printed only while the correction is on and its use
        // between soils of the same type is off.
        if (!f.UseinSoilsofSameType)
            Write_Report_Line(" - Layering correction is not computed if soil above is of same type");
    } else {
        Write_Report_Line(" - Use of layering correction not selected");
    }
    if (f.b_DistLoadOne)
        Write_Report_Line(" - Analysis includes loading by one distributed lateral load acting on pile");
    if (f.b_DistLoadAll)
        Write_Report_Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
    // The two load flags are tested independently, so both sentences appear if both are set; the
    // line that says there are none needs both to be off. Soil movements below follow the same
    // pattern.
    if (!f.b_DistLoadOne && !f.b_DistLoadAll) Write_Report_Line(" - No distributed lateral loads are entered");
    if (f.b_SoilMovementOne)
        Write_Report_Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
    if (f.b_SoilMovementAll)
        Write_Report_Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
    if (!f.b_SoilMovementOne && !f.b_SoilMovementAll)
        Write_Report_Line(" - Loading by lateral soil movements acting on pile not selected");
    Write_Report_Line(f.UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                                    : " - Input of shear resistance at the pile tip not selected");
    Write_Report_Line(f.ComputeKmatrix ? " - Compute pile-head foundation stiffness matrix  "
                                       : " - Computation of pile-head foundation stiffness matrix not selected");
    Write_Report_Line(f.ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                        : " - Push-over analysis of pile not selected");
    Write_Report_Line(f.ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                            : " - Buckling analysis of pile not selected");
    End_Report_Line();
}

// With ei_only set, the choices about deflection, moment, shear and p-y output are skipped, since
// such a run has no such results. The decimal symbol and the report width apply to every run.
void Write_Output_Options(bool ei_only) {
    Write_Report_Line("Output Options:");
    // Only the exact word COMMA, after blanks are trimmed, counts as decimal commas; any other
    // content is reported as decimal points.
    if (Trim(names_file_data.DecimalMode) == "COMMA")
        Write_Report_Line(" - Output files use decimal commas to denote decimal symbols.");
    else
        Write_Report_Line(" - Output files use decimal points to denote decimal symbols.");
    if (!ei_only) {
        if (option_flags.PrintSummaryOnly) {
            Write_Report_Line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
            Write_Report_Line("   and maximum shear force in output report file.");
        } else {
            Write_Report_Line(" - Values of pile-head deflection, bending moment, shear force, and ");
            Write_Report_Line("   soil reaction are printed for full length of pile.");
            // The increment matters only for tables over the full pile length, so it is not shown
            // when summary tables alone are printed.
            Write_Label_Line(" - Printing Increment (nodal spacing of output points)",
                             Format_I0(pile_case_scalars.i_PrintIncrement));
        }
        // The line follows i_GivenPrintMode of the depth check record: 0 means no p-y curves at
        // chosen depths, and any other value means they are reported.
        if (py_output_depth_check.i_GivenPrintMode == 0)
            Write_Report_Line(" - No p-y curves to be computed and reported for user-specified depths");
        else
            Write_Report_Line(" - p-y curves computed and reported at user-specified depths");
    }
    if (option_flags.PrintNarrowReport) {
        Write_Report_Line(" - Print using narrow report formats");
        Write_Report_Line("   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        Write_Report_Line(" - Print using wide report formats");
    }
}

// The run has replaced a tolerance that could never be met (see
// Apply_Default_Convergence_Tolerance); the note is printed in US runs that
// iterate.
void Write_Tolerance_Note(bool ei_only) {
    if (!replaced_input_values.b_ToleranceReplaced || ei_only) return;
    // The sentence names a value in inches, so it would be wrong in SI or generic units.
    if (run_options.IUNITS != run_options.i_CodeUSCS) return;
    Write_Report_Line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
    End_Report_Line();
}

}  // namespace

// Sections are written in a fixed order, and the tolerance note must come after the output options
// because the echo of the given tolerance relies on it to tell the rest.
void Print_Program_Options() {
    const bool ei_only = run_options.i_Analysis_Type == run_options.i_CodeEIOnly;
    Print_Section_Heading("Program Options and Settings");

    Write_Report_Line("Computational Options:");
    // The conventional line needs both LRFD and the bending-only type to be off. The two lines
    // after it are independent, so an LRFD run of the bending-only type prints both.
    if (!option_flags.UseLRFD && !ei_only)
        Write_Report_Line(" - Use unfactored loads in computations (conventional analysis)");
    if (option_flags.UseLRFD) Write_Report_Line(" - Use Load and Resistance Factors (LRFD) in computations");
    if (ei_only) Write_Report_Line(" - Compute nonlinear bending properties of pile only");

    Write_Report_Line("Engineering Units Used for Data Input and Computations:");
    if (run_options.IUNITS == run_options.i_CodeUSCS) {
        Write_Report_Line(" - US Customary System Units (pounds, feet, inches)");
        End_Report_Line();
    } else if (run_options.IUNITS == run_options.i_CodeSI) {
        Write_Report_Line(" - International System Units (kilonewtons, meters, millimeters)");
        End_Report_Line();
    } else {
        // Values in such a run mean whatever the user meant by them: said
        // here and counted as a warning, as SI or US values run this way
        // give results that look like results.
        Write_Report_Line(" - Generic units: the options name no unit system (\"Units USCS\" or \"Units SI\"),");
        Write_Report_Line("   so every value is used as given, with no conversion of units");
        End_Report_Line();
        Warning_Place place;
        // Ties the warning to the input line where the options begin, which is where the unit
        // system would be named.
        place.i_Line = input_line_positions.i_OptionsLine;
        Register_Warning(kGenericUnitsWarning, place);
    }

    if (!ei_only) Write_Analysis_Control_Options();
    Write_Output_Options(ei_only);
    Write_Tolerance_Note(ei_only);
    Write_Empty_Lines(3);
}

}  // namespace korva
