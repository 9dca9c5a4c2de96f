#pragma once
// Initial p-y modulus of a Piedmont residual soil from its field test.

namespace korva {

// Ei of layer k at depth X below the pile head from the layer's field test
// (1 SPT N60, 2 CPT qc, 3 DMT modulus, 4 PMT modulus), for unit code
// `units`; 0 for any other test or unit system. Sets FieldTestAtCurve and
// the field-test points and type of py_curve_work.
double fn_Piedmont_Ei_Field_Test(int layer, int units, double X);

}  // namespace korva
