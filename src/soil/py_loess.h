#pragma once
// The loess curve as pure functions of its values, and the two loess factors
// the p-y generator and the layering integral share.

namespace korva {

// Reduction of the cone resistance near the pile head, at the depth x along
// the pile from the head, for a pile of width b: 0.5 at the head, rising
// linearly and never above 1.
double Loess_Near_Top_Factor(double x, double b);

// Number of load cycles N used by the loess curve: a stored count below one
// in magnitude (a static run stores 0) counts as one load application.
double Loess_Cycles(double stored_count);

// The criterion holds for 1 to 10 cycles: a stored count beyond 10.1 in
// magnitude stops it (Input Data Error 70).
bool Loess_Cycles_Out_Of_Range(double stored_count);

// The hyperbolic curve p = Ei y / (1 + r (1 + 0.1 e^-r)), r = y / C.
struct Loess_Curve {
    double Ei = 0.0;  // initial slope, pu / C
    double C = 0.0;   // reference deflection
};

// One curve from the cone resistance qc at the depth: reduced near the head
// (x the depth along the pile), pu0 = 0.409 qc, pu = pu0 b / (1 + 0.24 ln N).
struct Loess_Values {
    double qc = 0.0;  // after the reduction near the head
    bool near_top = false;
    double pu0 = 0.0;
    double pu = 0.0;
    Loess_Curve curve;
};
Loess_Values Build_Loess_Curve(double qc, double x, double b, double stored_cycles, int units);

double Loess_p(const Loess_Curve& k, double y);
// p(y) / y, finite at y = 0 where it is the initial slope.
double Loess_Secant(const Loess_Curve& k, double y);
// Deflection of printed point j, 1 to 17: fixed multiples of C from 0 to 50.
double Loess_Deflection(const Loess_Curve& k, int j);

}  // namespace korva
