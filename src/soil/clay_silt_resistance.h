#pragma once
// Ultimate lateral resistance per unit length of the clay and cemented-silt
// p-y criteria. The generators and the layering correction (integrals and
// equivalent-depth marches) call the same functions, so a curve and the
// equivalent depth it is read at always rest on the same resistance.
#include "soil/layering_correction.h"

namespace korva {

// Matlock's shallow resistance c b (3 + gamma z / c + J z / b), multiplied
// out so that a zero strength gives zero rather than not-a-number.
double Matlock_Shallow_Resistance(double c, double gamma, double J, double b, double z);
// The smaller of the shallow resistance times the sloping-ground factor F and
// the flow-around limit 9 c b (soft clays; stiff clay without free water with
// J = 0.5).
double Matlock_Ultimate_Resistance(double c, double gamma, double J, double b, double z, double F);

// Stiff clay with free water: pct from the average strength ca above the
// depth, pcd from the strength c at the depth, the coefficients As and Ac at
// z / b, and the residual resistances of the static and cyclic curves.
struct Stiff_Clay_Free_Water_Resistance {
    double pct = 0.0;  // shallow, with the sloping-ground factor
    double pcd = 0.0;  // 11 c b
    double pc = 0.0;
    double As = 0.0;
    double Ac = 0.0;
    double pu_static = 0.0;
    double pu_cyclic = 0.0;
};
Stiff_Clay_Free_Water_Resistance Stiff_Clay_Free_Water_Ultimate(double ca, double c, double gamma, double b, double z,
                                                                double F);

// Cemented silt, frictional part: the sand wedge (with the sloping-ground
// active coefficient Ka_slope and the wedge factor F = 1 +- tan(T) tan(beta),
// t = tan(T) tan(beta); F = 1, t = 0 on level ground) and the flow-around
// value. The factor gamma z_front stands in front of the wedge, H inside its
// brackets and in the A and B coefficients; the flow-around term uses z_deep.
// The ultimate resistance is Pu = A min(Pst, Psd); cohesion plays no part.
struct Cemented_Silt_Resistance {
    double Pst = 0.0;
    double Psd = 0.0;
    double Pu_phi = 0.0;
    double A = 0.0;
    double B = 0.0;
    double Pu = 0.0;
};
Cemented_Silt_Resistance Cemented_Silt_Ultimate(const Sand_Wedge& w, double Ka_slope, double gamma, double b,
                                                double z_front, double H, double z_deep, double t, double F,
                                                bool cyclic);

}  // namespace korva
