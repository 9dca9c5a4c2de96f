// Criteria whose curves this engine does not build yet. A layer of such a
// criterion stops the run with a clear message rather than leaving a node
// without soil or with a meaningless modulus.
#include "common/fortran_format.h"
#include "output/errors.h"
#include "pile/pile_records.h"
#include "output/report_writers.h"
#include "soil/soil.h"

namespace korva {

namespace {

void Report_Criterion_Not_Available(int layer, const char* criterion) {
    if (pile_case_scalars.i_PYLastNode < pile_case_scalars.i_PYFirstNode) return;
    const std::string lines[] = {
        "",
        "**** Runtime Error No. 50 ****",
        "",
        std::string("Problem:  The p-y criterion for ") + criterion + " of soil layer " + Format_I0(layer) +
            " is not available in this version of Korva.",
        "",
        "Solution: Model the layer with an available p-y criterion (soft clay or elastic subgrade).",
        ""};
    for (const std::string& line : lines) Write_Text_Line(line);
    for (const std::string& line : lines) Write_Runtime_Line(line);
    Report_Error("RUN00050", 250);
}

}  // namespace

void Compute_PY_Soft_Clay_J(int layer) { Report_Criterion_Not_Available(layer, "soft clay with user-defined J"); }
void Compute_PY_Stiff_Clay_Free_Water(int layer) {
    Report_Criterion_Not_Available(layer, "stiff clay with free water");
}
void Compute_PY_Stiff_Clay_No_Free_Water(int layer) {
    Report_Criterion_Not_Available(layer, "stiff clay without free water");
}
void Compute_PY_Stiff_Clay_No_Free_Water_k(int layer) {
    Report_Criterion_Not_Available(layer, "stiff clay without free water with initial k");
}
void Compute_PY_Cemented_Silt(int layer) { Report_Criterion_Not_Available(layer, "cemented silt"); }

}  // namespace korva
