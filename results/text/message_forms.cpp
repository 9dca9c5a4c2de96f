#include "results/text/message_forms.h"

#include <string>

#include "results/text/text_fields.h"

namespace korva_results {

namespace {

using korva::Msg;

bool Number_Character(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+' || c == 'E' || c == 'e' || c == 'D' ||
           c == 'd';
}

// Line `line` of the row's text, without the mark of the file it is for.
std::string_view Row_Line(const korva::Message_Row& row, int line) {
    std::string_view text = row.text;
    for (int i = 0; i < line; ++i) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + 1);
    }
    text = text.substr(0, text.find('\n'));
    for (const std::string_view mark : {std::string_view("report|"), std::string_view("runtime|")})
        if (Starts_With(text, mark)) text.remove_prefix(mark.size());
    return text;
}

// The rest of `templ` against the rest of `text`: literals alike, each field
// a stretch of text (a number field one of number characters), the shortest
// that lets the rest match.
bool Match_From(const korva::Message_Row& row, std::string_view templ, std::string_view text, Message_Match& m) {
    while (!templ.empty()) {
        if (templ.front() != '{') {
            if (text.empty() || text.front() != templ.front()) return false;
            templ.remove_prefix(1);
            text.remove_prefix(1);
            continue;
        }
        const std::size_t close = templ.find('}');
        if (close == std::string_view::npos) return templ == text;
        std::string_view name = templ.substr(1, close - 1);
        const std::string_view rest = templ.substr(close + 1);
        if (name == "title") {
            if (!Starts_With(text, row.title)) return false;
            templ = rest;
            text.remove_prefix(row.title.size());
            continue;
        }
        if (Starts_With(name, "@")) {
            // "Likely cause (units):": the row that words it, with the kind.
            const korva::Message_Row& cause = korva::Message_Row_Of(Msg::likely_cause);
            const std::size_t kind = cause.text.find("{kind}");
            const std::string opening = std::string(cause.text.substr(0, kind)) + std::string(name.substr(1)) +
                                        std::string(cause.text.substr(kind + 6));
            if (!Starts_With(text, opening)) return false;
            templ = rest;
            text.remove_prefix(opening.size());
            continue;
        }
        const bool number = Starts_With(name, "#");
        if (number) name.remove_prefix(1);
        const int kept = m.count;
        const auto try_length = [&](std::size_t length) {
            m.count = kept;
            if (m.count < static_cast<int>(m.fields.size())) m.fields[m.count++] = {name, text.substr(0, length)};
            return Match_From(row, rest, text.substr(length), m);
        };
        if (number) {
            // A number is all the number characters there are, or fewer.
            std::size_t most = 0;
            while (most < text.size() && Number_Character(text[most])) ++most;
            for (std::size_t length = most; length >= 1; --length)
                if (try_length(length)) return true;
        } else {
            for (std::size_t length = 0; length <= text.size(); ++length)
                if (try_length(length)) return true;
        }
        m.count = kept;
        return false;
    }
    return text.empty();
}

}  // namespace

std::string_view Message_Match::Field_Text(std::string_view name) const {
    for (int i = 0; i < count; ++i)
        if (fields[i].name == name) return fields[i].text;
    return {};
}

bool Match_Message(Msg id, std::string_view text, Message_Match& match, int line) {
    const korva::Message_Row& row = korva::Message_Row_Of(id);
    match = {};
    return Match_From(row, Trim(Row_Line(row, line)), Trim(text), match);
}

bool Is_Message(Msg id, std::string_view text, int line) {
    Message_Match ignored;
    return Match_Message(id, text, ignored, line);
}

std::string_view Message_Title(Msg id) { return korva::Message_Row_Of(id).title; }

}  // namespace korva_results
