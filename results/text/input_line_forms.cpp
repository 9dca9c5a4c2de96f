#include "results/text/input_line_forms.h"

#include <cctype>

#include "results/text/text_fields.h"

namespace korva_results {

int Leading_Number(std::string_view text, std::size_t& digits) {
    int n = 0;
    digits = 0;
    for (; digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])); ++digits) {
        if (n > 100'000'000) return 0;
        n = 10 * n + (text[digits] - '0');
    }
    return n;
}

Location Location_Of(std::string_view line, int& number) {
    line = Trim(line);
    std::size_t digits = 0;
    if (Starts_With(line, kEndsAfter)) {
        number = Leading_Number(line.substr(kEndsAfter.size()), digits);
        return digits > 0 && number > 0 ? Location::number_only : Location::none;
    }
    if (!Starts_With(line, "Line ")) return Location::none;
    number = Leading_Number(line.substr(5), digits);
    if (digits == 0 || number <= 0) return Location::none;
    const std::string_view rest = line.substr(5 + digits);
    if (!Starts_With(rest, kOfTheInput)) return Location::none;
    const std::string_view end = rest.substr(kOfTheInput.size());
    if (end == ":") return Location::echoed;
    if (end == " is blank.") return Location::blank;
    if (end == ".") return Location::number_only;
    return Location::none;
}

bool Names_Input_Line(std::string_view line, bool& echoed) {
    int number = 0;
    const Location form = Location_Of(line, number);
    echoed = form == Location::echoed;
    return form != Location::none;
}

}  // namespace korva_results
