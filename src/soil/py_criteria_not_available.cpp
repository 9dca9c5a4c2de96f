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

// Reports Runtime Error 50 for a layer whose criterion has no curve here. The Compute functions
// below each pass their layer and a criterion name to one shared reporter, which writes the same
// block to two outputs and then raises the error.
void Report_Criterion_Not_Available(int layer, const char* criterion) {
    // An empty node range means the layer supports no point of the pile, so it raises no error.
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
    // The whole block goes to one output before the other, and the error is raised after both are
    // written.
    for (const std::string& line : lines) Write_Text_Line(line);
    for (const std::string& line : lines) Write_Runtime_Line(line);
    Report_Error("RUN00050", 250);
}

}  // namespace

// The name is set into the sentence "The p-y criterion for ... of soil layer", so it must read as
// a noun phrase without an article.
void Compute_PY_Sand_Reese(int layer) { Report_Criterion_Not_Available(layer, "sand (Reese)"); }
void Compute_PY_API_Sand(int layer) { Report_Criterion_Not_Available(layer, "API sand"); }
void Compute_PY_Liquefied_Sand(int layer) { Report_Criterion_Not_Available(layer, "liquefied sand"); }
void Compute_PY_Hybrid_Liquefied_Sand(int layer) {
    Report_Criterion_Not_Available(layer, "hybrid liquefied sand");
}
void Compute_PY_Weak_Rock(int layer) { Report_Criterion_Not_Available(layer, "weak rock"); }
void Compute_PY_Vuggy_Limestone(int layer) { Report_Criterion_Not_Available(layer, "vuggy limestone"); }
void Compute_PY_Piedmont_Residual(int layer) { Report_Criterion_Not_Available(layer, "Piedmont residual soil"); }
void Compute_PY_Massive_Rock(int layer) { Report_Criterion_Not_Available(layer, "massive rock"); }
void Compute_PY_Loess(int layer) { Report_Criterion_Not_Available(layer, "loess"); }
void Compute_PY_User_Input(int layer) { Report_Criterion_Not_Available(layer, "user-input p-y curves"); }

}  // namespace korva
