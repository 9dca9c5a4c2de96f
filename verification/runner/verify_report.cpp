// The verification report an engineer files: the JSON of every case and a
// self-contained, printable page with one table of all cases, grouped, and
// a chart wherever a curve is compared.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>

#include "results/writers/json_writer.h"
#include "verification/runner/verify.h"

namespace korva_verify {
namespace {

using korva_results::Json_Writer;

// Writes the key and its value together, since a key left without a value would break the
// document.
void Key_String(Json_Writer& w, const char* key, const std::string& value) {
    korva_results::Json_Key(w, key);
    korva_results::Json_String(w, value);
}

// Holds a reference, so the string must last until Key_Strings returns. Members of the stamp and
// of a case do, and so does a temporary made inside the braces of the call, as for
// kSignOffStatement.
struct Text_Field {
    const char* key;
    const std::string& value;
};

// A run of text fields, written in the order given.
void Key_Strings(Json_Writer& w, std::initializer_list<Text_Field> fields) {
    for (const Text_Field& f : fields) Key_String(w, f.key, f.value);
}

// An unknown value becomes null, so that a reader cannot take the 0.0 a case starts with for a
// result.
void Key_Number(Json_Writer& w, const char* key, double value, bool known = true) {
    korva_results::Json_Key(w, key);
    if (known)
        korva_results::Json_Number(w, value);
    else
        korva_results::Json_Null(w);
}

// Writes a curve as an array of pairs, deflection first and resistance second, in the order they
// are held. No points give an empty array, not a missing key.
void Points(Json_Writer& w, const char* key, const std::vector<std::pair<double, double>>& points) {
    korva_results::Json_Key(w, key);
    korva_results::Json_Begin_Array(w);
    for (const auto& p : points) {
        korva_results::Json_Begin_Array(w, true);
        korva_results::Json_Number(w, p.first);
        korva_results::Json_Number(w, p.second);
        korva_results::Json_End_Array(w);
    }
    korva_results::Json_End_Array(w);
}

// Goes character by character, so the ampersand of an entity just written is not escaped again:
// "a<b & c" becomes "a&lt;b &amp; c". The double quote is included because the result also goes
// into attribute values.
std::string Html_Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// Six significant digits for the tables, the text report and the chart's coordinates: 0.5 stays
// "0.5" and 1234567 becomes "1.23457e+06". Not-a-number gives an empty string, which leaves a
// table cell blank.
std::string Num(double v) {
    if (std::isnan(v)) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}


// Text that may break only between its parts: after a slash, a hyphen, an
// underscore or a dot of a path or a case's name, never inside a word.
std::string Breakable(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The text is escaped here, one character at a time, so that the break marks added next
        // stay markup. Callers pass raw text; escaping it beforehand would show the entities to
        // the reader. "a/b" becomes "a/<wbr>b".
        out += Html_Escaped(std::string(1, c));
        if (c == '/' || c == '_' || c == '.' || c == '-') out += "<wbr>";
    }
    return out;
}

// The unit of a curve's deflections: what its resistance is per.
std::string Deflection_Unit(const std::string& unit) {
    // The part after the last slash: "kN/m" gives "m". A unit without a slash gives an empty
    // string, and the chart's axis label then leaves out the unit.
    const auto slash = unit.rfind('/');
    return slash == std::string::npos ? "" : unit.substr(slash + 1);
}

// A step of 1, 2, 2.5 or 5 times a power of ten that divides 0 to `top`
// into at most five parts, so that the axes' labels are short.
double Tick_Step(double top) {
    // Top must be above zero for the logarithm, which Curve_Chart checks before it calls. For 12
    // the rough step is 2.4 and the power 1, so 2.5 is taken; for 37 the rough step is 7.4 and 10
    // is taken, giving four parts.
    const double rough = top / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= rough) return m * power;
    // The rough step lies below ten times the power, so this is reached only when rounding in the
    // logarithm puts the power one too low.
    return 10.0 * power;
}

// The reference curve as a line and the printed points as dots, on linear
// axes from zero.
std::string Curve_Chart(const Verify_Case& vc) {
    // The reference alone sets the width of the chart. Computed points within that width may raise
    // its height, so a curve that runs too high still shows in full.
    double x_max = 0.0, y_max = 0.0;
    for (const auto& p : vc.reference_points) {
        x_max = std::max(x_max, p.first);
        y_max = std::max(y_max, p.second);
    }
    // The small margin keeps a last point whose deflection differs from the reference's only by
    // rounding. A resistance that is not a number leaves y_max as it was, because the comparison
    // inside max is false.
    for (const auto& p : vc.computed_points)
        if (p.first <= x_max * 1.0000001) y_max = std::max(y_max, p.second);
    // Written as negations so that not-a-number is turned away as well. It protects the logarithm
    // in Tick_Step and the divisions by x_top and y_top; Verify_Html then gives the case its text
    // without a chart.
    if (!(x_max > 0.0) || !(y_max > 0.0)) return "";
    // Five per cent of headroom keeps the highest point off the frame. A y_max of 100 asks for
    // 105, which gives a step of 25.
    const double x_step = Tick_Step(x_max), y_step = Tick_Step(y_max * 1.05);
    // The axes end on a whole step: 105 over 25 is 4.2, so the axis runs to 125. The small
    // subtraction keeps a quotient like 4.0000000001 from adding an empty fifth step.
    const double x_top = x_step * std::ceil(x_max / x_step - 1e-9),
                 y_top = y_step * std::ceil(y_max * 1.05 / y_step - 1e-9);
    // W and H must match the viewBox written out below. The other four are margins for the labels,
    // which leave a plot 388 wide and 160 high.
    const double W = 480, H = 210, L = 70, T = 8, R = 22, B = 42;
    // Deflection 0 falls on 70 and x_top on 458.
    auto X = [&](double x) { return L + (W - L - R) * x / x_top; };
    // SVG counts downwards, so the value is subtracted from the bottom edge: resistance 0 falls on
    // 168 and y_top on 8.
    auto Y = [&](double y) { return H - B - (H - T - B) * y / y_top; };
    std::string svg =
        "<svg class=\"chart\" viewBox=\"0 0 480 210\" width=\"480\" height=\"210\" role=\"img\" aria-label=\"" +
        Html_Escaped(vc.id) + " p-y curve\" font-size=\"13\">";
    // Adding the step over and over can end a hair above x_top; the margin keeps the last grid
    // line and its label from being lost.
    for (double v = 0.0; v <= x_top * (1 + 1e-9); v += x_step) {
        const double gx = X(v);
        svg += "<line x1=\"" + Num(gx) + "\" y1=\"" + Num(T) + "\" x2=\"" + Num(gx) + "\" y2=\"" + Num(H - B) +
               "\" stroke=\"#ddd\"/><text x=\"" + Num(gx) + "\" y=\"" + Num(H - B + 15) + "\" text-anchor=\"middle\">" +
               Num(v) + "</text>";
    }
    for (double v = 0.0; v <= y_top * (1 + 1e-9); v += y_step) {
        const double gy = Y(v);
        svg += "<line x1=\"" + Num(L) + "\" y1=\"" + Num(gy) + "\" x2=\"" + Num(W - R) + "\" y2=\"" + Num(gy) +
               "\" stroke=\"#ddd\"/><text x=\"" + Num(L - 4) + "\" y=\"" + Num(gy + 4) + "\" text-anchor=\"end\">" +
               Num(v) + "</text>";
    }
    svg += "<rect x=\"" + Num(L) + "\" y=\"" + Num(T) + "\" width=\"" + Num(W - L - R) + "\" height=\"" +
           Num(H - T - B) + "\" fill=\"none\" stroke=\"#777\"/>";
    svg += "<polyline fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"1.5\" points=\"";
    // The points are joined in the order they are held, so the reference must list them along the
    // curve.
    for (const auto& p : vc.reference_points) svg += Num(X(p.first)) + "," + Num(Y(p.second)) + " ";
    svg += "\"/>";
    // Drawn after the line so the dots lie on top of it. Points beyond the reference's range are
    // left out, since the axes do not reach that far, and a point without a resistance is left out
    // because Num would leave its cy attribute empty.
    for (const auto& p : vc.computed_points)
        if (p.first <= x_max * 1.0000001 && p.first >= 0.0 && !std::isnan(p.second))
            svg += "<circle class=\"computed\" cx=\"" + Num(X(p.first)) + "\" cy=\"" + Num(Y(p.second)) +
                   "\" r=\"2.5\" fill=\"#c0392b\"/>";
    const std::string y_unit = Deflection_Unit(vc.unit);
    svg += "<text x=\"" + Num((L + W - R) / 2) + "\" y=\"" + Num(H - 6) + "\" text-anchor=\"middle\">deflection y" +
           (y_unit.empty() ? "" : " (" + Html_Escaped(y_unit) + ")") + "</text>";
    // The label is turned about its own anchor point, so the coordinates inside rotate must stay
    // equal to x and y.
    svg += "<text x=\"12\" y=\"" + Num((T + H - B) / 2) + "\" transform=\"rotate(-90 12 " + Num((T + H - B) / 2) +
           ")\" text-anchor=\"middle\">resistance p (" + Html_Escaped(vc.unit) + ")</text>";
    svg += "</svg>";
    return svg;
}

// The JSON, the page and the text take their totals from here, which keeps the three reports in
// step.
int Count_Agreeing(const std::vector<Verify_Case>& cases) {
    int agree = 0;
    for (const auto& c : cases) agree += c.agrees ? 1 : 0;
    return agree;
}

// Groups come in the order the cases first name them, and the cases of a group need not stand
// together: groups A, B, A give A, B.
std::vector<std::string> Groups_Of(const std::vector<Verify_Case>& cases) {
    std::vector<std::string> groups;
    for (const auto& c : cases)
        if (std::find(groups.begin(), groups.end(), c.group) == groups.end()) groups.push_back(c.group);
    return groups;
}

// Counts over the whole list by name, in the form "3 of 4 cases agree".
std::string Group_Tally(const std::vector<Verify_Case>& cases, const std::string& group) {
    int n = 0, ok = 0;
    for (const auto& c : cases)
        if (c.group == group) {
            ++n;
            ok += c.agrees ? 1 : 0;
        }
    return std::to_string(ok) + " of " + std::to_string(n) + " cases agree";
}

// The scope statement, the same words in every form of the report.
struct Scope {
    // Plain text without markup; Verify_Html escapes it, Verify_Json writes it as strings and
    // Verify_Text fills it into lines.
    std::string verified, units, not_verified;
};

// The numbers in the wording are counted from the cases and the stamp, so the statement follows
// the suite when cases are added. The stamp must already have been through Stamp_Suite, which
// fills in the unit systems and the options.
Scope Scope_Of(const std::vector<Verify_Case>& cases, const Verify_Stamp& stamp) {
    Scope s;
    s.verified = "That the engine library named above solves its equations as they are published: " +
                 std::to_string(cases.size()) + " cases (";
    const std::vector<std::string> groups = Groups_Of(cases);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // The counts per group add up to the number of cases stated before the bracket.
        int n = 0;
        for (const auto& c : cases) n += c.group == groups[g] ? 1 : 0;
        s.verified += (g ? ", " : "") + groups[g] + " " + std::to_string(n);
    }
    s.verified +=
        "), each comparing one quantity of a run with a reference computed apart from Korva (closed "
        "forms, published formulas, textbook results, the statics of the results), within a tolerance "
        "that states its reason.";
    s.units = "The cases' inputs are in ";
    // A comma stands between the names and "and" before the last: two systems read "A (3 cases)
    // and B (2 cases)", three read "A (3 cases), B (2 cases) and C (1 cases)".
    for (std::size_t u = 0; u < stamp.unit_systems.size(); ++u)
        s.units += (u ? (u + 1 == stamp.unit_systems.size() ? " and " : ", ") : "") + stamp.unit_systems[u].first +
                   " (" + std::to_string(stamp.unit_systems[u].second) + " cases)";
    s.units += "; each value is stated in the unit the case names.";
    s.not_verified =
        "That the p-y method predicts how real piles behave (no field test is compared: the suite verifies, "
        "it does not validate); the text and layout of the report and plot files beyond the values "
        "compared; other programs than this command and this engine library";
    // With no such option the clause drops out, and the full stop added below still ends the
    // sentence.
    if (!stamp.options_never_on.empty()) {
        s.not_verified += "; the options no case turns on: ";
        for (std::size_t i = 0; i < stamp.options_never_on.size(); ++i)
            s.not_verified += (i ? ", " : "") + stamp.options_never_on[i];
    }
    s.not_verified += ".";
    return s;
}

// Verify_Html puts this into the page without escaping it, so it must stay free of ampersands and
// angle brackets.
const char* const kSignOffStatement =
    "I have read this report, checked that the checksums name the engine, the command and the suite installed, "
    "and that every case agrees or that a case that does not is explained in the project's records.";

}  // namespace

// The layout is fixed: checksum, two blanks, name, line feed. That is what sha256sum reads when it
// checks a list. The suite's names are relative to its folder, so such a check of them has to run
// from there, while the engine and the command stand by their paths.
std::string Stamp_Manifest(const Verify_Stamp& stamp, bool suite_only) {
    std::string text;
    if (!suite_only)
        text += stamp.engine_sha256 + "  " + stamp.engine_path + "\n" + stamp.command_sha256 + "  " +
                stamp.command_path + "\n";
    for (const Checked_File& f : stamp.suite_files) text += f.sha256 + "  " + f.name + "\n";
    return text;
}

// The writer builds one string from calls made in order, so a Begin must be matched by its End and
// a key followed by one value. The result ends with a line feed.
std::string Verify_Json(const std::vector<Verify_Case>& cases, const Verify_Stamp& stamp) {
    Json_Writer w;
    const int agree = Count_Agreeing(cases);
    korva_results::Json_Begin_Object(w);
    Key_Strings(w, {{"korva_version", stamp.version},
                    {"engine", stamp.engine_path},
                    {"engine_sha256", stamp.engine_sha256},
                    {"command", stamp.command_path},
                    {"command_sha256", stamp.command_sha256},
                    {"machine", stamp.machine},
                    {"date", stamp.date},
                    {"suite", stamp.suite_path},
                    {"suite_sha256", stamp.suite_sha256},
                    {"all_sha256", stamp.all_sha256}});
    korva_results::Json_Key(w, "suite_files");
    korva_results::Json_Begin_Array(w);
    for (const Checked_File& f : stamp.suite_files) {
        korva_results::Json_Begin_Object(w, true);
        Key_Strings(w, {{"file", f.name}, {"sha256", f.sha256}});
        korva_results::Json_End_Object(w);
    }
    korva_results::Json_End_Array(w);
    // The scope goes out twice over: as the sentences a person reads, and below them the options
    // as a list that a program can use without parsing the wording.
    const Scope scope = Scope_Of(cases, stamp);
    korva_results::Json_Key(w, "scope");
    korva_results::Json_Begin_Object(w);
    Key_Strings(w, {{"verified", scope.verified}, {"units", scope.units}, {"not_verified", scope.not_verified}});
    korva_results::Json_Key(w, "options_never_on");
    korva_results::Json_Begin_Array(w, true);
    for (const auto& o : stamp.options_never_on) korva_results::Json_String(w, o);
    korva_results::Json_End_Array(w);
    korva_results::Json_End_Object(w);
    // Left empty for the quality system, as the printed page leaves lines.
    korva_results::Json_Key(w, "sign_off");
    korva_results::Json_Begin_Object(w);
    // The fields for names and dates are present but blank, so a reader finds the same keys before
    // and after somebody fills them in.
    const std::string empty;
    Key_Strings(w, {{"statement", kSignOffStatement},
                    {"checked_by", empty},
                    {"checked_date", empty},
                    {"approved_by", empty},
                    {"approved_date", empty}});
    korva_results::Json_End_Object(w);
    korva_results::Json_Key(w, "cases_agree");
    korva_results::Json_Integer(w, agree);
    korva_results::Json_Key(w, "cases");
    korva_results::Json_Integer(w, static_cast<long long>(cases.size()));
    korva_results::Json_Key(w, "results");
    korva_results::Json_Begin_Array(w);
    for (const Verify_Case& c : cases) {
        korva_results::Json_Begin_Object(w);
        // Kept in a variable of its own because Text_Field refers to the string; it is the input's
        // name from the suite's folder, as in the list of suite files.
        const std::string input_file = "inputs/" + c.input;
        Key_Strings(w, {{"case", c.id},
                        {"group", c.group},
                        {"title", c.title},
                        {"checks", c.checks},
                        {"kind", c.kind},
                        {"source", c.source},
                        {"input", c.input},
                        {"input_file", input_file},
                        {"input_sha256", c.input_sha256}});
        korva_results::Json_Key(w, "parameters");
        korva_results::Json_Begin_Array(w, true);
        for (const auto& p : c.parameters) korva_results::Json_String(w, p);
        korva_results::Json_End_Array(w);
        Key_Strings(w, {{"quantity", c.quantity}, {"unit", c.unit}, {"at", c.at}});
        // Computed, difference and allowed mean something only when a value was compared. The
        // expected value needs just the reference, so it is still written when the run failed.
        const bool known = c.problem.empty() && c.has_expected;
        Key_Number(w, "expected", c.expected, c.has_expected);
        Key_Number(w, "computed", c.computed, known);
        Key_Number(w, "difference", c.difference, known);
        Key_String(w, "tolerance", c.tolerance);
        Key_Number(w, "allowed", c.allowed, known);
        Key_String(w, "why", c.why);
        korva_results::Json_Key(w, "notes");
        korva_results::Json_Begin_Array(w, true);
        for (const auto& n : c.notes) korva_results::Json_String(w, n);
        korva_results::Json_End_Array(w);
        // The verdict comes from agrees alone, which starts as false, so a case that was not
        // judged counts as disagreeing. The reason, if there is one, stands in problem, which is
        // an empty string otherwise.
        Key_String(w, "verdict", c.agrees ? "agrees" : "disagrees");
        Key_String(w, "problem", c.problem);
        // The two curve keys are absent for a case that compares a single number, so a reader must
        // test for them. The computed curve is written whole here, including points the chart
        // leaves out beyond the reference's range.
        if (!c.reference_points.empty()) {
            Points(w, "reference_curve", c.reference_points);
            Points(w, "computed_curve", c.computed_points);
        }
        korva_results::Json_End_Object(w);
    }
    korva_results::Json_End_Array(w);
    korva_results::Json_End_Object(w);
    return w.out + "\n";
}

namespace {

// Printed on A4 and on Letter alike: the table's columns are shares of the
// printable width, the numbers' columns wide enough for "%.6g" (at most 12
// characters) in a monospaced face, and a case is never split across pages.
const char* const kStyle =
    "@page{margin:12mm 10mm 14mm 10mm}"
    "body{font-family:'DejaVu Sans',Arial,sans-serif;font-size:9pt;margin:16px;color:#111;line-height:1.25}"
    "h1{font-size:15pt;margin:0 0 4px}h2{font-size:11pt;margin:14px 0 4px;break-after:avoid}"
    "p{margin:3px 0}.tally{font-size:12pt;font-weight:bold}"
    "code,.n,.hash{font-family:'DejaVu Sans Mono',Consolas,monospace;font-variant-numeric:tabular-nums}"
    "dl.stamp{display:grid;grid-template-columns:15em minmax(0,1fr);gap:1px 10px;margin:6px 0}"
    "dl.stamp dt{font-weight:bold}dl.stamp dd{margin:0}.hash{font-size:7.5pt}"
    "table{border-collapse:collapse;width:100%;table-layout:fixed}"
    "th,td{border:1px solid #bbb;padding:2px 3px;vertical-align:top;text-align:left}"
    "th{background:#eee}table.cases{font-size:7.5pt}"
    "td.n{text-align:right;white-space:nowrap;font-size:7pt}td.verdict{white-space:nowrap;font-size:7pt}"
    "tr.group th{background:#dde6f3;font-size:9pt}tbody.case{break-inside:avoid}"
    ".agrees{color:#17692e;font-weight:bold}.disagrees{color:#b01515;font-weight:bold}"
    ".reference{color:#1f5fbf}.computed{color:#c0392b}.label{color:#555}.problem{color:#b01515}td.chart{text-align:center}"
    "tr.case td{border-bottom:none}tr.detail td{border-top:none;color:#333}"
    "svg.chart{width:100%;max-width:88mm;height:auto}"
    "table.files{font-size:7pt;table-layout:auto}table.files td{padding:1px 3px}table.files td.hash{white-space:nowrap}"
    "table.signoff{margin-top:6px}table.signoff td{height:9mm}table.signoff th{width:22%}"
    "thead{display:table-header-group}"
    "@media print{body{margin:0}tr{break-inside:avoid}}";

// The value goes through Breakable, which escapes it; the label is inserted as it stands and must
// be plain text. A checksum has none of the characters Breakable splits after, so it gets no break
// marks.
std::string Stamp_Row(const char* label, const std::string& value, bool hash = false) {
    return std::string("<dt>") + label + "</dt><dd" + (hash ? " class=\"hash\"" : "") + ">" + Breakable(value) +
           "</dd>";
}

}  // namespace

// Builds the page as one string with the style and the charts inside it, so the file can be filed
// or sent alone. Texts that come from the suite or the machine pass through Html_Escaped or
// Breakable before they are added.
std::string Verify_Html(const std::vector<Verify_Case>& cases, const Verify_Stamp& stamp) {
    const int agree = Count_Agreeing(cases);
    std::string h =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Korva verification report</title>\n<style>";
    h += kStyle;
    h += "</style></head><body>\n<h1>Korva verification report</h1>\n";
    h += "<p class=\"summary tally\">" + std::to_string(agree) + " of " + std::to_string(cases.size()) +
         " cases agree</p>\n";
    h += "<dl class=\"stamp\">" + Stamp_Row("Korva version", stamp.version) +
         Stamp_Row("Engine library", stamp.engine_path) +
         Stamp_Row("SHA-256 of the engine", stamp.engine_sha256, true) + Stamp_Row("Command", stamp.command_path) +
         Stamp_Row("SHA-256 of the command", stamp.command_sha256, true) +
         Stamp_Row("Suite",
                   stamp.suite_path + " (" + std::to_string(stamp.suite_files.size()) + " files, listed at the end)") +
         Stamp_Row("SHA-256 of the suite", stamp.suite_sha256, true) +
         Stamp_Row("SHA-256 of all of them", stamp.all_sha256, true) + Stamp_Row("Machine", stamp.machine) +
         Stamp_Row("Date", stamp.date) + "</dl>\n";
    h += "<p>The checksum of the suite is that of its files' lines in the list at the end, as <code>sha256sum</code> "
         "prints them; the checksum of all of them is that of the whole list, the engine and the command first.</p>\n";
    const Scope scope = Scope_Of(cases, stamp);
    h += "<h2>Scope</h2>\n<p><b>Verified.</b> " + Html_Escaped(scope.verified) + "</p>\n<p><b>Units.</b> " +
         Html_Escaped(scope.units) + "</p>\n<p><b>Not verified.</b> " + Html_Escaped(scope.not_verified) + "</p>\n";
    h += "<h2>Sign-off</h2>\n<p>" + std::string(kSignOffStatement) + "</p>\n";
    h +=
        "<table class=\"signoff\"><colgroup><col style=\"width:16%\"><col style=\"width:34%\"><col style=\"width:14%\">"
        "<col style=\"width:36%\"></colgroup>"
        "<tr><th>Checked by (name)</th><td></td><th>Date</th><td></td></tr>"
        "<tr><th>Signature</th><td colspan=\"3\"></td></tr>"
        "<tr><th>Approved by (name)</th><td></td><th>Date</th><td></td></tr>"
        "<tr><th>Signature</th><td colspan=\"3\"></td></tr></table>\n";
    h +=
        "<h2>Cases</h2>\n<p>Each case runs its input through the engine library named above and compares one quantity "
        "with its reference. A case agrees when the difference, computed less expected, lies within the tolerance.</p>\n";
    // The six widths add up to 100 per cent, and the fixed table layout takes them as given. A
    // change in the number of columns must also reach the group row, which spans six, and the
    // detail row, which splits them into one and five.
    h += "<table class=\"cases\"><colgroup><col style=\"width:46%\"><col style=\"width:11%\"><col style=\"width:11%\">"
         "<col style=\"width:11%\"><col style=\"width:12%\"><col style=\"width:9%\"></colgroup>"
         "<thead><tr><th>Case: quantity compared</th><th>Expected</th><th>Computed</th><th>Difference</th>"
         "<th>Tolerance</th><th>Verdict</th></tr></thead>\n";
    // One pass over the cases for each group gathers those that are apart in the list and keeps
    // their order within the group.
    for (const std::string& g : Groups_Of(cases)) {
        h += "<tbody class=\"group\"><tr class=\"group\"><th colspan=\"6\">" + Html_Escaped(g) + ": " +
             Group_Tally(cases, g) + "</th></tr></tbody>\n";
        for (const Verify_Case& c : cases) {
            if (c.group != g) continue;
            // Unlike the JSON, this looks only at problem. When it is set, the computed value and
            // the difference stay blank, while the expected one is shown if the reference states
            // it.
            const bool known = c.problem.empty();
            // The case and its numbers on one line, what it checks below
            // across the page, beside its chart when it compares a curve.
            h += "<tbody class=\"case\"><tr class=\"case\" data-case=\"" + Html_Escaped(c.id) + "\"><td><b>" +
                 Breakable(c.id) + "</b>: " + Html_Escaped(c.title) + "<br><b>" + Html_Escaped(c.quantity) + " (" +
                 Html_Escaped(c.unit) + ")</b>" +
                 (c.at.empty() ? "" : ", largest difference at " + Html_Escaped(c.at)) + "</td><td class=\"n\">" +
                 (c.has_expected ? Num(c.expected) : "") + "</td><td class=\"n\">" + (known ? Num(c.computed) : "") +
                 "</td><td class=\"n\">" + (known ? Num(c.difference) : "") + "</td><td><span class=\"n\">&plusmn;" +
                 Num(c.allowed) + "</span><br>" + Html_Escaped(c.tolerance) + "</td><td class=\"verdict " +
                 (c.agrees ? "agrees\">agrees" : "disagrees\">disagrees") + "</td></tr>";
            // Curve_Chart may still return nothing when the points give no usable axes, so the
            // layout below depends on the chart's text and not on whether there are points.
            const std::string chart = c.reference_points.empty() ? "" : Curve_Chart(c);
            // Without a chart the text runs across the six columns; with one it stays in the first
            // and the chart takes the other five.
            h += "<tr class=\"detail\"><td" + std::string(chart.empty() ? " colspan=\"6\"" : "") +
                 "><span class=\"label\">input</span> <code>" + Breakable("inputs/" + c.input) +
                 "</code><br><span class=\"label\">checks:</span> " + Html_Escaped(c.checks) +
                 "<br><span class=\"label\">" + Html_Escaped(c.kind) + ":</span> " + Html_Escaped(c.source) +
                 "<br><span class=\"label\">parameters:</span> ";
            // The separator goes in front of each parameter but the first, so the list has no
            // loose semicolon at its end.
            for (std::size_t i = 0; i < c.parameters.size(); ++i) h += (i ? "; " : "") + Html_Escaped(c.parameters[i]);
            for (const auto& note : c.notes) h += "<br><em>" + Html_Escaped(note) + "</em>";
            h += "<br><span class=\"label\">tolerance:</span> " + Html_Escaped(c.why);
            if (!known) h += "<br><span class=\"problem\">" + Html_Escaped(c.problem) + "</span>";
            h += "</td>";
            if (!chart.empty())
                h += "<td class=\"chart\" colspan=\"5\">" + chart +
                     "<br><span class=\"reference\">&#8212; reference</span> &#160; <span class=\"computed\">&#9679; "
                     "Korva, printed points</span></td>";
            h += "</tr></tbody>\n";
        }
    }
    h +=
        "</table>\n<h2>Files checked</h2>\n<table class=\"files\"><thead><tr><th>SHA-256</th><th>File</th></tr></thead><tbody>\n";
    // The engine, the command and then the suite: the order Stamp_Manifest uses and the paragraph
    // near the top describes. The three have to change together.
    h += "<tr><td class=\"hash\">" + stamp.engine_sha256 + "</td><td>" + Breakable(stamp.engine_path) + "</td></tr>\n";
    h += "<tr><td class=\"hash\">" + stamp.command_sha256 + "</td><td>" + Breakable(stamp.command_path) +
         "</td></tr>\n";
    for (const Checked_File& f : stamp.suite_files)
        h += "<tr><td class=\"hash\">" + f.sha256 + "</td><td>" + Breakable(f.name) + "</td></tr>\n";
    h += "</tbody></table>\n</body></html>\n";
    return h;
}

namespace {

// Words filled into lines of at most `width` characters: the first line
// after `first`, the others after as many blanks.
std::string Filled(const std::string& text, const std::string& first, std::size_t width = 78) {
    // Out is empty until the first line is finished, which is how the code tells whether to put
    // first or the blanks before a line. Filled("one two three", "a: ", 10) gives "a: one two" and
    // then "three" after three blanks.
    std::string out, line, word;
    std::istringstream words(text);
    const std::string indent(first.size(), ' ');
    // Reading word by word turns runs of blanks and line breaks into single blanks. A text without
    // words gives an empty result, and the label in first is then not written either.
    while (words >> word) {
        // The indent counts towards the width. A word too long for a line is put on one of its
        // own, uncut, and the test for an empty line keeps a blank line from being written before
        // it.
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > width) {
            out += (out.empty() ? first : indent) + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out += (out.empty() ? first : indent) + line + "\n";
    return out;
}

// A text as long as the column or longer still gets one blank, so it cannot run into the value
// after it.
std::string Padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

}  // namespace

// Says the same as the page without charts or markup, from the same scope, tallies and groups, so
// it can be read in a terminal or compared with another run's report. Values from the stamp are
// not wrapped, which keeps paths and checksums in one piece.
std::string Verify_Text(const std::vector<Verify_Case>& cases, const Verify_Stamp& stamp) {
    std::string t = "Korva verification report\n\n" + std::to_string(Count_Agreeing(cases)) + " of " +
                    std::to_string(cases.size()) + " cases agree\n\n";
    const std::pair<const char*, std::string> rows[] = {
        {"Korva version", stamp.version},
        {"Engine library", stamp.engine_path},
        {"SHA-256 of the engine", stamp.engine_sha256},
        {"Command", stamp.command_path},
        {"SHA-256 of the command", stamp.command_sha256},
        {"Suite", stamp.suite_path + " (" + std::to_string(stamp.suite_files.size()) + " files, listed at the end)"},
        {"SHA-256 of the suite", stamp.suite_sha256},
        {"SHA-256 of all of them", stamp.all_sha256},
        {"Machine", stamp.machine},
        {"Date", stamp.date}};
    // The longest labels have 22 characters, so 24 leaves two blanks before the value and lines
    // the values up.
    for (const auto& [label, value] : rows) t += Padded(label, 24) + value + "\n";
    const Scope scope = Scope_Of(cases, stamp);
    // The three labels have the same length, 17 characters, and Filled indents the following lines
    // by that length, so the paragraphs form one column.
    t += "\nScope\n" + Filled(scope.verified, "  Verified.      ") + Filled(scope.units, "  Units.         ") +
         Filled(scope.not_verified, "  Not verified.  ");
    t += "\nSign-off\n" + Filled(kSignOffStatement, "  ");
    t += "\n  Checked by (name): ______________________________  Date: ______________\n"
         "  Signature:         ______________________________\n\n"
         "  Approved by (name): _____________________________  Date: ______________\n"
         "  Signature:          _____________________________\n";
    for (const std::string& g : Groups_Of(cases)) {
        t += "\n" + g + ": " + Group_Tally(cases, g) + "\n";
        for (const Verify_Case& c : cases) {
            if (c.group != g) continue;
            // As on the page, a case with a problem shows the reason in place of its numbers; the
            // tolerance and the verdict are written either way.
            const bool known = c.problem.empty();
            t += "\n  " + c.id + ": " + c.title + "\n";
            t += "    input       inputs/" + c.input + "\n";
            t += Filled(c.quantity + " (" + c.unit + ")" + (c.at.empty() ? "" : ", largest difference at " + c.at),
                        "    quantity    ");
            t += Filled(c.kind + ": " + c.source, "    reference   ");
            if (known)
                t += "    expected    " + Num(c.expected) + "   computed " + Num(c.computed) + "   difference " +
                     Num(c.difference) + "\n";
            else
                t += Filled(c.problem, "    problem     ");
            t += "    tolerance   +/-" + Num(c.allowed) + " (" + c.tolerance + ")\n";
            t += "    verdict     " + std::string(c.agrees ? "agrees" : "disagrees") + "\n";
        }
    }
    // The full list, engine and command included, is added as it is, because filling or indenting
    // its lines would stop sha256sum from reading them.
    t += "\nFiles checked (as sha256sum prints them)\n" + Stamp_Manifest(stamp, false);
    return t;
}

}  // namespace korva_verify
