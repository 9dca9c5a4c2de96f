#pragma once
// The p-y curve of fully liquefied sand after Rollins et al. (2005) at one
// depth, in the run's units, from plain values: no record of the run is read
// here and nothing is written.
#include "soil/sand_resistance.h"

namespace korva {

struct Liquefied_Sand_Input {
    double z = 0.0;      // depth below the ground surface, run's length unit
    double gamma = 0.0;  // average effective unit weight, run's unit
    double b = 0.0;      // pile width, run's length unit
    bool below_first_layer = false;
    bool us = false;  // US customary run (inches, lb/in); every other run in metres and kN/m
};

// y in inches (US customary) or metres, p in lb/in or kN/m.
struct Liquefied_Sand_Curve {
    Liquefied_Sand_Law law;
    double b_m = 0.0;  // width in metres
    double zn = 0.0;   // normalised depth, metres
    double mm_per_length = 1000.0;
    double force_factor = 1.0;
    double Yu = 0.0;  // where the law reaches its cap (150 mm when it never does)
    double Pcap = 0.0;
    bool us = false;
};

Liquefied_Sand_Curve Build_Liquefied_Sand_Curve(const Liquefied_Sand_Input& in);
double Liquefied_Sand_p(const Liquefied_Sand_Curve& c, double y);
// The j-th (1 to 17) printed point: even steps to Yu and 1.05 Yu on a capped
// curve, otherwise the fixed deflections of the law's own range.
void Liquefied_Sand_Point(const Liquefied_Sand_Curve& c, int j, double& y, double& p);
// The secant modulus pm p(y) / (ym y) at the deflection yr relative to the
// soil. The law starts with no stiffness at all, so a pile wholly in
// liquefied sand would have no soil on the first pass of a case: at no
// deflection the modulus is the secant to where the curve reaches its cap.
double Liquefied_Sand_Modulus(const Liquefied_Sand_Curve& c, double yr, double pm, double ym);

}  // namespace korva
