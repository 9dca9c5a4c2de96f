#include <string>

#include "analyses/pile_length_study.h"
#include "analyses/stiffness_length_records.h"
#include "common/fortran_format.h"
#include "input/input_records.h"
#include "output/report_writers.h"

namespace korva {

namespace {

std::string Unit(const std::string& label) { return " " + Trim(label); }

void Write_Head_Condition(int c) {
    const Load_Cases& lc = load_cases;
    const Unit_Labels& u = unit_labels;
    const std::string force = Unit(u.UnitForce);
    const std::string moment = " " + Trim(u.UnitLength) + "-" + Trim(u.UnitForce);
    const std::string shear = "Shear      = " + Report_F(lc.Load1(c), 15, 0) + force;
    const std::string deflection = "Deflection = " + Report_F(lc.Load1(c), 15, 5) + Unit(u.UnitLength);
    const std::string moment_line = "Moment     = " + Report_F(lc.Load2(c), 15, 0) + moment;
    const std::string slope = "Slope      = " + Report_F(lc.Load2(c), 15, 5);
    const std::string axial = "Axial Load = " + Report_F(lc.AxialLoad(c), 15, 0) + force;
    auto title = [](const std::string& text) {
        Write_Text_Line(text);
        Write_Text_Line("");
    };
    switch (lc.i_LoadType(c)) {
        case 1:
            title("Boundary Condition Type 1, Shear and Moment");
            Write_Text_Line(shear);
            Write_Text_Line(moment_line);
            break;
        case 2:
            title("Boundary Condition Type 2, Shear and Slope");
            Write_Text_Line(shear);
            Write_Text_Line(slope);
            break;
        case 3:
            title("Boundary Condition Type 3, Shear and Rotational Restraint");
            Write_Text_Line(shear);
            Write_Text_Line("Rot. Rest. = " + Report_ES(lc.Load2(c), 15, 7) + moment + "/Radian");
            break;
        case 4:
            title("Boundary Condition Type 4, Deflection and Moment");
            Write_Text_Line(deflection);
            Write_Text_Line(moment_line);
            break;
        case 5:
            title("Boundary Condition Type 5, Deflection and Slope");
            Write_Text_Line(deflection);
            Write_Text_Line(slope);
            break;
        default:
            return;
    }
    Write_Text_Line(axial);
}

}  // namespace

void Print_Pile_Length_Study(int c) {
    const Length_Study_Results& s = length_study_results;
    const bool us = run_options.IUNITS == run_options.i_CodeUSCS;
    const int rows = s.i_NumStudyRows(c);

    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line(std::string(80, '-'));
    Write_Text_Line(Blanks(12) + "Pile-head Deflection vs. Pile Length for Load Case " + Format_I0(c));
    Write_Text_Line(std::string(80, '-'));
    Write_Text_Line("");
    Write_Head_Condition(c);

    Write_Text_Line("");
    Write_Text_Line("");
    if (rows > 0) {
        Write_Text_Line("    Pile       Pile Head       Maximum       Maximum");
        Write_Text_Line("   Length      Deflection      Moment         Shear ");
        Write_Text_Line(us ? "    feet         inches        ln-lbs          lbs "
                           : "   meters        meters         kN-m           kN  ");
        Write_Text_Line("------------  ------------  ------------  ------------");
        for (int r = 1; r <= rows; ++r) {
            Write_Real(us ? s.StudyLength(r) / 12.0 : s.StudyLength(r), 11);
            Write_Real(s.StudyTopY(r), 14);
            Write_Real(s.StudyMaxMoment(r), 14);
            Write_Real(s.StudyMaxShear(r), 14);
            End_Report_Line();
        }
        Write_Plot_Record(Plot_I5(rows),
                          "Line 11a: Num. points on Ytop vs. pile length curve for load case " + Format_I0(c));
        const char* label = us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                               : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)";
        for (int r = 1; r <= rows; ++r)
            Write_Plot_Record(Plot_ES(s.StudyLength(r)) + Plot_ES(s.StudyTopY(r)) + Plot_ES(s.StudyMaxMoment(r)) +
                                  Plot_ES(s.StudyMaxShear(r)),
                              label);
        return;
    }
    Write_Text_Line("No computations for top deflection vs. pile length were successful for this load case.");
    Write_Text_Line("");
    Write_Text_Line("Results of last two iterations:");
    Write_Text_Line("");
    Write_Plot_Record(Plot_I5(0), "Line 11b: Num. points on Ytop vs. pile length curve for load case " + Format_I0(c));
}

}  // namespace korva
