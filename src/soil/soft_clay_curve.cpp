/*
 * Turns a strength, width and depth into the constants of a p-y curve, evaluates the curve at a
 * deflection, and lays out its printed points and heading lines. The slope factor enters through
 * the question's F, so it is already inside pu and the values derived from it when Soft_Clay_p
 * reads them. A built curve is stored together with its question, which lets a repeated question
 * reuse it. The multipliers ym and pm are applied outside Soft_Clay_p, which works on unscaled
 * deflections.
 */
#include "soil/soft_clay_curve.h"

#include <algorithm>
#include <cmath>

#include "common/maths.h"
#include "common/same_bits.h"
#include "common/fortran_format.h"
#include "soil/py_heading.h"
#include "soil/clay_silt_resistance.h"

namespace korva {

namespace {

// This is the cube-root law at 3 y50, so the cyclic curve leaves that law without a jump; the
// ratio and the limit of 3 y50 must change together.
constexpr double kCyclicPeakRatio = 0.7211247851537042;  // 0.5 * 3^(1/3)

}  // namespace

const Soft_Clay_Curve& Build_Soft_Clay_Curve(Kept_Soft_Clay_Curve& kept, const Soft_Clay_Question& q) {
    kept.question = q;
    kept.kept = true;
    Soft_Clay_Curve& k = kept.curve;
    k = Soft_Clay_Curve{};
    k.cyclic = q.cyclic;
    // The second term is the depth where 3 + gamma z/c + J z/b reaches 9. With b = 10, c = 5, J =
    // 0.5 and gamma = 0.05 it is 300/3 = 100, above the floor of 25.
    k.Xr = std::max(2.5 * q.b, 6.0 * q.b * q.c / (q.J * q.c + q.gamma * q.b));
    k.z = q.z;
    // The slope factor changes only the shallow value; 9 c b stays.
    k.pu = Matlock_Ultimate_Resistance(q.c, q.gamma, q.J, q.b, q.z, q.F);
    k.y50 = 2.5 * q.eps50 * q.b;
    k.pc = kCyclicPeakRatio * k.pu;
    // Grows linearly from 0 at the surface to pc at Xr; the minimum holds it at pc below that.
    k.p15 = std::min(k.pc, k.pc * q.z / k.Xr);
    // Tangent of the cube-root law at 1e-5 y50; pu / y50 is already a modulus
    // in the run's own units (lb/in2 or kN/m2): no conversion factor belongs
    // here.
    k.Eslim = 0.010772173450159421 * k.pu / (3.0000000000000004e-05 * k.y50);
    return k;
}

double Soft_Clay_p(const Soft_Clay_Curve& k, double y) {
    // The cube root has an infinite slope at zero, so the straight line keeps the modulus finite
    // there.
    if (y < 1e-5 * k.y50) return k.Eslim * y;
    const double static_p = 0.5 * k.pu * korva::cbrt(y / k.y50);
    if (y <= 3.0 * k.y50) return static_p;
    // At 8 y50 the law gives 0.5 x 2 pu = pu, so the plateau joins it without a step.
    if (!k.cyclic) return y <= 8.0 * k.y50 ? static_p : k.pu;
    if (k.z >= k.Xr) return k.pc;
    // With pu = 100 and z = Xr/2, pc is 72.1 and p15 36.1; at 9 y50, halfway along this line, p is
    // 54.1.
    if (y <= 15.0 * k.y50) return k.pc + (k.p15 - k.pc) * (y - 3.0 * k.y50) / (12.0 * k.y50);
    return k.p15;
}

bool Soft_Clay_Default_Epsilon50(int units, double c, double& eps50) {
    // 250, 500, 1000 and 2000 psf in lb/in2 and in kN/m2.
    static const double kUS[4] = {3.4722222222222223, 6.944444444444445, 13.88888888888889, 27.77777777777778};
    static const double kSI[4] = {23.94012949016667, 47.88025898033334, 95.76051796066668, 191.52103592133335};
    static const double kEps[5] = {0.02, 0.01, 0.005, 0.005, 0.004};
    const double* bounds = units == 1 ? kUS : units == 2 ? kSI : nullptr;
    // A not-a-number strength would fail every comparison below and end in the strongest class.
    if (bounds == nullptr || std::isnan(c)) return false;
    for (int n = 0; n < 4; ++n) {
        // Upper bounds are exclusive: in US units 3.0 gives 0.02, while exactly 500 psf gives
        // 0.005.
        if (c < bounds[n]) {
            eps50 = kEps[n];
            return true;
        }
    }
    eps50 = kEps[4];
    return true;
}

void Keep_Soft_Clay_Slope_Factors(const PY_Site& s, Kept_Soft_Clay_Curve& kept) {
    constexpr double eps = 1e-20;
    const double alpha = s.net_slope;
    const double abs_alpha = std::fabs(alpha);
    const double Fd = 1.0 / (1.0 + korva::tan(abs_alpha));
    // Needs a slope below 45 degrees, where this divisor reaches zero. At 20 degrees Fd is 0.733
    // and Fu 1.572; both are 1 on level ground.
    const double Fu = korva::cos(abs_alpha) * 0.70710678119 / korva::cos(3.141592653589793 / 4.0 + abs_alpha);
    kept.slope_angle = alpha;
    kept.f_plus = alpha > eps ? Fd : Fu;
    kept.f_minus = alpha > eps ? Fu : Fd;
    kept.slope_kept = true;
}

void Soft_Clay_Points(const PY_Site& s, const Soft_Clay_Curve& k, const double* cyclic_y50, PY_Curve& curve) {
    for (int j = 1; j <= 17; ++j) {
        double y;
        if (!k.cyclic) {
            // Cubing evenly spaced r cancels the cube root, so p rises by pu/15 a point up to pu
            // at j = 16; the 17th point shows the plateau.
            const double r = 2.0 * (j - 1) / 15.0;
            y = j <= 16 ? k.y50 * r * r * r : 8.5 * k.y50;
        } else if (cyclic_y50 != nullptr) {
            // The caller's list must hold 17 values.
            y = cyclic_y50[j - 1] * k.y50;
        } else {
            const double r = (j - 1) / 14.0;
            y = j <= 15 ? 3.0 * k.y50 * r * r * r : (j == 16 ? 15.0 : 16.0) * k.y50;
        }
        curve.y(j) = s.ym * y;
        curve.p(j) = s.pm * Soft_Clay_p(k, y);
    }
    curve.num_points = 17;
}

void Add_Soft_Clay_Heading_Top(PY_Heading& h, const PY_Site& s, double z) {
    Add_PY_Field(h, "Soil Layer Number", s.layer, PY_Form::I, 12, 0);
    Add_PY_Value(h, "Depth of top of Layer " + Format_I0(s.layer) + " below pile head", PY_Long_Length(s, s.layer_top),
                 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below pile head", PY_Long_Length(s, s.xv), 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below ground surface", PY_Long_Length(s, s.z0), 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Equiv. depth of p-y curve below ground surface", PY_Long_Length(s, z), 3, PY_Unit::Long_Length);
    Add_PY_Slope_Angles(h, s);
    Add_PY_Direction(h);
    // An SI width of 0.5 prints as 500.
    if (PY_SI_Units(s))
        Add_PY_Value(h, "Pile diameter", s.b * 1000.0, 3, PY_Unit::Short_Length);
    else
        Add_PY_Value(h, "Pile diameter", s.b, 3, PY_Unit::Length);
}

void Add_Soft_Clay_Heading_Body(PY_Heading& h, const PY_Site& s, const Soft_Clay_Heading_Form& form,
                                const Soft_Clay_Curve& k, const Soft_Clay_Slope& f, double eps50, double J, double pu_s,
                                double pu_d) {
    // Decides both the cycles line and the cyclic pu line.
    const bool cyclic_count = s.cycles >= 2.0;
    Add_PY_Value(h, "Epsilon_50", eps50, form.property_decimals);
    Add_PY_Value(h, form.J_label, J, form.property_decimals);
    if (form.transition_depth) {
        Add_PY_Value(h, "Transition depth Xr", PY_Long_Length(s, k.Xr), 3, PY_Unit::Long_Length);
    }
    Add_PY_Value(h, form.pu_s_label, pu_s, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, form.pu_d_label, pu_d, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "y_50", k.y50, 5, PY_Unit::Length);
    Add_PY_Multipliers(h, s, 3);
    if (cyclic_count && form.whole_cycles) {
        Add_PY_Field(h, "Number of cycles of loading", s.cycles, PY_Form::I_Or_Stars, 12, 0);
    } else if (cyclic_count) {
        Add_PY_Value(h, "Number of cycles of loading", s.cycles, 0, "cycles");
    }
    Add_PY_Value(h, "Positive-y Sloping Ground Factor", f.f_plus, 3);
    Add_PY_Value(h, "Negative-y Sloping Ground Factor", f.f_minus, 3);
    Add_PY_Value(h, "Sloping Ground Factor", f.F, 3);
    Add_PY_Value(h, form.pu_static_label, k.pu, 3, PY_Unit::Force_Per_Length);
    if (cyclic_count) Add_PY_Value(h, form.pu_cyclic_label, k.pc, 3, PY_Unit::Force_Per_Length);
}

}  // namespace korva
