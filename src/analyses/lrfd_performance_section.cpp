// "LRFD Performance by Load Case Combination": the check of every solved
// combination against the factored capacities, in the columns of the full or
// the narrow report, and the greatest demand.
#include "analyses/analyses.h"
#include "output/report_table_layout.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "records/pile_section_records.h"

namespace korva {

namespace {

constexpr int kLRFDEmptySlot = 17;

}  // namespace

void Print_LRFD_Performance_By_Combination() {
    Print_Section_Heading("LRFD Performance by Load Case Combination");
    auto& layout = lrfd_table_layout;
    layout.ColumnCode.fill(kLRFDEmptySlot);
    const bool shear_given = section_node_map.i_Number_of_Sections >= 1 && pile_section(1).b_Shear_Capacity_Given;
    if (!option_flags.PrintNarrowReport) {
        for (int s = 1; s <= 11; ++s) layout.ColumnCode(s) = s;
        if (shear_given) {
            const int codes[8] = {12, 13, 8, 14, 15, 9, 10, 11};
            for (int s = 8; s <= 15; ++s) layout.ColumnCode(s) = codes[s - 8];
        }
        layout.ColumnGap = 1;
        layout.ColumnWidth = 12;
        Check_LRFD_Performance();
        Print_Greatest_LRFD_Demand();
        return;
    }
    const int codes[6] = {1, 2, 3, 4, 5, 7};
    for (int s = 1; s <= 6; ++s) layout.ColumnCode(s) = codes[s - 1];
    layout.ColumnGap = 4;
    layout.ColumnWidth = 12;
    Check_LRFD_Performance();
    End_Report_Line();
    if (shear_given) {
        const int shear_codes[4] = {12, 13, 8, 15};
        for (int s = 3; s <= 6; ++s) layout.ColumnCode(s) = shear_codes[s - 3];
        Check_LRFD_Performance();
    }
    Print_Greatest_LRFD_Demand();
}

}  // namespace korva
