/*
 * Writes the loading sections of the input echo: p-y modifiers, soil movements, cyclic loading,
 * distributed loads and pile-head loads. The public functions read shared records, write to the
 * report and do not call one another. Soil movements and distributed loads are stored alike:
 * profile 0 serves all load cases and profile c serves load case c, and one table helper for each
 * kind prints either. Print_Cyclic_Loading is the only one that also checks a value and reports an
 * error; the others print what the records hold.
 */
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "input/field_reader.h"
#include "records/input_records.h"
#include "input_report/report.h"
#include "input_report/report_pieces.h"

namespace korva {

namespace {

// Upper limits for the row and load case loops. Counts from the records pass through Bounded_Count
// with these limits before they drive an index, so a limit may be raised only if the arrays behind
// it have room.
constexpr int kMaxModifierPoints = 80;
constexpr int kMaxMovementPoints = 100;
constexpr int kMaxDistLoadPoints = 50;
constexpr int kMaxInputLoadCases = 100;

// The profile is the second array index: 0 for the movement common to all load cases, otherwise
// the load case number. The caller has already printed the title and the point count.
void Write_Soil_Movement_Table(int profile, int points) {
    Write_Report_Line("Point       Depth X     Soil Movement");
    Write_Report_Text(" No.");
    Tab_Report_To(16);
    Write_Report_Text(Fixed_Text(unit_labels.UnitLongLength, 2));
    Tab_Report_To(31);
    Write_Report_Line(Fixed_Text(unit_labels.UnitLength, 3));
    Write_Report_Line("-----     ----------    -------------");
    const int rows = Bounded_Count(points, kMaxMovementPoints);
    // The widths follow the dashes above: 3 + 2 + 15 puts the last digit of the depth in column
    // 20, where its dashed column ends. Change the widths and the heading texts together.
    for (int j = 1; j <= rows; ++j)
        Write_Report_Line(Format_I(j, 3) + Blanks(2) + Report_F(soil_movement_data.XSoilMovement(j, profile), 15, 5) +
                          Report_F(soil_movement_data.SoilMovement(j, profile), 15, 5));
}

// Takes the same profile index as the soil movement table, but the columns are wider: depths end
// in column 23 and loads in column 43.
void Write_Distributed_Load_Table(int profile, int points) {
    Write_Report_Line("Point           Depth X            Dist. Load");
    Write_Report_Text(" No.");
    Tab_Report_To(20);
    Write_Report_Text(Trim_Right(unit_labels.UnitLength));
    Tab_Report_To(38);
    Write_Report_Line(Trim_Right(unit_labels.UnitForcePerLength));
    Write_Report_Line("-----          ----------          ----------");
    const int rows = Bounded_Count(points, kMaxDistLoadPoints);
    for (int j = 1; j <= rows; ++j)
        Write_Report_Line(Format_I(j, 3) + Report_F(distributed_load_profiles.XDistLoad(j, profile), 20, 3) +
                          Report_F(distributed_load_profiles.DistLoad(j, profile), 20, 3));
}

// The texts printed before the two values of a pile-head condition. The first one also carries the
// load type number, so that number is not formatted separately.
struct Head_Condition_Text {
    const char* first_text;
    const char* second_text;
};

}  // namespace

// The modifiers are indexed by point alone, so a single profile is printed, with no split by load
// case.
void Print_Group_PY_Modifiers() {
    const PY_Modification_Factors& f = py_modification_factors;
    Print_Section_Heading("p-y Modification Factors for Group Action");
    Write_Report_Line("Distribution of p-y modifiers with depth defined using " + Format_I0(f.i_NumPYModifierPoints) +
                      " points");
    End_Report_Line();
    Write_Report_Line("Point      Depth X         p-mult         y-mult");
    Write_Report_Line(" No.          " + Trim_Right(unit_labels.UnitLongLength));
    Write_Report_Line("-----     ----------     ----------     ----------");
    const int rows = Bounded_Count(f.i_NumPYModifierPoints, kMaxModifierPoints);
    for (int i = 1; i <= rows; ++i)
        Write_Report_Line(Format_I(i, 3) + Report_F(f.XPYModifier(i), 17, 3) + Report_F(f.PMultiplier(i), 15, 4) +
                          Report_F(f.YMultiplier(i), 15, 4));
    Write_Empty_Lines(3);
}

// The two flags are tested independently. If both are set, the common profile is printed first and
// the profiles of the individual load cases follow.
void Print_Soil_Movements() {
    if (option_flags.b_SoilMovementOne) {
        Print_Section_Heading("Lateral Soil Movements Applied to All Load Cases");
        const int n = soil_movement_data.i_NumSoilMovementPoints(0);
        Write_Report_Line("Profile of soil movement with depth defined using " + Format_I0(n) + " points");
        End_Report_Line();
        Write_Soil_Movement_Table(0, n);
        Write_Empty_Lines(3);
    }
    if (option_flags.b_SoilMovementAll) {
        Print_Section_Heading("Lateral Soil Movements Applied to Individual Load Cases");
        const int cases = Bounded_Count(load_cases.i_Number_of_Load_Cases, kMaxInputLoadCases);
        for (int c = 1; c <= cases; ++c) {
            // Each load case has its own point count, stored under the same index as its profile.
            // The table is written for each case in the loop, without a test on the count.
            const int n = soil_movement_data.i_NumSoilMovementPoints(c);
            Write_Report_Line("Profile of soil movement with depth for load case " + Format_I0(c) + " defined using " +
                              Format_I0(n) + " points");
            End_Report_Line();
            Write_Soil_Movement_Table(c, n);
            End_Report_Line();
        }
        End_Report_Line();
    }
}

void Print_Cyclic_Loading() {
    const double cycles = pile_case_scalars.CyclesOfLoading;
    // The printed count is cut to whole cycles, while the range test below uses the full value. An
    // input of 5000.4 therefore shows as 5000 and is still refused.
    const std::string count = Format_I0(Truncated_Integer(cycles));
    Print_Section_Heading("Cyclic Loading Type");
    Write_Report_Line("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
    End_Report_Line();
    Write_Report_Line("Number of cycles of loading = " + count);
    End_Report_Line();
    // Written so that a count that is not a number is refused too.
    if (!(cycles >= 2.0 && cycles <= 5000.0)) {
        // The message and the input record line are written before the error is reported, so the
        // reader gets the count and its place in the input along with it.
        Write_Message(Msg::cycle_count_out_of_range, {{"count", count}});
        Name_Input_Record_Line(input_line_positions.i_CyclesLine);
        Report_Message_Error(Msg::cycle_count_out_of_range);
    }
}

// Laid out like the soil movements: two independent flags, profile 0 for all load cases, then one
// profile per load case.
void Print_Distributed_Loads() {
    if (option_flags.b_DistLoadOne) {
        Print_Section_Heading("Distributed Lateral Loading Used For All Load Cases");
        const int n = distributed_load_profiles.i_NumDistLoadPoints(0);
        Write_Report_Line("Distributed lateral load intensity defined using " + Format_I0(n) + " points");
        End_Report_Line();
        Write_Distributed_Load_Table(0, n);
        Write_Empty_Lines(3);
    }
    if (option_flags.b_DistLoadAll) {
        Print_Section_Heading("Distributed Lateral Loading for Individual Load Cases");
        const int cases = Bounded_Count(load_cases.i_Number_of_Load_Cases, kMaxInputLoadCases);
        for (int c = 1; c <= cases; ++c) {
            const int n = distributed_load_profiles.i_NumDistLoadPoints(c);
            Write_Report_Line("Distributed lateral load intensity for Load Case " + Format_I0(c) + " defined using " +
                              Format_I0(n) + " points");
            End_Report_Line();
            // A load case may have no distributed load. Its line with the count is still printed,
            // so the gap is visible, but the table heading is left out.
            if (n >= 1) {
                Write_Distributed_Load_Table(c, n);
                Write_Empty_Lines(2);
            }
        }
        Write_Empty_Lines(2);
    }
}

// Prints one row per load case under a heading that depends on the report width and the units. The
// narrow form differs only in dropping the last column, about top deflection against pile length.
void Print_Pile_Head_Loads() {
    const bool narrow = option_flags.PrintNarrowReport;
    const bool us = run_options.IUNITS == 1;
    const bool si = run_options.IUNITS == 2;
    Print_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
    Write_Report_Line("Number of loads specified = " + Format_I0(load_cases.i_Number_of_Load_Cases));
    End_Report_Line();
    if (!narrow) {
        Write_Report_Line(
            "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
        // The unit systems are tested one by one, so a value of IUNITS other than 1 or 2 prints no
        // unit line here.
        if (us)
            Write_Report_Line(
                " No.    Type             1                       2                 Force, lbs      vs. Pile Length");
        if (si)
            Write_Report_Line(
                " No.    Type             1                       2                 Force, kN       vs. Pile Length");
        Write_Report_Line(
            "-----   ----   --------------------   -----------------------   ----------------   ---------------");
    } else {
        Write_Report_Line("Load    Load         Condition               Condition            Axial Thrust  ");
        if (us) Write_Report_Line(" No.    Type             1                       2                 Force, lbs   ");
        if (si) Write_Report_Line(" No.    Type             1                       2                 Force, kN    ");
        Write_Report_Line("-----   ----   --------------------   -----------------------   ----------------");
    }

    const std::string length = Trim_Right(unit_labels.UnitLength);
    const std::string force = Trim_Right(unit_labels.UnitForce);
    // Compound units are joined from the labels: with "in", "-" and "lbs" the moment unit becomes
    // "in-lbs", and the slope unit is length over length.
    const std::string moment = length + Trim_Right(unit_labels.UnitHyphen) + force;
    const std::string slope = length + Trim_Right(unit_labels.UnitSlash) + length;
    // This table and the two unit arrays below are parallel and indexed by load type minus 1. Type
    // 4, for example, takes entry 3 of each: a deflection y in length units and a moment M in
    // moment units. A new type needs an entry in all three.
    const Head_Condition_Text texts[5] = {{"     1     V = ", "M = "},
                                          {"     2     V = ", "S = "},
                                          {"     3     V = ", "R = "},
                                          {"     4     y = ", "M = "},
                                          {"     5     y = ", "S = "}};
    const std::string first_units[5] = {force, force, force, length, length};
    const std::string second_units[5] = {moment, slope, moment, moment, slope};

    const int cases = Bounded_Count(load_cases.i_Number_of_Load_Cases, kMaxInputLoadCases);
    for (int c = 1; c <= cases; ++c) {
        const int t = load_cases.i_LoadType(c);
        // A type outside 1 to 5 would index past the five entries, so its row is skipped. The
        // number of loads printed above still counts it.
        if (t < 1 || t > 5) continue;
        Write_Report_Text(Format_I(c, 4) + texts[t - 1].first_text);
        Write_Real(load_cases.Load1(c), 12);
        // The fixed width of 7 keeps the second condition in one column, however long the unit of
        // the first value is.
        Write_Report_Text(Fixed_Text(" " + first_units[t - 1], 7) + texts[t - 1].second_text);
        Write_Real(load_cases.Load2(c), 12);
        Write_Report_Text(Fixed_Text(" " + second_units[t - 1], 10));
        Write_Real(load_cases.AxialLoad(c), 15);
        if (!narrow) {
            // Types 1 to 3 specify a shear force, the case for which top deflection against pile
            // length can be computed. Types 4 and 5 print N.A. without looking at the flag.
            if (t <= 3)
                Write_Report_Text(Blanks(9) + (load_cases.b_LengthStudy(c) ? " Yes" : " No"));
            else
                Write_Report_Text(Blanks(9) + " N.A.");
        }
        // Ends the line that the pieces above have built up, in both the wide and the narrow form.
        End_Report_Line();
    }

    Write_Report_Lines({"", "V = shear force applied normal to pile axis", "M = bending moment applied to pile head",
                        "y = lateral deflection normal to pile axis",
                        "S = pile slope relative to original pile batter angle",
                        "R = rotational stiffness applied to pile head",
                        "Values of top y vs. pile lengths can be computed only for load types with",
                        "specified shear loading (Load Types 1, 2, and 3).",
                        "Thrust force is assumed to be acting axially for all pile batter angles.", "", ""});
}

}  // namespace korva
