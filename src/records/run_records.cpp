/*
 * Defines the run-wide globals; records holding strings take the string-aware macro, not plain
 * constinit.
 */
#include "records/run_records.h"
#include "common/record_text.h"

namespace korva {

KORVA_CONSTINIT_WITH_STRINGS Run_State run_state;
KORVA_CONSTINIT_WITH_STRINGS Names_File_Data names_file_data;
constinit Warning_Registry warning_registry;
KORVA_CONSTINIT_WITH_STRINGS Run_Files run_files;

}  // namespace korva
