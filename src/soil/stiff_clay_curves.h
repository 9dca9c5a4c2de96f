#pragma once
// The curves of the two stiff clay criteria as pure functions of their
// values: built once per depth and side, then p(y) at any deflection and the
// deflections of the 17 printed points.
#include "soil/clay_silt_resistance.h"

namespace korva {

// Stiff clay below free water (Reese, Cox and Koop): the resistances at the
// depth and the initial slope k z0 that caps the curve.
struct Stiff_Clay_Free_Water_Curve {
    Stiff_Clay_Free_Water_Resistance r;
    double y50 = 0.0;
    double Es0 = 0.0;
    bool cyclic = false;
};

// ca the average strength above the depth, c the strength at it, z the
// equivalent depth (resistance) and z0 the depth below the ground (initial
// slope), F the sloping-ground factor (1 on level ground).
Stiff_Clay_Free_Water_Curve Build_Stiff_Clay_Free_Water_Curve(double c, double ca, double gamma, double b, double z,
                                                              double z0, double k, double eps50, double F, bool cyclic);
double Stiff_Clay_Free_Water_p(const Stiff_Clay_Free_Water_Curve& k, double y);
// Deflection of printed point j, 1 to 17: half steps of As y50 to 6 As y50,
// then 10, 14, 18 and 19 As y50 (static); steps of 0.05 yp to 0.6 yp, then
// 1.0, 1.4, 1.8 and 1.9 yp (cyclic).
double Stiff_Clay_Free_Water_Deflection(const Stiff_Clay_Free_Water_Curve& k, int j);
// The secant modulus at the deflection y on the curve, with the multipliers;
// k z0 without them below 1e-14.
double Stiff_Clay_Free_Water_Modulus(const Stiff_Clay_Free_Water_Curve& k, double y, double pm, double ym);

// Stiff clay above the water table (Welch and Reese), with or without the
// initial slope k z0 of the variant with k.
struct Stiff_Clay_No_Free_Water_Curve {
    double pct = 0.0;  // shallow resistance with the sloping-ground factor
    double pcd = 0.0;  // flow-around limit 9 c b
    double pu = 0.0;
    double y50 = 0.0;      // 2.5 eps50 b
    double stretch = 1.0;  // 1 + 0.6 log10 N
    double Es0 = 0.0;      // initial slope k z0; 0 when the criterion has none
    bool with_k = false;
    bool cyclic = false;
};

Stiff_Clay_No_Free_Water_Curve Build_Stiff_Clay_No_Free_Water_Curve(double c, double gamma, double b, double z,
                                                                    double z0, double k, double eps50, double F,
                                                                    double cycles, bool with_k, bool cyclic);
double Stiff_Clay_No_Free_Water_p(const Stiff_Clay_No_Free_Water_Curve& k, double y);
// Deflection of printed point j, 1 to 17: t^4 times the deflection where the
// curve reaches pu, t = (j - 1) / 15, then 1.25 times that deflection.
double Stiff_Clay_No_Free_Water_Deflection(const Stiff_Clay_No_Free_Water_Curve& k, int j);
// The secant modulus at the deflection y on the curve (the pile's relative
// deflection over ym), with the multipliers pm and ym: below 1e-14 the
// variant with k takes k z0 without multipliers; below 2e-5 b the criterion
// without k takes the static curve's secant at 2e-5 b.
double Stiff_Clay_No_Free_Water_Modulus(const Stiff_Clay_No_Free_Water_Curve& k, double y, double b, double pm,
                                        double ym);

}  // namespace korva
