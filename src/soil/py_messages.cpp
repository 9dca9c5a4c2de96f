#include "soil/py_messages.h"

#include "records/input_records.h"
#include "records/run_records.h"
#include "soil/py_clay_silt_messages.h"
#include "soil/py_sand_messages.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

void Report_Meaningless(const PY_Criterion_Row& row, const PY_Site& site, const char* property, double value) {
    Report_Meaningless_Soil_Property(site.layer, row.name, property, value, site.xv);
}

}  // namespace

void Report_PY_Error(const PY_Criterion_Row& row, const PY_Site& site, const PY_Status& status) {
    const int layer = site.layer;
    switch (status.error) {
    case PY_Error::None:
        return;
    case PY_Error::Pile_Width:
        return Report_Meaningless(row, site, "pile width", status.value);
    case PY_Error::Unit_Weight:
        Name_Unit_Weight_Line(layer);
        return Report_Meaningless(row, site, "effective unit weight", status.value);
    case PY_Error::J_Factor:
        Name_Property_Line(layer, soil_property_profiles.SoilJ, Is_Not_Negative);
        return Report_Meaningless(row, site, "J factor", status.value);
    case PY_Error::Soft_Clay_Cohesion:
        Name_Strength_Line(layer);
        return Report_Soft_Clay_Zero_Cohesion();
    case PY_Error::Soft_Clay_J_Cohesion:
        Name_Strength_Line(layer);
        return Report_Soft_Clay_J_Zero_Cohesion();
    case PY_Error::Soft_Clay_No_Epsilon50:
        run_state.i_ErrorNumber = 237;
        return;
    case PY_Error::Soft_Clay_J_No_Epsilon50:
        run_state.i_ErrorNumber = 238;
        return;
    case PY_Error::Soft_Clay_Modulus_NaN:
        return Report_Soft_Clay_Modulus_Not_A_Number(status.limiting, site.point);
    case PY_Error::Soft_Clay_J_Modulus_NaN:
        return Report_Soft_Clay_J_Modulus_Not_A_Number(status.limiting, site.point);
    case PY_Error::Stiff_Clay_Free_Water_Cohesion:
        Name_Strength_Line(layer);
        return Report_Stiff_Clay_Free_Water_Zero_Cohesion();
    case PY_Error::Stiff_Clay_No_Free_Water_Cohesion:
        Name_Strength_Line(layer);
        return Report_Stiff_Clay_No_Free_Water_Zero_Cohesion(false);
    case PY_Error::Stiff_Clay_k_Cohesion:
        Name_Strength_Line(layer);
        return Report_Stiff_Clay_No_Free_Water_Zero_Cohesion(true);
    case PY_Error::Clay_Subgrade_Modulus:
        Name_Modulus_Line(layer, Is_Positive);
        return Report_Meaningless(row, site, "subgrade modulus k", status.value);
    case PY_Error::Clay_Epsilon50:
        Name_Property_Line(layer, soil_property_profiles.SoilEpsilon50, Is_Positive);
        return Report_Meaningless(row, site, "strain at 50 % of strength", status.value);
    case PY_Error::Cemented_Silt_Cohesion:
        Name_Strength_Line(layer);
        return Report_Cemented_Silt_Zero_Cohesion(layer, site.xv, status.value);
    case PY_Error::Cemented_Silt_Friction_Angle:
        Name_Property_Line(layer, soil_property_profiles.SoilPhi, Is_Positive);
        return Report_Cemented_Silt_Zero_Friction_Angle();
    case PY_Error::Cemented_Silt_Slope_Above_Friction_Angle:
        return Report_Cemented_Silt_Slope_Above_Friction_Angle(layer);
    case PY_Error::Cemented_Silt_Slope_At_Friction_Angle:
        Name_Slope_Line();
        return Report_Cemented_Silt_Slope_Equal_To_Friction_Angle(layer);
    case PY_Error::Cemented_Silt_No_Shape:
        return Report_Cemented_Silt_No_Shape(site, status.heading);
    case PY_Error::Friction_Angle:
        Name_Property_Line(layer, soil_property_profiles.SoilPhi, Is_Friction_Angle);
        return Report_Meaningless(row, site, "friction angle", status.value);
    case PY_Error::Subgrade_Modulus:
        Name_Modulus_Line(layer, Is_Not_Negative);
        return Report_Meaningless(row, site, "subgrade modulus k", status.value);
    case PY_Error::Sand_No_Default_k:
        return Report_Sand_No_Default_k();
    case PY_Error::Reese_Sand_Zero_Friction_Angle:
        Name_Property_Line(layer, soil_property_profiles.SoilPhi, Is_Positive);
        return Report_Reese_Sand_Zero_Friction_Angle();
    case PY_Error::Reese_Sand_Slope:
        Name_Slope_Line();
        return Report_Reese_Sand_Slope_Too_Steep(layer, status.value);
    case PY_Error::Reese_Sand_Modulus_NaN:
        return Report_Reese_Sand_Modulus_Not_A_Number(status.limiting, layer, site.point, site.xv, status.value);
    case PY_Error::API_Sand_Zero_Friction_Angle:
        Name_Property_Line(layer, soil_property_profiles.SoilPhi, Is_Positive);
        return Report_API_Sand_Zero_Friction_Angle(layer);
    case PY_Error::API_Sand_Slope:
        Name_Slope_Line();
        return Report_API_Sand_Slope_Too_Steep(layer, status.value);
    case PY_Error::Y_Multiplier: return Report_Meaningless(row, site, "y-multiplier", status.value);
    case PY_Error::Weak_Rock_Strength: return Report_Weak_Rock_Error(row, site, status);
    case PY_Error::Weak_Rock_Strength_Below_Top: return Report_Weak_Rock_Error(row, site, status);
    case PY_Error::Weak_Rock_Krm: return Report_Weak_Rock_Error(row, site, status);
    case PY_Error::Weak_Rock_Modulus: return Report_Weak_Rock_Error(row, site, status);
    case PY_Error::Weak_Rock_Yrm: return Report_Weak_Rock_Error(row, site, status);
    case PY_Error::Vuggy_Limestone_Strength:
        Name_Property_Line(layer, soil_property_profiles.SoilCu, Is_Positive);
        return Report_Meaningless(row, site, "uniaxial compressive strength", status.value);
    case PY_Error::Massive_Rock_Strength: return Report_Massive_Rock_Error(row, site, status);
    case PY_Error::Massive_Rock_Poisson_Depth: return Report_Massive_Rock_Error(row, site, status);
    case PY_Error::Massive_Rock_Poisson_Range: return Report_Massive_Rock_Error(row, site, status);
    case PY_Error::Massive_Rock_Poisson_Low: return Report_Massive_Rock_Error(row, site, status);
    case PY_Error::Massive_Rock_Poisson_High: return Report_Massive_Rock_Error(row, site, status);
    case PY_Error::Massive_Rock_Modulus_Depth: return Report_Massive_Rock_Error(row, site, status);
    case PY_Error::Massive_Rock_Modulus_Range: return Report_Massive_Rock_Error(row, site, status);
    case PY_Error::Massive_Rock_Modulus_Negative: return Report_Massive_Rock_Error(row, site, status);
    case PY_Error::Massive_Rock_No_Modulus: return Report_Massive_Rock_Error(row, site, status);
    case PY_Error::Massive_Rock_Intact_Modulus: return Report_Massive_Rock_Error(row, site, status);
    case PY_Error::Elastic_Subgrade_Modulus:
        Name_Property_Line(layer, soil_property_profiles.SoilEs, Is_Not_Negative);
        return Report_Meaningless(row, site, "elastic subgrade modulus", status.value);
    }
}

void Write_PY_Warning_Text(int code) {
    switch (code) {
    case -302:
        return Write_Reese_Sand_Friction_Angle_Warning();
    default:
        return;
    }
}

}  // namespace korva
