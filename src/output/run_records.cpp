/*
 * Defines the run's shared records, initialised before any dynamic initialiser runs.
 */
#include "output/run_records.h"

namespace korva {

constinit Run_State run_state;
constinit Names_File_Data names_file_data;
constinit Warning_Registry warning_registry;
constinit Run_Files run_files;

}  // namespace korva
