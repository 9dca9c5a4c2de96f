#pragma once
// The report as a list of its sections: each opens with a title between two
// lines of 80 dashes.
#include <string>
#include <string_view>
#include <vector>

#include "results/text/text_fields.h"

namespace korva_results {

struct Report_Section {
    std::string title;  // the title lines, trimmed and joined by one blank
    std::size_t begin;  // first line after the closing dashes
    std::size_t end;    // one past the last line before the next section
};

struct Report_Text {
    Text_Lines text;
    std::vector<Report_Section> sections;
    char decimal = '.';
    // Section headings that cannot be read (a rule line or title that is
    // not the engine's), each in words for `missing`: the section is lost.
    std::vector<std::string> damaged_headings;
};

Report_Text Index_Report(std::string_view report, char decimal);
// The sections whose title begins with `title`, in order.
std::vector<const Report_Section*> Sections_Titled(const Report_Text& report, std::string_view title);

// A table inside lines [begin, end): its rule line, the heading lines above
// it (up to the first empty line), and its rows below (up to the first empty
// line). `next` is the line after the table.
struct Text_Table {
    std::vector<std::string_view> heading;
    std::vector<Span> spans;
    std::vector<std::string_view> rows;
    std::size_t next = 0;
};
bool Find_Table(const Report_Text& report, std::size_t begin, std::size_t end, Text_Table& table);

}  // namespace korva_results
