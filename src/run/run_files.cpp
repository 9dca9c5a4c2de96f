// Opening the four files of a run. A refused file ends the run, but every
// output that can be opened safely is still begun afresh and told why: an
// output left from an earlier run must not pass for this run's.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

#include <cstdio>
#include <string>

#include "common/fortran_format.h"
#include "common/text_file.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "run/names_file.h"
#include "run/run_steps.h"

namespace korva {

namespace {

// Whatever of the run's files is open gets the block too.
void Write_File_Error(Msg id, const std::string& file, const std::string& other) {
    const Message_Fields fields = {{"file", file}, {"other", other}};
    Write_Standard_Error(id, fields);
    Write_Message(id, fields);
    Report_Message_Error(id);
}

bool Same_File(const std::string& a, const std::string& b) {
    if (a == b) return true;
    struct stat sa {
    }, sb{};
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Whether the file of that name is the open file (it exists once opened).
bool Is_Open_File(const std::string& name, const Text_File& file) {
    if (!file.handle) return false;
    if (name == file.name) return true;
    struct stat sa {
    }, sb{};
    if (stat(name.c_str(), &sa) != 0 || fstat(fileno(file.handle), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

struct Output {
    Text_File* file;
    const std::string* name;
};

// The first refusal is the run's error; later ones are only not opened.
struct Refusal {
    bool refused = false;
    Msg id = Msg::output_unopened;
    std::string file, other;
    void Note(Msg why, const std::string& name, const std::string& other_name = {}) {
        if (refused) return;
        refused = true;
        id = why;
        file = name;
        other = other_name;
    }
};

// Opens one output unless writing it would destroy the input, the names
// file or another output of this run.
void Open_Output(const Output& out, const Output* opened, int count, Refusal& refusal) {
    const Names_File_Data& n = names_file_data;
    Close(*out.file);
    out.file->name = *out.name;
    out.file->write_failed = false;
    if (Same_File(*out.name, n.InputFileName)) {
        refusal.Note(Msg::output_is_input_file, *out.name);
        return;
    }
    if (Same_File(*out.name, kNamesFileName)) {
        refusal.Note(Msg::output_is_names_file, *out.name);
        return;
    }
    // Two outputs in one file would overwrite each other's lines and still
    // end as a normal run. Output thrown away twice harms nothing.
    for (int a = 0; a < count; ++a) {
        if (!Is_Open_File(*out.name, *opened[a].file) || Is_Null_Device(*opened[a].file)) continue;
        refusal.Note(Msg::outputs_in_one_file, *out.name, *opened[a].name);
        return;
    }
    if (!Open_For_Writing(*out.file, *out.name)) refusal.Note(Msg::output_unopened, *out.name);
}

// A value that no other run shares: the wall clock in nanoseconds, the
// process and a count of the runs in it, mixed so that runs a moment apart
// differ in every digit.
std::string Made_Run_Identity() {
    static std::uint64_t runs_in_process = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::uint64_t x = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    x ^= static_cast<std::uint64_t>(getpid()) << 40;
    x += ++runs_in_process * 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int k = 15; k >= 0; --k, x >>= 4) text[static_cast<std::size_t>(k)] = digits[x & 15];
    return text;
}

}  // namespace

void Write_Standard_Error(Msg id, Message_Fields fields) {
    for (const std::string& line : Message_Lines(id, fields)) std::fprintf(stderr, "%s\n", line.c_str());
}

void Write_Run_Identity() {
    const std::string line = "Run identity: " + names_file_data.RunIdentity;
    Write_Line(run_files.Report_File, line);
    // In the plot-data file it stands where a record's label stands, so that a
    // script that reads columns 105 on as the label sees it as one.
    Write_Line(run_files.Plot_File, std::string(104, ' ') + line);
    Write_Line(run_files.Runtime_File, line);
}

bool Open_Run_Files() {
    const Names_File_Data& n = names_file_data;
    if (n.RunIdentity.empty()) names_file_data.RunIdentity = Made_Run_Identity();
    Refusal refusal;
    if (!Open_For_Reading(run_files.Input_File, n.InputFileName))
        refusal.Note(Msg::input_file_unopened, n.InputFileName);

    const Output outputs[3] = {{&run_files.Report_File, &n.ReportFileName},
                               {&run_files.Plot_File, &n.PlotFileName},
                               {&run_files.Runtime_File, &n.RuntimeFileName}};
    for (int k = 0; k < 3; ++k) Open_Output(outputs[k], outputs, k, refusal);
    if (!refusal.refused) return true;
    Write_File_Error(refusal.id, refusal.file, refusal.other);
    return false;
}

}  // namespace korva
