#pragma once
// Message blocks of the soil subsystem: most go to the report and the
// runtime-message file (through Write_Report_Lines and Write_Runtime_Lines),
// each in its own order.
#include <initializer_list>
#include <string>

namespace korva {

// Trimmed unit label of lengths ("in", "m", "L").
std::string Length_Label();
bool Is_US_Units();
bool Is_SI_Units();

// A soil property that makes its criterion meaningless (it would divide by
// it or give a negative resistance): Input Data Error 45, then the error word.
// Soil or p-y input that the p-y curves cannot use: the block of Input Data
// Error 45 with the problem and solution lines given, then the error word.
// Input errors raised from here on name the layer line of soil layer `layer`
// in the input data file (0: none).
void Name_Layer_Line(int layer);

void Report_Unusable_Soil_Input(std::initializer_list<std::string> problem, const std::string& solution);

// False, after Input Data Error 45, when the effective slope angle makes the
// clay sloping-ground factor of layer k meaningless (45 degrees or more).
bool Clay_Slope_Angle_Usable(int layer);

void Report_Meaningless_Soil_Property(int layer, const std::string& criterion,
                                      const std::string& property, double value, double depth);

}  // namespace korva
