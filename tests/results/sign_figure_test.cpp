// The page's figure of the signs is the user's guide's: a sign
// explained one way in the guide and another on the results would be worse
// than none.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "results/page/html_page.h"

namespace {

TEST(SignFigure, IsTheGuidesFigure) {
    std::ifstream file(std::string(KORVA_DOCS) + "/images/sign-conventions.svg", std::ios::binary);
    ASSERT_TRUE(file) << "docs/images/sign-conventions.svg";
    std::ostringstream guide;
    guide << file.rdbuf();
    std::string figure = guide.str();
    const std::string name_space = " xmlns=\"http://www.w3.org/2000/svg\"";
    ASSERT_NE(figure.find(name_space), std::string::npos);
    figure.erase(figure.find(name_space), name_space.size());
    EXPECT_EQ(std::string(korva_results::kSignConventionsSvg), figure);
}

TEST(SignFigure, StandsBesideTheDepthCharts) {
    std::string out;
    korva_results::Append_Sign_Conventions(out);
    EXPECT_EQ(out.rfind("<figure class=\"signs\"><svg", 0), 0u) << out.substr(0, 80);
    EXPECT_NE(out.find("Signs of the pile-head loads and of the results along the pile"), std::string::npos);
}

}  // namespace
