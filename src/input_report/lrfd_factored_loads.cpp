/*
 * Prints the factored side of the LRFD echo, and through Print_LRFD_Factored_Loads the whole LRFD
 * block in order. No loads are computed here: sums, transformed loads and thrusts are read from
 * lrfd_factored_loads, which must be filled beforehand, while load factors, resistance factors and
 * names come from lrfd_input. Each combination gets its own block with its formula, then one row
 * in a totals table. For a battered pile a second table gives the loads in pile axes, and a list
 * of axial thrusts closes the block.
 */
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "input_report/lrfd_report.h"
#include "input_report/report.h"
#include "input_report/report_pieces.h"
#include "records/report_records.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;

// Entry t - 1 belongs to load type t. The order has to match the factor index of lrfd_input, the
// label tables of the load groups and the column heads of the factor summary.
const char* const kFormulaTerms[kNumLRFDLoadTypes] = {"*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice",
                                                      "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

std::string Combination_Name(int c) { return Fixed_Text(lrfd_input.LRFDCombinationName(c), 256); }

void Write_Factored_Combination(int c, bool us) {
    const LRFD_Factored_Loads& f = lrfd_factored_loads;
    Write_Report_Line("Factored Load Combination No. " + Format_I0(c));
    Write_Report_Line("---------------------------------");
    End_Report_Line();
    Write_Report_Line("Load Combination Name = " + Combination_Name(c));
    End_Report_Line();
    // The factor shown is the effective one: an input of zero or less appears as 0.750, and a
    // positive input as it was given.
    Write_Report_Line("Structural Resistance Factor for Flexure = " +
                      Report_F(Effective_Resistance_Factor(lrfd_input.PhiMoment(c)), 5, 3));
    Write_Report_Line("Structural Resistance Factor for Shear   = " +
                      Report_F(Effective_Resistance_Factor(lrfd_input.PhiShear(c)), 5, 3));
    End_Report_Line();

    // The formula is built term by term from the factors in use. With 1.2 for type 1, 1.6 for type
    // 2 and zero for the rest, the terms are " 1.20*DL", " +" and " 1.60*LL".
    std::string formula = "Factored Load = ";
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
        const double factor = lrfd_input.LRFDLoadFactor(t, c);
        // The negated test drops a factor that is not a number along with zero and negative ones.
        if (!(factor > 0.0)) continue;
        if (t > 1) formula += " +";
        formula += Report_F(factor, 5, 2) + kFormulaTerms[t - 1];
    }
    Write_Report_Line(formula + " ");
    End_Report_Line();

    // In this block any unit code other than 1 is labelled in SI units, since the caller passes a
    // single flag.
    const std::string force = us ? " lbs" : " kN";
    Write_Report_Line("Factored Horizontal Force = " + Report_F(f.FactoredHorizontal(c), 24, 2) + force);
    Write_Report_Line("Factored Vertical Force   = " + Report_F(f.FactoredVertical(c), 24, 2) + force);
    Write_Report_Line("Factored Moment           = " + Report_F(f.FactoredMoment(c), 24, 2) +
                      (us ? " in-lbs" : " kN-m"));
    End_Report_Line();
}

// Repeats the loads of the blocks above, one row per combination, for comparison. The caller
// passes a count that is already bounded, so the loop can use it directly.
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
        Write_Report_Line(
            "----------------   ----------------   ----------------   ----------------   "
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
        // The first column is 9 + 7 = 16 characters, as wide as its dashes. Each width of 19 is
        // the gap of 3 plus a 16-character column.
        std::string row = Format_I(c, 9) + Blanks(7) + Report_F(f.FactoredHorizontal(c), 19, 2) +
                          Report_F(f.FactoredMoment(c), 19, 2) + Report_F(f.FactoredVertical(c), 19, 2);
        // The name comes last because it is set to 256 characters and would push any later column
        // out of place. The narrow report leaves it out.
        if (!narrow) row += Blanks(3) + Combination_Name(c);
        Write_Report_Line(row);
    }
}

}  // namespace

void Write_LRFD_Factored_Loads() {
    const bool us = run_options.IUNITS == 1;
    const std::string dashes78(78, '-');
    Write_Empty_Lines(3);
    Write_Report_Line(dashes78);
    Write_Report_Line(Blanks(18) + "Computed Factored Loads for LRFD Analyses");
    Write_Report_Line(dashes78);
    End_Report_Line();
    // The same bounded count serves the blocks and the table, so both cover the same combinations.
    const int combinations = LRFD_Combination_Count();
    for (int c = 1; c <= combinations; ++c) Write_Factored_Combination(c, us);
    Write_Factored_Totals_Table(combinations);
}

void Write_LRFD_Batter_Transformation() {
    const double batter = pile_geometry.PileBatter;
    // A vertical pile needs no transformation, so a batter within 0.000001 of zero prints nothing.
    // A batter that is not a number fails the test too and is passed over.
    if (!(std::fabs(batter) > 1.0e-6)) return;
    const double s = korva::sin(batter);
    const double k = korva::cos(batter);
    Write_Report_Lines({"", "", "Factored Loads Transformed for Pile Batter by Load Combination:",
                        "---------------------------------------------------------------", "",
                        "Horizontal and vertical loads are transformed into transverse shear and axial loads",
                        "using the following:", ""});
    // The batter is held in radians, as the sine and cosine above need it; only this line converts
    // it to degrees.
    Write_Report_Line("Pile PileBatter = " + Report_F(batter * 180.0 / kPi, 7, 3) + " degrees");
    End_Report_Line();
    Write_Report_Line("Transformation Matrix and Equations:");
    End_Report_Line();
    Write_Report_Line("   T(1,1) =  Cos(PileBatter) = " + Report_F(k, 8, 4) +
                      "   T(1,2) = Sin(PileBatter) = " + Report_F(s, 8, 4));
    End_Report_Line();
    Write_Report_Line("   T(2,1) = -Sin(PileBatter) = " + Report_F(-s, 8, 4) +
                      "   T(2,2) = Cos(PileBatter) = " + Report_F(k, 8, 4));
    // These equations explain the stored values and are not evaluated here. For a batter of 0.1, a
    // horizontal force of 100 and a vertical force of 1000, they give a shear of about 199.33 and
    // an axial force of about 985.02.
    Write_Report_Lines({"", "", "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force",
                        "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force", "", "",
                        "      Load             Factored           Factored          Factored",
                        "  Combination         Shear Force          Moment          Axial Force      Load Combination "
                        "Name  ",
                        "----------------   ----------------   ----------------   ----------------   "
                        "--------------------------------------------------------------"});
    const LRFD_Factored_Loads& f = lrfd_factored_loads;
    const int combinations = LRFD_Combination_Count();
    for (int c = 1; c <= combinations; ++c) {
        // The moment is the same value as in the totals table, because turning the axes within the
        // loading plane does not change it.
        Write_Report_Line(Format_I(c, 9) + Blanks(7) + Report_F(f.FactoredShear(c), 19, 2) +
                          Report_F(f.FactoredMoment(c), 19, 2) + Report_F(f.FactoredAxial(c), 19, 2) +
                          Combination_Name(c));
    }
}

// Prints the thrusts in stored order with their own count. Sorting and removal of duplicates must
// be done before this call, since neither happens here.
void Write_LRFD_Thrust_List() {
    const LRFD_Factored_Loads& f = lrfd_factored_loads;
    const int n = f.i_NumLRFDThrusts;
    Write_Report_Lines({"", "", "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:",
                        "------------------------------------------------------------------", ""});
    Write_Report_Line("Number of Unique Axial Thrust Values = " + Format_I0(n));
    End_Report_Line();
    Write_Report_Line("Number   Factored Axial Thrust");
    Write_Report_Line("------   ---------------------");
    for (int k = 1; k <= n; ++k) Write_Report_Line(Format_I(k, 4) + Report_F(f.FactoredThrust(k), 16, 3));
}

// Sets the order of the LRFD block: unfactored groups, factors, factored loads, batter, thrusts.
// The first call already reads the type totals from lrfd_factored_loads, so that record has to be
// complete before this function starts.
void Print_LRFD_Factored_Loads() {
    Write_LRFD_Load_Groups(lrfd_factored_loads.TypeTotals);
    Write_LRFD_Factor_Summary();
    Write_LRFD_Factored_Loads();
    Write_LRFD_Batter_Transformation();
    Write_LRFD_Thrust_List();
}

}  // namespace korva
