// Columns of a line as an editor shows them: characters of UTF-8, not bytes.
#include <gtest/gtest.h>

#include <string>

#include "input/input_messages.h"

namespace korva {
namespace {

struct Column_Case {
    const char* line;
    int column;  // of the first character outside ASCII; 0 when none
    char32_t code;
    const char* name;  // as a message names it
};

TEST(Input_Characters, TheFirstCharacterOutsideASCIIIsNamedByItsCharacterColumn) {
    const Column_Case cases[] = {
        {"ComputeKmatrix YES", 0, 0, ""},
        {"ComputeKmatrix\xE2\x80\x83YES", 15, 0x2003, "U+2003 (a space of typesetting)"},
        {"\xC3\xA9t\xC3\xA9", 1, 0xE9, "U+00E9"},
        {"1 2\xC2\xA0"
         "3",
         4, 0xA0, "U+00A0 (a no-break space)"},
        {"12 \xD9\xA8\xD9\xA0", 4, 0x0668, "U+0668 (a digit of another script)"},
        {"\xE2\x88\x92"
         "5",
         1, 0x2212, "U+2212 (a dash, not the ASCII minus)"},
        {"a\xF0\x9F\x98\x80", 2, 0x1F600, "U+1F600"},
        // A byte that starts no character, or a sequence cut short, is one
        // character of its own.
        {"ab\xFF"
         "c",
         3, 0xFF, "U+00FF"},
        {"x\xE2\x80", 2, 0xE2, "U+00E2"},
    };
    for (const Column_Case& c : cases) {
        const Non_ASCII_Character at = First_Non_ASCII(c.line);
        EXPECT_EQ(at.column, c.column) << c.line;
        EXPECT_EQ(static_cast<unsigned>(at.code), static_cast<unsigned>(c.code)) << c.line;
        if (c.column > 0) {
            EXPECT_EQ(Character_Name(at.code), c.name) << c.line;
        }
    }
    // The near miss of an option counts characters: an em space is one
    // character of three bytes.
    EXPECT_EQ(Line_Characters("a\xE2\x80\x83"
                              "b")
                  .size(),
              3u);
    EXPECT_EQ(Line_Characters("\xC3\xA9t\xC3\xA9").size(), 3u);
}

}  // namespace
}  // namespace korva
