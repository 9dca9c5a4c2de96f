#include "results/text/message_forms.h"

#include <array>
#include <iterator>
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

namespace {

// The lines of a row's text that are neither blank nor its heading nor a
// raiser's own, by their index in the text.
template <class Visit>
void For_Each_Worded_Line(const korva::Message_Row& row, const Visit& visit) {
    for (int n = 0;; ++n) {
        const std::string_view line = Row_Line(row, n);
        if (line.data() == nullptr) return;
        const std::string_view words = Trim(line);
        if (words.empty() || words == "{title}" || words == "{+}") continue;
        if (!visit(n)) return;
    }
}

}  // namespace

bool Ends_With_Message_Lines(Msg id, std::span<const std::string> lines) {
    const korva::Message_Row& row = korva::Message_Row_Of(id);
    std::size_t count = 0;
    For_Each_Worded_Line(row, [&](int) { return ++count > 0; });
    if (count == 0 || lines.size() < count) return false;
    std::size_t k = lines.size() - count;
    bool all = true;
    For_Each_Worded_Line(row, [&](int n) { return all = Is_Message(id, lines[k++], n); });
    return all;
}

bool Opens_Untitled_Warning(std::string_view line) {
    for (const korva::Message_Row& row : korva::kMessageRows) {
        if (row.kind != korva::Message_Kind::Warning || !row.title.empty()) continue;
        bool opens = false;
        For_Each_Worded_Line(row, [&](int n) {
            opens = Is_Message(row.id, line, n);
            return false;
        });
        if (opens) return true;
    }
    return false;
}

namespace {

// The first line of a row's text that is not blank, without the mark of the
// file it is for, up to its first field.
constexpr std::string_view Opening_Line(std::string_view text) {
    while (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    text = text.substr(0, text.find('\n'));
    for (const std::string_view mark : {std::string_view("report|"), std::string_view("runtime|")})
        if (text.substr(0, mark.size()) == mark) text.remove_prefix(mark.size());
    return text.substr(0, text.find('{'));
}

// What the first lines of the input error rows without a title have in
// common, from their start.
constexpr std::string_view Untitled_Opening_Of_The_Table() {
    std::string_view common;
    bool first = true;
    for (const korva::Message_Row& row : korva::kMessageRows) {
        if (row.kind != korva::Message_Kind::Input_Error || !row.title.empty()) continue;
        const std::string_view line = Opening_Line(row.text);
        if (first) common = line;
        first = false;
        std::size_t same = 0;
        while (same < common.size() && same < line.size() && common[same] == line[same]) ++same;
        common = common.substr(0, same);
    }
    return common;
}

constexpr std::string_view kUntitledInputErrorOpening = Untitled_Opening_Of_The_Table();
static_assert(kUntitledInputErrorOpening.size() > 1, "the input errors without a title share no opening");

}  // namespace

std::string_view Untitled_Input_Error_Opening() { return kUntitledInputErrorOpening; }

namespace {

constexpr bool Is_Error(korva::Message_Kind kind) {
    return kind == korva::Message_Kind::Input_Error || kind == korva::Message_Kind::Runtime_Error;
}

constexpr bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Runs of blanks as one blank: headings were framed with wider blanks once.
std::string One_Blank_Apart(std::string_view text) {
    std::string words;
    for (const char c : text) {
        if (c == ' ' && !words.empty() && words.back() == ' ') continue;
        words += c;
    }
    return words;
}

// The words of a heading without the stars and blanks that frame it.
constexpr std::string_view Framed_Words(std::string_view title) {
    const auto blank = [](char c) { return c == ' '; };
    while (!title.empty() && blank(title.front())) title.remove_prefix(1);
    while (!title.empty() && blank(title.back())) title.remove_suffix(1);
    while (!title.empty() && title.front() == '*') title.remove_prefix(1);
    while (!title.empty() && title.back() == '*') title.remove_suffix(1);
    while (!title.empty() && blank(title.front())) title.remove_prefix(1);
    while (!title.empty() && blank(title.back())) title.remove_suffix(1);
    return title;
}

// The words of an error title split at its number: before, after.
constexpr bool Split_At_Number(std::string_view words, std::string_view& before, std::string_view& after) {
    std::size_t first = 0;
    while (first < words.size() && !Is_Digit(words[first])) ++first;
    if (first == words.size()) return false;
    std::size_t end = first;
    while (end < words.size() && Is_Digit(words[end])) ++end;
    before = words.substr(0, first);
    after = words.substr(end);
    return true;
}

// An error heading as the table's rows title errors of a kind: the words
// before the number and after it ("Input Data Error No. ", "").
struct Heading_Form {
    korva::Message_Kind kind = korva::Message_Kind::Note;
    std::string_view before, after;
};

constexpr bool Heading_Form_Of(const korva::Message_Row& row, Heading_Form& form) {
    if (!Is_Error(row.kind)) return false;
    form.kind = row.kind;
    return Split_At_Number(Framed_Words(row.title), form.before, form.after);
}

// The forms of the error rows' titles, each once, in the order of the rows;
// made when the library is compiled, so that reading a heading compares it
// with a handful of forms rather than with every row's title.
template <std::size_t N>
struct Heading_Forms {
    std::array<Heading_Form, N> forms{};
    std::size_t count = 0;
};

template <std::size_t N>
constexpr Heading_Forms<N> Distinct_Heading_Forms() {
    Heading_Forms<N> found;
    for (const korva::Message_Row& row : korva::kMessageRows) {
        Heading_Form form;
        if (!Heading_Form_Of(row, form)) continue;
        bool seen = false;
        for (std::size_t k = 0; k < found.count; ++k) {
            const Heading_Form& f = found.forms[k];
            seen = seen || (f.kind == form.kind && f.before == form.before && f.after == form.after);
        }
        if (!seen) found.forms[found.count++] = form;
    }
    return found;
}

constexpr auto kAllHeadingForms = Distinct_Heading_Forms<std::size(korva::kMessageRows)>();

constexpr auto Heading_Forms_Table() {
    std::array<Heading_Form, kAllHeadingForms.count> forms{};
    for (std::size_t k = 0; k < forms.size(); ++k) forms[k] = kAllHeadingForms.forms[k];
    return forms;
}

constexpr auto kHeadingForms = Heading_Forms_Table();

// A heading read is compared with its blank runs made one blank; the forms
// must be worded so for it to match.
constexpr bool Forms_One_Blank_Apart() {
    for (const Heading_Form& f : kHeadingForms)
        for (const std::string_view words : {f.before, f.after})
            for (std::size_t i = 1; i < words.size(); ++i)
                if (words[i] == ' ' && words[i - 1] == ' ') return false;
    return !kHeadingForms.empty();
}
static_assert(Forms_One_Blank_Apart(), "an error title of the message table with a run of blanks in its words");

// The word that opens the warning rows' titles ("Warning"), and what
// follows it before the kind of warning (" - ").
constexpr std::string_view Warning_Word_Of_The_Table() {
    for (const korva::Message_Row& row : korva::kMessageRows) {
        if (row.kind != korva::Message_Kind::Warning || row.title.empty()) continue;
        const std::string_view words = Framed_Words(row.title);
        return words.substr(0, words.find(' '));
    }
    return {};
}

constexpr std::string_view kWarningWord = Warning_Word_Of_The_Table();
static_assert(!kWarningWord.empty(), "no warning row of the message table has a title");

}  // namespace

std::string Heading_Words(std::string_view title) { return std::string(Framed_Words(title)); }

bool Read_Message_Heading(std::string_view line, Message_Heading& heading) {
    line = Trim(line);
    if (line.empty() || line.front() != '*') return false;
    const std::string words = One_Blank_Apart(Framed_Words(line));
    const std::string_view w = words;
    for (const Heading_Form& form : kHeadingForms) {
        if (w.size() <= form.before.size() + form.after.size() || !Starts_With(w, form.before) ||
            w.substr(w.size() - form.after.size()) != form.after)
            continue;
        const std::string_view number = w.substr(form.before.size(), w.size() - form.before.size() - form.after.size());
        if (number.find_first_not_of("0123456789") != std::string_view::npos) continue;
        heading = {form.kind, Parse_Integer(number, -1), words};
        return true;
    }
    if (!Starts_With(w, kWarningWord)) return false;
    heading = {korva::Message_Kind::Warning, -1, words};
    return true;
}

std::string Error_Heading_Words(korva::Message_Kind kind, int number) {
    for (const Heading_Form& form : kHeadingForms)
        if (form.kind == kind) return std::string(form.before) + std::to_string(number) + std::string(form.after);
    return std::to_string(number);
}

std::string_view Warning_Kind_Words(std::string_view words) {
    const std::string_view word = kWarningWord;
    // The word, then the dash that joins it to the kind, as the titles have it.
    for (const korva::Message_Row& row : korva::kMessageRows) {
        if (row.kind != korva::Message_Kind::Warning || row.title.empty()) continue;
        const std::string title = Heading_Words(row.title);
        const std::size_t kind = title.find_first_not_of(" -", word.size());
        if (kind == std::string::npos || kind == word.size()) continue;
        const std::string_view joint = std::string_view(title).substr(0, kind);
        if (Starts_With(words, joint)) return words.substr(joint.size());
    }
    return words;
}

namespace {

// "Problem:" of "Problem:  The computed deflection ...": a word and a colon.
std::string_view Label_Opening(std::string_view line) {
    std::size_t end = 0;
    while (end < line.size() && ((line[end] >= 'A' && line[end] <= 'Z') || (line[end] >= 'a' && line[end] <= 'z')))
        ++end;
    return end > 0 && end < line.size() && line[end] == ':' ? line.substr(0, end + 1) : std::string_view{};
}

Error_Part_Labels Labels_Of_The_Table() {
    Error_Part_Labels labels;
    for (const korva::Message_Row& row : korva::kMessageRows) {
        if (!Is_Error(row.kind)) continue;
        for (int n = 0;; ++n) {
            const std::string_view line = Row_Line(row, n);
            if (line.data() == nullptr) break;
            const std::string_view label = Label_Opening(line);
            if (label.empty()) continue;
            if (labels.problem.empty()) labels.problem = label;
            if (label != labels.problem) return {labels.problem, label};
        }
    }
    return labels;
}

}  // namespace

// Worked out at each call, not kept: the library holds no state of its own
// between runs (a host resets everything a run leaves).
Error_Part_Labels Part_Labels() { return Labels_Of_The_Table(); }

}  // namespace korva_results
