/*
 * Tells whether the output files on disk come from one run by comparing the run identities they
 * close with. The report and plot-data identities are taken from texts the caller has already
 * read, while the runtime-message file is opened here and only its tail is read. A file without an
 * identity takes no part in the comparison, so it can neither cause nor prevent a message.
 */
#include "results/reading/run_set_identity.h"

#include <fstream>
#include <vector>

namespace korva_results {

std::string Closing_Run_Identity_Of_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "";
    // The identity closes the file, with a blank line or two after it.
    const std::streamoff size = in.tellg();
    // A file of 2000 bytes is read from offset 1488, one of 300 bytes from its start. A size of
    // zero, or the -1 that tellg gives on failure, ends at the next check.
    const std::streamoff tail = size > 512 ? 512 : size;
    if (tail <= 0) return "";
    std::string text(static_cast<std::size_t>(tail), '\0');
    in.seekg(size - tail);
    in.read(text.data(), tail);
    // Cut to what was really read, so that a short read leaves no NUL padding in the text
    // searched.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Run_Identity_Of(text);
}

std::string Mixed_Run_Set(const Run_Output_Files& files, std::string_view report, std::string_view plot) {
    struct Member {
        const char* what;
        const std::string* name;
        std::string identity;
    };
    const std::vector<Member> members = {{"report", &files.report, Run_Identity_Of(report)},
                                         {"plot-data file", &files.plot, Run_Identity_Of(plot)},
                                         {"runtime-message file", &files.messages,
                                          files.messages.empty() ? "" : Closing_Run_Identity_Of_File(files.messages)}};
    std::string first;
    bool mixed = false;
    for (const Member& m : members) {
        if (m.identity.empty()) continue;
        if (first.empty()) first = m.identity;
        // Comparing with the first identity found is enough: A, none, A is one run, while A, none,
        // B is mixed.
        mixed = mixed || m.identity != first;
    }
    if (!mixed) return "";
    std::string text = "output files of more than one run (a run stopped while its files were put in place, or "
                       "two runs that wrote the same names):";
    bool listed = false;
    for (const Member& m : members) {
        if (m.identity.empty()) continue;
        text += std::string(listed ? "," : "") + " " + m.what + " " + *m.name + " is of run " + m.identity;
        listed = true;
    }
    return text;
}

}  // namespace korva_results
