// "Soil and Rock Layering Information": one block per layer repeating its
// criterion and input values, with the soil-data preparation done on the way.
#include <cmath>

#include "input/criterion_descriptors.h"
#include "input/soil_value_slots.h"
#include "common/fortran_format.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "soil/soil.h"
#include "soil/soil_layering_report.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

// Built on first use: nothing of the engine runs at process start.
const std::string& Dashes80() {
    // Created on the first call and kept until the process ends, so the returned reference stays
    // valid for callers.
    static const std::string dashes(80, '-');
    return dashes;
}

// Label, "= " at column 56, the value in 12 characters, then the suffix as
// given (a blank and a unit, or nothing).
void Value_Line_Suffix(const std::string& label, double value, const std::string& suffix) {
    Write_Report_Text(label);
    Tab_Report_To(56);
    Write_Report_Text("= ");
    Write_Real(value, 12);
    Write_Report_Line(suffix);
}

// A value with a unit label: one blank and the trimmed label (just the blank
// when the label is empty).
void Value_Line(const std::string& label, double value, const std::string& unit) {
    std::string suffix(1, ' ');
    suffix += Trim_Right(unit);
    Value_Line_Suffix(label, value, suffix);
}

void Value_Line_No_Unit(const std::string& label, double value) { Value_Line_Suffix(label, value, ""); }

// `column` is indexed by property point, counted from 1: layer 3 reads entries 5 and 6.
void Top_Bottom_No_Unit(const std::string& what, const Array1<double, kMaxSoilPoints>& column, int layer) {
    Value_Line_No_Unit("   " + what + " at top of layer", column(2 * layer - 1));
    Value_Line_No_Unit("   " + what + " at bottom of layer", column(2 * layer));
}

// Starts with a blank because it goes straight to Value_Line_Suffix, which adds none. Generic
// units get the 0.3 m text, since anything other than US takes that branch.
std::string Blow_Count_Unit() { return Is_US_Units() ? " blows/ft" : " blows/0.3 m"; }

void Hybrid_Liquefied_Sand_Lines(int k) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const int t = 2 * k - 1, b = 2 * k;
    // Exact zero stands for not entered. One non-zero end is enough to show strengths for both, so
    // 0 at the top and 200 at the bottom prints the strength pair and no blow counts.
    if (P.SoilResidualStrength(t) == 0.0 && P.SoilResidualStrength(b) == 0.0) {
        Value_Line_Suffix("   SPT (N1)60-cs at top of layer   ", P.SoilNSPT(t), Blow_Count_Unit());
        Value_Line_Suffix("   SPT (N1)60-cs at bottom of layer", P.SoilNSPT(b), Blow_Count_Unit());
    } else {
        Value_Line("   Residual Strength at top of layer   ", P.SoilResidualStrength(t), unit_labels.UnitSoilStress);
        Value_Line("   Residual Strength at bottom of layer", P.SoilResidualStrength(b), unit_labels.UnitSoilStress);
    }
    Top_Bottom_No_Unit("Epsilon-50", P.SoilEpsilon50, k);
    Write_Text_Line("");
    Check_Liquefied_Sand_Depth(k, true);
    if (P.SoilNSPT(t) <= 0.0 && P.SoilNSPT(b) <= 0.0) {
        Write_Report_Lines({"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                            "          so values of residual strength and epsilon-50 will be computed ",
                            "          from the correlations documented in the Korva Technical Manual. ", ""});
    }
    // All four values must be positive; with a zero at either end of either property this note is
    // left out.
    if (P.SoilNSPT(t) > 0.0 && P.SoilNSPT(b) > 0.0 && P.SoilResidualStrength(t) > 0.0 &&
        P.SoilResidualStrength(b) > 0.0) {
        Write_Report_Lines({"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                            "          shear strength. In this case, the input values for residual shear ",
                            "          will be used in lieu of the values of SPT blowcount in computation ",
                            "          of the hybrid p-y curves for the liquefied sand. ", ""});
    }
    if (P.SoilEpsilon50(t) > 0.0) {
        Write_Report_Lines({"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                            "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                            "          computing the hybrid p-y curves for liquefied sand. ", ""});
    }
}

void Piedmont_Lines(int k) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const int t = 2 * k - 1, b = 2 * k;
    const std::string& stress = unit_labels.UnitStress;
    // The type stored at the top point selects the quantity shown for both ends; values belonging
    // to the other tests are not printed.
    switch (P.i_FieldTestType(t)) {
        case 1:
            Write_Text_Line("   The type of field test is the Standard Penetration Test (SPT)");
            Value_Line_Suffix("   SPT N60 at top of layer             ", P.SoilNSPT(t), Blow_Count_Unit());
            Value_Line_Suffix("   SPT N60 at bottom of layer          ", P.SoilNSPT(b), Blow_Count_Unit());
            break;
        case 2:
            Write_Text_Line("   The type of field test is the Cone Penetration Test (CPT)");
            Value_Line("   Cone tip resistance at top of layer     ", P.SoilQc(t), stress);
            Value_Line("   Cone tip resistance at bottom of layer  ", P.SoilQc(b), stress);
            break;
        case 3:
            Write_Text_Line("   The type of field test is the Dilatometer Test (DMT)");
            Value_Line("   Dilatometer modulus at top of layer     ", P.SoilEDMT(t), stress);
            Value_Line("   Dilatometer modulus at bottom of layer  ", P.SoilEDMT(b), stress);
            break;
        case 4:
            Write_Text_Line("   The type of field test is the Pressuremeter Test (DMT)");
            Value_Line("   Pressuremeter modulus at top of layer   ", P.SoilEPMT(t), stress);
            Value_Line("   Pressuremeter modulus at bottom of layer", P.SoilEPMT(b), stress);
            break;
        default: break;
    }
    Write_Text_Line("");
}

void Rock_Modulus_Choice(int k) {
    // Zero or a negative modulus at the top means that it is to be computed; a positive one is
    // taken as input. The bottom value is not consulted, and the last line completes either
    // sentence.
    if (soil_property_profiles.RockEm(2 * k - 1) <= 0.0)
        Write_Text_Line("   Option 1 will be used to compute values of rock mass modulus for the p-y curve ");
    else
        Write_Text_Line("   Option 2 will use the input value of rock mass modulus to compute the p-y curve ");
    Write_Text_Line("            in massive rock.");
}

void User_Curve(int k, int point, bool top) {
    const User_PY_Curves& U = user_py_curves;
    const std::string where = top ? "top" : "bottom";
    if (top) Write_Text_Line("");
    Write_Text_Line("");
    // Slot 0 of the curve's resistance row holds its depth, not a resistance; the curve's own
    // points begin at 1.
    Write_Text_Line("User-specified p-y curve at " + where + " of layer " + Format_I0(k) + " at depth = " +
                    Trim(Report_F(U.UserPY_P(point, 0), 40, 4)) + " " + Trim_Right(unit_labels.UnitLongLength));
    Write_Text_Line("");
    Write_Text_Line("Point                y                     p     ");
    // Generic units have no unit names to print, so the table then goes straight from the headings
    // to the rule.
    if (Is_US_Units())
        Write_Text_Line(" No.              inches                lb/inch  ");
    else if (Is_SI_Units())
        Write_Text_Line(" No.              meters                  kN/m   ");
    Write_Text_Line("-----          ------------          ------------");
    // Capped at the most points a curve may have; a count of zero leaves the headings with no
    // rows.
    int n = U.i_NumUserPYPoints(point);
    if (n > kMaxUserPYPoints) n = kMaxUserPYPoints;
    for (int j = 1; j <= n; ++j) {
        int width = 3;
        Write_Integer(j, width);
        // Keeps the columns under the rule: 3 for the number and 12 blanks put y at column 16,
        // then 12 for y and 10 blanks put p at column 38, where the dashes begin.
        Write_Blanks(12);
        Write_Real(U.UserPY_Y(point, j), 12);
        Write_Blanks(10);
        Write_Real(U.UserPY_P(point, j), 12);
        End_Report_Line();
    }
}

// The text after a value: the unit of the criterion's field that holds it.
std::string Unit_Suffix(const Criterion_Descriptor& criterion, Soil_Value value) {
    // A criterion that has no field for the value gives an empty unit, which ends in no suffix,
    // the same as a ratio.
    const Data_Field* field = Criterion_Field(criterion, value);
    const std::string_view unit = field != nullptr ? field->unit : std::string_view();
    if (unit == "ratio" || unit.empty()) return "";
    if (unit == "angle") return " deg.";
    if (unit == "percent") return " %";
    if (unit == "blow_count") return Blow_Count_Unit();
    // A key not named here falls through to the plain stress label, so a new kind of unit needs
    // its own test in this function.
    const std::string* label = unit == "soil_stress"        ? &unit_labels.UnitSoilStress
                               : unit == "subgrade_modulus" ? &unit_labels.UnitSubgradeModulus
                                                            : &unit_labels.UnitStress;
    return " " + Trim_Right(*label);
}

bool Note_Due(const Echo_Line& step, int k) {
    const double top = Soil_Value_Number(step.value, k, 2 * k - 1, true);
    switch (step.when) {
        // Top_Zero looks at size alone, so -5 brings no note, while Top_Not_Positive accepts it;
        // both treat a value within 1e-10 of zero as zero.
        case Echo_Note_When::Top_Zero: return !(std::fabs(top) > 1e-10);
        case Echo_Note_When::Top_Not_Positive: return top <= 1e-10;
        case Echo_Note_When::Both_Not_Positive:
            return top <= 1e-10 && Soil_Value_Number(step.value, k, 2 * k, false) <= 1e-10;
    }
    return false;
}

// Runs one entry of a criterion's echo list. Some kinds only print, others do work on the way, so
// removing or moving an entry can change the data and the warnings as well as the page.
void Echo_Step(const Criterion_Descriptor& criterion, const Echo_Line& step, int k) {
    // Picks the property point from the end wanted: for layer 4, true reads point 7 and false
    // reads point 8.
    const auto value = [k, &step](bool top) { return Soil_Value_Number(step.value, k, top ? 2 * k - 1 : 2 * k, top); };
    switch (step.kind) {
        case Echo_Kind::Top_And_Bottom: {
            const std::string unit = Unit_Suffix(criterion, step.value);
            const std::string what = "   " + std::string(step.label);
            Value_Line_Suffix(what + " at top of layer", value(true), unit);
            Value_Line_Suffix(what + " at bottom of layer", value(false), unit);
            return;
        }
        case Echo_Kind::Two_Lines:
            Value_Line_Suffix(std::string(step.label), value(true), Unit_Suffix(criterion, step.value));
            Value_Line_Suffix(std::string(step.label2), value(false), Unit_Suffix(criterion, step.value));
            return;
        case Echo_Kind::Top_Line:
            Value_Line_Suffix(std::string(step.label), value(true), Unit_Suffix(criterion, step.value));
            return;
        case Echo_Kind::Blank: Write_Text_Line(""); return;
        case Echo_Kind::Default_Note:
            if (!Note_Due(step, k)) return;
            Write_Text_Line(std::string(step.label));
            if (step.blank_after) Write_Text_Line("");
            return;
        case Echo_Kind::Liquefied_Depth_Warning: Check_Liquefied_Sand_Depth(k, false); return;
        case Echo_Kind::Hybrid_Liquefied_Sand: Hybrid_Liquefied_Sand_Lines(k); return;
        case Echo_Kind::Field_Test: Piedmont_Lines(k); return;
        case Echo_Kind::Rock_Modulus_Choice: Rock_Modulus_Choice(k); return;
        // This step fills in RockMi at both ends besides printing the type, so a step that prints
        // mi must come later in the list to show the value from the table.
        case Echo_Kind::Rock_Type: Set_Rock_Mi(k); return;
        case Echo_Kind::User_Curves:
            Write_Text_Line("");
            User_Curve(k, 2 * k - 1, true);
            User_Curve(k, 2 * k, false);
            Write_Text_Line("");
            return;
    }
}

// Reads the layer's top depth as already chained, so Chain_Layer_Top must have run for the layer
// above. A layer that gets no block runs none of its echo steps either, including those that
// prepare data or warn.
void Layer_Block(int k) {
    const Soil_Layers& L = soil_layers;
    const Soil_Property_Profiles& P = soil_property_profiles;
    const Criterion_Descriptor* criterion = Layer_Criterion(k);
    // A code kept for a soil without curves, or none, leaves no block at all.
    if (criterion == nullptr || criterion->title.empty()) return;
    Write_Text_Line("Layer " + Format_I0(k) + " is " + std::string(criterion->title));
    Write_Text_Line("");
    Value_Line("   Distance from top of pile to top of layer", L.XLayerTop(k), unit_labels.UnitLongLength);
    Value_Line("   Distance from top of pile to bottom of layer", L.XLayerBottom(k), unit_labels.UnitLongLength);
    Value_Line("   Effective unit weight at top of layer", P.SoilGamma(2 * k - 1), unit_labels.UnitUnitWeight);
    Value_Line("   Effective unit weight at bottom of layer", P.SoilGamma(2 * k), unit_labels.UnitUnitWeight);
    for (const Echo_Line& step : criterion->echo) Echo_Step(*criterion, step, k);
    Write_Text_Line("");
}

}  // namespace

// Writes the heading, then for each layer in order chains the top of the next one and prints the
// block; the checks of the whole profile follow once depths and mi are settled. Calling it is what
// completes the soil data, so it must run before anything that relies on chained tops.
void Print_Soil_Layers() {
    int n = soil_layers.i_Number_of_Layers;
    if (n > kMaxLayers) n = kMaxLayers;
    Write_Text_Line(Dashes80());
    Write_Text_Line(std::string(23, ' ') + "Soil and Rock Layering Information");
    Write_Text_Line(Dashes80());
    Write_Text_Line("");
    Write_Text_Line("The soil profile is modelled using " + Format_I0(soil_layers.i_Number_of_Layers) + " layers");
    Write_Text_Line("");
    // Ascending order matters: the pass for layer k sets the top that the pass for k + 1 prints.
    // The top of layer 1 is kept as entered.
    for (int k = 1; k <= n; ++k) {
        Chain_Layer_Top(k);
        Layer_Block(k);
    }
    if (n >= 1) {
        // Positive when the profile goes deeper than the pile: a bottom at 60 with a length of 50
        // prints 10.000, and a profile that stops short of the tip prints a negative number.
        const double below_tip = soil_layers.XLayerBottom(n) - pile_geometry.PileLength;
        Write_Text_Line(" (Depth of the lowest soil layer extends " + Trim(Report_F(below_tip, 40, 3)) + " " +
                        Trim_Right(unit_labels.UnitLongLength) + " below the pile tip)");
        Write_Text_Line("");
    }
    Check_Effective_Unit_Weights();
    if (!option_flags.PrintNarrowReport) Print_Soil_Property_Summary();
    // Comes last, so the input echo is already written when unusable input is reported as an
    // error.
    Check_Soil_Input_Usable();
}

}  // namespace korva
