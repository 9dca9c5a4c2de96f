#include "soil/py_modulus_check.h"

#include <cmath>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"

namespace korva {

bool PY_Modulus_Usable(double Es, int node, const char* criterion) {
    if (Es >= 0.0) return true;
    const std::string value = std::isnan(Es) ? "not-a-number" : "negative (" + Trim(Report_ES(Es, 12, 4)) + ")";
    const std::string lines[] = {
        "",
        "**** Runtime Error No. 54 ****",
        "",
        std::string("Problem:  The soil modulus computed in ") + criterion + " is " + value + " for node number " +
            Format_I0(node) + ".",
        "          This is usually due to a soil property or a p- or y-multiplier outside its meaningful range.",
        "",
        "Solution: Check the soil properties of the layer and the p- and y-multipliers in the input data.",
        ""};
    for (const std::string& line : lines) Write_Text_Line(line);
    for (const std::string& line : lines) Write_Runtime_Line(line);
    Report_Error("RUN00054", 254);
    return false;
}

}  // namespace korva
