/*
 * Links soil input errors to the line of the input file that caused them and closes the messages
 * that report them. The naming functions scan the soil property profiles, which hold two points
 * per layer counted from 1, pick the line at fault and hand it to Name_Input_Record_Line; a raiser
 * calls one before it reports. The small value tests are passed in as function pointers to decide
 * which point fails. Everything reads the shared input records, so those must be filled before a
 * call.
 */
#include "soil/soil_messages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "input/field_reader.h"
#include "records/input_records.h"

namespace korva {

std::string Length_Label() { return Trim_Right(unit_labels.UnitLength); }

std::string Length_Words(double length) { return Trim(Report_F(length, 40, 3)) + " " + Length_Label(); }

bool Is_US_Units() { return run_options.IUNITS == run_options.i_CodeUSCS; }

bool Is_SI_Units() { return run_options.IUNITS == run_options.i_CodeSI; }

namespace {

// A layer outside 1 to kMaxLayers gives 0 instead of an index past the table, which is also how
// Hold_Layer_Line(0) comes to release the held line.
int Layer_Line(int layer) { return layer >= 1 && layer <= kMaxLayers ? input_line_positions.i_LayerLine(layer) : 0; }

// The line of the first point from `first` to `last` whose value fails
// `usable`, else the layer line.
void Name_First_Unusable_Point_Line(int layer, int first, int last, const Array1<double, kMaxSoilPoints>& column,
                                    bool (*usable)(double)) {
    // Both ends are clipped to the table. Layer 0 asks for points -1 to 0, so the loop does not
    // run and the layer line is used.
    for (int p = std::max(first, 1); p <= last && p <= kMaxSoilPoints; ++p) {
        if (usable(column(p))) continue;
        Name_Soil_Point_Line(p);
        return;
    }
    Name_Layer_Line(layer);
}

}  // namespace

void Name_Layer_Line(int layer) { Name_Input_Record_Line(Layer_Line(layer)); }

void Hold_Layer_Line(int layer) { Hold_Input_Record_Line(Layer_Line(layer)); }

// Not-a-number fails this comparison and the two below, so it counts as unusable.
bool Is_Positive(double value) { return value > 0.0; }

bool Is_Not_Negative(double value) { return value >= 0.0; }

bool Is_Friction_Angle(double degrees) { return degrees >= 0.0 && degrees < 90.0; }

void Name_Property_Line(int layer, const Array1<double, kMaxSoilPoints>& column, bool (*usable)(double)) {
    // Layer 3 scans points 5 and 6.
    Name_First_Unusable_Point_Line(layer, 2 * layer - 1, 2 * layer, column, usable);
}

void Name_Strength_Line(int layer) {
    if (layer < 1 || layer > kMaxLayers) return Name_Layer_Line(layer);
    const Array1<double, kMaxSoilPoints>& c = soil_property_profiles.SoilCu;
    const int top = 2 * layer - 1, bottom = 2 * layer;
    // The negated test also catches a strength that is not a number, which `c < 0.0` would let
    // through.
    if (!(c(top) >= 0.0)) return Name_Soil_Point_Line(top);
    if (!(c(bottom) >= 0.0)) return Name_Soil_Point_Line(bottom);
    // The criteria take a strength below 1e-10 for zero.
    if (c(bottom) < 1e-10) return Name_Soil_Point_Line(bottom);
    if (c(top) < 1e-10) return Name_Soil_Point_Line(top);
    Name_Layer_Line(layer);
}

void Name_Soil_Point_Line(int point) {
    const int line = point >= 1 && point <= kMaxSoilPoints ? input_line_positions.i_SoilPointLine(point) : 0;
    Name_Input_Record_Line(line > 0 ? line : Layer_Line((point + 1) / 2));
}

void Name_Modulus_Line(int layer, bool (*usable)(double)) {
    if (layer < 1 || layer > kMaxLayers) return Name_Layer_Line(layer);
    const Soil_Property_Profiles& P = soil_property_profiles;
    // The modulus is indexed by layer, but its input lines are indexed by point, hence the change
    // of index between test and name.
    if (!usable(P.SoilKTop(layer))) return Name_Soil_Point_Line(2 * layer - 1);
    if (!usable(P.SoilKBottom(layer))) return Name_Soil_Point_Line(2 * layer);
    Name_Layer_Line(layer);
}

void Name_Unit_Weight_Line(int layer) {
    Name_First_Unusable_Point_Line(layer, 1, 2 * layer, soil_property_profiles.SoilGamma, Is_Not_Negative);
}

void Name_Slope_Line() {
    const Input_Line_Positions& at = input_line_positions;
    // When the two angles are equal in size, the ground slope is named.
    const bool batter = std::fabs(pile_geometry.PileBatter) > std::fabs(pile_geometry.GroundSlope);
    Name_Input_Record_Line(batter ? at.i_PileBatterLine : at.i_GroundSlopeLine);
}

void Report_Soil_Error(Msg id) { Report_Error(Message_Error_Code(id), Message_Error_Word(id)); }

void Report_Meaningless_Soil_Property(int layer, const std::string& criterion, const std::string& property,
                                      double value, double depth) {
    // A line already named is kept, since it may point at a single property line; the layer line
    // is only the substitute.
    if (input_line_positions.i_RecordLine == 0) Name_Layer_Line(layer);
    Write_Message(Msg::soil_property_meaningless, {{"property", property},
                                                   {"layer", Format_I0(layer)},
                                                   {"criterion", Trim_Right(criterion)},
                                                   {"value", Trim(Report_ES(value, 12, 4))},
                                                   {"depth", Trim(Report_ES(depth, 12, 4))},
                                                   {"unit", Length_Label()}});
    Report_Soil_Error(Msg::soil_property_meaningless);
}

}  // namespace korva
