// Layers of a battered pile. Layer depths are vertical depths, and a node of
// a battered pile lies higher than its distance along the pile: a node that
// sits on an interface of the vertical pile lies just above it once the pile
// is battered by a hair. The battered pile must therefore answer as the
// vertical pile does with every interface lowered by a hair: the node takes
// the soil and the criterion of the layer it lies in. Matched by the depth
// along the pile instead, the node took the lower layer's criterion with the
// upper layer's soil: a sand curve with the clay's friction angle of 0 stopped
// the layered example with an input error, and a weak-rock or elastic-subgrade
// node with clay above it gave a head deflection a few per cent off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "node_rows.h"
#include "support/run_fixture.h"

namespace {

using namespace korva_test;

struct Line_Change {
    const char* from;
    const char* to;
};

struct Battered_Case {
    const char* example;
    std::vector<Line_Change> lowered_interfaces;  // 1e-4 ft lower
};
void PrintTo(const Battered_Case& c, std::ostream* os) { *os << c.example; }

// Replaces the whole line `from`, which must stand there once.
std::string Change_Line(const std::string& text, const Line_Change& change) {
    const std::string from = std::string("\n") + change.from + "\n";
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << change.from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << change.from;
    return With_Line(text, change.from, change.to);
}

// The batter is the second value line of its section.
std::string With_Batter(std::string text, const char* degrees) {
    const std::string keyword = "PILE BATTER AND SLOPE\n";
    const std::size_t at = text.find(keyword);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return text;
    const std::size_t slope_end = text.find('\n', at + keyword.size());
    const std::size_t batter_end = text.find('\n', slope_end + 1);
    return text.replace(slope_end + 1, batter_end - slope_end - 1, degrees);
}

std::string Example(const char* name) { return Read_File(std::string(KORVA_EXAMPLES) + "/" + name); }

const Battered_Case kCases[] = {
    {"layered_clay_sand_profile.txt",
     {{"1 0 10", "1 0 10.0001"}, {"6 10 35", "6 10.0001 35.0001"}, {"3 35 80", "3 35.0001 80"}}},
    {"nonlinear_shaft_us.txt", {{"1 0.0 20.0", "1 0.0 20.0001"}, {"16 20.0 50.0", "16 20.0001 50.0"}}},
    {"rock_socketed_shaft.txt", {{"1 0.0 15.0", "1 0.0 15.0001"}, {"10 15.0 45.0", "10 15.0001 45.0"}}},
};

class BatteredLayers : public ::testing::TestWithParam<Battered_Case> {};

TEST_P(BatteredLayers, AHairOfBatterActsAsInterfacesLoweredByAHair) {
    const Battered_Case& c = GetParam();
    const std::string vertical = Example(c.example);
    std::string lowered = vertical;
    for (const Line_Change& change : c.lowered_interfaces) lowered = Change_Line(lowered, change);

    const Run_Texts as_lowered = Run_Input_Text(lowered);
    // cos(0.001 deg) = 1 - 1.5e-10: on a pile of 80 ft the nodes rise by far
    // less than the 1e-4 ft the interfaces were lowered, and the net slope
    // angle of the clay and sand criteria changes by 0.001 deg.
    for (const char* batter : {"0.001", "-0.001"}) {
        const Run_Texts battered = Run_Input_Text(With_Batter(vertical, batter));
        ASSERT_EQ(as_lowered.code, battered.code) << "batter " << batter << "\n" << battered.messages;
        const std::vector<Node_Row> a = Node_Rows(as_lowered.plot);
        const std::vector<Node_Row> b = Node_Rows(battered.plot);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        double y_scale = 0.0, m_scale = 0.0;
        for (const Node_Row& r : a) {
            y_scale = std::max(y_scale, std::fabs(r.y));
            m_scale = std::max(m_scale, std::fabs(r.M));
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(b[i].y, a[i].y, 1e-3 * y_scale) << "batter " << batter << ", row " << i;
            EXPECT_NEAR(b[i].M, a[i].M, 1e-3 * m_scale) << "batter " << batter << ", row " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, BatteredLayers, ::testing::ValuesIn(kCases), [](const auto& info) {
    const std::string name = info.param.example;
    return name.substr(0, name.find('.'));
});

}  // namespace
