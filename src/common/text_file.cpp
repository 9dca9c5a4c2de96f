#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korva {

namespace {

bool Is_Null_Device(const struct stat& info) {
    struct stat null_info {};
    return S_ISCHR(info.st_mode) && stat("/dev/null", &null_info) == 0 && S_ISCHR(null_info.st_mode) &&
           info.st_rdev == null_info.st_rdev;
}

// Opens without blocking (a FIFO with no writer would wait for ever), checks
// what was opened, then turns blocking back on for the ordinary reads and
// writes of a file. -1 when refused.
int Open_Checked(const std::string& name, int flags, bool allow_null_device) {
    const int fd = open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat info {};
    const bool usable = fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || (allow_null_device && Is_Null_Device(info)));
    const int status = usable ? fcntl(fd, F_GETFL) : -1;
    if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

constexpr std::size_t kWriteBufferSize = std::size_t{1} << 16;

void Attach(Text_File& file, int fd, const char* mode, const std::string& name) {
    file.name = name;
    file.write_failed = false;
    file.lines_read = 0;
    if (fd < 0) return;
    file.handle = fdopen(fd, mode);
    if (!file.handle) close(fd);
}

// Before the first write; a stream that refuses keeps its own buffer. The
// file is closed here (Open_For_Writing closes it first), so no buffer is
// held yet.
void Give_Write_Buffer(Text_File& file) {
    if (!file.handle) return;
    if (!file.write_buffer) file.write_buffer = new char[kWriteBufferSize];
    std::setvbuf(file.handle, file.write_buffer, _IOFBF, kWriteBufferSize);
}

}  // namespace

bool Open_For_Reading(Text_File& file, const std::string& name) {
    Close(file);
    Attach(file, Open_Checked(name, O_RDONLY, false), "rb", name);
    return file.handle != nullptr;
}

bool Open_For_Writing(Text_File& file, const std::string& name) {
    Close(file);
    // Truncated only once it is known to be a regular file.
    const int fd = Open_Checked(name, O_RDWR | O_CREAT, true);
    if (fd >= 0) {
        struct stat info {};
        if (fstat(fd, &info) != 0 || (S_ISREG(info.st_mode) && ftruncate(fd, 0) != 0)) {
            close(fd);
            Attach(file, -1, "w+b", name);
            return false;
        }
    }
    Attach(file, fd, "w+b", name);
    Give_Write_Buffer(file);
    return file.handle != nullptr;
}

bool Is_Null_Device(const Text_File& file) {
    struct stat info {};
    return file.handle && fstat(fileno(file.handle), &info) == 0 && Is_Null_Device(info);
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
    if (std::ferror(file.handle)) return false;
    ++file.lines_read;
    return true;
}

void Drop_Byte_Order_Mark(std::string& line) {
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
}

void Write_Line(Text_File& file, std::string_view text) {
    if (!file.handle) return;
    if (std::fwrite(text.data(), 1, text.size(), file.handle) != text.size() || std::fputc('\n', file.handle) == EOF)
        file.write_failed = true;
}

void Write_Text(Text_File& file, std::string_view text) {
    if (!file.handle) return;
    if (std::fwrite(text.data(), 1, text.size(), file.handle) != text.size()) file.write_failed = true;
}

void Rewind(Text_File& file) {
    file.lines_read = 0;
    if (file.handle) std::rewind(file.handle);
}

void Rewind_And_Truncate(Text_File& file) {
    if (!file.handle) return;
    // Flushed first: the rewind clears the stream's error indicator.
    Flush(file);
    std::rewind(file.handle);
    if (Is_Null_Device(file)) return;
    // Without truncation a shorter second pass would keep the first pass's tail.
    if (ftruncate(fileno(file.handle), 0) != 0) file.write_failed = true;
}

long long File_Size(const std::string& name) {
    struct stat info {};
    if (stat(name.c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

bool Flush(Text_File& file) {
    if (!file.handle) return !file.write_failed;
    if (std::fflush(file.handle) != 0 || std::ferror(file.handle)) file.write_failed = true;
    return !file.write_failed;
}

bool Close(Text_File& file) {
    if (file.handle) {
        if (std::ferror(file.handle)) file.write_failed = true;
        if (std::fclose(file.handle) != 0) file.write_failed = true;
    }
    file.handle = nullptr;
    delete[] file.write_buffer;
    file.write_buffer = nullptr;
    return !file.write_failed;
}

}  // namespace korva
