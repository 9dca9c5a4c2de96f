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

// The four heading cells of one column code: two heading rows, then the unit
// row of US customary runs and that of SI runs.
struct Column_Heading {
    const char* line1;
    const char* line2;
    const char* us;
    const char* si;
};

// Heading row 1 or 2, or the unit row (3 US customary, 4 SI).
inline const char* Heading_Row_Text(const Column_Heading& heading, int row) {
    return row == 1 ? heading.line1 : row == 2 ? heading.line2 : row == 3 ? heading.us : heading.si;
}

extern Report_Table_Layout<10> summary_table_layout;
extern Report_Table_Layout<11> case_results_table_layout;
extern Report_Table_Layout<16> lrfd_table_layout;
extern Report_Table_Layout<8> pushover_table_layout;
extern Report_Table_Layout<14> moment_curvature_table_layout;

}  // namespace korva
