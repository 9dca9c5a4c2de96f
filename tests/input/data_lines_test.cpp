// The data-line tables (input/data_lines.h) against the inputs we ship and
// against the reader: every data line of every example and valid fixture
// holds as many values as the table gives its line; a property line one
// value short of the table is refused on its line, and one as long as the
// table is read; the typical ranges of the fields are the ones the input
// reference lists for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fixture_runs.h"
#include "input/data_lines.h"
#include "input/input_keywords.h"
#include "input/plausible_ranges.h"
#include "reader_harness.h"
#include "records/input_records.h"

namespace korva {
namespace {

using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;

std::vector<std::filesystem::path> Shipped_Inputs() {
    std::vector<std::filesystem::path> files = testing_support::Valid_Fixtures();
    for (const auto& entry : std::filesystem::directory_iterator(KORVA_EXAMPLES))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    return files;
}

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The values on a data line, as blanks and commas part them.
std::vector<std::string> Values_Of(const std::string& line) {
    std::vector<std::string> values;
    std::string value;
    for (const char c : line + " ") {
        if (c == ' ' || c == '\t' || c == ',') {
            if (!value.empty()) values.push_back(value);
            value.clear();
        } else {
            value += c;
        }
    }
    return values;
}

bool Blank(const std::string& line) { return Values_Of(line).empty(); }

// Walks the data lines of one section of a file, from its keyword line on.
struct Walk {
    const std::vector<std::string>& lines;
    std::size_t next;
    std::string file;
    std::string section;

    const std::string* Next_Data_Line() {
        while (next < lines.size() && Blank(lines[next])) ++next;
        return next < lines.size() ? &lines[next++] : nullptr;
    }
    // The next data line, expected to hold as many values as `fields`;
    // returns its values.
    std::vector<std::string> Expect(std::span<const Data_Field> fields, std::string_view what) {
        const std::string* line = Next_Data_Line();
        if (line == nullptr) {
            ADD_FAILURE() << file << ": " << section << " ends before its " << what;
            return {};
        }
        const std::vector<std::string> values = Values_Of(*line);
        EXPECT_EQ(values.size(), fields.size())
            << file << " line " << next << " (" << section << ", " << what << "): \"" << *line << "\"";
        return values;
    }
};

const Data_Line& Line_Named(std::span<const Data_Line> lines, std::string_view id) {
    for (const Data_Line& line : lines)
        if (line.id == id) return line;
    ADD_FAILURE() << "no line " << id;
    return lines.front();
}

const Code_Entry* Entry_Coded(std::string_view table, int code) {
    for (const Code_Entry& e : Find_Code_Table(table)->entries)
        if (e.code == code) return &e;
    return nullptr;
}

// The count a count line gives: its last integer count value (the curve
// line of criterion 17 holds the unit weight before it).
int Count_Of(const std::vector<std::string>& values, std::span<const Data_Field> fields) {
    for (std::size_t i = std::min(values.size(), fields.size()); i-- > 0;)
        if (fields[i].type == Value_Type::Integer && fields[i].unit == "count") return std::stoi(values[i]);
    return 0;
}

int Count_Line(Walk& w, const Data_Line& line) { return Count_Of(w.Expect(line.fields, line.meaning), line.fields); }

void Walk_Soil_Layers(Walk& w) {
    const std::span<const Data_Line> section = Soil_Layer_Lines();
    const int layers = Count_Line(w, Line_Named(section, "layer_count"));
    for (int k = 1; k <= layers; ++k) {
        const std::vector<std::string> layer = w.Expect(Line_Named(section, "layer").fields, "layer line");
        if (layer.empty()) return;
        const Code_Entry* criterion = Entry_Coded("criterion", std::stoi(layer[0]));
        ASSERT_NE(criterion, nullptr) << w.file << ": criterion " << layer[0];
        for (int end = 0; end < 2; ++end) {
            if (criterion->code == 17) {
                const int points = Count_Line(w, Line_Named(criterion->lines, "curve"));
                for (int j = 0; j < points; ++j) w.Expect(Line_Named(criterion->lines, "curve_point").fields, "point");
            } else {
                w.Expect(criterion->lines.front().fields, criterion->name);
            }
        }
    }
}

void Walk_Loading(Walk& w) {
    const std::span<const Data_Line> section = Loading_Lines();
    const int cases = Count_Line(w, Line_Named(section, "case_count"));
    for (int i = 0; i < cases; ++i) w.Expect(Line_Named(section, "case").fields, "load case");
}

// A count line, then as many lines of the repeated line.
void Walk_Points(Walk& w, std::span<const Data_Line> section) {
    const int n = Count_Line(w, section[0]);
    for (int i = 0; i < n; ++i) w.Expect(section[1].fields, section[1].meaning);
}

void Walk_Lines(Walk& w, std::span<const Data_Line> section) {
    for (const Data_Line& line : section) w.Expect(line.fields, line.meaning);
}

// A line whose `when` holds `words` (or has none) is written.
bool Written(const Data_Line& line, std::string_view words) {
    return line.when.empty() || line.when.find(words) != std::string_view::npos;
}

void Walk_LRFD_Loads(Walk& w) {
    const std::span<const Data_Line> section = LRFD_Load_Lines();
    const int groups = Count_Line(w, Line_Named(section, "group_count"));
    for (int g = 0; g < groups; ++g) {
        const Data_Line& group = Line_Named(section, "group");
        const std::vector<std::string> values = w.Expect(group.fields, group.meaning);
        const int points = values.size() == group.fields.size() ? std::stoi(values.back()) : 0;
        for (int j = 0; j < (points >= 2 ? points : 0); ++j)
            w.Expect(Line_Named(section, "group_point").fields, "point");
    }
}

void Walk_LRFD_Combinations(Walk& w) {
    const std::span<const Data_Line> section = LRFD_Combination_Lines();
    const int combinations = Count_Line(w, Line_Named(section, "combination_count"));
    for (int c = 0; c < combinations; ++c) {
        w.Expect(Line_Named(section, "combination").fields, "factors");
        ++w.next;  // the name, a text line taken whole
    }
}

// The method chooses whether the last two lines are written.
void Walk_Foundation_Stiffness(Walk& w) {
    const std::span<const Data_Line> section = Foundation_Stiffness_Lines();
    const std::vector<std::string> method = w.Expect(section[0].fields, "method");
    const std::string words = "with method " + (method.empty() ? std::string() : method[0]);
    for (const Data_Line& line : section.subspan(1))
        if (Written(line, words)) w.Expect(line.fields, line.meaning);
}

// The distribution chooses the deflection lines: the two limits, or a list.
void Walk_Pushover(Walk& w) {
    const std::span<const Data_Line> section = Pushover_Lines();
    w.Expect(Line_Named(section, "fixity").fields, "fixity");
    const std::vector<std::string> d = w.Expect(Line_Named(section, "distribution").fields, "distribution");
    const int n = Count_Line(w, Line_Named(section, "point_count"));
    const bool list = !d.empty() && d[0] == "2";
    for (const Data_Line& line : section.subspan(3)) {
        if (line.id == "displacement") {
            for (int i = 0; i < (list ? n : 0); ++i) w.Expect(line.fields, line.meaning);
        } else if (line.when.empty() || !list) {
            w.Expect(line.fields, line.meaning);
        }
    }
}

// The first pile section: its number, its type and the type's own lines,
// one value each (the blocks after them are not walked).
void Walk_First_Section(Walk& w) {
    const std::span<const Data_Line> section = Sections_Lines();
    if (Count_Line(w, Line_Named(section, "section_count")) < 1) return;
    w.Expect(Line_Named(section, "section").fields, "section number");
    const std::vector<std::string> type = w.Expect(Line_Named(section, "type").fields, "type");
    if (type.empty()) return;
    const Code_Entry* entry = Entry_Coded("section_type", std::stoi(type[0]));
    ASSERT_NE(entry, nullptr) << w.file << ": type " << type[0];
    std::string shape;
    for (const Data_Line& line : entry->lines) {
        if (!line.when.empty() && line.when.find(shape == "12" ? "pipe" : "flanged") == std::string_view::npos)
            continue;
        if (line.kind == Line_Kind::Text) {
            ++w.next;
            continue;
        }
        const std::vector<std::string> values = w.Expect(line.fields, line.meaning);
        if (line.id == "shape_code" && !values.empty()) shape = values[0];
    }
}

bool Has_Line(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}

TEST(Data_Lines, EveryShippedInputHoldsTheValuesTheTableGivesEachLine) {
    std::set<std::string> walked;
    for (const std::filesystem::path& path : Shipped_Inputs()) {
        const std::vector<std::string> lines = Lines_Of(testing_support::Read_File(path.string()));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& keyword = lines[i];
            if (keyword == "END") break;
            Walk w{lines, i + 1, path.filename().string(), keyword};
            if (keyword == "SOIL LAYERS") {
                Walk_Soil_Layers(w);
            } else if (keyword == "LOADING") {
                Walk_Loading(w);
            } else if (keyword == "PILE BATTER AND SLOPE") {
                Walk_Lines(w, Batter_And_Slope_Lines());
            } else if (keyword == "TIP SHEAR") {
                Walk_Points(w, Tip_Shear_Lines());
            } else if (keyword == "AXIAL THRUST LOADS") {
                Walk_Points(w, Axial_Thrust_Loads_Lines());
            } else if (keyword == "DEPTHS OF PRINTED P-Y CURVES" && Has_Line(lines, "PrintPYCurves YES")) {
                Walk_Points(w, Printed_PY_Depth_Lines());
            } else if (keyword == "GROUP EFFECT FACTORS" && Has_Line(lines, "UsePYModifiers YES")) {
                Walk_Points(w, Group_Effect_Lines());
            } else if (keyword == "SOIL MOVEMENTS" && Has_Line(lines, "UseSoilMovement ONE")) {
                Walk_Points(w, Soil_Movement_Lines());
            } else if (keyword == "SECTIONS") {
                Walk_First_Section(w);
            } else if (keyword == "LRFD LOADS") {
                Walk_LRFD_Loads(w);
            } else if (keyword == "LRFD FACTORS AND CASES") {
                Walk_LRFD_Combinations(w);
            } else if (keyword == "FOUNDATION STIFFNESS") {
                Walk_Foundation_Stiffness(w);
            } else if (keyword == "PILE PUSHOVER ANALYSIS DATA" && Has_Line(lines, "ComputePushover YES")) {
                Walk_Pushover(w);
            } else if (keyword == "PILE BUCKLING ANALYSIS DATA" && Has_Line(lines, "ComputePileBuckling YES")) {
                Walk_Lines(w, Buckling_Lines());
            } else {
                continue;
            }
            walked.insert(keyword);
        }
    }
    // The walk met every kind of section it knows.
    EXPECT_GE(walked.size(), 13u) << walked.size();
}

// The reader reads each criterion's property line as the table gives it: as
// many values are read; one fewer is refused on the line itself.
TEST(Data_Lines, TheReaderTakesEachCriterionLineAsTheTableGivesIt) {
    for (const Code_Entry& criterion : PY_Criteria_Lines()) {
        if (criterion.code == 17) continue;
        const std::size_t n = criterion.lines.front().fields.size();
        std::string line;
        for (std::size_t i = 0; i < n; ++i) line += i == 0 ? "100" : i == 2 && criterion.code == 13 ? " 5" : " 1";
        const std::string layer = "SOIL LAYERS\n1\n" + std::to_string(criterion.code) + " 0 10\n";
        Reset_Input_Records();
        const auto whole = Read_Input_Text(layer + line + "\n" + line + "\nEND\n");
        EXPECT_EQ(whole.error, 0) << criterion.name << "\n" << whole.report;
        EXPECT_EQ(input_line_positions.i_SoilPointLine(2), input_line_positions.i_SoilPointLine(1) + 1)
            << criterion.name;
        if (n < 2) continue;  // a line of one value has no shorter form
        const std::string short_line = line.substr(0, line.rfind(' ') == std::string::npos ? 0 : line.rfind(' '));
        Reset_Input_Records();
        const auto cut = Read_Input_Text(layer + line + "\n" + short_line + "\n" + line + "\nEND\n");
        EXPECT_NE(cut.error, 0) << criterion.name;
        EXPECT_NE(cut.report.find("bottom property line of soil layer 1"), std::string::npos) << criterion.name << "\n"
                                                                                              << cut.report;
    }
}

// The typical ranges of the soil values, as the input reference's table of
// ranges lists them by criterion (its "where" column).
TEST(Data_Lines, CriteriaFieldsHaveTheRangesTheReferenceLists) {
    const std::map<int, std::vector<std::string>> expected = {
        {1, {"undrained_shear_strength", "E50"}},
        {2, {"undrained_shear_strength", "E50", "j_factor"}},
        {3, {"undrained_shear_strength", "E50", "subgrade_modulus_clay"}},
        {4, {"undrained_shear_strength", "E50"}},
        {5, {"undrained_shear_strength", "E50", "subgrade_modulus_clay"}},
        {6, {"friction_angle", "subgrade_modulus_sand"}},
        {7, {"friction_angle", "subgrade_modulus_sand"}},
        {8, {}},
        {9, {"spt_blow_count", "residual_strength", "E50"}},
        {10, {"rock_strength", "rock_modulus", "rqd", "krm"}},
        {11, {"rock_strength"}},
        {12, {"spt_blow_count", "cone_resistance", "field_test_modulus", "field_test_modulus"}},
        {13, {"rock_strength", "poisson_ratio", "gsi", "intact_rock_modulus", "rock_modulus"}},
        {14, {"cone_resistance"}},
        {15, {"undrained_shear_strength", "friction_angle", "E50", "subgrade_modulus"}},
        {16, {"subgrade_modulus"}},
        {17, {}},
    };
    ASSERT_EQ(PY_Criteria_Lines().size(), expected.size());
    for (const Code_Entry& criterion : PY_Criteria_Lines()) {
        std::vector<std::string> keys;
        for (const Data_Field& f : criterion.lines.front().fields)
            if (!f.range.empty()) keys.emplace_back(f.range);
        EXPECT_EQ(keys, expected.at(criterion.code)) << criterion.name;
    }
}

void Collect_Ranges(std::span<const Data_Line> lines, std::set<std::string>& keys) {
    for (const Data_Line& line : lines)
        for (const Data_Field& f : line.fields)
            if (!f.range.empty()) keys.emplace(f.range);
}

// Every range of a pile section value is a range of some line of the
// section types or their blocks, and none of theirs is a soil range.
TEST(Data_Lines, SectionFieldsHaveTheSectionRanges) {
    std::set<std::string> keys;
    for (const std::string_view table : {"section_type", "section_block", "elastic_shape"})
        for (const Code_Entry& e : Find_Code_Table(table)->entries) Collect_Ranges(e.lines, keys);
    std::set<std::string> section_keys;
    for (const Plausible_Range& r : Plausible_Ranges()) {
        if (r.key == "layer_depth") break;  // the soil ranges follow
        // The effective prestress is worked out from the force and the
        // section's area: no one field has its range.
        if (r.key != "effective_prestress") section_keys.emplace(r.key);
    }
    EXPECT_EQ(keys, section_keys);
}

// The value lines of OPTIONS are the lines after the option lines that
// take a value, one each.
TEST(Data_Lines, OptionValueLinesFollowTheOptionsThatTakeAValue) {
    std::multiset<std::string> expected;
    for (const Option_Line& option : Option_Lines())
        if (!option.value_line.empty()) expected.insert("after " + Option_Line_Text(option));
    std::multiset<std::string> given;
    for (const Data_Line& line : Option_Value_Lines()) {
        given.insert(std::string(line.when));
        EXPECT_EQ(line.fields.size(), 1u) << line.id;
    }
    EXPECT_EQ(given, expected);
}

// Each section of the tables is a section keyword of the reader, and every
// choice and block names a table or entry that exists.
TEST(Data_Lines, SectionsAndChoicesNameWhatExists) {
    std::set<std::string_view> keywords;
    for (const Section_Keyword& k : Input_Section_Keywords()) keywords.insert(k.keyword);
    for (const Section_Lines& s : Data_Line_Sections()) EXPECT_TRUE(keywords.count(s.keyword)) << s.keyword;
    std::set<std::string_view> blocks;
    for (const Code_Entry& b : Section_Block_Lines()) blocks.insert(b.name);
    for (const Code_Entry& t : Section_Type_Lines())
        for (const std::string_view b : t.blocks) EXPECT_TRUE(blocks.count(b)) << t.name << ": " << b;
    for (const Code_Table& t : Code_Tables())
        for (const Code_Entry& e : t.entries)
            for (const Data_Line& line : e.lines) {
                if (!line.lines_of.empty()) {
                    EXPECT_NE(Find_Code_Table(line.lines_of), nullptr) << line.id;
                }
                for (const Data_Field& f : line.fields) {
                    EXPECT_NE(Find_Unit_Kind(f.unit), nullptr) << e.name << ": " << f.name;
                    if (!f.range.empty()) {
                        EXPECT_NE(Find_Plausible_Range(f.range), nullptr) << f.name;
                    }
                }
            }
    // Criterion codes 1 to 17, in order.
    int code = 0;
    for (const Code_Entry& c : PY_Criteria_Lines()) EXPECT_EQ(c.code, ++code);
}

// A field with limits (least not above most) admits more than one value: a
// code or count written with 0 and 0 for "no limits" would tell the format
// tables' readers that only 0 is allowed.
TEST(Data_Lines, LimitsSpanMoreThanOneValue) {
    const auto check = [](std::string_view where, std::span<const Data_Line> lines) {
        for (const Data_Line& line : lines)
            for (const Data_Field& f : line.fields)
                if (f.least <= f.most) {
                    EXPECT_LT(f.least, f.most) << where << ": " << line.id << ": " << f.name;
                }
    };
    for (const Section_Lines& s : Data_Line_Sections()) check(s.keyword, s.lines);
    for (const Code_Table& t : Code_Tables())
        for (const Code_Entry& e : t.entries) check(e.name, e.lines);
}

}  // namespace
}  // namespace korva
