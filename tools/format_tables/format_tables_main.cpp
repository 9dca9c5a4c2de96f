// korva_format_tables: writes the vocabulary of the input format as JSON, from
// the very tables the engine's reader matches against. The Python package
// (and any other reader of the format) takes the format from this file, so it
// is described once, in the engine.
#include <cstdio>
#include <string>

#include "tools/format_tables/format_tables.h"

int main(int argc, char** argv) {
    const std::string json = korva_format::Format_Tables_Json();
    if (argc < 2) {
        std::fputs(json.c_str(), stdout);
        return 0;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::fprintf(stderr, "korva_format_tables: cannot write %s\n", argv[1]);
        return 1;
    }
    const bool written = std::fwrite(json.data(), 1, json.size(), out) == json.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
