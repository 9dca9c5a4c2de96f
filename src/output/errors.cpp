#include "output/errors.h"

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "output/run_records.h"

namespace korva {

std::string Error_Code(const char* kind, int n) {
    std::string digits = Format_I0(n);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return std::string(kind) + digits;
}

void Report_Error(const std::string& code, int number) {
    if (number >= 1 && number <= 199) {
        Write_Text_Line("");
        Write_Text_Line("");
        Write_Text_Line("Korva ended prematurely due to input error number " + code);
    }
    if (number == 125) {
        Write_Text_Line("");
        Write_Text_Line("**** Input Data Error No. 25 ****");
        Write_Text_Line("");
        Write_Text_Line("Length of input file is 0 bytes. No analysis can be performed.");
    }
    run_state.i_ErrorNumber = number;
}

}  // namespace korva
