#include "records/record_reset.h"

#include "records/input_records.h"
#include "records/lrfd_check_records.h"
#include "records/pile_records.h"
#include "records/pile_section_records.h"
#include "records/pushover_buckling_records.h"
#include "records/report_records.h"
#include "records/run_records.h"
#include "records/section_records.h"
#include "records/soil_records.h"
#include "records/stiffness_length_records.h"

namespace korva {

// Every instance defined in this folder is listed here; the Python suite's
// test of a fresh engine (python/tests/test_inprocess.py) compares the
// library's writable globals after a run and this reset with a fresh
// process, and names any global the reset leaves as the run left it.
void Reset_Records() {
    // input_records
    Reset_To_Initial(run_options);
    Reset_To_Initial(option_flags);
    Reset_To_Initial(pile_geometry);
    Reset_To_Initial(soil_layers);
    Reset_To_Initial(soil_property_profiles);
    Reset_To_Initial(user_py_curves);
    Reset_To_Initial(load_cases);
    Reset_To_Initial(distributed_load_profiles);
    Reset_To_Initial(soil_movement_data);
    Reset_To_Initial(tip_shear_curve);
    Reset_To_Initial(py_modification_factors);
    Reset_To_Initial(py_output_depths);
    Reset_To_Initial(special_analysis_controls);
    Reset_To_Initial(lrfd_input);
    // Assigning an empty text keeps what it took from the heap.
    for (int k = 1; k <= kMaxLRFDCombinations; ++k) lrfd_input.LRFDCombinationName(k).text.reset();
    Reset_To_Initial(problem_title);
    Reset_To_Initial(input_line_positions);
    // lrfd_check_records
    Reset_To_Initial(lrfd_check_results);
    // pile_records
    Reset_To_Initial(section_node_map);
    Reset_To_Initial(pile_node_arrays);
    Reset_To_Initial(pile_case_scalars);
    Reset_To_Initial(iteration_state);
    Reset_To_Initial(node_result_scalars);
    Reset_To_Initial(case_head_results);
    Reset_To_Initial(case_node_results);
    Reset_To_Initial(continued_iteration);
    // pile_section_records
    Reset_To_Initial(pile_section);
    Reset_To_Initial(pile_property_points);
    // pushover_buckling_records
    Reset_To_Initial(pushover_results);
    Reset_To_Initial(buckling_results);
    // report_records
    Reset_To_Initial(lrfd_factored_loads);
    Reset_To_Initial(replaced_input_values);
    Reset_To_Initial(py_output_depth_check);
    Reset_To_Initial(analysis_date_time);
    // run_records
    Reset_To_Initial(run_state);
    Reset_To_Initial(names_file_data);
    Reset_To_Initial(warning_registry);
    Reset_To_Initial(run_files);
    // section_records
    Reset_To_Initial(section_model_codes);
    Reset_To_Initial(section_outline);
    Reset_To_Initial(current_section_properties);
    Reset_To_Initial(section_bars);
    Reset_To_Initial(steel_components);
    Reset_To_Initial(slice_model);
    Reset_To_Initial(confinement_parameters);
    Reset_To_Initial(moment_curvature_tables);
    Reset_To_Initial(section_results_state);
    Reset_To_Initial(nonlinear_ei_tables);
    // soil_records
    Reset_To_Initial(py_curve_work);
    Reset_To_Initial(layering_correction_data);
    Reset_To_Initial(soft_clay_constants);
    Reset_To_Initial(strength_lookup_state);
    // stiffness_length_records
    Reset_To_Initial(pile_head_stiffness_values);
    Reset_To_Initial(length_study_results);
}

}  // namespace korva
