/*
 * Defines the globals shared by the section computation and restores the numbered code sets held
 * in one of them.
 */
#include "records/section_records.h"
#include "common/record_text.h"

namespace korva {

constinit Section_Model_Codes section_model_codes;
constinit Section_Outline section_outline;
KORVA_CONSTINIT_WITH_STRINGS Current_Section_Properties current_section_properties;
constinit Section_Bars section_bars;
constinit Steel_Components steel_components;
constinit Slice_Model slice_model;
constinit Confinement_Parameters confinement_parameters;
constinit Moment_Curvature_Tables moment_curvature_tables;
constinit Section_Results_State section_results_state;
constinit Nonlinear_EI_Tables nonlinear_ei_tables;

// Writes only the four code arrays. The units, steel model and section configuration chosen in the
// same record keep their values, so this call is no reset.
void Set_Section_Model_Codes() {
    section_model_codes.Concrete_Model_Codes = Numbered_Codes<7>();
    section_model_codes.Material_Class_Codes = Numbered_Codes<3>();
    section_model_codes.Steel_Model_Codes = Numbered_Codes<9>();
    section_model_codes.Section_Config_Codes = Numbered_Codes<17>();
}

}  // namespace korva
