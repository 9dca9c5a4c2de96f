// Node capacities of an elastic-plastic section exist only for a node grid:
// a run of section properties only has none, whatever map an earlier run in
// the process left behind.
#include <gtest/gtest.h>

#include <string>

#include "run_fixture.h"

namespace {

using korva_test::Read_File;
using korva_test::Scratch_Run;
using korva_test::Split_Lines;

int Node_Lines(const std::string& messages) {
    int n = 0;
    for (const std::string& line : Split_Lines(messages))
        if (line.rfind("Node ", 0) == 0) ++n;
    return n;
}

TEST(Elastic_Plastic_Nodes, SectionPropertiesOnlyRunWritesNoNodeCapacity) {
    const std::string pile = Read_File(std::string(KORVA_TEST_DATA) + "/valid_section_elastic_tapered.txt");
    std::string ei_only = pile;
    ei_only.replace(ei_only.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
    {
        Scratch_Run run;
        run.Write_Names();
        run.Write_Input(pile);
        ASSERT_EQ(run.Run(), 0);
        EXPECT_GT(Node_Lines(run.Messages()), 0);
    }
    Scratch_Run run;
    run.Write_Names();
    run.Write_Input(ei_only);
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(Node_Lines(run.Messages()), 0);
}

}  // namespace
