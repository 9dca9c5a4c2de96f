#include "pile/pile_solver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"

namespace korva {

constinit Pile_Solver_Work pile_solver_work;

namespace {

double Tip_Shear_From_Curve(double previous, double tip_deflection) {
    const Tip_Shear_Curve& curve = tip_shear_curve;
    const int n = curve.i_NumTipShearPoints;
    const double m = std::fabs(tip_deflection);
    double shear = 0.0;
    if (m > curve.TipShearDisp(n)) {
        shear = curve.TipShearForce(n);
    } else if (n > 1) {
        for (int j = 2; j <= n; ++j) {
            if (m <= curve.TipShearDisp(j)) {
                const double d1 = curve.TipShearDisp(j - 1), d2 = curve.TipShearDisp(j);
                const double f1 = curve.TipShearForce(j - 1), f2 = curve.TipShearForce(j);
                shear = f1 + (m - d1) * (f2 - f1) / (d2 - d1);
                break;
            }
        }
    } else {
        // One point and the tip within its displacement: the curve gives no
        // value, the previous pass's shear stays as it was (already signed).
        return previous;
    }
    if (tip_deflection < 0.0) shear = -shear;
    return shear;
}

// A pivot this small leaves the equations without a usable solution.
bool Small_Pivot(double pivot) { return std::fabs(pivot) < 1e-50; }

// Elimination from the tip up: every deflection in terms of the two above it.
// Returns the node whose pivot D vanished, or 0.
int Eliminate_From_Tip(int N, double h, double P) {
    Pile_Solver_Work& w = pile_solver_work;
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    const auto& R = nodes.EIAtNode;
    const auto& k = nodes.EsAtNode;
    const auto& q = nodes.EquivLoadAtNode;
    const double F4 = h * h * h * h;
    const double h3 = h * h * h;
    const double Vt = iteration_state.PileTipShear;

    const double S = R(N) + R(N - 1);
    w.D(N) = k(N) * F4 + S - 2.0 * P;
    if (Small_Pivot(w.D(N))) return N;
    w.A(N) = S / w.D(N);
    w.B(N) = 2.0 * (S - P) / w.D(N);
    w.C(N) = q(N) * F4 / w.D(N);
    w.E(N) = -2.0 * Vt * h3 / w.D(N);

    {
        const int i = N - 1;
        const double Ri = R(i), Rm = R(i - 1);
        const double G = 2.0 * Ri - P;
        const double D = 4.0 * Ri + Rm + k(i) * F4 - 2.0 * P - w.B(N) * G;
        w.D(i) = D;
        if (Small_Pivot(D)) return i;
        w.A(i) = Rm / D;
        w.B(i) = (2.0 * Rm + 2.0 * Ri - P - w.A(N) * G) / D;
        w.C(i) = (q(i) * F4 + w.C(N) * G) / D;
        w.E(i) = w.E(N) * G / D;
    }

    for (int i = N - 2; i >= 1; --i) {
        const double Ri = R(i);
        const double Rm = (i == 1) ? R(1) : R(i - 1);  // the stiffness above the head is the head's
        const double Rp = R(i + 1);
        const double A1 = w.A(i + 1), B1 = w.B(i + 1), C1 = w.C(i + 1), E1 = w.E(i + 1);
        const double A2 = w.A(i + 2), B2 = w.B(i + 2), C2 = w.C(i + 2), E2 = w.E(i + 2);
        const double G = 2.0 * Ri - P + (2.0 - B2) * Rp;
        const double D = (2.0 * Ri - P) * (2.0 - B1) + k(i) * F4 + Rm + (1.0 - A2 - B1 * (2.0 - B2)) * Rp;
        w.D(i) = D;
        if (Small_Pivot(D)) return i;
        w.A(i) = Rm / D;
        w.B(i) = (2.0 * Ri + 2.0 * Rm - P - A1 * G) / D;
        w.C(i) = (q(i) * F4 + C1 * G - C2 * Rp) / D;
        w.E(i) = (E1 * G - E2 * Rp) / D;
    }
    return 0;
}

struct Head_Values {
    double y1, y2, y0, ym1;
};

void Report_Small_Pivot(int node, double pivot, const Array2<double, 5, 5>& A, const Array1<double, 5>& b,
                        const Array1<double, 5>& x);

// Returns false when the head system could not be solved.
bool Solve_Head(double h, double P, Head_Values& out) {
    Pile_Solver_Work& w = pile_solver_work;
    const Pile_Case_Scalars& pc = pile_case_scalars;
    const double R1 = pile_node_arrays.EIAtNode(1);
    const double H = h * h;
    auto& M = w.HeadMatrix;
    auto& b = w.HeadRhs;
    auto& x = w.HeadSolution;
    M.fill(0.0);
    b.fill(0.0);
    x.fill(0.0);

    switch (pc.i_Type_BC) {
        case 4: {
            // x = (y2, y1, y0, y-1)
            M(1, 1) = 1.0;
            M(1, 2) = -2.0;
            M(1, 3) = 1.0;
            b(1) = pc.BCMoment * H / R1;
            M(2, 2) = 1.0;
            b(2) = pc.BCDeflection;
            M(3, 1) = 1.0;
            M(3, 2) = -w.B(2);
            M(3, 3) = w.A(2);
            b(3) = w.C(2) + w.E(2);
            M(4, 2) = 1.0;
            M(4, 3) = -w.B(1);
            M(4, 4) = w.A(1);
            b(4) = w.C(1) + w.E(1);
            Gauss_Solve_Head_Equations(M, b, x, 4);
            if (run_state.i_ErrorNumber > 0) return false;
            out = {x(2), x(1), x(3), x(4)};
            return true;
        }
        case 5: {
            const double yt = pc.BCDeflection, S = pc.BCSlope;
            // The closed form divides by these two; both vanish only when the
            // pile has lost its stiffness at the head.
            if (Small_Pivot(1.0 + w.A(2))) {
                Report_Small_Pivot(2, 1.0 + w.A(2), M, b, x);
                return false;
            }
            if (Small_Pivot(w.A(1))) {
                Report_Small_Pivot(1, w.A(1), M, b, x);
                return false;
            }
            out.y1 = yt;
            out.y2 = (w.C(2) + w.E(2) + w.B(2) * yt + 2.0 * h * S * w.A(2)) / (1.0 + w.A(2));
            out.y0 = out.y2 - 2.0 * h * S;
            out.ym1 = (w.C(1) + w.E(1) + w.B(1) * out.y0 - yt) / w.A(1);
            return true;
        }
        default: {
            // Types 1, 2 and 3: x = (y3, y2, y1, y0, y-1)
            const double c = 2.0 - P / R1;
            M(1, 1) = 1.0;
            M(1, 2) = -c;
            M(1, 4) = c;
            M(1, 5) = -1.0;
            b(1) = 2.0 * pc.BCShear * h * h * h / R1;
            M(2, 1) = 1.0;
            M(2, 2) = -w.B(3);
            M(2, 3) = w.A(3);
            b(2) = w.C(3) + w.E(3);
            M(3, 2) = 1.0;
            M(3, 3) = -w.B(2);
            M(3, 4) = w.A(2);
            b(3) = w.C(2) + w.E(2);
            if (pc.i_Type_BC == 2) {
                M(4, 2) = 1.0;
                M(4, 4) = -1.0;
                b(4) = 2.0 * h * pc.BCSlope;
            } else if (pc.i_Type_BC == 3) {
                const double r = h * pc.BCRotStiffness / (2.0 * R1);
                M(4, 2) = 1.0 - r;
                M(4, 3) = -2.0;
                M(4, 4) = 1.0 + r;
                b(4) = 0.0;
            } else {
                M(4, 2) = 1.0;
                M(4, 3) = -2.0;
                M(4, 4) = 1.0;
                b(4) = pc.BCMoment * H / R1;
            }
            M(5, 3) = 1.0;
            M(5, 4) = -w.B(1);
            M(5, 5) = w.A(1);
            b(5) = w.C(1) + w.E(1);
            Gauss_Solve_Head_Equations(M, b, x, 5);
            if (run_state.i_ErrorNumber > 0) return false;
            out = {x(3), x(2), x(4), x(5)};
            return true;
        }
    }
}

// The solver's matrix and vectors after the block of runtime error 11, on
// the file being written.
void Write_Small_Pivot_Dump(const Array2<double, 5, 5>& A, const Array1<double, 5>& b, const Array1<double, 5>& x,
                            bool report) {
    void (*write_line)(const std::string&) = report ? Write_Text_Line : Write_Runtime_Line;
    write_line("[A] matrix ");
    write_line("");
    for (int i = 1; i <= 5; ++i) {
        std::string row;
        for (int j = 1; j <= 5; ++j)
            row += "A[" + Format_I0(i) + "," + Format_I0(j) + "] = " + Report_ES(A(i, j), 12, 4) + Blanks(5);
        write_line(row);
    }
    write_line("");
    write_line("");
    write_line("{b} vector ");
    write_line("");
    for (int i = 1; i <= 5; ++i) write_line("b{" + Format_I0(i) + "} = " + Report_ES(b(i), 12, 4));
    write_line("");
    write_line("");
    write_line("{x} vector ");
    write_line("");
    for (int i = 1; i <= 5; ++i) write_line("x{" + Format_I0(i) + "} = " + Report_ES(x(i), 12, 4));
}

void Report_Small_Pivot(int node, double pivot, const Array2<double, 5, 5>& A, const Array1<double, 5>& b,
                        const Array1<double, 5>& x) {
    Write_Message_With(Msg::small_pivot, {{"node", Format_I0(node)}, {"pivot", Report_ES(pivot, 12, 5)}},
                       [&](int, bool report) { Write_Small_Pivot_Dump(A, b, x, report); });
    Report_Message_Error(Msg::small_pivot);
}

// A pile model the equations cannot be built from: reported as a failed
// solution, on the report and the runtime-message file, and the run ends.
void Report_Unsolvable_Model(Msg id, Message_Fields fields = {}) {
    Write_Message(id, fields);
    Report_Message_Error(id);
}

// Displacements of the tip shear curve must rise from point to point, or the
// lookup would divide by a zero step; a curve without points has no lookup.
bool Tip_Shear_Curve_Usable() {
    const Tip_Shear_Curve& curve = tip_shear_curve;
    const int n = curve.i_NumTipShearPoints;
    if (n < 1 || n > Array1<double, 50>::size()) return false;
    for (int j = 2; j <= n; ++j)
        if (!(curve.TipShearDisp(j) > curve.TipShearDisp(j - 1))) return false;
    return true;
}

// Returns the first node without bending stiffness, or 0.
int Node_Without_Stiffness(int N) {
    const auto& R = pile_node_arrays.EIAtNode;
    for (int i = 1; i <= N; ++i)
        if (R(i) == 0.0) return i;
    return 0;
}

}  // namespace

bool Pile_Model_Can_Be_Built() {
    const int N = std::clamp(pile_case_scalars.i_NumNodes, 0, kMaxNodeSlots);
    return Node_Without_Stiffness(N) == 0 && (!option_flags.UseTipShear || Tip_Shear_Curve_Usable());
}

void Gauss_Solve_Head_Equations(Array2<double, 5, 5>& A, Array1<double, 5>& b, Array1<double, 5>& x, int n) {
    for (int k = 1; k <= n; ++k) {
        // The last pivot is tested as well: dividing by it would only hand
        // an infinite deflection to the iteration.
        if (Small_Pivot(A(k, k))) {
            Report_Small_Pivot(k, A(k, k), A, b, x);
            return;
        }
        for (int i = k + 1; i <= n; ++i) {
            if (A(i, k) == 0.0) continue;
            const double f = A(i, k) / A(k, k);
            for (int j = k + 1; j <= n; ++j) A(i, j) -= f * A(k, j);
            b(i) -= f * b(k);
        }
    }
    x(n) = b(n) / A(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double sum = b(i);
        for (int j = i + 1; j <= n; ++j) sum -= A(i, j) * x(j);
        x(i) = sum / A(i, i);
    }
}

void Solve_Pile_Deflections(int pass) {
    Pile_Node_Arrays& nodes = pile_node_arrays;
    Iteration_State& it = iteration_state;
    const Pile_Case_Scalars& pc = pile_case_scalars;
    const int N = pc.i_NumNodes;
    // The head system needs nodes 1 to 3 and the slot below the tip.
    if (N < 3 || N > kMaxNodeSlots - 1) return;
    const double h = pc.IncrementLength;
    const double P = pc.CurrentAxialLoad * h * h;

    nodes.EIAtNode(2) = nodes.EIAtNode(1);
    if (pass == 1) it.dYmaxPrevious = 0.0;

    if (const int node = Node_Without_Stiffness(N); node > 0) {
        Report_Unsolvable_Model(Msg::zero_bending_stiffness, {{"node", Format_I0(node)}});
        return;
    }
    if (option_flags.UseTipShear) {
        if (!Tip_Shear_Curve_Usable()) {
            Report_Unsolvable_Model(Msg::unusable_tip_shear_curve);
            return;
        }
        it.PileTipShear = Tip_Shear_From_Curve(it.PileTipShear, nodes.YAtNode(N));
    } else {
        it.PileTipShear = 0.0;
    }

    if (const int node = Eliminate_From_Tip(N, h, P); node > 0) {
        Pile_Solver_Work& w = pile_solver_work;
        w.HeadMatrix.fill(0.0);
        w.HeadRhs.fill(0.0);
        w.HeadSolution.fill(0.0);
        Report_Small_Pivot(node, w.D(node), w.HeadMatrix, w.HeadRhs, w.HeadSolution);
        return;
    }

    Head_Values head{};
    if (!Solve_Head(h, P, head)) return;

    auto& y = nodes.YAtNode;
    const Pile_Solver_Work& w = pile_solver_work;
    double dYmax = std::fabs(y(1) - head.y1);
    const double d2 = std::fabs(y(2) - head.y2);
    if (d2 > dYmax) dYmax = d2;
    int node_of_max = 2;
    bool any_nan = std::isnan(head.y1) || std::isnan(head.y2);
    y(1) = head.y1;
    y(2) = head.y2;
    it.YAboveHead1 = head.y0;
    it.YAboveHead2 = head.ym1;

    for (int i = 3; i <= N; ++i) {
        const double yi = w.C(i) + w.E(i) + w.B(i) * y(i - 1) - w.A(i) * y(i - 2);
        const double change = std::fabs(y(i) - yi);
        if (change > dYmax) {
            dYmax = change;
            node_of_max = i;
        }
        if (std::isnan(yi)) any_nan = true;
        y(i) = yi;
    }
    // A not-a-number deflection anywhere must fail the case, not converge
    // quietly because it never compares greater than the largest change.
    if (any_nan) dYmax = std::nan("");

    it.dYmax = dYmax;
    it.i_NodeOfdYmax = node_of_max;
    it.DeltadYmax = std::fabs(dYmax - it.dYmaxPrevious);
    it.dYmaxPrevious = dYmax;
    y(N + 1) = 2.0 * y(N) - y(N - 1);
}

}  // namespace korva
