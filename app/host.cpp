/*
 * Prepares the file names of a run and turns its completion code into words and an exit status.
 * The shorter forms of the names-file writer forward to the longest, which does the checking and
 * writing. Explain_Completion_Code and Exit_Status each sort the code by ranges of their own, so a
 * changed range must be changed in both. Nothing is kept between calls.
 */
#include "host.h"

#include <cstdio>

Run_Names Derive_Run_Names(const std::string& input) {
    std::string base = input;
    const std::size_t slash = base.find_last_of('/');
    const std::size_t dot = base.find_last_of('.');
    // A dot that begins the file's own name marks a hidden file, not an extension.
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    // The comparison also spares a dot in a folder's name: in "a.b/pile" the dot is at 1 and the
    // name starts at 4, so nothing is cut. Only the last extension goes: "pile.v2.txt" leaves
    // "pile.v2".
    if (dot != std::string::npos && dot > name_start) base.erase(dot);
    return {input, base + ".report.txt", base + ".plot.txt", base + ".messages.txt"};
}

// An empty directory stands for the working directory.
bool Write_Names_File(const Run_Names& names, std::string& problem) { return Write_Names_File_In("", names, problem); }

bool Write_Names_File_In(const std::string& directory, const Run_Names& names, std::string& problem) {
    return Write_Names_File_In(directory, names, "", problem);
}

bool Write_Names_File_In(const std::string& directory, const Run_Names& names, const std::string& identity,
                         std::string& problem) {
    // All four names are checked before the file is opened, so a refused name leaves an earlier
    // NAMES.DAT as it was.
    for (const std::string* name : {&names.input, &names.report, &names.plot, &names.messages}) {
        // The engine reads each name as one line of at most 256 characters.
        if (name->find('\n') != std::string::npos) {
            problem = "file name holding a line break: " + *name;
            return false;
        }
        // Bytes are counted, not letters: 256 pass, 257 are refused.
        if (name->size() > kLongestEngineFileName) {
            problem = "file name too long for the engine (" + std::to_string(name->size()) + " characters, at most " +
                      std::to_string(kLongestEngineFileName) + "): " + *name;
            return false;
        }
    }
    // Through stdio: a file stream would set up the C++ locale machinery,
    // a sizeable part of what a one-run process pays besides the run.
    const std::string path = directory.empty() ? kNamesFile : directory + "/" + kNamesFile;
    std::string text = names.input + '\n' + names.report + '\n' + names.plot + '\n' + names.messages + '\n';
    if (!identity.empty()) text += identity + '\n';
    std::FILE* out = std::fopen(path.c_str(), "w");
    const bool written = out != nullptr && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // The file is closed even after a short write, and the result counts: buffered text may fail
    // to reach the disk only at closing.
    const bool closed = out != nullptr && std::fclose(out) == 0;
    if (!written || !closed) {
        problem = directory.empty() ? "cannot write NAMES.DAT in the working directory" : "cannot write " + path;
        return false;
    }
    return true;
}

// The codes -500 and -300 must be tested before the general negative case, which would take them
// for plain warnings. Ranges are told by their offset: 112 gives "Input error 12".
std::string Explain_Completion_Code(int code) {
    const std::string n = std::to_string(code);
    if (code == 0) return "Normal end: the analysis completed.";
    if (code == 99) return "The engine did not accept the interface version; nothing was done.";
    if (code >= 100 && code <= 199)
        return "Input error " + std::to_string(code - 100) + ": the analysis stopped; see the report.";
    if (code >= 200 && code <= 299)
        return "Runtime error " + std::to_string(code - 200) + ": the analysis stopped; see the report.";
    if (code == 999) return "Internal error: the analysis stopped; see the runtime-message file.";
    if (code == -500) return "Completed, but one or more load cases have no solution; see the report.";
    if (code == -300) return "Completed with several kinds of warning; see the warning summary of the report.";
    if (code < 0) return "Completed with warning " + n + "; see the warning summary of the report.";
    return "Unknown completion code " + n + ".";
}

// Codes outside the ranges, such as 99 and 999, give 5. The command takes 3 and above for a failed
// run, so the order of these numbers matters too.
int Exit_Status(int code) {
    if (code == 0) return 0;
    if (code < 0) return code == -500 ? 2 : 1;
    if (code >= 100 && code <= 199) return 3;
    if (code >= 200 && code <= 299) return 4;
    return 5;
}
