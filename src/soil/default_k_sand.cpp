// Default initial subgrade modulus k of the sand criteria from the friction
// angle and the effective unit weight (API recommendations).
#include <cmath>

#include "records/input_records.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "soil/sand_resistance.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

constexpr double kKNm3PerPci = 271.4471378;

void Report_No_Default_k_In_Generic_Units() {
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

}  // namespace

double fn_Default_k_API_Sand(double phi, double gamma, int units) {
    // Every code other than US customary and SI is a generic run (the input
    // leaves the code as it was, 0 in a fresh process): no default exists.
    const bool us = units == run_options.i_CodeUSCS;
    const bool si = units == run_options.i_CodeSI;
    if (!us && !si) {
        Report_No_Default_k_In_Generic_Units();
        return 0.0;
    }
    return Default_k_Sand(phi, gamma, us, si);
}

double Default_k_Sand(double phi, double gamma, bool us, bool si) {
    if (!us && !si) return 0.0;
    const double deg = phi * 180.0 / 3.141592653589793;
    const bool light = us ? gamma <= 0.045 : gamma <= 12.225;
    double k;
    if (light) {
        if (deg < 27.6423) k = 10.206825192482938 * deg / 27.6423;
        else if (deg <= 45.0) k = ((0.0166 * deg - 1.55262) * deg + 58.42955) * deg - 769.18353;
        else k = 228.76571999999987;
    } else {
        if (deg < 27.6423) k = 10.206780684071944 * deg / 27.6423;
        else if (deg <= 45.0) k = (0.4168 * deg - 8.1254) * deg - 83.664;
        else k = 394.71299999999997;
    }
    return si ? k * kKNm3PerPci : k;
}

}  // namespace korva
