#include "common/fortran_format.h"
#include "common/maths.h"
#include "common/number_conversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace korva {

namespace {

// Digits generated beyond the rounding position. A double that lies near a
// rounding tie is at least one unit in its last place away from it, which is
// never smaller than 10^-17 relative to the digit rounded; 25 guard digits
// therefore show every remainder exactly enough to round correctly.
constexpr int kGuardDigits = 25;

// Text written in a real field whose value is not a number. Fields of 12 and
// more characters show the whole word right-aligned; narrower fields show
// "NaN" right-aligned; fields below 3 characters are filled with asterisks.
constexpr const char* kNaNWord = "Not-a-Number";
constexpr const char* kNaNShort = "NaN";

// Work texts reused from call to call: a formatted field then costs no
// allocation beyond the field itself. The engine runs on one thread. They are
// made on first use because other files' globals are formatted while the
// program starts, possibly before this file's globals exist.
std::string& Scratch(int which) {
    static std::string texts[2];
    return texts[which];
}
std::string& digit_scratch() { return Scratch(0); }
std::string& text_scratch() { return Scratch(1); }

std::string Asterisks(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

std::string Not_A_Number_Field(int w) {
    if (w <= 0) return std::string();
    if (w >= 12) return Format_A(kNaNWord, w);
    if (w >= 3) return Format_A(kNaNShort, w);
    return Asterisks(w);
}

// Exact decimal digits of |value| in fixed form with `decimals` digits after
// the point (rounded far beyond the field's last digit), written into `out`.
void Fixed_Digits(double magnitude, int decimals, std::string& out) {
    // A double has at most 309 integer digits.
    out.resize(static_cast<std::size_t>(decimals) + 330);
    auto result = To_Chars_Fixed(out.data(), out.data() + out.size(), magnitude, decimals);
    out.resize(static_cast<std::size_t>(result.ptr - out.data()));
}

// Adds one unit at the last digit of a string of decimal digits (a point may
// stand among them); returns true when the carry ran out of the leftmost digit.
bool Increment_Digits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

bool All_Zero_Digits(const std::string& digits) {
    for (char c : digits)
        if (c != '0' && c != '.' && c != ',') return false;
    return true;
}

// Exponent part of E and ES fields: "E+dd", or "+ddd" beyond 99, written
// over the four characters at `out`.
void Write_Exponent(char* out, int exponent) {
    const char sign = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude <= 99) {
        out[0] = 'E';
        out[1] = sign;
        out[2] = static_cast<char>('0' + magnitude / 10);
        out[3] = static_cast<char>('0' + magnitude % 10);
    } else {
        out[0] = sign;
        out[1] = static_cast<char>('0' + magnitude / 100);
        out[2] = static_cast<char>('0' + (magnitude / 10) % 10);
        out[3] = static_cast<char>('0' + magnitude % 10);
    }
}

void Append_Exponent(std::string& out, int exponent) {
    out.append(4, ' ');
    Write_Exponent(out.data() + out.size() - 4, exponent);
}

// Decimal exponent after the "e" of a scientific text.
int Exponent_After(const std::string& text, std::size_t e_pos) {
    std::size_t i = e_pos + 1;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    int exponent = 0;
    for (; i < text.size(); ++i) exponent = exponent * 10 + (text[i] - '0');
    return negative ? -exponent : exponent;
}

// Rounds |value| to `significant` digits from an expansion carrying `guard`
// more digits. The expansion is itself rounded at its last digit, so a tail
// that lies next to a tie cannot tell the way: then, when `may_decline`, it
// returns false without deciding. Otherwise it leaves the digits and the
// exponent as Significant_Digits describes.
bool Round_With_Guard_Digits(double magnitude, int significant, int guard, bool may_decline, std::string& digits,
                             int& exponent) {
    std::string& text = text_scratch();
    text.resize(static_cast<std::size_t>(significant + guard) + 16);
    auto result = To_Chars_Scientific(text.data(), text.data() + text.size(), magnitude, significant - 1 + guard);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    // text: d.ddddd...e[+-]xx; the digit before the point, then the others.
    const std::size_t e_pos = text.find('e');
    auto digit_at = [&](int k) { return text[k == 0 ? 0 : static_cast<std::size_t>(k) + 1]; };
    if (may_decline) {
        int tail = 0;  // the first three guard digits
        for (int k = significant; k < significant + 3; ++k) tail = tail * 10 + (digit_at(k) - '0');
        if (tail >= 499 && tail <= 501) return false;
    }
    exponent = Exponent_After(text, e_pos);
    for (int k = 0; k < significant; ++k) digits[static_cast<std::size_t>(k)] = digit_at(k);
    if (digit_at(significant) >= '5' && Increment_Digits(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
    return true;
}

// 10^k for k = 0..22: every one is exact in a double.
constexpr double kExactPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
// Below 10^9 the scaled value is exact enough (see below).
constexpr int kMaxScaledDigits = 9;

// The scaled value q (below 10^9) rounded half away from zero to a whole
// number, or false next to a tie, where the one rounding of the scaling might
// have decided the way.
bool Round_Scaled(double q, std::uint32_t& kept) {
    kept = static_cast<std::uint32_t>(q);
    const double tail = q - static_cast<double>(kept);
    if (tail > 0.499 && tail < 0.501) return false;
    if (tail > 0.5) ++kept;
    return true;
}

// Fields of up to 9 significant digits, the common ones, without generating
// any digit text. |value| times (or over) an exact power of ten is one
// rounding away from the exact scaled value: below 10^9 < 2^30 that is at most
// 2^-24, about 6e-8 of a unit in the last digit kept, far inside the 1e-3 kept
// clear of a tie. The integer part then cannot differ from the exact one in a
// way that changes the rounded digits: a scaled value that slips across an
// integer carries a tail next to 0 or 1, which rounds the same both ways.
// Returns false, without deciding, next to a tie, for longer fields, for
// subnormal values, where the scale needs an inexact power, and where the
// decimal exponent does not settle (a value next to a power of ten).
bool Round_From_Scaled(double magnitude, int significant, char* digits, int& exponent) {
    if (significant > kMaxScaledDigits || magnitude < std::numeric_limits<double>::min()) return false;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0x7FF) return false;
    // The decimal exponent from the binary one b (magnitude = m 2^b with m in
    // [0.5, 1)): log10 of the value lies in [(b - 1) log10 2, b log10 2), so
    // floor((b - 1) log10 2) is the exponent or one below it. 78913 / 2^18
    // gives that floor exactly for every exponent a double has.
    const int binary_exponent = biased - 1022;
    int e = ((binary_exponent - 1) * 78913) >> 18;
    const double low = kExactPowersOfTen[significant - 1], high = kExactPowersOfTen[significant];
    double q = 0.0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = significant - 1 - e;
        if (k > kLargestExactPower || k < -kLargestExactPower) return false;
        q = k >= 0 ? magnitude * kExactPowersOfTen[k] : magnitude / kExactPowersOfTen[-k];
        if (q >= high)
            ++e;
        else if (q < low)
            --e;
        else
            break;
    }
    if (q < low || q >= high) return false;
    std::uint32_t kept = 0;
    if (!Round_Scaled(q, kept)) return false;
    if (static_cast<double>(kept) == high) {
        kept /= 10;
        ++e;
    }
    exponent = e;
    for (int k = significant - 1; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    return true;
}

// Fixed form of |value| with d decimals, rounded half away from zero, as
// "integer digits.decimals" (at least one integer digit), for values whose
// scaled value |value| x 10^d lies below 10^9: as in Round_From_Scaled, the
// one rounding of the scaling cannot change the digits kept clear of a tie.
// False, without deciding, next to a tie and beyond those bounds.
bool Fixed_From_Scaled(double magnitude, int d, std::string& digits) {
    if (d > kLargestExactPower) return false;
    const double q = magnitude * kExactPowersOfTen[d];
    if (!(q < 1e9)) return false;
    std::uint32_t kept = 0;
    if (!Round_Scaled(q, kept)) return false;
    std::uint32_t whole = kept, decimals = 0;
    if (d > 0) {
        // d < 10 here, or the scaled value would not lie below 10^9 unless
        // |value| is so small that every kept digit is a zero.
        const auto scale = d <= 9 ? static_cast<std::uint32_t>(kExactPowersOfTen[d]) : 0u;
        whole = scale != 0 ? kept / scale : 0;
        decimals = scale != 0 ? kept % scale : kept;
    }
    digits.resize(10);  // the most digits a 32-bit whole number has
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr;
    digits.resize(static_cast<std::size_t>(end - digits.data()));
    digits.push_back('.');
    const std::size_t first_decimal = digits.size();
    digits.append(static_cast<std::size_t>(d), '0');
    for (std::size_t k = digits.size(); k > first_decimal && decimals != 0; --k) {
        digits[k - 1] = static_cast<char>('0' + decimals % 10);
        decimals /= 10;
    }
    return true;
}

// The shortest text that reads back as a normal double is the fastest to
// generate and lies within 1.2e-16 of it relative to its first digit, that is
// within 1.2e-4 of a unit in the last digit of a field of up to 12 significant
// digits. Its first three digits beyond the field then settle the rounding
// unless they read 499 to 501; returns false in that case, and for longer
// fields and subnormal values, without deciding.
bool Round_From_Shortest(double magnitude, int significant, std::string& digits, int& exponent) {
    if (significant > 12 || magnitude < std::numeric_limits<double>::min()) return false;
    std::string& text = text_scratch();
    text.resize(32);
    auto result = To_Chars_Shortest_Scientific(text.data(), text.data() + text.size(), magnitude);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    // text: d[.ddd]e[+-]xx, at most 17 digits.
    const std::size_t e_pos = text.find('e');
    const int count = e_pos == 1 ? 1 : static_cast<int>(e_pos) - 1;
    auto digit_at = [&](int k) { return k >= count ? '0' : text[k == 0 ? 0 : static_cast<std::size_t>(k) + 1]; };
    int tail = 0;
    for (int k = significant; k < significant + 3; ++k) tail = tail * 10 + (digit_at(k) - '0');
    if (tail >= 499 && tail <= 501) return false;
    exponent = Exponent_After(text, e_pos);
    for (int k = 0; k < significant; ++k) digits[static_cast<std::size_t>(k)] = digit_at(k);
    if (tail >= 500 && Increment_Digits(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
    return true;
}

// Rounds |value| to `significant` digits, halves away from zero. Leaves the
// digits (no point) in `digits` and the decimal exponent of the first digit
// (value = d.ddd x 10^exponent). Zero gives all zeros and exponent 0.
void Significant_Digits(double magnitude, int significant, std::string& digits, int& exponent) {
    digits.assign(static_cast<std::size_t>(significant), '0');
    exponent = 0;
    if (magnitude == 0.0) return;
    if (Round_From_Scaled(magnitude, significant, digits.data(), exponent)) return;
    if (Round_From_Shortest(magnitude, significant, digits, exponent)) return;
    // Three guard digits settle the rounding unless they read 499 to 501;
    // the long expansion (far slower to generate) is needed only then.
    if (Round_With_Guard_Digits(magnitude, significant, 3, true, digits, exponent)) return;
    Round_With_Guard_Digits(magnitude, significant, kGuardDigits, false, digits, exponent);
}

}  // namespace

std::string Format_F(double value, int w, int d, char decimal) {
    if (w <= 0) return std::string();
    if (std::isnan(value)) return Not_A_Number_Field(w);
    if (d < 0 || d + 1 > w || std::isinf(value)) return Asterisks(w);
    double magnitude = std::fabs(value);
    // The integer part alone would not fit: no need to generate its digits.
    // (10^w is exact in a double up to 10^22, as pow gives it.)
    const double too_wide = w <= kLargestExactPower ? kExactPowersOfTen[w] : korva::pow(10.0, w);
    if (magnitude >= too_wide) return Asterisks(w);

    std::string& digits = digit_scratch();
    if (!Fixed_From_Scaled(magnitude, d, digits)) {
        Fixed_Digits(magnitude, d + kGuardDigits, digits);
        const std::size_t point = digits.find('.');
        const char first_dropped = digits[point + 1 + static_cast<std::size_t>(d)];
        digits.resize(point + 1 + static_cast<std::size_t>(d));
        if (first_dropped >= '5' && Increment_Digits(digits)) digits.insert(digits.begin(), '1');
    }
    std::size_t point = digits.find('.');
    digits[point] = decimal;

    // A field that shows only zeros carries no sign: -0.0 and a small negative
    // value both print as zero.
    bool negative = value < 0.0 && !All_Zero_Digits(digits);
    std::size_t length = digits.size() + (negative ? 1 : 0);
    // The zero before the decimal character is optional and goes first when
    // the field is too narrow (it stays when nothing follows the point).
    if (length > static_cast<std::size_t>(w) && point == 1 && digits[0] == '0' && d > 0) {
        --length;
    }
    if (length > static_cast<std::size_t>(w)) return Asterisks(w);

    std::string field;
    field.reserve(static_cast<std::size_t>(w));
    field.append(static_cast<std::size_t>(w) - length, ' ');
    if (negative) field.push_back('-');
    field.append(digits, digits.size() + (negative ? 1 : 0) - length, std::string::npos);
    return field;
}

std::string Format_ES(double value, int w, int d, char decimal) {
    if (w <= 0) return std::string();
    if (std::isnan(value)) return Not_A_Number_Field(w);
    if (d < 0 || d + 1 > w || std::isinf(value)) return Asterisks(w);

    const bool negative = value < 0.0;  // never rounds to zero: -0.0 has no sign
    // Sign, digit, decimal character, d digits and a four-character exponent.
    const std::size_t length = (negative ? 1u : 0u) + 2u + static_cast<std::size_t>(d) + 4u;
    if (length > static_cast<std::size_t>(w)) return Asterisks(w);

    // The common fields: digits straight into the field.
    std::array<char, kMaxScaledDigits> scaled{};
    int exponent = 0;
    const int significant = d + 1;
    const bool zero = value == 0.0;
    if (significant <= kMaxScaledDigits &&
        (zero || Round_From_Scaled(std::fabs(value), significant, scaled.data(), exponent))) {
        if (zero) scaled.fill('0');
        std::string field(static_cast<std::size_t>(w), ' ');
        char* out = field.data() + (static_cast<std::size_t>(w) - length);
        if (negative) *out++ = '-';
        *out++ = scaled[0];
        *out++ = decimal;
        for (int k = 1; k < significant; ++k) *out++ = scaled[static_cast<std::size_t>(k)];
        Write_Exponent(out, exponent);
        return field;
    }

    std::string& digits = digit_scratch();
    Significant_Digits(std::fabs(value), significant, digits, exponent);
    std::string field;
    field.reserve(static_cast<std::size_t>(w));
    field.append(static_cast<std::size_t>(w) - length, ' ');
    if (negative) field.push_back('-');
    field.push_back(digits[0]);
    field.push_back(decimal);
    field.append(digits, 1, std::string::npos);
    Append_Exponent(field, exponent);
    return field;
}

std::string Format_E(double value, int w, int d, char decimal) {
    if (w <= 0) return std::string();
    if (std::isnan(value)) return Not_A_Number_Field(w);
    if (d <= 0 || d + 1 > w || std::isinf(value)) return Asterisks(w);

    std::string digits;
    int exponent = 0;
    Significant_Digits(std::fabs(value), d, digits, exponent);
    if (value != 0.0) ++exponent;  // 0.ddd form: one more than d.dd form
    bool negative = value < 0.0;
    std::string body;
    body.reserve(static_cast<std::size_t>(d) + 9);
    if (negative) body.push_back('-');
    body.push_back('0');
    body.push_back(decimal);
    body += digits;
    Append_Exponent(body, exponent);
    // The leading zero is optional and gives way first.
    if (body.size() > static_cast<std::size_t>(w)) body.erase(negative ? 1 : 0, 1);
    if (body.size() > static_cast<std::size_t>(w)) return Asterisks(w);
    return std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
}

std::string Format_I0(long long value) {
    std::string& text = text_scratch();
    text.resize(24);
    auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::string Format_I(long long value, int w) {
    if (w == 0) return Format_I0(value);
    if (w < 0) return std::string();
    std::string digits = Format_I0(value);
    if (digits.size() > static_cast<std::size_t>(w)) return Asterisks(w);
    return std::string(static_cast<std::size_t>(w) - digits.size(), ' ') + digits;
}

std::string Format_A(const std::string& text, int w) {
    if (w <= 0) return std::string();
    std::size_t width = static_cast<std::size_t>(w);
    if (text.size() >= width) return text.substr(0, width);
    return std::string(width - text.size(), ' ') + text;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

std::string Trim_Right(const std::string& text) {
    std::size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos) return std::string();
    return text.substr(0, end + 1);
}

std::string Trim(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return std::string();
    std::size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

std::string Fixed_Text(const std::string& text, int n) {
    if (n <= 0) return std::string();
    std::size_t width = static_cast<std::size_t>(n);
    if (text.size() >= width) return text.substr(0, width);
    return text + std::string(width - text.size(), ' ');
}

void Append(Line_Buffer& line, std::string_view piece) {
    std::size_t at = static_cast<std::size_t>(line.position);
    // Positions skipped by a tab are blank once something is written after them.
    if (line.text.size() < at) line.text.append(at - line.text.size(), ' ');
    std::size_t overlap = line.text.size() - at;
    if (overlap > piece.size()) overlap = piece.size();
    line.text.replace(at, overlap, piece.substr(0, overlap));
    line.text.append(piece.substr(overlap));
    line.position += static_cast<int>(piece.size());
}

void Tab_To(Line_Buffer& line, int column) { line.position = column > 1 ? column - 1 : 0; }

void Clear(Line_Buffer& line) {
    line.text.clear();  // keeps its capacity for the next line
    line.position = 0;
}

}  // namespace korva
