#include "output_paths.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "results/results.h"

namespace fs = std::filesystem;

namespace {

// What tells two paths apart: the device and inode of a file that exists
// (links followed), else the path from the root with its links resolved as
// far as they exist.
struct File_Key {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string path;
    mode_t mode = 0;
};

// The file a path names, links followed, without its canonical path: enough
// to compare files that exist.
File_Key Stat_Key(const std::string& path) {
    File_Key key;
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        key.exists = true;
        key.device = st.st_dev;
        key.inode = st.st_ino;
        key.mode = st.st_mode;
    }
    return key;
}

File_Key Key_Of(const std::string& path) {
    File_Key key = Stat_Key(path);
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path canonical = error ? fs::path(path) : fs::weakly_canonical(absolute, error);
    key.path = (error ? absolute : canonical).lexically_normal().string();
    return key;
}

bool Same(const File_Key& a, const File_Key& b) {
    if (a.exists != b.exists) return false;
    return a.exists ? a.device == b.device && a.inode == b.inode : a.path == b.path;
}

std::string Named(const Output_Path& o) { return o.what + " " + o.path; }

// The key of the folder a path lies in, and its own file name.
File_Key Folder_Key(const std::string& path) {
    const fs::path p(path);
    return Key_Of(p.has_parent_path() ? p.parent_path().string() : ".");
}

// A place under /dev on the devices' own filesystem. A filesystem mounted
// under it (/dev/shm, where a temporary folder may well be) holds regular
// files like any other.
bool Under_Dev(const std::string& canonical) {
    if (canonical.rfind("/dev/", 0) != 0) return false;
    struct stat devices {
    }, nearest{};
    if (stat("/dev", &devices) != 0) return true;
    for (fs::path p(canonical); !p.empty(); p = p.parent_path()) {
        if (stat(p.c_str(), &nearest) == 0) return nearest.st_dev == devices.st_dev;
        if (p == p.parent_path()) break;
    }
    return true;
}

}  // namespace

bool Is_Null_Device_Path(const std::string& path) { return Key_Of(path).path == "/dev/null"; }

bool Check_Output_Paths(const std::string& input, const std::vector<Output_Path>& outputs, std::string& problem) {
    std::vector<File_Key> keys;
    for (const Output_Path& o : outputs) {
        const File_Key key = Key_Of(o.path);
        keys.push_back(key);
        if (!o.csv_directory && key.path == "/dev/null") continue;
        if (o.csv_directory) {
            // A regular file there is left to the CSV writer, which says it
            // cannot make the directory.
            if (Under_Dev(key.path) || (key.exists && !S_ISDIR(key.mode) && !S_ISREG(key.mode))) {
                problem = Named(o) + " is not a directory the CSV files can be written in";
                return false;
            }
            continue;
        }
        if (Under_Dev(key.path) || (key.exists && !S_ISREG(key.mode))) {
            problem = Named(o) + " is not a regular file (" +
                      (key.exists && S_ISDIR(key.mode)    ? "a directory"
                       : key.exists && S_ISFIFO(key.mode) ? "a FIFO"
                       : Under_Dev(key.path)              ? "a place under /dev"
                                                          : "a device or socket") +
                      "); outputs are written only to regular files";
            return false;
        }
    }
    // Pairs: the input and every output, and the outputs among themselves.
    const File_Key input_key = input.empty() ? File_Key{} : Key_Of(input);
    auto in_csv_directory = [&](const File_Key& folder_of_csv, const std::string& path) {
        return Same(Folder_Key(path), folder_of_csv) &&
               korva_results::Is_Csv_File_Name(fs::path(path).filename().string());
    };
    for (std::size_t a = 0; a < outputs.size(); ++a) {
        const Output_Path& o = outputs[a];
        if (!o.csv_directory && keys[a].path == "/dev/null") continue;
        if (!input.empty() && (o.csv_directory ? in_csv_directory(keys[a], input) : Same(keys[a], input_key))) {
            problem = Named(o) + (o.csv_directory ? " would write over the input " : " is the input file ") + input;
            return false;
        }
        for (std::size_t b = 0; b < a; ++b) {
            const Output_Path& p = outputs[b];
            if (!p.csv_directory && keys[b].path == "/dev/null") continue;
            bool clash = false;
            if (o.csv_directory && p.csv_directory)
                clash = Same(keys[a], keys[b]);
            else if (o.csv_directory)
                clash = in_csv_directory(keys[a], p.path);
            else if (p.csv_directory)
                clash = in_csv_directory(keys[b], o.path);
            else
                clash = Same(keys[a], keys[b]);
            if (clash) {
                problem = Named(p) + " and " + Named(o) + " are one file; each output needs a file of its own";
                return false;
            }
        }
    }
    // The files already in a --csv directory under the CSV writer's names,
    // links followed: a link there to the input or another output would be
    // written through by a writer that opened it.
    for (std::size_t a = 0; a < outputs.size(); ++a) {
        const Output_Path& o = outputs[a];
        if (!o.csv_directory || !keys[a].exists || !S_ISDIR(keys[a].mode)) continue;
        std::error_code error;
        for (fs::directory_iterator it(o.path, error), end; !error && it != end; it.increment(error)) {
            if (!korva_results::Is_Csv_File_Name(it->path().filename().string())) continue;
            // Files that exist only: compared by device and inode (a
            // canonical path for each of a large run's tables would cost a
            // call per folder of its path).
            const File_Key key = Stat_Key(it->path().string());
            if (!key.exists) continue;
            if (!input.empty() && Same(key, input_key)) {
                problem = Named(o) + " holds " + it->path().string() + ", which is the input file " + input +
                          " (links followed); the CSV files would be written over it";
                return false;
            }
            for (std::size_t b = 0; b < outputs.size(); ++b) {
                if (b == a || outputs[b].csv_directory || keys[b].path == "/dev/null" || !Same(key, keys[b])) continue;
                problem = Named(o) + " holds " + it->path().string() + ", which is " + Named(outputs[b]) +
                          " (links followed); each output needs a file of its own";
                return false;
            }
        }
    }
    return true;
}
