#include "run/signature.h"

#include "common/text_file.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "records/run_records.h"

namespace korva {

namespace {
bool Is_Blank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool First_Item_As_Signature(const std::string& line, std::string& item) {
    item.clear();
    std::size_t i = 0;
    while (i < line.size() && Is_Blank(line[i])) ++i;
    if (i >= line.size() || line[i] == ',' || line[i] == '/') return false;
    if (line[i] == '\'' || line[i] == '"') {
        const char quote = line[i++];
        while (i < line.size() && line[i] != quote) item.push_back(line[i++]);
    } else {
        while (i < line.size() && !Is_Blank(line[i]) && line[i] != ',' && line[i] != '/') item.push_back(line[i++]);
    }
    if (item.size() > 8) item.resize(8);
    return !item.empty();
}

bool Input_Signature_Matches() {
    Begin_Input_Reading();
    std::string line;
    // The signature stands on the first line: a file that opens with a blank
    // line is not one of ours as written (an editor's byte-order mark before
    // the first line is not part of it).
    const bool found = Read_Input_File_Line(line);
    bool blank = true;
    for (char c : line)
        if (!Is_Blank(c)) blank = false;
    std::string item;
    const bool matches = found && !blank && First_Item_As_Signature(line, item) && item == kInputSignature;
    if (!matches) {
        // Read on without it, the run would stop later on records it never
        // read (or left from an earlier run), with an error about those.
        input_line_positions.b_AtEndOfFile = !found;
        Report_Unacceptable_Input(blank ? "Problem:  The first line of the input data file is blank; the signature "
                                          "must stand on the first line, with no line above it."
                                        : "Problem:  The input data file does not begin with its signature line.",
                                  std::string("Solution: The first line of the input data file must be the "
                                              "signature \"") +
                                      kInputSignature + "\".");
    }
    End_Input_Reading();
    return matches;
}

}  // namespace korva
