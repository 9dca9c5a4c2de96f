#pragma once
// Layout of a report table whose columns are chosen at run time.
#include "common/array.h"

namespace korva {

template <int Slots>
struct Report_Table_Layout {
    Array1<int, Slots> ColumnCode;
    int ColumnWidth = 0;
    int ColumnGap = 0;
};

extern Report_Table_Layout<10> summary_table_layout;
extern Report_Table_Layout<11> case_results_table_layout;
extern Report_Table_Layout<16> lrfd_table_layout;
extern Report_Table_Layout<8> pushover_table_layout;
extern Report_Table_Layout<14> moment_curvature_table_layout;

}  // namespace korva
