// Robustness of the whole engine against damaged input files: every valid
// whole-run fixture in tests/data (valid_*.txt) is corrupted in fixed,
// reproducible ways and run. Each run must end with an ordinary completion
// code (0, a warning code, -300, -500, an input or runtime error number) and
// never crash, hang, trip a sanitizer or end on an internal fault.
//
// A second test changes one numeric field at a time, every field of every
// fixture, to values an engineer could mistype (zero, the other sign, ten
// times or a tenth of it, a count a hundred times, a value far out of
// range). Besides an ordinary code, a run that ends with 0 must have a report
// without any warning or error block: a run that warns or fails says so in
// its code. A run that ends with an input error must name, in each error
// block, its line of the input data file (or where the file ended).
//
// Each run happens in a child process with an alarm, so that a hang or a
// crash is seen as such and names the mutation that caused it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "fixture_runs.h"
#include "reader_harness.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing_support::Engine_Result;
using testing_support::Read_File;
using testing_support::Child_Outcome;
using testing_support::Numeric_Fields;
using testing_support::Numeric_Tokens;
using testing_support::Fixture_Test_Name;
using testing_support::Valid_Fixture_Names;
using testing_support::Valid_Fixtures;
using testing_support::Run_In_Child;

constexpr int kMaxSeedsPerKind = 8;   // runs per fixture and mutation kind, at most
constexpr int kTotalRuns = 600;       // about this many runs in all, however many fixtures there are
constexpr unsigned kRunSeconds = 20;  // one run of a small fixture takes well under a second

std::vector<std::string> Split_Lines_Kept(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size() - 1;
        lines.push_back(text.substr(start, end - start + 1));
        start = end + 1;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// Index drawn without the library's distributions, whose results differ
// between standard libraries: the same seed must give the same file anywhere.
std::size_t Pick(std::mt19937& rng, std::size_t n) { return n == 0 ? 0 : rng() % n; }

std::string Replace_Number(const std::string& text, std::mt19937& rng, const std::vector<std::string>& choices) {
    const auto tokens = Numeric_Tokens(text);
    if (tokens.empty()) return text;
    const auto [begin, end] = tokens[Pick(rng, tokens.size())];
    return text.substr(0, begin) + choices[Pick(rng, choices.size())] + text.substr(end);
}

enum class Mutation {
    Truncate_Bytes,
    Truncate_Lines,
    Delete_Line,
    Duplicate_Line,
    Swap_Lines,
    Huge_Number,
    Negative_Number,
    Zero_Number,
    NaN_Or_Inf,
    Non_Numeric,
    Long_Line,
    Binary_Bytes,
};
constexpr Mutation kMutations[] = {
    Mutation::Truncate_Bytes, Mutation::Truncate_Lines, Mutation::Delete_Line,     Mutation::Duplicate_Line,
    Mutation::Swap_Lines,     Mutation::Huge_Number,    Mutation::Negative_Number, Mutation::Zero_Number,
    Mutation::NaN_Or_Inf,     Mutation::Non_Numeric,    Mutation::Long_Line,       Mutation::Binary_Bytes,
};

const char* Mutation_Name(Mutation m) {
    switch (m) {
        case Mutation::Truncate_Bytes: return "truncate_bytes";
        case Mutation::Truncate_Lines: return "truncate_lines";
        case Mutation::Delete_Line: return "delete_line";
        case Mutation::Duplicate_Line: return "duplicate_line";
        case Mutation::Swap_Lines: return "swap_lines";
        case Mutation::Huge_Number: return "huge_number";
        case Mutation::Negative_Number: return "negative_number";
        case Mutation::Zero_Number: return "zero_number";
        case Mutation::NaN_Or_Inf: return "nan_or_inf";
        case Mutation::Non_Numeric: return "non_numeric";
        case Mutation::Long_Line: return "long_line";
        case Mutation::Binary_Bytes: return "binary_bytes";
    }
    return "?";
}

std::string Mutate(const std::string& text, Mutation kind, std::mt19937& rng) {
    std::vector<std::string> lines = Split_Lines_Kept(text);
    // Line 0 holds the signature; damaging it only stops the reading at once,
    // so line mutations work on the lines after it.
    const std::size_t body = lines.size() > 1 ? lines.size() - 1 : 0;
    switch (kind) {
        case Mutation::Truncate_Bytes: return text.substr(0, Pick(rng, text.size()));
        case Mutation::Truncate_Lines: lines.resize(1 + Pick(rng, body)); return Join(lines);
        case Mutation::Delete_Line:
            if (body > 0) lines.erase(lines.begin() + 1 + Pick(rng, body));
            return Join(lines);
        case Mutation::Duplicate_Line:
            if (body > 0) {
                const std::size_t i = 1 + Pick(rng, body);
                lines.insert(lines.begin() + i, lines[i]);
            }
            return Join(lines);
        case Mutation::Swap_Lines:
            if (body > 1) std::swap(lines[1 + Pick(rng, body)], lines[1 + Pick(rng, body)]);
            return Join(lines);
        case Mutation::Huge_Number:
            return Replace_Number(text, rng,
                                  {"1.0E308", "99999999999", "2147483647", "-2147483648", "1e300", "123456789",
                                   "100000", "1.7976931348623157E308", "4.9E-324"});
        case Mutation::Negative_Number:
            return Replace_Number(text, rng, {"-1", "-1.0E6", "-2147483647", "-0.5", "-100", "-1.0E300"});
        case Mutation::Zero_Number: return Replace_Number(text, rng, {"0", "0.0", "-0.0", "0E0", "1E-320"});
        case Mutation::NaN_Or_Inf:
            return Replace_Number(text, rng, {"NaN", "nan", "Inf", "-Infinity", "inf", "NAN(0x1)", "1.#INF"});
        case Mutation::Non_Numeric:
            return Replace_Number(text, rng, {"abc", "1.2.3", "--5", "'7'", "1e", "0x1F", "*", "3*", ",", "/"});
        case Mutation::Long_Line: {
            const std::size_t i = 1 + Pick(rng, body);
            const std::size_t length = 300 + Pick(rng, 100000);
            std::string filler(length, static_cast<char>('0' + Pick(rng, 10)));
            if (Pick(rng, 2) == 0) filler[length / 2] = ' ';
            if (i < lines.size() && Pick(rng, 2) == 0) {
                lines[i].insert(0, filler);  // a keyword or data line made very long
            } else {
                lines.insert(lines.begin() + std::min(i, lines.size()), filler + "\n");
            }
            return Join(lines);
        }
        case Mutation::Binary_Bytes: {
            std::string out = text;
            const std::size_t count = 1 + Pick(rng, 8);
            for (std::size_t n = 0; n < count; ++n) {
                const std::size_t at = Pick(rng, out.size() + 1);
                const char byte = static_cast<char>(Pick(rng, 256));
                if (Pick(rng, 2) == 0 && at < out.size())
                    out[at] = byte;
                else
                    out.insert(out.begin() + static_cast<std::ptrdiff_t>(std::min(at, out.size())), byte);
            }
            return out;
        }
    }
    return text;
}

bool Ordinary_Completion_Code(int code) {
    if (code == 0 || code == -300 || code == -500) return true;
    if (code < 0) return code >= -9999;  // the code of a single warning
    return code >= 100 && code < 999;    // an input or runtime error number
}

// The damaged file of a failing run, kept for reproduction.
std::string Keep_Failing_Input(const std::string& input, const fs::path& fixture, Mutation kind, int seed) {
    const fs::path path = fs::temp_directory_path() / ("korva_mutation_" + fixture.stem().string() + "_" +
                                                       Mutation_Name(kind) + "_" + std::to_string(seed) + ".txt");
    std::ofstream out(path, std::ios::binary);
    out << input;
    return path.string();
}

TEST(Input_Mutation, EveryDamagedFixtureEndsWithAnOrdinaryCompletionCode) {
    const std::vector<fs::path> fixtures = Valid_Fixtures();
    ASSERT_FALSE(fixtures.empty()) << "no valid_*.txt fixture in " << KORVA_TEST_DATA;
    const int kinds = static_cast<int>(std::size(kMutations));
    const int seeds_per_kind = std::clamp(kTotalRuns / (kinds * static_cast<int>(fixtures.size())), 1,
                                          kMaxSeedsPerKind);
    int runs = 0;
    std::map<int, int> codes;  // how the runs ended, to see that the damage reaches past the first lines
    for (const fs::path& fixture : fixtures) {
        const std::string original = Read_File(fixture.string());
        for (int seed = 1; seed <= seeds_per_kind; ++seed) {
            for (Mutation kind : kMutations) {
                ++runs;
                std::mt19937 rng(static_cast<unsigned>(seed * 7919 + static_cast<int>(kind) * 104729));
                const std::string input = Mutate(original, kind, rng);
                const Child_Outcome outcome = Run_In_Child(input, kRunSeconds);
                const std::string where = fixture.filename().string() + " " + Mutation_Name(kind) + " seed " +
                                          std::to_string(seed);
                const bool ordinary = outcome.finished && !outcome.internal_fault &&
                                      Ordinary_Completion_Code(outcome.code);
                if (outcome.finished) ++codes[outcome.code];
                if (ordinary) continue;
                const std::string kept = Keep_Failing_Input(input, fixture, kind, seed);
                EXPECT_TRUE(outcome.finished) << where << ": " << outcome.how << "; input kept in " << kept;
                if (!outcome.finished) continue;
                EXPECT_FALSE(outcome.internal_fault)
                    << where << ": the run ended on an internal fault; input kept in " << kept;
                EXPECT_TRUE(Ordinary_Completion_Code(outcome.code))
                    << where << ": completion code " << outcome.code << "; input kept in " << kept;
            }
        }
    }
    EXPECT_GT(runs, 0);
    std::cout << runs << " damaged runs; completion codes:";
    for (const auto& [code, count] : codes) std::cout << " " << code << " x" << count;
    std::cout << "\n";
}

// One numeric field at a time.

// A line that opens a warning or error block of the report, or closes a run
// that stopped. Text the input echoes (its title) never begins this way.
bool Opens_Warning_Or_Error(std::string line) {
    line.erase(0, line.find_first_not_of(' '));
    for (const char* start :
         {"Warning", "WARNING", "INPUT ERROR", "Korva ended prematurely", "The analysis ended due to", "An error",
          "A computational error", "A runtime error", "Internal error", "Error in"})
        if (line.rfind(start, 0) == 0) return true;
    if (line.find("Summary of Warning Messages") != std::string::npos) return true;
    if (line.rfind("***", 0) != 0) return false;
    for (const char* word : {"Warning", "WARNING", "Error", "ERROR"})
        if (line.find(word) != std::string::npos) return true;
    return false;
}

std::vector<std::string> Report_Lines(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        lines.push_back(report.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool Report_Warns_Or_Fails(const Engine_Result& r) {
    for (const std::string& line : Report_Lines(r.report))
        if (Opens_Warning_Or_Error(line)) return true;
    return false;
}

bool Starts_With(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// "Line n of the input data file" (then ":", "." or " is blank."), or "The
// input data file ends after line n.".
bool Is_Input_Location(const std::string& line) {
    if (Starts_With(line, "The input data file ends after line ")) return true;
    if (!Starts_With(line, "Line ")) return false;
    std::size_t i = 5;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    return i > 5 && line.compare(i, 23, " of the input data file") == 0;
}

// Every input error of the report names its place in the input data file:
// each block closed by "Korva ended prematurely due to input error number"
// has a location before that line, and a block closed otherwise (the few
// errors that set the error word themselves) leaves at least one.
bool Input_Errors_Name_Their_Lines(const Engine_Result& r) {
    bool located = false, any = false;
    for (const std::string& line : Report_Lines(r.report)) {
        if (Is_Input_Location(line)) located = any = true;
        if (Starts_With(line, "Korva ended prematurely due to input error number")) {
            if (!located) return false;
            located = false;
        }
    }
    return any;
}

bool Is_Input_Error(int code) { return code >= 100 && code <= 199 && code != 125; }

// The report says something else than the code: a warning or an error
// under code 0, or an input error without its line.
bool Report_Contradicts_Code(const Engine_Result& r) {
    if (r.code == 0) return Report_Warns_Or_Fails(r);
    if (Is_Input_Error(r.code)) return !Input_Errors_Name_Their_Lines(r);
    return false;
}

std::string Real_Text(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10G", v);
    return text;
}

// Zero, the other sign, ten times and a tenth; a count also a hundred times,
// past the size of the tables. Integers stay integers. Every field is also
// set far out of range (1E9), which takes a depth below the soil data or an
// angle beyond what a criterion allows: the checks made after reading.
std::vector<std::string> Mistyped_Values(const std::string& token) {
    const bool integer = token.find_first_of(".eEdD") == std::string::npos;
    std::vector<std::string> values;
    if (integer) {
        const long long v = std::strtoll(token.c_str(), nullptr, 10);
        for (long long w : {0LL, v == 0 ? -1LL : -v, 10 * v, 100 * v, v / 10}) values.push_back(std::to_string(w));
    } else {
        std::string plain = token;
        for (char& ch : plain)
            if (ch == 'd' || ch == 'D') ch = 'E';
        const double v = std::strtod(plain.c_str(), nullptr);
        for (double w : {0.0, v == 0.0 ? -1.0 : -v, 10.0 * v, v / 10.0}) values.push_back(Real_Text(w));
    }
    values.push_back("1E9");
    std::vector<std::string> kept;
    for (const std::string& w : values)
        if (w != token && std::find(kept.begin(), kept.end(), w) == kept.end()) kept.push_back(w);
    return kept;
}

class Field_Mutation : public testing::TestWithParam<std::string> {};

TEST_P(Field_Mutation, TheReportAgreesWithTheCode) {
    const fs::path fixture = fs::path(KORVA_TEST_DATA) / GetParam();
    const std::string original = Read_File(fixture.string());
    int runs = 0, normal = 0, input_errors = 0;
    for (const auto& [begin, end] : Numeric_Fields(original)) {
        const std::string token = original.substr(begin, end - begin);
        const auto at = original.begin() + static_cast<std::ptrdiff_t>(begin);
        const int line = 1 + static_cast<int>(std::count(original.begin(), at, '\n'));
        for (const std::string& value : Mistyped_Values(token)) {
            ++runs;
            const std::string input = original.substr(0, begin) + value + original.substr(end);
            const Child_Outcome outcome = Run_In_Child(input, kRunSeconds, Report_Contradicts_Code);
            const std::string where = GetParam() + " line " + std::to_string(line) + ": '" + token + "' set to " +
                                      value;
            const bool sound = outcome.finished && !outcome.internal_fault && Ordinary_Completion_Code(outcome.code) &&
                               !outcome.flagged;
            if (outcome.finished && outcome.code == 0) ++normal;
            if (outcome.finished && Is_Input_Error(outcome.code)) ++input_errors;
            if (sound) continue;
            const fs::path kept = fs::temp_directory_path() / ("korva_field_" + fixture.stem().string() + "_line" +
                                                               std::to_string(line) + "_" + value + ".txt");
            std::ofstream(kept, std::ios::binary) << input;
            ASSERT_TRUE(outcome.finished) << where << ": " << outcome.how << "; input kept in " << kept;
            EXPECT_FALSE(outcome.internal_fault) << where << ": internal fault; input kept in " << kept;
            EXPECT_TRUE(Ordinary_Completion_Code(outcome.code))
                << where << ": completion code " << outcome.code << "; input kept in " << kept;
            EXPECT_FALSE(outcome.code == 0 && outcome.flagged)
                << where << ": code 0 over a report with a warning or error block; input kept in " << kept;
            EXPECT_FALSE(Is_Input_Error(outcome.code) && outcome.flagged)
                << where << ": input error " << outcome.code
                << " without the line of the input data file it concerns; input kept in " << kept;
        }
    }
    EXPECT_GT(runs, 0);
    std::cout << GetParam() << ": " << runs << " runs, " << normal << " ended with 0, " << input_errors
              << " with an input error\n";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Field_Mutation, testing::ValuesIn(Valid_Fixture_Names()),
                         [](const testing::TestParamInfo<std::string>& info) { return Fixture_Test_Name(info.param); });

// The fixtures themselves must run clean, or the mutations prove little.
TEST(Input_Mutation, ValidFixturesCompleteNormally) {
    for (const fs::path& fixture : Valid_Fixtures()) {
        const Child_Outcome outcome = Run_In_Child(Read_File(fixture.string()), kRunSeconds);
        ASSERT_TRUE(outcome.finished) << fixture << ": " << outcome.how;
        EXPECT_FALSE(outcome.internal_fault) << fixture;
        EXPECT_TRUE(outcome.code == 0 || outcome.code < 0) << fixture << ": completion code " << outcome.code;
    }
}

}  // namespace
}  // namespace korva
