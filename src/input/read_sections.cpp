#include <algorithm>
#include <climits>
#include <string>

#include "output/messages.h"
#include "common/fortran_format.h"
#include "output/errors.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/input.h"
#include "input/field_reader.h"
#include "records/input_records.h"
#include "input/read_sections.h"
#include "input/input_messages.h"

namespace korva {

namespace {

void Report_Section_Out_Of_Order(int expected, int found) {
    Raise_Input_Error(Msg::section_out_of_order, {{"expected", Format_I0(expected)}, {"found", Format_I0(found)}});
}

bool Read_Shear_Capacity(Pile_Section& section) {
    if (!Read_Real_Value(section.Section_Shear_Capacity(1))) return false;
    section.b_Shear_Capacity_Given = section.Section_Shear_Capacity(1) > 0.0;
    return true;
}

// Length and shear capacity, the first two lines of every type but 11.
// The length line is noted: the check of the whole section names it.
bool Read_Section_Length(Pile_Section& section) {
    if (!Read_Real_Value(section.Section_Length)) return false;
    input_line_positions.i_SectionLengthLine(run_state.i_Current_Section) = Current_Input_Line();
    return true;
}

bool Read_Length_And_Shear(Pile_Section& section) {
    return Read_Section_Length(section) && Read_Shear_Capacity(section);
}

// Casing or pipe lines of types 2, 3 and 4: D, t, fy, E.
bool Read_Steel_Tube(Pile_Section& section) {
    if (!Read_Real_Value(section.Section_Diameter) || !Read_Real_Value(section.Steel_Wall_Thickness) ||
        !Read_Real_Value(section.Steel_Yield_Stress) || !Read_Real_Value(section.Steel_Modulus))
        return false;
    if (SI_Units()) {
        section.Section_Diameter /= 1000.0;
        section.Steel_Wall_Thickness /= 1000.0;
    }
    return true;
}

// Flange width, depth and the two thicknesses of an H or flanged AISC shape.
bool Read_Flanged_Shape(Pile_Section& section) {
    if (!Read_Real_Value(section.Section_Width) || !Read_Real_Value(section.Section_Depth) ||
        !Read_Real_Value(section.Flange_Thickness) || !Read_Real_Value(section.Web_Thickness))
        return false;
    if (SI_Units()) {
        section.Section_Width /= 1000.0;
        section.Section_Depth /= 1000.0;
        section.Flange_Thickness /= 1000.0;
        section.Web_Thickness /= 1000.0;
    }
    return true;
}

bool Read_AISC_Section(Pile_Section& section) {
    section.b_Core_Is_Pipe = false;
    if (!Read_Integer_Value(section.i_AISC_Shape_Code) || !Read_Integer_Value(section.i_AISC_Second_Code)) return false;
    if (!Read_Input_Line(section.AISC_Section_Type.Text()) || !Read_Input_Line(section.AISC_Section_Name.Text()))
        return false;
    if (section.i_AISC_Shape_Code == 12) {
        section.b_Core_Is_Pipe = true;
        if (!Read_Real_Value(section.Section_Diameter) || !Read_Real_Value(section.Steel_Wall_Thickness)) return false;
        if (SI_Units()) {
            section.Section_Diameter /= 1000.0;
            section.Steel_Wall_Thickness /= 1000.0;
        }
    } else if (!Read_Flanged_Shape(section)) {
        return false;
    }
    if (!Read_Real_Value(section.Elastic_Area_Top) || !Read_Real_Value(section.Elastic_Inertia_Top) ||
        !Read_Real_Value(section.Steel_Section_Modulus))
        return false;
    if (SI_Units()) {
        section.Elastic_Area_Top /= 1.0e6;
        section.Elastic_Inertia_Top /= 1.0e12;
        section.Steel_Section_Modulus /= 1.0e9;
    }
    return Read_Real_Value(section.Steel_Yield_Stress) && Read_Real_Value(section.Steel_Modulus);
}

// Diameter-like lines of the prestressed types, each divided by 1000 in SI.
bool Read_Dimensions(std::initializer_list<double*> targets) {
    for (double* target : targets) {
        if (!Read_Real_Value(*target)) return false;
        if (SI_Units()) *target /= 1000.0;
    }
    return true;
}

void Clear_Section_Record(int s) {
    // Zero-filled storage; the copy writes the few kilobytes of fields and
    // only the user curves the section held before.
    static constinit const Pile_Section kClearedSection{};
    pile_section(s) = kClearedSection;
}

bool Known_Section_Type(int type) { return type >= 0 && type <= 18 && type != 14; }

// The type's own lines and its blocks. False when reading stopped on an error.
// `type_line` is the line of the section type code.
bool Read_Section_Lines(int s, Pile_Section& section, int type_line) {
    const int type = section.i_Section_Type;
    auto ok = [] { return run_state.i_ErrorNumber <= 0; };
    switch (type) {
        case 0:
            if (!Read_Length_And_Shear(section) || !Read_Dimensions({&section.Section_Depth, &section.Section_Width}))
                return false;
            section.Section_Diameter = section.Section_Depth;
            break;
        case 1:
        case 5:
        case 9:
        case 13:
            if (!Read_Length_And_Shear(section) || !Read_Dimensions({&section.Section_Diameter})) return false;
            break;
        case 2:
        case 3:
        case 4:
            if (!Read_Length_And_Shear(section) || !Read_Steel_Tube(section)) return false;
            break;
        case 6:
        case 10:
            if (!Read_Length_And_Shear(section) ||
                !Read_Dimensions({&section.Section_Diameter, &section.Void_Diameter}))
                return false;
            break;
        case 7:
            if (!Read_Length_And_Shear(section) ||
                !Read_Dimensions({&section.Section_Diameter, &section.Corner_Chamfer}))
                return false;
            break;
        case 8:
            if (!Read_Length_And_Shear(section) ||
                !Read_Dimensions({&section.Section_Diameter, &section.Void_Diameter, &section.Corner_Chamfer}))
                return false;
            break;
        case 11:
            if (!Read_Section_Length(section)) return false;
            break;
        case 12:
            if (!Read_Length_And_Shear(section) || !Read_Real_Value(section.Section_Shear_Capacity(2))) return false;
            break;
        case 14:
            if (!Read_Length_And_Shear(section)) return false;
            break;
        case 15:
        case 16:
            if (!Read_Length_And_Shear(section) || !Read_Flanged_Shape(section) ||
                !Read_Real_Value(section.Steel_Yield_Stress) || !Read_Real_Value(section.Steel_Modulus))
                return false;
            break;
        case 17:
        case 18:
            if (!Read_Length_And_Shear(section) || !Read_AISC_Section(section)) return false;
            break;
        default: break;
    }
    if (!Known_Section_Type(type)) {
        // A micropile or an unknown code has no lines that describe a cross-
        // section: going on would leave the section without length or
        // property points and shift every later section. The fix is made
        // on the type's line, not on the last line read for the type.
        Name_Input_Record_Line(type_line);
        Raise_Input_Error(Msg::section_type_unknown, {{"type", Format_I0(type)}, {"section", Format_I0(s)}});
        return false;
    }

    // Blocks in the type's order.
    switch (type) {
        case 0:
        case 1:
            Read_Concrete_Properties();
            if (ok()) Read_Rebar_Properties();
            if (ok()) Read_Confinement_Properties();
            break;
        case 2:
            Read_Concrete_Properties();
            if (ok()) Read_Rebar_Properties();
            break;
        case 3: {
            const bool unknown_core = Read_Core_Properties();
            if (ok()) Read_Concrete_Properties();
            if (ok()) Read_Rebar_Properties();
            if (ok() && unknown_core) Forget_Cause_Input_Lines();
            break;
        }
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            Read_Concrete_Properties();
            if (ok()) Read_Strand_Properties();
            break;
        case 11: Read_Elastic_Section(); break;
        case 12: Read_Elastic_Plastic_Section(); break;
        case 13: Read_User_MEI_Curves(); break;
        default: break;
    }
    Mirror_Elastic_Properties(section);
    return ok();
}

}  // namespace

void Read_Sections() {
    int n = 0;
    if (!Read_Input_Count(n, "pile sections")) return;
    input_line_positions.i_SectionsLine = Current_Input_Line();
    section_node_map.i_Number_of_Sections = n;
    pile_geometry.PileLength = 0.0;
    pile_property_points.XPropPoint(1) = 0.0;
    // Twice a count far beyond the table would not fit an integer; such a
    // count is refused below, the point count only needs to stay defined.
    pile_case_scalars.i_NumPropPoints = static_cast<int>(
        std::clamp(2LL * n, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
    run_state.i_Current_Section = 1;
    if (n < 1) return;
    if (n > kMaxSections) {
        Raise_Input_Error(Msg::section_count_beyond_capacity, {{"count", Format_I0(n)}});
        return;
    }

    for (int s = 1; s <= n; ++s) {
        run_state.i_Current_Section = s;
        Write_Message(Msg::reading_section, {{"section", Format_I0(s)}}, Message_Files::Runtime);
        int number = 0;
        if (!Read_Input_Values({Int_Target(number)}, "the number of pile section " + Format_I0(s))) return;
        input_line_positions.i_SectionLine(s) = Current_Input_Line();
        if (number != s) {
            Report_Section_Out_Of_Order(s, number);
            return;
        }
        // A field that this section's lines do not name must not keep what
        // an earlier run of the process left in it (a strand layout flag, a
        // shear capacity, the bottom width of a uniform shape).
        Clear_Section_Record(s);
        Pile_Section& section = pile_section(s);
        int type = 0;
        if (!Read_Integer_Value(type)) return;
        const int type_line = Current_Input_Line();
        if (type == 13 || type == -13) {
            section.b_User_Curves_Input = true;
            section.b_Moment_vs_EI = type == 13;
            section.b_Moment_vs_Curvature = type == -13;
            section.User_Curves.b_Curves_Moment_EI = section.b_Moment_vs_EI;
            section.User_Curves.b_Curves_Moment_Curvature = section.b_Moment_vs_Curvature;
            type = 13;
        }
        section.i_Section_Type = type;
        if (!Read_Section_Lines(s, section, type_line)) return;
        // Checks of the whole section name the line where it began.
        Name_Input_Record_Line(input_line_positions.i_SectionLine(s));
        bool sound = Check_Section_Geometry(s);
        if (sound) {
            Set_Section_Property_Points(s);
            sound = Check_Section_Property_Points(s);
        }
        Name_Input_Record_Line(0);
        if (!sound) return;
    }
    run_state.i_Current_Section = n + 1;
}

}  // namespace korva
