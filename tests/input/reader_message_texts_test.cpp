// The reader's refusals and the causes it names, word for word as users
// have always read them in the report: the texts stand written out here, so
// that a change of a message's wording, or of the fields its raiser fills
// in, shows as a difference. A Solution or a cause may be broken over lines
// where it is long, so blanks and line ends are compared as one blank.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "reader_harness.h"

namespace korva {
namespace {

using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;

// One input and one passage to look for. Two cases may share a body to check different passages of
// the same report, as the first two do.
struct Reader_Text_Case {
    const char* name;
    const char* body;      // the input file after its signature line
    const char* expected;  // a passage of the report
};

// Turns each run of blanks and line ends into one blank and drops a run at the start; a run at the
// end leaves one blank. So "a \n  b\n" becomes "a b ". Tabs and carriage returns are kept as they
// are.
std::string One_Blank_Apart(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out.push_back(blank ? ' ' : c);
    }
    return out;
}

const Reader_Text_Case kCases[] = {
    {"FirstLineNoKeyword", "BOGUS\n",
     "Solution: A line between sections must be a section keyword, written exactly as one of: "
     "\"TITLE\", \"OPTIONS\", "},
    {"FirstSectionOpensAfterSignature", "BOGUS\n", "The line after the signature line opens the first section."},
    {"KeywordInOtherLetterCase", "options\n", "This line is the keyword \"OPTIONS\" written otherwise."},
    {"TitleOfFewerLines", "TITLE\nfirst\nsecond\nLOADING\nfourth\nfifth\nBOGUS\n",
     "The five lines after TITLE (line 2) are the title, whatever they hold, and the line after them must be a "
     "keyword. Title line 3 is the keyword \"LOADING\": a title of fewer than five lines takes the lines that "
     "follow it. Give five title lines, blank ones where there is nothing to say."},
    {"TitleOfFiveLines", "TITLE\n1\n2\n3\n4\n5\nBOGUS\n",
     "The five lines after TITLE (line 2) are the title, whatever they hold, and the line after them must be a "
     "keyword.\n"},
    {"SectionWithALineTooMany", "TIP SHEAR\n1\n1 0 0\n2 0.1 5\n",
     "If the line belongs to the section TIP SHEAR (line 2), that section holds more lines than it reads: check "
     "its counts and the options that its reading depends on."},
    {"CountOfTheSectionTooSmall", "TIP SHEAR\n1\n1 0 0\n2 0.1 5\n",
     "the number of tip shear points is 1 and 1 was read; a further one seems to begin on line 5."},
    {"KeywordOutsideAscii", "LOAD\xc2\xa0ING\n",
     "Solution: Write the section keywords with ASCII characters only, blanks as ordinary spaces."},
    {"NegativeRotationalStiffness", "LOADING\n1\n1 3 100 -1000 0 1\n",
     "Problem:  Load case 1 has pile-head condition 3 with a rotational stiffness of -1.0000E+03: a negative "
     "stiffness turns the head against the load.\nSolution: Give the rotational stiffness of the head restraint as "
     "0 or above (0 leaves the head free; a fixed head is condition 2 with a slope of 0).\n"},
    {"ResistanceFactorAboveOne", "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 75 0.9\nname\n",
     "Problem:  The resistance factor for moment of LRFD load combination 1 is 7.5000E+01, above 1: every factored "
     "capacity would exceed the nominal one.\nSolution: Give resistance factors from 0 to 1 (such as 0.75, not "
     "75); 0 or below takes 0.75.\n"},
    {"DistributedLoadOfEachCase",
     "OPTIONS\nUseDistributedLoading ALL\nEND OPTIONS\nLOADING\n2\n1 1 100 0 0 1\n2 1 200 0 0 1\n2\n1 0 1\n2 10 1\n"
     "SOIL LAYERS\n",
     "UseDistributedLoading ALL reads a distributed load for each of the 2 load cases; the load of case 2 was to "
     "begin on the line named first. One load for every case is UseDistributedLoading ONE."},
    {"BucklingLineLeftOut",
     "OPTIONS\nComputePileBuckling YES\nEND OPTIONS\nPILE BUCKLING ANALYSIS DATA\n1\n5\n0\n0\nEND\n",
     "the buckling data are the seven lines from here (head condition, number of axial loads, shear, moment, "
     "slope, rotational stiffness, largest axial load); line 10 holds no number where the slope of the head of "
     "the buckling study (line 5 of its seven) was expected: one of the lines from here to line 9 left out?"},
};

// GoogleTest finds this overload through the namespace of the struct, so it must stay beside it; a
// failure then shows the case name instead of the raw contents of the struct.
void PrintTo(const Reader_Text_Case& c, std::ostream* os) { *os << c.name; }

// Holds no state of its own: what could pass from one case to the next lies in the engine's global
// records.
class Reader_Texts : public ::testing::TestWithParam<Reader_Text_Case> {};

// Each case must both end in an error and hold its passage; the error number itself is not
// compared, so a case pins the wording and not the code.
TEST_P(Reader_Texts, ReportHoldsTheTextAsEverWritten) {
    // Read_Input_Text clears the error word and the warnings but not the records, so without this
    // a case could read on top of values left by the one before it.
    Reset_Input_Records();
    const auto r = Read_Input_Text(GetParam().body);
    EXPECT_NE(r.error, 0);
    // Both sides go through One_Blank_Apart, since a passage written here with a line end must
    // match a report that breaks the line elsewhere. The passage may stand anywhere in the report,
    // and a failure prints the report with its own line breaks.
    EXPECT_NE(One_Blank_Apart(r.report).find(One_Blank_Apart(GetParam().expected)), std::string::npos) << r.report;
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores only, without blanks.
INSTANTIATE_TEST_SUITE_P(Cases, Reader_Texts, ::testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Reader_Text_Case>& info) { return info.param.name; });

}  // namespace
}  // namespace korva
