// The message blocks of the stiff clay and cemented silt criteria, as the run
// has always written them.
#include "soil/py_clay_silt_messages.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "soil/py_print_block.h"

namespace korva {

void Report_Stiff_Clay_Free_Water_Zero_Cohesion() {
    const std::initializer_list<std::string_view> lines = {
        "**** Input Data Error No. 14 ****", "",
        "An error was detected in the input data used to compute p-y curves in ",
        "stiff clay with free water.", "",
        "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
        "Solution:  Check and compare the values of shear strength and revise the ",
        "input so that the strength values are correct for the soil type specified.", ""};
    Write_Report_Lines(lines);
    Write_Runtime_Lines(lines);
    Report_Error("INP00014", 114);
}

void Report_Stiff_Clay_No_Free_Water_Zero_Cohesion(bool with_k) {
    // The variant with k writes its own wording, to the message file first.
    if (with_k) {
        const std::initializer_list<std::string_view> lines = {
            "**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
            "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
            "Solution:  Please check the values of soil shear strength and revise ", ""};
        Write_Runtime_Lines(lines);
        Write_Report_Lines(lines);
    } else {
        const std::initializer_list<std::string_view> lines = {
            "**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
            "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
            "Solution: Please check the values of soil shear strength and revise the input data.", ""};
        Write_Report_Lines(lines);
        Write_Runtime_Lines(lines);
    }
    Report_Error("INP00013", 113);
}

namespace {

void Both_Files(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
}

}  // namespace

void Report_Cemented_Silt_Zero_Cohesion(int layer, double xv, double c) {
    const Unit_Labels& u = unit_labels;
    Both_Files({"**** Input Data Error No. 48 ****", "",
                "Problem:  A negative or zero value of cohesion was input for Layer " + Format_I0(layer) + ",",
                "          a soil defined as cemented silt.", "",
                "          Layer = " + Format_I0(layer) + ", Depth = " + Trim(Report_F(xv, 40, 3)) + " " +
                    Fixed_Text(u.UnitLength, 3) + ", c = " + Trim(Report_F(c, 40, 4)) + " " +
                    Fixed_Text(u.UnitStress, 4),
                "", "Solution: Please revise and correct the input data. ",
                "          Both cohesion and friction angle should be non-zero for cemented silt."});
    Report_Error("INP00048", 148);
}

void Report_Cemented_Silt_Zero_Friction_Angle() {
    Both_Files({"**** Input Data Error No. 10 ****", "",
                "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                "Solution:  Please revise and correct the input data. ",
                "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
    Report_Error("INP00010", 110);
}

void Report_Cemented_Silt_Slope_Above_Friction_Angle(int layer) {
    Both_Files({"**** Runtime Error No. 23 ****", "",
                "A runtime error occurred due to the input ground slope angle being greater ",
                "than the angle of friction for cemented silt for layer " + Format_I0(layer) + ".", "",
                "Problem:  The angle of the ground slope can not be greater than the angle of ",
                "          friction for cemented silt.", "",
                "Solution: Set the value for slope angle to be less than the angle of friction ",
                "          or convert the layer into an equivalent strength clay layer.", ""});
    Report_Error("RUN00023", 223);
}

void Report_Cemented_Silt_Slope_Equal_To_Friction_Angle(int layer) {
    Both_Files({"**** Input Data Error No. 11 ****", "",
                "An error was detected in the input data when computing a p-y.",
                "curve using the criteria for silt for layer " + Format_I0(layer) + ".", "",
                "Problem:  The angle of the ground slope can not be greater ",
                "than the internal friction angle of cohesionless silt.", "",
                "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""});
    Report_Error("INP00011", 111);
}

void Report_Loess_Cycles_Out_Of_Range(int layer, double N) {
    Write_Report_Lines({"", "", "**** Input Data Error No. 70 ****", "",
                  "Problem: Soil layer " + Format_I0(layer) +
                      " is a loess and the input value for the number of cycles of loading = " + Report_F(N, 12, 1),
                  "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ",
                  "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.",
                  ""});
    Report_Error("INP00070", 170);
}

void Report_Cemented_Silt_No_Shape(const PY_Site& site, const PY_Heading* heading) {
    Write_Report_Lines({"", "", "**** Runtime Error No. 46 ****", "",
                        "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                        "Solution: Check the input data for the cemented c-phi soil layers.", ""});
    if (heading != nullptr) Write_PY_Heading_Lines(site, *heading);
    Write_Runtime_Lines({"", "", "**** Runtime Error No. 46 ****", "",
                         "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                         "Solution: Check the input data for the cemented c-phi soil layers.", ""});
    Report_Error("RUN00046", 246);
}

}  // namespace korva
