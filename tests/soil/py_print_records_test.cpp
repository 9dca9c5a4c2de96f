// The plot records of printed p-y curves (Line 7 once per curve, Line 8 once
// per point), for one-sided and two-sided curves, checked column by column
// against the record layout: ES15.7 fields, I5 counts, label from column 105.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "support/scratch_outputs.h"
#include "soil/py_print_block.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

struct Printed {
    std::vector<std::string> report;
    std::vector<std::string> plot;
};

// Runs a writer with the report, plot-data and runtime-message files open.
template <class Writer>
Printed Capture_With_Plot(Writer&& writer) {
    namespace fs = std::filesystem;
    const fs::path dir = korva_test::Scratch_Folder("korva-soil");
    korva_test::Open_Scratch_Output(korva::run_files.Report_File, dir / "report.txt");
    korva_test::Open_Scratch_Output(korva::run_files.Plot_File, dir / "plot.txt");
    korva_test::Open_Scratch_Output(korva::run_files.Runtime_File, dir / "messages.txt");
    writer();
    korva::Flush_Report_Line();
    korva_test::Close_Scratch_Output(korva::run_files.Report_File);
    korva_test::Close_Scratch_Output(korva::run_files.Plot_File);
    korva_test::Close_Scratch_Output(korva::run_files.Runtime_File);
    Printed out{Split_Lines(Read_File(dir / "report.txt")), Split_Lines(Read_File(dir / "plot.txt"))};
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return out;
}

// A plot record: the numeric fields, blanks up to column 104, the label.
std::string Record(const std::string& fields, const std::string& label) {
    return fields + std::string(104 - fields.size(), ' ') + label;
}

// Soft clay 0..1200 in (US), b = 24 in, c = 3 psi, gamma' = 0.02 pci,
// eps50 = 0.01; two output depths, 60 and 120 in.
void Set_Two_Output_Depths_In_Soft_Clay(int sides) {
    Set_US_Soft_Clay();
    Set_Nodes({60.0, 120.0}, {0.0, 0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_curve_work.i_NumPYSides = sides;
    for (int i = 1; i <= 2; ++i) {
        korva::py_output_depths.XPYOutputDepth(i) = 60.0 * i;
        korva::py_output_depths.PYOutputPoint(i).XDepth = 60.0 * i;
    }
    if (sides == 2) {
        korva::pile_geometry.NetSlopeAngle = 10.0 * 3.141592653589793 / 180.0;
        korva::pile_geometry.GroundSlope = korva::pile_geometry.NetSlopeAngle;
    }
}

std::vector<std::string> Records_Starting(const std::vector<std::string>& plot, const std::string& label_start) {
    std::vector<std::string> found;
    for (const std::string& line : plot)
        if (line.size() > 104 && line.compare(104, label_start.size(), label_start) == 0) found.push_back(line);
    return found;
}

TEST(PrintedCurvePlotRecords, OneSidedSoftClayNumbersCurvesByOutputPoint) {
    Set_Two_Output_Depths_In_Soft_Clay(1);
    const Printed out = Capture_With_Plot([] { korva::Compute_PY_Soft_Clay(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const std::vector<std::string> line7 = Records_Starting(out.plot, "Line 7:");
    ASSERT_EQ(line7.size(), 2u);
    const std::string label = "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ";
    EXPECT_EQ(line7[0], Record("  6.0000000E+01   17", label + "1"));
    EXPECT_EQ(line7[1], Record("  1.2000000E+02   17", label + "2"));
    const std::vector<std::string> line8 = Records_Starting(out.plot, "Line 8(");
    ASSERT_EQ(line8.size(), 34u);
    // Point 1 of the first curve is the origin; point 16 of the static curve
    // is y = 8 y50 = 4.8 in at pu = 4.65 x 3 x 24 = 334.8 lb/in.
    EXPECT_EQ(line8[0], Record("  0.0000000E+00  0.0000000E+00", "Line 8(1): y(in), p(lb/in), for soft clay"));
    EXPECT_EQ(line8[15], Record("  4.8000000E+00  3.3480000E+02", "Line 8(16): y(in), p(lb/in), for soft clay"));
}

TEST(PrintedCurvePlotRecords, TwoSidedSoftClayNumbersCurvesTwoPerOutputPoint) {
    Set_Two_Output_Depths_In_Soft_Clay(2);
    const Printed out = Capture_With_Plot([] { korva::Compute_PY_Soft_Clay(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const std::vector<std::string> line7 = Records_Starting(out.plot, "Line 7:");
    ASSERT_EQ(line7.size(), 4u);
    const std::string plus = "Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. ";
    const std::string minus = "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. ";
    EXPECT_EQ(line7[0], Record("  6.0000000E+01   17    1", plus + "1"));
    EXPECT_EQ(line7[1], Record("  6.0000000E+01   17    2", minus + "2"));
    EXPECT_EQ(line7[2], Record("  1.2000000E+02   17    1", plus + "3"));
    EXPECT_EQ(line7[3], Record("  1.2000000E+02   17    2", minus + "4"));
    EXPECT_EQ(Records_Starting(out.plot, "Line 8(").size(), 68u);
    // The report names the direction of each curve.
    EXPECT_NE(Find_Line(out.report, Label_Line("Direction of movement", "    Positive")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Direction of movement", "    Negative")), -1);
}

// Elastic subgrade k = 100 pci on a 24 in pile: K = k b = 2400 lb/in2; the
// printed deflections run from 0 to 0.2 b = 4.8 in in steps of 0.0125 b.
TEST(PrintedCurvePlotRecords, ElasticSubgradeWritesOneCurvePerDepthWhateverTheSides) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 1200.0);
    Layer_Values v;
    v.code = 16;
    v.top = 0.0;
    v.bottom = 1200.0;
    v.es_top = v.es_bottom = 100.0;
    v.gamma_top = v.gamma_bottom = 0.02;
    Set_Layer(1, v);
    Set_Nodes({60.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_curve_work.i_NumPYSides = 2;
    korva::py_output_depths.XPYOutputDepth(1) = 60.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 60.0;
    const Printed out = Capture_With_Plot([] { korva::Compute_PY_Elastic_Subgrade(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const std::vector<std::string> line7 = Records_Starting(out.plot, "Line 7:");
    ASSERT_EQ(line7.size(), 1u);
    EXPECT_EQ(line7[0], Record("  6.0000000E+01   17",
                               "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1"));
    const std::vector<std::string> line8 = Records_Starting(out.plot, "Line 8(");
    ASSERT_EQ(line8.size(), 17u);
    EXPECT_EQ(line8[1], Record("  3.0000000E-01  7.2000000E+02", "Line 8(2): y(in), p(lb/in), for elastic subgrade"));
    EXPECT_EQ(line8[16], Record("  4.8000000E+00  1.1520000E+04", "Line 8(17): y(in), p(lb/in), for elastic subgrade"));
    EXPECT_NE(Find_Line(out.report, "       4.80000       11520.00000"), -1);
}

}  // namespace

namespace {

using namespace korva_test;

Layer_Values Clay_Layer(double top, double bottom) {
    Layer_Values v;
    v.code = 1;
    v.top = top;
    v.bottom = bottom;
    v.c_top = v.c_bottom = 3.0;
    v.gamma_top = v.gamma_bottom = 0.02;
    v.eps50_top = v.eps50_bottom = 0.01;
    return v;
}

// Clay 0..t1, a thin clay layer t1..t2 that no node reaches, clay t2..400;
// a 400 in pile of 4 increments (nodes every 100 in).
Captured Dispatch_With_Thin_Layer(double t1, double t2) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 400.0);
    Set_Layer(1, Clay_Layer(0.0, t1));
    Set_Layer(2, Clay_Layer(t1, t2));
    Set_Layer(3, Clay_Layer(t2, 400.0));
    Set_Nodes({0.0, 100.0, 200.0, 300.0, 400.0}, {0, 0, 0, 0, 0});
    korva::Assign_Nodes_To_Layers(5);
    return Capture([] { korva::Compute_PY_All_Layers(1); });
}

// Layer 2 from 150 to 155 in: thickness 5 in, increment 400 / 4 = 100 in,
// and 400 / 5 = 80 increments would be needed to reach it.
TEST(ThinLayer, LayerWithoutNodeStopsTheFirstPassWithRuntimeError29) {
    const Captured out = Dispatch_With_Thin_Layer(150.0, 155.0);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 229);
    const int at = Find_Line(out.report, "**** Runtime Error No. 29 ****");
    ASSERT_GE(at, 1);
    ASSERT_GE(static_cast<int>(out.report.size()), at + 8);
    EXPECT_EQ(out.report[at + 2], "Problem:  The thickness of layer 2 was too thin to contain a nodal point.");
    EXPECT_EQ(out.report[at + 4],
              "          The thickness of layer 2 is 5.000 in and the pile increment length is 100.000 in");
    EXPECT_EQ(out.report[at + 5], "          The current number of pile increments is 4.");
    EXPECT_EQ(out.report[at + 6],
              "          The estimated minimum number of increments needed to get at least one nodal point "
              "in the layer is 80.");
    EXPECT_NE(Find_Line(out.runtime, "**** Runtime Error No. 29 ****"), -1);
}

// A layer a few units in the last place thick: the estimate no longer fits
// an integer and must not wrap round to a negative count.
TEST(ThinLayer, EstimateForAVanishingLayerStaysAPositiveCount) {
    const double top = 1.0e-3;
    const Captured out = Dispatch_With_Thin_Layer(top, std::nextafter(top, 1.0));
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 229);
    const int at = Find_Line_Starting(out.report, "          The estimated minimum number of increments");
    ASSERT_GE(at, 0);
    EXPECT_EQ(out.report[at].find('-'), std::string::npos) << out.report[at];
    EXPECT_EQ(out.report[at],
              "          The estimated minimum number of increments needed to get at least one nodal point "
              "in the layer is 9223372036854775807.");
}

}  // namespace
