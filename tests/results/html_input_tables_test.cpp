// The input on the results page as tables in the page's units: each quantity
// on a row in the unit an engineer reads (a cover of 0.075 m as 75 mm, a
// yield stress of 420000 kPa as 420 MPa), a layer's top beside its bottom,
// and the report's fixed-column tables as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/page/html_input_tables.h"

namespace {

using namespace korva_results;

// One line of the echoed input and the unit the page should give it. The label is part of the case
// because the unit alone does not decide: under code 2 a cover in m goes to mm while a layer's
// depth stays in m, and a yield stress in kPa goes to MPa while a cohesion stays in kPa.
struct Unit_Case {
    int units;
    const char* label;
    const char* unit;
    // Passed to the lookup with the label and unit; the test compares the unit and factor that
    // come back, not a converted value.
    double value;
    const char* shown;
    // Multiplies a value in the run's unit to give the shown one: 0.075 m x 1000 = 75 mm, and
    // 1.2e6 in-lbs / 12000 = 100 kip-ft.
    double factor;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Unit_Case; without it a failing case would be printed as raw bytes.
void PrintTo(const Unit_Case& c, std::ostream* os) { *os << c.label << " in " << c.unit; }

class EchoUnits : public ::testing::TestWithParam<Unit_Case> {};

TEST_P(EchoUnits, AreThePagesEngineeringUnits) {
    const Unit_Case& c = GetParam();
    const Shown_Unit s = Echo_Shown_Unit(c.units, c.label, c.unit, c.value);
    EXPECT_EQ(s.unit, c.shown);
    // Allows a few units in the last place, so a factor such as 1/12000 may be reached by another
    // order of divisions.
    EXPECT_DOUBLE_EQ(s.factor, c.factor);
}

// No name generator is given, so the cases are named by their position: one inserted in the middle
// renumbers those after it, and test filters with them.
INSTANTIATE_TEST_SUITE_P(Results, EchoUnits,
                         ::testing::Values(
                             // SI: dimensions of a section in mm, depths in m; material stresses
                             // in MPa, soil strengths in kPa.
                             Unit_Case{2, "Concrete Cover Thickness", "m", 0.075, "mm", 1000.0},
                             Unit_Case{2, "Shaft Diameter", "m", 0.9, "mm", 1000.0},
                             Unit_Case{2, "Distance from top of pile to top of layer", "m", 6.0, "m", 1.0},
                             Unit_Case{2, "Length of section", "m", 15.0, "m", 1.0},
                             Unit_Case{2, "Yield Stress of Reinforcing Bars", "kPa", 420000.0, "MPa", 1e-3},
                             Unit_Case{2, "Compressive Strength of Concrete", "kPa", 28000.0, "MPa", 1e-3},
                             Unit_Case{2, "Undrained cohesion at top of layer", "kPa", 25.0, "kPa", 1.0},
                             Unit_Case{2, "Axial Thrust Force", "kN", 900.0, "kN", 1.0},
                             // US: kips, kip-ft and ksi; lengths and soil units as written.
                             Unit_Case{1, "V", "lbs", 80000.0, "kips", 1e-3},
                             Unit_Case{1, "M", "in-lbs", 1.2e6, "kip-ft", 1.0 / 12000.0},
                             Unit_Case{1, "Yield Stress of Reinforcing Bars", "psi", 60000.0, "ksi", 1e-3},
                             Unit_Case{1, "Shaft Diameter", "in", 36.0, "in", 1.0},
                             Unit_Case{1, "Undrained cohesion at top of layer", "psf", 500.0, "psf", 1.0},
                             // Generic units: as the input gave them.
                             Unit_Case{3, "Shaft Diameter", "m", 0.9, "m", 1.0}));

// Renders echo lines alone: only the units code is set in the results, and the output starts
// empty, so a search in the returned text sees nothing but what these lines produced.
std::string Page_Of(int units, const std::vector<std::string>& lines) {
    Run_Results r;
    r.units.code = units;
    std::string out;
    Append_Echo_As_Tables(out, r, lines);
    return out;
}

TEST(EchoTables, ALayersTopAndBottomShareARow) {
    const std::string page = Page_Of(2, {"Layer 1 is soft clay, p-y criteria by Matlock, 1970", "",
                                         "   Distance from top of pile to top of layer           =       0.0000 m",
                                         "   Distance from top of pile to bottom of layer        =     6.000000 m",
                                         "   Undrained cohesion at top of layer                  =    25.000000 kPa",
                                         "   Undrained cohesion at bottom of layer               =    40.000000 kPa",
                                         "   Epsilon-50 at top of layer                          =     0.020000",
                                         "   Epsilon-50 at bottom of layer                       =     0.010000"});
    EXPECT_NE(page.find("<p class=\"echo-text\">Layer 1 is soft clay"), std::string::npos) << page;
    EXPECT_NE(page.find("<th>At top</th><th>At bottom</th>"), std::string::npos) << page;
    // Both values come from separate lines but share one unit cell, and the padding zeros of the
    // report are dropped: 25.000000 becomes 25.
    EXPECT_NE(page.find("Undrained cohesion</th><td>25</td><td>40</td><td class=\"t unit\">kPa</td>"),
              std::string::npos)
        << page;
    // A quantity without a unit is paired in the same way; the expected text stops after the
    // second value, leaving the unit cell open.
    EXPECT_NE(page.find("Epsilon-50</th><td>0.02</td><td>0.01</td>"), std::string::npos) << page;
    // The search is case-sensitive, so the column heading "At bottom" does not match it.
    EXPECT_EQ(page.find("at bottom of layer"), std::string::npos) << "a bottom value on a row of its own: " << page;
}

TEST(EchoTables, AQuantityIsShownInThePagesUnitWithTheRunsUnitForTheSwitch) {
    const std::string page = Page_Of(2, {"   Concrete Cover Thickness                            =     0.075000 m",
                                         "                                                       =       75.000 mm"});
    // The cell keeps what is needed to go back to the run's unit: 0.075 m x 1000 is shown as 75,
    // with the factor in data-f and "m" in data-run-unit.
    EXPECT_NE(page.find("<td data-f=\"1000\">75</td><td class=\"t unit\"><span data-run-unit=\"m\">mm</span>"),
              std::string::npos)
        << page;
    // The line that restates the value in another unit is not a row of its own.
    EXPECT_EQ(page.find("75.000"), std::string::npos) << page;
}

TEST(EchoTables, AFixedColumnTableIsATableWithItsHeadingsAndUnits) {
    const std::string page = Page_Of(1, {"Number of loads specified = 1", "",
                                         " Load   Load        Condition              Condition          Axial Thrust",
                                         "  No.   Type            1                      2              Force, lbs",
                                         " ----   ----   --------------------   ---------------------   ------------",
                                         "    1      1   V =       80000. lbs   M =      0.0000 in-lbs        200000.",
                                         "", "V = shear force applied normal to pile axis"});
    EXPECT_NE(page.find("<table class=\"echo-table\">"), std::string::npos) << page;
    // A heading is spread over two lines in the report; the parts standing above one another are
    // joined, "Load" over "No." here.
    EXPECT_NE(page.find("<th>Load No.</th>"), std::string::npos) << page;
    // The unit of this column stands in its heading, so the heading carries the run's unit and the
    // cells below carry only the factor: 200000 lbs x 0.001 = 200.
    EXPECT_NE(page.find("Axial Thrust Force, <span data-run-unit=\"lbs\">kips</span></th>"), std::string::npos) << page;
    EXPECT_NE(page.find("<td data-f=\"0.001\">200</td>"), std::string::npos) << page;
    // A condition cell holds its own name, value and unit, so the factor sits on a span around the
    // number, not on the whole cell: 80000 x 0.001 = 80.
    EXPECT_NE(page.find("V = <span data-f=\"0.001\">80</span> <span data-run-unit=\"lbs\">kips</span>"),
              std::string::npos)
        << page;
    // The equals sign does not make this line a quantity: it explains a symbol and has to stay a
    // paragraph after the table.
    EXPECT_NE(page.find("<p class=\"echo-text\">V = shear force applied normal to pile axis</p>"), std::string::npos)
        << page;
}

// The strand table of a prestressed pile is followed at once, without a
// blank line, by the heading of the bar table: the heading is not a row.
TEST(EchoTables, AHeadingRightAfterATablesLastRowIsAHeadingNotARow) {
    const std::string page = Page_Of(1, {"Strand     Diameter       Area            X             Y",
                                         "  No.         in.          sq. in.          in.           in.",
                                         "------    ---------    ----------    ----------    ----------",
                                         "   1         0.500         0.153        -5.750        -5.750",
                                         "   2         0.500         0.153        -1.917        -5.750",
                                         "Reinforcing Bar Dimensions and Positions Used in Computations:", "",
                                         "     Bar          Bar Diam.", "  ----------     ----------",
                                         "      1            0.500000"});
    EXPECT_NE(page.find("<p class=\"echo-head\">Reinforcing Bar Dimensions and Positions Used in Computations:</p>"),
              std::string::npos)
        << page;
    // Cut into the strand table's columns, the heading would leave a first cell starting like
    // this; the open end of the search matches wherever the cut falls.
    EXPECT_EQ(page.find("<td>Reinforc"), std::string::npos) << page;
    // The closing tags right after the second strand's last cell show that the table ended there,
    // with no further row.
    EXPECT_NE(page.find("<td>-1.917</td><td>-5.75</td></tr></tbody></table>"), std::string::npos) << page;
    // The bar table that follows must still be recognized, though its heading takes one line where
    // the strand table's takes two.
    EXPECT_NE(page.find("<th>Bar Diam.</th>"), std::string::npos) << page;
}

TEST(EchoTables, ListsAndHeadingsStayText) {
    const std::string page = Page_Of(1, {"Analysis Control Options:", " - Maximum number of iterations allowed = 100",
                                         "", "Output Options:", " - Values of pile-head deflection, bending moment,",
                                         "   and soil reaction are printed for full length of pile."});
    EXPECT_NE(page.find("<p class=\"echo-head\">Analysis Control Options:</p>"), std::string::npos) << page;
    // An item of the form "name = value" becomes a row even inside a dashed list.
    EXPECT_NE(page.find("Maximum number of iterations allowed</th><td>100</td>"), std::string::npos) << page;
    // An item without a value stays a list item; its indented second line has no dash and is
    // joined to it with a single blank.
    EXPECT_NE(page.find("<li>Values of pile-head deflection, bending moment, and soil reaction are printed for full "
                        "length of pile.</li>"),
              std::string::npos)
        << page;
}

}  // namespace
