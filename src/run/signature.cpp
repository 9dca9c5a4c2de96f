#include "run/signature.h"

#include "common/text_file.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "input/input_records.h"
#include "output/run_records.h"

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
        while (i < line.size() && !Is_Blank(line[i]) && line[i] != ',' && line[i] != '/')
            item.push_back(line[i++]);
    }
    if (item.size() > 8) item.resize(8);
    return !item.empty();
}

bool Input_Signature_Matches() {
    Begin_Input_Reading();
    std::string line;
    bool found = false;
    bool matches = false;
    // Blank lines before it are passed over as a free-format read does; an
    // editor's byte-order mark before the first line is not part of it.
    while (Read_Input_File_Line(line)) {
        bool blank = true;
        for (char c : line)
            if (!Is_Blank(c)) blank = false;
        if (blank) continue;
        std::string item;
        found = true;
        matches = First_Item_As_Signature(line, item) && item == kInputSignature;
        break;
    }
    if (!matches) {
        // Read on without it, the run would stop later on records it never
        // read (or left from an earlier run), with an error about those.
        input_line_positions.b_AtEndOfFile = !found;
        Report_Unacceptable_Input(found ? "Problem:  The input data file does not begin with its signature line."
                                        : "Problem:  The input data file holds blank lines only.",
                                  std::string("Solution: The first line of the input data file must be the "
                                              "signature \"") +
                                      kInputSignature + "\".");
    }
    End_Input_Reading();
    return matches;
}

}  // namespace korva
