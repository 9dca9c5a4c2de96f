#include "output/run_records.h"

namespace korva {

Run_State run_state;
Names_File_Data names_file_data;
Warning_Registry warning_registry;
Run_Files run_files;

}  // namespace korva
