/*
 * Writes the report sections that echo the problem title, the controls of the stiffness, pushover
 * and buckling analyses, and the slope and batter angles. Each printer reads the shared input
 * records, starts with a section heading and ends with blank lines, so the caller can string
 * together whichever ones a run needs. Codes outside the expected values are not reported here;
 * the lines that depend on them are left out. The printers change none of the input records they
 * read.
 */
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "input_report/report.h"
#include "input_report/report_pieces.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;
// Upper limit on the rows of the user-defined pushover table, applied before the count is used as
// an index.
constexpr int kMaxPushoverDeflections = 204;

// Label, "= " from column 56, a real in 12 columns and a unit text.
void Write_Real_Label_Line(const std::string& label, double value, const std::string& unit_text) {
    Write_Report_Text(label);
    Tab_Report_To(kLabelColumn);
    Write_Report_Text("= ");
    Write_Real(value, 12);
    Write_Report_Line(unit_text);
}

// Takes an angle stored in radians and prints it in both units, the second line with an empty
// label so that the values line up. An angle of 0.1 gives 5.730 degrees and then 0.100 radians.
void Write_Angle_Lines(const std::string& label, double radians) {
    Write_Label_Line(label, Report_F(radians * 180.0 / kPi, 12, 3) + " degrees");
    Write_Label_Line("", Report_F(radians, 12, 3) + " radians");
}

}  // namespace

void Print_Problem_Title() {
    Print_Section_Heading("Problem Title");
    for (int i = 1; i <= 5; ++i) Write_Text_Line(Fixed_Text(problem_title.TitleLine(i), 256));
    Write_Empty_Lines(2);
}

void Print_Stiffness_Control() {
    const Special_Analysis_Controls& k = special_analysis_controls;
    Print_Section_Heading("Control Data for Pile-head Stiffness Computations");
    // Methods 0 and 1 take their values from load case 1, so they print a description alone;
    // method 2 prints the two limits the user gave. An unknown method prints no description, but
    // the point count below still follows.
    switch (k.i_KMatrixMethod) {
        case 0:
            Write_Report_Line("  Computation Method 0 - Use loads from Load Case 1");
            End_Report_Line();
            break;
        case 1:
            Write_Report_Line("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
            End_Report_Line();
            break;
        case 2:
            Write_Report_Line("  Computation Method 2 - Use user-specified maximum pile-head displacements");
            End_Report_Line();
            Write_Real_Label_Line("  - Maximum pile-head displacement", k.KMatrixMaxDeflection,
                                  " " + Trim_Right(unit_labels.UnitLength));
            Write_Real_Label_Line("  - Maximum pile-head rotation    ", k.KMatrixMaxRotation, " radians");
            break;
        default: break;
    }
    Write_Label_Line("  Number of K-matrix points to generate", Format_I(k.i_NumKMatrixPoints, 12));
    // Two separate tests rather than an else, so a code other than 0 or 1 prints no distribution
    // line.
    if (k.i_KMatrixDistribution == 0) Write_Label_Line("  Point distribution method", "logarithmic distribution");
    if (k.i_KMatrixDistribution == 1) Write_Label_Line("  Point distribution method", "arithmetic distribution");
    Write_Empty_Lines(3);
}

void Print_Pushover_Control() {
    const Special_Analysis_Controls& k = special_analysis_controls;
    Print_Section_Heading("Control Data for Pushover Analysis");
    switch (k.i_PushoverFixity) {
        case 0: Write_Label_Line("Pile-head fixity condition", "free head"); break;
        case 1: Write_Label_Line("Pile-head fixity condition", "fixed head"); break;
        case 2: Write_Label_Line("Pile-head fixity condition", "free and fixed head"); break;
        default: break;
    }
    // Below 2 the points are generated between a minimum and a maximum, so those limits are shown;
    // from 2 up the user gave the deflections themselves, and they are listed one by one.
    if (k.i_PushoverDistribution < 2) {
        Write_Label_Line("Number of pushover points to generate", Format_I(k.i_NumPushoverPoints, 12));
        if (k.i_PushoverDistribution == 0) Write_Label_Line("Pushover point distribution method", " logarithmic");
        if (k.i_PushoverDistribution == 1) Write_Label_Line("Pushover point distribution method", "  arithmetic");
        End_Report_Line();
        // The unit is set to a fixed width of 3 here, whereas the table heading in the other
        // branch uses the trimmed label.
        const std::string unit = " " + Fixed_Text(unit_labels.UnitLength, 3);
        Write_Real_Label_Line("Minimum pushover pile-head deflection", k.PushoverMinDeflection, unit);
        Write_Real_Label_Line("Maximum pushover pile-head deflection", k.PushoverMaxDeflection, unit);
    } else {
        End_Report_Line();
        Write_Report_Line("  Number of user-defined pushover displacement values = " +
                          Format_I0(k.i_NumPushoverPoints));
        End_Report_Line();
        Write_Report_Line("     Point          Displacement");
        Write_Report_Text("      No.");
        Tab_Report_To(26);
        Write_Report_Line(Trim_Right(unit_labels.UnitLength));
        Write_Report_Line("  ------------      ------------");
        // The line above prints the count as entered; the loop runs on the bounded one, as it
        // indexes PushoverDeflection.
        const int points = Bounded_Count(k.i_NumPushoverPoints, kMaxPushoverDeflections);
        for (int i = 1; i <= points; ++i) {
            // Nine columns for the number and eleven blanks put the value in columns 21 to 32,
            // right under the second group of dashes in the heading. Changing a width here means
            // changing the heading too.
            Write_Report_Text(Format_I(i, 9) + Blanks(11));
            Write_Real(k.PushoverDeflection(i), 12);
            End_Report_Line();
        }
    }
    Write_Empty_Lines(3);
}

void Print_Buckling_Control() {
    const Special_Analysis_Controls& k = special_analysis_controls;
    Print_Section_Heading("Control Data for Pile Buckling Analysis");
    const int fixity = k.i_BucklingFixity;
    // Guards the index into condition below. With any other fixity code the section consists of
    // its heading and the closing blank lines.
    if (fixity >= 0 && fixity <= 2) {
        const char* condition[3] = {"shear and moment", "shear and slope", "shear and rotational stiffness"};
        const std::string force = " " + Trim_Right(unit_labels.UnitForce);
        const std::string moment = " " + Trim_Right(unit_labels.UnitMoment);
        // These labels carry their own padding, which puts the equals sign in column 56, the same
        // column as in Write_Real_Label_Line. A reworded label has to keep that total length.
        Write_Report_Line(std::string("Pile-head fixity condition for pile buckling analysis  = ") + condition[fixity]);
        Write_Report_Line("Number of axial loads for buckling analysis            = " +
                          Format_I(k.i_NumBucklingLoads, 12));
        Write_Report_Text("Pile-head shear force for buckling analysis            = ");
        Write_Real(k.BucklingShear, 12);
        Write_Report_Line(force);
        // One line for the second head condition, matching the text chosen from condition: moment
        // for 0, slope for 1, and rotational stiffness for 2, the one code left after the outer
        // test.
        if (fixity == 0) {
            Write_Report_Text("Pile-head moment for buckling analysis                 = ");
            Write_Real(k.BucklingMoment, 12);
            Write_Report_Line(moment);
        } else if (fixity == 1) {
            Write_Report_Text("Pile-head slope for buckling analysis                  = ");
            Write_Real(k.BucklingSlope, 12);
            Write_Report_Line(" radians");
        } else {
            Write_Report_Text("Pile-head rotational stiffness for buckling analysis   = ");
            Write_Real(k.BucklingRotStiffness, 12);
            // Stiffness is moment per radian, so its unit is built from the moment label.
            Write_Report_Line(moment + "/radian");
        }
        Write_Report_Text("Maximum compression load for buckling analysis         = ");
        Write_Real(k.BucklingMaxLoad, 12);
        Write_Report_Line(force);
    }
    Write_Empty_Lines(3);
}

void Print_Slope_And_Batter() {
    Print_Section_Heading("Ground Slope and Pile Batter Angles");
    Write_Angle_Lines("Ground Slope Angle", pile_geometry.GroundSlope);
    End_Report_Line();
    Write_Angle_Lines("Pile Batter Angle", pile_geometry.PileBatter);
    Write_Empty_Lines(2);
}

}  // namespace korva
