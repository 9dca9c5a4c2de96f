// The sections with data lines, in the order of the input reference, and the
// code tables their lines choose from.
#include "input/data_lines.h"

namespace korva {

// Joins the parts into one table, each row holding a span onto an array kept in a part's own file,
// so a change to a part's lines shows here without an edit. Find_Section_Lines() searches this
// same table, so a section without a row has no lines for its callers.
std::span<const Section_Lines> Data_Line_Sections() {
    // Built on the first call, not at program start, because the part functions lie in other files
    // and run when the rows are made. Being static, the array also outlives the span returned.
    static const Section_Lines sections[] = {
        {"TITLE", "", "", Title_Lines()},
        // Only the value lines: the option lines are the reader's Option_Lines().
        {"OPTIONS", "", "", Option_Value_Lines()},
        {"SECTIONS", "", "", Sections_Lines()},
        {"AXIAL THRUST LOADS", "only with ComputeEIOnly YES", "", Axial_Thrust_Loads_Lines()},
        {"AXIAL THRUST LOADING", "only with ComputeEIOnly YES", "", Axial_Thrust_Loading_Lines()},
        {"SOIL LAYERS", "", "", Soil_Layer_Lines()},
        {"PILE BATTER AND SLOPE", "", "both angles 0", Batter_And_Slope_Lines()},
        {"TIP SHEAR", "read with UseTipShear YES", "no tip shear", Tip_Shear_Lines()},
        {"GROUP EFFECT FACTORS", "points read with UsePYModifiers YES", "multipliers of 1", Group_Effect_Lines()},
        {"DEPTHS OF PRINTED P-Y CURVES", "read with PrintPYCurves YES", "no printed curves", Printed_PY_Depth_Lines()},
        {"LOADING", "in a pile analysis without LRFD", "", Loading_Lines()},
        {"SOIL MOVEMENTS", "read with UseSoilMovement ONE or ALL", "no soil movement", Soil_Movement_Lines()},
        {"LRFD LOADS", "with UseLRFD YES", "", LRFD_Load_Lines()},
        {"LRFD FACTORS AND CASES", "with UseLRFD YES", "", LRFD_Combination_Lines()},
        {"FOUNDATION STIFFNESS", "used with ComputeKmatrix YES (read whatever the option says)", "",
         Foundation_Stiffness_Lines()},
        {"PILE PUSHOVER ANALYSIS DATA", "read with ComputePushover YES", "", Pushover_Lines()},
        {"PILE BUCKLING ANALYSIS DATA", "read with ComputePileBuckling YES", "", Buckling_Lines()},
    };
    return sections;
}

// Compares the whole keyword exactly, case and blanks included: "TIP SHEAR" is found, "Tip Shear"
// or "TIP SHEAR " gives null.
const Section_Lines* Find_Section_Lines(std::string_view keyword) {
    for (const Section_Lines& s : Data_Line_Sections())
        if (s.keyword == keyword) return &s;
    return nullptr;
}

// The keys here are what a field's `choice` or a line's `lines_of` names, so renaming one means
// renaming it there too.
std::span<const Code_Table> Code_Tables() {
    static const Code_Table tables[] = {
        {"criterion", "p-y criterion of a soil layer", PY_Criteria_Lines()},
        {"head_condition", "pile-head condition of a load case", Head_Condition_Lines()},
        {"section_type", "type of a pile section", Section_Type_Lines()},
        {"section_block", "block of a pile section", Section_Block_Lines()},
        {"elastic_shape", "shape of an elastic section", Elastic_Shape_Lines()},
    };
    return tables;
}

// Returns a pointer into the static table, valid for the whole run and not to be freed; null for
// an unknown key.
const Code_Table* Find_Code_Table(std::string_view key) {
    for (const Code_Table& t : Code_Tables())
        if (t.key == key) return &t;
    return nullptr;
}

}  // namespace korva
