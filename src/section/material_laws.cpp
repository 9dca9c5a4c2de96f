// Stress-strain laws of the section's materials, applied slice by slice to
// the strains of one trial neutral-axis depth. Compression is positive.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/maths.h"
#include "records/pile_section_records.h"
#include "records/run_records.h"
#include "section/section.h"
#include "section/section_codes.h"

namespace korva {

namespace {

constexpr double kCrushStrain = 0.0038;
constexpr double kCrushedResidual = 0.001;
constexpr double kKsiToKpa = 6894.757291;

double Current_Curvature() {
    const auto& r = section_results_state;
    return moment_curvature_tables.MC_Curvature(r.i_curve, r.i_Thrust);
}

// Bottom-fibre strain from the depth the search currently holds. The slice
// strains are the concrete's whole strain: in a prestressed section the
// neutral axis already sits where the concrete carries the prestress, so
// the prestrain is in them and is not added again.
double Bottom_Fibre_Strain() {
    const auto& p = current_section_properties;
    return (section_results_state.NA_Depth - p.rd_Depth) * Current_Curvature();
}

// The concrete's parameters, read once per pass over the slices: a store to
// a stress array might, as far as the compiler can tell, change one of them
// in the records, so a law that read the records would read them again at
// every slice.
struct Concrete_Constants {
    double fc;
    double eps0;
    double tensile_strength;
    bool thrust_cracked;        // the thrust alone has cracked the section
    bool peak_before_crushing;  // 0 < eps0 <= crushing strain
};

Concrete_Constants Concrete_Now(bool use_thrust_cracking) {
    const auto& p = current_section_properties;
    const double eps0 = p.StrainAtPeakStress;
    return {p.fc, eps0, p.ConcreteTensileStrength, use_thrust_cracking && section_results_state.b_Tension_Cracked,
            eps0 > 0 && eps0 <= kCrushStrain};
}

// Cracking state before the first slice, from the bottom-fibre strain, which
// the curve point also keeps.
bool Cracked_At_Bottom_Fibre() {
    const double e_bot = Bottom_Fibre_Strain();
    const auto& r = section_results_state;
    moment_curvature_tables.MC_Bottom_Strain(r.i_curve, r.i_Thrust) = e_bot;
    return e_bot < current_section_properties.CrackingStrain;
}

// Stress of a slice in tension under the mirrored parabola; cracking zeroes
// it and every later tensile slice.
double Tension_Stress(const Concrete_Constants& k, double e, bool& cracked) {
    if (cracked) return 0.0;
    const double x = std::abs(e) / k.eps0;
    const double s = -k.fc * (2 * x - x * x);
    if (s < k.tensile_strength || k.thrust_cracked) {
        cracked = true;
        return 0.0;
    }
    return s;
}

double Parabola_Stress(const Concrete_Constants& k, double x) { return k.fc * (2 * x - x * x); }

double Descending_Stress(const Concrete_Constants& k, double e) {
    return k.fc - 0.15 * k.fc * (e - k.eps0) / (kCrushStrain - k.eps0);
}

// The law as written, for peak strains the shortcut below does not cover.
double Compression_Stress_By_Quotient(const Concrete_Constants& k, double e) {
    if (e > kCrushStrain) return kCrushedResidual;
    const double x = e / k.eps0;
    if (x < 1) return Parabola_Stress(k, x);
    return Descending_Stress(k, e);
}

// For a positive peak strain, e / eps0 rounds to below 1 exactly when
// e < eps0 (a quotient below 1 is at most 1 - 2^-53, which rounds down), so
// the strain alone picks the branch and past the peak no quotient is formed;
// a peak at or before crushing keeps every such strain uncrushed. (Marked
// inline so the compiler folds it into the slice loops instead of calling it
// for every compressed slice.)
inline double Unconfined_Compression_Stress(const Concrete_Constants& k, double e) {
    if (!k.peak_before_crushing) return Compression_Stress_By_Quotient(k, e);
    if (e < k.eps0) return Parabola_Stress(k, e / k.eps0);
    return (e > kCrushStrain) ? kCrushedResidual : Descending_Stress(k, e);
}

// The shared law of unconfined and cover concrete at one slice.
double Unconfined_Stress(const Concrete_Constants& k, double e, bool& cracked) {
    return (e <= 0) ? Tension_Stress(k, e, cracked) : Unconfined_Compression_Stress(k, e);
}

void Unconfined_Concrete_Law(Slice_Values& stress) {
    const Concrete_Constants k = Concrete_Now(true);
    bool cracked = Cracked_At_Bottom_Fibre();
    const int n = section_model_codes.NSLICE;
    for (int i = 1; i <= n; ++i) stress(i) = Unconfined_Stress(k, slice_model.SliceStrain(i), cracked);
    section_results_state.b_Concrete_Cracked = cracked;
}

// Elastic-plastic bars: the law's constants and the flags it raises over a
// pass, kept in locals for the reason the concrete's are.
struct Bar_Law {
    double modulus;
    double fy;
    double threshold;
    bool has_bars;  // a section without bars reports no yield
    bool high_stress = false;
    bool yielded = false;
};

Bar_Law Bars_Now() {
    const auto& b = section_bars;
    return {b.RebarE, b.RebarFy, current_section_properties.RebarStressThreshold, b.NumBars > 0};
}

double Elastic_Plastic_Stress(Bar_Law& k, double e) {
    double s = e * k.modulus;
    if (std::abs(s) > k.threshold) k.high_stress = true;
    if (s > k.fy) {
        s = k.fy;
        if (k.has_bars) k.yielded = true;
    }
    if (s < -k.fy) {
        s = -k.fy;
        if (k.has_bars) k.yielded = true;
    }
    return s;
}

void Record_Bar_Flags(const Bar_Law& k) {
    auto& r = section_results_state;
    if (k.high_stress) r.b_High_Steel_Stress = true;
    if (k.yielded) r.b_Steel_Yielded = true;
}

// Slices past the model's count carry no stress.
void Zero_After(Slice_Values& v, int last) {
    for (int i = std::max(last, 0) + 1; i <= kNumSlices; ++i) v(i) = 0.0;
}

void Elastic_Plastic_Bars() {
    auto& m = slice_model;
    Bar_Law k = Bars_Now();
    const int n = section_model_codes.NSLICE;
    for (int i = 1; i <= n; ++i) m.RebarStress(i) = Elastic_Plastic_Stress(k, m.SliceStrain(i));
    Zero_After(m.RebarStress, n);
    Record_Bar_Flags(k);
}

// The bar law's flags over slices 1 to n, as Elastic_Plastic_Bars raises
// them. Strains that fall (or stay) from each slice to the next, and are
// finite at both ends, are finite everywhere; times a finite modulus they
// give stresses running one way down the section, so the two end slices
// hold the largest and smallest stress and show every flag the others
// would.
void Raise_Bar_Flags(int n, bool strains_falling) {
    const auto& e = slice_model.SliceStrain;
    Bar_Law k = Bars_Now();
    if (strains_falling && n >= 1 && std::isfinite(e(1)) && std::isfinite(e(n)) && std::isfinite(k.modulus)) {
        Elastic_Plastic_Stress(k, e(1));
        Elastic_Plastic_Stress(k, e(n));
    } else {
        for (int i = 1; i <= n; ++i) Elastic_Plastic_Stress(k, e(i));
    }
    Record_Bar_Flags(k);
}

// Stress of a prestressing steel in ksi at strain e (compression positive).
double Prestressing_Steel_Stress(int model, double e) {
    const double a = std::abs(e);
    if (model == Steel_Code(4)) {
        if (e <= -0.0076) return -250 + 0.04 / (a - 0.0064);
        if (e <= 0.0076) return 28500 * e;
        return 250 - 0.04 / (e - 0.0064);
    }
    if (model == Steel_Code(5)) {
        if (e < -0.0086) return -270 + 0.04 / (a - 0.007);
        if (e <= 0.0086) return 28500 * e;
        return 270 - 0.04 / (e - 0.007);
    }
    if (model == Steel_Code(6)) {
        if (e <= -0.0088846) return -300 + 0.0835 / (a - 0.0071);
        if (e <= 0.0088846) return 28500 * e;
        return 300 - 0.0835 / (e - 0.0071);
    }
    double fy = 0.0;
    double ey = 0.0;
    if (model == Steel_Code(7)) {
        fy = 145;
        ey = 0.005;
    } else if (model == Steel_Code(8)) {
        fy = 160;
        ey = fy / 29000;
    } else if (model == Steel_Code(9)) {
        const int size = pile_section(run_state.i_Current_Section).i_Strand_Size_Codes(1);
        fy = (size == 1) ? 157 : (size == 3 || size == 5) ? 160 : 150;
        ey = fy / 29000;
    } else {
        return 0.0;
    }
    if (e <= -ey) return -fy;
    if (e <= ey) return 29000 * e;
    return fy;
}

void Structural_Steel(Slice_Values& stress, int first, int last, double modulus, double fy) {
    auto& r = section_results_state;
    const int lo = std::max(first, 1), hi = std::min(last, section_model_codes.NSLICE);
    for (int i = lo; i <= hi; ++i) {
        double s = slice_model.SliceStrain(i) * modulus;
        if (s > fy) {
            s = fy;
            r.b_Steel_Yielded = true;
        } else if (s < -fy) {
            s = -fy;
            r.b_Steel_Yielded = true;
        }
        stress(i) = s;
    }
}

}  // namespace

void Compute_Slice_Strains(double curvature, double c) {
    for (int i = 1; i <= section_model_codes.NSLICE; ++i)
        slice_model.SliceStrain(i) = (c - slice_model.SliceCentroid(i)) * curvature;
}

bool Concrete_And_Bars_In_One_Pass() {
    return current_section_properties.i_Concrete_Model == Concrete_Code(kConcreteStandard) &&
           section_model_codes.i_Steel_Model == Steel_Code(kSteelRebar);
}

// Compute_Slice_Strains, the concrete and bar laws and the concrete and bar
// force sums, for each trial depth of the neutral-axis search. Every value,
// flag and stored array is the one those routines give one after the other:
// the arithmetic is theirs and each sum still runs from slice 1 on. The
// order of work differs: strains and bars first, in a pass without branches
// that the compiler runs two slices at a time, then the concrete, whose law
// decides slice by slice, adding up both running sums side by side.
void Compute_Concrete_And_Bar_Forces(double curvature, double c) {
    auto& m = slice_model;
    auto& r = section_results_state;
    const int n = section_model_codes.NSLICE;
    const double modulus = section_bars.RebarE, fy = section_bars.RebarFy;
    for (int i = 1; i <= n; ++i) {
        const double e = (c - m.SliceCentroid(i)) * curvature;
        m.SliceStrain(i) = e;
        double s = e * modulus;
        s = (s > fy) ? fy : s;
        s = (s < -fy) ? -fy : s;
        m.RebarStress(i) = s;
        m.RebarForce(i) = s * m.RebarSliceArea(i);
    }
    Zero_After(m.RebarStress, n);

    const Concrete_Constants concrete = Concrete_Now(true);
    bool cracked = Cracked_At_Bottom_Fibre();
    double concrete_force = 0.0, bar_force = 0.0;
    double previous = std::numeric_limits<double>::infinity();
    bool falling = true;
    auto add_slice = [&](int i, double sc) {
        m.ConcreteStress(i) = sc;
        const double f = sc * m.ConcreteSliceArea(i);
        m.ConcreteForce(i) = f;
        concrete_force += f;
        bar_force += m.RebarForce(i);
    };
    auto next_strain = [&](int i) {
        const double e = m.SliceStrain(i);
        if (!(e <= previous)) falling = false;
        previous = e;
        return e;
    };
    int i = 1;
    for (; i <= n && !cracked; ++i) add_slice(i, Unconfined_Stress(concrete, next_strain(i), cracked));
    // Once cracked, no slice in tension carries anything.
    for (; i <= n; ++i) {
        const double e = next_strain(i);
        add_slice(i, (e <= 0) ? 0.0 : Unconfined_Compression_Stress(concrete, e));
    }
    r.b_Concrete_Cracked = cracked;
    Raise_Bar_Flags(n, falling);
    r.Concrete_Force = concrete_force;
    r.Rebar_Force = bar_force;
}

void Compute_Concrete_Stress() {
    if (current_section_properties.i_Concrete_Model == Concrete_Code(kConcreteStandard)) {
        Unconfined_Concrete_Law(slice_model.ConcreteStress);
    } else if (current_section_properties.i_Concrete_Model == Concrete_Code(kConcreteNone)) {
        slice_model.ConcreteStress.fill(0.0);
    }
}

void Compute_Cover_Concrete_Stress() { Unconfined_Concrete_Law(slice_model.CoverStress); }

void Compute_Confined_Core_Stress() {
    const auto& cp = confinement_parameters;
    const Concrete_Constants k = Concrete_Now(true);
    bool cracked = Cracked_At_Bottom_Fibre();
    const double rr = cp.ConfinedCurveExponent;
    for (int i = 1; i <= section_model_codes.NSLICE; ++i) {
        const double e = slice_model.SliceStrain(i);
        double s;
        if (e <= 0) {
            s = Tension_Stress(k, e, cracked);
        } else if (e <= cp.ConfinedUltimateStrain) {
            const double x = e / cp.ConfinedPeakStrain;
            s = cp.ConfinedStrength * x * rr / (rr - 1 + korva::pow(x, rr));
        } else {
            s = kCrushedResidual;
        }
        slice_model.ConfinedStress(i) = s;
    }
    section_results_state.b_Concrete_Cracked = cracked;
}

void Compute_Inner_Concrete_Stress() {
    const auto& p = current_section_properties;
    if (p.i_Core_Concrete_Model == Concrete_Code(kConcreteNone)) return;
    auto& r = section_results_state;
    const Concrete_Constants k = Concrete_Now(false);
    bool cracked = r.b_Concrete_Cracked;
    if (Bottom_Fibre_Strain() < p.CrackingStrain) cracked = true;
    for (int i = 1; i <= section_model_codes.NSLICE; ++i) {
        const double e = slice_model.SliceStrain(i);
        double s;
        if (e <= 0) {
            s = Tension_Stress(k, e, cracked);
        } else if (e <= kCrushStrain) {
            // The parabola has no descending straight line here; past twice
            // the peak strain it would turn to tension under compression, so
            // the fill carries nothing there instead.
            const double x = e / p.StrainAtPeakStress;
            s = std::max(0.0, p.fc * (2 * x - x * x));
        } else {
            s = kCrushedResidual;
        }
        slice_model.CoreConcreteStress(i) = s;
    }
    r.b_Concrete_Cracked = cracked;
}

void Compute_Rebar_Stress_Confined() {
    const auto& cp = confinement_parameters;
    if (!cp.b_StrainHardening) {
        Elastic_Plastic_Bars();
        return;
    }
    auto& m = slice_model;
    auto& r = section_results_state;
    const auto& b = section_bars;
    const double threshold = current_section_properties.RebarStressThreshold;
    m.RebarStress.fill(0.0);
    const double eps_y = b.RebarFy / b.RebarE;
    const double eps_sh = cp.BarHardeningStrain, eps_su = cp.BarUltimateStrain;
    const double ratio = cp.BarUltimateStressRatio;
    const double rr = eps_su - eps_sh;
    const double q = 30 * rr + 1;
    const double mm = (ratio * q * q - 60 * rr - 1) / (15 * rr * rr);
    for (int i = 1; i <= section_model_codes.NSLICE; ++i) {
        const double e = m.SliceStrain(i);
        const double a = std::abs(e);
        const double sign = (e < 0) ? -1.0 : 1.0;
        double s;
        if (a <= eps_y) {
            s = e * b.RebarE;
        } else if (a <= eps_sh) {
            s = sign * b.RebarFy;
        } else if (a <= eps_su) {
            const double d = a - eps_sh;
            s = sign * b.RebarFy * ((mm * d + 2) / (60 * d + 2) + d * (60 - mm) / (2 * q * q));
        } else {
            s = sign * b.RebarFy * ratio;
        }
        if (std::abs(s) > threshold) r.b_High_Steel_Stress = true;
        if (a > eps_y && b.NumBars > 0) r.b_Steel_Yielded = true;
        m.RebarStress(i) = s;
    }
}

void Compute_Rebar_Stress() {
    const int model = section_model_codes.i_Steel_Model;
    if (model == Steel_Code(kSteelRebar)) {
        Elastic_Plastic_Bars();
        return;
    }
    auto& m = slice_model;
    m.RebarStress.fill(0.0);
    if (model < Steel_Code(4)) return;
    const double to_section_units = Section_Units_US() ? 1.0 : kKsiToKpa;
    const double initial = steel_components.SteelInitialStrain;
    for (int i = 1; i <= section_model_codes.NSLICE; ++i)
        m.RebarStress(i) = Prestressing_Steel_Stress(model, m.SliceStrain(i) + initial) * to_section_units;
}

void Compute_Casing_Stress() {
    const auto& s = steel_components;
    Structural_Steel(slice_model.CasingStress, 1, section_model_codes.NSLICE, s.CasingE, s.CasingFy);
}

void Compute_Core_Stress() {
    const auto& s = steel_components;
    if (!(s.CoreWallThickness > 0)) return;
    Structural_Steel(slice_model.CoreStress, s.i_CoreTopSlice, s.i_CoreBottomSlice, s.CoreSteelE, s.CoreSteelFy);
}

void Compute_HPile_Stress() {
    const auto& s = steel_components;
    Structural_Steel(slice_model.CoreStress, s.i_HPileTopSlice, s.i_HPileBottomSlice, s.CoreSteelE, s.CoreSteelFy);
}

}  // namespace korva
