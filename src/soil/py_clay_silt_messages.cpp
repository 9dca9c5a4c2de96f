// The message blocks of the stiff clay, cemented silt and loess criteria,
// from their rows of the table of messages.
#include "soil/py_clay_silt_messages.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "input/criterion_descriptors.h"
#include "records/input_records.h"
#include "output/report_writers.h"
#include "soil/py_message_block.h"
#include "soil/py_print_block.h"
#include "soil/soil_messages.h"

namespace korva {

// Turns the faults found by the soil criteria into message blocks. Each function formats its
// numbers as text, pairs them with the placeholder names of one table row and hands both to the
// shared block writer. The slope fault also names the input lines that may have caused it, before
// its message is written.
void Report_Stiff_Clay_Free_Water_Zero_Cohesion() { Write_PY_Message(Msg::stiff_clay_free_water_zero_cohesion); }

void Report_Stiff_Clay_No_Free_Water_Zero_Cohesion(bool with_k) {
    Write_PY_Message(with_k ? Msg::stiff_clay_k_zero_cohesion : Msg::stiff_clay_no_free_water_zero_cohesion);
}

void Report_Cemented_Silt_Zero_Cohesion(int layer, double xv, double c) {
    const Unit_Labels& u = unit_labels;
    Write_PY_Message(Msg::cemented_silt_zero_cohesion, {{"layer", Format_I0(layer)},
                                                        {"depth", PY_Message_Value(xv, 3, Fixed_Text(u.UnitLength, 3))},
                                                        {"c", PY_Message_Value(c, 4, Fixed_Text(u.UnitStress, 4))}});
}

void Report_Cemented_Silt_Zero_Friction_Angle() { Write_PY_Message(Msg::cemented_silt_zero_friction_angle); }

void Report_Cemented_Silt_Slope_Above_Friction_Angle(int layer, int code, double phi_deg, double net_slope,
                                                     double depth) {
    // The layer number indexes the property arrays at 2 * layer - 1 and 2 * layer, so it is
    // checked first. Outside the range the causes are left out, but the message is still written.
    if (layer >= 1 && layer <= kMaxLayers) {
        const Input_Line_Positions& at = input_line_positions;
        constexpr double kDegrees = 180.0 / 3.141592653589793;
        const double slope = std::fabs(pile_geometry.GroundSlope), batter = std::fabs(pile_geometry.PileBatter);
        // The net slope mixes ground slope and batter, so the larger in magnitude is named as the
        // cause: a slope of 0.1 with a batter of -0.2 names the batter line. A tie names the
        // ground slope.
        const bool by_batter = batter > slope;
        const std::string k = Format_I0(layer);
        const std::string phi = PY_Message_Value(phi_deg, 2);
        Name_Cause("cemented_silt_slope", by_batter ? at.i_PileBatterLine : at.i_GroundSlopeLine,
                   Message_Text(
                       by_batter ? Msg::cemented_silt_batter_cause : Msg::cemented_silt_ground_slope_cause,
                       {{"angle", PY_Message_Value(std::fabs(net_slope) * kDegrees, 2)}, {"phi", phi}, {"layer", k}}));
        // The property line whose friction angle is below the slope: the top
        // one unless only the bottom one is.
        const Array1<double, kMaxSoilPoints>& phis = soil_property_profiles.SoilPhi;
        const double slope_deg = std::fabs(net_slope) * kDegrees;
        // Layer 3 owns points 5 and 6. With a slope of 30 degrees, angles of 35 and 25 select
        // point 6, while 25 and 25 select point 5. If neither angle is below the slope, the top
        // point is taken.
        const int point = phis(2 * layer - 1) < slope_deg || !(phis(2 * layer) < slope_deg) ? 2 * layer - 1 : 2 * layer;
        // An unknown code gives a null descriptor, and the cause then carries an empty criterion
        // name.
        const Criterion_Descriptor* criterion = Find_Criterion(code);
        Name_Cause("cemented_silt_slope", at.i_SoilPointLine(point),
                   Message_Text(Msg::cemented_silt_friction_angle_cause,
                                {{"layer", k},
                                 {"criterion",
                                  criterion == nullptr ? std::string() : Trim(std::string(criterion->name))},
                                 {"phi", phi},
                                 {"depth", PY_Message_Value(depth, 3, Length_Label())}}));
    }
    Write_PY_Message(Msg::cemented_silt_slope_above_friction_angle, {{"layer", Format_I0(layer)}});
}

void Report_Cemented_Silt_Slope_Equal_To_Friction_Angle(int layer) {
    Write_PY_Message(Msg::cemented_silt_slope_at_friction_angle, {{"layer", Format_I0(layer)}});
}

// Unlike the other messages here, this one passes its ending and its destination explicitly.
void Report_Loess_Cycles_Out_Of_Range(int layer, double N) {
    Write_PY_Message(Msg::loess_cycles_out_of_range, {{"layer", Format_I0(layer)}, {"cycles", Report_F(N, 12, 1)}},
                     PY_Message_End::Report_Error, Message_Files::Report);
}

void Report_Cemented_Silt_No_Shape(const PY_Site& site, const PY_Heading* heading) {
    // The heading of the curve goes to the report alone, after the block.
    Write_PY_Message_With(Msg::cemented_silt_no_shape, {}, [&](int, bool report) {
        // The heading may be null, in which case the block stands alone.
        if (report && heading != nullptr) Write_PY_Heading_Lines(site, *heading);
    });
}

}  // namespace korva
