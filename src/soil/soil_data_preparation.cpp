// The soil data that the layering report completes while it writes: the
// chain of layer tops, Hoek-Brown mi of massive rock, and the checks of
// doubtful input (liquefied-sand depth, effective unit weights).
#include <vector>

#include "common/fortran_format.h"
#include "input/criterion_descriptors.h"
#include "records/pile_records.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "soil/soil.h"
#include "soil/soil_layering_report.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

// Completes and checks soil data in place while the layering report is being written. The report
// loop chains each layer's top to the bottom above it, and steps of a layer's block fill in rock
// mi and test liquefied-sand depth; the unit-weight check runs once after the loop. That check
// finds the first soil and the first rock layer, scans each class for its extremes and warns when
// one reaches a limit. The functions share global tables with two points per layer, 2k - 1 at the
// top and 2k at the bottom, counted from 1.
bool Is_Rock_Layer(int layer) {
    const Criterion_Descriptor* criterion = Layer_Criterion(layer);
    return criterion != nullptr && criterion->soil == Criterion_Soil::Rock;
}

// Caps the entered count at kMaxLayers, so that loops over layers stay within that bound; a count
// of zero passes through and the loops do not run.
int Layer_Count() {
    const int n = soil_layers.i_Number_of_Layers;
    return n > kMaxLayers ? kMaxLayers : n;
}

// Extremes of one class, each with its layer and property point so that the warning can name both:
// a minimum at the bottom of layer 3 has min_layer 3 and min_point 6.
struct Gamma_Range {
    double min = 0.0;
    double max = 0.0;
    int min_layer = 0;
    int max_layer = 0;
    int min_point = 0;  // the property point (line of the layer) that holds each
    int max_point = 0;
};

// Over the layers of one class from `first` down; ties keep the upper layer.
Gamma_Range Scan_Gamma(int first, bool rock) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    Gamma_Range r;
    // The scan starts from a real value, the top of `first`, so `first` must be 1 or more and
    // belong to the class. Starting from the default 0.0 would leave the minimum at 0 for positive
    // input.
    r.min = r.max = P.SoilGamma(2 * first - 1);
    r.min_layer = r.max_layer = first;
    r.min_point = r.max_point = 2 * first - 1;
    for (int k = first; k <= Layer_Count(); ++k) {
        if (Is_Rock_Layer(k) != rock) continue;
        for (int p = 2 * k - 1; p <= 2 * k; ++p) {
            const double g = P.SoilGamma(p);
            if (g > r.max) {
                r.max = g;
                r.max_layer = k;
                r.max_point = p;
            }
            if (g < r.min) {
                r.min = g;
                r.min_layer = k;
                r.min_point = p;
            }
        }
    }
    return r;
}

std::string Extreme_Line(const char* which, int layer, double value, const char* unit) {
    return std::string("The ") + which + " input value, in layer " + Format_I(layer, 3) +
           ", for effective unit weight = " + Trim(Report_F(value, 40, 2)) + unit;
}

void Warn_Gamma_Range(bool rock, const Gamma_Range& r) {
    const bool us = Is_US_Units();
    const double lower = rock ? (us ? 50.0 : 7.9) : (us ? 20.0 : 3.15);
    const double upper = rock ? (us ? 150.0 : 23.6) : (us ? 140.0 : 22.0);
    // The limits themselves count as outside: soil at exactly 20 pcf warns, and so does an entry
    // of zero, while 120 pcf passes for soil and rock alike.
    const bool low = r.min <= lower;
    const bool high = r.max >= upper;
    if (!low && !high) return;
    const char* unit = us ? " pcf" : " kN/m3";
    std::vector<std::string> extremes;
    if (low) {
        extremes.push_back(Extreme_Line("minimum", r.min_layer, r.min, unit));
        extremes.push_back("");
    }
    if (high) {
        extremes.push_back(Extreme_Line("maximum", r.max_layer, r.max, unit));
        extremes.push_back("");
    }
    const std::string H = "**** Warning - Possible Input Data Error ****";
    const std::string what = rock ? "Values entered for effective unit weight of rock were outside the limits of "
                                  : "Values entered for effective unit weights of soil were outside the limits of ";
    // The runtime block stays short; the report block also lists the extremes, before the closing
    // sentence in US units and after it in SI.
    std::vector<std::string> runtime, report;
    if (us) {
        const std::string limits_runtime = rock ? "50 pcf or 150 pcf." : "20 pcf or 140 pcf.";
        const std::string limits_report = rock ? "50 pcf to 150 pcf." : "20 pcf to 140 pcf.";
        runtime = {"", H, "", what, limits_runtime, "", "This data may be erroneous. Please check your data.", ""};
        report = {"", H, "", what, limits_report, ""};
        report.insert(report.end(), extremes.begin(), extremes.end());
        report.push_back("This data may be erroneous. Please check your data.");
        report.push_back("");
    } else {
        const std::string limits = rock ? "7.9 kN/m3 to 23.6 kN/m3." : "3.15 kN/m3 to 22 kN/m3.";
        const std::string runtime_what =
            rock ? what : "Values entered for effective unit weight of soil were outside the limits of ";
        runtime = {"", H, "", runtime_what, limits, "The input data may be erroneous. Please check your data.", ""};
        report = {"", H, "", what, limits, "The input data may be erroneous. Please check your data.", ""};
        report.insert(report.end(), extremes.begin(), extremes.end());
    }
    Warning_Place place;
    // One place is registered per warning, and the low side wins: with soil at 10 pcf in layer 2
    // and 160 pcf in layer 5, the report lists both but the place names layer 2.
    place.i_Layer = low ? r.min_layer : r.max_layer;
    // The line that holds the value, so that a unit slip (pci for pcf) is
    // found where it is made.
    place.i_Line = input_line_positions.i_SoilPointLine(low ? r.min_point : r.max_point);
    Write_Block_Naming_Line(runtime, place.i_Line, false);
    Write_Block_Naming_Line(report, place.i_Line, true);
    Register_Warning(rock ? kWarningRockUnitWeights : kWarningSoilUnitWeights, place);
}

void Warn_Generic_Units() {
    const std::vector<std::string> lines = {"",
                                            "**** Warning ****",
                                            "",
                                            "Values of effective unit weight cannot be checked because ",
                                            "generic units have been selected.",
                                            ""};
    // The options, where the unit system is named.
    Warning_Place place;
    place.i_Line = input_line_positions.i_OptionsLine;
    Write_Block_Naming_Line(lines, place.i_Line, false);
    Write_Block_Naming_Line(lines, place.i_Line, true);
    Register_Warning(kWarningUnitWeightsUnchecked, place);
}

}  // namespace

std::string Layer_Name8(int layer) { return Fixed_Text(Layer_Criterion_Name(layer), 8); }

void Chain_Layer_Top(int layer) {
    // The write goes to slot layer + 1, so that slot must exist; layers below 1 are ignored.
    if (layer < 1 || layer + 1 > kMaxLayerSlots) return;
    const double bottom = soil_layers.XLayerBottom(layer);
    // Done for the last layer too, which leaves the bottom depth of the profile in the slot after
    // it.
    soil_layers.XLayerTop(layer + 1) = bottom;
    // The top values of the next layer belong where that layer now starts;
    // left at an input depth that overlaps or leaves a gap, the profile
    // would have points no layer interface matches.
    if (layer < soil_layers.i_Number_of_Layers && 2 * layer + 1 <= kMaxSoilPoints) {
        // Point 2 * layer + 1 is the top of the next layer: if layer 2 ends at 10, point 5 moves
        // to 10 in both depth columns. Only the depths move; the property values entered there
        // stay.
        soil_property_profiles.XStrengthPoint(2 * layer + 1) = bottom;
        soil_property_profiles.XGammaPoint(2 * layer + 1) = bottom;
    }
}

void Set_Rock_Mi(int layer) {
    Soil_Property_Profiles& P = soil_property_profiles;
    const int top = 2 * layer - 1;
    const int code = P.i_RockType(top);
    // A code outside the table writes no line and leaves the entered mi at the top as it is.
    if (code >= 1 && code <= kNumRockTypes) {
        const Rock_Type_Table& rock_types = Rock_Type_Table_Of_Process();
        Write_Text_Line(rock_types.RockTypeLine(code));
        P.RockMi(top) = rock_types.RockTypeMi(code);
    }
    // Runs for an entered mi as well, so the bottom ends up equal to the top and a different value
    // entered at the bottom is replaced.
    P.RockMi(2 * layer) = P.RockMi(top);
}

void Check_Liquefied_Sand_Depth(int layer, bool hybrid) {
    double limit;
    if (Is_US_Units())
        limit = 19.68503937007874;  // 6 m in feet
    else if (Is_SI_Units())
        limit = 6.0;
    else
        return;
    // Measured from the ground surface, not the pile top: a bottom at 25 ft with the surface at 5
    // ft gives 20 ft and warns, while the surface at 6 ft gives 19 ft and does not. A depth equal
    // to the limit passes.
    const double depth = soil_layers.XLayerBottom(layer) - pile_case_scalars.XGroundSurface;
    if (!(depth > limit)) return;
    if (hybrid) {
        Write_Report_Lines({"   Warning: The depth of this layer is deeper than the recommended depth ",
                            "             limit for using the p-y criteria for liquefied sand.", "",
                            "   Please consult the Korva Technical Manual for additional background ",
                            "   information regarding limitations on the use of the hybrid liquefied ",
                            "   sand model.", ""});
    } else if (Is_US_Units()) {
        Write_Report_Lines({"   Warning : The depth of this layer is deeper than the recommended depth limit ",
                            "             for using the p-y criteria for liquefied sand.", "",
                            "   Please consult the Korva Technical Manual for additional background ",
                            "   information regarding limitations on the use of the liquefied sand criteria.", ""});
    } else {
        Write_Report_Lines({"   Warning : The depth of this layer is deeper than the recommended depth ",
                            "             limit for using the p-y criteria for liquefied sand.", "",
                            "   Please consult the Korva Technical Manual for additional background ",
                            "   information regarding limitations on the use of the liquefied sand ", "   criteria.",
                            ""});
    }
    Warning_Place place;
    place.i_Layer = layer;
    place.i_Line = input_line_positions.i_LayerLine(layer);
    Write_Input_Lines({place.i_Line}, true, false, false);
    if (place.i_Line > 0) End_Report_Line();
    Register_Warning(-354, place);
}

void Check_Effective_Unit_Weights() {
    // 0 means that no layer of the class was found. Is_Rock_Layer is false for a layer without a
    // criterion, so such a layer counts as soil.
    int soil = 0, rock = 0;
    for (int k = 1; k <= Layer_Count(); ++k) {
        if (Is_Rock_Layer(k)) {
            if (rock == 0) rock = k;
        } else if (soil == 0) {
            soil = k;
        }
    }
    const int units = run_options.IUNITS;
    // No numeric limits apply to generic units, so each class present gets the unchecked notice
    // instead of a scan.
    if (units == 3) {
        if (soil > 0) Warn_Generic_Units();
        if (rock > 0) Warn_Generic_Units();
        return;
    }
    if (!Is_US_Units() && !Is_SI_Units()) return;
    // The test keeps Scan_Gamma from starting at layer 0, which would read point -1.
    if (soil > 0) Warn_Gamma_Range(false, Scan_Gamma(soil, false));
    if (rock > 0) Warn_Gamma_Range(true, Scan_Gamma(rock, true));
}

}  // namespace korva
