// Every criterion the reader knows has exactly one row in the dispatch, at
// its code: a curve builder and a lookup step when its descriptor has
// curves, neither when its code is kept without them.
#include <gtest/gtest.h>

#include "input/criterion_descriptors.h"
#include "soil/py_site.h"
#include "soil/soil.h"

namespace {

TEST(PYDispatch, EachDescriptorHasOneBuilderAtItsCode) {
    for (const korva::Criterion_Descriptor& d : korva::Criterion_Descriptors()) {
        const korva::PY_Criterion_Row* row = korva::PY_Criterion_Of_Code(d.code);
        ASSERT_NE(row, nullptr) << d.name;
        EXPECT_EQ(row->code, d.code) << d.name;
        const bool curves = d.reading != korva::Criterion_Reading::Refused;
        EXPECT_EQ(row->curve != nullptr, curves) << d.name;
        EXPECT_EQ(row->look_up != nullptr, curves) << d.name;
        EXPECT_EQ(korva::PY_Criterion_Named(d.name), row) << d.name;
    }
    EXPECT_EQ(korva::PY_Criterion_Of_Code(0), nullptr);
    EXPECT_EQ(korva::PY_Criterion_Of_Code(korva::kMostCriterionCode + 1), nullptr);
}

// No two criteria share a builder: a row copied for a new criterion and
// left pointing at the old curves would pass every count.
TEST(PYDispatch, NoTwoCriteriaShareABuilder) {
    for (const korva::Criterion_Descriptor& a : korva::Criterion_Descriptors())
        for (const korva::Criterion_Descriptor& b : korva::Criterion_Descriptors()) {
            if (a.code >= b.code) continue;
            const korva::PY_Criterion_Row* ra = korva::PY_Criterion_Of_Code(a.code);
            const korva::PY_Criterion_Row* rb = korva::PY_Criterion_Of_Code(b.code);
            if (ra->curve != nullptr) {
                EXPECT_NE(ra->curve, rb->curve) << a.name << " and " << b.name;
            }
        }
}

// The layering report and the summary print a value with the unit of the
// field that holds it, and read it from that field's slot: a step or a cell
// copied from another criterion and left naming a value this one does not
// read would print an old run's number without its unit.
TEST(CriterionDescriptors, ReportAndSummaryPrintOnlyValuesTheCriterionReads) {
    using korva::Echo_Kind;
    using korva::Summary_Show;
    for (const korva::Criterion_Descriptor& d : korva::Criterion_Descriptors()) {
        for (const korva::Echo_Line& step : d.echo) {
            const bool prints_value = step.kind == Echo_Kind::Top_And_Bottom || step.kind == Echo_Kind::Two_Lines ||
                                      step.kind == Echo_Kind::Top_Line || step.kind == Echo_Kind::Default_Note;
            if (!prints_value) continue;
            EXPECT_NE(korva::Criterion_Field(d, step.value), nullptr) << d.name << ": " << step.label;
        }
        for (const korva::Summary_Cell& cell : d.summary) {
            if (cell.show == Summary_Show::Hoek_Brown_Mi) continue;  // worked out from the rock type it reads
            EXPECT_NE(korva::Criterion_Field(d, cell.value), nullptr)
                << d.name << ": column " << static_cast<int>(cell.column);
        }
    }
}

// A criterion with curves shows in the report and the summary; a code kept
// without curves in neither, and it ends the layering correction, as no
// equivalent depth can be sought through a layer that is refused.
TEST(CriterionDescriptors, EveryCriterionWithCurvesIsEchoedAndSummarised) {
    for (const korva::Criterion_Descriptor& d : korva::Criterion_Descriptors()) {
        const bool curves = d.reading != korva::Criterion_Reading::Refused;
        EXPECT_EQ(!d.title.empty(), curves) << d.name;
        EXPECT_EQ(!d.echo.empty(), curves) << d.name;
        EXPECT_EQ(!d.summary_type1.empty(), curves) << d.name;
        if (!curves) {
            EXPECT_TRUE(d.ends_layering_correction) << d.name;
        }
        // A layer that ends the correction offers nothing to its integrals.
        if (d.ends_layering_correction) {
            EXPECT_EQ(d.resistance, korva::Ultimate_Resistance::None) << d.name;
        }
    }
}

}  // namespace
