// The lines of the input that set the thrust and the capacity of a section
// whose computations failed.
#include "section/section_causes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"
#include "records/run_records.h"
#include "records/section_records.h"
#include "section/section_codes.h"

namespace korva {

namespace {

struct Thrust_Source {
    int line = 0;
    std::string what;  // "load case 2"
};

// The list of a run with load cases holds their thrusts (in kips in US
// runs), sorted, each once; that of an LRFD run the factored thrusts, each
// combination knowing its own. The thrusts of an EI-only run come from
// lines that are not held.
Thrust_Source Thrust_Input_Line(int t, double thrust) {
    Thrust_Source source;
    const Input_Line_Positions& at = input_line_positions;
    if (option_flags.UseLRFD) {
        const int n = std::clamp(lrfd_input.i_NumLRFDCombinations, 0, 100);
        for (int c = 1; c <= n; ++c) {
            if (lrfd_factored_loads.i_ThrustOfCombination(c) != t) continue;
            source.line = at.i_LRFDCombinationLine(c);
            source.what = "LRFD load combination " + Format_I0(c);
            break;
        }
        return source;
    }
    if (run_options.i_Analysis_Type != run_options.i_CodeConventional) return source;
    const int n = std::clamp(load_cases.i_Number_of_Load_Cases, 0, kMaxLoadCases);
    const double scale = run_options.IUNITS == run_options.i_CodeUSCS ? 1000.0 : 1.0;
    for (int i = 1; i <= n; ++i) {
        if (std::abs(load_cases.AxialLoad(i) / scale - thrust) > 1e-9 * std::max(1.0, std::abs(thrust))) continue;
        source.line = at.i_LoadCaseLine(i);
        source.what = "load case " + Format_I0(i);
        break;
    }
    return source;
}

// The slip that makes a stress or a dimension far too small, in the units
// the run reads (`us`, `si`): told for a thrust of ten times the capacity or
// more, as a stress a thousandth and an area a 144th of that meant make it.
std::string Unit_Slip(bool far, std::string_view us, std::string_view si) {
    if (far && run_options.IUNITS == run_options.i_CodeUSCS) return std::string(us);
    if (far && run_options.IUNITS == run_options.i_CodeSI) return std::string(si);
    return ".";
}

std::string Stress_Slip(bool far) {
    return Unit_Slip(far, "; a stress in ksi where psi is read gives a capacity a thousandth of that meant.",
                     "; a stress in MPa where kPa is read gives a capacity a thousandth of that meant.");
}

std::string Dimension_Slip(bool far) {
    return Unit_Slip(far, "; a dimension in feet where inches are read gives an area far too small.",
                     "; a dimension in metres where millimetres are read gives an area far too small.");
}

std::string Value_Text(double value) { return Trim(Report_ES(value, 12, 4)); }

}  // namespace

void Name_Thrust_And_Capacity_Causes(std::string_view key, int t, double thrust, double capacity, bool compression,
                                     std::string_view finding) {
    const int s = run_state.i_Current_Section;
    if (s < 1 || s > kMaxSections) return;
    // When most values fit the other unit system, the error names the units
    // line as its likeliest cause (and first): the values of the section,
    // read in the other units, are no slips of their own.
    if (warning_registry.i_WarningCount(-kOtherUnitSystemWarning) != 0) return;
    const Input_Line_Positions& at = input_line_positions;
    const std::string section = "pile section " + Format_I0(s);
    const std::string force = " " + Trim(current_section_properties.SectionUnitLabels(kLabelForce));
    const std::string kind = compression ? "compressive" : "tensile";
    const bool far = capacity != 0.0 && std::abs(thrust / capacity) >= 10.0;

    const Thrust_Source source = Thrust_Input_Line(t, thrust);
    if (source.line > 0) {
        std::string detail = "the axial thrust of " + source.what + ", " + Value_Text(thrust) + force +
                             ", against the "
                             "nominal axial " +
                             kind + " capacity of " + section + ", " + Value_Text(capacity) + force;
        if (capacity != 0.0) detail += " (" + Trim(Report_F(thrust / capacity, 12, 2)) + " times the capacity)";
        detail += ": ";
        detail.append(finding);
        Name_Cause(key, source.line, detail);
    }

    const int type = pile_section(s).i_Section_Type;
    const bool steel = type == 4 || (type >= 15 && type <= 18);
    const bool prestressed = type >= 5 && type <= 10;
    if (compression && !steel) {
        Name_Cause(key, at.i_ConcreteStrengthLine(s),
                   "the concrete strength of " + section +
                       " sets its axial capacity in compression with the area "
                       "of its concrete" +
                       Stress_Slip(far));
    } else if (!compression && prestressed) {
        Name_Cause(key, at.i_StrandCountLine(s),
                   "the count of strands of " + section +
                       " sets its axial capacity in tension with their area and "
                       "tensile strength.");
    } else if (!compression && (type == 0 || type == 1)) {
        Name_Cause(key, at.i_RebarYieldLine(s),
                   "the yield stress of the bars of " + section +
                       " sets its axial capacity in tension with their "
                       "area" +
                       Stress_Slip(far));
    } else {
        Name_Cause(key, at.i_SteelYieldLine(s),
                   "the yield stress of the steel of " + section + " sets its axial capacity with the steel's area" +
                       Stress_Slip(far));
    }
    if (compression || steel)
        Name_Cause(key, at.i_SectionDimensionLine(s),
                   "the outer dimension of " + section +
                       " (its diameter or width) sets the area of its "
                       "cross-section" +
                       Dimension_Slip(far));
}

}  // namespace korva
