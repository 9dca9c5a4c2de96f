/*
 * Recognises an option line that is nearly right and raises an input error quoting the accepted
 * spelling. Texts are folded and compared by a bounded edit distance: first the whole line against
 * each entry of Option_Lines, then, if none is near, its first word against the keywords alone.
 * The second match tells apart a keyword that stands alone, a value word that is missing or
 * unknown, and surplus text. An exact match has distance 0 and would be reported like a
 * misspelling, so accepted lines must be matched before Report_Misspelt_Option is called.
 */
#include "input/option_spelling.h"

#include <algorithm>
#include <string>
#include <vector>

#include "input/input_keywords.h"
#include "input/input_messages.h"
#include "output/messages.h"

namespace korva {

namespace {

bool Is_Blank(char32_t c) { return c == U' ' || c == U'\t'; }

char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

// Letter case folded, blanks and tabs at either end dropped and each run of
// them inside made one blank; as characters, so that an edit is one
// character whatever its bytes.
std::u32string Folded(std::string_view text) {
    std::u32string folded;
    bool blank = false;
    for (char32_t c : Line_Characters(text)) {
        if (Is_Blank(c)) {
            // A blank is only remembered here and written when the next character arrives, which
            // drops those at the end; while nothing is folded yet it is not remembered, which
            // drops those at the start. "  UseLRFD   Yes " becomes "uselrfd yes".
            blank = !folded.empty();
            continue;
        }
        if (blank) folded.push_back(' ');
        blank = false;
        folded.push_back(Lower(c));
    }
    return folded;
}

std::u32string Folded(const std::string& text) { return Folded(std::string_view(text)); }

// Edits (a letter put in, left out, changed, or two neighbours swapped) that
// turn one text into the other, counted up to `limit` + 1.
int Edit_Distance(const std::u32string& a, const std::u32string& b, int limit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    // The difference in length alone needs that many insertions or deletions, so the rows need not
    // be worked out.
    if (std::abs(n - m) > limit) return limit + 1;
    // Row i holds the distances from the first i characters of a to each beginning of b. Two
    // earlier rows are kept because a swap of neighbours reaches back two: "hte" to "the" costs 1
    // through before[0] + 1, where changes alone would cost 2. The row before is not read until i
    // is 2, when it has been filled.
    std::vector<int> before(m + 1), previous(m + 1), current(m + 1);
    for (int j = 0; j <= m; ++j) previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int row_best = current[0];
        for (int j = 1; j <= m; ++j) {
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d = std::min(d, before[j - 2] + 1);
            current[j] = d;
            row_best = std::min(row_best, d);
        }
        // Stopping here holds even though a swap skips this row: an entry of the previous row is
        // at most one less than the entry below it, so at least limit, and the swap adds one more.
        if (row_best > limit) return limit + 1;
        // Rotates the rows: the finished one becomes previous, which is why the result is read
        // there, and the oldest becomes current to be overwritten.
        before.swap(previous);
        previous.swap(current);
    }
    return previous[m];
}

constexpr int kMostEdits = kMostOptionEdits;

// The length counted is that of the text passed in: the whole line with its value word from
// Nearest_Option, the keyword alone from Nearest_Keyword. One keyword can thus be allowed fewer
// edits by itself than within its line.
int Edits_Allowed(std::string_view keyword) {
    return keyword.size() >= static_cast<std::size_t>(kOptionLengthForTwoEdits) ? kMostEdits : 1;
}

// The words of a line as written, blanks and tabs between them.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

void Report(const std::string& problem, const std::vector<const Option_Line*>& accepted) {
    std::string spellings;
    for (std::size_t i = 0; i < accepted.size(); ++i) {
        // Three spellings are joined as "A", "B" or "C", two as "A" or "B".
        if (i > 0) spellings += i + 1 == accepted.size() ? " or " : ", ";
        spellings += Quoted(Option_Line_Text(*accepted[i]));
    }
    // The list must not be empty. The value line is quoted only when a single spelling is left,
    // since lines of one keyword may each be followed by something different.
    const Option_Line& first = *accepted.front();
    const std::string solution = accepted.size() == 1 && !first.value_line.empty()
                                     ? Message_Text(Msg::solution_write_option_as_value_line,
                                                    {{"accepted", spellings}, {"value_line", first.value_line}})
                                     : Message_Text(Msg::solution_write_option_as, {{"accepted", spellings}});
    Report_Unacceptable_Input(problem, solution);
}

// The option line nearest to the whole line, when it is near enough.
const Option_Line* Nearest_Option(const std::u32string& folded) {
    const Option_Line* best = nullptr;
    // Starts one above the largest distance accepted. The strict comparison below keeps the
    // earlier table entry when two are equally near.
    int best_edits = kMostEdits + 1;
    for (const Option_Line& o : Option_Lines()) {
        const std::string text = Option_Line_Text(o);
        const int edits = Edit_Distance(folded, Folded(text), kMostEdits);
        if (edits <= Edits_Allowed(text) && edits < best_edits) {
            best = &o;
            best_edits = edits;
        }
    }
    return best;
}

// The keyword nearest to the first word of the line, when near enough; the
// line "END OPTIONS" has no keyword of one word and takes no part.
std::string_view Nearest_Keyword(const std::u32string& word) {
    std::string_view best;
    int best_edits = kMostEdits + 1;
    for (const Option_Line& o : Option_Lines()) {
        if (o.apply == nullptr) continue;
        const int edits = Edit_Distance(word, Folded(o.keyword), kMostEdits);
        if (edits <= Edits_Allowed(o.keyword) && edits < best_edits) {
            best = o.keyword;
            best_edits = edits;
        }
    }
    return best;
}

}  // namespace

// Looks up the match without raising an error; null means that the line is blank or too far from
// each option.
const Option_Line* Nearest_Option_Line(std::string_view line) {
    const std::u32string folded = Folded(line);
    return folded.empty() ? nullptr : Nearest_Option(folded);
}

// True means that an input error has been raised; false leaves the line, blank or unlike the
// options, to the caller.
bool Report_Misspelt_Option(std::string_view line) {
    const std::u32string folded = Folded(line);
    if (folded.empty()) return false;

    if (const Option_Line* nearest = Nearest_Option(folded)) {
        Report(Message_Text(Msg::option_not_as_written, {}), {nearest});
        return true;
    }

    const std::vector<std::string> words = Words(line);
    // There is a first word to take: folded is not empty, so the line holds something other than
    // blanks and tabs, the same separators that Words splits at.
    const std::string_view keyword = Nearest_Keyword(Folded(words.front()));
    if (keyword.empty()) return false;
    std::vector<const Option_Line*> accepted;
    for (const Option_Line& o : Option_Lines())
        if (o.keyword == keyword) accepted.push_back(&o);
    std::string problem;
    if (accepted.front()->value_word.empty()) {
        problem = Message_Text(Msg::option_stands_alone, {{"option", keyword}});
    } else if (words.size() < 2) {
        problem = Message_Text(Msg::option_value_word_missing, {{"option", keyword}});
    } else {
        bool known_value = false;
        // Compared folded, so "yes" counts as YES. "UseLRFD YES please" gets here when its 7 extra
        // characters exceed kMostEdits: the keyword and the value are both known, so the text
        // after them is what the message names.
        for (const Option_Line* o : accepted) known_value = known_value || Folded(o->value_word) == Folded(words[1]);
        problem = known_value ? Message_Text(Msg::option_text_after_value_word, {{"option", keyword}})
                              : Message_Text(Msg::option_value_word_unknown, {{"option", keyword}, {"word", words[1]}});
    }
    Report(problem, accepted);
    return true;
}

}  // namespace korva
