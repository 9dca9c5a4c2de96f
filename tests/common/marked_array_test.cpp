// The marked tables must hold, element for element, what plain tables given
// the same writes, copies and fills hold, while visiting only the marked part.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "common/array.h"
#include "common/marked_array.h"
#include "common/record_text.h"

namespace {

using korva::Array1;
using korva::Array2;
using korva::Marked_Array1;
using korva::Marked_Array2;

constexpr int kRows = 7;
constexpr int kColumns = 9;
using Marked = Marked_Array2<double, kRows, kColumns, 1, 0>;
using Plain = Array2<double, kRows, kColumns, 1, 0>;

bool Same(const Marked& m, const Plain& p) {
    for (int j = 0; j < kColumns; ++j)
        for (int i = 1; i <= kRows; ++i)
            if (m(i, j) != p(i, j)) return false;
    return true;
}

// Random writes, copies between tables, clears and fills, done alike on
// marked and plain tables.
TEST(Marked_Array2, HoldsWhatAPlainTableHoldsAfterAnyWritesCopiesAndFills) {
    std::mt19937 random(25);
    Marked marked[3];
    Plain plain[3];
    for (int step = 0; step < 20000; ++step) {
        const int a = static_cast<int>(random() % 3), b = static_cast<int>(random() % 3);
        switch (random() % 10) {
            case 0:
                marked[a] = marked[b];
                plain[a] = plain[b];
                break;
            case 1:
                marked[a].fill(0.0);
                plain[a].fill(0.0);
                break;
            case 2:
                if (random() % 20 == 0) {
                    marked[a].fill(2.5);
                    plain[a].fill(2.5);
                }
                break;
            default: {
                // Writes reach far columns rarely, as large runs do.
                const int j = random() % 4 == 0 ? static_cast<int>(random() % kColumns)
                                                : static_cast<int>(random() % 3);
                const int i = 1 + static_cast<int>(random() % kRows);
                const double x = static_cast<double>(random() % 100) - 50.0;
                marked[a](i, j) = x;
                plain[a](i, j) = x;
            }
        }
        ASSERT_TRUE(Same(marked[a], plain[a])) << "step " << step;
        // Above the mark, everything is as the table began.
        const Marked& m = marked[a];
        for (int j = m.last_used_column() + 1; j < kColumns; ++j)
            for (int i = 1; i <= kRows; ++i) ASSERT_EQ(m(i, j), 0.0) << "step " << step;
    }
}

TEST(Marked_Array2, FillingWithZeroLeavesNothingMarked) {
    Marked m;
    m(3, 6) = 1.0;
    EXPECT_EQ(m.last_used_column(), 6);
    m.fill(0.0);
    EXPECT_EQ(m.last_used_column(), -1);
    EXPECT_EQ(m(3, 6), 0.0);
    // A negative zero is not the initial value: the whole table holds it.
    m.fill(-0.0);
    EXPECT_EQ(m.last_used_column(), kColumns - 1);
    EXPECT_TRUE(std::signbit(m(kRows, kColumns - 1)));
}

TEST(Marked_Array1, MarksTheHighestIndexHandedOutForWriting) {
    Marked_Array1<Array1<int, 3>, 5> a;
    const auto& read_only = a;
    EXPECT_EQ(read_only(4)(1), 0);
    EXPECT_EQ(a.last_used(), 0);  // a read through a const view marks nothing
    a(2)(3) = 7;
    EXPECT_EQ(a.last_used(), 2);
    Marked_Array1<Array1<int, 3>, 5> b;
    b = a;
    EXPECT_EQ(b.last_used(), 2);
    EXPECT_EQ(read_only(2)(3), 7);
}

// Texts of the marked elements are released with the table; the others
// were never made.
TEST(Marked_Array1, ElementsHoldingTextsAreCopiedAndReleased) {
    auto* sections = new Marked_Array1<korva::Record_Text, 20>;
    (*sections)(3) = "W14X90";
    auto* copy = new Marked_Array1<korva::Record_Text, 20>(*sections);
    delete sections;
    EXPECT_EQ(static_cast<const std::string&>((*copy)(3)), "W14X90");
    EXPECT_TRUE((*copy)(4) == "");
    delete copy;  // the sanitizer build reports a text that is not released
}

TEST(Record_Text, IsEmptyUntilWrittenAndCopiesByValue) {
    korva::Record_Text a;
    EXPECT_EQ(a.text, nullptr);
    EXPECT_TRUE(a == "");
    a = "PIPE 16 x 0.5";
    korva::Record_Text b = a;
    a.Text() += " changed";
    EXPECT_TRUE(b == "PIPE 16 x 0.5");
    b = korva::Record_Text{};
    EXPECT_TRUE(b == "");
    // Clearing a text never written makes nothing.
    korva::Record_Text c;
    c = "";
    EXPECT_EQ(c.text, nullptr);
}

}  // namespace
