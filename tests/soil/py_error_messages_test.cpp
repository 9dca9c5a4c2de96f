// The messages of the p-y curves' errors and of the lookups below the data,
// written from their rows of the table of messages: every field a row names
// is one its raiser fills in (a name spelt differently on the two sides
// would leave "{name}" in the files), and each error sets the run's error
// word to its row's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_report/report_capture.h"
#include "soil/py_messages.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"

namespace {

// Two layers of data, with values that some errors quote, in generic units
// where `units` is 3 (the errors of a default the run cannot make).
void Set_Up_Layers(int units, double ground_slope) {
    korva_test::Reset_Report_Inputs(units);
    korva::Soil_Property_Profiles& P = korva::soil_property_profiles;
    P.i_NumStrengthPoints = 4;
    for (int p = 1; p <= 4; ++p) {
        P.XStrengthPoint(p) = 10.0 * p;
        P.RockKrm(p) = 0.02;
        P.SoilPhi(p) = 10.0;
        P.SoilCu(p) = 3.0;
    }
    korva::soil_layers.i_Number_of_Layers = 2;
    korva::pile_geometry.GroundSlope = ground_slope;
    // The lines the errors name, and the causes some of them add.
    korva::Input_Line_Positions& at = korva::input_line_positions;
    at = korva::Input_Line_Positions{};
    at.i_GroundSlopeLine = 40;
    at.i_PileBatterLine = 41;
    for (int k = 1; k <= 2; ++k) at.i_LayerLine(k) = 50 + k;
    for (int p = 1; p <= 4; ++p) at.i_SoilPointLine(p) = 60 + p;
}

bool Has_Unfilled_Field(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (line.find('{') != std::string::npos) return true;
    return false;
}

// With the ground steeper than the friction angle, the sand blocks add why.
TEST(PYErrorMessages, EveryErrorFillsTheFieldsOfItsRowAndSetsTheErrorWord) {
    for (const double slope : {0.0, 0.5}) {
        for (int e = 1; e <= static_cast<int>(korva::PY_Error::Elastic_Subgrade_Modulus); ++e) {
            Set_Up_Layers(1, slope);
            korva::PY_Site site;
            site.layer = 2;
            site.point = 17;
            site.xv = 34.5;
            site.net_slope = 0.6;
            korva::PY_Status status;
            status.error = static_cast<korva::PY_Error>(e);
            status.value = 20.0;
            const korva::PY_Criterion_Row* row = korva::PY_Criterion_Of_Code(15);
            ASSERT_NE(row, nullptr);
            const korva_test::Captured out = korva_test::Capture([&] { korva::Report_PY_Error(*row, site, status); });
            EXPECT_FALSE(Has_Unfilled_Field(out.report)) << "error " << e;
            EXPECT_FALSE(Has_Unfilled_Field(out.runtime)) << "error " << e;
            EXPECT_FALSE(out.report.empty() && out.runtime.empty()) << "error " << e;
            EXPECT_GT(korva::run_state.i_ErrorNumber, 100) << "error " << e;
        }
    }
}

struct Lookup_Case {
    const char* what;
    double (*look_up)();
    int word;
};

TEST(PYErrorMessages, LookupsBelowTheDataFillTheFieldsOfTheirRows) {
    const Lookup_Case cases[] = {
        {"friction angle", [] { return korva::fn_Phi_at_Depth_X(55.0); }, 104},
        {"RQD", [] { return korva::fn_RQD_at_Depth_X(55.0); }, 131},
        {"unit weight", [] { return korva::fn_Gamma_Avg_at_Depth_X(55.0); }, 115},
        {"average strength", [] { return korva::fn_Cu_Avg_at_Depth_X(55.0); }, 103},
        {"strength", [] { return korva::fn_Cu_at_Depth_X(55.0, 2); }, 105},
        {"rock strength", [] { return korva::fn_HB_qu_at_Depth_X(55.0, 2); }, 105},
    };
    for (const int units : {1, 2, 3}) {
        for (const Lookup_Case& c : cases) {
            Set_Up_Layers(units, 0.0);
            const korva_test::Captured out = korva_test::Capture([&] { c.look_up(); });
            EXPECT_FALSE(Has_Unfilled_Field(out.report)) << c.what << ", units " << units;
            EXPECT_FALSE(Has_Unfilled_Field(out.runtime)) << c.what << ", units " << units;
            EXPECT_EQ(korva::run_state.i_ErrorNumber, c.word) << c.what << ", units " << units;
        }
    }
}

}  // namespace
