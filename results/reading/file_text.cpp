#include "results/reading/file_text.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korva_results {

File_Text::~File_Text() {
    if (map) munmap(map, map_size);
}

bool Read_File_Text(const std::string& path, File_Text& file) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    const bool known = fstat(fd, &status) == 0;
    // A folder opens but holds no text: as good as no file.
    if (known && S_ISDIR(status.st_mode)) {
        close(fd);
        return false;
    }
    const bool sized = known && S_ISREG(status.st_mode) && status.st_size > 0;
#ifndef __EMSCRIPTEN__
    // Only a large file is mapped. Setting up and tearing down a map costs
    // more than reading a run's usual files (100 KB read in some 25 us, mapped
    // and unmapped in over 1 ms where the process has other threads, as a
    // study's worker has), and a study reads such files at every variant.
    constexpr off_t kSmallestMappedFile = off_t{8} << 20;
    if (sized && status.st_size >= kSmallestMappedFile) {
        // Mapped with all its pages at once: one call rather than a fault
        // for every few pages as the readers pass over them.
        const std::size_t size = static_cast<std::size_t>(status.st_size);
        void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (map != MAP_FAILED) {
            close(fd);
            file.map = map;
            file.map_size = size;
            file.text = std::string_view(static_cast<const char*>(map), size);
            return true;
        }
    }
#endif
    // Read to its end (a file that cannot be read reads as empty).
    std::string& copy = file.copy;
    copy.resize(sized ? static_cast<std::size_t>(status.st_size) + 1 : 65536);
    std::size_t got = 0;
    for (;;) {
        if (got == copy.size()) copy.resize(2 * copy.size());
        const ssize_t n = read(fd, copy.data() + got, copy.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    copy.resize(got);
    close(fd);
    file.text = copy;
    return true;
}

}  // namespace korva_results
