// What a fresh process pays for the engine's records. They are megabytes of
// fixed-capacity tables that live for the whole process; nothing may write
// them at start-up, and a small run may touch only the few pages it uses, or
// every one-process-per-run host (the command line, shell loops, parameter
// studies) pays milliseconds of page faults before and during each analysis.
//
// Measured in a fresh process: a death-test child in the "threadsafe" style
// is this program started anew, so nothing of the parent's runs is resident
// in it. What a record has had touched is read with mincore(): the pages of
// zero-filled storage become resident at the first access, and not before.
// That count is the record's own, whatever the build: the sanitizers keep
// their shadow and redzones elsewhere, so the bounds below hold unchanged
// under AddressSanitizer, where a whole-process page-fault count would be
// several times larger (shadow pages, allocator) and differ between builds.
// Transparent huge pages would make one touch resident a 2 MB page, so the
// child is run with them off (inherited across fork and exec).
//
// Only the pages wholly inside a record are counted; its first and last page
// may be shared with a neighbour.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "records/lrfd_check_records.h"
#include "records/pushover_buckling_records.h"
#include "records/stiffness_length_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"
#include "records/run_records.h"
#include "records/pile_records.h"
#include "pile/pile_solver.h"
#include "run_fixture.h"
#include "records/section_records.h"
#include "soil/depth_value_memo.h"

extern "C" char __bss_start[];
extern "C" char _end[];

namespace {

struct Record_Storage {
    const char* name;
    const void* start;
    std::size_t size;
};

#define KORVA_RECORD(r) \
    Record_Storage { #r, &korva::r, sizeof(korva::r) }

// Every record of two pages or more.
std::vector<Record_Storage> Large_Records() {
    return {KORVA_RECORD(pile_section),
            KORVA_RECORD(nonlinear_ei_tables),
            KORVA_RECORD(moment_curvature_tables),
            KORVA_RECORD(case_node_results),
            KORVA_RECORD(depth_value_memo),
            KORVA_RECORD(lrfd_input),
            KORVA_RECORD(soil_movement_data),
            KORVA_RECORD(lrfd_check_results),
            KORVA_RECORD(distributed_load_profiles),
            KORVA_RECORD(user_py_curves),
            KORVA_RECORD(lrfd_factored_loads),
            KORVA_RECORD(pile_node_arrays),
            KORVA_RECORD(py_output_depths),
            KORVA_RECORD(warning_registry),
            KORVA_RECORD(pile_solver_work),
            KORVA_RECORD(slice_model),
            KORVA_RECORD(section_outline),
            KORVA_RECORD(soil_property_profiles),
            KORVA_RECORD(case_head_results),
            KORVA_RECORD(section_bars),
            KORVA_RECORD(pushover_results),
            KORVA_RECORD(steel_components),
            KORVA_RECORD(pile_head_stiffness_values),
            KORVA_RECORD(load_cases),
            KORVA_RECORD(length_study_results),
            KORVA_RECORD(buckling_results)};
}

struct Footprint {
    long pages = 0;     // pages wholly inside the record
    long resident = 0;  // of those, touched so far
    bool zero_filled = false;
};

Footprint Measure(const Record_Storage& r) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(r.start);
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + r.size) / page * page;
    Footprint f;
    f.zero_filled = static_cast<const char*>(r.start) >= __bss_start &&
                    static_cast<const char*>(r.start) + r.size <= _end;
    if (end <= first) return f;
    f.pages = static_cast<long>((end - first) / page);
    std::vector<unsigned char> in_core(static_cast<std::size_t>(f.pages));
    if (mincore(reinterpret_cast<void*>(first), end - first, in_core.data()) != 0) return {-1, -1, false};
    for (unsigned char c : in_core) f.resident += c & 1;
    return f;
}

// The child's findings, one line per record: name, pages, resident before
// the run, resident after it, zero-filled (1/0).
void Measure_Fresh_Process(const std::string& findings, const std::string& input) {
    // Huge pages off for the records' storage as well, should the setting
    // for the process have been refused.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t bss = reinterpret_cast<std::uintptr_t>(__bss_start) / page * page;
    madvise(reinterpret_cast<void*>(bss), reinterpret_cast<std::uintptr_t>(_end) - bss, MADV_NOHUGEPAGE);
    const std::vector<Record_Storage> records = Large_Records();
    std::vector<Footprint> before;
    for (const auto& r : records) before.push_back(Measure(r));
    int code = -1;
    {
        korva_test::Scratch_Run run;
        run.Write_Names();
        run.Write_Input(input);
        code = run.Run();
    }
    std::ofstream out(findings);
    out << "code " << code << "\n";
    for (std::size_t k = 0; k < records.size(); ++k) {
        const Footprint after = Measure(records[k]);
        out << records[k].name << ' ' << after.pages << ' ' << before[k].resident << ' ' << after.resident << ' '
            << (after.zero_filled ? 1 : 0) << "\n";
    }
    out.close();
    std::_Exit(out ? 0 : 1);
}

struct Finding {
    long pages = 0, before = 0, after = 0;
    bool zero_filled = false;
};

std::map<std::string, Finding> Read_Findings(const std::string& path, int& code) {
    std::map<std::string, Finding> found;
    std::ifstream in(path);
    std::string word;
    in >> word >> code;
    std::string name;
    Finding f;
    int zero = 0;
    while (in >> name >> f.pages >> f.before >> f.after >> zero) {
        f.zero_filled = zero == 1;
        found[name] = f;
    }
    return found;
}

// The child runs this test's body again from its start: it finds the file
// the parent named in the environment.
constexpr const char* kFindingsVariable = "KORVA_FOOTPRINT_FINDINGS";

std::string Findings_File() {
    if (const char* given = std::getenv(kFindingsVariable)) return given;
    char pattern[] = "/tmp/korva-footprint-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    setenv(kFindingsVariable, pattern, 1);
    return pattern;
}

// Bench input (a): a steel pipe of 100 increments in soft clay, one load case.
std::string Small_Run_Input() {
    return korva_test::Read_File(std::string(KORVA_TEST_DATA) + "/../../bench/data/pipe_soft_clay_100.txt");
}

TEST(Startup_Footprint, NoRecordIsTouchedAtStartAndASmallRunTouchesFewPagesOfThem) {
    // Off before the child is started, so that the child inherits it.
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string input = Small_Run_Input();
    ASSERT_FALSE(input.empty());
    const std::string findings = Findings_File();

    EXPECT_EXIT(Measure_Fresh_Process(findings, input), ::testing::ExitedWithCode(0), "");

    int code = -1;
    const std::map<std::string, Finding> found = Read_Findings(findings, code);
    std::remove(findings.c_str());
    unsetenv(kFindingsVariable);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(found.size(), Large_Records().size());

    // The run needs a few pages of the tables it uses (one section's
    // fields, one case column, the memo's answers for 101 nodes, the node
    // arrays, the warning counts): about 60 pages in all. A record written whole at start-up or by the run's
    // set-up (the pile sections alone are 1,800 pages, the case results 200,
    // the memo 128) is far beyond either bound.
    constexpr long kMostPagesOfOneRecord = 16;
    constexpr long kMostPagesOfAll = 120;
    long all = 0;
    for (const auto& [name, f] : found) {
        ASSERT_GE(f.pages, 0) << name << ": mincore failed";
        EXPECT_EQ(f.before, 0) << name << " had " << f.before << " of " << f.pages << " pages touched before any run";
        EXPECT_LE(f.after, kMostPagesOfOneRecord)
            << name << " had " << f.after << " of " << f.pages << " pages touched by a small run";
        all += f.after;
    }
    EXPECT_LE(all, kMostPagesOfAll) << "pages of all large records touched by a small run";
    // Zero-filled storage: not initialised data the size of the record.
    for (const char* big : {"pile_section", "nonlinear_ei_tables", "moment_curvature_tables", "case_node_results",
                            "depth_value_memo", "lrfd_input"})
        EXPECT_TRUE(found.at(big).zero_filled) << big << " is not in zero-filled storage";
}

}  // namespace
