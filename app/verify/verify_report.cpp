// The verification report an engineer files: the JSON of every case and a
// self-contained, printable page with one table of all cases, grouped, and
// a chart wherever a curve is compared.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "results/writers/json_writer.h"
#include "verify/verify.h"

namespace korva_verify {
namespace {

using korva_results::Json_Writer;

void Key_String(Json_Writer& w, const char* key, const std::string& value) {
    korva_results::Json_Key(w, key);
    korva_results::Json_String(w, value);
}

// Holds its value by reference, so it is good only while the string lives. The calls below pass
// members of the stamp or of a case and use the list within the same call; a Text_Field kept
// longer could dangle.
struct Text_Field {
    const char* key;
    const std::string& value;
};

// A run of text fields, written in the order given.
void Key_Strings(Json_Writer& w, std::initializer_list<Text_Field> fields) {
    for (const Text_Field& f : fields) Key_String(w, f.key, f.value);
}

// An unknown value is written as null under its key, so a reader finds the key in either case and
// can tell a missing number from a zero.
void Key_Number(Json_Writer& w, const char* key, double value, bool known = true) {
    korva_results::Json_Key(w, key);
    if (known)
        korva_results::Json_Number(w, value);
    else
        korva_results::Json_Null(w);
}

// Writes an array of two-number arrays, abscissa first: the points (0, 0) and (0.5, 120) become
// [[0,0],[0.5,120]]. No points give an empty array.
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

// Goes over the input once, so the ampersands it puts in are not escaped again. Single quotes pass
// unchanged, which is why attributes filled from it must stand in double quotes.
std::string Html_Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// NaN becomes an empty text, which leaves a table cell blank. Other values keep six significant
// digits: 1234567 reads 1.23457e+06 and 0.25 stays 0.25.
std::string Num(double v) {
    if (std::isnan(v)) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// The reference curve as a line and the printed points as dots, on linear
// axes from zero.
std::string Curve_Chart(const Verify_Case& vc) {
    // The maxima start from zero because both axes do. std::max keeps its first argument when the
    // second is NaN, so a NaN coordinate does not spoil the scale.
    double x_max = 0.0, y_max = 0.0;
    for (const auto& p : vc.reference_points) {
        x_max = std::max(x_max, p.first);
        y_max = std::max(y_max, p.second);
    }
    // Only computed points within the reference's range may raise the vertical scale, as those
    // beyond it are not drawn. The small factor keeps an end point that rounding put just past the
    // edge: with x_max 2 the limit is 2.0000002.
    for (const auto& p : vc.computed_points)
        if (p.first <= x_max * 1.0000001) y_max = std::max(y_max, p.second);
    // Without a positive extent on both axes the scales below would divide by zero, so there is no
    // chart at all.
    if (!(x_max > 0.0) || !(y_max > 0.0)) return "";
    // The plot box spans 50 to 350 across and 10 to 170 down. The frame and the labels below
    // repeat these figures as literals, so a changed margin or size must be changed there too.
    const double W = 360, H = 200, L = 50, T = 10, R = 10, Bm = 30;
    auto X = [&](double x) { return L + (W - L - R) * x / x_max; };
    // SVG counts downwards, hence the subtraction: y = 0 lands on 170, the bottom of the box. The
    // factor 1.05 leaves headroom, so y_max lands on 170 - 160 / 1.05, about 17.6, rather than on
    // the top edge at 10.
    auto Y = [&](double y) { return H - Bm - (H - T - Bm) * y / (1.05 * y_max); };
    std::string svg = "<svg class=\"chart\" viewBox=\"0 0 360 200\" width=\"360\" height=\"200\" role=\"img\" aria-label=\"" +
                      Html_Escaped(vc.id) + " p-y curve\">";
    svg += "<rect x=\"50\" y=\"10\" width=\"300\" height=\"160\" fill=\"none\" stroke=\"#999\"/>";
    svg += "<polyline fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"1.5\" points=\"";
    for (const auto& p : vc.reference_points) svg += Num(X(p.first)) + "," + Num(Y(p.second)) + " ";
    svg += "\"/>";
    // The same range test as for the scale, so that no dot falls outside the box on the right.
    // Negative abscissas would land left of the axis, and a NaN ordinate would give an empty cy.
    for (const auto& p : vc.computed_points)
        if (p.first <= x_max * 1.0000001 && p.first >= 0.0 && !std::isnan(p.second))
            svg += "<circle class=\"computed\" cx=\"" + Num(X(p.first)) + "\" cy=\"" + Num(Y(p.second)) +
                   "\" r=\"2.5\" fill=\"#c0392b\"/>";
    svg += "<text x=\"200\" y=\"195\" font-size=\"10\" text-anchor=\"middle\">y (in), 0 to " + Num(x_max) + "</text>";
    // Names the value at the top of the box, headroom included: a largest ordinate of 200 is
    // labelled 210.
    svg += "<text x=\"12\" y=\"100\" font-size=\"10\" transform=\"rotate(-90 12 100)\" text-anchor=\"middle\">p (" +
           Html_Escaped(vc.unit) + "), 0 to " + Num(1.05 * y_max) + "</text>";
    svg += "<text x=\"60\" y=\"24\" font-size=\"10\" fill=\"#1f5fbf\">reference</text>";
    svg += "<text x=\"60\" y=\"36\" font-size=\"10\" fill=\"#c0392b\">Korva (printed points)</text></svg>";
    return svg;
}

}  // namespace

// Writes the stamp, the two counts and then one object per case in the order given. Verdicts,
// differences and tolerances are taken from the cases as they stand; nothing is compared again
// here.
std::string Verify_Json(const std::vector<Verify_Case>& cases, const Verify_Stamp& stamp) {
    Json_Writer w;
    int agree = 0;
    // Counted ahead because the total is written before the results.
    for (const auto& c : cases) agree += c.agrees ? 1 : 0;
    korva_results::Json_Begin_Object(w);
    Key_Strings(w, {{"korva_version", stamp.version}, {"engine", stamp.engine_path},
                    {"engine_sha256", stamp.engine_sha256}, {"machine", stamp.machine},
                    {"date", stamp.date}, {"suite", stamp.suite_path}});
    korva_results::Json_Key(w, "cases_agree");
    korva_results::Json_Integer(w, agree);
    korva_results::Json_Key(w, "cases");
    korva_results::Json_Integer(w, static_cast<long long>(cases.size()));
    korva_results::Json_Key(w, "results");
    korva_results::Json_Begin_Array(w);
    for (const Verify_Case& c : cases) {
        korva_results::Json_Begin_Object(w);
        Key_Strings(w, {{"case", c.id}, {"group", c.group}, {"title", c.title}, {"checks", c.checks},
                        {"kind", c.kind}, {"source", c.source}, {"input", c.input}});
        korva_results::Json_Key(w, "parameters");
        korva_results::Json_Begin_Array(w, true);
        for (const auto& p : c.parameters) korva_results::Json_String(w, p);
        korva_results::Json_End_Array(w);
        Key_Strings(w, {{"quantity", c.quantity}, {"unit", c.unit}, {"at", c.at}});
        // Computed value, difference and allowance need both a case without a problem and a
        // reference to compare with. The expected value depends on has_expected alone, so a case
        // that failed to run still shows its reference.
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
        Key_String(w, "verdict", c.agrees ? "agrees" : "disagrees");
        Key_String(w, "problem", c.problem);
        // The two curves go together and hang on the reference one. For a case that compares a
        // single value both keys are absent, unlike the numbers above, which turn to null.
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

// Builds the page as one string, with a table section for each group. Texts from the stamp and the
// cases go through Html_Escaped, and a new field needs the same, since titles and notes may hold
// markup characters.
std::string Verify_Html(const std::vector<Verify_Case>& cases, const Verify_Stamp& stamp) {
    int agree = 0;
    for (const auto& c : cases) agree += c.agrees ? 1 : 0;
    // The print rules matter for a long table: the header group lets the column titles repeat on
    // each printed page, and rows avoid being split between pages.
    std::string h =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Korva verification report</title>\n"
        "<style>body{font-family:sans-serif;margin:1.5em;color:#111}table{border-collapse:collapse;width:100%;font-size:9pt}"
        "th,td{border:1px solid #bbb;padding:3px 5px;vertical-align:top;text-align:left}th{background:#eee}"
        "td.n{text-align:right;white-space:nowrap}tr.group th{background:#dde6f3;font-size:10pt}"
        ".agrees{color:#17692e;font-weight:bold}.disagrees{color:#b01515;font-weight:bold}"
        "ul{margin:0;padding-left:1.1em}table{table-layout:fixed}td{overflow-wrap:anywhere}svg.chart{width:100%;height:auto}dl.stamp{display:grid;grid-template-columns:max-content 1fr;gap:2px 12px}"
        "dt{font-weight:bold}@media print{body{margin:0}tr{page-break-inside:avoid}thead{display:table-header-group}}"
        "</style></head><body>\n<h1>Korva verification report</h1>\n";
    h += "<p class=\"summary\">" + std::to_string(agree) + " of " + std::to_string(cases.size()) + " cases agree</p>\n";
    h += "<dl class=\"stamp\"><dt>Korva version</dt><dd>" + Html_Escaped(stamp.version) + "</dd><dt>Engine library</dt><dd>" +
         Html_Escaped(stamp.engine_path) + "</dd><dt>SHA-256 of the library</dt><dd><code>" +
         Html_Escaped(stamp.engine_sha256) + "</code></dd><dt>Machine</dt><dd>" + Html_Escaped(stamp.machine) +
         "</dd><dt>Date</dt><dd>" + Html_Escaped(stamp.date) + "</dd><dt>Suite</dt><dd>" + Html_Escaped(stamp.suite_path) +
         "</dd></dl>\n";
    h += "<p>Each case runs its input through the engine library named above and compares one quantity with a "
         "reference computed apart from Korva: a closed form, a published formula, a textbook result or the statics "
         "of the results. A case agrees when the difference lies within its "
         "tolerance.</p>\n";
    // Ten columns whose widths add up to 100%. With the fixed table layout these widths hold
    // whatever the cells contain. A column added or removed also changes the colspan of the group
    // rows and the cells of each case.
    h += "<table><colgroup><col style=\"width:13%\"><col style=\"width:11%\"><col style=\"width:11%\">"
         "<col style=\"width:15%\"><col style=\"width:14%\"><col style=\"width:6%\"><col style=\"width:6%\">"
         "<col style=\"width:6%\"><col style=\"width:13%\"><col style=\"width:5%\"></colgroup><thead><tr><th>Case</th><th>What it checks</th><th>Reference</th><th>Parameters</th><th>Quantity</th>"
         "<th>Expected</th><th>Computed</th><th>Difference</th><th>Tolerance</th><th>Verdict</th></tr></thead>\n<tbody>\n";
    // Groups keep the order in which they first appear: cases of groups B, A, B give B and then A.
    // Cases of one group need not stand together in the input, as each group's pass below gathers
    // them.
    std::vector<std::string> groups;
    for (const auto& c : cases)
        if (std::find(groups.begin(), groups.end(), c.group) == groups.end()) groups.push_back(c.group);
    for (const std::string& g : groups) {
        // Counted in a pass of its own because the group's heading row, which shows both numbers,
        // comes before its cases.
        int n = 0, ok = 0;
        for (const auto& c : cases)
            if (c.group == g) {
                ++n;
                ok += c.agrees ? 1 : 0;
            }
        h += "<tr class=\"group\"><th colspan=\"10\">" + Html_Escaped(g) + ": " + std::to_string(ok) + " of " +
             std::to_string(n) + " cases agree</th></tr>\n";
        for (const Verify_Case& c : cases) {
            if (c.group != g) continue;
            // When there is a problem, its text takes the place of the computed value and the
            // difference stays blank.
            const bool known = c.problem.empty();
            h += "<tr class=\"case\" data-case=\"" + Html_Escaped(c.id) + "\"><td>" + Html_Escaped(c.id) + "<br>" +
                 Html_Escaped(c.title) + "</td><td>" + Html_Escaped(c.checks) + "</td><td>" + Html_Escaped(c.kind) +
                 ": " + Html_Escaped(c.source) + "</td><td><ul>";
            for (const auto& p : c.parameters) h += "<li>" + Html_Escaped(p) + "</li>";
            h += "</ul>";
            for (const auto& note : c.notes) h += "<p><em>" + Html_Escaped(note) + "</em></p>";
            // The parentheses around the conditional are needed, since + binds tighter than ?: and
            // would otherwise take the whole text before it as the condition.
            h += "</td><td>" + Html_Escaped(c.quantity) + (c.at.empty() ? "" : ", largest difference at " + Html_Escaped(c.at)) +
                 " (" + Html_Escaped(c.unit) + ")";
            // Curve_Chart returns an empty text when there is nothing to scale, which leaves only
            // the line break.
            if (!c.reference_points.empty()) h += "<br>" + Curve_Chart(c);
            // An expected value is shown only when the case has one; a blank cell thus differs
            // from an expected zero, which prints as 0.
            h += "</td><td class=\"n\">" + (c.has_expected ? Num(c.expected) : "") + "</td><td class=\"n\">" +
                 (known ? Num(c.computed) : Html_Escaped(c.problem)) + "</td><td class=\"n\">" +
                 (known ? Num(c.difference) : "") + "</td><td>&plusmn;" + Num(c.allowed) + " (" + Html_Escaped(c.tolerance) +
                 ")<br><small>" + Html_Escaped(c.why) + "</small></td><td class=\"" +
                 (c.agrees ? "agrees\">agrees" : "disagrees\">disagrees") + "</td></tr>\n";
        }
    }
    h += "</tbody></table>\n</body></html>\n";
    return h;
}

}  // namespace korva_verify
