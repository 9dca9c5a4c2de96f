#pragma once
// Which input lines can cause which findings, where the reader or the
// analysis notices a finding on another line than the one that holds its
// cause: a count read one too few, an option whose value makes data
// unexpected (or asks for data that are missing), the units line, a code
// chosen for the wrong record, a text line spelt otherwise, the data that set
// a quantity on which a run failed, the line after which a line was left out. The messages name the cause line from
// here (Name_Cause), after the line where they noticed it; the format tables
// give the table to the Python package and the page, and a test makes one
// slip of each row's cause line and holds its message to naming it.
#include <span>
#include <string_view>

namespace korva {

enum class Cause_Kind { Count, Option, Units, Code, Keyword, Quantity, Left_Out };

struct Cause_Line_Row {
    std::string_view key{};  // stable name: "count_line"
    Cause_Kind kind = Cause_Kind::Count;
    std::string_view section{};  // the section that holds the cause line ("OPTIONS")
    std::string_view line{};     // the cause line in words, as the message names it
    std::string_view finding{};  // what it causes, in words
    // The findings by the run's completion code (input errors 1nn, runtime
    // errors 2nn) or, negative, by warning code.
    std::span<const int> codes{};
};

std::span<const Cause_Line_Row> Cause_Line_Rows();
const Cause_Line_Row* Find_Cause_Line_Row(std::string_view key);
std::string_view Cause_Kind_Name(Cause_Kind kind);  // "count", "option", ...

// Names `line` as the likely cause of the next error (or of a warning block
// that writes Write_Cause_Input_Lines): after the line as read, "Likely
// cause (<the row's kind>): " and `detail`. A key not in the table names
// nothing (a test holds every key used to the table).
void Name_Cause(std::string_view key, int line, std::string_view detail);

// The line where the file gives the option `keyword` (the last such line,
// whatever its value word), 0 when it does not; `given` then is the line's
// option text as the reader's table writes it ("UseDistributedLoading NO").
int Option_Keyword_Line(std::string_view keyword, std::string_view& given);

}  // namespace korva
