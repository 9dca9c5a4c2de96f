#include "results/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/number_conversion.h"

namespace korva_results {

namespace {

// Every power of ten up to 10^22 is exact in a double.
constexpr double kPowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr int kDigits = 12;

constexpr double kNegativePowers[23] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                        1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                        1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};

// The decimal exponent of a positive normal value, 10^e <= a < 10^(e+1),
// from its binary exponent: floor(b log10 2) is e or one below it. Off by
// one next to a negative power of ten, which costs only the fast path.
int Decimal_Exponent(double a) {
    const int b = static_cast<int>((korva::Bits_Of(a) >> 52) & 0x7FF) - 1023;
    int e = (b * 78913) >> 18;
    const int next = e + 1;
    if (next >= 0 && next <= 22 ? a >= kPowers[next] : next < 0 && next >= -22 && a >= kNegativePowers[-next]) ++e;
    return e;
}

// The value as m x 10^-p with m of at most `digits` digits (up to fifteen),
// when that decimal reads back as exactly this double: both m and 10^|p| are
// exact, so one division (or product) rounds correctly, as reading the text
// would.
bool Short_Decimal(double a, int digits, std::uint64_t& m, int& p) {
    p = digits - 1 - Decimal_Exponent(a);
    if (p > 22 || p < -22) return false;
    const double scaled = p >= 0 ? a * kPowers[p] : a / kPowers[-p];
    m = static_cast<std::uint64_t>(scaled + 0.5);
    const double back = p >= 0 ? static_cast<double>(m) / kPowers[p] : static_cast<double>(m) * kPowers[-p];
    return back == a;
}

}  // namespace

namespace {

// The text of Append_Shortest into `text`, which has room for 64
// characters; returns its length.
std::size_t Shortest_Text(char* text, double value) {
    const double a = std::fabs(value);
    std::uint64_t m = 0;
    int p = 0;
    if (a == 0.0) {
        text[0] = '0';
        return 1;
    }
    constexpr std::size_t kRoom = 64;
    char* end = text;
    // The file's values have eight digits; values worked out from them
    // (inches to feet) twelve; anything else the standard way.
    if (!(a >= 1e-200 && a < 1e200) || (!Short_Decimal(a, 8, m, p) && !Short_Decimal(a, 15, m, p))) {
        end = korva::To_Chars_Shortest(text, text + kRoom, value).ptr;
        return static_cast<std::size_t>(end - text);
    }
    // Distinct decimals of up to fifteen digits are distinct doubles, so the
    // digits without their trailing zeros are the shortest that read back.
    while (m % 100 == 0) {
        m /= 100;
        p -= 2;
    }
    if (m % 10 == 0) {
        m /= 10;
        --p;
    }
    // The digits, two at a time, end at digits + 24; sixteen bytes are
    // copied at a time whatever their count (at most sixteen), the rest of
    // the buffer giving room.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[40];
    std::memset(digits + 24, '0', 16);  // read, never written out, by the 16-byte copies
    char* first = digits + 24;
    std::uint64_t n = m;
    while (n >= 100) {
        first -= 2;
        std::memcpy(first, kPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10) {
        first -= 2;
        std::memcpy(first, kPairs + 2 * n, 2);
    } else {
        *--first = static_cast<char>('0' + n);
    }
    const int k = static_cast<int>(digits + 24 - first);
    const int point = k - p;  // the point falls after this many digits
    if (value < 0) *end++ = '-';
    if (point >= k && point <= 21) {
        std::memcpy(end, first, 16);
        end += k;
        for (int i = k; i < point; ++i) *end++ = '0';
    } else if (point > 0 && point < k) {
        std::memcpy(end, first, 16);
        end += point;
        *end++ = '.';
        std::memcpy(end, first + point, 16);
        end += k - point;
    } else if (point <= 0 && point > -6) {
        *end++ = '0';
        *end++ = '.';
        for (int i = point; i < 0; ++i) *end++ = '0';
        std::memcpy(end, first, 16);
        end += k;
    } else {
        *end++ = first[0];
        if (k > 1) {
            *end++ = '.';
            std::memcpy(end, first + 1, 16);
            end += k - 1;
        }
        *end++ = 'e';
        end = std::to_chars(end, text + kRoom, point - 1).ptr;
    }
    return static_cast<std::size_t>(end - text);
}

}  // namespace

void Append_Shortest(std::string& out, double value) {
    char text[64];
    out.append(text, Shortest_Text(text, value));
}

void Append_Shortest_Kept(std::string& out, double value, std::size_t row, Kept_Number_Texts& kept) {
    if (!std::isfinite(value)) return Append_Shortest(out, value);
    if (row >= kept.size()) kept.resize(row + 1);
    Kept_Number_Text& k = kept[row];
    // The same bits, not equal values: 0 and -0 are different numbers here.
    const std::uint64_t bits = Bits_Of(value);
    if (k.bits != bits) {
        char text[64];
        const std::size_t length = Shortest_Text(text, value);
        if (length > sizeof k.text) {
            out.append(text, length);
            return;
        }
        std::memcpy(k.text, text, length);
        k.length = static_cast<unsigned char>(length);
        k.bits = bits;
    }
    out.append(k.text, k.length);
}

bool Read_Short_Decimal(std::string_view text, char decimal, double& value) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::uint64_t m = 0;
    int digits = 0, scale = 0;
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            any = true;
            if (m == 0 && c == '0') {
                if (point) --scale;
                continue;
            }
            if (++digits > 15) return false;
            m = m * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) --scale;
        } else if (c == decimal && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) return false;
    if (i < text.size()) {
        // "E+05", "e-7", or Fortran's "+100" of a three-digit exponent.
        if (text[i] == 'E' || text[i] == 'e') ++i;
        if (i >= text.size()) return false;
        const bool minus = text[i] == '-';
        if (text[i] != '-' && text[i] != '+' && (text[i] < '0' || text[i] > '9')) return false;
        if (text[i] == '-' || text[i] == '+') ++i;
        if (i >= text.size() || text.size() - i > 4) return false;
        int exponent = 0;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            exponent = exponent * 10 + (text[i] - '0');
        }
        scale += minus ? -exponent : exponent;
    }
    if (m == 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    // An exact integer times or over an exact power of ten rounds once,
    // correctly, as reading the text does.
    if (scale > 22 || scale < -22) return false;
    const double v = scale >= 0 ? static_cast<double>(m) * kPowers[scale] : static_cast<double>(m) / kPowers[-scale];
    value = negative ? -v : v;
    return true;
}

double Nearest_Twelve_Digit_Decimal(double value) {
    if (!std::isfinite(value) || value == 0.0) return value;
    const double a = std::fabs(value);
    if (!(a >= 1e-200 && a < 1e200)) return value;
    const int p = kDigits - 1 - Decimal_Exponent(a);
    if (p > 22 || p < -22) return value;
    const double scaled = std::nearbyint(p >= 0 ? a * kPowers[p] : a / kPowers[-p]);
    const double rounded = p >= 0 ? scaled / kPowers[p] : scaled * kPowers[-p];
    return value < 0 ? -rounded : rounded;
}

}  // namespace korva_results
