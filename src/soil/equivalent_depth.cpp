// The equivalent depth of the top of a layer: the depth at which a column of
// the layer's own soil, from the ground surface down, offers the same
// integrated ultimate resistance as the layers that really lie above it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/fortran_format.h"
#include "input/criterion_descriptors.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "soil/clay_silt_resistance.h"
#include "soil/layering_correction.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

constexpr double kCyclicPeakRatio = 0.7211247851537042;  // 0.5 * 3^(1/3)
// The march gives up at this many steps (over a kilometre at one
// centimetre): a column whose resistance never adds up to what lies above.
constexpr long kMaxMarchSteps = 200000;

// Values of layer k's soil at its top, which the column is made of.
struct Column_Soil {
    double c = 0.0;
    double gamma = 0.0;
    double b = 0.0;
    double z0 = 0.0;  // physical depth of the layer top below the ground
    double J = 0.5;   // soft clay
    double ca = 0.0;  // stiff clay with free water: average strength above
};

Column_Soil Column_At_Top(int layer) {
    Column_Soil s;
    const double top = soil_layers.XLayerTop(layer);
    s.c = soil_property_profiles.SoilCu(2 * layer - 1);
    s.gamma = fn_Gamma_Avg_at_Depth_X(top);
    Look_Up_Pile_Properties_at_Depth_X(std::max(top, 0.0));
    s.b = pile_case_scalars.WidthAtDepth;
    s.z0 = top - pile_case_scalars.XGroundSurface;
    return s;
}

Ultimate_Resistance Layer_Resistance(int layer) {
    const Criterion_Descriptor* criterion = Layer_Criterion(layer);
    return criterion != nullptr ? criterion->resistance : Ultimate_Resistance::None;
}

// A column whose resistance is the clay's, from its strength c alone.
bool Column_Of_Clay(int layer) {
    const Ultimate_Resistance law = Layer_Resistance(layer);
    return law == Ultimate_Resistance::Soft_Clay || law == Ultimate_Resistance::Stiff_Clay_Free_Water ||
           law == Ultimate_Resistance::Stiff_Clay_No_Free_Water;
}

// Where the column of the layer's soil loses its resistance: a negative unit
// weight from the ground down to the layer's top, else a clay strength of
// zero or less at its top, else the layer itself.
void Name_Column_Soil_Line(int layer) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    for (int p = 1; p <= 2 * layer - 1 && p <= kMaxSoilPoints; ++p)
        if (!(P.SoilGamma(p) >= 0.0)) return Name_Soil_Point_Line(p);
    if (Column_Of_Clay(layer) && !(P.SoilCu(2 * layer - 1) > 0.0)) return Name_Soil_Point_Line(2 * layer - 1);
    Name_Layer_Line(layer);
}

void Report_No_Equivalent_Depth(int layer, double F) {
    Name_Column_Soil_Line(layer);
    Write_Message(Msg::no_equivalent_depth, {{"layer", Format_I0(layer)},
                                             {"criterion", Trim_Right(Layer_Name8(layer))},
                                             {"resistance", Trim(Report_ES(F, 12, 4))}});
    Report_Soil_Error(Msg::no_equivalent_depth);
}

// Resistance per unit length at depth z of the column; zd_floor is the
// least depth at which the deep term of the frictional criteria is taken.
using Resistance = double (*)(const Column_Soil&, const Sand_Wedge&, double z, double zd_floor);

// The march of one-centimetre steps until the integral reaches F; leaves the
// physical depth when nothing lies above, and raises an error when the
// column never reaches F.
void March_To_Equivalent_Depth(int layer, const Column_Soil& s, const Sand_Wedge& w, Resistance p, bool frictional) {
    Layering_Correction_Data& C = layering_correction_data;
    const double F = C.F0_Integral(layer - 1);
    if (std::fabs(F) <= 1e-14) return;
    const double dz = Equivalent_Depth_Step();
    double z = dz;
    double G = (p(s, w, 0.0, 0.0) + p(s, w, dz, 0.0)) * dz / 2.0 - F;
    double z_prev = 0.0, G_prev = -F;
    long steps = 1;
    while (G < 0.0 && steps < kMaxMarchSteps) {
        z_prev = z;
        G_prev = G;
        const double floor = frictional ? std::max((1.0 - std::fabs(G_prev / F)) * s.z0, 0.0) : 0.0;
        z += dz;
        G += (p(s, w, z - dz, floor) + p(s, w, z, floor)) * dz / 2.0;
        ++steps;
    }
    if (!(G >= 0.0) || !(G > G_prev)) {
        Report_No_Equivalent_Depth(layer, F);
        return;
    }
    C.XEquivalentDepth(layer) = z_prev - (z - z_prev) * G_prev / (G - G_prev);
}

double Soft_Clay_Column(const Column_Soil& s, const Sand_Wedge&, double z, double) {
    const double J = s.J;
    const double p = Matlock_Ultimate_Resistance(s.c, s.gamma, J, s.b, z, 1.0);
    if (!option_flags.b_Cyclic) return p;
    const double denominator = s.gamma * s.b + s.c * J;
    if (!(denominator > 0.0)) return 0.0;
    const double xr = 6.0 * s.c * s.b / denominator;
    return xr > 0.0 ? kCyclicPeakRatio * p * z / xr : 0.0;
}

double Stiff_Clay_Free_Water_Column(const Column_Soil& s, const Sand_Wedge&, double z, double) {
    const Stiff_Clay_Free_Water_Resistance r = Stiff_Clay_Free_Water_Ultimate(s.ca, s.c, s.gamma, s.b, z, 1.0);
    return option_flags.b_Cyclic ? r.pu_cyclic : r.pu_static;
}

double Stiff_Clay_No_Free_Water_Column(const Column_Soil& s, const Sand_Wedge&, double z, double) {
    return Matlock_Ultimate_Resistance(s.c, s.gamma, 0.5, s.b, z, 1.0);
}

double Deep_Depth(double z, double floor) { return std::max({z, floor, 0.0}); }

double Reese_Sand_Column(const Column_Soil& s, const Sand_Wedge& w, double z, double floor) {
    if (!(s.b > 0.0)) return 0.0;
    double A = 0.0, B = 0.0;
    Sand_A_B_Coefficients(z, s.b, option_flags.b_Cyclic, A, B);
    return A * Reese_Sand_Resistance(w, Level_Ground_Factors(w), s.gamma, s.b, z, Deep_Depth(z, floor)).governing;
}

double API_Sand_Column(const Column_Soil& s, const Sand_Wedge& w, double z, double floor) {
    if (!(s.b > 0.0)) return 0.0;
    const double A = std::max(0.9, 3.0 - 0.8 * z / s.b);
    return A * API_Sand_Resistance(w, Level_Ground_Factors(w), false, s.gamma, s.b, z, Deep_Depth(z, floor)).governing;
}

double Cemented_Silt_Column(const Column_Soil& s, const Sand_Wedge& w, double z, double floor) {
    return Cemented_Silt_Ultimate(w, w.Ka, s.gamma, s.b, z, z, Deep_Depth(z, floor), 0.0, 1.0, option_flags.b_Cyclic)
        .Pu;
}

enum class Frictional_Kind { Reese_Sand, API_Sand, Cemented_Silt };

// The friction angle of the layer top, or of its bottom when the top has
// none; false after the criterion's input error when neither has one.
bool Layer_Friction_Angle(int layer, Frictional_Kind kind, double& phi) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    phi = P.SoilPhi(2 * layer - 1);
    if (phi < 1e-10) phi = P.SoilPhi(2 * layer);
    if (!(phi < 1e-10)) return true;
    const Msg id = kind == Frictional_Kind::Reese_Sand ? Msg::layering_reese_sand_zero_friction_angle
                   : kind == Frictional_Kind::API_Sand ? Msg::layering_api_sand_zero_friction_angle
                                                       : Msg::layering_silt_zero_friction_angle;
    Write_Message(id, {{"layer", Format_I(layer, 10)}});
    Name_Property_Line(layer, P.SoilPhi, Is_Positive);
    Report_Soil_Error(id);
    return false;
}

void Frictional_Equivalent_Depth(int layer, Frictional_Kind kind, Resistance p) {
    double phi = 0.0;
    if (!Layer_Friction_Angle(layer, kind, phi)) return;
    const Column_Soil s = Column_At_Top(layer);
    March_To_Equivalent_Depth(layer, s, Sand_Wedge_From_Degrees(phi), p, true);
}

}  // namespace

double Equivalent_Depth_Step() {
    if (Is_US_Units()) return 0.39370078740157477;
    if (Is_SI_Units()) return 0.01;
    // Generic units: no centimetre to go by; ten thousand steps over the pile.
    const double step = pile_geometry.PileLength * 1e-4;
    return step > 0.0 ? step : 0.01;
}

void Equivalent_Depth_Soft_Clay(int layer) {
    Column_Soil s = Column_At_Top(layer);
    const Criterion_Descriptor* criterion = Layer_Criterion(layer);
    const bool reads_J = criterion != nullptr && Criterion_Field(*criterion, Soil_Value::J) != nullptr;
    s.J = reads_J ? fn_J_at_Depth_X(soil_layers.XLayerTop(layer)) : soft_clay_constants.J_SoftClay;
    if (s.J <= 0.0) s.J = 0.5;
    March_To_Equivalent_Depth(layer, s, Sand_Wedge{}, Soft_Clay_Column, false);
}

void Equivalent_Depth_Stiff_Clay_Free_Water(int layer) {
    Column_Soil s = Column_At_Top(layer);
    s.ca = fn_Cu_Avg_at_Depth_X(soil_layers.XLayerTop(layer));
    March_To_Equivalent_Depth(layer, s, Sand_Wedge{}, Stiff_Clay_Free_Water_Column, false);
}

void Equivalent_Depth_Stiff_Clay_No_Free_Water(int layer) {
    const Column_Soil s = Column_At_Top(layer);
    March_To_Equivalent_Depth(layer, s, Sand_Wedge{}, Stiff_Clay_No_Free_Water_Column, false);
}

void Equivalent_Depth_Sand(int layer) {
    Frictional_Equivalent_Depth(layer, Frictional_Kind::Reese_Sand, Reese_Sand_Column);
}

void Equivalent_Depth_API_Sand(int layer) {
    Frictional_Equivalent_Depth(layer, Frictional_Kind::API_Sand, API_Sand_Column);
}

void Equivalent_Depth_Cemented_Silt(int layer) {
    Frictional_Equivalent_Depth(layer, Frictional_Kind::Cemented_Silt, Cemented_Silt_Column);
}

}  // namespace korva
