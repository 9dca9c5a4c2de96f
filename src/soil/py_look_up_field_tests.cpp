// The lookups and layer checks of the criteria that rest on a field test:
// loess (the cone resistance) and Piedmont residual soil (one of four tests).
#include "input/field_reader.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "records/run_records.h"
#include "records/soil_records.h"
#include "soil/py_clay_silt_messages.h"
#include "soil/py_look_ups.h"
#include "soil/py_loess.h"
#include "soil/py_piedmont.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"

namespace korva {

// Reads the stored field tests and load cycles for two criteria and fills in the site's
// parameters. Loess has its cycle count checked against the criterion's range, with the input line
// named before the error is reported. Piedmont soil picks one of four test columns by the layer's
// code, and both its lookup and its modulus function go through the same interpolation.
bool Loess_Layer_Usable(int layer) {
    const double stored = pile_case_scalars.CyclesOfLoading;
    if (!Loess_Cycles_Out_Of_Range(stored)) return true;
    Name_Input_Record_Line(input_line_positions.i_CyclesLine);
    Report_Loess_Cycles_Out_Of_Range(layer, stored);
    return false;
}

// Width comes before the multipliers here, the reverse of Piedmont, which settles which failure
// ends the lookup first.
bool Look_Up_Loess(PY_Site& site, PY_Parameters& p) {
    if (!Look_Up_PY_Width(site)) return false;
    if (!Look_Up_PY_Multipliers(site)) return false;
    p.qc = fn_Field_Test_at_Depth_X(site.layer, 0, site.xv);
    return true;
}

Piedmont_Field_Test Piedmont_Field_Test_at_Depth(int layer, double X) {
    Piedmont_Field_Test t;
    if (layer < 1 || layer > kMaxLayers) return t;
    const Soil_Property_Profiles& P = soil_property_profiles;
    t.test = P.i_FieldTestType(2 * layer - 1);
    const Array1<double, kMaxSoilPoints>* column = nullptr;
    switch (t.test) {
        case 1: column = &P.SoilNSPT; break;
        case 2: column = &P.SoilQc; break;
        case 3: column = &P.SoilEDMT; break;
        case 4: column = &P.SoilEPMT; break;
        // An unknown code is returned as read, with the value left at its default.
        default: return t;
    }
    // Each layer owns two successive points: layer 3 uses 5 and 6.
    const int top = 2 * layer - 1, bottom = 2 * layer;
    const double span = P.XStrengthPoint(bottom) - P.XStrengthPoint(top);
    // Coinciding depths would divide by zero, so the top value stands. Otherwise, values 8 and 12
    // at depths 10 and 20 give 10 at 15; beyond the points the line simply continues.
    if (span == 0.0)
        t.value = (*column)(top);
    else
        t.value = (*column)(top) + (X - P.XStrengthPoint(top)) * ((*column)(bottom) - (*column)(top)) / span;
    return t;
}

double fn_Piedmont_Ei_Field_Test(int layer, int units, double X) {
    const Piedmont_Field_Test t = Piedmont_Field_Test_at_Depth(layer, X);
    return Piedmont_Ei(t.test, t.value, units);
}

bool Look_Up_Piedmont_Residual(PY_Site& site, PY_Parameters& p) {
    if (!Look_Up_PY_Multipliers(site)) return false;
    if (!Look_Up_PY_Width(site)) return false;
    const Piedmont_Field_Test t = Piedmont_Field_Test_at_Depth(site.layer, site.xv);
    p.field_test = t.test;
    p.field_value = t.value;
    return true;
}

}  // namespace korva
