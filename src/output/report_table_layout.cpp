/*
 * Defines the shared layout of each report table, initialised before any dynamic initialiser in
 * the program can run.
 */
#include "output/report_table_layout.h"

namespace korva {

constinit Report_Table_Layout<10> summary_table_layout;
constinit Report_Table_Layout<11> case_results_table_layout;
constinit Report_Table_Layout<16> lrfd_table_layout;
constinit Report_Table_Layout<8> pushover_table_layout;
constinit Report_Table_Layout<14> moment_curvature_table_layout;

}  // namespace korva
