#include "soil/py_sand_messages.h"

#include <string>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "soil/py_message_block.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;

double Ground_Slope_Degrees() { return pile_geometry.GroundSlope * kRadiansToDegrees; }

// Why a slope fails a sand layer, when the ground itself is steeper than the
// sand's friction angle: the note `id` on the file being written, at the
// message's {+} line; nothing otherwise.
struct Ground_Steeper_Note {
    Msg id;
    int layer;
    double phi_deg;
    void operator()(int, bool report) const {
        const double slope = Ground_Slope_Degrees();
        if (!(slope > phi_deg)) return;
        Write_Message(id,
                      {{"layer", Format_I0(layer)},
                       {"slope", PY_Message_Value(slope, 2)},
                       {"phi", PY_Message_Value(phi_deg, 2)}},
                      report ? Message_Files::Report : Message_Files::Runtime);
    }
};

}  // namespace

void Report_Reese_Sand_Zero_Friction_Angle() {
    Write_PY_Message(Msg::reese_sand_zero_friction_angle, {}, PY_Message_End::Report_Error, Message_Files::Runtime);
}

void Write_Reese_Sand_Friction_Angle_Warning() {
    Write_PY_Message(Msg::reese_sand_friction_angle, {}, PY_Message_End::Nothing, Message_Files::Runtime);
}

void Report_Reese_Sand_Slope_Too_Steep(int layer, double phi_deg) {
    Write_PY_Message_With(Msg::reese_sand_slope, {{"layer", Format_I0(layer)}},
                          Ground_Steeper_Note{Msg::reese_sand_ground_steeper_than_friction, layer, phi_deg});
}

void Report_Reese_Sand_Modulus_Not_A_Number(bool initial, int layer, int node, double xv, double phi_deg) {
    const bool us = Is_US_Units();
    const std::string depth = PY_Message_Value(us ? xv / 12.0 : xv, 3,
                                               Trim_Right(us ? unit_labels.UnitLongLength : unit_labels.UnitLength));
    Write_PY_Message_With(initial ? Msg::reese_sand_initial_modulus_not_a_number : Msg::reese_sand_modulus_not_a_number,
                          {{"node", Format_I0(node)}, {"depth", depth}},
                          Ground_Steeper_Note{Msg::sand_ground_steeper_than_friction, layer, phi_deg},
                          PY_Message_End::Error_Word, Message_Files::Report);
}

void Report_API_Sand_Zero_Friction_Angle(int layer) {
    Write_PY_Message(Msg::api_sand_zero_friction_angle, {{"layer", Format_I0(layer)}});
}

void Report_API_Sand_Slope_Too_Steep(int layer, double phi_deg) {
    Write_PY_Message_With(Msg::api_sand_slope, {{"layer", Format_I0(layer)}},
                          Ground_Steeper_Note{Msg::sand_ground_steeper_than_friction, layer, phi_deg});
}

void Report_Sand_No_Default_k(int layer, std::string_view criterion) {
    // The k that was to be defaulted stands on the layer's top property line
    // (it holds for the whole layer); the units line that was not given is
    // the other half of the cause.
    if (layer >= 1 && layer <= kMaxLayers) {
        const std::string k = Format_I0(layer);
        const std::string name = Trim(std::string(criterion));
        Name_Cause("default_k_layer", input_line_positions.i_SoilPointLine(2 * layer - 1),
                   Message_Text(Msg::default_k_modulus_cause, {{"layer", k}, {"criterion", name}}));
        Name_Cause("default_k_layer", input_line_positions.i_LayerLine(layer),
                   Message_Text(Msg::default_k_layer_cause, {{"layer", k}, {"criterion", name}}));
    }
    Write_PY_Message(Msg::sand_no_default_k);
}

}  // namespace korva
