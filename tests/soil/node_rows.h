#pragma once
// The node records ("Line 10") of a whole run's plot-data file, read back for
// checks of statics and of a criterion's soil reaction.
#include <sstream>
#include <string>
#include <vector>

#include "support/run_fixture.h"

namespace korva_test {

struct Node_Row {
    double x, y, M, V, p, EI;
};

// Depth, y, M, V, p and EI of every node record, in file order.
inline std::vector<Node_Row> Node_Rows(const std::string& plot) {
    std::vector<Node_Row> rows;
    for (const std::string& line : Split_Lines(plot)) {
        if (line.find("Line 10(") == std::string::npos) continue;
        std::istringstream in(line.substr(0, 90));
        Node_Row r{};
        in >> r.x >> r.y >> r.M >> r.V >> r.p >> r.EI;
        if (in) rows.push_back(r);
    }
    return rows;
}

}  // namespace korva_test
