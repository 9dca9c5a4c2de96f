// The one writer of the p-y criteria's message blocks and the heading rows
// it shares with the printed curves: where a block goes, how it closes, and
// the data-driven heading lines (multipliers, plot labels) the criteria
// hand over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_report/report_capture.h"
#include "soil/py_heading.h"
#include "soil/py_message_block.h"

namespace {

using korva::PY_Message;
using korva::PY_Message_End;
using korva::PY_Message_Files;

const std::vector<std::string> kLines = {"**** Input Data Error No. 48 ****", "", "Problem:  the text  "};

korva_test::Captured Write_Block(const PY_Message& message) {
    return korva_test::Capture([&message] { korva::Write_PY_Message(message, {kLines[0], kLines[1], kLines[2]}); });
}

std::vector<std::string> Head(const std::vector<std::string>& lines, std::size_t n) {
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(n, lines.size()))};
}

struct Files_Case {
    PY_Message_Files files;
    bool report;
    bool runtime;
};

TEST(PYMessageBlock, EachFileChoiceWritesTheLinesToItsFilesOnly) {
    for (const Files_Case c :
         {Files_Case{PY_Message_Files::Report_Then_Runtime, true, true},
          Files_Case{PY_Message_Files::Runtime_Then_Report, true, true},
          Files_Case{PY_Message_Files::Report, true, false}, Files_Case{PY_Message_Files::Runtime, false, true}}) {
        korva_test::Reset_Report_Inputs(1);
        const korva_test::Captured out = Write_Block({c.files, 0, PY_Message_End::Nothing});
        EXPECT_EQ(out.report, c.report ? kLines : std::vector<std::string>{});
        EXPECT_EQ(out.runtime, c.runtime ? kLines : std::vector<std::string>{});
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    }
}

// The word names the error: 148 is Input Data Error 48, its code INP00048;
// 246 is Runtime Error 46, RUN00046.
TEST(PYMessageBlock, TheErrorReporterClosesWithTheCodeOfTheWord) {
    korva_test::Reset_Report_Inputs(1);
    korva_test::Captured out = Write_Block({PY_Message_Files::Report, 148});
    EXPECT_EQ(Head(out.report, 3), kLines);
    EXPECT_NE(korva_test::Find_Line(out.report, "Korva ended prematurely due to input error number INP00048"), -1);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 148);

    korva_test::Reset_Report_Inputs(1);
    out = Write_Block({PY_Message_Files::Report, 246});
    EXPECT_EQ(korva_test::Find_Line(out.report, "Korva ended prematurely due to input error number RUN00046"), -1);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 246);
}

TEST(PYMessageBlock, TheErrorWordAloneAddsNoLine) {
    korva_test::Reset_Report_Inputs(1);
    const korva_test::Captured out = Write_Block({PY_Message_Files::Report, 233, PY_Message_End::Error_Word});
    EXPECT_EQ(out.report, kLines);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 233);
}

TEST(PYMessageBlock, AValueInASentenceIsTrimmedAndKeepsItsUnitAsGiven) {
    korva_test::Reset_Report_Inputs(1);
    EXPECT_EQ(korva::PY_Message_Value(12.34567, 3, "in "), "12.346 in ");
    EXPECT_EQ(korva::PY_Message_Value(-0.5, 2), "-0.50");
    EXPECT_EQ(korva::PY_Message_Value(3.0, 0, "ft"), "3. ft");
}

// The multipliers' labels padded to the criterion's column, the values in
// the decimals asked for.
TEST(PYHeadingRows, MultipliersArePaddedToTheirLabelWidth) {
    korva::PY_Site site{};
    site.pm = 0.8;
    site.ym = 1.25;
    for (const int width : {0, 32, 36}) {
        korva::PY_Heading h{};
        korva::Add_PY_Multipliers(h, site, 5, width);
        ASSERT_EQ(h.num_lines, 2);
        const std::size_t expected = width == 0 ? 12u : static_cast<std::size_t>(width);
        EXPECT_EQ(h.lines(1).label.substr(0, 12), "p-multiplier");
        EXPECT_EQ(h.lines(1).label.size(), expected);
        EXPECT_EQ(h.lines(2).label.substr(0, 12), "y-multiplier");
        EXPECT_EQ(h.lines(2).label.size(), expected);
        EXPECT_EQ(h.lines(1).value, 0.8);
        EXPECT_EQ(h.lines(2).value, 1.25);
        EXPECT_EQ(h.lines(1).decimals, 5);
    }
}

struct Plot_Label_Case {
    int units;
    const korva::PY_Plot_Label_Form* form;
    const char* line7;
    const char* line8_tail;
};

TEST(PYHeadingRows, PlotLabelFormsPlaceTheNamesInTheirOwnPieces) {
    const Plot_Label_Case cases[] = {
        {1, &korva::kPYPlotLabels, "Line 7:  Rock p-y curve depth (in), no. p-y points on curve no. ",
         "y(in), p(lb/in), for rock"},
        {2, &korva::kPYPlotLabels, "Line 7:  Rock p-y curve depth (m), no. p-y points on curve no. ",
         "y(m),  p(kN/m),  for rock"},
        {1, &korva::kPYPlotLabelsSpacedInches, "Line 7:  Rock p-y curve depth (in) , no. p-y points on curve no. ",
         "y(in), p(lb/in), for rock"},
        {2, &korva::kPYPlotLabelsSpaced, "Line 7:  Rock p-y curve depth (m), no. p-y points on curve no. ",
         "y (m),  p (kN/m),  for rock"},
    };
    for (const Plot_Label_Case& c : cases) {
        korva::PY_Site site{};
        site.units = c.units;
        korva::PY_Heading h{};
        korva::Set_PY_Plot_Labels(h, site, "Rock", "rock", *c.form);
        EXPECT_EQ(h.line7, c.line7);
        EXPECT_EQ(h.line8_tail, c.line8_tail);
    }
}

}  // namespace
