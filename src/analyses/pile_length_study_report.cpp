/*
 * Reports one load case's length study from results that are already stored, and solves nothing
 * itself. The report gets a title, the head condition of the case and a table of the successful
 * trials; the plot output gets a count record followed by one record per trial. The stored row
 * count steers both, and at zero a message and a zero count take the place of the table. Plot
 * texts are built in shared static strings, so a text must be written out before its string is
 * filled again.
 */
#include <string>
#include <string_view>

#include "analyses/pile_length_study.h"
#include "records/stiffness_length_records.h"
#include "common/fortran_format.h"
#include "records/input_records.h"
#include "output/report_writers.h"

namespace korva {

namespace {

// Each line is written piece by piece, so that a load case's study costs no
// allocation.
void Write_Force_Line(std::string_view label, double value) {
    Write_Report_Line_Of({label, Report_F(value, 15, 0), " ", Trim(unit_labels.UnitForce)});
}

// The value arrives as text because its format differs by caller: fixed point for a moment,
// exponent form for a rotational restraint. The tail extends the unit, as "/Radian" does for the
// restraint.
void Write_Moment_Line(std::string_view label, const std::string& value, std::string_view tail) {
    const Unit_Labels& u = unit_labels;
    Write_Report_Line_Of({label, value, " ", Trim(u.UnitLength), "-", Trim(u.UnitForce), tail});
}

// What Load1 and Load2 mean depends on the load type. Load1 is a shear for types 1 to 3 and a
// deflection for 4 and 5; Load2 is a moment for 1 and 4, a slope for 2 and 5, and a rotational
// restraint for 3.
void Write_Head_Condition(int c) {
    const Load_Cases& lc = load_cases;
    auto title = [](std::string_view text) { Write_Report_Lines({text, ""}); };
    auto shear = [&] { Write_Force_Line("Shear      = ", lc.Load1(c)); };
    auto moment = [&] { Write_Moment_Line("Moment     = ", Report_F(lc.Load2(c), 15, 0), ""); };
    auto deflection = [&] {
        Write_Report_Line_Of({"Deflection = ", Report_F(lc.Load1(c), 15, 5), " ", Trim(unit_labels.UnitLength)});
    };
    auto slope = [&] { Write_Report_Line_Of({"Slope      = ", Report_F(lc.Load2(c), 15, 5)}); };
    switch (lc.i_LoadType(c)) {
        case 1:
            title("Boundary Condition Type 1, Shear and Moment");
            shear();
            moment();
            break;
        case 2:
            title("Boundary Condition Type 2, Shear and Slope");
            shear();
            slope();
            break;
        case 3:
            title("Boundary Condition Type 3, Shear and Rotational Restraint");
            shear();
            Write_Moment_Line("Rot. Rest. = ", Report_ES(lc.Load2(c), 15, 7), "/Radian");
            break;
        case 4:
            title("Boundary Condition Type 4, Deflection and Moment");
            deflection();
            moment();
            break;
        case 5:
            title("Boundary Condition Type 5, Deflection and Slope");
            deflection();
            slope();
            break;
        // An unknown type leaves the function here, so its axial load line is skipped too.
        default: return;
    }
    Write_Force_Line("Axial Load = ", lc.AxialLoad(c));
}

// Plot records of the study, joined in kept texts for the same reason.
struct Study_Record_Texts {
    std::string fields;
    std::string label;
};
// The one static object keeps its strings between calls, so their storage can be reused. Every
// caller shares it, and a reference into it sees whatever was written last.
Study_Record_Texts& Study_Record_Scratch() {
    static Study_Record_Texts texts;
    return texts;
}

// Uses the label string alone and leaves the fields string untouched.
void Write_Count_Record(int rows, std::string_view label, int c) {
    std::string& text = Study_Record_Scratch().label;
    text.assign(label);
    text += Format_I0(c);
    Write_Plot_Record(Plot_I5(rows), text);
}

}  // namespace

void Print_Pile_Length_Study(int c) {
    const Length_Study_Results& s = length_study_results;
    const bool us = run_options.IUNITS == run_options.i_CodeUSCS;
    const int rows = s.i_NumStudyRows(c);

    Write_Report_Lines({"", ""});
    Write_Dash_Line(80);
    Write_Blanks(12);
    Write_Report_Line_Of({"Pile-head Deflection vs. Pile Length for Load Case ", Format_I0(c)});
    Write_Dash_Line(80);
    Write_Report_Lines({""});
    Write_Head_Condition(c);

    Write_Report_Lines({"", ""});
    if (rows > 0) {
        Write_Report_Lines({"    Pile       Pile Head       Maximum       Maximum",
                            "   Length      Deflection      Moment         Shear ",
                            us ? "    feet         inches        ln-lbs          lbs "
                               : "   meters        meters         kN-m           kN  ",
                            "------------  ------------  ------------  ------------"});
        for (int r = 1; r <= rows; ++r) {
            // Lengths are stored in inches under US units and shown in feet here, so 480 becomes
            // 40. The plot records below keep the stored inches, as their label says.
            Write_Real(us ? s.StudyLength(r) / 12.0 : s.StudyLength(r), 11);
            Write_Real(s.StudyTopY(r), 14);
            Write_Real(s.StudyMaxMoment(r), 14);
            Write_Real(s.StudyMaxShear(r), 14);
            End_Report_Line();
        }
        Write_Count_Record(rows, "Line 11a: Num. points on Ytop vs. pile length curve for load case ", c);
        const char* label = us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                               : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)";
        std::string& fields = Study_Record_Scratch().fields;
        for (int r = 1; r <= rows; ++r) {
            // The string still holds the previous row, so it is emptied before the four values are
            // appended in the order the label names.
            fields.clear();
            for (double v : {s.StudyLength(r), s.StudyTopY(r), s.StudyMaxMoment(r), s.StudyMaxShear(r)})
                fields += Plot_ES(v);
            Write_Plot_Record(fields, label);
        }
        return;
    }
    Write_Report_Lines({"No computations for top deflection vs. pile length were successful for this load case.", "",
                        "Results of last two iterations:", ""});
    Write_Count_Record(0, "Line 11b: Num. points on Ytop vs. pile length curve for load case ", c);
}

}  // namespace korva
