#pragma once
// Fixed-column field formatting, the one place where numbers become text.
// Every field that does not fit its width is filled with asterisks.
#include <string>
#include <string_view>

namespace korva {

// Fw.d: fixed point, right-aligned in w characters, d digits after the decimal
// character, rounded to nearest. d = 0 leaves the decimal character last.
std::string Format_F(double value, int w, int d, char decimal = '.');
// ESw.d: scientific, one non-zero digit before the decimal character, d after,
// exponent "E+dd" (three exponent digits replace the "E" beyond 99).
std::string Format_ES(double value, int w, int d, char decimal = '.');
// Ew.d: the 0.ddddE+xx form.
std::string Format_E(double value, int w, int d, char decimal = '.');
// Iw: integer right-aligned in w characters.
std::string Format_I(long long value, int w);
// I0: integer in as many characters as it needs.
std::string Format_I0(long long value);
// Aw: a shorter text right-aligned after blanks, a longer one cut to w.
std::string Format_A(const std::string& text, int w);
// nX.
std::string Blanks(int n);
// The text without its trailing blanks.
std::string Trim_Right(const std::string& text);
// The text without leading and trailing blanks.
std::string Trim(const std::string& text);
// A fixed-length text field: cut to n characters or padded with blanks.
std::string Fixed_Text(const std::string& text, int n);

// A line built from pieces with tabulation (Tc): writing after a tab to the
// left overwrites what stood there, as a record being edited would.
struct Line_Buffer {
    std::string text;
    int position = 0;  // 0-based index where the next piece goes
};
void Append(Line_Buffer& line, std::string_view piece);
void Tab_To(Line_Buffer& line, int column);  // column counted from 1
void Clear(Line_Buffer& line);

}  // namespace korva
