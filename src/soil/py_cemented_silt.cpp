// Cemented silt (a soil with both cohesion and friction), static and cyclic:
// the frictional resistance of the sand wedge and flow-around, the cohesive
// resistance of a Matlock bearing factor, and a curve of three possible
// shapes through the initial line k H y, the point (b/60, Pm) and the point
// (3b/80, Pu).
#include <cmath>
#include <vector>

#include "common/fortran_format.h"
#include "records/input_records.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/pile_records.h"
#include "soil/cemented_silt_curve.h"
#include "soil/clay_silt_resistance.h"
#include "soil/py_curve_common.h"
#include "soil/py_modulus_check.h"
#include "soil/py_print_block.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "soil/stiff_clay_common.h"
#include "records/soil_records.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

// Default k = kc + kphi, in lb/in3 or kN/m3; false in generic units.
bool Cemented_Silt_Default_k(double c, double gamma, double phi_degrees, bool cyclic, int units, double& k) {
    // By friction class (<= 30, <= 36, above) and unit weight (above, not above the bound).
    static const double kphiUS[3][2] = {{25.0, 20.0}, {90.0, 60.0}, {225.0, 125.0}};
    static const double kphiSI[3][2] = {{6786.18, 5428.94}, {24430.24, 16286.83}, {61075.6, 33930.9}};
    const int n = Stiff_Clay_Strength_Class(c, units, Stiff_Clay_Table::Cemented_Silt);
    if (n < 0) return false;
    const bool us = units == 1;
    const int f = phi_degrees <= 30.0 ? 0 : phi_degrees <= 36.0 ? 1 : 2;
    const int g = gamma > (us ? 0.04507112268518519 : 12.225) ? 0 : 1;
    k = Stiff_Clay_Default_k(n, cyclic, units, Stiff_Clay_Table::Cemented_Silt) + (us ? kphiUS : kphiSI)[f][g];
    return true;
}

Cemented_Silt_Curve Cemented_Silt_Shape(double kz, double Pu, double Pm, double b) {
    Cemented_Silt_Curve k;
    k.kz = kz;
    k.Pu = Pu;
    k.Pm = Pm;
    k.y_m = b / 60.0;
    k.y_u = 3.0 * b / 80.0;
    k.m = (Pu - Pm) / (k.y_u - k.y_m);
    k.n = Pm / (std::fabs(k.m) * k.y_m);
    k.S = k.n != 0.0 ? Pm / std::pow(k.y_m, 1.0 / k.n) : 0.0;
    k.yk = kz != 0.0 ? std::pow(k.S / kz, k.n / (k.n - 1.0)) : 0.0;
    k.Ymu = (Pm - k.m * k.y_m) / (kz - k.m);
    k.Yur = Pu / kz;
    if (!(Pm > 0.0) && !(Pu > 0.0)) {
        // No resistance at all (the ground surface of a layer without
        // cohesion there): the curve lies on p = 0.
        k.type = 3;
        k.Yur = 0.0;
        return k;
    }
    if (k.y_m <= k.Ymu && k.Ymu < k.y_u) {
        if (k.Yur >= k.y_u) {
            k.type = 3;
        } else {
            k.type = 2;
            k.Pmu = kz * k.Ymu;
        }
    } else if (k.Yur >= k.y_u) {
        k.type = 3;
    } else if (0.0 <= k.yk && k.yk < k.y_m) {
        k.type = 1;
    }
    return k;
}

double Cemented_Silt_p(const Cemented_Silt_Curve& k, double y) {
    switch (k.type) {
        case 1:
            if (y < k.yk) return k.kz * y;
            if (y <= k.y_m) return k.S * std::pow(y, 1.0 / k.n);
            if (y <= k.y_u) return k.Pm + k.m * (y - k.y_m);
            return k.Pu;
        case 2:
            if (y < k.Ymu) return k.kz * y;
            if (y < k.y_u) return k.Pmu + k.m * (y - k.Ymu);
            return k.Pu;
        default:
            return y < k.Yur ? k.kz * y : k.Pu;
    }
}

double Cemented_Silt_Deflection(const Cemented_Silt_Curve& k, int j) {
    switch (k.type) {
        case 1:
            if (j == 1) return 0.0;
            if (j <= 14) return k.yk + (j - 2) * (k.y_m - k.yk) / 13.0;
            return j == 15 ? k.y_m : j == 16 ? k.y_u : 1.05 * k.y_u;
        case 2:
            if (j <= 14) return (j - 1) * k.Ymu / 14.0;
            return j == 15 ? k.Ymu : j == 16 ? k.y_u : 1.05 * k.y_u;
        default:
            return j <= 16 ? (j - 1) * k.Yur / 15.0 : 1.05 * k.Yur;
    }
}

namespace {

// Sign of a direction or slope value against a threshold: +1 above it, -1
// below it, 0 exactly on it.
int Sign_Against(double v, double threshold) { return v > threshold ? 1 : v < threshold ? -1 : 0; }

}  // namespace

Cemented_Silt_Values Build_Cemented_Silt_Curve(double phi_degrees, double c, double gamma, double b, double z,
                                               double H, double k, double slope, double d, double J, bool cyclic) {
    Cemented_Silt_Values v;
    const Sand_Wedge w = Sand_Wedge_From_Degrees(phi_degrees);
    const double T = std::fabs(slope);
    if (T > w.phi) {
        v.fault = Cemented_Silt_Fault::Slope_Above_Friction_Angle;
        return v;
    }
    const double D = std::cos(T) * std::cos(T) - std::cos(w.phi) * std::cos(w.phi);
    const double root = std::sqrt(std::max(D, 0.0));
    v.Ka_slope = T > 1e-10 ? std::cos(T) * (std::cos(T) - root) / (std::cos(T) + root) : w.Ka;
    if (D < 1e-10 && c <= 0.0) {
        v.fault = Cemented_Silt_Fault::Slope_Equal_To_Friction_Angle;
        return v;
    }

    // Wedge factor: larger when the pile moves towards rising ground.
    double t = 0.0, F = 1.0, Fc = 1.0;
    if (T > 1e-20) {
        t = std::tan(T) * std::tan(w.beta);
        const int dir = Sign_Against(d, 1e-14), sl = Sign_Against(slope, 1e-14);
        if (dir != 0 && sl != 0) F = dir == sl ? 1.0 + t : 1.0 - t;
        const int dir_c = Sign_Against(d, 1e-20), sl_c = Sign_Against(slope, 1e-20);
        if (dir_c != 0 && sl_c != 0)
            Fc = dir_c == sl_c ? 1.0 / (1.0 + std::tan(T)) : std::cos(T) * 0.7071067811865476 / std::cos(T + kPi / 4.0);
    }
    v.r = Cemented_Silt_Ultimate(w, v.Ka_slope, gamma, b, z, H, z, t, F, cyclic);
    // c b Np with Np = 3 + gamma z / c + J H / b, multiplied out.
    v.Pu_c = std::min(Fc * (3.0 * c * b + gamma * z * b + J * H * c), 9.0 * c * b);
    v.curve = Cemented_Silt_Shape(k * H, v.r.Pu, 1.5 * v.r.Pu_phi + v.Pu_c, b);
    if (v.curve.type == 0) v.fault = Cemented_Silt_Fault::No_Shape;
    return v;
}

namespace {

constexpr double kRadiansToDegrees = 180.0 / kPi;
const char* const kCriterion = "Cem Silt";

int Run_Units() { return run_options.IUNITS; }

using Curve = Cemented_Silt_Curve;

void Both_Files(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
}

void Report_Zero_Cohesion(int layer, double xv, double c) {
    const Unit_Labels& u = unit_labels;
    Both_Files({"**** Input Data Error No. 48 ****", "",
                "Problem:  A negative or zero value of cohesion was input for Layer " + Format_I0(layer) + ",",
                "          a soil defined as cemented silt.", "",
                "          Layer = " + Format_I0(layer) + ", Depth = " + Trim(Report_F(xv, 40, 3)) + " " +
                    Fixed_Text(u.UnitLength, 3) + ", c = " + Trim(Report_F(c, 40, 4)) + " " +
                    Fixed_Text(u.UnitStress, 4),
                "", "Solution: Please revise and correct the input data. ",
                "          Both cohesion and friction angle should be non-zero for cemented silt."});
    Report_Error("INP00048", 148);
}

void Report_Zero_Friction_Angle() {
    Both_Files({"**** Input Data Error No. 10 ****", "",
                "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                "Solution:  Please revise and correct the input data. ",
                "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
    Report_Error("INP00010", 110);
}

void Report_Slope_Above_Friction_Angle(int layer) {
    Both_Files({"**** Runtime Error No. 23 ****", "",
                "A runtime error occurred due to the input ground slope angle being greater ",
                "than the angle of friction for cemented silt for layer " + Format_I0(layer) + ".", "",
                "Problem:  The angle of the ground slope can not be greater than the angle of ",
                "          friction for cemented silt.", "",
                "Solution: Set the value for slope angle to be less than the angle of friction ",
                "          or convert the layer into an equivalent strength clay layer.", ""});
    Report_Error("RUN00023", 223);
}

void Report_Slope_Equal_To_Friction_Angle(int layer) {
    Both_Files({"**** Input Data Error No. 11 ****", "",
                "An error was detected in the input data when computing a p-y.",
                "curve using the criteria for silt for layer " + Format_I0(layer) + ".", "",
                "Problem:  The angle of the ground slope can not be greater ",
                "than the internal friction angle of cohesionless silt.", "",
                "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""});
    Report_Error("INP00011", 111);
}

double Long_Length(double x) { return Is_US_Units() ? x / 12.0 : x; }

std::string F12(double v, int d) { return Report_F(v, 12, d); }

struct Heading_Values {
    int layer = 0, side = 0, sides = 1;
    double z = 0.0, H = 0.0, b = 0.0, gamma = 0.0, c = 0.0, phi = 0.0, k = 0.0, pm = 1.0, ym = 1.0;
    Cemented_Silt_Resistance r;
    double Pu_c = 0.0;
};

// Items of the heading block; `full` adds the title, the equivalent depths
// of the layer top, the angles, the direction, the shape and the multipliers.
void Print_Heading(const Heading_Values& h, const Curve& k, bool full) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const double ground = pile_case_scalars.XGroundSurface;
    const double zeq_top = layering_correction_data.XEquivalentDepth(h.layer);
    const std::string L = Format_I0(h.layer);
    if (full)
        Write_PY_Title(option_flags.b_Cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                             : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    Write_PY_Value_Line("Soil Layer Number", Format_I(h.layer, 12), "");
    Write_PY_Value_Line("Depth of top of Layer " + L + " below pile head",
                        F12(Long_Length(soil_layers.XLayerTop(h.layer)), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head", F12(Long_Length(ground + h.z), 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(Long_Length(h.z), 3), u.UnitLongLength);
    if (full) {
        Write_PY_Value_Line("Equiv. depth of top of Layer " + L + " below pile head",
                            F12(Long_Length(ground + zeq_top), 3), u.UnitLongLength);
        Write_PY_Value_Line("Equiv. depth of top of Layer " + L + " below ground surface",
                            F12(Long_Length(zeq_top), 3), u.UnitLongLength);
    }
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", F12(Long_Length(h.H), 3),
                        u.UnitLongLength);
    if (us) Write_PY_Value_Line("Pile diameter", F12(h.b, 3), u.UnitLength);
    else Write_PY_Value_Line("Pile diameter", F12(h.b * 1000.0, 3), u.UnitShortLength);
    Write_PY_Value_Line("Avg. eff. unit weight to depth", F12(h.gamma, 5), u.UnitSubgradeModulus);
    if (us) Write_PY_Value_Line("Average Effective Unit Weight", F12(h.gamma * 1728.0, 3), u.UnitUnitWeight);
    Write_PY_Value_Line("Undrained cohesion", F12(h.c, 3), u.UnitStress);
    if (us) Write_PY_Value_Line("Undrained cohesion", F12(h.c * 144.0, 3), u.UnitSoilStress);
    Write_PY_Value_Line("Angle of friction, phi", F12(h.phi, 3), " deg.");
    Write_PY_Value_Line("k (interp. from input)", F12(h.k, 3), u.UnitSubgradeModulus);
    if (full) {
        Write_PY_Value_Line("Ground slope angle", F12(pile_geometry.GroundSlope * kRadiansToDegrees, 3), "degrees");
        Write_PY_Value_Line("Pile batter angle", F12(pile_geometry.PileBatter * kRadiansToDegrees, 3), "degrees");
        Write_PY_Value_Line("Effective slope angle", F12(pile_geometry.NetSlopeAngle * kRadiansToDegrees, 3),
                            "degrees");
        if (h.sides == 2) {
            Write_Report_Text("Direction of movement");
            Tab_Report_To(56);
            Write_Report_Line(h.side == 1 ? "=     Positive" : "=     Negative");
        }
    }
    Write_PY_Value_Line("x/B ratio", F12(h.H / h.b, 3), "");
    Write_PY_Value_Line("A parameter = fn(x/B)", F12(h.r.A, 5), "");
    Write_PY_Value_Line("B parameter = fn(x/B)", F12(h.r.B, 5), "");
    Write_PY_Value_Line("ym = b/60", F12(k.y_m, 5), u.UnitLength);
    Write_PY_Value_Line("yu = 3b/80", F12(k.y_u, 5), u.UnitLength);
    Write_PY_Value_Line("Pu,phi", F12(h.r.Pu_phi, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Pu,c", F12(h.Pu_c, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c", F12(k.Pm, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Pu = A Pu,phi", F12(k.Pu, 3), u.UnitForcePerLength);
    if (!full) return;
    if (k.type == 1) {
        Write_Text_Line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
        Write_PY_Value_Line("Slope m from point m to point u", F12(k.m, 3), "");
        Write_PY_Value_Line("Parabola exponent n", F12(k.n, 3), "");
        Write_PY_Value_Line("S", F12(k.S, 5), "");
        Write_PY_Value_Line("yk", F12(k.yk, 5), u.UnitLength);
        Write_PY_Value_Line("Pk", F12(k.kz * k.yk, 3), u.UnitForcePerLength);
    } else if (k.type == 2) {
        Write_Text_Line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
        Write_PY_Value_Line("Ymu", F12(k.Ymu, 5), u.UnitLength);
        Write_PY_Value_Line("Pmu", F12(k.Pmu, 5), u.UnitForcePerLength);
    } else {
        Write_Text_Line("This is a type 3 (bi-linear) curve with Yu < Yur.");
        Write_PY_Value_Line("Yur", F12(k.Yur, 5), u.UnitLength);
        Write_PY_Value_Line("Pur", F12(k.Pu, 5), u.UnitForcePerLength);
    }
    Write_PY_Value_Line("p-multiplier", F12(h.pm, 5), "");
    Write_PY_Value_Line("y-multiplier", F12(h.ym, 5), "");
}

void Report_No_Shape(const Heading_Values& h, const Curve& k) {
    Write_Report_Lines({"", "", "**** Runtime Error No. 46 ****", "",
                  "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                  "Solution: Check the input data for the cemented c-phi soil layers.", ""});
    Print_Heading(h, k, false);
    Write_Runtime_Lines({"", "", "**** Runtime Error No. 46 ****", "",
                   "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                   "Solution: Check the input data for the cemented c-phi soil layers.", ""});
    Report_Error("RUN00046", 246);
}

void Print_Curve_Points(const Curve& k, double pm, double ym, double depth, int point, int side, int sides) {
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string unit = Is_US_Units() ? "(in)" : "(m)";
    Write_PY_Line7(depth, "Line 7:  Cemented silt p-y curve depth " + unit + ", no. p-y points on curve no. ", point,
                   side, sides);
    const std::string tail =
        Is_US_Units() ? "y(in), p(lb/in), for cemented c-phi" : "y(m),  p(kN/m),  for cemented c-phi";
    for (int j = 1; j <= 17; ++j) {
        const double y = Cemented_Silt_Deflection(k, j);
        const double p = Cemented_Silt_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

}  // namespace

void Compute_PY_Cemented_Silt(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    const Soil_Layers& L = soil_layers;
    const Soil_Property_Profiles& P = soil_property_profiles;
    const Layering_Correction_Data& C = layering_correction_data;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const bool cyclic = option_flags.b_Cyclic;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    const double slope = pile_geometry.NetSlopeAngle;
    const double J = soft_clay_constants.J_SoftClay;
    if (!Clay_Slope_Angle_Usable(layer)) return;

    for (int i = first; i <= last; ++i) {
        for (int s = 1; s <= W.i_NumPYSides; ++s) {
            const double x = N.XAtNode(i);
            const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
            const double z = xv - S.XGroundSurface;

            const double b = PY_Pile_Width_at_Depth(x);
            if (run_state.i_ErrorNumber > 0) return;
            const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
            if (run_state.i_ErrorNumber > 0) return;
            const double gamma = fn_Gamma_Avg_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;
            const double c = fn_Cu_at_Depth_X(xv, layer);
            if (run_state.i_ErrorNumber > 0) return;
            const double phi = fn_Phi_at_Depth_X(xv);
            if (run_state.i_ErrorNumber > 0) return;

            // A zero cohesion is accepted at the top of the layer only; a
            // negative one nowhere.
            if ((c < 1e-10 && xv > L.XLayerTop(layer)) || c < 0.0) {
                Name_Strength_Line(layer);
                Report_Zero_Cohesion(layer, xv, c);
                return;
            }
            if (!(Sand_Wedge_From_Degrees(phi).phi >= 1e-10)) {
                Name_Property_Line(layer, P.SoilPhi, Is_Positive);
                Report_Zero_Friction_Angle();
                return;
            }
            if (!PY_Width_And_Unit_Weight_Usable(layer, kCriterion, b, gamma, xv)) return;

            double k;
            if (P.SoilKTop(layer) <= 0.0) {
                // Generic units have no default table.
                if (!Cemented_Silt_Default_k(c, gamma, phi, cyclic, Run_Units(), k)) k = P.SoilKTop(layer);
            } else {
                // A bottom k of exactly 0 is the top one.
                const double k_top = P.SoilKTop(layer);
                const double k_bottom = P.SoilKBottom(layer) == 0.0 ? k_top : P.SoilKBottom(layer);
                k = Layer_k_at_Depth(k_top, k_bottom, L.XLayerTop(layer), L.XLayerBottom(layer), xv);
            }
            if (!(k > 0.0)) {
                Name_Modulus_Line(layer, Is_Positive);
                Report_Meaningless_Soil_Property(layer, kCriterion, "subgrade modulus k", k, xv);
                return;
            }
            Clay_Equivalent_Depth_Input e;
            e.layer = layer;
            e.xv = xv;
            e.z0 = z;
            e.layer_top = L.XLayerTop(layer);
            e.layer1_top = L.XLayerTop(1);
            e.layer1_bottom = L.XLayerBottom(1);
            e.layer2_bottom = L.XLayerBottom(2);
            e.equivalent_top = C.XEquivalentDepth(layer);
            e.equivalent_top_computed = e.equivalent_top != kEquivalentDepthNotComputed;
            e.stop_layers_above = C.i_CorrectionStopCount;
            const double H = Clay_Equivalent_Depth(e);

            double d;
            if (print && W.i_NumPYSides == 2) d = s == 1 ? 1.0 : -1.0;
            else if (option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement)
                d = N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i);
            else d = N.YAtNode(i);

            const Cemented_Silt_Values v = Build_Cemented_Silt_Curve(phi, c, gamma, b, z, H, k, slope, d, J, cyclic);
            if (v.fault == Cemented_Silt_Fault::Slope_Above_Friction_Angle) {
                Report_Slope_Above_Friction_Angle(layer);
                return;
            }
            if (v.fault == Cemented_Silt_Fault::Slope_Equal_To_Friction_Angle) {
                Name_Slope_Line();
                Report_Slope_Equal_To_Friction_Angle(layer);
                return;
            }
            const Curve& curve = v.curve;
            Heading_Values h;
            h.r = v.r;
            h.Pu_c = v.Pu_c;
            h.layer = layer;
            h.side = s;
            h.sides = W.i_NumPYSides;
            h.z = z;
            h.H = H;
            h.b = b;
            h.gamma = gamma;
            h.c = c;
            h.phi = phi;
            h.k = k;
            h.pm = pm;
            h.ym = ym;
            if (v.fault == Cemented_Silt_Fault::No_Shape) {
                Report_No_Shape(h, curve);
                return;
            }
            if (print) {
                Print_Heading(h, curve, true);
                Print_Curve_Points(curve, pm, ym, py_output_depths.PYOutputPoint(i).XDepth, i, s, W.i_NumPYSides);
                continue;
            }

            const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / ym;
            N.EsAtNode(i) = y >= 1e-14 ? pm * Cemented_Silt_p(curve, y) / (y * ym) : curve.kz;
            if (!PY_Modulus_Usable(N.EsAtNode(i), i, "cemented silt")) return;
            Apply_Soil_Movement_Load(i, x);
        }
    }
}

}  // namespace korva
