// The units and digits of the results page. The engine writes deflections
// of an SI run in metres and moments of a US run in inch-pounds; an engineer
// reads millimetres, kips and kip-feet. The page shows every quantity of a
// kind in one such unit, to four significant digits, and can switch back to
// the run's own units; the JSON and CSV results keep the run's units and
// every digit.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "common/maths.h"
#include "results/page/html_page.h"
#include "results/page/html_text.h"
#include "results/text/number_text.h"

namespace korva_results {

namespace {

bool Is_Deflection(std::string_view column) {
    return column == "y" || column.find("deflection") != std::string_view::npos;
}

}  // namespace

Shown_Unit Shown_Unit_Of(const Run_Results& r, std::string_view column, const std::string& unit) {
    if (r.units.code == 2) {
        // Depths and lengths stay in metres; deflections, a few millimetres, do not.
        if (unit == "m" && Is_Deflection(column)) return {"mm", 1000.0};
        return {unit, 1.0};
    }
    if (r.units.code != 1) return {unit, 1.0};
    // Kips and kip-feet throughout: the pile results are in pounds and
    // inch-pounds, the section tables in kips and inch-kips.
    if (unit == "in-lb") return {"kip-ft", 1.0 / 12000.0};
    if (unit == "in-kip") return {"kip-ft", 1.0 / 12.0};
    if (unit == "lb") return {"kip", 1e-3};
    if (unit == "lb/in") return {"kip/in", 1e-3};
    if (unit == "lb-in^2") return {"kip-in^2", 1e-3};
    if (unit == "in-lb/rad") return {"kip-ft/rad", 1.0 / 12000.0};
    if (unit == "lb/rad") return {"kip/rad", 1e-3};
    if (unit == "in-lb/in") return {"kip-ft/in", 1.0 / 12000.0};
    if (unit == "psi" && column.find("stress") != std::string_view::npos) return {"ksi", 1e-3};
    return {unit, 1.0};
}

bool Is_Round_Off(double shown, double largest) {
    return std::fabs(shown) < 1e-12 || std::fabs(shown) <= 1e-10 * largest;
}

void Append_Shown(std::string& out, double v) {
    if (!std::isfinite(v)) return;
    const double a = std::fabs(v);
    if (a == 0.0) {
        out += '0';
        return;
    }
    char text[48];
    if (a >= 1e-3 && a < 1e6) {
        // Four significant digits as a whole number and a place for the
        // point, written without printf: a large page shows some hundred
        // thousand numbers.
        static const double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
        // The decade by comparison, not by a logarithm: a value just below a
        // power of ten rounds to the same four digits either way.
        static const double kDecades[] = {1e-2, 1e-1, 1, 1e1, 1e2, 1e3, 1e4, 1e5};
        int exponent = -3;
        while (exponent < 5 && a >= kDecades[exponent + 3]) ++exponent;
        int decimals = std::max(0, 3 - exponent);
        long long digits = exponent > 3 ? Nearest_Integer(a / kPowers[exponent - 3]) *
                                              static_cast<long long>(kPowers[exponent - 3])
                                        : Nearest_Integer(a * kPowers[decimals]);
        // Trailing zeros of the fraction go.
        while (decimals > 0 && digits % 10 == 0) {
            digits /= 10;
            --decimals;
        }
        if (digits == 0) {
            out += '0';
            return;
        }
        char* end = std::to_chars(text, text + sizeof text, digits).ptr;
        const std::size_t length = static_cast<std::size_t>(end - text);
        const std::size_t places = static_cast<std::size_t>(decimals);
        // Put together here and appended once.
        char shown[64];
        char* at = shown;
        if (v < 0) *at++ = '-';
        if (places == 0) {
            std::memcpy(at, text, length);
            at += length;
        } else if (length <= places) {
            *at++ = '0';
            *at++ = '.';
            for (std::size_t i = length; i < places; ++i) *at++ = '0';
            std::memcpy(at, text, length);
            at += length;
        } else {
            std::memcpy(at, text, length - places);
            at += length - places;
            *at++ = '.';
            std::memcpy(at, text + length - places, places);
            at += places;
        }
        out.append(shown, static_cast<std::size_t>(at - shown));
        return;
    }
    // "1.235e6", "2.5e-5": four digits and the power of ten.
    int exponent = static_cast<int>(std::floor(korva::log10(a)));
    long long digits = Nearest_Integer(a / korva::pow(10.0, exponent - 3));
    if (digits >= 10000) {
        digits = Nearest_Integer(static_cast<double>(digits) / 10.0);
        ++exponent;
    }
    int decimals = 3;
    while (decimals > 0 && digits % 10 == 0) {
        digits /= 10;
        --decimals;
    }
    char* end = std::to_chars(text, text + sizeof text, digits).ptr;
    char shown[64];
    char* at = shown;
    if (v < 0) *at++ = '-';
    *at++ = text[0];
    if (decimals > 0) {
        *at++ = '.';
        std::memcpy(at, text + 1, static_cast<std::size_t>(end - text - 1));
        at += end - text - 1;
    }
    *at++ = 'e';
    at = std::to_chars(at, shown + sizeof shown, exponent).ptr;
    out.append(shown, static_cast<std::size_t>(at - shown));
}

std::string Shown_Text(double v) {
    std::string out;
    Append_Shown(out, v);
    return out;
}

std::string Quantity_Html(const Run_Results& r, double value, const std::string& unit, std::string_view kind) {
    if (!std::isfinite(value)) return "";
    const Shown_Unit s = Shown_Unit_Of(r, kind, unit);
    std::string shown = Shown_Text(Is_Round_Off(value * s.factor, 0.0) ? 0.0 : value * s.factor);
    if (!s.unit.empty()) shown += " " + Html_Escaped(Unit_Text(s.unit));
    if (s.factor == 1.0) return shown;
    std::string run = Shown_Text(Is_Round_Off(value, 0.0) ? 0.0 : value);
    if (!unit.empty()) run += " " + Html_Escaped(Unit_Text(unit));
    return "<span class=\"eng\">" + shown + "</span><span class=\"as-run\">" + run + "</span>";
}

std::string Quantity_Words(const Run_Results& r, double value, const std::string& unit, std::string_view kind) {
    if (!std::isfinite(value)) return "";
    const Shown_Unit s = Shown_Unit_Of(r, kind, unit);
    std::string shown = Shown_Text(Is_Round_Off(value * s.factor, 0.0) ? 0.0 : value * s.factor);
    if (!s.unit.empty()) shown += " " + Unit_Text(s.unit);
    return shown;
}

void Append_Unit_Heading(std::string& out, const Run_Results& r, std::string_view name, std::string_view column,
                         const std::string& unit) {
    const Shown_Unit s = Shown_Unit_Of(r, column, unit);
    Append_Html_Escaped(out, name);
    const std::string page_unit = Page_Unit(r, s.unit);
    if (page_unit.empty()) return;
    out += " <span class=\"unit";
    if (s.factor != 1.0) out += " eng";
    out += "\">(";
    Append_Html_Escaped(out, Unit_Text(page_unit));
    out += ")</span>";
    if (s.factor == 1.0) return;
    out += "<span class=\"unit as-run\"> (";
    Append_Html_Escaped(out, Unit_Text(unit));
    out += ")</span>";
}

}  // namespace korva_results
