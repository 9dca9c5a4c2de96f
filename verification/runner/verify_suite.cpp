// The verification itself, the same in the command and in the page: the
// suite's records read from its files held in memory, each case judged by
// the results of its input's run, whichever engine ran it and wherever its
// files lie.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

#include "verification/runner/verify.h"

namespace korva_verify {
namespace {

// The lengths of these two prefixes are used to test names and to cut them off, so file names must
// reach this code with forward slashes and relative to the suite's root.
const std::string kCasesFolder = "cases/";
const std::string kInputsFolder = "inputs/";

// Reads the bytes as they are, with no line-end conversion. A file that cannot be opened gives
// empty text rather than an error, so a missing report shows up later as a label that is not
// found.
std::string Read_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A reference record: a file right in cases/ named *.ref.
bool Is_Case_Record(const std::string& name) {
    // The length test comes first: it keeps size() - 4 from wrapping and rejects a bare
    // "cases/.ref", whose 10 characters equal 6 + 4 but do not exceed them. The find from past the
    // prefix rejects records in subfolders.
    return name.size() > kCasesFolder.size() + 4 && name.compare(0, kCasesFolder.size(), kCasesFolder) == 0 &&
           name.find('/', kCasesFolder.size()) == std::string::npos && name.compare(name.size() - 4, 4, ".ref") == 0;
}

// Splits at any run of whitespace, so the spacing of an extract, tolerance or option line does not
// matter. Blank text gives an empty list, which callers must test before taking the first word.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// NAN stands for every way of having no number here: no such column, a column of text, or a row
// past its end. Extract_Value turns it into a problem message at its end.
double Column_At(const korva_results::Table& t, const std::string& name, std::size_t row) {
    const korva_results::Column* c = korva_results::Find_Column(t, name);
    if (!c || c->text || row >= c->numbers.size()) return NAN;
    return c->numbers[row];
}

// A case that is listed but was not reached counts as absent. The pointer leads into r, so it
// holds only as long as the run's results do.
const korva_results::Load_Case* Case_Of(const korva_results::Run_Results& r, int number) {
    for (const auto& c : r.cases)
        if (c.number == number && c.reached) return &c;
    return nullptr;
}

// Feet or metres of the node table's depths to the unit of its lengths
// (in or m), so that reaction times depth integrates to force.
double Depth_Scale(const korva_results::Column* depth) { return depth && depth->unit == "ft" ? 12.0 : 1.0; }

// A scalar quantity of the run, as the case's extract line names it.
bool Extract_Value(const Verify_Case& vc, const Run_Outcome& run, double& value, std::string& problem) {
    const std::vector<std::string> w = Words(vc.extract);
    const korva_results::Run_Results& r = run.results;
    // The count n includes the kind word itself, so "node 1 depth 0" has four words. On a short
    // line the lambda sets the problem, and the caller has only to return false.
    auto need = [&](std::size_t n) {
        if (w.size() < n) problem = "the extract line '" + vc.extract + "' is incomplete";
        return w.size() >= n;
    };
    // NAN means not found yet. Branches that search without a match simply leave it, and the test
    // at the end of the function reports them all in one place.
    value = NAN;
    if (w.empty()) {
        problem = "no extract line";
        return false;
    }
    const std::string& kind = w[0];
    if (kind == "summary" || kind == "node" || kind == "reaction_integral" || kind == "reaction_moment") {
        if (!need(2)) return false;
        const korva_results::Load_Case* c = Case_Of(r, std::atoi(w[1].c_str()));
        if (!c) {
            problem = "load case " + w[1] + " has no results";
            return false;
        }
        if (kind == "summary") {
            if (!need(3)) return false;
            const korva_results::Case_Summary& s = c->summary;
            // These keys are the words an extract line may use after "summary N"; a name outside
            // the map is reported instead of being read as zero.
            const std::map<std::string, double> fields = {{"head_shear", s.head_shear.value},
                                                          {"head_deflection", s.head_deflection.value},
                                                          {"head_rotation", s.head_rotation.value},
                                                          {"max_moment", s.max_moment.value},
                                                          {"max_moment_depth", s.max_moment_depth.value},
                                                          {"max_shear", s.max_shear.value}};
            const auto f = fields.find(w[2]);
            if (f == fields.end()) {
                problem = "no summary value " + w[2];
                return false;
            }
            value = f->second;
        } else if (kind == "node") {
            if (!need(4)) return false;
            const korva_results::Column* depth = korva_results::Find_Column(c->nodes, "depth");
            const korva_results::Column* col = korva_results::Find_Column(c->nodes, w[2]);
            if (!depth || !col) {
                problem = "the node table has no column " + w[2];
                return false;
            }
            // The depth is given in the unit the node table prints, without conversion. It must
            // match a printed node within a relative 1e-9, or an absolute 1e-9 near zero: for 240
            // the window is 2.4e-7. No interpolation is done between nodes, so a depth with no
            // node leaves NAN.
            const double at = std::atof(w[3].c_str());
            for (std::size_t i = 0; i < depth->numbers.size() && i < col->numbers.size(); ++i)
                if (std::fabs(depth->numbers[i] - at) < 1e-9 * std::max(1.0, std::fabs(at))) {
                    value = col->numbers[i];
                    break;
                }
        } else {
            // Both integral kinds share this branch and differ just in the lever arm. At least two
            // depths are needed, since one node spans no interval and would give a sum of zero
            // that looks like a result.
            const korva_results::Column* depth = korva_results::Find_Column(c->nodes, "depth");
            const korva_results::Column* p = korva_results::Find_Column(c->nodes, "soil_reaction");
            if (!depth || !p || depth->numbers.size() < 2) {
                problem = "the node table has no soil reaction";
                return false;
            }
            // Trapezoids between neighbouring nodes. With depths 0 and 1 ft and reactions 100 and
            // 200, the scale of 12 gives 0.5 * (100 + 200) * 12 = 1800 for the force. For
            // reaction_moment each reaction is first multiplied by its scaled depth, so the moment
            // is taken about depth zero: 0.5 * (0 + 2400) * 12 = 14400.
            const double scale = Depth_Scale(depth);
            double sum = 0.0;
            for (std::size_t i = 1; i < depth->numbers.size() && i < p->numbers.size(); ++i) {
                const double x0 = depth->numbers[i - 1] * scale, x1 = depth->numbers[i] * scale;
                const double f0 = p->numbers[i - 1] * (kind == "reaction_moment" ? x0 : 1.0);
                const double f1 = p->numbers[i] * (kind == "reaction_moment" ? x1 : 1.0);
                sum += 0.5 * (f0 + f1) * (x1 - x0);
            }
            value = sum;
        }
    } else if (kind == "table") {
        // table NAME ROW COLUMN: a row (from 1) of the stiffness, pushover,
        // buckling, first pile-length study or LRFD check table.
        if (!need(4)) return false;
        // The length study is a list, so its emptiness is tested before front() is taken; an empty
        // one falls through to the null pointer and is reported as no table.
        const korva_results::Table* t = w[1] == "stiffness"                           ? &r.stiffness
                                        : w[1] == "pushover"                          ? &r.pushover.points
                                        : w[1] == "buckling"                          ? &r.buckling.points
                                        : w[1] == "length" && !r.length_study.empty() ? &r.length_study.front().rows
                                        : w[1] == "lrfd"                              ? &r.lrfd_check
                                                                                      : nullptr;
        if (!t) {
            problem = "no table " + w[1];
            return false;
        }
        // ROW 1 becomes index 0. ROW 0 becomes -1, which the cast turns into a huge index, and
        // Column_At answers that with NAN.
        value = Column_At(*t, w[3], static_cast<std::size_t>(std::atoi(w[2].c_str()) - 1));
    } else if (kind == "buckling_capacity") {
        value = r.buckling.capacity.value;
    } else if (kind == "buckling_fit") {
        // The asymptote of the fitted hyperbola, the estimate of the buckling
        // load before it is limited to the largest thrust tried.
        value = 1.0 / r.buckling.fit_a;
    } else if (kind == "nominal_moment") {
        // nominal_moment SECTION CURVE
        if (!need(3)) return false;
        // The section is looked up by its own number, while the curve is a position counted from
        // 1. The range test on k must stay ahead of the k - 1 index.
        const int s = std::atoi(w[1].c_str()), k = std::atoi(w[2].c_str());
        for (const auto& section : r.sections)
            if (section.number == s && k >= 1 && k <= static_cast<int>(section.curves.size()))
                value = section.curves[static_cast<std::size_t>(k - 1)].nominal_moment.value;
    } else if (kind == "curve_moment") {
        // curve_moment SECTION CURVE CURVATURE: the moment-curvature curve
        // read by straight lines between its points, from the origin.
        if (!need(4)) return false;
        const int s = std::atoi(w[1].c_str()), k = std::atoi(w[2].c_str());
        const double phi = std::atof(w[3].c_str());
        // A section that does not match, or a curve number out of range, is passed over, leaving
        // NAN for the end of the function to report.
        for (const auto& section : r.sections) {
            if (section.number != s || k < 1 || k > static_cast<int>(section.curves.size())) continue;
            const korva_results::Table& t = section.curves[static_cast<std::size_t>(k - 1)].points;
            const korva_results::Column* x = korva_results::Find_Column(t, "curvature");
            const korva_results::Column* m = korva_results::Find_Column(t, "moment");
            if (!x || !m) break;
            // The lower end of the first segment is the origin, so curvatures below the first
            // printed point can be read. With points (0.001, 100) and (0.002, 150), 0.0005 gives
            // 50 and 0.0015 gives 100 + 50 * 0.5 = 125.
            double x0 = 0.0, m0 = 0.0;
            for (std::size_t i = 0; i < x->numbers.size() && i < m->numbers.size(); ++i) {
                const double x1 = x->numbers[i], m1 = m->numbers[i];
                // The first segment whose end reaches phi is used. Requiring x1 > x0 prevents a
                // division by zero when the curve starts at the origin or repeats a curvature. A
                // phi beyond the last point matches nothing and stays NAN, with no extrapolation.
                if (phi <= x1 && x1 > x0) {
                    value = m0 + (m1 - m0) * (phi - x0) / (x1 - x0);
                    break;
                }
                x0 = x1;
                m0 = m1;
            }
        }
    } else if (kind == "report") {
        // report N LABEL...: the number after "=" on the Nth line holding LABEL.
        if (!need(3)) return false;
        const int wanted = std::atoi(w[1].c_str());
        // The label is cut from the original line, not rebuilt from the words, so that its inner
        // spacing still matches the report. The search starts after N, so that the label is not
        // found too early.
        std::string label = vc.extract.substr(vc.extract.find(w[2], vc.extract.find(w[1]) + w[1].size()));
        // Drops the closing " abs", four characters with its space, which is an instruction to
        // this function and not part of the report's text.
        if (w.back() == "abs") label = label.substr(0, label.size() - 4);
        std::istringstream lines(run.report_text);
        std::string line;
        int seen = 0;
        while (std::getline(lines, line)) {
            // The order of the two tests matters: seen is raised only on lines that hold the
            // label. For N = 2 the first such line makes seen 1 and is skipped, and the second is
            // read.
            if (line.find(label) == std::string::npos || ++seen != wanted) continue;
            // The value follows the last "=": a label may hold a formula.
            const auto eq = line.rfind('=');
            // strtod stops at the first character that is not part of the number, so a unit after
            // it does no harm: "M = 12.5 in" gives 12.5. If "=" ends the line, the pointer rests
            // on the terminating null.
            if (eq != std::string::npos) value = std::strtod(line.c_str() + eq + 1, nullptr);
            break;
        }
        if (std::isnan(value)) {
            problem = "the report has no line '" + label + "'";
            return false;
        }
    } else {
        problem = "unknown extract '" + kind + "'";
        return false;
    }
    // A closing "abs" works for every kind, for quantities whose sign convention differs from the
    // reference. The absolute value of NAN is still NAN, so the test below is unaffected.
    if (w.back() == "abs") value = std::fabs(value);
    if (std::isnan(value)) {
        problem = "the run gave no value for '" + vc.extract + "'";
        return false;
    }
    return true;
}

// Reads the reference curve by straight lines and holds the end values outside it: points (0, 0),
// (1, 10), (2, 14) give 12 at y = 1.5 and 14 at y = 3. The points must be in ascending y for the
// binary search, and there must be at least one, because an empty list would be dereferenced;
// Judge checks for that first.
double Reference_At(const std::vector<std::pair<double, double>>& ref, double y) {
    auto hi = std::lower_bound(ref.begin(), ref.end(), y, [](const auto& p, double v) { return p.first < v; });
    if (hi == ref.begin()) return hi->second;
    if (hi == ref.end()) return ref.back().second;
    const auto lo = hi - 1;
    // With ascending points lo lies below y and hi at or above it, so the span is positive. This
    // test keeps the division from a zero or backward span if they are not in order.
    if (hi->first <= lo->first) return hi->second;
    return lo->second + (hi->second - lo->second) * (y - lo->first) / (hi->first - lo->first);
}

// Tolerance text: "0.5 %" of the expected value, "1 % of peak" of a curve's
// largest resistance, or "abs 0.01" in the quantity's unit.
double Allowed(const Verify_Case& vc, double scale) {
    // A percentage is taken of whatever scale the caller passes, so the words "of peak" are not
    // read here: Judge passes the peak for a curve and the expected value for a scalar. "0.5 %" of
    // 200 allows 1. Blank text allows nothing but an exact match.
    const std::vector<std::string> w = Words(vc.tolerance);
    if (w.size() >= 2 && w[0] == "abs") return std::atof(w[1].c_str());
    if (!w.empty()) return std::atof(w[0].c_str()) / 100.0 * std::fabs(scale);
    return 0.0;
}

// Six significant digits, for messages only; the judgement itself uses the full values.
std::string Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// Fills in the verdict of one case in place. An extract line starting with "py" compares a whole
// curve with the reference points; any other is reduced to one number by Extract_Value. Each early
// return leaves a problem text and does not touch agrees.
void Judge(Verify_Case& vc, const Run_Outcome& run) {
    if (!run.ran) {
        vc.problem = run.problem;
        return;
    }
    const std::vector<std::string> w = Words(vc.extract);
    if (!w.empty() && w[0] == "py") {
        // The curve number counts from 1, and a bare "py" means the first curve.
        const int n = w.size() > 1 ? std::atoi(w[1].c_str()) : 1;
        if (n < 1 || n > static_cast<int>(run.results.py_curves.size())) {
            vc.problem = "the run printed no p-y curve " + std::to_string(n);
            return;
        }
        const korva_results::Table& t = run.results.py_curves[static_cast<std::size_t>(n - 1)].points;
        const korva_results::Column* y = korva_results::Find_Column(t, "y");
        const korva_results::Column* p = korva_results::Find_Column(t, "p");
        if (!y || !p || y->numbers.empty() || vc.reference_points.empty()) {
            vc.problem = "the p-y curve has no points";
            return;
        }
        // The tolerance comes from the largest reference resistance and is one fixed width along
        // the whole curve. A percentage of each local value would shrink to nothing near the
        // origin.
        double peak = 0.0;
        for (const auto& rp : vc.reference_points) peak = std::max(peak, std::fabs(rp.second));
        vc.allowed = Allowed(vc, peak);
        // Taken as the end of the reference curve, which holds when the record lists its points in
        // ascending y.
        const double y_max = vc.reference_points.back().first;
        bool any = false;
        for (std::size_t i = 0; i < y->numbers.size() && i < p->numbers.size(); ++i) {
            const double yi = y->numbers[i], pi = p->numbers[i];
            // Every printed point is kept with the case, including those the comparison below
            // passes over.
            vc.computed_points.push_back({yi, pi});
            // Written as a negation so that a NAN deflection is skipped along with negative ones.
            // The 1e-9 margin keeps a last point that lies on the end of the curve but for
            // rounding. Points beyond it are left out, since Reference_At would only hold the last
            // value there.
            if (!(yi >= 0.0) || yi > y_max * (1 + 1e-9)) continue;
            const double ref = Reference_At(vc.reference_points, yi);
            // Keeps the point with the largest difference, so the case is judged by its worst
            // point. The any flag lets the first point in even when it matches exactly. A NAN
            // resistance replaces what was held, and no later number can displace it because
            // comparisons with NAN are false; the case then fails the tolerance test.
            if (!any || std::fabs(pi - ref) > std::fabs(vc.difference) || std::isnan(pi)) {
                vc.expected = ref;
                vc.computed = pi;
                vc.difference = pi - ref;
                vc.at = "y = " + Number(yi);
                any = true;
            }
        }
        if (!any) {
            vc.problem = "no printed point lies within the reference curve";
            return;
        }
        // A curve's record need not state an expected value: the reference at the worst point
        // takes that place.
        vc.has_expected = true;
        vc.agrees = std::fabs(vc.difference) <= vc.allowed;
        return;
    }
    double value = NAN;
    if (!Extract_Value(vc, run, value, vc.problem)) return;
    vc.computed = value;
    vc.difference = value - vc.expected;
    // A percentage of an expected zero allows zero, so such a case needs an "abs" tolerance to
    // leave room for rounding.
    vc.allowed = Allowed(vc, vc.expected);
    vc.agrees = std::fabs(vc.difference) <= vc.allowed;
}

// The scope the suite covers, read from its inputs: the unit system of
// each case, and the yes-or-no options of the input (other than what to
// print) that no input turns on.
void Read_Scope(const std::map<std::string, const std::string*>& inputs, const std::vector<Verify_Case>& cases,
                Verify_Stamp& stamp) {
    std::map<std::string, std::string> units_of_input;
    // An option gets an entry once some input states it as YES or NO, and the entry turns true for
    // good at the first YES. What stays false was stated but never turned on; an option no input
    // mentions is not listed at all.
    std::map<std::string, bool> option_on;
    for (const Verify_Case& vc : cases) {
        // Several cases may share an input, and its text needs to be read just once.
        if (units_of_input.count(vc.input)) continue;
        const auto text = inputs.find(vc.input);
        // An input that is not among the files is read as empty text, and its system becomes
        // "units not stated".
        std::istringstream in(text == inputs.end() ? std::string() : *text->second);
        std::string line, units;
        bool options = false;
        while (std::getline(in, line)) {
            const std::vector<std::string> w = Words(line);
            if (w.empty()) continue;
            if (w[0] == "OPTIONS")
                options = true;
            else if (w[0] == "END" && w.size() > 1 && w[1] == "OPTIONS")
                break;
            else if (options && w.size() == 2 && w[0] == "Units")
                units = w[1];
            else if (options && w.size() == 2 && (w[1] == "YES" || w[1] == "NO") && w[0].rfind("Print", 0) != 0)
                option_on[w[0]] = option_on[w[0]] || w[1] == "YES";
        }
        // The last Units line of the options block decides, and any other word than SI or USCS
        // counts as not stated.
        units_of_input[vc.input] = units == "SI"     ? "SI units"
                                   : units == "USCS" ? "US customary units"
                                                     : "units not stated";
    }
    // The tally is by case, not by input: three cases on one SI input count as three. Systems are
    // listed in the order in which the cases first meet them.
    for (const Verify_Case& vc : cases) {
        const std::string& system = units_of_input[vc.input];
        auto it = std::find_if(stamp.unit_systems.begin(), stamp.unit_systems.end(),
                               [&](const auto& u) { return u.first == system; });
        if (it == stamp.unit_systems.end())
            stamp.unit_systems.push_back({system, 1});
        else
            ++it->second;
    }
    for (const auto& [name, on] : option_on)
        if (!on) stamp.options_never_on.push_back(name);
}

}  // namespace

// Gathers what a finished run left behind. The flag ran is set whatever the completion code, so a
// run that ended in an error is still judged by the results it did produce, and cases that lack
// theirs report a problem of their own.
Run_Outcome Outcome_Of_Run(const Run_Names& names, int code, const std::string& identity) {
    Run_Outcome out;
    out.results = korva_results::Read_Run_Results({names.input, names.report, names.plot, names.messages},
                                                  {code, Explain_Completion_Code(code), Exit_Status(code)}, '.',
                                                  identity);
    out.report_text = Read_Text(names.report);
    out.ran = true;
    return out;
}

// Turns the records into cases, appended to the list given. It stops at the first incomplete
// record, and the cases read before it stay in the list, so the caller must not use the list after
// a false return.
bool Read_Suite(const std::vector<Suite_File>& files, const std::string& where, std::vector<Verify_Case>& cases,
                std::string& problem) {
    // Pointers into files, to sort without copying the contents; they are not kept past this call.
    std::vector<const Suite_File*> records;
    for (const Suite_File& f : files)
        if (Is_Case_Record(f.name)) records.push_back(&f);
    if (records.empty()) {
        problem = "no verification suite in " + where + " (no cases/*.ref)";
        return false;
    }
    // Sorting by name makes the order of cases, and so of the groups and runs drawn from them,
    // independent of how the files were gathered.
    std::sort(records.begin(), records.end(),
              [](const Suite_File* a, const Suite_File* b) { return a->name < b->name; });
    for (const Suite_File* record : records) {
        const std::string name = record->name.substr(kCasesFolder.size());
        std::istringstream in(record->bytes);
        Verify_Case vc;
        std::string line;
        while (std::getline(in, line)) {
            // The first ": " divides key from value, so a value may hold another: "title: Pile A:
            // short" has the value "Pile A: short". Lines without it are passed over, as are
            // unknown keys. A repeated key overwrites the earlier value, except for parameter,
            // note and point, which collect.
            const auto colon = line.find(": ");
            if (colon == std::string::npos) continue;
            const std::string key = line.substr(0, colon), value = line.substr(colon + 2);
            if (key == "case")
                vc.id = value;
            else if (key == "group")
                vc.group = value;
            else if (key == "title")
                vc.title = value;
            else if (key == "checks")
                vc.checks = value;
            else if (key == "kind")
                vc.kind = value;
            else if (key == "source")
                vc.source = value;
            else if (key == "input")
                vc.input = value;
            else if (key == "parameter")
                vc.parameters.push_back(value);
            else if (key == "note")
                vc.notes.push_back(value);
            else if (key == "quantity")
                vc.quantity = value;
            else if (key == "unit")
                vc.unit = value;
            else if (key == "extract")
                vc.extract = value;
            else if (key == "tolerance")
                vc.tolerance = value;
            else if (key == "why")
                vc.why = value;
            else if (key == "expected") {
                vc.expected = std::strtod(value.c_str(), nullptr);
                vc.has_expected = true;
            } else if (key == "point") {
                // Points are kept in the order of the record and not sorted, so the record must
                // list them by ascending y, as Reference_At and the end of the curve in Judge rely
                // on.
                std::istringstream pv(value);
                double y = 0, p = 0;
                pv >> y >> p;
                vc.reference_points.push_back({y, p});
            }
        }
        // Without these four a case could not be named, run, read or judged. Other fields may stay
        // empty.
        if (vc.id.empty() || vc.input.empty() || vc.extract.empty() || vc.tolerance.empty()) {
            problem = "the record " + name + " lacks its case, input, extract or tolerance";
            return false;
        }
        cases.push_back(std::move(vc));
    }
    return true;
}

// Records which files the suite consists of and what it covers. It comes after Read_Suite, since
// it fills in the input digests of the cases and counts their unit systems.
void Stamp_Suite(const std::vector<Suite_File>& files, std::vector<Verify_Case>& cases, Verify_Stamp& stamp) {
    stamp.suite_files.clear();
    // Maps an input's name without its folder, as the cases give it, to its text. The pointers
    // lead into files, which must stay unchanged until Read_Scope is done.
    std::map<std::string, const std::string*> inputs;
    for (const Suite_File& f : files) {
        stamp.suite_files.push_back({f.name, Text_Sha256(f.bytes)});
        if (f.name.compare(0, kInputsFolder.size(), kInputsFolder) == 0)
            inputs[f.name.substr(kInputsFolder.size())] = &f.bytes;
    }
    // The sort has to come before the manifests are made, so that the same files give the same
    // digests in whatever order they were supplied.
    std::sort(stamp.suite_files.begin(), stamp.suite_files.end(),
              [](const Checked_File& a, const Checked_File& b) { return a.name < b.name; });
    stamp.suite_sha256 = Text_Sha256(Stamp_Manifest(stamp, true));
    stamp.all_sha256 = Text_Sha256(Stamp_Manifest(stamp, false));
    // Ties each case to the exact bytes of its input. A case whose input is not among the files
    // keeps its digest as it was.
    for (Verify_Case& vc : cases)
        for (const Checked_File& f : stamp.suite_files)
            if (f.name == kInputsFolder + vc.input) vc.input_sha256 = f.sha256;
    Read_Scope(inputs, cases, stamp);
}

// Each input once, in the order the cases first name it, so that a caller can run it once and pass
// the outcome to Judge_Input for all the cases that share it.
std::vector<std::string> Inputs_Of(const std::vector<Verify_Case>& cases) {
    std::vector<std::string> inputs;
    for (const Verify_Case& vc : cases)
        if (std::find(inputs.begin(), inputs.end(), vc.input) == inputs.end()) inputs.push_back(vc.input);
    return inputs;
}

// The names must match exactly, so input should be a string as Inputs_Of returns it. Cases of
// other inputs are left as they are, which lets runs be judged one at a time.
void Judge_Input(std::vector<Verify_Case>& cases, const std::string& input, const Run_Outcome& run) {
    for (Verify_Case& vc : cases)
        if (vc.input == input) Judge(vc, run);
}

// Writes a tally line for each group, in order of first appearance, followed by its disagreeing
// cases. It reads the verdicts, so the cases must have been judged before.
std::string Group_Lines(const std::vector<Verify_Case>& cases) {
    std::vector<std::string> groups;
    for (const Verify_Case& vc : cases)
        if (std::find(groups.begin(), groups.end(), vc.group) == groups.end()) groups.push_back(vc.group);
    std::string lines;
    for (const std::string& g : groups) {
        int n = 0, ok = 0;
        std::string failed;
        for (const Verify_Case& vc : cases) {
            if (vc.group != g) continue;
            ++n;
            if (vc.agrees) {
                ++ok;
                continue;
            }
            // Collected apart, because the group's tally goes above these lines and is not known
            // until the loop ends. A case with a problem has no meaningful numbers, so the problem
            // is printed in their place.
            failed += "    disagrees: " + vc.id + ": ";
            if (!vc.problem.empty())
                failed += vc.problem + " (input inputs/" + vc.input + ")\n";
            else
                failed += vc.quantity + (vc.at.empty() ? "" : " at " + vc.at) + ", expected " + Number(vc.expected) +
                          " " + vc.unit + ", computed " + Number(vc.computed) + ", difference " +
                          Number(vc.difference) + " beyond the tolerance " + Number(vc.allowed) + " (input inputs/" +
                          vc.input + ")\n";
        }
        char tally[64];
        std::snprintf(tally, sizeof tally, " %3d of %3d cases agree\n", ok, n);
        std::string label = g + ":";
        // Pads short labels so that the tallies line up; a longer label is kept whole and pushes
        // its tally to the right.
        if (label.size() < 24) label.resize(24, ' ');
        lines += label + tally + failed;
    }
    return lines;
}

// Counts over all groups. A case that could not be judged still counts in the total, so a failed
// run lowers the score instead of vanishing from it.
std::string Tally_Line(const std::vector<Verify_Case>& cases) {
    int agree = 0;
    for (const Verify_Case& vc : cases) agree += vc.agrees ? 1 : 0;
    return std::to_string(agree) + " of " + std::to_string(cases.size()) + " cases agree\n";
}

std::string Utc_Now() {
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    std::string text(64, '\0');
    // strftime returns the length written without the terminating null, so the resize trims the
    // 64-character buffer to the 23 characters of the stamp.
    text.resize(std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S UTC", &utc));
    return text;
}

}  // namespace korva_verify
