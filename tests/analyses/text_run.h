#pragma once
// A whole run of an input text in a scratch directory, its report and plot
// file kept as lines for the special-analysis tests, and the fixtures they
// start from.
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
    const Run_Texts run = Run_Input_Text(input);
    return {run.code, Split_Lines(run.report), Split_Lines(run.plot)};
}

inline std::string Fixture(const std::string& name) { return Read_File(std::string(KORVA_TEST_DATA) + "/" + name); }

}  // namespace korva_test
