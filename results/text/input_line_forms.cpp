/*
 * Recognizes the message lines that name a line of the input data file and reads its number.
 * Location_Of tries the forms in turn, and Names_Input_Line reduces its answer to two yes-or-no
 * results.
 */
#include "results/text/input_line_forms.h"

#include <cctype>

#include "results/text/message_forms.h"
#include "results/text/text_fields.h"

namespace korva_results {

int Leading_Number(std::string_view text, std::size_t& digits) {
    int n = 0;
    digits = 0;
    for (; digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])); ++digits) {
        // Tested before the multiplication: n is at most 100,000,000 there, so 10 * n + 9 is at
        // most 1,000,000,009 and fits a 32-bit int.
        if (n > 100'000'000) return 0;
        n = 10 * n + (text[digits] - '0');
    }
    return n;
}

Location Location_Of(std::string_view line, int& number) {
    // Only a line that starts as a form does is tried against the forms.
    line = Trim(line);
    if (!Starts_With(line, "Line ") && !Starts_With(line, "The input data file")) return Location::none;
    constexpr struct {
        korva::Msg form;
        Location location;
    } kForms[] = {{korva::Msg::input_line, Location::echoed},
                  {korva::Msg::input_line_blank, Location::blank},
                  {korva::Msg::input_line_unread, Location::number_only},
                  {korva::Msg::input_ends, Location::number_only}};
    for (const auto& f : kForms) {
        Message_Match m;
        if (!Match_Message(f.form, line, m)) continue;
        const std::string_view digits_text = m.Field_Text("line");
        std::size_t digits = 0;
        number = Leading_Number(digits_text, digits);
        // The whole field must be digits: "1,200" gives digits = 1 of 5 and is refused. `number`
        // has been written by then, so it counts only when the result is not none.
        if (digits == 0 || digits != digits_text.size() || number <= 0) return Location::none;
        return f.location;
    }
    return Location::none;
}

bool Names_Input_Line(std::string_view line, bool& echoed) {
    int number = 0;
    const Location form = Location_Of(line, number);
    echoed = form == Location::echoed;
    return form != Location::none;
}

// Location_Of gives number_only for two forms, so the end of the file is asked for by its own
// form.
bool Is_File_End(std::string_view line) { return Is_Message(korva::Msg::input_ends, line); }

}  // namespace korva_results
