#include "soil/py_sand_messages.h"

#include <string>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "soil/py_message_block.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;

double Ground_Slope_Degrees() { return pile_geometry.GroundSlope * kRadiansToDegrees; }

// Why a slope fails a sand layer, when the ground itself is steeper than the
// sand's friction angle.
void Write_Slope_Above_Friction_Angle(PY_Message_Files files, int layer, double phi_deg) {
    Write_PY_Message({files, 0, PY_Message_End::Nothing},
                     {"In this case, for layer " + Format_I0(layer) + " the ground slope angle is " +
                          PY_Message_Value(Ground_Slope_Degrees(), 2) + " degrees ",
                      "and is greater than the friction angle of " + PY_Message_Value(phi_deg, 2) + " degrees. ", "",
                      "The friction angle of this soil must be higher than the ground slope angle in order to run."});
}

}  // namespace

void Report_Reese_Sand_Zero_Friction_Angle() {
    Write_PY_Message({PY_Message_Files::Runtime, 108},
                     {"**** Input Data Error No. 8 ****", "",
                      "An error was detected in the input data for friction angle.",
                      "Problem:  Zero was input for the friction angle for a sand when computing ",
                      "          a p-y curve using the Reese et al. criteria.", "",
                      "Solution: Check values of soil strength values and revise the input data.", ""});
}

void Write_Reese_Sand_Friction_Angle_Warning() {
    Write_PY_Message({PY_Message_Files::Runtime, 0, PY_Message_End::Nothing},
                     {"", "**** Warning ****", "",
                      "An unreasonable value for friction angle was input for a Reese sand layer. ",
                      "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                      "The input data should be checked for correctness.", "",
                      "The input value for friction angle was used in computations.", ""});
}

void Report_Reese_Sand_Slope_Too_Steep(int layer, double phi_deg) {
    const PY_Message message{PY_Message_Files::Runtime_Then_Report, 109, PY_Message_End::Report_Error};
    const std::string L = Format_I0(layer);
    Write_PY_Message({message.files, 0, PY_Message_End::Nothing},
                     {"**** Input Data Error No. 9 ****", "",
                      "An error was found in the input data when computing a p-y curve using the ",
                      "Reese sand criteria for layer " + L + ".", "",
                      "Problem:  The angle of the ground slope can not be greater than the ",
                      "          friction angle of the sand because the slope would be unstable.", "",
                      "Solution: Set the value for slope angle to be less than the angle of friction.", ""});
    const double slope = Ground_Slope_Degrees();
    if (slope > phi_deg) {
        // Not the words of the other sand blocks: "the sand's" friction angle.
        Write_PY_Message(
            {PY_Message_Files::Report_Then_Runtime, 0, PY_Message_End::Nothing},
            {"In this case, the ground slope angle for layer " + L + " is " + PY_Message_Value(slope, 2) + " degrees ",
             "and is greater than the sand's friction angle of " + PY_Message_Value(phi_deg, 2) + " degrees. ", "",
             "The friction angle of this sand must be higher than the ground slope angle."});
    }
    End_PY_Message(message);
}

void Report_Reese_Sand_Modulus_Not_A_Number(bool initial, int layer, int node, double xv, double phi_deg) {
    const bool us = Is_US_Units();
    const std::string depth = PY_Message_Value(us ? xv / 12.0 : xv, 3,
                                               Trim_Right(us ? unit_labels.UnitLongLength : unit_labels.UnitLength));
    Write_PY_Message({PY_Message_Files::Report, 0, PY_Message_End::Nothing},
                     {initial ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****", "",
                      "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
                      "node number " + Format_I0(node) +
                          (initial ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ") + depth,
                      "", "This problem is usually due to a required soil property being left equal to zero ",
                      "or the combined effect of pile batter and ground slope exceeding the friction ",
                      "angle of one of the sand layers.", ""});
    if (Ground_Slope_Degrees() > phi_deg) Write_Slope_Above_Friction_Angle(PY_Message_Files::Report, layer, phi_deg);
    End_PY_Message({PY_Message_Files::Report, initial ? 232 : 231, PY_Message_End::Error_Word});
}

void Report_API_Sand_Zero_Friction_Angle(int layer) {
    Write_PY_Message({PY_Message_Files::Runtime_Then_Report, 101},
                     {"**** Input Data Error No. 1 ****", "",
                      "An error was detected in the input data when computing a p-y.",
                      "curve using the API sand criteria for layer " + Format_I0(layer) + ".", "",
                      "Problem:  A zero was input for the friction angle for sand.", "",
                      "Solution:  Check the friction angle values and revise the ", "data to correct this problem.",
                      ""});
}

void Report_API_Sand_Slope_Too_Steep(int layer, double phi_deg) {
    Write_PY_Message({PY_Message_Files::Runtime_Then_Report, 0, PY_Message_End::Nothing},
                     {"**** Input Data Error No. 2 ****", "",
                      "An error was detected in the input data when computing a p-y curve using the ",
                      "API criteria for sand for layer " + Format_I0(layer) + ".", "",
                      "Problem:  The combined angles of pile batter and ground slope can not be ",
                      "          greater than the internal friction angle of the sand.", "",
                      "Solution: Set the combined values for pile batter and ground slope angle to ",
                      "          be less than the angle of friction.", ""});
    if (Ground_Slope_Degrees() > phi_deg)
        Write_Slope_Above_Friction_Angle(PY_Message_Files::Report_Then_Runtime, layer, phi_deg);
    End_PY_Message({PY_Message_Files::Report, 102});
}

void Report_Sand_No_Default_k(int layer, std::string_view criterion) {
    // The k that was to be defaulted stands on the layer's top property line
    // (it holds for the whole layer); the units line that was not given is
    // the other half of the cause.
    if (layer >= 1 && layer <= kMaxLayers) {
        const std::string name = Trim(std::string(criterion));
        Name_Cause("default_k_layer", input_line_positions.i_SoilPointLine(2 * layer - 1),
                   "the modulus k of soil layer " + Format_I0(layer) + " (" + name +
                       ") is 0 on this line, so the run was to default it from the friction angle, which it "
                       "cannot in generic units. Give k here, or name the units in OPTIONS (\"Units USCS\" or "
                       "\"Units SI\").");
        Name_Cause("default_k_layer", input_line_positions.i_LayerLine(layer),
                   "soil layer " + Format_I0(layer) + " has the criterion " + name + ".");
    }
    Write_PY_Message({PY_Message_Files::Report_Then_Runtime, 213},
                     {"", "", "**** Runtime Error No. 13 ****", "",
                      "Problem:  Generic units have been selected for use in computations in      ",
                      "combination with default values of k for a layer classified as API sand    ",
                      "criteria. This combination of data cannot be used because Korva cannot     ",
                      "compute default values of subgrade modulus in generic units.               ", "",
                      "Solution:  You must select either US customary for SI units for the        ",
                      "units of computation to use a default value for subgrade subgrade modulus  ",
                      "for the API sand criteria or enter an appropriate proper value by entering ",
                      "a non-zero for k."});
}

}  // namespace korva
