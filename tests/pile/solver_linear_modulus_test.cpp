// A long elastic pile in soil whose modulus grows linearly with depth,
// Es = nh x, against the non-dimensional coefficients of Matlock and Reese.
// With T = (EI / nh)^(1/5) and z = x / T the free-head solution is
//   y(0) = Ay V T^3 / EI + By M T^2 / EI,  slope(0) = As V T^2 / EI + Bs M T / EI,
//   M(x) = Am V T (shear alone),
// with, for a long pile (z at the tip 5 or more), the published values
//   Ay = 2.435, By = 1.623, As = -1.623, Bs = -1.750, largest Am = 0.772.
// Fixed head (zero slope) under a shear: y(0) = Fy V T^3 / EI, Fy = 0.93, and
// a head moment of -0.93 V T.
//
// The reference is an independent solution of the non-dimensional equation
// Y'''' + z Y = 0 (fourth-order Runge-Kutta, step 0.001, tip at z = 10 with
// zero moment and shear there): Ay = 2.4292, As = -By = -1.6194,
// Bs = -1.7468. The published values came from finite differences with
// increments of T / 10 and lie 0.2 to 0.3 percent away; the solver with that
// increment reproduces them. Against the reference the solver is second
// order: its error is c (h / T)^2 with c about 0.25 to 0.6; the tolerance
// allows (h / T)^2.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "pile/node_results.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

using State = std::array<double, 4>;  // Y, Y', Y'', Y'''

State Derivative(double z, const State& s) { return {s[1], s[2], s[3], -z * s[0]}; }

// Integrates from the head to z_tip; records the largest |Y''| on the way.
State Integrate(State s, double z_tip, double* max_curvature = nullptr) {
    const double dz = 0.001;
    const int steps = static_cast<int>(std::lround(z_tip / dz));
    double z = 0.0;
    for (int k = 0; k < steps; ++k) {
        const State k1 = Derivative(z, s);
        State t;
        for (int j = 0; j < 4; ++j) t[j] = s[j] + 0.5 * dz * k1[j];
        const State k2 = Derivative(z + 0.5 * dz, t);
        for (int j = 0; j < 4; ++j) t[j] = s[j] + 0.5 * dz * k2[j];
        const State k3 = Derivative(z + 0.5 * dz, t);
        for (int j = 0; j < 4; ++j) t[j] = s[j] + dz * k3[j];
        const State k4 = Derivative(z + dz, t);
        for (int j = 0; j < 4; ++j) s[j] += dz / 6.0 * (k1[j] + 2.0 * k2[j] + 2.0 * k3[j] + k4[j]);
        z += dz;
        if (max_curvature && std::fabs(s[2]) > std::fabs(*max_curvature)) *max_curvature = s[2];
    }
    return s;
}

struct Coefficients {
    double y, slope, max_moment, head_moment;
};

// Head values of the non-dimensional pile for given Y''(0) and Y'''(0) and
// one more head condition: free (`fixed` false: Y''(0) given) or fixed
// (Y'(0) = 0, Y'''(0) given). The two unknown head values follow from zero
// moment and shear at the tip, by superposition of unit solutions.
Coefficients Reference(double curvature0, double shear0, bool fixed) {
    const double z_tip = 10.0;
    // Known part and the two unknown unit parts.
    State known{0, 0, fixed ? 0.0 : curvature0, shear0};
    State unit_a{1, 0, 0, 0};
    State unit_b = fixed ? State{0, 0, 1, 0} : State{0, 1, 0, 0};
    const State ek = Integrate(known, z_tip), ea = Integrate(unit_a, z_tip), eb = Integrate(unit_b, z_tip);
    // Solve a ea + b eb = -ek in the moment and shear rows at the tip.
    const double det = ea[2] * eb[3] - ea[3] * eb[2];
    const double a = (-ek[2] * eb[3] + ek[3] * eb[2]) / det;
    const double b = (-ea[2] * ek[3] + ea[3] * ek[2]) / det;
    State head{a, fixed ? 0.0 : b, fixed ? b : curvature0, shear0};
    double max_curvature = head[2];
    Integrate(head, z_tip, &max_curvature);
    return {head[0], head[1], max_curvature, head[2]};
}

// The published values were obtained by finite differences with increments
// of T / 10; the exact solution lies 0.2 to 0.3 percent from them (0.1^2
// times a constant of order 0.25, as measured for the solver below).
TEST(Solver_Linear_Modulus, ReferenceSolutionIsNearPublishedCoefficients) {
    const Coefficients shear = Reference(0.0, 1.0, false);
    EXPECT_NEAR(shear.y, 2.435, 0.004 * 2.435);
    EXPECT_NEAR(shear.slope, -1.623, 0.004 * 1.623);
    EXPECT_NEAR(shear.max_moment, 0.772, 0.004 * 0.772);
    const Coefficients moment = Reference(1.0, 0.0, false);
    EXPECT_NEAR(moment.y, 1.623, 0.004 * 1.623);
    EXPECT_NEAR(moment.slope, -1.750, 0.004 * 1.750);
    // Reciprocity: the deflection under a unit moment equals minus the slope
    // under a unit shear.
    EXPECT_NEAR(moment.y, -shear.slope, 1e-9);
    const Coefficients fixed = Reference(0.0, 1.0, true);
    EXPECT_NEAR(fixed.y, 0.93, 0.005);
    EXPECT_NEAR(fixed.head_moment, -0.93, 0.005);
}

constexpr double kEI = 4.0e10;
constexpr double kNh = 50.0;  // modulus per depth: lb/in^2 per inch
const double kT = std::pow(kEI / kNh, 0.2);

struct Pile_Result {
    double y, slope, max_moment, head_moment;
};

Pile_Result Solve(int increments, int head_type, double V, double M) {
    Reset_Solver_Records(0);
    Build_Uniform_Pile(10.0 * kT, increments, kEI);
    Set_Moduli([](double x) { return kNh * x; });
    Pile_Case_Scalars& pc = pile_case_scalars;
    pc.i_Type_BC = head_type;
    pc.BCShear = V;
    if (head_type == 1) pc.BCMoment = M;
    Solve_Once();
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    double max_moment = 0.0;
    for (int i = 1; i <= pc.i_NumNodes; ++i) {
        Compute_Node_Results(i);
        if (std::fabs(node_result_scalars.NodeMoment) > std::fabs(max_moment))
            max_moment = node_result_scalars.NodeMoment;
    }
    return {pile_node_arrays.YAtNode(1), node_result_scalars.HeadSlope, max_moment, pile_node_arrays.MomentAtNode(1)};
}

TEST(Solver_Linear_Modulus, FreeHeadMatchesCoefficients) {
    const int n = 200;
    const double tol = (10.0 / n) * (10.0 / n);  // (h / T)^2
    const double V = 20000.0, M = 1.0e6;
    const Coefficients cs = Reference(0.0, 1.0, false), cm = Reference(1.0, 0.0, false);
    const double T = kT;

    const Pile_Result shear = Solve(n, 1, V, 0.0);
    EXPECT_NEAR(shear.y / (V * T * T * T / kEI), cs.y, tol * cs.y);
    EXPECT_NEAR(shear.slope / (V * T * T / kEI), cs.slope, tol * std::fabs(cs.slope));
    EXPECT_NEAR(shear.max_moment / (V * T), cs.max_moment, tol * cs.max_moment);

    const Pile_Result moment = Solve(n, 1, 0.0, M);
    EXPECT_NEAR(moment.y / (M * T * T / kEI), cm.y, tol * cm.y);
    EXPECT_NEAR(moment.slope / (M * T / kEI), cm.slope, tol * std::fabs(cm.slope));
}

TEST(Solver_Linear_Modulus, FixedHeadMatchesCoefficients) {
    const int n = 200;
    const double tol = (10.0 / n) * (10.0 / n);
    const double V = 20000.0;
    const Coefficients cf = Reference(0.0, 1.0, true);
    const Pile_Result fixed = Solve(n, 2, V, 0.0);
    EXPECT_NEAR(fixed.y / (V * kT * kT * kT / kEI), cf.y, tol * cf.y);
    EXPECT_NEAR(fixed.head_moment / (V * kT), cf.head_moment, tol * std::fabs(cf.head_moment));
    EXPECT_NEAR(fixed.slope, 0.0, 1e-12);
}


// With the increment of the published tables, T / 10, the solver reproduces
// them to the digits printed.
TEST(Solver_Linear_Modulus, IncrementOfPublishedTablesReproducesThem) {
    const int n = 100;  // h = T / 10 over a pile of 10 T
    const Pile_Result shear = Solve(n, 1, 1.0, 0.0);
    const Pile_Result moment = Solve(n, 1, 0.0, 1.0);
    const double T = kT;
    EXPECT_NEAR(shear.y / (T * T * T / kEI), 2.435, 0.001);
    EXPECT_NEAR(shear.slope / (T * T / kEI), -1.623, 0.001);
    EXPECT_NEAR(shear.max_moment / T, 0.772, 0.002);
    EXPECT_NEAR(moment.y / (T * T / kEI), 1.623, 0.001);
    EXPECT_NEAR(moment.slope / (T / kEI), -1.750, 0.001);
}

// Against the exact solution the error falls fourfold when h is halved.
TEST(Solver_Linear_Modulus, HalvingTheIncrementQuartersTheError) {
    const double exact = Reference(0.0, 1.0, false).y;
    const double scale = kT * kT * kT / kEI;
    const double coarse = Solve(100, 1, 1.0, 0.0).y / scale - exact;
    const double fine = Solve(200, 1, 1.0, 0.0).y / scale - exact;
    EXPECT_GT(coarse / fine, 3.5);
    EXPECT_LT(coarse / fine, 4.5);
}

}  // namespace
