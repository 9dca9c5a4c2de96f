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

}  // namespace
