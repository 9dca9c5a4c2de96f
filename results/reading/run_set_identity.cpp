/*
 * Tells whether the files of an output set come from one run, by comparing the run identity found
 * in each. Mixed_Run_Set compares the report, plot-data and runtime-message files;
 * Mixed_Output_Set looks these up on the disk and adds the results JSON, the results page and the
 * CSV directory. A file that gives no identity is passed over, except that the CSV files are held
 * against the checksums in run.csv. Both return an empty string for an unmixed set, else one text
 * listing the files.
 */
#include "results/reading/run_set_identity.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "results/model/csv_set.h"
#include "results/reading/file_text.h"

namespace korva_results {

std::string Closing_Run_Identity_Of_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "";
    // The identity closes the file, with a blank line or two after it.
    const std::streamoff size = in.tellg();
    // At most the last 512 bytes are read: a file of 2000 is read from byte 1488 on. An empty
    // file, or a tellg that failed with -1, leaves by the next test.
    const std::streamoff tail = size > 512 ? 512 : size;
    if (tail <= 0) return "";
    std::string text(static_cast<std::size_t>(tail), '\0');
    in.seekg(size - tail);
    in.read(text.data(), tail);
    // gcount is what was really read, so a short read leaves no zero bytes at the end of text.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Run_Identity_Of(text);
}

namespace {

constexpr const char* kMixedSet =
    "output files of more than one run (a run stopped while its files were put in place, or two runs that wrote "
    "the same names):";

// The first `size` bytes of a file, or fewer when it is shorter.
std::string Head_Of_File(const std::string& path, std::size_t size) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    std::string text(size, '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// The text between `mark` and the next `end` in `text`, or empty.
std::string After_Mark(const std::string& text, std::string_view mark, char end) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) return "";
    const std::size_t from = at + mark.size(), to = text.find(end, from);
    // A value whose closing character lies beyond the bytes read gives empty, not a cut-off
    // identity that would pass for another run's.
    return to == std::string::npos ? "" : text.substr(from, to - from);
}

// The rows of a CSV text, each as its cells (quoted cells may hold commas,
// doubled quotes and line breaks).
std::vector<std::vector<std::string>> Csv_Rows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    // `any` tells whether a character came since the last row was closed: a last row without a
    // line break is still added, and a text that ends with one gives no empty row after it.
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        any = true;
        if (quoted) {
            // Inside quotes, commas and line breaks are kept as text, and a doubled quote gives
            // one: "a ""b"", c" is the single cell a "b", c.
            if (c != '"')
                cell += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else if (c != '\r') {
            cell += c;
        }
    }
    if (any) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::string Json_Run_Identity_Of_File(const std::string& path) {
    // Written second, after the format version: the identities are plain
    // words, which JSON writes as they are.
    return After_Mark(Head_Of_File(path, 512), "\"run_identity\": \"", '"');
}

std::string Html_Run_Identity_Of_File(const std::string& path) {
    return After_Mark(Head_Of_File(path, 1024), "<meta name=\"korva-run-identity\" content=\"", '"');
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
        // The first identity found is what the others are held against: with none in the report, A
        // in the plot-data file and B in the messages, first is A and B makes the set mixed.
        if (first.empty()) first = m.identity;
        mixed = mixed || m.identity != first;
    }
    if (!mixed) return "";
    std::string text = kMixedSet;
    bool listed = false;
    for (const Member& m : members) {
        if (m.identity.empty()) continue;
        text += std::string(listed ? "," : "") + " " + m.what + " " + *m.name + " is of run " + m.identity;
        listed = true;
    }
    return text;
}

std::string Mixed_Output_Set(const Run_Output_Files& files, const Results_Output_Files& results) {
    namespace fs = std::filesystem;
    struct Member {
        std::string what, name, identity;
    };
    std::vector<Member> members;
    auto add = [&](const char* what, const std::string& name, std::string identity) {
        // Unnamed files and those without an identity stop here, so the comparison below meets no
        // empty identity.
        if (!name.empty() && !identity.empty()) members.push_back({what, name, std::move(identity)});
    };
    add("report", files.report, files.report.empty() ? "" : Closing_Run_Identity_Of_File(files.report));
    add("plot-data file", files.plot, files.plot.empty() ? "" : Closing_Run_Identity_Of_File(files.plot));
    add("runtime-message file", files.messages,
        files.messages.empty() ? "" : Closing_Run_Identity_Of_File(files.messages));
    add("results JSON", results.json, results.json.empty() ? "" : Json_Run_Identity_Of_File(results.json));
    add("results page", results.html, results.html.empty() ? "" : Html_Run_Identity_Of_File(results.html));
    // The CSV set: run.csv's identity, and each other file against the
    // checksum run.csv lists for it.
    std::vector<std::string> strangers;  // CSV files not of run.csv's run
    if (!results.csv_directory.empty()) {
        const std::string run_csv = (fs::path(results.csv_directory) / "run.csv").string();
        File_Text text;
        std::vector<std::pair<std::string, std::string>> listed;  // name, checksum
        std::string identity;
        if (Read_File_Text(run_csv, text))
            for (const std::vector<std::string>& row : Csv_Rows(text.text)) {
                if (row.size() != 2) continue;
                if (row[0] == "run_identity") identity = row[1];
                // "checksum_" has nine characters: a row named checksum_nodes.csv lists nodes.csv,
                // with its checksum in the second cell.
                if (row[0].compare(0, 9, "checksum_") == 0) listed.push_back({row[0].substr(9), row[1]});
            }
        add("CSV file", run_csv, identity);
        // When run.csv cannot be read or gives no identity, there is no run to hold the other CSV
        // files to, and they are passed over.
        if (!identity.empty()) {
            std::vector<std::string> present;
            std::error_code error;
            // The error_code forms make a directory that cannot be opened or read further end the
            // loop instead of throwing.
            for (fs::directory_iterator it(results.csv_directory, error), end; !error && it != end;
                 it.increment(error)) {
                const std::string name = it->path().filename().string();
                std::error_code kind_error;
                if (name != "run.csv" && Is_Csv_File_Name(name) && it->is_regular_file(kind_error))
                    present.push_back(name);
            }
            // Directory order is unspecified: sorting gives the message a fixed order, and
            // binary_search below needs it.
            std::sort(present.begin(), present.end());
            for (const std::string& name : present) {
                const std::string path = (fs::path(results.csv_directory) / name).string();
                const auto entry = std::find_if(listed.begin(), listed.end(),
                                                [&](const auto& l) { return l.first == name; });
                File_Text file;
                // The order of the tests matters: entry may be read only when it was found, and
                // the checksum needs the file's text. A file that cannot be read counts as not the
                // same.
                const bool same = entry != listed.end() && Read_File_Text(path, file) &&
                                  Csv_Checksum(file.text) == entry->second;
                if (!same)
                    strangers.push_back("CSV file " + path + " is not of run " + identity + " (" +
                                        (entry == listed.end() ? "run.csv does not list it"
                                                               : "not the file run.csv lists under its name") +
                                        ")");
            }
            // `present` holds regular files only, so a listed name that is now a directory is also
            // reported as not there.
            for (const auto& [name, checksum] : listed)
                if (!std::binary_search(present.begin(), present.end(), name))
                    strangers.push_back("CSV file " + (fs::path(results.csv_directory) / name).string() + " of run " +
                                        identity + " is not there");
        }
    }
    bool mixed = !strangers.empty();
    // With no members the loop body does not run, so front() is not called on an empty vector.
    for (const Member& m : members) mixed = mixed || m.identity != members.front().identity;
    if (!mixed) return "";
    std::string text = kMixedSet;
    bool listed = false;
    for (const Member& m : members) {
        text += std::string(listed ? "," : "") + " " + m.what + " " + m.name + " is of run " + m.identity;
        listed = true;
    }
    for (const std::string& s : strangers) {
        text += std::string(listed ? "," : "") + " " + s;
        listed = true;
    }
    return text;
}

}  // namespace korva_results
