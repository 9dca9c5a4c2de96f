#include "results/reading/plot_records.h"

#include <cctype>
#include <cstdint>

#include "results/model/results_model.h"
#include "results/text/text_fields.h"

namespace korva_results {

bool Split_Plot_Record(std::string_view line, Plot_Record& record) {
    // The label starts at column 105, or (record "Line 15") after longer
    // fields; numbers never hold an "L", so the first "Line " starts it.
    constexpr std::size_t kLabelColumn = 104;
    const std::size_t at = line.size() > kLabelColumn + 5 && line.compare(kLabelColumn, 5, "Line ") == 0
                               ? kLabelColumn
                               : line.find("Line ");
    if (at == std::string_view::npos) return false;
    record.fields = line.substr(0, at);
    record.label = line.substr(at);
    std::size_t end = at + 5;
    while (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end]))) ++end;
    record.tag = line.substr(at + 5, end - (at + 5));
    return !record.tag.empty();
}

namespace {

// An ES15.7 field as the engine writes it, " -1.2345678E+00" or
// "  1.2345678E+00": eight digits and an exponent at fixed places, read as
// the exact integer over or times an exact power of ten, which rounds once,
// as reading the text does. False for any other form.
bool Read_ES_Field(std::string_view field, double& value) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (field.size() != 15) return false;
    const char* c = field.data();
    if (c[0] != ' ' || (c[1] != ' ' && c[1] != '-') || c[3] != '.' || c[11] != 'E' || (c[12] != '+' && c[12] != '-'))
        return false;
    auto digit = [c](int k) { return static_cast<unsigned>(c[k] - '0'); };
    std::uint64_t m = digit(2);
    bool digits = m <= 9;
    for (int k = 4; k <= 10; ++k) {
        digits = digits && digit(k) <= 9;
        m = m * 10 + digit(k);
    }
    if (!digits || digit(13) > 9 || digit(14) > 9) return false;
    const int exponent = static_cast<int>(digit(13) * 10 + digit(14));
    const int scale = (c[12] == '-' ? -exponent : exponent) - 7;
    if (scale > 22 || scale < -22) return false;
    const double v = scale >= 0 ? static_cast<double>(m) * kPowers[scale] : static_cast<double>(m) / kPowers[-scale];
    value = c[1] == '-' ? -v : v;
    return true;
}

}  // namespace

bool Plain_ES_Fields(std::string_view fields) {
    // The form alone, character by character: what Read_ES_Field reads,
    // short of its exponent's range, which any two digits keep finite.
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    for (; at + 15 <= fields.size(); at += 15) {
        const char* c = fields.data() + at;
        bool plain = c[0] == ' ' && (c[1] == ' ' || c[1] == '-') && digit(c[2]) && c[3] == '.' && c[11] == 'E' &&
                     (c[12] == '+' || c[12] == '-') && digit(c[13]) && digit(c[14]);
        for (int k = 4; plain && k <= 10; ++k) plain = digit(c[k]);
        if (!plain) break;
    }
    if (at == 0) return false;
    for (std::size_t i = at; i < fields.size(); ++i)
        if (fields[i] != ' ') return false;
    return true;
}

int Read_Plot_Fields(std::string_view fields, const Field* layout, int count, double* values) {
    std::size_t at = 0;
    int read = 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t width = layout[i] == Field::I5 ? 5 : layout[i] == Field::E15 ? 15 : 10;
        values[i] = kNone;
        if (layout[i] != Field::X10 && at < fields.size()) {
            // The plot-data file always writes a decimal point.
            const std::string_view field = fields.substr(at, width);
            if ((layout[i] == Field::E15 && Read_ES_Field(field, values[i])) ||
                (Parse_Real(field, '.', values[i]) && values[i] == values[i]))
                ++read;
        }
        at += width;
    }
    return read;
}

}  // namespace korva_results
