#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input_report/report_pieces.h"

namespace korva {

namespace {

bool Is_EI_Only_Run() { return run_options.i_Analysis_Type == run_options.i_CodeEIOnly; }

// A failed check raises its input error and stops the echo. The error names
// `line`, the line of the input data file where the record checked was read
// (0 when not known).
void Fail_Check(Msg id, Message_Fields fields, int line) {
    Name_Input_Record_Line(line);
    Raise_Input_Error(id, fields);
}

const Input_Line_Positions& Lines() { return input_line_positions; }

bool Check_Property_Point_Count() {
    const int m = pile_case_scalars.i_NumPropPoints;
    if (m >= 2 && m <= 40) return true;
    Fail_Check(m == 1 ? Msg::property_point_count_one : Msg::property_point_count, {{"count", Format_I0(m)}},
               Lines().i_SectionsLine);
    return false;
}

bool Check_Soil_Profile_Reaches_Tip() {
    const int layers = soil_layers.i_Number_of_Layers;
    // With no soil layer there is no profile below the pile head at all: the
    // run is stopped as for a profile that ends above the tip, its bottom
    // taken at the pile head.
    const double bottom = layers >= 1 ? soil_layers.XLayerBottom(Bounded_Count(layers, kMaxLayerSlots)) : 0.0;
    const double length = pile_geometry.PileLength;
    if (layers >= 1 && !(length > bottom)) return true;
    // The profile's bottom first, then the pile's length, the value it
    // clashes with: the length line of the last pile section.
    const int sections = section_node_map.i_Number_of_Sections;
    if (sections >= 1 && sections <= kMaxSections) Name_Further_Input_Line(Lines().i_SectionLengthLine(sections));
    Fail_Check(Msg::soil_profile_above_tip,
               {{"bottom", Report_ES(bottom, 12, 4)}, {"length", Report_ES(length, 12, 4)}},
               layers >= 1 && layers <= kMaxLayers ? Lines().i_LayerLine(layers) : 0);
    return false;
}

bool Check_First_Unit_Weight_Point() {
    const double first = soil_property_profiles.XGammaPoint(1);
    const double ground = pile_case_scalars.XGroundSurface;
    if (first > ground) {
        Fail_Check(Msg::unit_weight_below_ground,
                   {{"first", Report_F(first, 12, 4)}, {"ground", Report_F(ground, 12, 4)}}, Lines().i_LayerLine(1));
        return false;
    }
    if (first != ground) {
        Fail_Check(Msg::soil_profile_not_at_ground, {{"first", Report_F0(first, 4)}, {"ground", Report_F0(ground, 4)}},
                   Lines().i_LayerLine(1));
        return false;
    }
    return true;
}

bool Check_First_Modifier_Depth() {
    if (!option_flags.UsePYModifiers) return true;
    const double first = py_modification_factors.XPYModifier(1);
    const double ground = pile_case_scalars.XGroundSurface;
    if (!(first < ground)) return true;
    // The ground surface it clashes with: the top of the first layer.
    Name_Further_Input_Line(Lines().i_LayerLine(1));
    Fail_Check(Msg::modifier_above_ground, {{"first", Report_ES(first, 12, 4)}, {"ground", Report_ES(ground, 12, 4)}},
               Lines().i_PYModifierLine(1));
    return false;
}

bool Check_Cycles_Of_Loading() {
    if (!option_flags.b_Cyclic) return true;
    // The echo of the cyclic loading refused the same count already (Input
    // Data Error 28, on the same line): one slip, one error.
    if (run_state.i_ErrorNumber == 128) return true;
    const double cycles = pile_case_scalars.CyclesOfLoading;
    if (!(cycles < 2.0)) return true;
    Fail_Check(Msg::cyclic_count, {{"count", Format_I(Truncated_Integer(cycles), 12)}}, Lines().i_CyclesLine);
    return false;
}

}  // namespace

bool Check_Input_After_Echo() {
    if (!Check_Property_Point_Count()) return false;
    if (Is_EI_Only_Run()) return true;
    return Check_Soil_Profile_Reaches_Tip() && Check_First_Unit_Weight_Point() && Check_First_Modifier_Depth() &&
           Check_Cycles_Of_Loading();
}

}  // namespace korva
