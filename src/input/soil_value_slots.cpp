/*
 * Turns a kind of soil value, with its layer and point numbers, into the cell of the shared
 * soil_property_profiles record that holds it. One lookup covers the kinds stored as integers and
 * the other those stored as reals. Both public functions try the integer lookup first and then the
 * real one, so a value written through the target is read back from the same cell.
 */
#include "input/soil_value_slots.h"

#include "records/input_records.h"

namespace korva {

namespace {

// Null for an integer value (or none).
double* Real_Slot(Soil_Value v, int k, int p, bool top) {
    Soil_Property_Profiles& s = soil_property_profiles;
    switch (v) {
        case Soil_Value::Unit_Weight: return &s.SoilGamma(p);
        // Both strengths share the SoilCu cell of the point, so the one stored later replaces the
        // other.
        case Soil_Value::Strength_C:
        case Soil_Value::Rock_Strength_Cu: return &s.SoilCu(p);
        case Soil_Value::Eps50: return &s.SoilEpsilon50(p);
        case Soil_Value::J: return &s.SoilJ(p);
        // Indexed by layer, not by point: for the bottom line of layer 3 (k = 3, p = 6) the cell
        // is SoilKBottom(3), and p plays no part.
        case Soil_Value::Modulus_K: return top ? &s.SoilKTop(k) : &s.SoilKBottom(k);
        case Soil_Value::Friction_Angle: return &s.SoilPhi(p);
        case Soil_Value::Spt_N: return &s.SoilNSPT(p);
        case Soil_Value::Residual_Strength: return &s.SoilResidualStrength(p);
        case Soil_Value::Rqd: return &s.SoilRQD(p);
        case Soil_Value::Krm: return &s.RockKrm(p);
        case Soil_Value::Cone_Qc: return &s.SoilQc(p);
        case Soil_Value::Dmt_Modulus: return &s.SoilEDMT(p);
        case Soil_Value::Pmt_Modulus: return &s.SoilEPMT(p);
        case Soil_Value::Rock_Qu: return &s.RockQu(p);
        case Soil_Value::Poisson: return &s.RockNu(p);
        case Soil_Value::Gsi: return &s.RockGSI(p);
        case Soil_Value::Rock_Ei: return &s.RockEi(p);
        case Soil_Value::Rock_Em: return &s.RockEm(p);
        case Soil_Value::Subgrade_Es: return &s.SoilEs(p);
        // The two integer kinds end here as null; Integer_Slot has to be asked first to reach
        // them.
        case Soil_Value::Field_Test:
        case Soil_Value::Rock_Type:
        case Soil_Value::None: break;
    }
    return nullptr;
}

int* Integer_Slot(Soil_Value v, int p) {
    Soil_Property_Profiles& s = soil_property_profiles;
    if (v == Soil_Value::Field_Test) return &s.i_FieldTestType(p);
    if (v == Soil_Value::Rock_Type) return &s.i_RockType(p);
    return nullptr;
}

}  // namespace

Field_Target Soil_Value_Target(Soil_Value v, int k, int p, bool top) {
    if (int* i = Integer_Slot(v, p)) return Int_Target(*i);
    double* x = Real_Slot(v, k, p, top);
    // A kind with no cell, such as None, gives a default-constructed target.
    return x ? Real_Target(*x) : Field_Target{};
}

double Soil_Value_Number(Soil_Value v, int k, int p, bool top) {
    if (const int* i = Integer_Slot(v, p)) return *i;
    const double* x = Real_Slot(v, k, p, top);
    // The 0.0 for a kind without a cell looks the same as a stored zero.
    return x ? *x : 0.0;
}

}  // namespace korva
