// korva --verify: runs every input of the suite through an engine library
// loaded for the purpose, reads the results as the command does, and compares
// each case's quantity with the reference the suite carries.
#include "verification/runner/verify.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

#include "app/host.h"
#include "korva/lgo.h"
#include "results/files/output_file.h"
#include "results/results.h"

namespace korva_verify {
namespace {

constexpr int kAllAgree = 0;
constexpr int kSomeDisagree = 1;
constexpr int kCannotRun = 2;

std::string Folder_Of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool Is_Directory(const std::string& path) {
    struct stat s {};
    return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

std::string Read_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// The folder the suite is installed in: beside the command's share folder,
// or the source tree's when the command runs from its build folder.
std::string Default_Suite(const std::string& exe_folder) {
    if (const char* env = std::getenv("KORVA_VERIFICATION_SUITE"); env && *env) return env;
    const std::string installed = exe_folder + "/../share/korva/verification";
    if (Is_Directory(installed + "/cases")) return installed;
#ifdef KORVA_SOURCE_VERIFICATION
    if (Is_Directory(std::string(KORVA_SOURCE_VERIFICATION) + "/cases")) return KORVA_SOURCE_VERIFICATION;
#endif
    return installed;
}

// The engine this command itself is linked with.
std::string Default_Engine() {
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&LGO), &info) != 0 && info.dli_fname) {
        char resolved[4096];
        if (realpath(info.dli_fname, resolved)) return resolved;
        return info.dli_fname;
    }
    return "";
}

bool Copy_File(const std::string& from, const std::string& to) {
    const std::string text = Read_Text(from);
    if (text.empty()) return false;
    return korva_results::Write_Whole_File(to, text);
}

using Lgo_Function = int (*)(int, int);

// A fresh instance of the engine for each input: a private copy of the
// library, loaded and unloaded again, so that no input inherits what another
// left in the records.
struct Engine_Instance {
    std::string source, scratch;
    int copies = 0;
    std::string copy;
};

bool Load_Instance(Engine_Instance& e, void*& handle, Lgo_Function& lgo, std::string& problem) {
    if (e.copy.empty() || dlopen(e.copy.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
        if (!e.copy.empty()) {
            // Still loaded (the library could not be unloaded): a new copy.
            void* still = dlopen(e.copy.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
            if (still) dlclose(still);
        }
        e.copy = e.scratch + "/engine-" + std::to_string(++e.copies) + ".so";
        if (!Copy_File(e.source, e.copy)) {
            problem = "cannot copy the engine library " + e.source;
            return false;
        }
    }
    handle = dlopen(e.copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        problem = "cannot load the engine library " + e.source + ": " + (why ? why : "unknown reason");
        return false;
    }
    lgo = reinterpret_cast<Lgo_Function>(dlsym(handle, "LGO"));
    if (!lgo) {
        dlclose(handle);
        problem = "the library " + e.source + " has no LGO";
        return false;
    }
    return true;
}

struct Run_Outcome {
    bool ran = false;
    std::string problem;
    korva_results::Run_Results results;
    std::string report_text;
};

Run_Outcome Run_Input(Engine_Instance& engine, const std::string& suite, const std::string& input, int index) {
    Run_Outcome out;
    const std::string dir = engine.scratch + "/run-" + std::to_string(index);
    if (mkdir(dir.c_str(), 0700) != 0) {
        out.problem = "cannot make the scratch folder " + dir;
        return out;
    }
    const std::string text = Read_Text(suite + "/inputs/" + input);
    if (text.empty()) {
        out.problem = "the suite has no input " + input;
        return out;
    }
    Run_Names names;
    names.input = dir + "/" + input;
    names.report = dir + "/run.report.txt";
    names.plot = dir + "/run.plot.txt";
    names.messages = dir + "/run.messages.txt";
    std::string problem;
    const std::string identity = Make_Run_Identity();
    if (!korva_results::Write_Whole_File(names.input, text) || !Write_Names_File_In(dir, names, identity, problem)) {
        out.problem = problem.empty() ? "cannot write the input in " + dir : problem;
        return out;
    }
    void* handle = nullptr;
    Lgo_Function lgo = nullptr;
    if (!Load_Instance(engine, handle, lgo, out.problem)) return out;
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(dir.c_str()) != 0) {
        dlclose(handle);
        out.problem = "cannot enter the scratch folder " + dir;
        return out;
    }
    const int code = lgo(10004, 1);
    const bool back = chdir(here) == 0;
    dlclose(handle);
    if (!back) {
        out.problem = "cannot return to the working folder";
        return out;
    }
    out.results = korva_results::Read_Run_Results({names.input, names.report, names.plot, names.messages},
                                                  {code, Explain_Completion_Code(code), Exit_Status(code)}, '.', identity);
    out.report_text = Read_Text(names.report);
    out.ran = true;
    return out;
}

double Column_At(const korva_results::Table& t, const std::string& name, std::size_t row) {
    const korva_results::Column* c = korva_results::Find_Column(t, name);
    if (!c || c->text || row >= c->numbers.size()) return NAN;
    return c->numbers[row];
}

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
    auto need = [&](std::size_t n) {
        if (w.size() < n) problem = "the extract line '" + vc.extract + "' is incomplete";
        return w.size() >= n;
    };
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
            const std::map<std::string, double> fields = {
                {"head_shear", s.head_shear.value},     {"head_deflection", s.head_deflection.value},
                {"head_rotation", s.head_rotation.value}, {"max_moment", s.max_moment.value},
                {"max_moment_depth", s.max_moment_depth.value}, {"max_shear", s.max_shear.value}};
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
            const double at = std::atof(w[3].c_str());
            for (std::size_t i = 0; i < depth->numbers.size() && i < col->numbers.size(); ++i)
                if (std::fabs(depth->numbers[i] - at) < 1e-9 * std::max(1.0, std::fabs(at))) {
                    value = col->numbers[i];
                    break;
                }
        } else {
            const korva_results::Column* depth = korva_results::Find_Column(c->nodes, "depth");
            const korva_results::Column* p = korva_results::Find_Column(c->nodes, "soil_reaction");
            if (!depth || !p || depth->numbers.size() < 2) {
                problem = "the node table has no soil reaction";
                return false;
            }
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
        const korva_results::Table* t = w[1] == "stiffness"  ? &r.stiffness
                                         : w[1] == "pushover" ? &r.pushover.points
                                         : w[1] == "buckling" ? &r.buckling.points
                                         : w[1] == "length" && !r.length_study.empty() ? &r.length_study.front().rows
                                         : w[1] == "lrfd"     ? &r.lrfd_check
                                                              : nullptr;
        if (!t) {
            problem = "no table " + w[1];
            return false;
        }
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
        for (const auto& section : r.sections) {
            if (section.number != s || k < 1 || k > static_cast<int>(section.curves.size())) continue;
            const korva_results::Table& t = section.curves[static_cast<std::size_t>(k - 1)].points;
            const korva_results::Column* x = korva_results::Find_Column(t, "curvature");
            const korva_results::Column* m = korva_results::Find_Column(t, "moment");
            if (!x || !m) break;
            double x0 = 0.0, m0 = 0.0;
            for (std::size_t i = 0; i < x->numbers.size() && i < m->numbers.size(); ++i) {
                const double x1 = x->numbers[i], m1 = m->numbers[i];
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
        std::string label = vc.extract.substr(vc.extract.find(w[2], vc.extract.find(w[1]) + w[1].size()));
        if (w.back() == "abs") label = label.substr(0, label.size() - 4);
        std::istringstream lines(run.report_text);
        std::string line;
        int seen = 0;
        while (std::getline(lines, line)) {
            if (line.find(label) == std::string::npos || ++seen != wanted) continue;
            // The value follows the last "=": a label may hold a formula.
            const auto eq = line.rfind('=');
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
    if (w.back() == "abs") value = std::fabs(value);
    if (std::isnan(value)) {
        problem = "the run gave no value for '" + vc.extract + "'";
        return false;
    }
    return true;
}

double Reference_At(const std::vector<std::pair<double, double>>& ref, double y) {
    auto hi = std::lower_bound(ref.begin(), ref.end(), y, [](const auto& p, double v) { return p.first < v; });
    if (hi == ref.begin()) return hi->second;
    if (hi == ref.end()) return ref.back().second;
    const auto lo = hi - 1;
    if (hi->first <= lo->first) return hi->second;
    return lo->second + (hi->second - lo->second) * (y - lo->first) / (hi->first - lo->first);
}

// Tolerance text: "0.5 %" of the expected value, "1 % of peak" of a curve's
// largest resistance, or "abs 0.01" in the quantity's unit.
double Allowed(const Verify_Case& vc, double scale) {
    const std::vector<std::string> w = Words(vc.tolerance);
    if (w.size() >= 2 && w[0] == "abs") return std::atof(w[1].c_str());
    if (!w.empty()) return std::atof(w[0].c_str()) / 100.0 * std::fabs(scale);
    return 0.0;
}

std::string Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

void Judge(Verify_Case& vc, const Run_Outcome& run) {
    if (!run.ran) {
        vc.problem = run.problem;
        return;
    }
    const std::vector<std::string> w = Words(vc.extract);
    if (!w.empty() && w[0] == "py") {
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
        double peak = 0.0;
        for (const auto& rp : vc.reference_points) peak = std::max(peak, std::fabs(rp.second));
        vc.allowed = Allowed(vc, peak);
        const double y_max = vc.reference_points.back().first;
        bool any = false;
        for (std::size_t i = 0; i < y->numbers.size() && i < p->numbers.size(); ++i) {
            const double yi = y->numbers[i], pi = p->numbers[i];
            vc.computed_points.push_back({yi, pi});
            if (!(yi >= 0.0) || yi > y_max * (1 + 1e-9)) continue;
            const double ref = Reference_At(vc.reference_points, yi);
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
        vc.has_expected = true;
        vc.agrees = std::fabs(vc.difference) <= vc.allowed;
        return;
    }
    double value = NAN;
    if (!Extract_Value(vc, run, value, vc.problem)) return;
    vc.computed = value;
    vc.difference = value - vc.expected;
    vc.allowed = Allowed(vc, vc.expected);
    vc.agrees = std::fabs(vc.difference) <= vc.allowed;
}

std::string Machine() {
    utsname u {};
    std::string text;
    if (uname(&u) == 0) text = std::string(u.nodename) + " (" + u.sysname + " " + u.release + ", " + u.machine + ")";
    return text;
}

std::string Now() {
    const std::time_t t = std::time(nullptr);
    std::tm utc {};
    gmtime_r(&t, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

bool Make_Scratch(std::string& folder) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/korva-verify-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return false;
    folder = buffer.data();
    return true;
}

void Remove_Tree(const std::string& path) {
    if (DIR* d = opendir(path.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            const std::string full = path + "/" + name;
            if (Is_Directory(full))
                Remove_Tree(full);
            else
                unlink(full.c_str());
        }
        closedir(d);
    }
    rmdir(path.c_str());
}


// Every file of the suite below `folder`, by its name from the suite's own
// folder; compiled Python that running the reference code leaves is not
// part of the suite.
void List_Suite_Files(const std::string& suite, const std::string& relative, std::vector<Checked_File>& out) {
    const std::string folder = relative.empty() ? suite : suite + "/" + relative;
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name.empty() || name[0] == '.' || name == "__pycache__") continue;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pyc") == 0) continue;
            names.push_back(name);
        }
        closedir(d);
    }
    for (const std::string& name : names) {
        const std::string inner = relative.empty() ? name : relative + "/" + name;
        if (Is_Directory(suite + "/" + inner))
            List_Suite_Files(suite, inner, out);
        else
            out.push_back({inner, File_Sha256(suite + "/" + inner)});
    }
}

// The scope the suite covers, read from its inputs: the unit system of
// each case, and the yes-or-no options of the input (other than what to
// print) that no input turns on.
void Read_Scope(const std::string& suite, const std::vector<Verify_Case>& cases, Verify_Stamp& stamp) {
    std::map<std::string, std::string> units_of_input;
    std::map<std::string, bool> option_on;
    for (const Verify_Case& vc : cases) {
        if (units_of_input.count(vc.input)) continue;
        std::istringstream in(Read_Text(suite + "/inputs/" + vc.input));
        std::string line, units;
        bool options = false;
        while (std::getline(in, line)) {
            const std::vector<std::string> w = Words(line);
            if (w.empty()) continue;
            if (w[0] == "OPTIONS") options = true;
            else if (w[0] == "END" && w.size() > 1 && w[1] == "OPTIONS") break;
            else if (options && w.size() == 2 && w[0] == "Units") units = w[1];
            else if (options && w.size() == 2 && (w[1] == "YES" || w[1] == "NO") && w[0].rfind("Print", 0) != 0)
                option_on[w[0]] = option_on[w[0]] || w[1] == "YES";
        }
        units_of_input[vc.input] = units == "SI" ? "SI units" : units == "USCS" ? "US customary units" : "units not stated";
    }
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

void Stamp_Files(const std::string& exe_path, const std::string& suite, std::vector<Verify_Case>& cases,
                 Verify_Stamp& stamp) {
    stamp.command_path = exe_path;
    stamp.command_sha256 = File_Sha256(exe_path);
    List_Suite_Files(suite, "", stamp.suite_files);
    std::sort(stamp.suite_files.begin(), stamp.suite_files.end(),
              [](const Checked_File& a, const Checked_File& b) { return a.name < b.name; });
    stamp.suite_sha256 = Text_Sha256(Stamp_Manifest(stamp, true));
    stamp.all_sha256 = Text_Sha256(Stamp_Manifest(stamp, false));
    for (Verify_Case& vc : cases)
        for (const Checked_File& f : stamp.suite_files)
            if (f.name == "inputs/" + vc.input) vc.input_sha256 = f.sha256;
    Read_Scope(suite, cases, stamp);
}

}  // namespace

bool Read_Suite(const std::string& folder, std::vector<Verify_Case>& cases, std::string& problem) {
    const std::string dir = folder + "/cases";
    std::vector<std::string> files;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ref") == 0) files.push_back(name);
        }
        closedir(d);
    }
    if (files.empty()) {
        problem = "no verification suite in " + folder + " (no cases/*.ref)";
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const std::string& name : files) {
        std::istringstream in(Read_Text(dir + "/" + name));
        Verify_Case vc;
        std::string line;
        while (std::getline(in, line)) {
            const auto colon = line.find(": ");
            if (colon == std::string::npos) continue;
            const std::string key = line.substr(0, colon), value = line.substr(colon + 2);
            if (key == "case") vc.id = value;
            else if (key == "group") vc.group = value;
            else if (key == "title") vc.title = value;
            else if (key == "checks") vc.checks = value;
            else if (key == "kind") vc.kind = value;
            else if (key == "source") vc.source = value;
            else if (key == "input") vc.input = value;
            else if (key == "parameter") vc.parameters.push_back(value);
            else if (key == "note") vc.notes.push_back(value);
            else if (key == "quantity") vc.quantity = value;
            else if (key == "unit") vc.unit = value;
            else if (key == "extract") vc.extract = value;
            else if (key == "tolerance") vc.tolerance = value;
            else if (key == "why") vc.why = value;
            else if (key == "expected") {
                vc.expected = std::strtod(value.c_str(), nullptr);
                vc.has_expected = true;
            } else if (key == "point") {
                std::istringstream pv(value);
                double y = 0, p = 0;
                pv >> y >> p;
                vc.reference_points.push_back({y, p});
            }
        }
        if (vc.id.empty() || vc.input.empty() || vc.extract.empty() || vc.tolerance.empty()) {
            problem = "the record " + name + " lacks its case, input, extract or tolerance";
            return false;
        }
        cases.push_back(std::move(vc));
    }
    return true;
}

int Run_Verify(const Verify_Options& options, const char* argv0) {
    char exe[4096];
    const ssize_t got = readlink("/proc/self/exe", exe, sizeof exe - 1);
    const std::string exe_path = got > 0 ? std::string(exe, static_cast<std::size_t>(got)) : argv0;
    std::string suite = options.suite.empty() ? Default_Suite(Folder_Of(exe_path)) : options.suite;
    if (char resolved[4096]; realpath(suite.c_str(), resolved)) suite = resolved;
    std::string engine_path = options.engine.empty() ? Default_Engine() : options.engine;
    if (!engine_path.empty()) {
        char resolved[4096];
        if (realpath(engine_path.c_str(), resolved)) engine_path = resolved;
    }
    std::vector<Verify_Case> cases;
    std::string problem;
    if (!Read_Suite(suite, cases, problem)) {
        std::fprintf(stderr, "korva: %s\n", problem.c_str());
        return kCannotRun;
    }
    struct stat engine_status {};
    if (engine_path.empty() || stat(engine_path.c_str(), &engine_status) != 0 || !S_ISREG(engine_status.st_mode)) {
        std::fprintf(stderr, "korva: no engine library %s\n", engine_path.empty() ? "found beside the command" : engine_path.c_str());
        return kCannotRun;
    }
    Engine_Instance engine;
    engine.source = engine_path;
    if (!Make_Scratch(engine.scratch)) {
        std::fprintf(stderr, "korva: cannot make a scratch folder for the suite\n");
        return kCannotRun;
    }
    Verify_Stamp stamp;
    stamp.version = KORVA_VERSION;
    stamp.engine_path = engine_path;
    stamp.engine_sha256 = File_Sha256(engine_path);
    stamp.machine = Machine();
    stamp.date = Now();
    stamp.suite_path = suite;
    Stamp_Files(exe_path, suite, cases, stamp);

    std::map<std::string, Run_Outcome> runs;
    std::string fatal;
    for (Verify_Case& vc : cases) {
        auto it = runs.find(vc.input);
        if (it == runs.end()) {
            it = runs.emplace(vc.input, Run_Input(engine, suite, vc.input, static_cast<int>(runs.size()) + 1)).first;
            const std::string& why = it->second.problem;
            if (!it->second.ran && why.find("engine library") != std::string::npos) {
                fatal = why;
                break;
            }
        }
        Judge(vc, it->second);
    }
    Remove_Tree(engine.scratch);
    if (!fatal.empty()) {
        std::fprintf(stderr, "korva: %s\n", fatal.c_str());
        return kCannotRun;
    }

    std::printf("Korva %s verification against %s\n", KORVA_VERSION, engine_path.c_str());
    std::printf("SHA-256 of the engine:    %s\n", stamp.engine_sha256.c_str());
    std::printf("Command:                  %s\n", stamp.command_path.c_str());
    std::printf("SHA-256 of the command:   %s\n", stamp.command_sha256.c_str());
    std::printf("Suite:                    %s (%zu files)\n", suite.c_str(), stamp.suite_files.size());
    std::printf("SHA-256 of the suite:     %s\n", stamp.suite_sha256.c_str());
    std::printf("SHA-256 of all of them:   %s\n", stamp.all_sha256.c_str());
    std::vector<std::string> groups;
    for (const Verify_Case& vc : cases)
        if (std::find(groups.begin(), groups.end(), vc.group) == groups.end()) groups.push_back(vc.group);
    int agree = 0;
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
            failed += "    disagrees: " + vc.id + ": ";
            if (!vc.problem.empty())
                failed += vc.problem + " (input inputs/" + vc.input + ")\n";
            else
                failed += vc.quantity + (vc.at.empty() ? "" : " at " + vc.at) + ", expected " + Number(vc.expected) +
                          " " + vc.unit + ", computed " + Number(vc.computed) + ", difference " + Number(vc.difference) +
                          " beyond the tolerance " + Number(vc.allowed) + " (input inputs/" + vc.input + ")\n";
        }
        agree += ok;
        std::printf("%-24s %3d of %3d cases agree\n", (g + ":").c_str(), ok, n);
        std::fputs(failed.c_str(), stdout);
    }
    bool written = true;
    if (!options.json.empty() && !korva_results::Write_Whole_File(options.json, Verify_Json(cases, stamp))) {
        std::fprintf(stderr, "korva: cannot write %s\n", options.json.c_str());
        written = false;
    }
    if (!options.html.empty() && !korva_results::Write_Whole_File(options.html, Verify_Html(cases, stamp))) {
        std::fprintf(stderr, "korva: cannot write %s\n", options.html.c_str());
        written = false;
    }
    if (!options.text.empty() && !korva_results::Write_Whole_File(options.text, Verify_Text(cases, stamp))) {
        std::fprintf(stderr, "korva: cannot write %s\n", options.text.c_str());
        written = false;
    }
    std::printf("%d of %zu cases agree\n", agree, cases.size());
    if (!written) return kCannotRun;
    return agree == static_cast<int>(cases.size()) ? kAllAgree : kSomeDisagree;
}

}  // namespace korva_verify
