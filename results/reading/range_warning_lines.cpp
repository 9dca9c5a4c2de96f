#include "results/reading/range_warning_lines.h"

#include <fstream>
#include <string_view>

#include "results/text/message_forms.h"
#include "results/text/text_fields.h"

namespace korva_results {

namespace {

// The number of the block's line "Input line n (...):", or 0 when the text
// is no such line.
int Input_Line_Number(std::string_view text) {
    Message_Match m;
    if (!Match_Message(korva::Msg::value_outside_range, text, m, 3)) return 0;
    const std::string_view digits = m.Field_Text("line");
    int n = 0;
    for (const char c : digits) {
        if (n > 100'000'000 || c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::string Range_Warning_Lines(const std::string& report_path, const std::string& input_name) {
    std::ifstream in(report_path, std::ios::binary);
    std::string out, line;
    // After a title: the block's "Input line n (...):" line, then its text
    // up to the blank line that ends it.
    enum class Place { Outside, After_Title, In_Block } place = Place::Outside;
    std::string text;
    int number = 0;
    auto finish = [&] {
        if (number > 0 && !text.empty()) out += input_name + ":" + std::to_string(number) + ": " + text + '\n';
        text.clear();
        number = 0;
        place = Place::Outside;
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view trimmed = Trim(line);
        if (trimmed == Message_Title(korva::Msg::value_outside_range)) {
            finish();
            place = Place::After_Title;
        } else if (place == Place::After_Title) {
            if (trimmed.empty()) continue;
            number = Input_Line_Number(trimmed);
            place = number > 0 ? Place::In_Block : Place::Outside;
        } else if (place == Place::In_Block) {
            if (trimmed.empty()) {
                finish();
            } else {
                if (!text.empty()) text += ' ';
                text += std::string(trimmed);
            }
        }
    }
    finish();
    return out;
}

}  // namespace korva_results
