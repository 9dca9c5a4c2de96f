#include "common/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace korva {

bool Open_For_Reading(Text_File& file, const std::string& name) {
    Close(file);
    struct stat info {};
    // A directory opens for reading on some systems; it is never an input file.
    if (stat(name.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    file.handle = std::fopen(name.c_str(), "rb");
    file.name = name;
    return file.handle != nullptr;
}

bool Open_For_Writing(Text_File& file, const std::string& name) {
    Close(file);
    file.handle = std::fopen(name.c_str(), "w+b");
    file.name = name;
    return file.handle != nullptr;
}

bool Is_Open(const Text_File& file) { return file.handle != nullptr; }

bool Read_Line(Text_File& file, std::string& line) {
    line.clear();
    if (!file.handle) return false;
    int c = std::fgetc(file.handle);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        line.push_back(static_cast<char>(c));
        c = std::fgetc(file.handle);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return !std::ferror(file.handle);
}

void Write_Line(Text_File& file, const std::string& text) {
    if (!file.handle) return;
    std::fwrite(text.data(), 1, text.size(), file.handle);
    std::fputc('\n', file.handle);
}

void Write_Text(Text_File& file, const std::string& text) {
    if (!file.handle) return;
    std::fwrite(text.data(), 1, text.size(), file.handle);
}

void Rewind(Text_File& file) {
    if (file.handle) std::rewind(file.handle);
}

void Rewind_And_Truncate(Text_File& file) {
    if (!file.handle) return;
    std::fflush(file.handle);
    std::rewind(file.handle);
    // Without truncation a shorter second pass would keep the first pass's tail.
    if (ftruncate(fileno(file.handle), 0) != 0) {
        std::FILE* reopened = std::freopen(file.name.c_str(), "w+b", file.handle);
        file.handle = reopened;
    }
}

long long File_Size(const std::string& name) {
    struct stat info {};
    if (stat(name.c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

void Close(Text_File& file) {
    if (file.handle) std::fclose(file.handle);
    file.handle = nullptr;
}

}  // namespace korva
