#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "input_report/lrfd_report.h"
#include "input_report/report.h"
#include "input_report/report_pieces.h"
#include "records/report_records.h"
#include "records/section_records.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;
// Thrusts closer than this are one entry of the thrust list.
constexpr double kThrustMergeTolerance = 1.0e-15;

const char* const kFormulaTerms[kNumLRFDLoadTypes] = {"*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice",
                                                      "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

std::string Combination_Name(int c) { return Fixed_Text(lrfd_input.LRFDCombinationName(c), 256); }

void Write_Factored_Combination(int c, const LRFD_Type_Totals& totals, bool us) {
    LRFD_Factored_Loads& f = lrfd_factored_loads;
    Write_Report_Line("Factored Load Combination No. " + Format_I0(c));
    Write_Report_Line("---------------------------------");
    End_Report_Line();
    Write_Report_Line("Load Combination Name = " + Combination_Name(c));
    End_Report_Line();
    Write_Report_Line("Structural Resistance Factor for Flexure = " +
                      Report_F(Effective_Resistance_Factor(lrfd_input.PhiMoment(c)), 5, 3));
    Write_Report_Line("Structural Resistance Factor for Shear   = " +
                      Report_F(Effective_Resistance_Factor(lrfd_input.PhiShear(c)), 5, 3));
    End_Report_Line();

    std::string formula = "Factored Load = ";
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
        const double factor = lrfd_input.LRFDLoadFactor(t, c);
        if (!(factor > 0.0)) continue;
        if (t > 1) formula += " +";
        formula += Report_F(factor, 5, 2) + kFormulaTerms[t - 1];
    }
    Write_Report_Line(formula + " ");
    End_Report_Line();

    // Every stored factor enters the sums, also one the tables leave out.
    double shear = 0.0, moment = 0.0, axial = 0.0;
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
        const double factor = lrfd_input.LRFDLoadFactor(t, c);
        shear += factor * totals.horizontal(t);
        moment += factor * totals.moment(t);
        axial += factor * totals.vertical(t);
    }
    f.FactoredShear(c) = shear;
    f.FactoredMoment(c) = moment;
    f.FactoredAxial(c) = axial;

    const std::string force = us ? " lbs" : " kN";
    Write_Report_Line("Factored Horizontal Force = " + Report_F(shear, 24, 2) + force);
    Write_Report_Line("Factored Vertical Force   = " + Report_F(axial, 24, 2) + force);
    Write_Report_Line("Factored Moment           = " + Report_F(moment, 24, 2) + (us ? " in-lbs" : " kN-m"));
    End_Report_Line();
}

void Write_Factored_Totals_Table(int combinations) {
    const LRFD_Factored_Loads& f = lrfd_factored_loads;
    const bool narrow = option_flags.PrintNarrowReport;
    End_Report_Line();
    Write_Report_Line("Totals of Factored Loads by Load Combination:");
    Write_Report_Line("---------------------------------------------");
    Write_Empty_Lines(2);
    if (!narrow) {
        Write_Report_Line("      Load             Factored           Factored           Factored      ");
        Write_Report_Line(
            "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
        if (run_options.IUNITS == 1)
            Write_Report_Line("     Number               lbs              in-lbs               lbs        ");
        if (run_options.IUNITS == 2)
            Write_Report_Line("     Number               kN                kN-m                kN         ");
        Write_Report_Line("----------------   ----------------   ----------------   ----------------   "
                          "--------------------------------------------------------------");
    } else {
        Write_Report_Line("      Load             Factored           Factored           Factored    ");
        Write_Report_Line("   Combination       Horiz. Force          Moment           Vert. Force  ");
        if (run_options.IUNITS == 1)
            Write_Report_Line("     Number               lbs              in-lbs               lbs      ");
        if (run_options.IUNITS == 2)
            Write_Report_Line("     Number               kN                kN-m                kN       ");
        Write_Report_Line("----------------   ----------------   ----------------   ----------------");
    }
    for (int c = 1; c <= combinations; ++c) {
        std::string row = Format_I(c, 9) + Blanks(7) + Report_F(f.FactoredShear(c), 19, 2) +
                          Report_F(f.FactoredMoment(c), 19, 2) + Report_F(f.FactoredAxial(c), 19, 2);
        if (!narrow) row += Blanks(3) + Combination_Name(c);
        Write_Report_Line(row);
    }
}

// The entry that holds a combination's own thrust: the equal one, or the one
// the merge folded it into. The nearest entry is taken when neither matches
// (a thrust that is not a number), so the index always names a curve.
int Thrust_Index(double thrust, int n) {
    for (int k = 1; k <= n; ++k)
        if (std::fabs(lrfd_factored_loads.LRFDThrust(k) - thrust) < kThrustMergeTolerance) return k;
    int nearest = 1;
    double best = HUGE_VAL;
    for (int k = 1; k <= n; ++k) {
        const double distance = std::fabs(lrfd_factored_loads.LRFDThrust(k) - thrust);
        if (distance < best) {
            best = distance;
            nearest = k;
        }
    }
    return nearest;
}

}  // namespace

void Write_LRFD_Factored_Loads(const LRFD_Type_Totals& totals) {
    const bool us = run_options.IUNITS == 1;
    const std::string dashes78(78, '-');
    Write_Empty_Lines(3);
    Write_Report_Line(dashes78);
    Write_Report_Line(Blanks(18) + "Computed Factored Loads for LRFD Analyses");
    Write_Report_Line(dashes78);
    End_Report_Line();
    const int combinations = LRFD_Combination_Count();
    for (int c = 1; c <= combinations; ++c) Write_Factored_Combination(c, totals, us);
    Write_Factored_Totals_Table(combinations);
}

void Write_LRFD_Batter_Transformation() {
    const double batter = pile_geometry.PileBatter;
    if (!(std::fabs(batter) > 1.0e-6)) return;
    const double s = std::sin(batter);
    const double k = std::cos(batter);
    Write_Report_Lines({"", "", "Factored Loads Transformed for Pile Batter by Load Combination:",
                        "---------------------------------------------------------------", "",
                        "Horizontal and vertical loads are transformed into transverse shear and axial loads",
                        "using the following:", ""});
    Write_Report_Line("Pile PileBatter = " + Report_F(batter * 180.0 / kPi, 7, 3) + " degrees");
    End_Report_Line();
    Write_Report_Line("Transformation Matrix and Equations:");
    End_Report_Line();
    Write_Report_Line("   T(1,1) =  Cos(PileBatter) = " + Report_F(k, 8, 4) + "   T(1,2) = Sin(PileBatter) = " +
                      Report_F(s, 8, 4));
    End_Report_Line();
    Write_Report_Line("   T(2,1) = -Sin(PileBatter) = " + Report_F(-s, 8, 4) + "   T(2,2) = Cos(PileBatter) = " +
                      Report_F(k, 8, 4));
    Write_Report_Lines({"", "", "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force",
                        "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force", "", "",
                        "      Load             Factored           Factored          Factored",
                        "  Combination         Shear Force          Moment          Axial Force      Load Combination "
                        "Name  ",
                        "----------------   ----------------   ----------------   ----------------   "
                        "--------------------------------------------------------------"});
    LRFD_Factored_Loads& f = lrfd_factored_loads;
    const int combinations = LRFD_Combination_Count();
    for (int c = 1; c <= combinations; ++c) {
        const double h = f.FactoredShear(c);
        const double v = f.FactoredAxial(c);
        f.FactoredShear(c) = k * h + s * v;
        f.FactoredAxial(c) = -s * h + k * v;
        Write_Report_Line(Format_I(c, 9) + Blanks(7) + Report_F(f.FactoredShear(c), 19, 2) +
                          Report_F(f.FactoredMoment(c), 19, 2) + Report_F(f.FactoredAxial(c), 19, 2) +
                          Combination_Name(c));
    }
}

void Build_LRFD_Thrust_List() {
    LRFD_Factored_Loads& f = lrfd_factored_loads;
    const int combinations = LRFD_Combination_Count();
    Array1<double, 100>& a = f.LRFDThrust;
    for (int c = 1; c <= combinations; ++c)
        a(c) = f.FactoredAxial(c) / Effective_Resistance_Factor(lrfd_input.PhiMoment(c));

    int n = combinations;
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (a(i) > a(j)) std::swap(a(i), a(j));
    for (int i = 1; i <= n; ++i) {
        int j = i + 1;
        while (j <= n) {
            if (std::fabs(a(i) - a(j)) < kThrustMergeTolerance) {
                for (int m = j; m <= n - 1; ++m) a(m) = a(m + 1);
                n -= 1;
            } else {
                j += 1;
            }
        }
    }
    f.i_NumLRFDThrusts = n;

    Write_Report_Lines({"", "", "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:",
                        "------------------------------------------------------------------", ""});
    Write_Report_Line("Number of Unique Axial Thrust Values = " + Format_I0(n));
    End_Report_Line();
    Write_Report_Line("Number   Factored Axial Thrust");
    Write_Report_Line("------   ---------------------");
    for (int k = 1; k <= n; ++k) Write_Report_Line(Format_I(k, 4) + Report_F(a(k), 16, 3));

    for (int c = 1; c <= combinations; ++c) {
        const double own = f.FactoredAxial(c) / Effective_Resistance_Factor(lrfd_input.PhiMoment(c));
        f.i_ThrustOfCombination(c) = Thrust_Index(own, n);
    }
    if (run_options.IUNITS == 1)
        for (int k = 1; k <= n; ++k) a(k) /= 1000.0;
    nonlinear_ei_tables.MEI_Thrust = a;
    nonlinear_ei_tables.i_MEI_Num_Thrusts = n;
}

void Compute_LRFD_Factored_Loads() {
    LRFD_Factored_Loads& f = lrfd_factored_loads;
    f.FactoredShear.fill(0.0);
    f.FactoredMoment.fill(0.0);
    f.FactoredAxial.fill(0.0);
    LRFD_Type_Totals totals;
    Write_LRFD_Load_Groups(totals);
    Write_LRFD_Factor_Summary();
    Write_LRFD_Factored_Loads(totals);
    Write_LRFD_Batter_Transformation();
    Build_LRFD_Thrust_List();
}

}  // namespace korva
