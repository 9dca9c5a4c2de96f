// Soil property lookups other than strength: each property's own rule at a
// layer interface, at the pile tip and below the data, and the depth
// averages, against values worked by hand.
#include <gtest/gtest.h>

#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

// Layer 1 spans 0..100 and layer 2 100..300 (US units, inches); the pile is
// 300 long, so the last point is also the tip.
void Set_Two_Layers() {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 300.0);
    Layer_Values a;
    a.code = 6;
    a.top = 0.0;
    a.bottom = 100.0;
    a.gamma_top = 0.02;
    a.gamma_bottom = 0.04;
    a.c_top = 1.0;
    a.c_bottom = 3.0;
    Set_Layer(1, a);
    Layer_Values b;
    b.code = 6;
    b.top = 100.0;
    b.bottom = 300.0;
    b.gamma_top = 0.05;
    b.gamma_bottom = 0.05;
    b.c_top = 5.0;
    b.c_bottom = 5.0;
    Set_Layer(2, b);
}

void Set_Column(korva::Array1<double, korva::kMaxSoilPoints>& column, double t1, double b1, double t2, double b2) {
    column(1) = t1;
    column(2) = b1;
    column(3) = t2;
    column(4) = b2;
}

TEST(ProfileLookups, FrictionAngleAtAnInterface) {
    Set_Two_Layers();
    korva::Soil_Property_Profiles& P = korva::soil_property_profiles;
    Set_Column(P.SoilPhi, 30.0, 32.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(korva::fn_Phi_at_Depth_X(100.0), 32.0);  // lower is 0: the upper value
    Set_Column(P.SoilPhi, 30.0, 32.0, 36.0, 38.0);
    EXPECT_DOUBLE_EQ(korva::fn_Phi_at_Depth_X(100.0), 34.0);  // both given: their mean
    EXPECT_DOUBLE_EQ(korva::fn_Phi_at_Depth_X(50.0), 31.0);   // inside layer 1
    korva::pile_geometry.PileLength = 100.0;
    EXPECT_DOUBLE_EQ(korva::fn_Phi_at_Depth_X(100.0), 32.0);  // at the tip: the upper value
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
}

TEST(ProfileLookups, Epsilon50AtAnInterface) {
    Set_Two_Layers();
    korva::Soil_Property_Profiles& P = korva::soil_property_profiles;
    Set_Column(P.SoilEpsilon50, 0.01, 0.02, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(korva::fn_Epsilon50_at_Depth_X(100.0), 0.01);  // half the upper value
    Set_Column(P.SoilEpsilon50, 0.0, 0.0, 0.005, 0.005);
    EXPECT_DOUBLE_EQ(korva::fn_Epsilon50_at_Depth_X(100.0), 0.005);  // the lower value
}

TEST(ProfileLookups, JBelowTheDataIsZeroWithoutError) {
    Set_Two_Layers();
    Set_Column(korva::soil_property_profiles.SoilJ, 0.5, 0.5, 0.25, 0.25);
    EXPECT_DOUBLE_EQ(korva::fn_J_at_Depth_X(300.5), 0.0);
    EXPECT_DOUBLE_EQ(korva::fn_J_at_Depth_X(100.0), 0.375);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
}

TEST(ProfileLookups, RQDOfAHundredPassesAndAboveIsInputError49) {
    Set_Two_Layers();
    Set_Column(korva::soil_property_profiles.SoilRQD, 100.0, 100.0, 100.0, 101.0);
    double rqd = -1.0;
    Capture([&] { rqd = korva::fn_RQD_at_Depth_X(50.0); });
    EXPECT_DOUBLE_EQ(rqd, 100.0);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    // 100 + (200 - 100) / 200 = 100.5 at depth 200.
    const Captured out = Capture([&] { rqd = korva::fn_RQD_at_Depth_X(200.0); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 149);
    EXPECT_EQ(rqd, 0.0);
    const int at = Find_Line(out.report, "**** Input Data Error No. 49 ****");
    ASSERT_GE(at, 0);
    EXPECT_NE(Find_Line(out.report, "The interpolated value of RQD =   1.0050E+02 %"), -1);
    // The runtime-message file gets the block first, then the report.
    EXPECT_NE(Find_Line(out.runtime, "**** Input Data Error No. 49 ****"), -1);
}

TEST(ProfileLookups, RQDBelowTheDataIsInputError31) {
    Set_Two_Layers();
    Set_Column(korva::soil_property_profiles.SoilRQD, 50.0, 50.0, 50.0, 50.0);
    const Captured out = Capture([] { korva::fn_RQD_at_Depth_X(301.0); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 131);
    EXPECT_NE(Find_Line(out.report, "Problem:  The value for a pile station depth is   3.0100E+02"), -1);
}

TEST(ProfileLookups, RockStrainFactorAtAnInterfaceTakesThePositiveLowerValue) {
    Set_Two_Layers();
    korva::Soil_Property_Profiles& P = korva::soil_property_profiles;
    Set_Column(P.RockKrm, 0.0005, 0.0005, 0.0001, 0.0001);
    EXPECT_DOUBLE_EQ(korva::fn_k_rm_at_Depth_X(100.0, 1), 0.0001);
    Set_Column(P.RockKrm, 0.0005, 0.0005, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(korva::fn_k_rm_at_Depth_X(100.0, 1), 0.0005);
    // Inside a layer: along that layer's own line.
    Set_Column(P.RockKrm, 0.0, 0.001, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(korva::fn_k_rm_at_Depth_X(25.0, 1), 0.00025);
}

TEST(ProfileLookups, IntactRockModulusClearsTheErrorWordOnSuccess) {
    Set_Two_Layers();
    Set_Column(korva::soil_property_profiles.RockEi, 1000.0, 2000.0, 0.0, 0.0);
    korva::run_state.i_ErrorNumber = 105;
    EXPECT_DOUBLE_EQ(korva::fn_Ei_at_Depth_X(1, 50.0), 1500.0);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_DOUBLE_EQ(korva::fn_Ei_at_Depth_X(1, 150.0), 0.0);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 99);
}

// Unit weights 0.02 -> 0.04 over 0..100 and 0.05 over 100..300.
//   at 50:  (0.02 + 0.03) / 2 = 0.025
//   at 200: (0.03 x 100 + 0.05 x 100) / 200 = 0.04
//   at 300: (3 + 10) / 300 = 0.0433333
TEST(ProfileLookups, AverageUnitWeightIntegratesTheProfile) {
    Set_Two_Layers();
    EXPECT_DOUBLE_EQ(korva::fn_Gamma_Avg_at_Depth_X(50.0), 0.025);
    EXPECT_DOUBLE_EQ(korva::fn_Gamma_Avg_at_Depth_X(200.0), 0.04);
    EXPECT_NEAR(korva::fn_Gamma_Avg_at_Depth_X(300.0), 13.0 / 300.0, 1e-15);
    // At the ground surface: the first positive unit weight.
    korva::soil_property_profiles.SoilGamma(1) = 0.0;
    EXPECT_DOUBLE_EQ(korva::fn_Gamma_Avg_at_Depth_X(0.0), 0.04);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
}

TEST(ProfileLookups, AverageUnitWeightJustBelowTheDataIsTolerated) {
    Set_Two_Layers();
    const double h = korva::pile_case_scalars.IncrementLength;  // 3 in
    double g = 0.0;
    Capture([&] { g = korva::fn_Gamma_Avg_at_Depth_X(300.0 + 1e-7 * h); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(g, 13.0 / 300.0, 1e-9);
    const Captured out = Capture([&] { korva::fn_Gamma_Avg_at_Depth_X(306.0); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 115);
    // 306 in = 25.5 ft; the runtime file has the block first with "feet.".
    EXPECT_NE(Find_Line(out.runtime, "Problem:  The value for a pile nodal depth is 25.5000 feet."), -1);
    EXPECT_NE(Find_Line(out.report, "Problem:  The value for a pile nodal depth is 25.5000 ft"), -1);
}

// Strengths 1 -> 3 over 0..100 and 5 over 100..300:
//   at 200: (2 x 100 + 5 x 100) / 200 = 3.5
TEST(ProfileLookups, AverageStrengthIntegratesTheWholeColumn) {
    Set_Two_Layers();
    EXPECT_DOUBLE_EQ(korva::fn_Cu_Avg_at_Depth_X(200.0), 3.5);
    EXPECT_DOUBLE_EQ(korva::fn_Cu_Avg_at_Depth_X(50.0), 1.5);
    const Captured out = Capture([] { korva::fn_Cu_Avg_at_Depth_X(310.0); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 103);
    EXPECT_NE(Find_Line(out.report, "          This depth is   1.0000E+01 below the deepest extent of the "), -1);
}

TEST(ProfileLookups, FrictionAngleBelowTheDataIsInputError4) {
    Set_Two_Layers();
    Set_Column(korva::soil_property_profiles.SoilPhi, 30.0, 30.0, 30.0, 30.0);
    double phi = -1.0;
    const Captured out = Capture([&] { phi = korva::fn_Phi_at_Depth_X(306.0); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 104);
    EXPECT_EQ(phi, 0.0);
    EXPECT_NE(Find_Line(out.report, "Problem:  The value for a pile station depth is 25.500 feet."), -1);
    EXPECT_NE(Find_Line(out.runtime, "Problem:  The value for a pile station depth is 25.500 feet"), -1);
    EXPECT_NE(Find_Line(out.report, "An error was detected that is related to an incompatibility                 "),
              -1);
}

}  // namespace

namespace {

using namespace korva_test;

// Movement profile 0 with points (10, 1.0), (20, 3.0), (20, 5.0), (30, 1.0):
// a step at 20. Nodes every 5 from 0 to 35.
TEST(SoilMovementAtNodes, InterpolatesInsideTheProfileAndIsZeroOutside) {
    Reset_Soil_Records(1);
    korva::Soil_Movement_Data& S = korva::soil_movement_data;
    const double x[] = {10.0, 20.0, 20.0, 30.0}, s[] = {1.0, 3.0, 5.0, 1.0};
    for (int j = 1; j <= 4; ++j) {
        S.XSoilMovement(j, 0) = x[j - 1];
        S.SoilMovement(j, 0) = s[j - 1];
    }
    S.i_NumSoilMovementPoints(0) = 4;
    Set_Nodes({0.0, 5.0, 10.0, 15.0, 20.0, 25.0, 30.0, 35.0}, {0, 0, 0, 0, 0, 0, 0, 0});
    S.SoilMovementAtNode.fill(-7.0);
    korva::Compute_Soil_Movement_at_Nodes(8, 0);
    const double expected[] = {0.0, 0.0, 1.0, 2.0, 3.0, 3.0, 1.0, 0.0};
    for (int i = 1; i <= 8; ++i) EXPECT_DOUBLE_EQ(S.SoilMovementAtNode(i), expected[i - 1]) << "node " << i;
}

// Two points at one depth: a node at that depth, reached from the interval
// whose ends coincide, takes their mean.
TEST(SoilMovementAtNodes, TwoPointsAtOneDepthGiveTheirMean) {
    Reset_Soil_Records(1);
    korva::Soil_Movement_Data& S = korva::soil_movement_data;
    const double x[] = {20.0, 20.0, 30.0}, s[] = {3.0, 5.0, 1.0};
    for (int j = 1; j <= 3; ++j) {
        S.XSoilMovement(j, 2) = x[j - 1];
        S.SoilMovement(j, 2) = s[j - 1];
    }
    S.i_NumSoilMovementPoints(2) = 3;
    Set_Nodes({20.0, 25.0}, {0, 0});
    korva::Compute_Soil_Movement_at_Nodes(2, 2);
    EXPECT_DOUBLE_EQ(S.SoilMovementAtNode(1), 4.0);
    EXPECT_DOUBLE_EQ(S.SoilMovementAtNode(2), 3.0);
}

// One layer from 10 to 100 below the pile head: the nodes above the ground
// belong to no layer, the layer takes the first node at or below its top
// and every node down to the last.
TEST(NodesToLayers, SingleLayerStartsAtTheFirstNodeInTheGround) {
    Reset_Soil_Records(1);
    Layer_Values v;
    v.code = 1;
    v.top = 10.0;
    v.bottom = 100.0;
    Set_Layer(1, v);
    Set_Nodes({0.0, 5.0, 10.0, 50.0, 100.0}, {0, 0, 0, 0, 0});
    korva::soil_layers.i_TopNodeInLayer(2) = 9;  // left from an earlier mesh
    korva::Assign_Nodes_To_Layers(5);
    EXPECT_EQ(korva::soil_layers.i_TopNodeInLayer(1), 3);
    EXPECT_EQ(korva::soil_layers.i_BottomNodeInLayer(1), 5);
    EXPECT_EQ(korva::soil_layers.i_TopNodeInLayer(2), 0);
}

// Layer depths are vertical. On a pile battered so that cos = 0.99, the node
// 10 along the pile lies at 9.9 and so still in the upper layer; the node
// 10.2 along lies at 10.098, in the lower one.
TEST(NodesToLayers, BatteredPileNodesGoByTheirVerticalDepth) {
    Reset_Soil_Records(1);
    Layer_Values upper;
    upper.top = 0.0;
    upper.bottom = 10.0;
    Set_Layer(1, upper);
    Layer_Values lower;
    lower.code = 4;
    lower.top = 10.0;
    lower.bottom = 20.0;
    Set_Layer(2, lower);
    Set_Nodes({0.0, 5.0, 10.0, 10.2, 15.0}, {0, 0, 0, 0, 0});
    for (int i = 1; i <= 5; ++i) korva::pile_node_arrays.XVerticalAtNode(i) = 0.99 * korva::pile_node_arrays.XAtNode(i);
    korva::Assign_Nodes_To_Layers(5);
    EXPECT_EQ(korva::soil_layers.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(korva::soil_layers.i_BottomNodeInLayer(1), 3);
    EXPECT_EQ(korva::soil_layers.i_TopNodeInLayer(2), 4);
    EXPECT_EQ(korva::soil_layers.i_BottomNodeInLayer(2), 5);
}

}  // namespace
