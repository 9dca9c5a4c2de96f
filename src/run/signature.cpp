#include "run/signature.h"

#include "common/text_file.h"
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
    std::string line;
    while (Read_Line(run_files.Input_File, line)) {
        bool blank = true;
        for (char c : line)
            if (!Is_Blank(c)) blank = false;
        if (blank) continue;
        std::string item;
        return First_Item_As_Signature(line, item) && item == kInputSignature;
    }
    return false;
}

}  // namespace korva
