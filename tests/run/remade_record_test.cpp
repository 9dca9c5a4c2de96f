// A record that the engine reset makes anew in place must come back to the
// very bytes it held when the process started, whatever texts a run left in
// it: the Python suite compares every writable global of the library with a
// fresh process's, byte for byte. This file is compiled with the optimiser on
// even in a debug tree (CMakeLists.txt): an optimiser may drop the zeroing of
// storage that is about to hold a new object, which a debug build never shows.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "common/record_text.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "records/record_reset.h"
#include "records/run_records.h"

namespace {

// Globals of the records' own types, as the engine defines its own.
KORVA_CONSTINIT_WITH_STRINGS korva::Names_File_Data names;
KORVA_CONSTINIT_WITH_STRINGS korva::Problem_Title title;
KORVA_CONSTINIT_WITH_STRINGS korva::Report_Line_State line_state;

template <class T>
std::array<unsigned char, sizeof(T)> Bytes_Of(const T& object) {
    std::array<unsigned char, sizeof(T)> bytes{};
    std::memcpy(bytes.data(), static_cast<const void*>(&object), sizeof(T));
    return bytes;
}

// A short text lies inside the text itself and leaves its characters there
// once emptied; a long one leaves its capacity there.
const std::string kShort = "POINT";
const std::string kLong(256, 'T');

TEST(Remade_Record, ComesBackToTheBytesOfAFreshProcessAfterShortAndLongTexts) {
    const auto fresh_names = Bytes_Of(names);
    const auto fresh_title = Bytes_Of(title);
    const auto fresh_line = Bytes_Of(line_state);
    for (const std::string* text : {&kShort, &kLong}) {
        SCOPED_TRACE(text->size());
        names.DecimalMode = *text;
        names.VersionText = *text;
        names.RunIdentity = *text;
        for (int i = 1; i <= 5; ++i) title.TitleLine(i) = *text;
        line_state.line.text = *text;
        line_state.line.position = static_cast<int>(text->size());
        korva::Reset_To_Initial(names);
        korva::Reset_To_Initial(title);
        korva::Reset_To_Initial(line_state);
        EXPECT_EQ(Bytes_Of(names), fresh_names);
        EXPECT_EQ(Bytes_Of(title), fresh_title);
        EXPECT_EQ(Bytes_Of(line_state), fresh_line);
        EXPECT_TRUE(names.DecimalMode.empty() && title.TitleLine(5).empty() && line_state.line.text.empty());
    }
}

}  // namespace
