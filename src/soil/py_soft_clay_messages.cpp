// The error blocks of the soft clay criteria.
#include <string>
#include <string_view>

#include "common/fortran_format.h"
#include "soil/py_message_block.h"
#include "soil/py_messages.h"

namespace korva {

namespace {

// What sets the two soft clay criteria apart in their not-a-number block:
// the titles of the default (limiting) and the computed modulus, the
// criterion's name and the error words.
struct Soft_Clay_NaN_Block {
    const char* limiting_title;
    const char* computed_title;
    const char* criterion;
    int limiting_word;
    int computed_word;
};

// "No 36." as the run has always written it.
constexpr Soft_Clay_NaN_Block kSoftClayNaN{"**** Runtime Error No. 33 ****", "**** Runtime Error No. 34 ****",
                                           "soft clay", 233, 234};
constexpr Soft_Clay_NaN_Block kSoftClayJNaN{"**** Runtime Error No. 35 ****", "**** Runtime Error No 36. ****",
                                            "API soft clay", 235, 236};

void Report_Modulus_Not_A_Number(const Soft_Clay_NaN_Block& block, bool limiting, int node) {
    Write_PY_Message({PY_Message_Files::Report, limiting ? block.limiting_word : block.computed_word,
                      PY_Message_End::Error_Word},
                     {limiting ? block.limiting_title : block.computed_title, "",
                      std::string(limiting ? "The default value" : "The computed value") +
                          " of soil modulus computed in " + block.criterion + " is not-a-number for node number " +
                          Format_I0(node),
                      "", "This problem is usually due to a required soil property or a y-multiplier equal to zero."});
}

void Write_Zero_Cohesion_12(const PY_Message& message, std::string_view criteria_line) {
    Write_PY_Message(message,
                     {"**** Input Data Error No. 12 ****", "",
                      "An error was detected that is related to an incompatibility between the input ",
                      "data defining soil layering and soil shear strength values when computing a ", criteria_line, "",
                      "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                      "Solution:  Please check the depth values for soil layering and soil shear ",
                      "strength values and revise the input data.", ""});
}

}  // namespace

void Report_Soft_Clay_Zero_Cohesion() {
    // The message file names the Matlock criteria, the report does not.
    Write_Zero_Cohesion_12({PY_Message_Files::Runtime, 0, PY_Message_End::Nothing},
                           "p-y curve using the Matlock soft clay criteria.");
    Write_Zero_Cohesion_12({PY_Message_Files::Report, 112}, "p-y curve using the soft clay criteria.");
}

void Report_Soft_Clay_J_Zero_Cohesion() {
    Write_PY_Message({PY_Message_Files::Runtime_Then_Report, 171},
                     {"**** Input Data Error No. 71 ****", "",
                      "An error was detected that is related to an incompatibility between the input ",
                      "data defining soil layering and soil shear strength values when computing a ",
                      "p-y curve using the API soft clay criteria.",
                      "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
                      "Solution: Please compare the depth values for soil layering and soil shear ",
                      "          strength values and revise the input data.", ""});
}

void Report_Soft_Clay_Modulus_Not_A_Number(bool limiting, int node) {
    Report_Modulus_Not_A_Number(kSoftClayNaN, limiting, node);
}

void Report_Soft_Clay_J_Modulus_Not_A_Number(bool limiting, int node) {
    Report_Modulus_Not_A_Number(kSoftClayJNaN, limiting, node);
}

}  // namespace korva
