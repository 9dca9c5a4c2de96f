// Field formatting against expectations worked out by hand from the field
// rules (Fw.d, ESw.d, Ew.d, Iw, I0, Aw, nX, Tc). Rounding cases use values
// whose exact binary expansion is known, so each expected digit is certain:
// 0.125, 0.375, 2.5 are exact ties (rounded away from zero); 0.35, 1.005 and
// 2.675 are stored just below their tie and round down.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/fortran_format.h"

namespace {

using korva::Format_E;
using korva::Format_ES;
using korva::Format_F;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct Real_Case {
    double value;
    int w;
    int d;
    char decimal;
    const char* expected;
};

TEST(FortranFormat, FixedPointFields) {
    const Real_Case cases[] = {
        {0.0, 11, 4, '.', "     0.0000"},
        {-0.0, 6, 2, '.', "  0.00"},    // negative zero has no sign
        {-0.001, 6, 2, '.', "  0.00"},  // neither has a value shown as zero
        {-0.006, 6, 2, '.', " -0.01"},
        {1234.4, 11, 0, '.', "      1234."},  // d = 0 leaves the point last
        {2.5, 3, 0, '.', " 3."},              // exact tie: away from zero
        {-2.5, 4, 0, '.', " -3."},
        {0.125, 5, 2, '.', " 0.13"},
        {0.375, 4, 2, '.', "0.38"},
        {0.35, 4, 1, '.', " 0.3"},    // 0.34999999999999997...
        {1.005, 5, 2, '.', " 1.00"},  // 1.00499999999999989...
        {2.675, 5, 2, '.', " 2.67"},  // 2.67499999999999982...
        {123.456, 7, 2, '.', " 123.46"},
        {9.96, 4, 1, '.', "10.0"},  // carry adds a digit
        {9.96, 3, 1, '.', "***"},
        {0.5, 4, 2, '.', "0.50"},  // leading zero when there is room
        {0.5, 3, 2, '.', ".50"},   // ... dropped when there is not
        {0.5, 4, 3, '.', ".500"},
        {0.5, 3, 3, '.', "***"},
        {-0.5, 5, 2, '.', "-0.50"},
        {-0.5, 4, 2, '.', "-.50"},
        {-0.5, 3, 2, '.', "***"},
        {0.4, 2, 0, '.', "0."},
        {0.6, 2, 0, '.', "1."},
        {1000.0, 11, 6, '.', "1000.000000"},
        {-1000.0, 11, 6, '.', "***********"},  // needs 12 characters
        {0.0005, 11, 7, '.', "  0.0005000"},
        {12345.0, 5, 0, '.', "*****"},  // "12345." is six characters
        {12345.0, 6, 0, '.', "12345."},
        {1e300, 10, 2, '.', "**********"},
        {kInf, 8, 2, '.', "********"},
        {-kInf, 8, 2, '.', "********"},
        {2.5, 11, 6, ',', "   2,500000"},
        {-0.25, 6, 2, ',', " -0,25"},
        {7.0, 5, -1, '.', "*****"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format_F(c.value, c.w, c.d, c.decimal), c.expected) << "F" << c.w << "." << c.d << " of " << c.value;
}

TEST(FortranFormat, ScientificFields) {
    const Real_Case cases[] = {
        {1e9, 11, 4, '.', " 1.0000E+09"},
        {0.000009, 11, 4, '.', " 9.0000E-06"},
        {0.0, 11, 4, '.', " 0.0000E+00"},
        {-0.0, 11, 4, '.', " 0.0000E+00"},
        {-123456.0, 12, 4, '.', " -1.2346E+05"},
        {999995.0, 10, 4, '.', "1.0000E+06"},  // tie at the last digit carries
        {0.125, 8, 1, '.', " 1.3E-01"},        // exact tie: away from zero
        {1.5e100, 11, 4, '.', " 1.5000+100"},  // three exponent digits replace E
        {2.5e-150, 10, 3, '.', " 2.500-150"},
        {5e-324, 12, 3, '.', "   4.941-324"},  // the smallest subnormal
        {1.0, 15, 7, '.', "  1.0000000E+00"},
        {-1.0, 15, 7, '.', " -1.0000000E+00"},
        {1.23456789e-5, 15, 7, '.', "  1.2345679E-05"},
        {12345.0, 8, 4, '.', "********"},
        {kInf, 11, 4, '.', "***********"},
        {-kInf, 11, 4, '.', "***********"},
        {1e9, 11, 4, ',', " 1,0000E+09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format_ES(c.value, c.w, c.d, c.decimal), c.expected)
            << "ES" << c.w << "." << c.d << " of " << c.value;
}

TEST(FortranFormat, ExponentFields) {
    const Real_Case cases[] = {
        {12345.0, 12, 4, '.', "  0.1235E+05"},  // 0.12345 is a tie: away from zero
        {0.0, 10, 4, '.', "0.0000E+00"},       {1.0, 10, 4, '.', "0.1000E+01"},
        {999.96, 10, 4, '.', "0.1000E+04"},                                     // carry moves the exponent
        {-0.5, 11, 3, '.', " -0.500E+00"},     {-0.5, 9, 3, '.', "-.500E+00"},  // leading zero gives way first
        {-0.5, 8, 3, '.', "********"},         {1e100, 11, 4, '.', " 0.1000+101"},
        {0.00123, 10, 3, ',', " 0,123E-02"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format_E(c.value, c.w, c.d, c.decimal), c.expected) << "E" << c.w << "." << c.d << " of " << c.value;
}

// A real field holding a value that is not a number shows the word when it
// fits, "NaN" in narrower fields and asterisks below three characters.
TEST(FortranFormat, NotANumberInRawRealFields) {
    EXPECT_EQ(Format_F(kNaN, 12, 2), "Not-a-Number");
    EXPECT_EQ(Format_F(kNaN, 14, 2), "  Not-a-Number");
    EXPECT_EQ(Format_F(kNaN, 8, 2), "     NaN");
    EXPECT_EQ(Format_ES(kNaN, 15, 7), "   Not-a-Number");
    EXPECT_EQ(Format_ES(kNaN, 3, 1), "NaN");
    EXPECT_EQ(Format_E(kNaN, 2, 1), "**");
}

TEST(FortranFormat, IntegerFields) {
    EXPECT_EQ(korva::Format_I(42, 5), "   42");
    EXPECT_EQ(korva::Format_I(-42, 3), "-42");
    EXPECT_EQ(korva::Format_I(-42, 2), "**");
    EXPECT_EQ(korva::Format_I(100000, 5), "*****");
    EXPECT_EQ(korva::Format_I(0, 1), "0");
    EXPECT_EQ(korva::Format_I(7, 0), "7");  // I0
    EXPECT_EQ(korva::Format_I0(-2147483648LL), "-2147483648");
    EXPECT_EQ(korva::Format_I0(0), "0");
}

TEST(FortranFormat, TextFieldsAndBlanks) {
    EXPECT_EQ(korva::Format_A("abc", 5), "  abc");   // shorter: right-aligned
    EXPECT_EQ(korva::Format_A("abcdef", 3), "abc");  // longer: first w
    EXPECT_EQ(korva::Format_A("abc", 3), "abc");
    EXPECT_EQ(korva::Format_A("abc", 0), "");
    EXPECT_EQ(korva::Blanks(3), "   ");
    EXPECT_EQ(korva::Blanks(0), "");
    EXPECT_EQ(korva::Blanks(-2), "");
    EXPECT_EQ(korva::Trim_Right("ab  "), "ab");
    EXPECT_EQ(korva::Trim_Right("   "), "");
    EXPECT_EQ(korva::Trim_Right(" a b "), " a b");
    EXPECT_EQ(korva::Trim(" a b  "), "a b");
    EXPECT_EQ(korva::Trim(""), "");
    EXPECT_EQ(korva::Fixed_Text("ab", 4), "ab  ");
    EXPECT_EQ(korva::Fixed_Text("abcdef", 4), "abcd");
}

TEST(FortranFormat, LineBufferTabsOverwriteAndPad) {
    korva::Line_Buffer line;
    korva::Append(line, "abc");
    korva::Tab_To(line, 2);  // left: the next piece overwrites
    korva::Append(line, "X");
    EXPECT_EQ(line.text, "aXc");
    EXPECT_EQ(line.position, 2);
    korva::Tab_To(line, 6);  // right past the end: blanks fill the gap
    korva::Append(line, "Z");
    EXPECT_EQ(line.text, "aXc  Z");
    korva::Tab_To(line, 10);  // a tab with nothing after it adds nothing
    EXPECT_EQ(line.text, "aXc  Z");
    korva::Tab_To(line, 1);
    korva::Append(line, "QQQQQQQQ");  // overwrites and extends
    EXPECT_EQ(line.text, "QQQQQQQQ");
    korva::Tab_To(line, 0);  // columns before the first count as the first
    korva::Append(line, "r");
    EXPECT_EQ(line.text, "rQQQQQQQ");
    korva::Clear(line);
    EXPECT_EQ(line.text, "");
    EXPECT_EQ(line.position, 0);
}

}  // namespace
