// The error blocks of the soft clay criteria.
#include <string>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "soil/py_messages.h"

namespace korva {

void Report_Soft_Clay_Zero_Cohesion() {
    Write_Runtime_Lines({"**** Input Data Error No. 12 ****", "",
                         "An error was detected that is related to an incompatibility between the input ",
                         "data defining soil layering and soil shear strength values when computing a ",
                         "p-y curve using the Matlock soft clay criteria.", "",
                         "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                         "Solution:  Please check the depth values for soil layering and soil shear ",
                         "strength values and revise the input data.", ""});
    Write_Report_Lines({"**** Input Data Error No. 12 ****", "",
                        "An error was detected that is related to an incompatibility between the input ",
                        "data defining soil layering and soil shear strength values when computing a ",
                        "p-y curve using the soft clay criteria.", "",
                        "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                        "Solution:  Please check the depth values for soil layering and soil shear ",
                        "strength values and revise the input data.", ""});
    Report_Error("INP00012", 112);
}

void Report_Soft_Clay_J_Zero_Cohesion() {
    const std::initializer_list<std::string_view> lines = {
        "**** Input Data Error No. 71 ****", "",
        "An error was detected that is related to an incompatibility between the input ",
        "data defining soil layering and soil shear strength values when computing a ",
        "p-y curve using the API soft clay criteria.",
        "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
        "Solution: Please compare the depth values for soil layering and soil shear ",
        "          strength values and revise the input data.", ""};
    Write_Runtime_Lines(lines);
    Write_Report_Lines(lines);
    Report_Error("INP00071", 171);
}

void Report_Soft_Clay_Modulus_Not_A_Number(bool limiting, int node) {
    Write_Report_Lines({limiting ? "**** Runtime Error No. 33 ****" : "**** Runtime Error No. 34 ****", "",
                        std::string(limiting ? "The default value" : "The computed value") +
                            " of soil modulus computed in soft clay is not-a-number for node number " +
                            Format_I0(node),
                        "", "This problem is usually due to a required soil property or a y-multiplier equal to zero."});
    run_state.i_ErrorNumber = limiting ? 233 : 234;
}

void Report_Soft_Clay_J_Modulus_Not_A_Number(bool limiting, int node) {
    // "No 36." as the run has always written it.
    Write_Report_Lines({limiting ? "**** Runtime Error No. 35 ****" : "**** Runtime Error No 36. ****", "",
                        std::string(limiting ? "The default value" : "The computed value") +
                            " of soil modulus computed in API soft clay is not-a-number for node number " +
                            Format_I0(node),
                        "", "This problem is usually due to a required soil property or a y-multiplier equal to zero."});
    run_state.i_ErrorNumber = limiting ? 235 : 236;
}

}  // namespace korva
