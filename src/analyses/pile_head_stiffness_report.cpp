// The stiffnesses of the head points and their report section and plot records.
#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "analyses/pile_head_stiffness.h"
#include "records/stiffness_length_records.h"
#include "common/fortran_format.h"
#include "records/input_records.h"
#include "output/report_writers.h"
#include "records/pile_records.h"

namespace korva {

namespace {

// Two blanks and eleven dashes make a group of 13 characters, the width Write_Rows gives each of
// its six fields; a change to one needs the same change to the other.
const char* const kRule = "  -----------  -----------  -----------  -----------  -----------  -----------";

// The case results hold two series end to end: cases 1 to n give the deflection stiffnesses, cases
// n + 1 to 2n the rotation stiffnesses. With n = 10, K22 and K32 fill slots 1 to 10, and K23 and
// K33 fill slots 11 to 20. Head deflections of the first series and head slopes of the second are
// divisors here, so they must not be zero.
void Form_Stiffnesses(int n) {
    const Case_Head_Results& h = case_head_results;
    Pile_Head_Stiffness_Values& K = pile_head_stiffness_values;
    for (int c = 1; c <= n; ++c) {
        // The absolute value is taken of the whole quotient, so opposite signs of load and
        // movement do not matter: a shear of 5000 at a deflection of -0.25 gives 20000.
        K.K22(c) = std::fabs(h.CaseHeadShear(c) / h.CaseHeadY(c));
        K.K32(c) = std::fabs(h.CaseHeadMoment(c) / h.CaseHeadY(c));
    }
    for (int c = n + 1; c <= 2 * n; ++c) {
        K.K23(c) = std::fabs(h.CaseHeadShear(c) / h.CaseHeadSlope(c));
        K.K33(c) = std::fabs(h.CaseHeadMoment(c) / h.CaseHeadSlope(c));
    }
}

void Write_Heading_And_Basis(int method) {
    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line(std::string(80, '-'));
    Write_Text_Line(Blanks(19) + "Computed Pile-head Stiffness Matrix Values");
    Write_Text_Line(Blanks(18) + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
    Write_Text_Line(std::string(80, '-'));
    Write_Text_Line("");
    // Any method other than 0, 1 or 2 leaves just the banner. Without this return, the choice
    // below would describe such a value as method 2.
    if (method < 0 || method > 2) return;
    Write_Text_Line(method == 0   ? "Computations are based on the pile-head loads defined in Load Case 1"
                    : method == 1 ? "Computations are based on the maximum displacements computed in Load Case 1"
                                  : "Computations are based on input pile-head deflection and rotation values.");
    Write_Text_Line("");
    Write_Text_Line("");
    if (method == 0) {
        Write_Text_Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
        Write_Text_Line("shear force and rotation (Type 2) pile-head condition. ");
    } else {
        Write_Text_Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
        Write_Text_Line("and rotation (Type 5) pile-head condition. ");
    }
}

void Write_Plot_Records(int n) {
    const Case_Head_Results& h = case_head_results;
    const Pile_Head_Stiffness_Values& K = pile_head_stiffness_values;
    // The count is n, the number of joined lines that follow, not the 2n cases behind them.
    Write_Plot_Record(Plot_I5(n), "Line 14: Number of stiffness matrix K-values computed");
    for (int c = 1; c <= n; ++c) {
        const int r = n + c;
        Write_Plot_Line(Plot_ES(std::fabs(h.CaseHeadShear(c))) + Plot_ES(std::fabs(h.CaseHeadMoment(r))) +
                        Plot_ES(K.K22(c)) + Plot_ES(K.K23(r)) + Plot_ES(K.K32(c)) + Plot_ES(K.K33(r)) +
                        Plot_ES(std::fabs(h.CaseHeadY(c))) + Plot_ES(std::fabs(h.CaseHeadSlope(r))) +
                        "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    }
}

// Ka and Kb are indexed by the same case number as the head results, so the range passed in must
// be the one for which Form_Stiffnesses filled those two arrays.
void Write_Rows(int first, int last, const Array1<double, kMaxStiffnessSlots>& Ka,
                const Array1<double, kMaxStiffnessSlots>& Kb) {
    const Case_Head_Results& h = case_head_results;
    for (int c = first; c <= last; ++c) {
        // The deflection keeps its sign, while the other columns show magnitudes.
        Write_Real(h.CaseHeadY(c), 13);
        Write_Real(std::fabs(h.CaseHeadSlope(c)), 13);
        Write_Real(std::fabs(h.CaseHeadShear(c)), 13);
        Write_Real(std::fabs(h.CaseHeadMoment(c)), 13);
        Write_Real(Ka(c), 13);
        Write_Real(Kb(c), 13);
        End_Report_Line();
    }
}

// The flag us picks the unit line alone; the numbers are printed as stored, without conversion.
void Write_Deflection_Table(int n, bool us) {
    Write_Text_Line("");
    Write_Text_Line("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
    Write_Text_Line("");
    Write_Text_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
    Write_Text_Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
    Write_Text_Line(us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                       : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
    Write_Text_Line(kRule);
    const Pile_Head_Stiffness_Values& K = pile_head_stiffness_values;
    Write_Rows(1, n, K.K22, K.K32);
}

// An unknown method drops the sentence on the head condition, yet the table itself is still
// written.
void Write_Rotation_Table(int n, int method, bool us) {
    Write_Text_Line("");
    if (method == 0) {
        Write_Text_Line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
        Write_Text_Line("and moment (Type 4) pile-head condition. ");
    } else if (method == 1 || method == 2) {
        Write_Text_Line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
        Write_Text_Line("and rotation (Type 5) pile-head condition. ");
    }
    Write_Text_Line("");
    Write_Text_Line("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
    Write_Text_Line("");
    Write_Text_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
    if (us) {
        Write_Text_Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
        Write_Text_Line("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
    } else {
        Write_Text_Line("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
        Write_Text_Line("     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
    }
    Write_Text_Line(kRule);
    const Pile_Head_Stiffness_Values& K = pile_head_stiffness_values;
    // The rotation series starts straight after the deflection series, hence the offset of n in
    // both bounds.
    Write_Rows(n + 1, 2 * n, K.K23, K.K33);
    End_Report_Line();
}

}  // namespace

// Form_Stiffnesses has to come first, since the plot records and both tables read the stiffnesses
// it stores. The same n goes to each step, which keeps the split between the two series alike
// throughout.
void Print_Pile_Head_Stiffness_Matrix() {
    const int n = Stiffness_Points_Per_Series();
    const int method = special_analysis_controls.i_KMatrixMethod;
    const bool us = run_options.IUNITS == run_options.i_CodeUSCS;
    Form_Stiffnesses(n);
    Write_Heading_And_Basis(method);
    Write_Plot_Records(n);
    Write_Deflection_Table(n, us);
    Write_Rotation_Table(n, method, us);
}

}  // namespace korva
