// The results page: the demand flags against capacities worked out by hand
// and by statics, the page of a run cut short or stopped by an input error,
// and the size of the page of a large run.
#include <gtest/gtest.h>

#include <cmath>

#include "results/model/moment_demand.h"
#include "results/page/html_page.h"
#include "results/results.h"
#include "results_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace korva_results;

// Four significant digits, by hand: rounding that carries into a new digit,
// whole numbers past four digits, small and large values as a power of ten.
TEST(ResultsPage, NumbersAreShownToFourSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {0.59579486, "0.5958"}, {436896.6, "436900"}, {-0.0047823696, "-0.004782"},   {12.5, "12.5"},
        {9.99961, "10"},        {99999.6, "100000"},  {1234567.0, "1.235e6"},         {0.00099, "9.9e-4"},
        {-201.08, "-201.1"},    {0.0, "0"},           {-1.3877788e-17, "-1.388e-17"}, {99996.0, "100000"},
        {9999600.0, "1e7"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(Shown_Text(value), shown) << value;
}

// A fixed head's rotation of -1.39e-17 rad is the round-off of zero; a
// deflection a millionth of the head's is not.
TEST(ResultsPage, RoundOffOfZeroIsToldFromSmallValues) {
    EXPECT_TRUE(Is_Round_Off(-1.3877788e-17, 0.0));
    EXPECT_TRUE(Is_Round_Off(3.0e-9, 1.0e2 * 1e3));
    EXPECT_FALSE(Is_Round_Off(1.0e-6, 1.0));
    EXPECT_FALSE(Is_Round_Off(2.0e-5, 0.0));
}

// 1 kip-ft = 12,000 in-lb = 12 in-kip; SI deflections in mm, depths stay in m.
TEST(ResultsPage, QuantitiesAreShownInEngineeringUnits) {
    Run_Results us, si;
    us.units = Units_For_Code(1);
    si.units = Units_For_Code(2);
    EXPECT_EQ(Shown_Unit_Of(us, "moment", "in-lb").unit, "kip-ft");
    EXPECT_DOUBLE_EQ(1.2e6 * Shown_Unit_Of(us, "moment", "in-lb").factor, 100.0);
    EXPECT_DOUBLE_EQ(1200.0 * Shown_Unit_Of(us, "moment", "in-kip").factor, 100.0);
    EXPECT_DOUBLE_EQ(20000.0 * Shown_Unit_Of(us, "shear", "lb").factor, 20.0);
    EXPECT_EQ(Shown_Unit_Of(us, "deflection", "in").unit, "in");
    EXPECT_EQ(Shown_Unit_Of(si, "head_deflection", "m").unit, "mm");
    EXPECT_DOUBLE_EQ(0.0125 * Shown_Unit_Of(si, "y", "m").factor, 12.5);
    EXPECT_EQ(Shown_Unit_Of(si, "depth", "m").unit, "m");
    EXPECT_EQ(Shown_Unit_Of(si, "moment", "kN-m").factor, 1.0);
}

Table Nodes(const std::vector<double>& depths, const std::vector<double>& moments) {
    Table t;
    Column_Index(t, "depth", "ft");
    Column_Index(t, "moment", "in-lb");
    t.columns[0].numbers = depths;
    t.columns[1].numbers = moments;
    return t;
}

Pile_Section Section(int number, const std::string& kind, double top, double bottom) {
    Pile_Section s;
    s.number = number;
    s.kind = kind;
    s.top = {top, "ft"};
    s.bottom = {bottom, "ft"};
    return s;
}

Section_Curve Curve(double thrust_kip, double nominal_in_kip) {
    Section_Curve c;
    c.thrust = {thrust_kip, "kip"};
    c.nominal_moment = {nominal_in_kip, "in-kip"};
    return c;
}

Load_Case Case(int number, double axial_lb, const std::vector<double>& moments) {
    Load_Case c;
    c.number = number;
    c.reached = c.converged = true;
    c.axial_load = {axial_lb, "lb"};
    c.nodes = Nodes({0, 10, 20, 30, 40, 50, 60}, moments);
    return c;
}

// Three sections of a US customary run: a computed section from 0 to 20 ft
// (nominal moments in in-kip at thrusts in kip, where the pile results are
// in in-lb and lb), an elastic-plastic one from 20 to 40 ft and an elastic
// one below.
Run_Results Three_Sections() {
    Run_Results r;
    r.units = Units_For_Code(1);
    Pile_Section computed = Section(1, "nonlinear", 0, 20);
    computed.curves = {Curve(200, 900), Curve(100, 1000)};
    Pile_Section plastic = Section(2, "elastic_plastic", 20, 40);
    plastic.plastic_moment = {2e6, "in-lb"};
    r.sections = {computed, plastic, Section(3, "elastic", 40, 60)};
    return r;
}

const Moment_Demand& Demand(const std::vector<Moment_Demand>& demands, int case_number, int section) {
    for (const Moment_Demand& d : demands)
        if (d.case_number == case_number && d.section_number == section) return d;
    static const Moment_Demand none;
    ADD_FAILURE() << "no demand of case " << case_number << " in section " << section;
    return none;
}

TEST(MomentDemand, AgainstTheCapacityEachSectionStates) {
    Run_Results r = Three_Sections();
    // Case 1 at 150 kip, between the thrusts 100 and 200: the lesser
    // capacity, 900 in-kip. 810000 in-lb is 90 % of it; the moment at 20 ft
    // belongs to both sections it bounds.
    r.cases.push_back(Case(1, 150000, {100000, -810000, 2000000, 5000, 1000, 900, 0}));
    // Case 2 at exactly 100 kip: 1000 in-kip; the plastic moment is passed.
    r.cases.push_back(Case(2, 100000, {0, 899999, 100, -2000001, 3e6, 7e6, 0}));
    // Case 3 beyond the thrusts computed; case 4 without a solution.
    r.cases.push_back(Case(3, 300000, {0, 500000, 0, 0, 0, 0, 0}));
    Load_Case unsolved = Case(4, 100000, {});
    unsolved.converged = false;
    unsolved.nodes = Table();
    r.cases.push_back(unsolved);

    const std::vector<Moment_Demand> d = Moment_Demands(r);
    EXPECT_EQ(d.size(), 9u);  // three cases with nodes, three sections each

    // Case 1, section 1: the node at 20 ft (2e6) lies in it too.
    EXPECT_EQ(Demand(d, 1, 1).moment.value, 2000000);
    EXPECT_EQ(Demand(d, 1, 1).depth.value, 20);
    EXPECT_EQ(Demand(d, 1, 1).capacity.value, 900000);
    EXPECT_NE(Demand(d, 1, 1).capacity_basis.find("thrust 200 kip, the lesser of the thrusts 100 kip and 200 kip"),
              std::string::npos)
        << Demand(d, 1, 1).capacity_basis;
    EXPECT_EQ(Demand(d, 1, 1).level, Demand_Level::reached);
    // Case 1, section 2: 2e6 against a plastic moment of 2e6 is reached.
    EXPECT_EQ(Demand(d, 1, 2).capacity_basis, "plastic moment");
    EXPECT_EQ(Demand(d, 1, 2).ratio, 1.0);
    EXPECT_EQ(Demand(d, 1, 2).level, Demand_Level::reached);
    // An elastic section is never flagged, and says why.
    EXPECT_EQ(Demand(d, 1, 3).level, Demand_Level::no_capacity);
    EXPECT_EQ(Demand(d, 1, 3).moment.value, 1000);
    EXPECT_NE(Demand(d, 1, 3).no_capacity_reason.find("elastic section"), std::string::npos);

    // Case 2: 899999 in-lb against 1000 in-kip is below 90 %; the plastic
    // moment is passed by a negative moment as well.
    EXPECT_EQ(Demand(d, 2, 1).capacity.value, 1000000);
    EXPECT_EQ(Demand(d, 2, 1).capacity_basis, "nominal moment at thrust 100 kip");
    EXPECT_EQ(Demand(d, 2, 1).level, Demand_Level::below);
    EXPECT_EQ(Demand(d, 2, 2).moment.value, 3e6);
    EXPECT_EQ(Demand(d, 2, 2).level, Demand_Level::reached);

    // Case 3: no capacity was computed at its axial load: no flag.
    EXPECT_EQ(Demand(d, 3, 1).level, Demand_Level::no_capacity);
    EXPECT_TRUE(std::isnan(Demand(d, 3, 1).capacity.value));
    EXPECT_NE(Demand(d, 3, 1).no_capacity_reason.find("axial load"), std::string::npos);
}

TEST(MomentDemand, NearFromNinetyPercent) {
    Run_Results r = Three_Sections();
    r.cases.push_back(Case(1, 100000, {0, 900000, 0, 0, 0, 0, 0}));   // exactly 90 %
    r.cases.push_back(Case(2, 100000, {0, 899999, 0, 0, 0, 0, 0}));   // just below
    r.cases.push_back(Case(3, 100000, {0, -999999, 0, 0, 0, 0, 0}));  // just below the capacity
    const std::vector<Moment_Demand> d = Moment_Demands(r);
    EXPECT_EQ(Demand(d, 1, 1).level, Demand_Level::near);
    EXPECT_EQ(Demand(d, 2, 1).level, Demand_Level::below);
    EXPECT_EQ(Demand(d, 3, 1).level, Demand_Level::near);
}

TEST(MomentDemand, InSIUnitsAndWithoutUnits) {
    Run_Results r = Three_Sections();
    r.units = Units_For_Code(2);
    r.sections[0].curves = {Curve(450, 1178.4286), Curve(900, 1296.2981)};
    r.sections[1].plastic_moment = {1563, "kN-m"};
    r.cases.push_back(Case(1, 900, {0, 1200, 1522, 0, 0, 0, 0}));
    std::vector<Moment_Demand> d = Moment_Demands(r);
    EXPECT_EQ(Demand(d, 1, 1).capacity.value, 1296.2981);  // kN-m in both tables: no factor
    EXPECT_EQ(Demand(d, 1, 1).level, Demand_Level::reached);
    EXPECT_EQ(Demand(d, 1, 2).level, Demand_Level::near);  // 1522 against 1563: 97 %
    // A run that names no units cannot set in-kip against in-lb.
    r.units = Units_For_Code(3);
    r.sections[1].plastic_moment = {2e6, ""};
    d = Moment_Demands(r);
    EXPECT_EQ(Demand(d, 1, 1).level, Demand_Level::no_capacity);
    EXPECT_EQ(Demand(d, 1, 2).level, Demand_Level::no_capacity);
}

std::string Check_Page_Command(const fs::path& json, const fs::path& html) {
    return std::string(KORVA_PYTHON) + " " +
           korva_results_test::Quoted(fs::path(KORVA_RESULTS_TESTS) / "check_results_page.py") + " " +
           korva_results_test::Quoted(json) + " " + korva_results_test::Quoted(html);
}

// A free-headed pile in air down to 10 ft, whose top section is
// elastic-plastic with a plastic moment of 2,000,000 in-lb: by statics the
// moment at 10 ft is the head shear times 120 in, 1,992,000 in-lb for
// 16,600 lb, 99.6 % of the plastic moment. The page shows them in kip-ft
// (1,992,000 in-lb is 166 kip-ft; 2,000,000 in-lb 166.7 to four digits).
TEST(ResultsPage, FlagsAMomentNearThePlasticMoment) {
    korva_test::Scratch_Run scratch;
    std::string input = korva_test::Read_File(fs::path(KORVA_TEST_DATA) / "pushover_plastic_hinge_us.txt");
    const std::size_t at = input.find("1 1 1000.0 0.0 0.0 0");
    ASSERT_NE(at, std::string::npos);
    input.replace(at, 20, "1 1 16600.0 0.0 0.0 0");
    korva_test::Write_File(scratch.dir / "hinge.txt", input);
    const auto run = korva_results_test::Run_Korva(scratch, scratch.dir / "hinge.txt", "--json r.json --html r.html");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string page = korva_test::Read_File(scratch.dir / "r.html");
    EXPECT_NE(page.find("data-level=\"near\" title=\"Largest moment 166 kip-ft at depth 10 ft against plastic "
                        "moment 166.7 kip-ft\">99.6\xC2\xA0% <span class=\"flag\">near</span>"),
              std::string::npos);
    EXPECT_NE(page.find("data-level=\"none\" title=\"No flag: an elastic section has no moment capacity"),
              std::string::npos);
    const auto check = korva_results_test::Run_Command(
        Check_Page_Command(scratch.dir / "r.json", scratch.dir / "r.html"));
    EXPECT_EQ(check.status, 0) << check.output;
}

// A node on a boundary between layers that differ markedly: beside the
// charts against depth, the page says so in the words the run raised it
// with; a run whose nodes fall clear of the boundary shows no such words.
TEST(ResultsPage, WarnsBesideTheDepthChartsOfANodeOnALayerBoundary) {
    korva_test::Scratch_Run scratch;
    const std::string input = korva_test::Read_File(fs::path(KORVA_TEST_DATA) / "valid_si_shaft_node_on_boundary.txt");
    const std::string lengths[] = {"\nSECTIONS\n1\n1\n11\n20\n", "\nSECTIONS\n1\n1\n11\n10\n"};
    for (const std::string& length : lengths) {
        std::string shaft = input;
        const std::size_t at = shaft.find(lengths[1]);
        ASSERT_NE(at, std::string::npos);
        shaft.replace(at, lengths[1].size(), length);
        korva_test::Write_File(scratch.dir / "shaft.txt", shaft);
        const auto run = korva_results_test::Run_Korva(scratch, scratch.dir / "shaft.txt", "--html r.html");
        const std::string page = korva_test::Read_File(scratch.dir / "r.html");
        const std::size_t warned = page.find(
            "<p class=\"warn\">Warning: Node 21 lies exactly on the boundary between "
            "soil layers 1 and 2, at a depth of 4.000 m");
        if (&length == &lengths[0]) {
            EXPECT_EQ(run.status, 1) << run.output;
            EXPECT_NE(warned, std::string::npos);
            EXPECT_GT(warned, page.find("Results against depth"));
        } else {
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_EQ(page.find("<p class=\"warn\">Warning:"), std::string::npos);
        }
    }
}

TEST(ResultsPage, OfAnInputErrorShowsTheErrorAndItsFix) {
    korva_test::Scratch_Run scratch;
    const auto out = korva_results_test::Run_Korva(scratch,
                                                   fs::path(KORVA_TEST_DATA) / "error_missing_pile_increments.txt",
                                                   "--html r.html");
    EXPECT_EQ(out.status, 3) << out.output;
    const std::string page = korva_test::Read_File(scratch.dir / "r.html");
    EXPECT_NE(page.find("<div class=\"message error\"><h3>Input Data Error No. 55 "), std::string::npos);
    EXPECT_NE(page.find("<strong>Problem:</strong> The number of pile increments is less than 40."), std::string::npos);
    EXPECT_NE(page.find("<strong>How to fix it:</strong> Increase the number of pile increments"), std::string::npos);
    EXPECT_NE(page.find("Missing from the outputs of this run"), std::string::npos);
    EXPECT_EQ(page.find("<svg class=\"chart\""), std::string::npos);  // no chart of results the run never made
}

// A run stopped while reading, before its report echoed the title: the page
// still bears the input's own title, and each error names the line its fix
// is made on, with the line as written (the fix itself without it).
TEST(ResultsPage, OfAnErrorWhileReadingShowsTheInputsTitleAndTheLine) {
    korva_test::Scratch_Run scratch;
    korva_test::Write_File(scratch.dir / "pile.txt",
                           korva_test::With_Line(korva_test::Read_File(fs::path(KORVA_EXAMPLES) / "soft_clay_pile.txt"),
                                                 "1 0 15", "99 0 15"));
    const auto out = korva_results_test::Run_Command("cd " + korva_results_test::Quoted(scratch.dir) + " && " +
                                                     korva_results_test::Quoted(KORVA_CLI) + " pile.txt --html r.html");
    EXPECT_EQ(out.status, 3) << out.output;
    const std::string page = korva_test::Read_File(scratch.dir / "r.html");
    EXPECT_NE(page.find("<h1>Steel pipe pile, 24 in diameter, 60 ft long, in two layers of soft clay</h1>"),
              std::string::npos);
    EXPECT_NE(page.find("<h3>Input Error No. 99 <span class=\"count\">input line 55</span></h3>"), std::string::npos);
    EXPECT_NE(page.find("<strong>How to fix it:</strong> Give every soil layer a p-y criterion code from 1 to 17.</p>"),
              std::string::npos);
    EXPECT_NE(page.find(
                  "<p class=\"where\">Line 55 of the input data file:</p><pre class=\"input-line\">99 0 15</pre>"),
              std::string::npos);
}

// Outputs cut short inside the nodes of case 2: the page draws the nodes
// that were written, says what is missing, and invents nothing.
TEST(ResultsPage, OfOutputsCutShortDrawsOnlyWhatWasWritten) {
    korva_test::Scratch_Run scratch;
    const auto run = korva_results_test::Run_Korva(scratch, fs::path(KORVA_EXAMPLES) / "soft_clay_pile.txt", "");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string plot = korva_test::Read_File(scratch.dir / "pile.plot.txt");
    const std::size_t case_2 = plot.find("    2    1  ");
    ASSERT_NE(case_2, std::string::npos);
    std::size_t cut = plot.find('\n', case_2) + 1;
    for (int k = 0; k < 40; ++k) cut = plot.find('\n', cut) + 1;
    korva_test::Write_File(scratch.dir / "pile.plot.txt", plot.substr(0, cut + 30));
    const Run_Results r = Read_Run_Results({"pile.txt", (scratch.dir / "pile.report.txt").string(),
                                            (scratch.dir / "pile.plot.txt").string(),
                                            (scratch.dir / "pile.messages.txt").string()},
                                           {0, "Normal end: the analysis completed.", 0}, '.');
    std::string problem;
    ASSERT_TRUE(Write_Results_Json(r, (scratch.dir / "cut.json").string(), problem)) << problem;
    ASSERT_TRUE(Write_Results_Html(r, (scratch.dir / "cut.html").string(), problem)) << problem;
    const std::string page = korva_test::Read_File(scratch.dir / "cut.html");
    EXPECT_NE(page.find("nodes of load case 2: 40 of 121"), std::string::npos);
    EXPECT_EQ(page.find("data-case=\"3\" points="), std::string::npos);
    // The checker counts 40 points of case 2 in every depth chart, as the model has.
    const auto check = korva_results_test::Run_Command(
        Check_Page_Command(scratch.dir / "cut.json", scratch.dir / "cut.html"));
    EXPECT_EQ(check.status, 0) << check.output;
}

TEST(ResultsPage, AtAnyCutOfTheOutputsIsWrittenWhole) {
    korva_test::Scratch_Run scratch;
    korva_results_test::Run_Korva(scratch, fs::path(KORVA_EXAMPLES) / "special_analyses.txt", "");
    const Run_Output_Files files{"pile.txt", (scratch.dir / "pile.report.txt").string(),
                                 (scratch.dir / "pile.plot.txt").string(),
                                 (scratch.dir / "pile.messages.txt").string()};
    const std::string plot = korva_test::Read_File(files.plot);
    const std::string report = korva_test::Read_File(files.report);
    for (std::size_t cut = 0; cut < plot.size(); cut += 4999) {
        korva_test::Write_File(files.plot, plot.substr(0, cut));
        korva_test::Write_File(files.report, report.substr(0, cut * report.size() / plot.size()));
        const std::string page = Results_Html(Read_Run_Results(files, {0, "words", 0}, '.'));
        ASSERT_GE(page.size(), 100u);
        EXPECT_EQ(page.compare(page.size() - 15, 15, "</body></html>\n"), 0);
    }
}

// The 500-increment, 50-case input of the benchmarks: 25,050 nodes, each on
// four depth charts and in a table, in a page of under 5 MB that still
// holds every number.
TEST(ResultsPage, OfALargeRunStaysUnderFiveMegabytes) {
    korva_test::Scratch_Run scratch;
    const auto run = korva_results_test::Run_Korva(scratch,
                                                   fs::path(KORVA_SOURCE_DIR) / "bench" / "data" /
                                                       "pipe_six_layers_500.txt",
                                                   "--json r.json --html r.html");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_LT(fs::file_size(scratch.dir / "r.html"), 5u * 1000u * 1000u);
    const auto check = korva_results_test::Run_Command(
        Check_Page_Command(scratch.dir / "r.json", scratch.dir / "r.html"));
    EXPECT_EQ(check.status, 0) << check.output;
}

}  // namespace
