// Soil and rock properties at a depth, interpolated in their layer, with each
// property's own rule at a layer interface, at the pile tip and below the data.
#include <cmath>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "soil/depth_value_memo.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

// Selects how Point_Lookup settles a depth shared by two points, the bottom of one layer and the
// top of the next.
enum class Interface_Rule { Phi_Or_J, RQD, Epsilon50 };

int Strength_Point_Count() {
    const int N = soil_property_profiles.i_NumStrengthPoints;
    return N > kMaxSoilPoints ? kMaxSoilPoints : N;
}

// Layers count from 1, and layer n owns the strength points 2n - 1 (top) and 2n (bottom), so a
// layer of 0 would index before the arrays.
bool Valid_Layer(int layer) { return layer >= 1 && layer <= kMaxLayers; }

// Result of a point lookup: `below` is set when X lies below the last point.
double Point_Lookup(const Array1<double, kMaxSoilPoints>& column, double X, Interface_Rule rule, bool& below) {
    // Finds the first point from the second onward that is at or below X, so point i - 1 exists.
    // The points must run downward in depth order. An X above the first point is extrapolated from
    // the first span.
    const Array1<double, kMaxSoilPoints>& XS = soil_property_profiles.XStrengthPoint;
    const int N = Strength_Point_Count();
    below = false;
    int i = 0;
    for (int j = 2; j <= N; ++j) {
        if (X <= XS(j)) {
            i = j;
            break;
        }
    }
    // With fewer than two points the search never runs, so every depth counts as below. The
    // deepest value is still returned, and the caller decides whether to use it or report an
    // error.
    if (i == 0) {
        below = true;
        return N >= 1 ? column(N) : 0.0;
    }
    if (X == XS(N)) return column(i);
    if (X != XS(i)) {
        const double span = XS(i) - XS(i - 1);
        // A zero span arises here when the first two points share a depth and X lies above them;
        // the test keeps it out of the division.
        if (span <= 0.0) return column(i);
        return column(i - 1) + (X - XS(i - 1)) * (column(i) - column(i - 1)) / span;
    }
    // Only two points at the same depth make an interface; a single point gives its own value.
    if (i + 1 > N || XS(i + 1) != XS(i)) return column(i);

    const double upper = column(i);
    const double lower = column(i + 1);
    const bool at_tip = X == pile_geometry.PileLength;
    switch (rule) {
        case Interface_Rule::Phi_Or_J:
        case Interface_Rule::RQD:
            // At the pile tip the layer above governs friction angle and J; RQD has no tip rule. A
            // value under 1e-20 counts as absent and is not averaged: 30 over 36 gives 33, but 0
            // over 36 gives 36, not 18.
            if (rule == Interface_Rule::Phi_Or_J && at_tip) return upper;
            if (lower < 1e-20) return upper;
            if (upper < 1e-20) return lower;
            return (upper + lower) / 2.0;
        case Interface_Rule::Epsilon50:
            // Here the upper value alone decides whether to average: 0.02 over 0.01 gives 0.015,
            // while 0 over 0.01 gives 0.01.
            if (at_tip) return upper;
            if (upper >= 1e-20) return (upper + lower) / 2.0;
            if (lower >= 1e-20) return lower;
            return upper;
    }
    return upper;
}

// The problem line of a depth below the data, in the units the run gives it
// in; none in generic units.
void Write_Depth_Problem(double X, Msg feet, Msg meters, int width, int decimals, bool report) {
    const Message_Files file = report ? Message_Files::Report : Message_Files::Runtime;
    // US depths are held in inches, so 120 is printed as 10 feet.
    if (Is_US_Units()) Write_Message(feet, {{"depth", Trim(Report_F(X / 12.0, width, decimals))}}, file);
    if (Is_SI_Units()) Write_Message(meters, {{"depth", Trim(Report_F(X, width, decimals))}}, file);
}

void Report_Phi_Below_Data(double X) {
    Write_Message_With(Msg::friction_angle_below_data, {}, [X](int, bool report) {
        Write_Depth_Problem(X, Msg::station_depth_feet, Msg::station_depth_meters, 30, 3, report);
    });
    Report_Soil_Error(Msg::friction_angle_below_data);
}

void Report_RQD_Below_Data(double X) {
    Write_Message(Msg::rqd_below_data, {{"depth", Report_ES(X, 12, 4)}});
    Report_Soil_Error(Msg::rqd_below_data);
}

// The property line whose RQD puts the value at X out of range: an end of
// the span of X, or the point below it at an interface.
void Name_RQD_Line(double X) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const int N = Strength_Point_Count();
    for (int j = 2; j <= N; ++j) {
        // Stops at the same point i as Point_Lookup, so the values examined are those that the
        // lookup used.
        if (!(X <= P.XStrengthPoint(j))) continue;
        for (int p : {j - 1, j, j + 1}) {
            if (p > N) break;
            // Written as a negated range so that a NaN also counts as out of range. Only the first
            // offending point, going down, is named.
            if (!(P.SoilRQD(p) >= 0.0 && P.SoilRQD(p) <= 100.0)) return Name_Soil_Point_Line(p);
        }
        return;
    }
}

void Report_RQD_Out_Of_Range(double rqd) {
    Write_Message(Msg::rqd_out_of_range, {{"rqd", Report_ES(rqd, 12, 4)}});
    Report_Soil_Error(Msg::rqd_out_of_range);
}

void Report_Gamma_Below_Data(double X) {
    Write_Message_With(Msg::unit_weight_below_data, {}, [X](int, bool report) {
        Write_Depth_Problem(X, Msg::nodal_depth_feet, Msg::nodal_depth_meters, 40, 4, report);
    });
    Report_Soil_Error(Msg::unit_weight_below_data);
}

void Report_Cu_Average_Below_Data(double X, double last_point) {
    Write_Message(Msg::strength_average_below_data,
                  {{"depth", Report_ES(X, 12, 4)}, {"beyond", Report_ES(X - last_point, 12, 4)}});
    Report_Soil_Error(Msg::strength_average_below_data);
}

enum class Average_Column { Unit_Weight, Strength };

// (1/z) times the integral of the column's piecewise-linear profile from the
// ground surface down to X.
double Depth_Average(Average_Column which, double X) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const bool gamma = which == Average_Column::Unit_Weight;
    // Unit weight and strength have separate depth columns and counts, so depth, value and count
    // must be switched together.
    const Array1<double, kMaxSoilPoints>& depth = gamma ? P.XGammaPoint : P.XStrengthPoint;
    const Array1<double, kMaxSoilPoints>& value = gamma ? P.SoilGamma : P.SoilCu;
    int count = gamma ? P.i_NumGammaPoints : P.i_NumStrengthPoints;
    if (count > kMaxSoilPoints) count = kMaxSoilPoints;

    const double ground = pile_case_scalars.XGroundSurface;
    if (ground > X) return 0.0;
    const double z = X - ground;
    // At the ground surface the division by z would fail, so the local value stands in for the
    // average. For unit weight that is the first positive value from the top, or the last one if
    // none is positive.
    if (z < 1e-6) {
        if (!gamma) return fn_Cu_at_Depth_X(X);
        for (int j = 1; j <= count; ++j)
            if (P.SoilGamma(j) > 0.0) return P.SoilGamma(j);
        return count >= 1 ? P.SoilGamma(count) : 0.0;
    }
    double sum = 0.0;
    for (int i = 2; i <= count; ++i) {
        // Whole intervals are added as trapezoids until the one containing X. Two points at one
        // depth form an interval of no thickness that adds nothing, so a jump at an interface
        // needs no special case. The sum begins at the first point, so that point must lie at the
        // ground surface for the result to be the average over z.
        if (X < depth(i)) {
            const double span = depth(i) - depth(i - 1);
            if (span >= 1e-6) {
                const double t = X - depth(i - 1);
                // Trapezoid from the interval's top to X: with 18 at depth 0, 20 at depth 4 and X
                // = 2, t = z = 2 and the result is (36 + 1) * 0.5 * 2 / 2 = 18.5.
                sum += (2.0 * value(i - 1) + (value(i) - value(i - 1)) / span * t) * 0.5 * t / z;
            }
            return sum;
        }
        sum += (value(i) + value(i - 1)) / 2.0 * (depth(i) - depth(i - 1)) / z;
    }
    const double last = count >= 1 ? depth(count) : ground;
    // Reached only when X is not above the last point. X may equal that point within a millionth
    // of the increment length; anything deeper is reported, and the sum down to the last point is
    // still returned.
    if (count < 2 || std::fabs(X - last) >= 1e-6 * pile_case_scalars.IncrementLength) {
        if (gamma)
            Report_Gamma_Below_Data(X);
        else
            Report_Cu_Average_Below_Data(X, last);
    }
    return sum;
}

}  // namespace

double fn_Phi_at_Depth_X(double X) {
    // Below the data is an error: the memo never writes an answer down then.
    return Recalled_Or_Looked_Up(Depth_Lookup::Phi, X, [X] {
        bool below = false;
        const double phi = Point_Lookup(soil_property_profiles.SoilPhi, X, Interface_Rule::Phi_Or_J, below);
        // The flag, not the value, marks the failure: Point_Lookup returns the deepest angle even
        // below the data, and here it is replaced by 0 after the report.
        if (!below) return phi;
        Report_Phi_Below_Data(X);
        return 0.0;
    });
}

// Below the data J becomes 0 without a report, unlike the friction angle, and the answer is not
// kept in the memo.
double fn_J_at_Depth_X(double X) {
    bool below = false;
    const double J = Point_Lookup(soil_property_profiles.SoilJ, X, Interface_Rule::Phi_Or_J, below);
    return below ? 0.0 : J;
}

double fn_Epsilon50_at_Depth_X(double X) {
    return Recalled_Or_Looked_Up(Depth_Lookup::Epsilon50, X, [X] {
        bool below = false;
        // Below the data the deepest value stands; callers ask only inside a layer.
        return Point_Lookup(soil_property_profiles.SoilEpsilon50, X, Interface_Rule::Epsilon50, below);
    });
}

double fn_RQD_at_Depth_X(double X) {
    bool below = false;
    const double rqd = Point_Lookup(soil_property_profiles.SoilRQD, X, Interface_Rule::RQD, below);
    if (below) {
        Report_RQD_Below_Data(X);
        return 0.0;
    }
    // Tests the interpolated or averaged value, so a bad point goes unnoticed if the result at X
    // is still within 0 to 100. A return of 0 may therefore be a real RQD or a reported error.
    if (rqd < 0.0 || rqd > 100.0) {
        Name_RQD_Line(X);
        Report_RQD_Out_Of_Range(rqd);
        return 0.0;
    }
    return rqd;
}

double fn_k_rm_at_Depth_X(double X, int layer) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const Array1<double, kMaxSoilPoints>& XS = P.XStrengthPoint;
    const int N = Strength_Point_Count();
    if (N < 1) return 0.0;
    int i = N;
    for (int j = 2; j <= N; ++j) {
        // The open upper end skips pairs of points at one depth, so at an interface i is the upper
        // layer's bottom point. If no interval holds X, as at the first point, i stays N.
        if (XS(j - 1) < X && X <= XS(j)) {
            i = j;
            break;
        }
    }
    if (X == XS(N)) return P.RockKrm(N);
    // At the tip the upper layer's value is taken, so this test must precede the interface rule
    // below.
    if ((X == pile_geometry.PileLength || i == N) && X == XS(i)) return P.RockKrm(i);
    if (X == XS(i)) {
        // No averaging here: the lower layer's value wins if positive, otherwise the upper one
        // stays.
        if (i + 1 <= N && XS(i + 1) == XS(i)) return P.RockKrm(i + 1) > 0.0 ? P.RockKrm(i + 1) : P.RockKrm(i);
        return P.RockKrm(i);
    }
    // The layer number matters only from here on, between points, where the value is interpolated
    // over the layer's own pair: layer 3 uses points 5 and 6.
    if (!Valid_Layer(layer)) return 0.0;
    const double span = XS(2 * layer) - XS(2 * layer - 1);
    if (span == 0.0) return P.RockKrm(2 * layer - 1);
    return P.RockKrm(2 * layer - 1) +
           (P.RockKrm(2 * layer) - P.RockKrm(2 * layer - 1)) * (X - XS(2 * layer - 1)) / span;
}

double fn_Eir_at_Depth_X(int layer, double X) {
    const Soil_Layers& L = soil_layers;
    const Soil_Property_Profiles& P = soil_property_profiles;
    if (!Valid_Layer(layer)) return 0.0;
    // Interpolates between the layer's boundaries and its top and bottom K values, not the
    // strength points. X is not limited to the layer, so a depth outside it is extrapolated.
    if (L.XLayerBottom(layer) != L.XLayerTop(layer)) {
        return P.SoilKTop(layer) + (X - L.XLayerTop(layer)) * (P.SoilKBottom(layer) - P.SoilKTop(layer)) /
                                       (L.XLayerBottom(layer) - L.XLayerTop(layer));
    }
    Report_Soil_Error(Msg::weak_rock_of_no_thickness);
    Write_Message(Msg::weak_rock_of_no_thickness);
    // The block comes after the reporter's call, so its cause line is
    // written here, after the block's own lines.
    Name_Cause("weak_rock_thickness", input_line_positions.i_LayerLine(layer),
               Message_Text(Msg::weak_rock_thickness_cause, {{"layer", Format_I0(layer)},
                                                             {"criterion", Trim(Layer_Criterion_Name(layer))},
                                                             {"depth", Length_Words(L.XLayerTop(layer))}}));
    Write_Cause_Input_Lines();
    return 0.0;
}

double fn_Ei_at_Depth_X(int layer, double X) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    if (!Valid_Layer(layer)) {
        run_state.i_ErrorNumber = 99;
        return 0.0;
    }
    const double thickness = P.XStrengthPoint(2 * layer) - P.XStrengthPoint(2 * layer - 1);
    // Failure is signalled by error number 99 along with the 0 returned. Only the bottom is
    // checked; an X above the layer's top is extrapolated.
    if (X > P.XStrengthPoint(2 * layer) || !(thickness > 0.0)) {
        run_state.i_ErrorNumber = 99;
        return 0.0;
    }
    // Success clears the run's error number, including one set earlier, so a caller that needs an
    // older error must read it before this call.
    run_state.i_ErrorNumber = 0;
    return P.RockEi(2 * layer - 1) +
           (X - P.XStrengthPoint(2 * layer - 1)) * (P.RockEi(2 * layer) - P.RockEi(2 * layer - 1)) / thickness;
}

double fn_Field_Test_at_Depth_X(int layer, int /*unused*/, double X) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    if (!Valid_Layer(layer)) return 0.0;
    // Linear between the layer's two points: with 4 at depth 10 and 8 at depth 20, X = 15 gives 6.
    // Depths outside the layer are extrapolated.
    const double span = P.XStrengthPoint(2 * layer) - P.XStrengthPoint(2 * layer - 1);
    // A layer without thickness has only its top value.
    return span == 0.0 ? P.SoilQc(2 * layer - 1)
                       : P.SoilQc(2 * layer - 1) + (X - P.XStrengthPoint(2 * layer - 1)) / span *
                                                       (P.SoilQc(2 * layer) - P.SoilQc(2 * layer - 1));
}

double fn_Gamma_Avg_at_Depth_X(double X) {
    return Recalled_Or_Looked_Up(Depth_Lookup::Gamma_Average, X,
                                 [X] { return Depth_Average(Average_Column::Unit_Weight, X); });
}

// Not kept in the memo, unlike the unit weight average, so each call integrates the profile again.
double fn_Cu_Avg_at_Depth_X(double X) { return Depth_Average(Average_Column::Strength, X); }

}  // namespace korva
