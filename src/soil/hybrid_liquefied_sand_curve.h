#pragma once
// The hybrid p-y curve of liquefied sand after Franke and Rollins (2013) at
// one depth, from plain values: at every deflection the lower of the
// dilative curve of liquefied sand and a soft-clay shaped curve of the
// sand's residual strength. No record of the run is read here and nothing is
// written.
#include "soil/sand_resistance.h"

namespace korva {

// The warning of a printed curve deeper than the published tests (6 m of
// normalised depth): kWarningHybridCurveTooDeep of the warning registry.
inline constexpr int kHybridCurveTooDeepWarning = -3090;

struct Hybrid_Liquefied_Sand_Input {
    double z = 0.0;      // depth below the ground surface, run's length unit
    double gamma = 0.0;  // average effective unit weight, run's unit
    double b = 0.0;      // pile width, run's length unit
    double eps50 = 0.0;  // as looked up: 0 or less takes the blow-count correlation
    Residual_Strength residual;
    bool below_first_layer = false;
    bool us = false;  // US customary run; every other run in metres and kN/m
};

// Everything in metres and kN/m.
struct Hybrid_Liquefied_Sand_Curve {
    Liquefied_Sand_Law law;
    double b_m = 0.0;
    double zn = 0.0;
    double eps50 = 0.0;        // the strain used
    bool eps50_input = false;  // the input's strain, not the correlation's
    double pu_r = 0.0;         // residual curve's ultimate value
    double y50 = 0.0;
    double Yr = 0.0;  // where the residual curve reaches pu_r
    double Yd = 0.0;  // where the dilative curve reaches its cap
    double Pcap = 0.0;
    double yi = 0.0, pi = 0.0;  // crossing of the two rising curves
    double yx = 0.0, px = 0.0;  // second crossing (cases 3 and 4)
    int shape_case = 0;         // 1 to 5; 0 when the crossings fit no case
};

Hybrid_Liquefied_Sand_Curve Build_Hybrid_Liquefied_Sand_Curve(const Hybrid_Liquefied_Sand_Input& in);
// p in kN/m at y in metres.
double Hybrid_Liquefied_Sand_p_kN(const Hybrid_Liquefied_Sand_Curve& c, double y_m);
// The j-th (1 to 17) printed deflection, metres, of the curve's case.
double Hybrid_Liquefied_Sand_Print_Deflection(const Hybrid_Liquefied_Sand_Curve& c, int j);
// The deflection (metres) at which the curve first reaches its ultimate value.
double Hybrid_Liquefied_Sand_Ultimate_Deflection(const Hybrid_Liquefied_Sand_Curve& c);
// The secant modulus in the run's units at the deflection y = yr / ym on the
// curve (run's length unit). Both curves start with no stiffness on the
// dilative side: at no deflection the modulus is the secant to where the
// curve first reaches its ultimate value, so a pile wholly in this sand is
// held on the first pass of a case.
double Hybrid_Liquefied_Sand_Modulus(const Hybrid_Liquefied_Sand_Curve& c, double y, double pm, double ym, bool us);

}  // namespace korva
