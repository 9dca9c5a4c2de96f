/*
 * Turns a row of the message table into finished lines and writes them to the report and the
 * runtime-message file, or hands them back as text. For_Each_Line splits the row's text and reads
 * each line's file mark, For_File drops the lines not meant for the file in hand, and
 * Append_Filled puts the fields in. Write_Message sends its lines through one shared buffer, so it
 * is not for concurrent use, while the functions that return text fill strings of their own. The
 * error functions read the kind and number of the same row.
 */
#include "output/messages.h"

#include "output/errors.h"
#include "output/report_writers.h"

namespace korva {

namespace {

// The line being made; kept, so that a message once made needs no more room.
std::string message_line_scratch;

constexpr std::string_view kReportOnly = "report|";
constexpr std::string_view kRuntimeOnly = "runtime|";
// Has to be the whole line, once a file mark is taken off: "report|{+}" is an insertion point of
// the report, "see {+}" is plain text with an unknown field.
constexpr std::string_view kInsert = "{+}";

using Field_List = std::span<const Message_Field>;

Field_List List_Of(Message_Fields fields) { return {fields.begin(), fields.size()}; }

// `found` tells a field given with an empty text, which prints as nothing, from one not given at
// all. Of two fields with the same name the first wins.
std::string_view Field_Text(Field_List fields, std::string_view name, bool& found) {
    for (const Message_Field& f : fields)
        if (f.name == name) {
            found = true;
            return f.text;
        }
    found = false;
    return {};
}

// `line` of row `row` onto `out`, its fields filled in. A field the raiser
// did not give stays as written, where a reader of the output sees it.
void Append_Filled(std::string& out, const Message_Row& row, std::string_view line, Field_List fields) {
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t open = line.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : line.find('}', open);
        // With no brace left, or one never closed, the rest goes out as it stands, the open brace
        // included.
        if (close == std::string_view::npos) {
            out.append(line.substr(at));
            return;
        }
        out.append(line.substr(at, open - at));
        std::string_view name = line.substr(open + 1, close - open - 1);
        at = close + 1;
        if (name == "title") {
            out.append(row.title);
            continue;
        }
        if (!name.empty() && name.front() == '@') {
            // A field such as {@units} becomes the text of the likely_cause row with its {kind}
            // set to "units". That row must hold no {@...} itself, since it would be filled from
            // itself without end.
            const Message_Row& cause = Message_Row_Of(Msg::likely_cause);
            const Message_Field kind[] = {{"kind", name.substr(1)}};
            Append_Filled(out, cause, cause.text, kind);
            continue;
        }
        // The '#' is dropped for the lookup only: {#count} takes the field "count", and when that
        // is missing the text below still shows {#count}.
        if (!name.empty() && name.front() == '#') name.remove_prefix(1);
        bool found = false;
        const std::string_view text = Field_Text(fields, name, found);
        out.append(found ? text : line.substr(open, close + 1 - open));
    }
}

// Each line of the row's text in turn, with the file it is meant for.
template <class Visit>
void For_Each_Line(const Message_Row& row, const Visit& visit) {
    std::string_view text = row.text;
    while (true) {
        const std::size_t end = text.find('\n');
        // Without a newline `end` is npos and the line is the whole remaining text. An empty text
        // therefore gives one empty line, and a text that ends in a newline gives an empty last
        // line.
        std::string_view line = text.substr(0, end);
        Message_Files files = Message_Files::Both;
        if (line.substr(0, kReportOnly.size()) == kReportOnly) {
            files = Message_Files::Report;
            line.remove_prefix(kReportOnly.size());
        } else if (line.substr(0, kRuntimeOnly.size()) == kRuntimeOnly) {
            files = Message_Files::Runtime;
            line.remove_prefix(kRuntimeOnly.size());
        }
        visit(line, files);
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

bool For_File(Message_Files line, bool report) {
    // For a line marked for one file the two tests must agree: a Runtime line gives false == false
    // for the runtime file and false == true for the report.
    return line == Message_Files::Both || (line == Message_Files::Report) == report;
}

}  // namespace

void Write_Message(Msg id, Message_Fields fields, Message_Files files, Message_Insert insert, const void* context) {
    const Message_Row& row = Message_Row_Of(id);
    for (const bool report : {true, false}) {
        if (!For_File(files, report)) continue;
        // Counts anew for each file, and only the {+} lines meant for it. With "report|{+}" ahead
        // of a plain {+}, the plain one is slot 2 in the report and slot 1 in the runtime file.
        int slot = 0;
        For_Each_Line(row, [&](std::string_view line, Message_Files meant) {
            if (!For_File(meant, report)) return;
            if (line == kInsert) {
                ++slot;
                // No line's text is held in the shared buffer at this point, so `insert` may
                // itself write messages. Without an `insert` the {+} line prints nothing.
                if (insert != nullptr) insert(context, slot, report);
                return;
            }
            std::string& text = message_line_scratch;
            text.clear();
            Append_Filled(text, row, line, List_Of(fields));
            // The report line is joined to whatever is pending in report_line_state, so a caller
            // ends its own open line first; the runtime line goes straight to its file.
            if (report)
                Write_Report_Line_Of({text});
            else
                Write_Runtime_Line(text);
        });
    }
}

std::vector<std::string> Message_Lines(Msg id, Message_Fields fields, bool report) {
    return Message_Lines_Of(id, List_Of(fields), report);
}

std::vector<std::string> Message_Lines_Of(Msg id, std::span<const Message_Field> fields, bool report) {
    const Message_Row& row = Message_Row_Of(id);
    std::vector<std::string> lines;
    For_Each_Line(row, [&](std::string_view line, Message_Files meant) {
        if (!For_File(meant, report) || line == kInsert) return;
        Append_Filled(lines.emplace_back(), row, line, fields);
    });
    return lines;
}

std::string Message_Text(Msg id, Message_Fields fields) {
    const Message_Row& row = Message_Row_Of(id);
    std::string text;
    // Only the first line is used, and a file mark on it would stay in the text, so this suits
    // rows whose first line has none.
    Append_Filled(text, row, row.text.substr(0, row.text.find('\n')), List_Of(fields));
    return text;
}

std::string Likely_Cause_Opening(std::string_view kind) { return Message_Text(Msg::likely_cause, {{"kind", kind}}); }

std::string Message_Error_Code(Msg id) {
    const Message_Row& row = Message_Row_Of(id);
    return Error_Code(row.kind == Message_Kind::Runtime_Error ? "RUN" : "INP", row.number);
}

int Message_Error_Word(Msg id) {
    const Message_Row& row = Message_Row_Of(id);
    // Number 12 gives 212 for a run-time error and 112 for a row of another kind; the hundreds
    // digit tells them apart as long as the number stays below 100.
    return (row.kind == Message_Kind::Runtime_Error ? 200 : 100) + row.number;
}

}  // namespace korva
