// The messages of the rock criteria: the blocks of the weak rock and massive
// rock errors, and the line of the input each names, as the generators have
// always written them.
#include <string>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "soil/py_messages.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

// ---- Weak rock.

void Report_Strength_Not_Positive(int layer) {
    const std::string lines[] = {"**** Input Data Error No. 62 ****", "",
                                 "Problem:   The input value for compressive strength is less than or equal to zero.",
                                 "", "Solution:  Check the input values for layer " + Format_I0(layer)};
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    Report_Error("INP00062", 162);
}

void Report_Strength_Zero_Below_Top() {
    const std::string lines[] = {"**** Input Data Error No. 16 ****", "",
                                 "An error was detected when computing the p-y curve for weak rock.",
                                 "Problem:   The input value for the compressive strength of a weak rock was ",
                                 "           input as negative or zero (0).", "",
                                 "Solution:  Check the depth values for soil layering and soil shear strength ",
                                 "           values and correct the input data.", ""};
    for (const std::string& line : lines) Write_Runtime_Line(line);
    for (const std::string& line : lines) Write_Text_Line(line);
    Report_Error("INP00016", 116);
}

void Report_krm_Out_Of_Range(int layer, double xv) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const std::string U = Length_Label();
    const std::string head[] = {"**** Input Data Error No. 63 ****", "",
                                "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                                "          or greater than 0.01 at depth = " + Trim(Report_F(xv, 40, 3)) + " " + U};
    for (const std::string& line : head) Write_Runtime_Line(line);
    for (const std::string& line : head) Write_Text_Line(line);
    Write_Text_Line("Solution: Check the input values for layer " + Format_I0(layer));
    Write_Text_Line("");
    Write_Text_Line("The input data are:");
    Write_Text_Line("");
    Write_Text_Line("   Depth        k_rm   ");
    Tab_Report_To(4);
    Write_Report_Line(U);
    Write_Text_Line("----------   ----------");
    int n = P.i_NumStrengthPoints;
    if (n > kMaxSoilPoints) n = kMaxSoilPoints;
    for (int p = 1; p <= n; ++p) {
        Write_Real(P.XStrengthPoint(p), 10);
        Write_Blanks(3);
        Write_Real(P.RockKrm(p), 10);
        End_Report_Line();
    }
    Write_Text_Line("");
    Report_Error("INP00063", 163);
}

void Report_yrm_Not_Positive(int layer) {
    const std::string lines[] = {"**** Runtime Error No. 22 ****", "",
                                 "An error was detected when computing the p-y curve for weak rock. ",
                                 "Problem:  The input value for k_rm is less than or equal to zero. ",
                                 "Solution: Check the input values for weak rock properties in soil layer " +
                                     Format_I0(layer),
                                 ""};
    for (const std::string& line : lines) Write_Text_Line(line);
    for (const std::string& line : lines) Write_Runtime_Line(line);
    Report_Error("RUN00022", 222);
}

// ---- Massive rock: written to the report, then the runtime-message file;
// the error word is set without the error reporter.

void Write_Both(const std::string& line) {
    Write_Text_Line(line);
    Write_Runtime_Line(line);
}

std::string Depth_Text(double x) { return Trim(Report_F(x, 40, 3)) + " " + Fixed_Text(unit_labels.UnitLength, 3); }

void Report_Range_Error(int n, const std::string& statement, double X1, double X2, const double* xv) {
    Write_Both("");
    Write_Both("");
    Write_Both("***** Input Error No. " + Format_I0(n) + " *****");
    Write_Both("");
    Write_Both(statement);
    Write_Both("");
    Write_Both("Top depth of layer         = ," + Depth_Text(X1));
    Write_Both("Bottom depth of layer      = ," + Depth_Text(X2));
    if (xv != nullptr) {
        Write_Both("Nodal point depth of layer = ," + Depth_Text(*xv));
    } else {
        Write_Both("");
    }
    Write_Both("Please revise the input data for this layer.");
    Write_Both("");
    Write_Input_Error_Location();
    run_state.i_ErrorNumber = 100 + n;
}

void Report_Value_Error(int n, const std::string& statement, const std::string& what, double value) {
    Write_Both("");
    Write_Both("");
    Write_Both("***** Input Error No. " + Format_I0(n) + " *****");
    Write_Both("");
    Write_Both(statement);
    Write_Both("");
    Write_Both("Interpolated value of " + what + " = " + Report_ES(value, 10, 3));
    Write_Both("Please revise the input data for this layer.");
    Write_Both("");
    Write_Input_Error_Location();
    run_state.i_ErrorNumber = 100 + n;
}

// The property line that gives neither modulus, else the layer line.
void Name_No_Rock_Modulus_Line(int layer) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    for (int p : {2 * layer - 1, 2 * layer}) {
        if (P.RockEi(p) <= 0.0 && P.RockEm(p) <= 0.0) return Name_Soil_Point_Line(p);
    }
    Name_Layer_Line(layer);
}

void Report_No_Rock_Modulus() {
    const char* const common[] = {"          for massive rock properties are both equal to zero.", "",
                                  "Solution: Correct the input data so that the input data for either Option ",
                                  "          1 or 2 input is valid."};
    Write_Text_Line("**** Input Data Error No. 82 ****");
    Write_Text_Line("");
    Write_Text_Line("Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus ");
    for (const char* line : common) Write_Text_Line(line);
    Write_Runtime_Line("**** Input Data Error No. 82 ****");
    Write_Runtime_Line("");
    Write_Runtime_Line("Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ");
    for (const char* line : common) Write_Runtime_Line(line);
    Write_Input_Error_Location();
    run_state.i_ErrorNumber = 182;
}

void Report_Meaningless(const PY_Criterion_Row& row, const PY_Site& site, const char* property, double value) {
    Report_Meaningless_Soil_Property(site.layer, row.name, property, value, site.xv);
}

}  // namespace

void Report_Weak_Rock_Error(const PY_Criterion_Row& row, const PY_Site& site, const PY_Status& status) {
    const int layer = site.layer;
    switch (status.error) {
        case PY_Error::Weak_Rock_Strength:
            Name_Strength_Line(layer);
            return Report_Strength_Not_Positive(layer);
        case PY_Error::Weak_Rock_Strength_Below_Top:
            Name_Strength_Line(layer);
            return Report_Strength_Zero_Below_Top();
        case PY_Error::Weak_Rock_Krm:
            Name_Property_Line(layer, soil_property_profiles.RockKrm,
                               [](double krm) { return krm > 0.0 && krm <= 0.01; });
            return Report_krm_Out_Of_Range(layer, site.xv);
        case PY_Error::Weak_Rock_Modulus:
            Name_Modulus_Line(layer, Is_Positive);
            return Report_Meaningless(row, site, "initial modulus of rock Eir", status.value);
        case PY_Error::Weak_Rock_Yrm:
            return Report_yrm_Not_Positive(layer);
        default:
            return;
    }
}

void Report_Massive_Rock_Error(const PY_Criterion_Row& row, const PY_Site& site, const PY_Status& status) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const int layer = site.layer;
    const std::string n = Format_I0(layer);
    const double X1 = P.XStrengthPoint(2 * layer - 1), X2 = P.XStrengthPoint(2 * layer);
    const double xv = site.xv;
    switch (status.error) {
        case PY_Error::Massive_Rock_Strength:
            Name_Property_Line(layer, P.RockQu, Is_Positive);
            return Report_Meaningless(row, site, "uniaxial compressive strength of intact rock", status.value);
        case PY_Error::Massive_Rock_Poisson_Depth:
            return Report_Range_Error(83, "The nodal point depth is out-of-range for Poisson's ratio for layer " + n +
                                              ".", X1, X2, &xv);
        case PY_Error::Massive_Rock_Poisson_Range:
            return Report_Range_Error(
                84, "The depth range for Poisson's ratio is less than or equal to zero for layer " + n + ".", X1, X2,
                nullptr);
        case PY_Error::Massive_Rock_Poisson_Low:
            Name_Property_Line(layer, P.RockNu, Is_Positive);
            return Report_Value_Error(
                85, "The interpolated value for Poisson's ratio is less than or equal to zero for layer " + n + ".",
                "Poisson's ratio", status.value);
        case PY_Error::Massive_Rock_Poisson_High:
            Name_Property_Line(layer, P.RockNu, [](double nu) { return nu < 0.5; });
            return Report_Value_Error(
                86, "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer " + n + ".",
                "Poisson's ratio", status.value);
        case PY_Error::Massive_Rock_Modulus_Depth:
            return Report_Range_Error(87, "The nodal point depth is out-of-range for rock mass modulus for layer " +
                                              n + ".", X1, X2, &xv);
        case PY_Error::Massive_Rock_Modulus_Range:
            return Report_Range_Error(
                88, "The depth range for rock mass modulus is less than or equal to zero for layer " + n + ".", X1, X2,
                nullptr);
        case PY_Error::Massive_Rock_Modulus_Negative:
            Name_Property_Line(layer, P.RockEm, Is_Not_Negative);
            return Report_Value_Error(
                89, "The interpolated value for rock mass modulus is less than zero for layer " + n + ".",
                "rock mass modulus", status.value);
        case PY_Error::Massive_Rock_No_Modulus:
            Name_No_Rock_Modulus_Line(layer);
            return Report_No_Rock_Modulus();
        case PY_Error::Massive_Rock_Intact_Modulus:
            Name_Property_Line(layer, P.RockEi, Is_Not_Negative);
            return Report_Meaningless(row, site, "intact rock modulus", status.value);
        default:
            return;
    }
}

}  // namespace korva
