// The one writer of the p-y criteria's messages and the heading rows it
// shares with the printed curves: where a row goes, how it closes, and the
// data-driven heading lines (multipliers, plot labels) the criteria hand
// over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_report/report_capture.h"
#include "output/report_writers.h"
#include "soil/py_heading.h"
#include "soil/py_message_block.h"

namespace {

using korva::Message_Files;
using korva::Msg;
using korva::PY_Message_End;

std::vector<std::string> Head(const std::vector<std::string>& lines, std::size_t n) {
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(n, lines.size()))};
}

// Input Data Error 48, with its fields.
korva_test::Captured Write_Cohesion_Block(PY_Message_End end, Message_Files files) {
    return korva_test::Capture([&] {
        korva::Write_PY_Message(Msg::cemented_silt_zero_cohesion, {{"layer", "3"}, {"depth", "4.5 ft"}, {"c", "0"}},
                                end, files);
    });
}

struct Files_Case {
    Message_Files files;
    bool report;
    bool runtime;
};

TEST(PYMessageBlock, EachFileChoiceWritesTheRowToItsFilesOnly) {
    const std::vector<std::string> lines = korva::Message_Lines(Msg::cemented_silt_zero_cohesion,
                                                                {{"layer", "3"}, {"depth", "4.5 ft"}, {"c", "0"}});
    ASSERT_EQ(lines.front(), "**** Input Data Error No. 48 ****");
    EXPECT_NE(korva_test::Find_Line(lines, "          Layer = 3, Depth = 4.5 ft, c = 0"), -1);
    for (const Files_Case c :
         {Files_Case{Message_Files::Both, true, true}, Files_Case{Message_Files::Report, true, false},
          Files_Case{Message_Files::Runtime, false, true}}) {
        korva_test::Reset_Report_Inputs(1);
        const korva_test::Captured out = Write_Cohesion_Block(PY_Message_End::Nothing, c.files);
        EXPECT_EQ(out.report, c.report ? lines : std::vector<std::string>{});
        EXPECT_EQ(out.runtime, c.runtime ? lines : std::vector<std::string>{});
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    }
}

// The row names the error: Input Data Error 48 closes with INP00048 and the
// word 148; Runtime Error 46 sets 246, with no input error's closing line.
TEST(PYMessageBlock, TheErrorReporterClosesWithTheCodeOfTheRow) {
    korva_test::Reset_Report_Inputs(1);
    korva_test::Captured out = Write_Cohesion_Block(PY_Message_End::Report_Error, Message_Files::Report);
    EXPECT_EQ(Head(out.report, 3), Head(korva::Message_Lines(Msg::cemented_silt_zero_cohesion,
                                                             {{"layer", "3"}, {"depth", "4.5 ft"}, {"c", "0"}}, true),
                                        3));
    EXPECT_NE(korva_test::Find_Line(out.report, "Korva ended prematurely due to input error number INP00048"), -1);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 148);

    korva_test::Reset_Report_Inputs(1);
    out = korva_test::Capture([] { korva::Write_PY_Message(Msg::cemented_silt_no_shape); });
    EXPECT_EQ(korva_test::Find_Line(out.report, "Korva ended prematurely due to input error number RUN00046"), -1);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 246);
}

TEST(PYMessageBlock, TheErrorWordAloneAddsNoLine) {
    korva_test::Reset_Report_Inputs(1);
    const korva_test::Captured out = korva_test::Capture([] {
        korva::Write_PY_Message(Msg::soft_clay_default_modulus_not_a_number, {{"node", "7"}},
                                PY_Message_End::Error_Word, Message_Files::Report);
    });
    EXPECT_EQ(out.report, korva::Message_Lines(Msg::soft_clay_default_modulus_not_a_number, {{"node", "7"}}, true));
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 233);
}

// The soft clay's Input Data Error 12 has always named the Matlock criteria
// on the message file alone; the rest of the block is the same on both.
TEST(PYMessageBlock, ALineMeantForOneFileIsWrittenThereAlone) {
    korva_test::Reset_Report_Inputs(1);
    const korva_test::Captured out = korva_test::Capture(
        [] { korva::Write_PY_Message(Msg::soft_clay_zero_cohesion, {}, PY_Message_End::Nothing); });
    ASSERT_EQ(out.report.size(), out.runtime.size());
    for (std::size_t i = 0; i < out.report.size(); ++i) {
        if (out.report[i] == out.runtime[i]) continue;
        EXPECT_EQ(out.report[i], "p-y curve using the soft clay criteria.");
        EXPECT_EQ(out.runtime[i], "p-y curve using the Matlock soft clay criteria.");
    }
    EXPECT_NE(korva_test::Find_Line(out.report, "p-y curve using the soft clay criteria."), -1);
}

// Runtime Error 46 shows the heading of the curve sought on the report, after
// its block; the message file has the block alone. The raiser is asked once
// for each file and writes on the report only.
TEST(PYMessageBlock, TheRaisersLinesFollowTheBlockOnTheReportAlone) {
    korva_test::Reset_Report_Inputs(1);
    int calls = 0;
    const korva_test::Captured out = korva_test::Capture([&calls] {
        korva::Write_PY_Message_With(
            Msg::cemented_silt_no_shape, {},
            [&calls](int, bool report) {
                ++calls;
                if (report) korva::Write_Text_Line("the heading");
            },
            PY_Message_End::Nothing);
    });
    EXPECT_EQ(calls, 2);
    const std::vector<std::string> block = korva::Message_Lines(Msg::cemented_silt_no_shape, {}, true);
    EXPECT_EQ(Head(out.report, block.size()), block);
    ASSERT_GT(out.report.size(), block.size());
    EXPECT_EQ(out.report[block.size()], "the heading");
    EXPECT_EQ(out.runtime, korva::Message_Lines(Msg::cemented_silt_no_shape, {}));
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
