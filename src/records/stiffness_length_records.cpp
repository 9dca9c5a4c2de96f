/*
 * Defines the two shared result records, constant-initialized before any dynamic initializer runs.
 */
#include "records/stiffness_length_records.h"

namespace korva {

constinit Pile_Head_Stiffness_Values pile_head_stiffness_values;
constinit Length_Study_Results length_study_results;

}  // namespace korva
