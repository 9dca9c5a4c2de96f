#include "run/engine_reset.h"

#include "output/report_table_layout.h"
#include "output/report_writers.h"
#include "pile/pile_solver.h"
#include "records/record_reset.h"
#include "soil/depth_value_memo.h"
#include "soil/py_site_memo.h"

namespace korva {

void Reset_Engine_State() {
    Reset_Records();
    // src/soil: the lookups and curves kept within a solution.
    Reset_To_Initial(depth_value_memo);
    for (int i = py_looked_up_sites.first(); i <= py_looked_up_sites.last(); ++i)
        py_looked_up_sites(i) = PY_Looked_Up_Site{};
    Forget_Kept_PY_Curves();
    // src/pile: the solver's work space.
    Reset_To_Initial(pile_solver_work);
    // src/output: the unit labels and the layouts of the report's tables.
    Reset_To_Initial(unit_labels);
    Reset_To_Initial(report_line_state);
    Reset_To_Initial(summary_table_layout);
    Reset_To_Initial(case_results_table_layout);
    Reset_To_Initial(lrfd_table_layout);
    Reset_To_Initial(pushover_table_layout);
    Reset_To_Initial(moment_curvature_table_layout);
}

}  // namespace korva
