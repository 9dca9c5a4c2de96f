// A request is one flat JSON object of numbers, booleans, strings and lists
// of numbers (a user-input curve's y and p); the answer names the criterion,
// says whether it is available, its error and warnings, and gives the
// points. Flat objects need no JSON library: the small reader below takes
// exactly that form and refuses the rest.
#include "py_curve_request.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "records/input_records.h"
#include "results/writers/json_writer.h"
#include "soil/py_curve.h"
#include "soil/sand_resistance.h"

namespace {

using korva_results::Json_Writer;

// Values are sorted by their JSON form, booleans landing among the numbers as 1 and 0. A lookup
// goes to one map alone, so a number sent in quotes stands in texts and Number does not see it.
// std::less<> lets find take a string_view without building a string first.
struct Request {
    std::map<std::string, double, std::less<>> numbers;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::vector<double>, std::less<>> lists;
};

// Stops on the first character that is not blank, or at the end of the text, so callers test i
// against the size before they look at s[i]. The cast is needed because isspace is undefined for a
// negative char, which a byte above 127 can be.
void Skip_Blanks(std::string_view s, std::size_t& i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
}

// Starts on the opening quote and leaves i just past the closing one. Characters are appended, so
// the caller passes an empty string; on false, out may hold part of the text.
bool Read_String(std::string_view s, std::size_t& i, std::string& out) {
    if (i >= s.size() || s[i] != '"') return false;
    for (++i; i < s.size(); ++i) {
        if (s[i] == '"') {
            ++i;
            return true;
        }
        // The character after a backslash is taken as it stands, which lets \" put a quote into
        // the text without ending it. A backslash as the last character of the request fails.
        if (s[i] == '\\') {
            if (++i >= s.size()) return false;
        }
        out += s[i];
    }
    return false;
}

bool Read_Number(std::string_view s, std::size_t& i, double& v) {
    // strtod needs a terminated string and a string_view promises none, hence the copy, held to 64
    // characters so that a long request is not copied anew for each number. At the end of the text
    // the copy is empty and the read fails below.
    const std::string rest(s.substr(i, 64));
    char* end = nullptr;
    v = std::strtod(rest.c_str(), &end);
    // strtod leaves end at the start when it finds no number; a plain 0 moves end, so it is not
    // mistaken for a failure.
    if (end == rest.c_str()) return false;
    // Only the characters used are passed over: for "12.5, 3" i moves by 4 and stands on the
    // comma.
    i += static_cast<std::size_t>(end - rest.c_str());
    return true;
}

// A list of numbers, "[" already at i.
bool Read_List(std::string_view s, std::size_t& i, std::vector<double>& out) {
    ++i;
    Skip_Blanks(s, i);
    // The empty list is accepted here because the loop below wants a number at the start of every
    // pass. For the same reason "[1,]" is refused: after the comma the number reader meets the
    // bracket.
    if (i < s.size() && s[i] == ']') return ++i, true;
    while (i < s.size()) {
        double v = 0.0;
        Skip_Blanks(s, i);
        if (!Read_Number(s, i, v)) return false;
        out.push_back(v);
        Skip_Blanks(s, i);
        if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
        }
        if (i < s.size() && s[i] == ']') return ++i, true;
        return false;
    }
    return false;
}

// False with a reason for anything but a flat object.
bool Read_Request(std::string_view s, Request& r, std::string& problem) {
    std::size_t i = 0;
    Skip_Blanks(s, i);
    // The comma operator stores the reason and then yields false, so each refusal is a single
    // return; the same form is used for the others below.
    if (i >= s.size() || s[i] != '{') return problem = "the request is not a JSON object", false;
    ++i;
    Skip_Blanks(s, i);
    if (i < s.size() && s[i] == '}') return true;
    // Each pass takes one key with its value. A comma leads to another pass, which must begin with
    // a key, so {"b":1,} is refused with "a key is not a string".
    while (i < s.size()) {
        std::string key;
        Skip_Blanks(s, i);
        if (!Read_String(s, i, key)) return problem = "a key is not a string", false;
        Skip_Blanks(s, i);
        if (i >= s.size() || s[i] != ':') return problem = "no ':' after \"" + key + "\"", false;
        ++i;
        Skip_Blanks(s, i);
        if (i < s.size() && s[i] == '"') {
            std::string text;
            if (!Read_String(s, i, text)) return problem = "the text of \"" + key + "\" does not end", false;
            // A key given twice in the same form keeps its last value. Given once as text and once
            // as a number, it stands in both maps.
            r.texts[key] = text;
        } else if (i < s.size() && s[i] == '[') {
            std::vector<double> list;
            if (!Read_List(s, i, list)) return problem = "the list of \"" + key + "\" is not a list of numbers", false;
            r.lists[key] = std::move(list);
        } else if (s.substr(i, 4) == "true") {
            r.numbers[key] = 1.0;
            i += 4;
        } else if (s.substr(i, 5) == "false") {
            r.numbers[key] = 0.0;
            i += 5;
        } else {
            double v = 0.0;
            if (!Read_Number(s, i, v)) return problem = "the value of \"" + key + "\" is not a number", false;
            r.numbers[key] = v;
        }
        Skip_Blanks(s, i);
        if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
        }
        if (i < s.size() && s[i] == '}') return true;
        return problem = "no ',' or '}' after \"" + key + "\"", false;
    }
    return problem = "the object does not end", false;
}

// The fallback is used only when the key is missing from numbers; a 0 that was given is returned
// as 0.
double Number(const Request& r, std::string_view key, double otherwise) {
    const auto it = r.numbers.find(key);
    return it == r.numbers.end() ? otherwise : it->second;
}

// The criterion's name padded to the 8 characters of the dispatch table.
std::string Name8(std::string name) {
    // A name of 4 characters gets 4 blanks. A longer one is not cut, so it cannot turn into
    // another criterion's name.
    if (name.size() < 8) name.resize(8, ' ');
    return name;
}

// None gives a null pointer, which Answer takes as the sign to write a null error and fill in the
// points. Several codes share one wording: the text names the input at fault, not the criterion
// that refused it.
const char* Error_Name(korva::PY_Error e) {
    switch (e) {
        case korva::PY_Error::None: return nullptr;
        case korva::PY_Error::Pile_Width: return "pile width";
        case korva::PY_Error::Unit_Weight: return "effective unit weight";
        case korva::PY_Error::J_Factor: return "J factor";
        case korva::PY_Error::Soft_Clay_Cohesion: return "cohesion";
        case korva::PY_Error::Soft_Clay_J_Cohesion: return "cohesion";
        case korva::PY_Error::Soft_Clay_No_Epsilon50: return "no default epsilon_50";
        case korva::PY_Error::Soft_Clay_J_No_Epsilon50: return "no default epsilon_50";
        case korva::PY_Error::Soft_Clay_Modulus_NaN: return "modulus not a number";
        case korva::PY_Error::Soft_Clay_J_Modulus_NaN: return "modulus not a number";
        case korva::PY_Error::Stiff_Clay_Free_Water_Cohesion: return "cohesion";
        case korva::PY_Error::Stiff_Clay_No_Free_Water_Cohesion: return "cohesion";
        case korva::PY_Error::Stiff_Clay_k_Cohesion: return "cohesion";
        case korva::PY_Error::Clay_Subgrade_Modulus: return "subgrade modulus k";
        case korva::PY_Error::Clay_Epsilon50: return "epsilon_50";
        case korva::PY_Error::Cemented_Silt_Cohesion: return "cohesion";
        case korva::PY_Error::Cemented_Silt_Friction_Angle: return "friction angle";
        case korva::PY_Error::Cemented_Silt_Slope_Above_Friction_Angle: return "slope steeper than the friction angle";
        case korva::PY_Error::Cemented_Silt_Slope_At_Friction_Angle: return "slope equal to the friction angle";
        case korva::PY_Error::Cemented_Silt_No_Shape: return "no curve shape";
        case korva::PY_Error::Friction_Angle: return "friction angle";
        case korva::PY_Error::Subgrade_Modulus: return "subgrade modulus k";
        case korva::PY_Error::Sand_No_Default_k: return "no default k in generic units";
        case korva::PY_Error::Reese_Sand_Zero_Friction_Angle: return "friction angle";
        case korva::PY_Error::Reese_Sand_Slope: return "slope steeper than the friction angle";
        case korva::PY_Error::Reese_Sand_Modulus_NaN: return "modulus not a number";
        case korva::PY_Error::API_Sand_Zero_Friction_Angle: return "friction angle";
        case korva::PY_Error::API_Sand_Slope: return "slope steeper than the friction angle";
        case korva::PY_Error::Y_Multiplier: return "y-multiplier";
        case korva::PY_Error::Weak_Rock_Strength: return "compressive strength";
        case korva::PY_Error::Weak_Rock_Strength_Below_Top: return "compressive strength";
        case korva::PY_Error::Weak_Rock_Krm: return "k_rm";
        case korva::PY_Error::Weak_Rock_Modulus: return "initial modulus of rock Eir";
        case korva::PY_Error::Weak_Rock_Yrm: return "y_rm";
        case korva::PY_Error::Vuggy_Limestone_Strength: return "uniaxial compressive strength";
        case korva::PY_Error::Massive_Rock_Strength: return "uniaxial compressive strength of intact rock";
        case korva::PY_Error::Massive_Rock_Poisson_Depth: return "depth outside the layer";
        case korva::PY_Error::Massive_Rock_Poisson_Range: return "layer without thickness";
        case korva::PY_Error::Massive_Rock_Poisson_Low: return "Poisson's ratio";
        case korva::PY_Error::Massive_Rock_Poisson_High: return "Poisson's ratio";
        case korva::PY_Error::Massive_Rock_Modulus_Depth: return "depth outside the layer";
        case korva::PY_Error::Massive_Rock_Modulus_Range: return "layer without thickness";
        case korva::PY_Error::Massive_Rock_Modulus_Negative: return "rock mass modulus";
        case korva::PY_Error::Massive_Rock_No_Modulus: return "no rock modulus";
        case korva::PY_Error::Massive_Rock_Intact_Modulus: return "intact rock modulus";
        case korva::PY_Error::Elastic_Subgrade_Modulus: return "elastic subgrade modulus";
    }
    // Reached only by a value without a case above. As the switch has no default label, compilers
    // that check enum switches can point out an enumerator left out.
    return "error";
}

// Every answer is built here, refusals too, so the keys and their order are always the same. A
// null curve leaves warnings, y and p as empty arrays. A curve with an error keeps its warnings
// but gives no points.
std::string Answer(const std::string& criterion, bool available, const char* error, const korva::PY_Curve* curve) {
    Json_Writer w;
    korva_results::Json_Begin_Object(w, true);
    korva_results::Json_Key(w, "criterion");
    korva_results::Json_String(w, criterion);
    korva_results::Json_Key(w, "available");
    korva_results::Json_Bool(w, available);
    korva_results::Json_Key(w, "error");
    if (error != nullptr)
        korva_results::Json_String(w, error);
    else
        korva_results::Json_Null(w);
    korva_results::Json_Key(w, "warnings");
    korva_results::Json_Begin_Array(w, true);
    // Warnings are counted from 1, as are the points below, and do not depend on the error.
    if (curve != nullptr)
        for (int n = 1; n <= curve->status.num_warnings; ++n) korva_results::Json_Integer(w, curve->status.warnings(n));
    korva_results::Json_End_Array(w);
    for (const char* column : {"y", "p"}) {
        korva_results::Json_Key(w, column);
        korva_results::Json_Begin_Array(w, true);
        // Both conditions matter: a refused request has no curve at all, while a computed one may
        // carry an error, and its points are then held back.
        if (curve != nullptr && error == nullptr)
            for (int j = 1; j <= curve->num_points; ++j)
                korva_results::Json_Number(w, column[0] == 'y' ? curve->y(j) : curve->p(j));
        korva_results::Json_End_Array(w);
    }
    korva_results::Json_End_Object(w);
    return w.out;
}

}  // namespace

// Reads the request, fills in the site and the parameters with defaults for what is missing, then
// asks py_curve for the curve. Every failure comes back as an answer text with available false.
// The order of the assignments counts, since several defaults are taken from values set further
// up.
std::string Answer_PY_Curve_Request(std::string_view text) {
    Request r;
    std::string problem;
    if (!Read_Request(text, r, problem)) return Answer("", false, problem.c_str(), nullptr);
    const auto name = r.texts.find("criterion");
    if (name == r.texts.end()) return Answer("", false, "no criterion", nullptr);
    const std::string criterion = name->second;
    // Angles come in degrees and are handed on in radians: 30 becomes about 0.5236.
    constexpr double kDegrees = 3.141592653589793 / 180.0;
    korva::PY_Site site;
    site.layer = 1;
    site.point = site.first_point = 1;
    // Only the exact text "SI" gives 2; a missing or different text gives 1. The count test comes
    // first because at throws on a missing key.
    site.units = r.texts.count("units") && r.texts.at("units") == "SI" ? 2 : 1;
    // One depth fills all three fields, and the defaults of rock_depth and layer_bottom below
    // start from it.
    site.xv = site.x = site.z0 = Number(r, "depth", 0.0);
    site.b = Number(r, "b", 0.0);
    site.gamma = Number(r, "gamma", 0.0);
    site.pm = Number(r, "pm", 1.0);
    site.ym = Number(r, "ym", 1.0);
    site.ground_slope = Number(r, "ground_slope", 0.0) * kDegrees;
    site.pile_batter = Number(r, "pile_batter", 0.0) * kDegrees;
    // Taken after both angles are in radians: a slope of 10 degrees with a batter of 4 gives 6
    // degrees, about 0.1047.
    site.net_slope = site.ground_slope - site.pile_batter;
    site.direction = Number(r, "direction", 1.0);
    site.cyclic = Number(r, "cyclic", 0.0) != 0.0;
    // Needs cyclic set just above: without a count, cyclic loading takes 2 cycles and static
    // loading 1.
    site.cycles = Number(r, "cycles", site.cyclic ? 2.0 : 1.0);
    korva::PY_Parameters parameters;
    parameters.c = Number(r, "c", 0.0);
    // "eps50" is the older name of E50, still taken.
    parameters.eps50 = Number(r, "E50", Number(r, "eps50", 0.0));
    parameters.J = Number(r, "J", 0.5);
    parameters.phi = Number(r, "phi", 0.0);
    parameters.k = Number(r, "k", 0.0);
    // A k that is missing, zero or negative counts as not given.
    parameters.k_defaulted = parameters.k <= 0.0;
    parameters.residual_strength = Number(r, "residual_strength", 0.0);
    parameters.blow_count = Number(r, "N", 0.0);
    // The clays, cemented silt, loess and residual soil.
    parameters.c_average = Number(r, "c_average", parameters.c);
    parameters.qc = Number(r, "qc", 0.0);
    const double field_test = Number(r, "field_test", 0.0);
    // The range is tested before the cast, as converting a double that does not fit an int is
    // undefined. Within it the fraction is cut, 2.7 giving 2; outside it, or for a value that is
    // not a number, the result is 0.
    parameters.field_test = field_test >= 1.0 && field_test <= 4.0 ? static_cast<int>(field_test) : 0;
    parameters.field_value = Number(r, "field_value", 0.0);
    // The rock and subgrade criteria. A uniform layer's values do not depend
    // on where its bottom lies, as long as it lies below the curve.
    site.layer_top = Number(r, "layer_top", 0.0);
    // Shares the field with "c" and wins over it: with c 2 and qu 5 the field holds 5, and without
    // qu it stays 2.
    parameters.c = Number(r, "qu", parameters.c);
    parameters.RQD = Number(r, "RQD", 0.0);
    parameters.Eir = Number(r, "Eir", 0.0);
    parameters.krm = Number(r, "krm", 0.0);
    // Without a value of its own, the distance below the layer's top: depth 12 with layer_top 4
    // gives 8.
    parameters.rock_depth = Number(r, "rock_depth", site.xv - site.layer_top);
    parameters.EI = Number(r, "EI", 0.0);
    parameters.sigci = Number(r, "sigci", 0.0);
    parameters.top_point_depth = site.layer_top;
    // The default lies one unit of length below the curve, 13 for a depth of 12, so the layer has
    // thickness even when the depth is its top.
    parameters.bottom_point_depth = Number(r, "layer_bottom", site.xv + 1.0);
    parameters.nu_top = parameters.nu_bottom = Number(r, "nu", 0.0);
    parameters.mi = Number(r, "mi", 0.0);
    parameters.GSI = Number(r, "GSI", 0.0);
    parameters.Ei = Number(r, "Ei", 0.0);
    parameters.Em_top = parameters.Em_bottom = Number(r, "Em", 0.0);
    parameters.socket_stress = Number(r, "socket_stress", 0.0);
    parameters.rock_top_stress = Number(r, "rock_top_stress", 0.0);
    // The same key as parameters.k above; it fills both, and the criterion decides which of them
    // is used.
    parameters.k_top = parameters.k_bottom = Number(r, "k", 0.0);
    // Hybrid liquefied sand: a residual strength not given comes from the
    // blow count, as in a layer that gives none.
    if (!r.numbers.count("residual_strength") && r.numbers.count("N")) {
        // The test is on the key, not the value, so a residual_strength of 0 that was given stays
        // 0 and no estimate is made.
        parameters.residual_from_blow_count = true;
        parameters.residual_strength = korva::Residual_Strength_From_Blow_Count(parameters.blow_count, site.units == 1);
    }
    // User-input curves: one curve, y and p, stands at the layer's top and
    // bottom alike.
    const auto user_y = r.lists.find("y");
    const auto user_p = r.lists.find("p");
    if (user_y != r.lists.end() || user_p != r.lists.end()) {
        // The end tests stand first so that the sizes are read only when both lists are there. One
        // list alone is refused.
        if (user_y == r.lists.end() || user_p == r.lists.end() || user_y->second.size() != user_p->second.size())
            return Answer(criterion, false, "a user curve needs y and p of the same length", nullptr);
        // As many points as the input format gives a user-input curve.
        if (user_y->second.size() > static_cast<std::size_t>(korva::kMaxUserPYPoints))
            return Answer(criterion, false, "a user curve has at most 50 points", nullptr);
        korva::User_PY_Points points;
        // The points only borrow the lists' memory, so r must stay alive and unchanged until
        // py_curve has returned.
        points.y = user_y->second.data();
        points.p = user_p->second.data();
        points.count = static_cast<int>(user_y->second.size());
        parameters.user_top = parameters.user_bottom = points;
        parameters.curve_top_depth = parameters.top_point_depth;
        parameters.curve_bottom_depth = parameters.bottom_point_depth;
    }
    korva::PY_Curve curve;
    // False means the criterion gave no curve at all. A criterion that ran but rejected an input
    // returns true with an error in its status, so that answer says available true and names the
    // error.
    if (!korva::py_curve(Name8(criterion), parameters, site, curve))
        return Answer(criterion, false, "not available", nullptr);
    return Answer(criterion, true, Error_Name(curve.status.error), &curve);
}
