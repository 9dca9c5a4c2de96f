#pragma once
// Where each value of a soil property line is kept (Soil_Value, named by the
// data-line tables): the reader fills it, the range checks read it back.
#include "input/data_lines.h"
#include "input/field_reader.h"

namespace korva {

// The target of value `v` of soil layer k at its point p (2k-1 on the top
// property line, 2k on the bottom one). The modulus k of a layer is kept by
// layer, at its top or bottom.
Field_Target Soil_Value_Target(Soil_Value v, int k, int p, bool top);

// The value read there, as a number.
double Soil_Value_Number(Soil_Value v, int k, int p, bool top);

}  // namespace korva
