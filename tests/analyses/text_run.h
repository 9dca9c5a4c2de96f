#pragma once
// A whole run of an input text in a scratch directory, its report and plot
// file kept as lines for the special-analysis tests.
#include <string>
#include <vector>

#include "run_fixture.h"

namespace korva_test {

struct Run_Output {
    int code = 0;
    std::vector<std::string> report;
    std::vector<std::string> plot;
};

inline Run_Output Run_Text(const std::string& input) {
    Scratch_Run run;
    run.Write_Names();
    run.Write_Input(input);
    Run_Output out;
    out.code = run.Run();
    out.report = Split_Lines(run.Report());
    out.plot = Split_Lines(run.Plot());
    return out;
}

}  // namespace korva_test
