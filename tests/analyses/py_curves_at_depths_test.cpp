// p-y curves at specified depths in a whole run, point for point against the
// criteria's closed forms at those depths; the depth above the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "records/pile_records.h"
#include "pile/solver_harness.h"
#include "run_fixture.h"
#include "text_run.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Output;
using korva_test::Run_Text;
using korva_test::Scratch_Run;
using korva_test::Split_Lines;

std::string Depths_Input() { return Read_File(std::string(KORVA_TEST_DATA) + "/valid_us_py_curves_at_depths.txt"); }

bool Labelled(const std::string& line, const std::string& label) {
    return line.size() > 104 && line.compare(104, label.size(), label) == 0;
}

double Field(const std::string& line, int f) { return std::strtod(line.substr(15 * f, 15).c_str(), nullptr); }

struct Curve {
    double depth = 0.0;
    std::vector<double> y, p;
};

std::vector<Curve> Printed_Curves(const std::vector<std::string>& plot) {
    std::vector<Curve> curves;
    for (const std::string& line : plot) {
        if (Labelled(line, "Line 7:")) {
            curves.push_back(Curve{Field(line, 0), {}, {}});
        } else if (Labelled(line, "Line 8(") && !curves.empty()) {
            curves.back().y.push_back(Field(line, 0));
            curves.back().p.push_back(Field(line, 1));
        }
    }
    return curves;
}

// Soft clay, static (Matlock): with c = 300 psf = 2.0833 psi, gamma' = 50 pcf
// = 0.028935 pci, b = 24 in, J = 0.5 and eps50 = 0.02,
//   pu = min((3 + gamma' z / c + J z / b) c b, 9 c b),  y50 = 2.5 eps50 b = 1.2 in,
//   p = 0.5 pu (y / y50)^(1/3) up to y = 8 y50, pu beyond.
// At z = 36 in: pu = (3 + 0.5 + 0.75) x 50 = 212.5 lb/in; at 144 in:
// (3 + 2 + 3) x 50 = 400 lb/in (below 9 c b = 450).
double Soft_Clay_P(double z, double y) {
    const double c = 300.0 / 144.0, gamma = 50.0 / 1728.0, b = 24.0;
    const double pu = std::min((3.0 + gamma * z / c + 0.5 * z / b) * c * b, 9.0 * c * b);
    const double y50 = 2.5 * 0.02 * b;
    return y <= 8.0 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu;
}

TEST(PY_Curves_At_Depths, EveryPrintedPointLiesOnTheCriterionAtItsDepth) {
    const Run_Output out = Run_Text(Depths_Input());
    ASSERT_EQ(out.code, 0);
    const auto six = std::find_if(out.plot.begin(), out.plot.end(), [](const std::string& l) {
        return Labelled(l, "Line 6 : number of output p-y curves");
    });
    ASSERT_NE(six, out.plot.end());
    EXPECT_EQ(six->substr(0, 5), "    3");

    const std::vector<Curve> curves = Printed_Curves(out.plot);
    ASSERT_EQ(curves.size(), 3u);
    // Layer by layer, each layer's depths in order.
    EXPECT_DOUBLE_EQ(curves[0].depth, 36.0);
    EXPECT_DOUBLE_EQ(curves[1].depth, 144.0);
    EXPECT_DOUBLE_EQ(curves[2].depth, 360.0);
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(curves[c].y.size(), 17u);
        for (std::size_t j = 0; j < 17; ++j) {
            const double p = Soft_Clay_P(curves[c].depth, curves[c].y[j]);
            EXPECT_NEAR(curves[c].p[j], p, 1e-6 * std::max(p, 1.0)) << "depth " << curves[c].depth << " point " << j;
        }
    }
    // Elastic subgrade: p = k b y = 100 x 24 y, y from 0 to 0.2 b.
    ASSERT_EQ(curves[2].y.size(), 17u);
    for (std::size_t j = 0; j < 17; ++j) {
        EXPECT_NEAR(curves[2].y[j], 0.0125 * 24.0 * j, 1e-9);
        EXPECT_NEAR(curves[2].p[j], 2400.0 * curves[2].y[j], 1e-6 * std::max(curves[2].p[j], 1.0));
    }
    EXPECT_NE(std::find(out.report.begin(), out.report.end(),
                        std::string(20, ' ') + "p-y Curves Reported for Specified Depths"),
              out.report.end());
}

// Sand below an elastic subgrade below soft clay, with the layering
// correction on. The load cases count the elastic subgrade as a stop layer
// and take the sand at its physical depth, so the printed curve must too,
// however the earlier runs of the process left the stop marks.
// By hand (Reese et al., static) at z = 30 ft = 360 in: b = 24 in,
// phi = 35 deg, k = 60 pci, gamma' averaged from the ground
// (15 ft of 50 pcf, 15 ft of 60 pcf) = 55 pcf;
//   alpha = 17.5 deg, beta = 62.5 deg, K0 = 0.4, Ka = tan^2(27.5 deg) = 0.27099,
//   Pst = gamma' z [K0 z tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//         + tan(beta) / tan(beta - phi) (b + z tan(beta) tan(alpha))
//         + K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka b] = 13193.37 lb/in,
//   Psd = b gamma' z [K0 tan(phi) tan^4(beta) + Ka (tan^8(beta) - 1)] = 14793.20 lb/in,
//   z/b = 15: A = 0.88, B = 0.5; Pu = A Pst = 11610.17 lb/in at Yu = 3b/80,
//   Pm = B Pst = 6596.69 lb/in at Ym = b/60, a straight line between them,
//   the parabola C y^(1/n) below Ym (n = Pm / (m Ym), m the slope of that
//   line, C = Pm / Ym^(1/n)), all capped by the initial line k z y.
// The correction's equivalent depth (13.761 ft at 30 ft) would give only
// Pu = 2648.29 lb/in.
double Sand_Below_Subgrade_P(double y) {
    const double pi = std::acos(-1.0);
    const double phi = 35.0 * pi / 180.0, alpha = phi / 2.0, beta = pi / 4.0 + phi / 2.0;
    const double K0 = 0.4, Ka = std::pow(std::tan(pi / 4.0 - phi / 2.0), 2);
    const double gamma = 55.0 / 1728.0, b = 24.0, z = 360.0, kz = 60.0 * z;
    const double tb = std::tan(beta), tp = std::tan(phi), ta = std::tan(alpha), tbp = std::tan(beta - phi);
    const double Pst = gamma * z *
                       (K0 * z * tp * std::sin(beta) / (tbp * std::cos(alpha)) + tb / tbp * (b + z * tb * ta) +
                        K0 * z * tb * (tp * std::sin(beta) - ta) - Ka * b);
    const double Psd = b * gamma * z * (K0 * tp * std::pow(tb, 4) + Ka * (std::pow(tb, 8) - 1.0));
    const double Ps = std::min(Pst, Psd);
    const double Pu = 0.88 * Ps, Pm = 0.5 * Ps, Ym = b / 60.0, Yu = 3.0 * b / 80.0;
    const double m = (Pu - Pm) / (Yu - Ym), n = Pm / (m * Ym), C = Pm / std::pow(Ym, 1.0 / n);
    const double p = y > Yu ? Pu : y > Ym ? Pm + m * (y - Ym) : C * std::pow(y, 1.0 / n);
    return std::min(p, kz * y);
}

TEST(PY_Curves_At_Depths, SandBelowAnElasticSubgradeIsPrintedAtItsPhysicalDepth) {
    const std::string input = korva_test::Fixture("valid_us_py_curve_below_elastic_subgrade.txt");
    // Once after a run whose load cases mark the sand as lying below a stop
    // layer (itself), once after one that marks nothing.
    for (const std::string& before : {input, Depths_Input()}) {
        ASSERT_EQ(Run_Text(before).code, 0);
        const Run_Output out = Run_Text(input);
        ASSERT_EQ(out.code, 0);
        const std::vector<Curve> curves = Printed_Curves(out.plot);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_DOUBLE_EQ(curves[0].depth, 360.0);
        ASSERT_EQ(curves[0].y.size(), 17u);
        for (std::size_t j = 0; j < 17; ++j) {
            const double p = Sand_Below_Subgrade_P(curves[0].y[j]);
            EXPECT_NEAR(curves[0].p[j], p, 1e-6 * std::max(p, 1.0)) << "point " << j + 1;
        }
        EXPECT_NEAR(curves[0].p[16], 11610.1666, 1e-3);
        EXPECT_NE(std::find(out.report.begin(), out.report.end(),
                            "Equiv. depth of p-y curve below ground surface         =       30.000 ft"),
                  out.report.end());
    }
}

// The output depths borrow the node arrays; the load case that follows must
// see the pile's own grid: its results are those of a run without curves.
TEST(PY_Curves_At_Depths, TheLoadCaseAfterwardsIsSolvedOnThePilesOwnGrid) {
    std::string without = Depths_Input();
    without.replace(without.find("PrintPYCurves YES"), 17, "PrintPYCurves NO");
    without.erase(without.find("DEPTHS OF PRINTED P-Y CURVES"),
                  std::string("DEPTHS OF PRINTED P-Y CURVES\n3\n1 12\n2 3\n3 30\n").size());
    const Run_Output a = Run_Text(Depths_Input());
    const Run_Output b = Run_Text(without);
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(b.code, 0);
    auto line10 = [](const std::vector<std::string>& plot) {
        std::vector<std::string> rows;
        for (const std::string& l : plot)
            if (Labelled(l, "Line 10(")) rows.push_back(l);
        return rows;
    };
    const auto ra = line10(a.plot), rb = line10(b.plot);
    ASSERT_EQ(ra.size(), 121u);
    EXPECT_EQ(ra, rb);
}

// The input report refuses such a depth first; the routine itself still
// stops at it without a curve and leaves the regular grid.
TEST(PY_Curves_At_Depths, DepthAboveTheGroundIsInputError23WithoutCurves) {
    using namespace korva;
    {
        Scratch_Run run;
        run.Write_Names();
        run.Write_Input(Depths_Input());
        ASSERT_EQ(run.Run(), 0);
    }
    pile_case_scalars.XGroundSurface = 24.0;
    py_output_depths.PYOutputPoint(1).XDepth = 12.0;
    pile_node_arrays.XAtNode.fill(-1.0);
    const korva_test::Solver_Files files = korva_test::Capture_Files([] { Compute_PY_Curves_at_Output_Depths(); });
    EXPECT_EQ(run_state.i_ErrorNumber, 123);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 23 (This error is non-fatal) ****",
        "",
        "p-y curves cannot be generated at depth number 1",
        "The specified depth for the generated p-y curve is 12.000 in",
        "This depth is above the ground surface for this soil profile.",
        "",
        "The elevation of the ground surface is 24.000 in below the top of the pile.",
        ""};
    const auto at = std::search(files.report.begin(), files.report.end(), block.begin(), block.end());
    EXPECT_NE(at, files.report.end());
    EXPECT_NE(std::search(files.runtime.begin(), files.runtime.end(), block.begin(), block.end()), files.runtime.end());
    ASSERT_EQ(files.plot.size(), 1u);
    EXPECT_EQ(files.plot[0],
              "  1.2000000E+01    0" + std::string(84, ' ') + "Line 7:  p-y curve depth, no. p-y points");
    EXPECT_EQ(pile_case_scalars.i_NumNodes, 121);
    EXPECT_DOUBLE_EQ(pile_node_arrays.XAtNode(2), 6.0);
    EXPECT_DOUBLE_EQ(pile_node_arrays.XAtNode(121), 720.0);
    run_state.i_ErrorNumber = 0;
}

}  // namespace

namespace {

// Sloping ground: two curves per depth in soft clay, one in the elastic
// subgrade, and "Line 6" counts what is written.
TEST(PY_Curves_At_Depths, SlopingGroundCountsTwoSidesWhereTheCriterionHasThem) {
    std::string input = Depths_Input();
    input.replace(input.find("PILE BATTER AND SLOPE\n0\n0\n"), 26, "PILE BATTER AND SLOPE\n0\n10\n");
    const Run_Output out = Run_Text(input);
    ASSERT_EQ(out.code, 0);
    const auto six = std::find_if(out.plot.begin(), out.plot.end(), [](const std::string& l) {
        return Labelled(l, "Line 6 : number of output p-y curves");
    });
    ASSERT_NE(six, out.plot.end());
    EXPECT_EQ(six->substr(0, 5), "    5");
    EXPECT_EQ(Printed_Curves(out.plot).size(), 5u);
}

}  // namespace
