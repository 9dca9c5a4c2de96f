// The message blocks of the stiff clay and cemented silt criteria, as the run
// has always written them.
#include "soil/py_clay_silt_messages.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "records/input_records.h"
#include "output/report_writers.h"
#include "soil/py_message_block.h"
#include "soil/py_print_block.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

constexpr PY_Message_Files kReportFirst = PY_Message_Files::Report_Then_Runtime;
constexpr PY_Message_Files kRuntimeFirst = PY_Message_Files::Runtime_Then_Report;

// The two blocks of a ground slope the cemented silt cannot stand: one
// layout, each its own words.
struct Slope_Block {
    int word;
    const char* title;
    const char* cause;
    const char* layer_lead;  // the layer number and a full stop follow
    const char* problem[2];
    const char* solution[2];
};

constexpr Slope_Block kSlopeAboveFriction{
    223,
    "**** Runtime Error No. 23 ****",
    "A runtime error occurred due to the input ground slope angle being greater ",
    "than the angle of friction for cemented silt for layer ",
    {"Problem:  The angle of the ground slope can not be greater than the angle of ",
     "          friction for cemented silt."},
    {"Solution: Set the value for slope angle to be less than the angle of friction ",
     "          or convert the layer into an equivalent strength clay layer."}};
constexpr Slope_Block kSlopeAtFriction{111,
                                       "**** Input Data Error No. 11 ****",
                                       "An error was detected in the input data when computing a p-y.",
                                       "curve using the criteria for silt for layer ",
                                       {"Problem:  The angle of the ground slope can not be greater ",
                                        "than the internal friction angle of cohesionless silt."},
                                       {"Solution:  Set the value for slope angle to be less than ",
                                        "the angle of friction."}};

void Write_Cemented_Silt_Slope_Block(const Slope_Block& b, int layer) {
    Write_PY_Message({kRuntimeFirst, b.word}, {b.title, "", b.cause, b.layer_lead + Format_I0(layer) + ".", "",
                                               b.problem[0], b.problem[1], "", b.solution[0], b.solution[1], ""});
}

}  // namespace

void Report_Stiff_Clay_Free_Water_Zero_Cohesion() {
    Write_PY_Message({kReportFirst, 114},
                     {"**** Input Data Error No. 14 ****", "",
                      "An error was detected in the input data used to compute p-y curves in ",
                      "stiff clay with free water.", "",
                      "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
                      "Solution:  Check and compare the values of shear strength and revise the ",
                      "input so that the strength values are correct for the soil type specified.", ""});
}

void Report_Stiff_Clay_No_Free_Water_Zero_Cohesion(bool with_k) {
    // The variant with k writes its own wording, to the message file first.
    Write_PY_Message({with_k ? kRuntimeFirst : kReportFirst, 113},
                     {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                      "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                      with_k ? "Solution:  Please check the values of soil shear strength and revise "
                             : "Solution: Please check the values of soil shear strength and revise the input data.",
                      ""});
}

void Report_Cemented_Silt_Zero_Cohesion(int layer, double xv, double c) {
    const Unit_Labels& u = unit_labels;
    const std::string n = Format_I0(layer);
    Write_PY_Message({kRuntimeFirst, 148},
                     {"**** Input Data Error No. 48 ****", "",
                      "Problem:  A negative or zero value of cohesion was input for Layer " + n + ",",
                      "          a soil defined as cemented silt.", "",
                      "          Layer = " + n + ", Depth = " + PY_Message_Value(xv, 3, Fixed_Text(u.UnitLength, 3)) +
                          ", c = " + PY_Message_Value(c, 4, Fixed_Text(u.UnitStress, 4)),
                      "", "Solution: Please revise and correct the input data. ",
                      "          Both cohesion and friction angle should be non-zero for cemented silt."});
}

void Report_Cemented_Silt_Zero_Friction_Angle() {
    Write_PY_Message({kRuntimeFirst, 110},
                     {"**** Input Data Error No. 10 ****", "",
                      "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                      "Solution:  Please revise and correct the input data. ",
                      "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
}

void Report_Cemented_Silt_Slope_Above_Friction_Angle(int layer, double phi_deg, double net_slope, double depth) {
    if (layer >= 1 && layer <= kMaxLayers) {
        const Input_Line_Positions& at = input_line_positions;
        constexpr double kDegrees = 180.0 / 3.141592653589793;
        const double slope = std::fabs(pile_geometry.GroundSlope), batter = std::fabs(pile_geometry.PileBatter);
        const bool by_batter = batter > slope;
        const std::string angle = PY_Message_Value(std::fabs(net_slope) * kDegrees, 2);
        const std::string phi = PY_Message_Value(phi_deg, 2);
        Name_Cause("cemented_silt_slope", by_batter ? at.i_PileBatterLine : at.i_GroundSlopeLine,
                   std::string(by_batter ? "the pile batter" : "the ground slope") +
                       " on this line makes an "
                       "effective slope of " +
                       angle + " degrees, steeper than the friction angle of " + phi +
                       " degrees of the cemented silt of soil layer " + Format_I0(layer) +
                       ". Check the angle (degrees) and its sign.");
        // The property line whose friction angle is below the slope: the top
        // one unless only the bottom one is.
        const Array1<double, kMaxSoilPoints>& phis = soil_property_profiles.SoilPhi;
        const double slope_deg = std::fabs(net_slope) * kDegrees;
        const int point = phis(2 * layer - 1) < slope_deg || !(phis(2 * layer) < slope_deg) ? 2 * layer - 1 : 2 * layer;
        Name_Cause("cemented_silt_slope", at.i_SoilPointLine(point),
                   "the friction angle of soil layer " + Format_I0(layer) + " (Cem Silt) on this line gives " + phi +
                       " degrees at " + PY_Message_Value(depth, 3, Length_Label()) +
                       ", less than the effective slope: a friction angle typed amiss, or a layer meant as clay.");
    }
    Write_Cemented_Silt_Slope_Block(kSlopeAboveFriction, layer);
}

void Report_Cemented_Silt_Slope_Equal_To_Friction_Angle(int layer) {
    Write_Cemented_Silt_Slope_Block(kSlopeAtFriction, layer);
}

void Report_Loess_Cycles_Out_Of_Range(int layer, double N) {
    Write_PY_Message(
        {PY_Message_Files::Report, 170, PY_Message_End::Report_Error},
        {"", "", "**** Input Data Error No. 70 ****", "",
         "Problem: Soil layer " + Format_I0(layer) +
             " is a loess and the input value for the number of cycles of loading = " + Report_F(N, 12, 1),
         "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ",
         "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.", ""});
}

void Report_Cemented_Silt_No_Shape(const PY_Site& site, const PY_Heading* heading) {
    // The heading of the curve goes to the report alone, between the block
    // and its copy in the message file.
    const std::initializer_list<std::string_view> lines = {
        "",
        "",
        "**** Runtime Error No. 46 ****",
        "",
        "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
        "Solution: Check the input data for the cemented c-phi soil layers.",
        ""};
    Write_PY_Message({PY_Message_Files::Report, 0, PY_Message_End::Nothing}, lines);
    if (heading != nullptr) Write_PY_Heading_Lines(site, *heading);
    Write_PY_Message({PY_Message_Files::Runtime, 246, PY_Message_End::Report_Error}, lines);
}

}  // namespace korva
