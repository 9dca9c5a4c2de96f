/*
 * Sends a text to a file while the text is still being made, so a buffer of roughly one piece
 * serves a file of any length. Opening chooses the name to write under, Pass_On empties the buffer
 * each time it has grown to a piece, and closing writes the remainder and settles the name. The
 * same `text` must go through all three calls, since closing writes just what is left in it. A
 * failed write is held in `failed` and comes out as the result of closing.
 */
#include "results/files/output_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "results/files/output_file.h"

namespace korva_results {

namespace {

bool Write_All(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        // A signal that arrives before any byte is written is no failure; a short write moves
        // `written` on and the loop sends the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool Open_Output_Stream(Output_Stream& stream, const std::string& path, std::string& text) {
    namespace fs = std::filesystem;
    stream = Output_Stream();
    stream.path = path;
    std::error_code error;
    const bool own = In_Own_Staging_Folder(path);
    // Skips the status call for a staging folder; `own` then keeps `part` empty, so the file is
    // opened under its final name.
    const fs::file_type type = own ? fs::file_type::not_found : fs::symlink_status(path, error).type();
    if (!own && (type == fs::file_type::regular || type == fs::file_type::not_found)) {
        const fs::path target(path);
        stream.part = (target.parent_path() /
                       ("." + target.filename().string() + ".korva-part-" + std::to_string(getpid())))
                          .string();
    }
    const std::string& name = stream.part.empty() ? path : stream.part;
    stream.fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (stream.fd < 0) {
        stream.failed = true;
        return false;
    }
    text.clear();
    // The spare half piece takes what a caller adds beyond the mark before its next Pass_On,
    // without the buffer growing.
    text.reserve(kOutputPiece + kOutputPiece / 2);
    return true;
}

void Pass_On(Output_Stream* stream, std::string& text) {
    if (!stream || text.size() < kOutputPiece) return;
    if (!stream->failed && !Write_All(stream->fd, text)) stream->failed = true;
    // Emptied after a failure too, so a dead stream does not gather the whole file in memory.
    text.clear();
}

bool Close_Output_Stream(Output_Stream& stream, std::string& text) {
    bool whole = stream.fd >= 0 && !stream.failed && Write_All(stream.fd, text);
    text.clear();
    // Closing can report a write error that came late, so it is checked before the rename.
    if (stream.fd >= 0 && close(stream.fd) != 0) whole = false;
    stream.fd = -1;
    std::error_code error;
    if (!stream.part.empty()) {
        if (whole && std::rename(stream.part.c_str(), stream.path.c_str()) == 0) return true;
        std::filesystem::remove(stream.part, error);
        // No results of an earlier run stay under the name of a file not written.
        if (std::filesystem::symlink_status(stream.path, error).type() == std::filesystem::file_type::regular)
            std::filesystem::remove(stream.path, error);
        return false;
    }
    // Cut short in a staging folder: not put in place, and not left there.
    if (!whole && In_Own_Staging_Folder(stream.path)) std::filesystem::remove(stream.path, error);
    return whole;
}

}  // namespace korva_results
