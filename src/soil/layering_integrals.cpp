// Integral of the ultimate lateral resistance over the thickness of a layer,
// by Simpson's rule over 100 panels: what the layers above a layer offer,
// which its equivalent depth must match.
#include <algorithm>
#include <cmath>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "input/criterion_descriptors.h"
#include "records/pile_records.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "soil/clay_silt_resistance.h"
#include "soil/layering_correction.h"
#include "soil/py_loess.h"
#include "soil/sand_lookups.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

// Simpson's rule needs an even number of panels. With 100 there are 101 sample points: two ends,
// 50 odd points and 49 inner even points.
constexpr int kPanels = 100;
constexpr double kCyclicPeakRatio = 0.7211247851537042;  // 0.5 * 3^(1/3)

// One sample of the integration. Each depth is carried both as the physical one and as the
// equivalent one, because lookups of soil and pile values go by the physical position while the
// wedge expressions go by the equivalent depth.
struct Integral_Point {
    double x_bph = 0.0;     // depth below the pile head
    double z_p = 0.0;       // physical depth below the ground surface
    double z_e = 0.0;       // equivalent depth below the ground surface
    double x_eq_bph = 0.0;  // equivalent depth below the pile head
    double b = 0.0;
    double gamma = 0.0;
};

// Layer n owns curves 2n-1 (top) and 2n (bottom), so layer 3 reads curves 5 and 6. The last point
// of each curve is taken as its ultimate value, and the result varies linearly with depth between
// the two.
double User_Curve_Ultimate(int layer, double x) {
    const User_PY_Curves& U = user_py_curves;
    const int t = 2 * layer - 1, b = 2 * layer;
    auto last_p = [&](int p) {
        int n = U.i_NumUserPYPoints(p);
        if (n > kMaxUserPYPoints) n = kMaxUserPYPoints;
        return n >= 1 ? U.UserPY_P(p, n) : 0.0;
    };
    // Slot 0 of a curve holds its depth, not a resistance. Equal depths would divide by zero
    // below, so the top curve then stands for the whole layer.
    const double x0 = U.UserPY_P(t, 0), x1 = U.UserPY_P(b, 0);
    if (x1 == x0) return last_p(t);
    return last_p(t) + (x - x0) * (last_p(b) - last_p(t)) / (x1 - x0);
}

// The error word set by the strength lookup is left for the caller; the
// integral goes on.
double Soft_Clay_Ultimate(int layer, bool reads_J, const Integral_Point& q) {
    // Remembering the earlier state makes the message appear just at the sample where the error
    // first arises, not at each later one.
    const bool error_before = run_state.i_ErrorNumber > 0;
    const double c = fn_Cu_at_Depth_X(q.x_bph, layer);
    if (!error_before && run_state.i_ErrorNumber > 0)
        Write_Message(Msg::layering_soft_clay_depth_wrong, {}, Message_Files::Runtime);
    const double J = reads_J ? fn_J_at_Depth_X(q.x_bph) : soft_clay_constants.J_SoftClay;
    const double b = q.b, z = q.z_e;
    const double p = Matlock_Ultimate_Resistance(c, q.gamma, J, b, z, 1.0);
    if (!option_flags.b_Cyclic) return p;
    // xr is the depth at which 3 + gamma z/c + J z/b reaches the deep value 9. With c = 20, b = 1,
    // gamma = 10 and J = 0.5 it is 120 / 20 = 6, and 3 + 3 + 3 = 9. A denominator of zero or less
    // gives 0, which leaves the static value in force.
    const double denominator = b * q.gamma + c * J;
    const double xr = denominator > 0.0 ? 6.0 * c * b / denominator : 0.0;
    if (xr == 0.0) return p;
    if (xr <= q.x_eq_bph) return kCyclicPeakRatio * p;
    return kCyclicPeakRatio * p * z / xr;
}

// The integral takes the strength at each point for the average one too.
double Stiff_Clay_Free_Water_Integrand(int layer, const Integral_Point& q) {
    const double c = fn_Cu_at_Depth_X(q.x_bph, layer);
    const Stiff_Clay_Free_Water_Resistance r = Stiff_Clay_Free_Water_Ultimate(c, c, q.gamma, q.b, q.z_e, 1.0);
    return option_flags.b_Cyclic ? r.pu_cyclic : r.pu_static;
}

// J is fixed at 0.5 here instead of being looked up, and cyclic loading does not change the
// ultimate value.
double Stiff_Clay_No_Free_Water_Integrand(int layer, const Integral_Point& q) {
    const double c = fn_Cu_at_Depth_X(q.x_bph, layer);
    return Matlock_Ultimate_Resistance(c, q.gamma, 0.5, q.b, q.z_e, 1.0);
}

// Level ground; the whole wedge at the equivalent depth, the flow-around
// term at the physical depth.
double Cemented_Silt_Integrand(const Integral_Point& q) {
    const Sand_Wedge w = Sand_Wedge_From_Degrees(fn_Phi_at_Depth_X(q.x_bph));
    return Cemented_Silt_Ultimate(w, w.Ka, q.gamma, q.b, q.z_e, q.z_e, q.z_p, 0.0, 1.0, option_flags.b_Cyclic).Pu;
}

double Frictional_Ultimate(bool api, int point, const Integral_Point& q) {
    const double phi = fn_Phi_at_Depth_X(q.x_bph);
    const Sand_Wedge w = Sand_Wedge_From_Degrees(phi);
    const double b = q.b;
    // The width is a divisor further down, so a sample without a positive width offers no
    // resistance.
    if (!(b > 0.0)) return 0.0;
    if (!api) {
        if (q.x_bph > pile_geometry.PileLength)
            Write_Message(Msg::layering_point_below_tip,
                          {{"point", Format_I0(point)}, {"depth", Trim(Runtime_F(q.x_bph, 40, 4)) + Length_Label()}},
                          Message_Files::Runtime);
        // B comes back from the same call but plays no part in the ultimate value; A alone scales
        // it, and is taken at the equivalent depth.
        double A = 0.0, B = 0.0;
        Sand_A_B_Coefficients(q.z_e, b, option_flags.b_Cyclic, A, B);
        return A * Reese_Sand_Resistance(w, Level_Ground_Factors(w), q.gamma, b, q.z_e, q.z_p).governing;
    }
    // Static A falls with physical depth: 2.2 at one width, and the floor of 0.9 from 2.625 widths
    // down. Cyclic loading takes 0.9 throughout.
    const double A = option_flags.b_Cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * q.z_p / b);
    return A * API_Sand_Resistance(w, Level_Ground_Factors(w), false, q.gamma, b, q.z_e, q.z_p).governing;
}

// False when the hybrid liquefied-sand integrand meets a set error word: the
// integral is then abandoned.
bool Liquefied_Ultimate(int layer, bool hybrid, const Integral_Point& q, double& pu) {
    // The liquefied-sand laws work in metres and kN/m whatever the run's units, hence the
    // conversion of the result for a US run.
    const double zn = Liquefied_Normalised_Depth_m(q.z_p, q.gamma, layer >= 2);
    const Liquefied_Sand_Law law = Liquefied_Sand_Law_At(zn, Length_In_Metres(q.b));
    if (!hybrid) {
        const double p = Liquefied_Sand_Ultimate_kN(law);
        pu = Is_US_Units() ? p * kLiquefiedLbPerInPerKNPerM : p;
        return true;
    }
    const double S = Hybrid_Residual_Strength(layer, q.x_bph).S;
    // An error set before this lookup stops the integral as well, since the word is not compared
    // with its earlier state.
    if (run_state.i_ErrorNumber > 0) return false;
    const double p = Hybrid_Liquefied_Sand_Ultimate_kN(law, Hybrid_Residual_Ultimate_kN(S, q.b, q.z_p, q.gamma));
    pu = Is_US_Units() ? p * kHybridLbPerInPerKNPerM : p;
    return true;
}

// F1_Integral of `layer`; `first` marks layer 1, integrated from the ground.
void Resistance_Integral(int layer, bool first) {
    const Soil_Layers& L = soil_layers;
    Layering_Correction_Data& C = layering_correction_data;
    const double ground = pile_case_scalars.XGroundSurface;
    const double x0 = L.XLayerTop(layer);
    // Soil below the pile tip adds nothing: a layer from 5 to 20 on a pile of length 15 is
    // integrated from 5 to 15, with a delta of 0.1.
    const double x_end = std::min(L.XLayerBottom(layer), pile_geometry.PileLength);
    const double delta = (x_end - x0) / kPanels;
    double base = x0 - ground;
    if (ground < 0.0) {
        base = first ? 0.0 : x0;
        if (delta < 0.0) Write_Message(Msg::layering_delta_x_wrong, {}, Message_Files::Runtime);
    }
    const Criterion_Descriptor* criterion = Layer_Criterion(layer);
    const Ultimate_Resistance law = criterion != nullptr ? criterion->resistance : Ultimate_Resistance::None;
    const bool reads_J = criterion != nullptr && Criterion_Field(*criterion, Soil_Value::J) != nullptr;
    double odd = 0.0, even = 0.0, ends = 0.0;
    for (int i = 0; i <= kPanels; ++i) {
        Integral_Point q;
        q.x_bph = x0 + i * delta;
        // A deeper layer starts at its equivalent top depth, so XEquivalentDepth must be settled
        // before its integral is taken.
        q.z_e = (first ? 0.0 : C.XEquivalentDepth(layer)) + i * delta;
        q.z_p = base + i * delta;
        q.x_eq_bph = ground + q.z_e;
        // This call sets WidthAtDepth, so it has to come before the width is read. A point above
        // the pile head takes the width at the head.
        Look_Up_Pile_Properties_at_Depth_X(std::max(q.x_bph, 0.0));
        q.b = pile_case_scalars.WidthAtDepth;
        q.gamma = fn_Gamma_Avg_at_Depth_X(q.x_bph);
        double pu = 0.0;
        switch (law) {
            case Ultimate_Resistance::Soft_Clay: pu = Soft_Clay_Ultimate(layer, reads_J, q); break;
            case Ultimate_Resistance::Stiff_Clay_Free_Water: pu = Stiff_Clay_Free_Water_Integrand(layer, q); break;
            case Ultimate_Resistance::Stiff_Clay_No_Free_Water:
                pu = Stiff_Clay_No_Free_Water_Integrand(layer, q);
                break;
            case Ultimate_Resistance::Cemented_Silt: pu = Cemented_Silt_Integrand(q); break;
            case Ultimate_Resistance::Reese_Sand:
            case Ultimate_Resistance::API_Sand:
                pu = Frictional_Ultimate(law == Ultimate_Resistance::API_Sand, i, q);
                break;
            case Ultimate_Resistance::Liquefied_Sand:
            case Ultimate_Resistance::Hybrid_Liquefied_Sand:
                // Leaving here skips the assignment at the end, so F1_Integral keeps the value it
                // had, which is the zero filled in before the layers are worked through.
                if (!Liquefied_Ultimate(first ? 1 : layer, law == Ultimate_Resistance::Hybrid_Liquefied_Sand, q, pu))
                    return;
                break;
            case Ultimate_Resistance::Given_Curves: pu = User_Curve_Ultimate(layer, q.x_bph); break;
            case Ultimate_Resistance::Loess: {
                double qc = fn_Field_Test_at_Depth_X(layer, 0, q.x_bph);
                if (q.x_bph < 2.0 * q.b) qc *= Loess_Near_Top_Factor(q.x_bph, q.b);
                // Static loading leaves the cycle count at 0: one load
                // application, not a logarithm of zero that would wipe out the
                // resistance.
                const double cycles = Loess_Cycles(pile_case_scalars.CyclesOfLoading);
                // One load application has a logarithm of 0, so the divisor is 1 and pu is 0.409 b
                // qc; more cycles enlarge the divisor and lower pu.
                pu = 0.409 * q.b * qc / (1.0 + 0.24 * korva::log(cycles));
                break;
            }
            case Ultimate_Resistance::None: break;
        }
        if (i == 0 || i == kPanels)
            ends += pu;
        else if (i % 2 == 1)
            odd += pu;
        else
            even += pu;
    }
    // Check with a constant pu of 2 and a delta of 0.1: ends 4, odd 100, even 98 give 0.1 / 3 * (4
    // + 400 + 196) = 20, which is 2 over a thickness of 10.
    C.F1_Integral(layer) = delta / 3.0 * (ends + 4.0 * odd + 2.0 * even);
}

}  // namespace

// The result goes into F1_Integral; the caller copies it to F0_Integral(1). Equivalent depth is
// counted from 0 at the layer's top.
void Compute_F0(int layer) { Resistance_Integral(layer, true); }

void Compute_F1(int layer) { Resistance_Integral(layer, false); }

}  // namespace korva
