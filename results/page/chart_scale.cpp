/*
 * Turns a data range and a wished number of ticks into an axis ready to draw. Scale_For settles
 * the range first, because the step follows from its span, then widens it, places the ticks and
 * divides their labels by a power of ten. Power_Of_Ten_Text writes that power, so it must be given
 * the exponent of the same scale.
 */
#include "results/page/chart_scale.h"
#include "common/maths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korva_results {

namespace {

// A span of 37 with 5 ticks gives 7.4, which rounds to a step of 10. The span must be above zero
// for the logarithm.
double Nice_Step(double span, int tick_count) {
    const double raw = span / std::max(tick_count, 1);
    const double magnitude = korva::pow(10.0, std::floor(korva::log10(raw)));
    const double f = raw / magnitude;
    return (f < 1.5 ? 1.0 : f < 3.0 ? 2.0 : f < 7.0 ? 5.0 : 10.0) * magnitude;
}

// Decimals that a label of this step needs: 0.25 needs two.
int Decimals_For(double step) {
    int d = 0;
    double scaled = step;
    while (d < 12 && std::fabs(scaled - std::round(scaled)) > 1e-6 * std::max(1.0, std::fabs(scaled))) {
        scaled *= 10.0;
        ++d;
    }
    return d;
}

std::string Label(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    bool zero = true;
    for (char c : out)
        if (c >= '1' && c <= '9') zero = false;
    // A small negative value can round to "-0.0"; it is shown as a plain zero.
    if (zero) return "0";
    if (out[0] == '-') out.replace(0, 1, "\xE2\x88\x92");  // a true minus sign
    return out;
}

}  // namespace

Axis_Scale Scale_For(double low, double high, int tick_count, bool include_zero, bool exact) {
    Axis_Scale s;
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0.0;
        high = 1.0;
    }
    if (include_zero) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    // A range without width would give no step: 50 to 50 becomes 45 to 55, and 0 to 0 becomes -1
    // to 1.
    if (high - low <= 1e-12 * std::max(std::fabs(low), std::fabs(high)) || high <= low) {
        const double pad = low == 0.0 ? 1.0 : 0.1 * std::fabs(low);
        low -= pad;
        high += pad;
        exact = false;
    }
    const double step = Nice_Step(high - low, tick_count);
    if (!exact) {
        // Whole ticks, and a point that lies on the edge of the range moved
        // off it by one more, so that its marker shows whole; zero stays
        // on the edge, where an axis from the origin puts it.
        const double data_low = low, data_high = high;
        // The slack of 1e-9 keeps rounding noise from adding a whole step.
        low = std::floor(low / step + 1e-9) * step;
        high = std::ceil(high / step - 1e-9) * step;
        if (data_low != 0.0 && data_low - low < 0.02 * (high - low)) low -= step;
        if (data_high != 0.0 && high - data_high < 0.02 * (high - low)) high += step;
    }
    s.low = low;
    s.high = high;
    const double first = std::ceil(low / step - 1e-9) * step;
    for (int k = 0; k < 1000; ++k) {
        double t = first + k * step;
        if (t > high + 1e-9 * step) break;
        if (std::fabs(t) < 1e-9 * step) t = 0.0;
        s.ticks.push_back(t);
    }
    double largest = 0.0;
    for (double t : s.ticks) largest = std::max(largest, std::fabs(t));
    // A largest tick of 25,000 gives exponent 3 and the label 25; 0.005 gives -3 and 5.
    if (largest >= 1e4 || (largest > 0.0 && largest < 1e-2))
        s.exponent = 3 * static_cast<int>(std::floor(korva::log10(largest) / 3.0));
    const double unit = korva::pow(10.0, s.exponent);
    const int decimals = Decimals_For(step / unit);
    for (double t : s.ticks) s.labels.push_back(Label(t / unit, decimals));
    return s;
}

std::string Power_Of_Ten_Text(int exponent) {
    static const char* const kDigits[] = {"\xE2\x81\xB0", "\xC2\xB9",     "\xC2\xB2",     "\xC2\xB3",
                                          "\xE2\x81\xB4", "\xE2\x81\xB5", "\xE2\x81\xB6", "\xE2\x81\xB7",
                                          "\xE2\x81\xB8", "\xE2\x81\xB9"};
    std::string out = "10";
    if (exponent < 0) out += "\xE2\x81\xBB";  // superscript minus
    const std::string digits = std::to_string(std::abs(exponent));
    for (char c : digits) out += kDigits[c - '0'];
    return out;
}

}  // namespace korva_results
