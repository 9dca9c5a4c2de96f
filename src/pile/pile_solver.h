#pragma once
// One finite-difference pass over the pile: elimination from the tip up, a
// small dense system for the head, back substitution down the pile.
#include "common/array.h"
#include "records/pile_records.h"

namespace korva {

// Coefficients of y(i) = C(i) + E(i) + B(i) y(i-1) - A(i) y(i-2), kept between
// calls but meaningful only within one pass.
struct Pile_Solver_Work {
    Array1<double, kMaxNodeSlots> D;
    Array1<double, kMaxNodeSlots> A;
    Array1<double, kMaxNodeSlots> B;
    Array1<double, kMaxNodeSlots> C;
    Array1<double, kMaxNodeSlots> E;
    Array2<double, 5, 5> HeadMatrix;
    Array1<double, 5> HeadRhs;
    Array1<double, 5> HeadSolution;
};
extern Pile_Solver_Work pile_solver_work;

// Whether the pile equations can be built for the current case: every node
// has bending stiffness and, with UseTipShear, the tip's shear curve has
// points the solver can use. Where they cannot, a runtime error 11 concerns
// the pile model, not the case's loads.
bool Pile_Model_Can_Be_Built();

// `pass` is the caller's iteration counter; pass 1 starts a new case.
void Solve_Pile_Deflections(int pass);

// Gauss elimination without pivoting on the first n (4 or 5) equations; A and
// b are overwritten. A small pivot is reported as Runtime Error 11.
void Gauss_Solve_Head_Equations(Array2<double, 5, 5>& A, Array1<double, 5>& b, Array1<double, 5>& x, int n);

}  // namespace korva
