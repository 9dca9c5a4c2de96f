#include "soil/py_sand_messages.h"

#include <string>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;

double Ground_Slope_Degrees() { return pile_geometry.GroundSlope * kRadiansToDegrees; }

std::string F_Trimmed(double v) { return Trim(Report_F(v, 40, 2)); }

// Why a slope fails a sand layer, when the ground itself is steeper than the
// sand's friction angle.
void Slope_Above_Friction_Angle(int layer, double phi_deg, std::string (&lines)[4]) {
    lines[0] = "In this case, for layer " + Format_I0(layer) + " the ground slope angle is " +
               F_Trimmed(Ground_Slope_Degrees()) + " degrees ";
    lines[1] = "and is greater than the friction angle of " + F_Trimmed(phi_deg) + " degrees. ";
    lines[2] = "";
    lines[3] = "The friction angle of this soil must be higher than the ground slope angle in order to run.";
}

}  // namespace

void Report_Reese_Sand_Zero_Friction_Angle() {
    Write_Runtime_Lines({"**** Input Data Error No. 8 ****", "", "An error was detected in the input data for friction angle.",
                   "Problem:  Zero was input for the friction angle for a sand when computing ",
                   "          a p-y curve using the Reese et al. criteria.", "",
                   "Solution: Check values of soil strength values and revise the input data.", ""});
    Report_Error("INP00008", 108);
}

void Write_Reese_Sand_Friction_Angle_Warning() {
    Write_Runtime_Lines({"", "**** Warning ****", "", "An unreasonable value for friction angle was input for a Reese sand layer. ",
                   "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                   "The input data should be checked for correctness.", "",
                   "The input value for friction angle was used in computations.", ""});
}

void Report_Reese_Sand_Slope_Too_Steep(int layer, double phi_deg) {
    const std::string L = Format_I0(layer);
    const std::string lines[] = {"**** Input Data Error No. 9 ****", "",
                                 "An error was found in the input data when computing a p-y curve using the ",
                                 "Reese sand criteria for layer " + L + ".", "",
                                 "Problem:  The angle of the ground slope can not be greater than the ",
                                 "          friction angle of the sand because the slope would be unstable.", "",
                                 "Solution: Set the value for slope angle to be less than the angle of friction.", ""};
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    const double slope = Ground_Slope_Degrees();
    if (slope > phi_deg) {
        // Not the words of the other sand blocks: "the sand's" friction angle.
        const std::string more[] = {"In this case, the ground slope angle for layer " + L + " is " + F_Trimmed(slope) +
                                        " degrees ",
                                    "and is greater than the sand's friction angle of " + F_Trimmed(phi_deg) +
                                        " degrees. ",
                                    "", "The friction angle of this sand must be higher than the ground slope angle."};
        for (const std::string& line : more) Write_Text_Line(line);
        for (const std::string& line : more) Write_Runtime_Line(line);
    }
    Report_Error("INP00009", 109);
}

void Report_Reese_Sand_Modulus_Not_A_Number(bool initial, int layer, int node, double xv, double phi_deg) {
    const bool us = Is_US_Units();
    const std::string depth = Trim(Report_F(us ? xv / 12.0 : xv, 40, 3)) + " " +
                              Trim_Right(us ? unit_labels.UnitLongLength : unit_labels.UnitLength);
    Write_Text_Line(initial ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****");
    Write_Text_Line("");
    Write_Text_Line("The computed value of soil modulus computed in Reese Sand is not-a-number for ");
    Write_Text_Line("node number " + Format_I0(node) +
                    (initial ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ") + depth);
    Write_Text_Line("");
    Write_Text_Line("This problem is usually due to a required soil property being left equal to zero ");
    Write_Text_Line("or the combined effect of pile batter and ground slope exceeding the friction ");
    Write_Text_Line("angle of one of the sand layers.");
    Write_Text_Line("");
    if (Ground_Slope_Degrees() > phi_deg) {
        std::string more[4];
        Slope_Above_Friction_Angle(layer, phi_deg, more);
        for (const std::string& line : more) Write_Text_Line(line);
    }
    run_state.i_ErrorNumber = initial ? 232 : 231;
}

void Report_API_Sand_Zero_Friction_Angle(int layer) {
    const std::string lines[] = {"**** Input Data Error No. 1 ****", "",
                                 "An error was detected in the input data when computing a p-y.",
                                 "curve using the API sand criteria for layer " + Format_I0(layer) + ".", "",
                                 "Problem:  A zero was input for the friction angle for sand.", "",
                                 "Solution:  Check the friction angle values and revise the ",
                                 "data to correct this problem.", ""};
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    Report_Error("INP00001", 101);
}

void Report_API_Sand_Slope_Too_Steep(int layer, double phi_deg) {
    const std::string lines[] = {"**** Input Data Error No. 2 ****", "",
                                 "An error was detected in the input data when computing a p-y curve using the ",
                                 "API criteria for sand for layer " + Format_I0(layer) + ".", "",
                                 "Problem:  The combined angles of pile batter and ground slope can not be ",
                                 "          greater than the internal friction angle of the sand.", "",
                                 "Solution: Set the combined values for pile batter and ground slope angle to ",
                                 "          be less than the angle of friction.", ""};
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    if (Ground_Slope_Degrees() > phi_deg) {
        std::string more[4];
        Slope_Above_Friction_Angle(layer, phi_deg, more);
        for (const std::string& line : more) Write_Text_Line(line);
        for (const std::string& line : more) Write_Runtime_Line(line);
    }
    Report_Error("INP00002", 102);
}

void Report_Sand_No_Default_k() {
    const char* const lines[] = {"",
                                 "",
                                 "**** Runtime Error No. 13 ****",
                                 "",
                                 "Problem:  Generic units have been selected for use in computations in      ",
                                 "combination with default values of k for a layer classified as API sand    ",
                                 "criteria. This combination of data cannot be used because Korva cannot     ",
                                 "compute default values of subgrade modulus in generic units.               ",
                                 "",
                                 "Solution:  You must select either US customary for SI units for the        ",
                                 "units of computation to use a default value for subgrade subgrade modulus  ",
                                 "for the API sand criteria or enter an appropriate proper value by entering ",
                                 "a non-zero for k."};
    for (const char* line : lines) Write_Text_Line(line);
    for (const char* line : lines) Write_Runtime_Line(line);
    Report_Error("RUN00013", 213);
}

}  // namespace korva
