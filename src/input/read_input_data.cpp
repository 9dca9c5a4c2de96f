#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "output/run_records.h"
#include "input/field_reader.h"
#include "input/input.h"
#include "input/input_messages.h"
#include "input/input_records.h"
#include "input/input_sections.h"
#include "input/read_sections.h"

namespace korva {

namespace {

struct Section_Keyword {
    const char* keyword;
    void (*reader)();
};

// Compare order of the keyword lines. "END" is tested by the loop itself.
const Section_Keyword kInputSectionKeywords[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"AXIAL THRUST LOADING", Read_Axial_Thrust_Loading},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Controls},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Controls},
};

bool Error_Set() { return run_state.i_ErrorNumber > 0; }

}  // namespace

void Read_Title() {
    Write_Runtime_Line("Reading title data");
    // Whole lines, kept as read: a blank line or one that looks like a
    // keyword is still a title line.
    for (int i = 1; i <= 5; ++i) {
        std::string line;
        if (!Read_Input_Line(line)) return;
        problem_title.TitleLine(i) = line;
    }
}

void Read_Input_Data() {
    Write_Runtime_Line("Input of data begun");
    option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement = true;

    std::string line;
    while (true) {
        if (!Read_Input_Line(line)) return;
        // Whole-line, case-sensitive comparison; only trailing blanks (not
        // tabs) are ignored.
        const std::string keyword = Trim_Right(line);
        if (keyword == "END") break;
        bool matched = false;
        for (const Section_Keyword& section : kInputSectionKeywords) {
            if (keyword != section.keyword) continue;
            matched = true;
            section.reader();
            break;
        }
        if (!matched) Report_Unrecognized_Line(line);
        if (Error_Set()) return;
    }
    Check_Solution_Controls();
    if (Error_Set()) return;
    Build_Axial_Thrust_List();
    Check_Section_Stiffness_Sources();
}

}  // namespace korva
