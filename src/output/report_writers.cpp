/*
 * Builds the lines of the report, runtime-message and plot-data files and writes them out. Report
 * pieces gather in report_line_state until End_Report_Line writes and clears it, so the order of
 * calls is the order of the columns, and a line left open runs into the next text. Runtime and
 * plot lines bypass that state and go whole to their files. Numbers for the report and runtime
 * files take their decimal character from Report_Decimal, those for the plot file have a point.
 * The scratch texts and the pending line are shared, so the writers are not for concurrent use.
 */
#include "output/report_writers.h"

#include <cmath>

#include "common/maths.h"
#include "records/run_records.h"
#include "common/record_text.h"

namespace korva {

KORVA_CONSTINIT_WITH_STRINGS Unit_Labels unit_labels;
KORVA_CONSTINIT_WITH_STRINGS Report_Line_State report_line_state;

namespace {

// Powers of ten as the compiler rounds their literals, so that a value read
// as 0.001 meets the threshold 10^-3 exactly.
constexpr int kPowerTableLow = -40;
constexpr double kPowersOfTen[] = {1e-40, 1e-39, 1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29,
                                   1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17,
                                   1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
                                   1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,
                                   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,
                                   1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,  1e31,
                                   1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40};
// Must stay the exponent of the last entry: the table runs from -40 to 40, 81 entries, and the
// lookup subtracts kPowerTableLow, so that -3 reads entry 37.
constexpr int kPowerTableHigh = 40;

double Power_Of_Ten(int exponent) {
    // Only very wide or odd field widths get here; the exponents Write_Real asks for are w - 3, 9
    // - w and 7 - w.
    if (exponent < kPowerTableLow || exponent > kPowerTableHigh) return korva::pow(10.0, exponent);
    return kPowersOfTen[exponent - kPowerTableLow];
}

constexpr const char* kNotANumberText = "  Not-a-Number";
constexpr std::string_view kDashes80 =
    "--------------------------------------------------------------------------------";
static_assert(kDashes80.size() == 80);

// Reused for plot records so a record costs no allocation once warmed up.
KORVA_CONSTINIT_WITH_STRINGS std::string plot_record_scratch;

// A run of one character as a piece of the report line. The run is built in
// a text that keeps its capacity from call to call, so it costs no
// allocation once the first load case has grown it.
void Append_Run(int count, char c) {
    static std::string run;
    // A negative count would turn into a huge size here, so the callers stop or clamp at zero
    // first.
    run.assign(static_cast<std::size_t>(count), c);
    Append(report_line_state.line, run);
}

// Runtime lines joined from pieces, kept for the same reason.
KORVA_CONSTINIT_WITH_STRINGS std::string runtime_line_scratch;

}  // namespace

// The texts are padded with blanks to the fixed lengths noted in Unit_Labels, which keeps table
// columns in line whatever the units: "ft" and "m " both take two characters. A new label has to
// keep its length.
void Set_Unit_Labels(int code) {
    unit_labels.UnitSlash = "/";
    unit_labels.UnitHyphen = "-";
    Unit_Labels& u = unit_labels;
    switch (code) {
        case 1:
            u.UnitLongLength = "ft";
            u.UnitShortLength = "in";
            u.UnitLength = "in ";
            u.UnitForce = "lbs";
            u.UnitStress = "psi ";
            u.UnitSoilStress = "psf ";
            u.UnitForcePerLength = "lb/in";
            u.UnitUnitWeight = "pcf  ";
            u.UnitSubgradeModulus = "pci  ";
            u.UnitMoment = "in-lb";
            u.UnitMoment8 = "in-lb   ";
            break;
        case 2:
            u.UnitLongLength = "m ";
            u.UnitShortLength = "mm";
            u.UnitLength = "m  ";
            u.UnitForce = "kN ";
            u.UnitStress = "kPa ";
            u.UnitSoilStress = "kPa ";
            u.UnitForcePerLength = "kN/m ";
            u.UnitUnitWeight = "kN/m3";
            u.UnitSubgradeModulus = "kN/m3";
            u.UnitMoment = "kN-m ";
            u.UnitMoment8 = "kN-m    ";
            break;
        case 3:
            u.UnitLongLength = "L ";
            u.UnitShortLength = "L ";
            u.UnitLength = "L  ";
            u.UnitForce = "F  ";
            u.UnitStress = "F/L2";
            u.UnitSoilStress = "F/L2";
            u.UnitForcePerLength = "F/L  ";
            u.UnitUnitWeight = "F/L3 ";
            u.UnitSubgradeModulus = "F/L3 ";
            u.UnitMoment = "F-L  ";
            u.UnitMoment8 = "F-L     ";
            break;
        default: break;  // unknown units keep whatever texts the process had
    }
}

char Report_Decimal() {
    // Read afresh for each number, so a change of the mode shows from the next number on. A text
    // shorter than five characters, the empty one included, compares unequal and gives a point.
    const std::string& mode = names_file_data.DecimalMode;
    // The mode is a blank-padded five-character text.
    if (mode.compare(0, 5, "COMMA") != 0) return '.';
    for (std::size_t i = 5; i < mode.size(); ++i)
        if (mode[i] != ' ') return '.';
    return ',';
}

// Appends `width` characters, a blank and a field of width - 1, in a format chosen by magnitude.
// For width 12: zero is F11.4, from about 1e9 up ES11.4, above 1000 F11.0, above 0.001 F11.6, from
// 0.00001 F11.7, and anything smaller ES11.4. The decimals are counted down from the width by up
// to 8, so widths of 8 and more keep that count from going negative.
void Write_Real(double value, int width) {
    if (width <= 0) return;
    Line_Buffer& line = report_line_state.line;
    // Tested first because each comparison below is false for a NaN, which would otherwise fall
    // through to the last ES format.
    if (std::isnan(value)) {
        Append(line, Format_A(kNotANumberText, width));
        return;
    }
    const int w = width;
    double a = std::fabs(value);
    if (a < 1e-12) {
        value = 0.0;  // also turns a negative zero into zero
        a = 0.0;
    }
    const char decimal = Report_Decimal();
    // The upper limit is 10^(W-3) - 1; comparing with the power itself as well
    // keeps the test exact where subtracting 1 is lost in rounding (W > 18).
    const double upper_power = Power_Of_Ten(w - 3);
    // The blank keeps a number that fills its field apart from the column before it.
    Append(line, " ");
    if (a == 0.0) {
        Append(line, Format_F(0.0, w - 1, w - 8, decimal));
    } else if (a >= upper_power || a > upper_power - 1.0) {  // infinity too
        Append(line, Format_ES(value, w - 1, w - 8, decimal));
    } else if (a > 1000.0) {
        // Strictly above, so 1000 itself still goes to the next format, where width 12 just holds
        // it as 1000.000000.
        Append(line, Format_F(value, w - 1, 0, decimal));
    } else if (a > Power_Of_Ten(9 - w)) {
        // At width 12 a value of exactly 0.001 is not above the limit and takes the seven decimals
        // of the next branch, which is why the powers have to be exact.
        Append(line, Format_F(value, w - 1, w - 6, decimal));
    } else if (a >= Power_Of_Ten(7 - w)) {
        Append(line, Format_F(value, w - 1, w - 5, decimal));
    } else {
        Append(line, Format_ES(value, w - 1, w - 8, decimal));
    }
}

void Write_Integer(int value, int& width) {
    // The correction goes back to the caller through the reference, so a table that reuses the
    // variable keeps its later columns at 10 as well.
    if (width < 1 || width > 16) width = 10;
    Append(report_line_state.line, Format_I(value, width));
}

void Write_Blanks(int count) {
    if (count <= 0) return;
    Append_Run(count, ' ');
}

// A count of zero or less adds nothing, yet Write_Dash_Line still ends the line and so writes what
// is pending, or a blank line.
void Write_Dashes(int count) { Append_Run(count > 0 ? count : 0, '-'); }

void Write_Dash_Line(int count) {
    Write_Dashes(count);
    End_Report_Line();
}

void End_Report_Line() {
    Line_Buffer& line = report_line_state.line;
    // Written even when nothing is pending, which gives a blank line; Flush_Report_Line is the
    // call that skips an empty one.
    Write_Line(run_files.Report_File, line.text);
    Clear(line);
}

void Write_Text_Line(const std::string& text) {
    Append(report_line_state.line, text);
    End_Report_Line();
}

void Write_Report_Line_Of(std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) Append(report_line_state.line, piece);
    End_Report_Line();
}

void Write_Report_Lines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) Write_Report_Line_Of({line});
}

void Write_Units_Label(const std::string& text) {
    Line_Buffer& line = report_line_state.line;
    Append(line, " ");
    // Unit labels carry padding, which is cut here so the line has no trailing blanks. A text of
    // blanks alone leaves only the leading blank.
    std::size_t end = text.find_last_not_of(' ');
    if (end != std::string::npos) Append(line, text.substr(0, end + 1));
    End_Report_Line();
}

void Write_Text10(const std::string& text) {
    // Texts are blank-padded fields: a short one fills out to the right.
    Write_Fixed_Text(text, 10);
}

void Write_Fixed_Text(std::string_view text, int length) {
    if (length <= 0) return;
    const std::size_t n = static_cast<std::size_t>(length);
    // A text shorter than the field is taken whole, and the difference is then made up with
    // blanks.
    const std::string_view kept = text.substr(0, n);
    Append(report_line_state.line, kept);
    if (kept.size() < n) Append_Run(static_cast<int>(n - kept.size()), ' ');
}

void Write_Centred_Label(const std::string& label, int width) {
    // Outside 10 to 20 nothing is appended at all, not even blanks, so the columns after it would
    // move left.
    if (width < 10 || width > 20) return;
    const int spare = width - 10;
    Line_Buffer& line = report_line_state.line;
    // The odd blank goes to the left: width 15 leaves 5 to spare, 3 before the label and 2 after
    // it.
    if ((spare + 1) / 2 > 0) Append(line, Blanks((spare + 1) / 2));
    Append(line, Fixed_Text(label, 10));
    if (spare / 2 > 0) Append(line, Blanks(spare / 2));
}

void Print_Section_Heading(const std::string& title) {
    // A line left open by the previous section is kept whole above the frame.
    Flush_Report_Line();
    // The frame goes straight to the file, past the pending line, so the flush above has to come
    // first to keep the order.
    Text_File& report = run_files.Report_File;
    const int length = static_cast<int>(title.size());
    // Centres the title on 80 columns: 20 characters start in column 31 after 30 blanks. Up to 81
    // characters the count of blanks stays at zero or more.
    const int column = 41 - length / 2;
    Write_Line(report, std::string());
    Write_Line(report, kDashes80);
    Write_Line(report, Blanks(column - 1) + title);
    Write_Line(report, kDashes80);
    Write_Line(report, std::string());
}

void Write_Report_Text(std::string_view piece) { Append(report_line_state.line, piece); }

void Tab_Report_To(int column) { Tab_To(report_line_state.line, column); }

void Write_Report_Line(const std::string& text) {
    Append(report_line_state.line, text);
    End_Report_Line();
}

std::string Report_F(double value, int w, int d) { return Format_F(value, w, d, Report_Decimal()); }

std::string Report_ES(double value, int w, int d) { return Format_ES(value, w, d, Report_Decimal()); }

std::string Report_E(double value, int w, int d) { return Format_E(value, w, d, Report_Decimal()); }

void Flush_Report_Line() {
    // An empty line is not written, so flushing twice, or with nothing pending, adds no blank line
    // to the report.
    if (!report_line_state.line.text.empty())
        End_Report_Line();
    else
        Clear(report_line_state.line);
}

void Write_Runtime_Line(const std::string& text) { Write_Line(run_files.Runtime_File, text); }

void Write_Runtime_Line_Of(std::initializer_list<std::string_view> pieces) {
    // Pieces are copied here before anything is written, so a piece must not be a view of this
    // buffer, which is cleared first.
    std::string& line = runtime_line_scratch;
    line.clear();
    for (std::string_view piece : pieces) line.append(piece);
    Write_Line(run_files.Runtime_File, line);
}

void Write_Runtime_Lines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) Write_Line(run_files.Runtime_File, line);
}

std::string Runtime_F(double value, int w, int d) { return Format_F(value, w, d, Report_Decimal()); }

std::string Runtime_ES(double value, int w, int d) { return Format_ES(value, w, d, Report_Decimal()); }

void Write_Plot_Record(std::string_view fields, std::string_view label) {
    constexpr std::size_t kLabelColumn = 105;
    std::string& record = plot_record_scratch;
    record.assign(fields);
    // Tab to the label column: blanks up to it, or the label overwrites the
    // tail of over-long fields, as a tabbed record would.
    if (record.size() < kLabelColumn - 1) record.append(kLabelColumn - 1 - record.size(), ' ');
    // Cannot wrap below zero, as the record now holds at least 104 characters. With 110 characters
    // of fields the overlap is 6; with 90, padded to 104, it is 0.
    std::size_t overlap = record.size() - (kLabelColumn - 1);
    // A label shorter than the overlap replaces only its own length: 4 characters over a
    // 110-character record change columns 105 to 108 and leave 109 and 110.
    if (overlap > label.size()) overlap = label.size();
    record.replace(kLabelColumn - 1, overlap, label.substr(0, overlap));
    // The part of the label beyond the old end, which is the whole label when the fields were
    // short.
    record.append(label.substr(overlap));
    Write_Line(run_files.Plot_File, record);
}

void Write_Plot_Line(const std::string& text) { Write_Line(run_files.Plot_File, text); }

// The point is fixed here instead of asking Report_Decimal, so the plot file reads the same
// whatever decimal character the host chose.
std::string Plot_ES(double value) { return Format_ES(value, 15, 7, '.'); }

std::string Plot_I5(int value) { return Format_I(value, 5); }

}  // namespace korva
