#pragma once
// Message blocks of the soil subsystem: most go to the report and the
// runtime-message file (through Write_Report_Lines and Write_Runtime_Lines),
// each in its own order.
#include <initializer_list>
#include <string>

#include "common/array.h"
#include "output/messages.h"
#include "records/input_records.h"

namespace korva {

// Trimmed unit label of lengths ("in", "m", "L").
std::string Length_Label();
// A length as the soil's messages quote it: three decimals, then its unit
// ("120.000 in").
std::string Length_Words(double length);
bool Is_US_Units();
bool Is_SI_Units();

// The line of the input data file that an input error of the soil names.
// The next input error names the layer line of soil layer `layer` (0: none).
void Name_Layer_Line(int layer);
// Every input error raised from here on names the layer line of soil layer
// `layer`, until released with 0: the curves of a layer, or its resistance
// integral, look its soil up at many depths, each of which may raise an error.
void Hold_Layer_Line(int layer);
// The next input error names the top or the bottom property line of soil
// layer `layer`: the first whose value of `column` fails `usable`, else the
// layer line (an interpolated value that fails comes from an end that does).
void Name_Property_Line(int layer, const Array1<double, kMaxSoilPoints>& column, bool (*usable)(double));
// The same for the modulus k, kept per layer (SoilKTop, SoilKBottom).
void Name_Modulus_Line(int layer, bool (*usable)(double));
// The same for the average effective unit weight down to a depth in layer
// `layer`: the first property line, from the ground down to that layer's
// bottom line, whose unit weight is negative.
void Name_Unit_Weight_Line(int layer);
// The same for a strength (SoilCu) that is zero or negative where the curve
// needs it: a negative end first, then a zero at the bottom (a zero at the
// top is a mudline value that the criteria accept), then a zero at the top.
void Name_Strength_Line(int layer);
// The next input error names the property line of soil point `point` (2k-1
// the top of layer k, 2k its bottom), else the layer line of its layer.
void Name_Soil_Point_Line(int point);
// Tests of a value for Name_Property_Line and Name_Modulus_Line.
bool Is_Positive(double value);
bool Is_Not_Negative(double value);
bool Is_Friction_Angle(double degrees);  // 0 to below 90
// The next input error names the line of the ground slope or of the pile
// batter, whichever angle is the larger: the one that makes the effective
// slope (their difference) too steep.
void Name_Slope_Line();

// Closes the error of row `id` of the table of messages through the error
// reporter, with the row's code and word, after the raiser wrote the row.
void Report_Soil_Error(Msg id);

// False, after Input Data Error 45, when the effective slope angle makes the
// clay sloping-ground factor of layer k meaningless (45 degrees or more).
bool Clay_Slope_Angle_Usable(int layer);

// A soil property that makes its criterion meaningless (it would divide by
// it or give a negative resistance): Input Data Error 45, then the error word.
// The error names the line the caller named, else the layer's.
void Report_Meaningless_Soil_Property(int layer, const std::string& criterion, const std::string& property,
                                      double value, double depth);

}  // namespace korva
