#include "soil/py_print_block.h"

#include <cmath>

#include "common/fortran_format.h"
#include "output/report_writers.h"

namespace korva {

void Print_PY_Table_Heading(int unit_code) {
    if (unit_code == 1) {
        Write_Text_Line("");
        Write_Text_Line("   y, inches         p, lbs/in   ");
    } else if (unit_code == 2) {
        Write_Text_Line("");
        Write_Text_Line("   y, meters          p, kN/m    ");
    }
    Write_Text_Line("---------------   ---------------");
}

std::string PY_Table_Field(double v) {
    if (std::isnan(v)) return "Not-a-Number";
    if (std::fabs(v) < 1e-12) v = 0.0;
    const double a = std::fabs(v);
    if (v == 0.0) return " " + Report_F(0.0, 11, 5);
    if (a > 99999999.99) return Report_ES(v, 12, 5);
    if (a > 99999.99999) return " " + Report_F(v, 11, 0);
    if (a > 0.001) return " " + Report_F(v, 11, 5);
    if (a >= 1e-5) return " " + Report_F(v, 11, 8);
    return Report_ES(v, 12, 5);
}

void Write_PY_Table_Row(double y, double p) {
    Write_Report_Line("  " + PY_Table_Field(y) + "      " + PY_Table_Field(p));
}

void Write_PY_Title(const std::string& title) {
    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line(title);
    Write_Text_Line("");
}

void Write_PY_Value_Line(const std::string& label, const std::string& field, const std::string& unit) {
    Write_Report_Text(label);
    Tab_Report_To(56);
    Write_Report_Text("= ");
    Write_Report_Text(field);
    const std::string trimmed = Trim_Right(unit);
    if (!trimmed.empty()) Write_Report_Text(" " + trimmed);
    End_Report_Line();
}

void Write_PY_Line7(double depth, const std::string& label, int point, int side, int num_sides) {
    if (num_sides == 2) {
        const std::string sided = label.substr(0, 9) + (side == 1 ? "(+) " : "(-) ") + label.substr(9);
        Write_Plot_Record(Plot_ES(depth) + Plot_I5(17) + Plot_I5(side),
                          sided + Format_I0(num_sides * (point - 1) + side));
        return;
    }
    Write_Plot_Record(Plot_ES(depth) + Plot_I5(17), label + Format_I0(point));
}

void Write_PY_Line8(double y, double p, int j, const std::string& tail) {
    Write_Plot_Record(Plot_ES(y) + Plot_ES(p), "Line 8(" + Format_I0(j) + "): " + tail);
}

}  // namespace korva
