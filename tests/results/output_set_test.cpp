// The outputs of a run of the command as one set: a kill at each step of
// their placement and the next run that settles it, a step that fails, a
// file-size limit at which the engine's files or a results file are cut,
// another run that writes the same names (a folder however it is spelt),
// what killed runs left behind, and outputs that cannot be staged. After
// each, every file is the earlier run's or the new run's, whole; a set of
// both, until the next run settles it, is refused by the results reader,
// which names each file's run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "results/reading/run_set_identity.h"
#include "results/results.h"
#include "results_test_support.h"
#include "run_fixture.h"
#include "test_name.h"

namespace {

namespace fs = std::filesystem;
using korva_test::Read_File;
using korva_results_test::Masked_Run_Identity;
using korva_test::Write_File;

const fs::path kExample = fs::path(KORVA_EXAMPLES) / "soft_clay_pile.txt";

// The same pile under two loads instead of three: another run's numbers,
// and a CSV set without nodes_case_003.csv.
std::string Other_Input() {
    std::string text = Read_File(kExample);
    const std::string cases = "3\n1 1 10000 0 0 1\n2 1 20000 0 0 1\n3 1 40000 0 0 1\n";
    const std::size_t at = text.find(cases);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, cases.size(), "2\n1 1 15000 0 0 1\n2 1 25000 0 0 1\n");
    return text;
}

struct Ran {
    int status = -1;  // the exit status, or -signal
    std::string err;
};

struct Launch {
    const char* kill_at_step = nullptr;
    const char* fail_at_step = nullptr;
    const char* input = "p.txt";
    rlim_t file_size_limit = RLIM_INFINITY;
    const char* tmpdir = nullptr;
};

// korva p.txt ARGS in `dir`, its standard error kept beside the folder.
Ran Run_In(const fs::path& dir, const std::vector<std::string>& args, const Launch& launch = {}) {
    const fs::path err = dir.parent_path() / "stderr.txt";
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        if (launch.kill_at_step) setenv("KORVA_TEST_KILL_AT_PLACEMENT_STEP", launch.kill_at_step, 1);
        if (launch.fail_at_step) setenv("KORVA_TEST_FAIL_AT_PLACEMENT_STEP", launch.fail_at_step, 1);
        if (launch.tmpdir) setenv("TMPDIR", launch.tmpdir, 1);
        if (launch.file_size_limit != RLIM_INFINITY) {
            const rlimit limit{launch.file_size_limit, launch.file_size_limit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (!freopen("/dev/null", "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(KORVA_CLI), const_cast<char*>(launch.input)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(KORVA_CLI, argv.data());
        _exit(127);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? -WTERMSIG(raw) : -1, Read_File(err)};
}

using Files = std::map<std::string, std::string>;

// Every file under `dir` but the input, by its path in it; hidden entries
// (staging, locks) apart.
Files Snapshot(const fs::path& dir, std::vector<std::string>* hidden = nullptr) {
    Files files;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (name[0] == '.') {
            if (hidden) hidden->push_back(fs::relative(it->path(), dir).string());
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && name != "p.txt")
            files[fs::relative(it->path(), dir).string()] = Read_File(it->path());
    }
    return files;
}

// The files as they were, and nothing a killed run left (its staging, its
// journal, its locks).
void Restore(const fs::path& dir, const Files& files) {
    std::vector<std::string> hidden;
    Snapshot(dir, &hidden);
    for (const std::string& name : hidden) fs::remove_all(dir / name);
    for (const auto& [name, text] : Snapshot(dir))
        if (!files.count(name)) fs::remove(dir / name);
    for (const auto& [name, text] : files) Write_File(dir / name, text);
}

std::string Closing_Identity(const std::string& text) { return korva_results::Run_Identity_Of(text); }

const std::vector<std::string> kAll = {"--json", "p.json", "--csv", "csv", "--html", "p.html"};
const char* const kEngineFiles[] = {"p.report.txt", "p.plot.txt", "p.messages.txt"};

struct Two_Runs {
    korva_test::Scratch_Run scratch;
    fs::path dir = scratch.dir / "run";
    Files old_set, new_set;
    Two_Runs(const std::vector<std::string>& args) {
        fs::create_directory(dir);
        // The new run's set, for what its files hold.
        fs::copy_file(kExample, dir / "p.txt");
        Write_File(dir / "p.txt", Other_Input());
        EXPECT_EQ(Run_In(dir, args).status, 0);
        new_set = Snapshot(dir);
        Restore(dir, {});
        Write_File(dir / "p.txt", Read_File(kExample));
        EXPECT_EQ(Run_In(dir, args).status, 0);
        old_set = Snapshot(dir);
        Write_File(dir / "p.txt", Other_Input());
    }
};

// Whether a file of the set is the earlier run's, the new run's, or the
// same in both (a CSV table the two runs share).
enum class Of { old_run, new_run, both };

// The files of the set of p (what another run wrote beside them apart).
Files Set_Of_P(const Files& files) {
    Files set;
    for (const auto& [name, text] : files)
        if (name.rfind("p.", 0) == 0 || (name.rfind("csv/", 0) == 0 && name != "csv/q.json")) set[name] = text;
    return set;
}

// A kill (SIGKILL, as a power loss) before each step of the placement in
// turn: each file is the earlier run's or whole of the new run; a set of the
// two is refused by the reader, which names each file's run (the results
// files too). The next run that writes beside the names, of another input
// and to other names, settles the killed run's placement from its journal:
// the set is then the earlier run's, byte for byte, when the kill came
// before the placement was decided, and the killed run's whole after, with
// nothing left over. That run writes beside the report (where the journal
// lies), or only in the CSV folder, whose staging folder names the journal.
TEST(OutputSet, KillAtEachStepOfThePlacementLeavesEachFileOldOrNewAndWhole) {
    const std::vector<std::string> args = {"--json", "p.json", "--csv", "csv", "--html", "p.html"};
    Two_Runs runs(args);
    Write_File(runs.scratch.dir / "q.txt", Read_File(kExample));
    int settled_old = 0, settled_new = 0;
    const std::string old_identity = Closing_Identity(runs.old_set.at("p.report.txt"));
    bool new_report_old_json_seen = false;
    int steps = 0;
    bool mixed_seen = false;
    // Each earlier file is kept aside before the placement is decided
    // (steps -1, -2, ...), then the decision: a kill at any of those is one
    // before the decision, of which the first, one among them, the last and
    // the decision's are tried; then each move (steps 1, 2, ...).
    const int aside = static_cast<int>(runs.old_set.size());
    std::vector<int> tried = {-1, -aside / 2, -aside, -aside - 1};
    for (int step = 1; step <= 80; ++step) tried.push_back(step);
    for (int step : tried) {
        Restore(runs.dir, runs.old_set);
        const Ran ran = Run_In(runs.dir, args, {std::to_string(step).c_str()});
        if (ran.status == 0) break;
        ASSERT_EQ(ran.status, -SIGKILL) << "step " << step << ": " << ran.err;
        steps = std::max(steps, step);
        const Files now = Snapshot(runs.dir);
        std::string new_identity;
        for (const auto& [name, text] : now) {
            if (runs.old_set.count(name) && text == runs.old_set.at(name)) continue;
            // Not the earlier run's: whole of the new run.
            if (name.rfind("p.", 0) == 0 && name != "p.json" && name != "p.html") {
                const std::string identity = Closing_Identity(text);
                EXPECT_FALSE(identity.empty()) << "step " << step << ": " << name << " is cut";
                EXPECT_NE(identity, old_identity) << name;
                if (new_identity.empty()) new_identity = identity;
                EXPECT_EQ(identity, new_identity) << "step " << step << ": " << name;
            } else if (name == "p.json" || name == "p.html") {
                EXPECT_EQ(text.substr(text.size() - 2), name == "p.json" ? "}\n" : ">\n")
                    << "step " << step << ": " << name << " is cut";
            } else {
                ASSERT_TRUE(runs.new_set.count(name)) << "step " << step << ": " << name;
                EXPECT_EQ(Masked_Run_Identity(text), Masked_Run_Identity(runs.new_set.at(name)))
                    << "step " << step << ": " << name;
            }
        }
        // Files of the new set that are not yet there are the earlier set's
        // (or were of neither: nodes of a case the earlier run had not).
        for (const auto& [name, text] : runs.old_set)
            if (!now.count(name)) {
                EXPECT_FALSE(runs.new_set.count(name)) << "step " << step << ": " << name << " lost";
            }
        const std::string report = now.at("p.report.txt"), plot = now.at("p.plot.txt");
        if (Closing_Identity(report) != Closing_Identity(plot) ||
            Closing_Identity(report) != Closing_Identity(now.at("p.messages.txt"))) {
            mixed_seen = true;
            const korva_results::Run_Results r = korva_results::Read_Run_Results(
                {(runs.dir / "p.txt").string(), (runs.dir / "p.report.txt").string(),
                 (runs.dir / "p.plot.txt").string(), (runs.dir / "p.messages.txt").string()},
                {0, "words", 0}, '.');
            EXPECT_TRUE(r.other_run_files) << "step " << step;
            std::string said;
            for (const std::string& m : r.missing) said += m + "\n";
            EXPECT_NE(said.find("output files of more than one run"), std::string::npos) << said;
            EXPECT_NE(said.find("is of run " + old_identity), std::string::npos) << said;
            EXPECT_NE(said.find("is of run " + new_identity), std::string::npos) << said;
        }
        // The whole set as it lies, results files too: refused, naming each
        // file's run, whenever it holds a file of each run.
        std::map<std::string, Of> of;
        for (const auto& [name, text] : now) {
            const bool old = runs.old_set.count(name) && text == runs.old_set.at(name);
            const bool as_new = runs.new_set.count(name) &&
                                Masked_Run_Identity(text) == Masked_Run_Identity(runs.new_set.at(name));
            of[name] = old && as_new ? Of::both : old ? Of::old_run : Of::new_run;
        }
        bool has_old = false, has_new = false;
        for (const auto& [name, o] : of) {
            has_old = has_old || o == Of::old_run;
            has_new = has_new || o == Of::new_run;
        }
        const std::string placed = korva_results::Mixed_Output_Set(
            {"", (runs.dir / "p.report.txt").string(), (runs.dir / "p.plot.txt").string(),
             (runs.dir / "p.messages.txt").string()},
            {(runs.dir / "p.json").string(), (runs.dir / "p.html").string(), (runs.dir / "csv").string()});
        EXPECT_EQ(placed.empty(), !(has_old && has_new)) << "step " << step << ": " << placed;
        if (of.at("p.report.txt") == Of::new_run && of.at("p.json") == Of::old_run) {
            new_report_old_json_seen = true;
            EXPECT_NE(placed.find("report " + (runs.dir / "p.report.txt").string() + " is of run " + new_identity),
                      std::string::npos)
                << placed;
            EXPECT_NE(placed.find("results JSON " + (runs.dir / "p.json").string() + " is of run " + old_identity),
                      std::string::npos)
                << placed;
        }
        if (of.at("p.html") == Of::old_run && of.at("p.json") == Of::new_run) {
            EXPECT_NE(placed.find("results page " + (runs.dir / "p.html").string() + " is of run " + old_identity),
                      std::string::npos)
                << placed;
        }

        const bool through_csv = step % 2 == 0;
        Launch next;
        next.input = "../q.txt";
        const Ran settled = Run_In(runs.dir,
                                   through_csv ? std::vector<std::string>{"--report", "../q.report.txt", "--plot",
                                                                          "../q.plot.txt", "--messages",
                                                                          "../q.messages.txt", "--json", "csv/q.json"}
                                               : std::vector<std::string>{"--report", "q.report.txt", "--plot",
                                                                          "q.plot.txt", "--messages", "q.messages.txt"},
                                   next);
        ASSERT_EQ(settled.status, 0) << "step " << step << ": " << settled.err;
        std::vector<std::string> left;
        const Files after = Set_Of_P(Snapshot(runs.dir, &left));
        if (after == runs.old_set) {
            ++settled_old;
            EXPECT_EQ(settled_new, 0) << "step " << step << ": undone after a later step was finished";
        } else {
            ++settled_new;
            std::vector<std::string> names, new_names;
            for (const auto& [name, text] : after) names.push_back(name);
            for (const auto& [name, text] : runs.new_set) new_names.push_back(name);
            EXPECT_EQ(names, new_names) << "step " << step;
            const std::string identity = Closing_Identity(after.at("p.report.txt"));
            EXPECT_NE(identity, old_identity) << "step " << step;
            for (const char* name : kEngineFiles)
                EXPECT_EQ(Closing_Identity(after.at(name)), identity) << "step " << step << ": " << name;
            for (const auto& [name, text] : after)
                if (name.rfind("csv/", 0) == 0 && runs.new_set.count(name)) {
                    EXPECT_EQ(Masked_Run_Identity(text), Masked_Run_Identity(runs.new_set.at(name)))
                        << "step " << step << ": " << name;
                }
        }
        EXPECT_EQ(korva_results::Mixed_Output_Set(
                      {"", (runs.dir / "p.report.txt").string(), (runs.dir / "p.plot.txt").string(),
                       (runs.dir / "p.messages.txt").string()},
                      {(runs.dir / "p.json").string(), (runs.dir / "p.html").string(), (runs.dir / "csv").string()}),
                  "")
            << "step " << step;
        // Where the next run wrote, the killed run's staging is gone; where
        // it did not, what is left holds no journal to settle.
        for (const std::string& name : left) {
            if (name.find(".korva-lock") != std::string::npos) continue;
            EXPECT_NE(name.rfind("csv/", 0) == 0, through_csv) << "step " << step << ": " << name << " left";
            for (const char* journal : {".korva-plan", ".korva-place", ".korva-undo"})
                EXPECT_FALSE(fs::exists(runs.dir / name / journal)) << "step " << step << ": " << name;
        }
    }
    EXPECT_GT(settled_old, 0);
    EXPECT_GT(settled_new, 0);
    EXPECT_TRUE(new_report_old_json_seen);
    // The set the run that went through placed is of one run.
    EXPECT_EQ(korva_results::Mixed_Output_Set(
                  {"", (runs.dir / "p.report.txt").string(), (runs.dir / "p.plot.txt").string(),
                   (runs.dir / "p.messages.txt").string()},
                  {(runs.dir / "p.json").string(), (runs.dir / "p.html").string(), (runs.dir / "csv").string()}),
              "");
    // Three engine files, the JSON, the page, ten CSV files, the earlier
    // run's nodes of case 3 removed: a step before each.
    EXPECT_GE(steps, 15);
    EXPECT_TRUE(mixed_seen);
    // The run that went through removed the staging and locks of the killed.
    std::vector<std::string> hidden;
    const Files last = Snapshot(runs.dir, &hidden);
    EXPECT_TRUE(hidden.empty()) << hidden.front();
    for (const auto& [name, text] : runs.new_set)
        if (name != "p.json" && name.rfind("p.", 0) != 0) {
            EXPECT_EQ(Masked_Run_Identity(last.at(name)), Masked_Run_Identity(text)) << name;
        }
    EXPECT_FALSE(last.count("csv/nodes_case_003.csv"));
}

// A file-size limit (ulimit -f) at which the engine's files are cut
// (runtime error 55, exit 4) and one at which only the page is (exit 6):
// nothing is put in place, the earlier files stay byte for byte, and no
// staging is left.
TEST(OutputSet, FileSizeLimitLeavesTheEarlierSetWhole) {
    Two_Runs runs(kAll);
    // The largest file of the engine's, and of all but the page.
    std::size_t engine = 0, all_but_page = 0;
    for (const char* name : kEngineFiles) engine = std::max(engine, runs.new_set.at(name).size());
    for (const auto& [name, text] : runs.new_set)
        if (name != "p.html") all_but_page = std::max(all_but_page, text.size());
    const std::size_t page = runs.new_set.at("p.html").size();
    ASSERT_LT(all_but_page + 1024, page) << "the page is the largest file";
    const struct {
        rlim_t limit;
        int status;
    } cases[] = {{2048, 4}, {engine / 2, 4}, {all_but_page + 1024, 6}};
    for (const auto& c : cases) {
        if (c.limit >= page) continue;
        Restore(runs.dir, runs.old_set);
        Launch launch;
        launch.file_size_limit = c.limit;
        const Ran ran = Run_In(runs.dir, kAll, launch);
        EXPECT_EQ(ran.status, c.status) << c.limit << " bytes: " << ran.err;
        EXPECT_NE(ran.err.find("nothing was put in place"), std::string::npos) << ran.err;
        std::vector<std::string> hidden;
        EXPECT_EQ(Snapshot(runs.dir, &hidden), runs.old_set) << c.limit << " bytes";
        EXPECT_TRUE(hidden.empty()) << c.limit << " bytes: " << hidden.front();
    }
}

// A step of the placement that fails (as a rename refused by a folder made
// read-only mid-run would), at each step in turn: the run says so and exits
// with 5, and every earlier file is back under its name byte for byte, the
// results files and the CSV tables the run would have removed too, with
// nothing of the run left beside them.
TEST(OutputSet, FailedStepOfThePlacementPutsTheEarlierSetBack) {
    Two_Runs runs(kAll);
    // Every earlier file is kept aside and the placement decided (steps -1,
    // -2, ...), every new file moved in and the earlier nodes of case 3
    // removed (1, 2, ...), a step each.
    const int aside = static_cast<int>(runs.old_set.size()), moved = static_cast<int>(runs.new_set.size());
    const int last = moved + 1;
    for (int step : {-1, -aside / 2, -aside, -aside - 1, 1, moved / 2, moved, last, last + 1}) {
        Restore(runs.dir, runs.old_set);
        Launch launch;
        const std::string at = std::to_string(step);
        launch.fail_at_step = at.c_str();
        const Ran ran = Run_In(runs.dir, kAll, launch);
        std::vector<std::string> hidden;
        const Files now = Snapshot(runs.dir, &hidden);
        for (const std::string& name : hidden)
            EXPECT_NE(name.find(".korva-lock"), std::string::npos) << "step " << step << ": " << name << " left";
        if (step == last + 1) {
            EXPECT_EQ(ran.status, 0) << "step " << step << ": " << ran.err;
            EXPECT_FALSE(now.count("csv/nodes_case_003.csv"));
            EXPECT_EQ(now.size(), runs.new_set.size());
            continue;
        }
        EXPECT_EQ(ran.status, 5) << "step " << step << ": " << ran.err;
        EXPECT_NE(ran.err.find("every earlier file was put back under its name, as it was"), std::string::npos)
            << "step " << step << ": " << ran.err;
        EXPECT_EQ(now, runs.old_set) << "step " << step;
    }
}

// "out", "out/", "./out", "out/." and a link to it are one folder: a run
// that writes CSV files there under any of these names waits for another
// that writes there under any other (here one holding the lock of "out").
TEST(OutputSet, CsvFolderIsLockedHoweverItIsSpelt) {
    korva_test::Scratch_Run scratch;
    const fs::path dir = scratch.dir / "run";
    fs::create_directories(dir / "out");
    fs::create_directory_symlink("out", dir / "link");
    Write_File(dir / "p.txt", Read_File(kExample));
    const int held = open((dir / ".out.korva-lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const std::string holder = "process 12345, input /somewhere/first.txt\n";
    ASSERT_EQ(write(held, holder.data(), holder.size()), static_cast<ssize_t>(holder.size()));
    const std::vector<std::string> spellings = {
        "out", "out/", "./out", "out/.", "link", "link/", (dir / "out").string()};
    for (const std::string& spelt : spellings) {
        const Ran refused = Run_In(dir, {"--csv", spelt, "--wait", "0"});
        EXPECT_EQ(refused.status, 5) << spelt << ": " << refused.err;
        EXPECT_NE(refused.err.find("is being written by another korva run (process 12345"), std::string::npos)
            << spelt << ": " << refused.err;
        EXPECT_FALSE(fs::exists(dir / "out/run.csv")) << spelt;
    }
    close(held);
    // Let go, the run goes on and writes there.
    const Ran ran = Run_In(dir, {"--csv", "out/"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_TRUE(fs::exists(dir / "out/run.csv"));
}

// Another run holds the names: this one waits, says so, and goes on when it
// has ended; or, its wait over, is refused naming the other, writing nothing.
TEST(OutputSet, SecondRunToTheSameNamesWaitsOrIsRefusedNamingTheFirst) {
    korva_test::Scratch_Run scratch;
    const fs::path dir = scratch.dir / "run";
    fs::create_directory(dir);
    Write_File(dir / "p.txt", Read_File(kExample));
    Write_File(dir / "p.report.txt", "an earlier report\n");
    const fs::path lock = dir / ".p.report.txt.korva-lock";
    int held = open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const std::string holder = "process 12345, input /somewhere/first.txt\n";
    ASSERT_EQ(write(held, holder.data(), holder.size()), static_cast<ssize_t>(holder.size()));

    const Ran refused = Run_In(dir, {"--wait", "0.3"});
    EXPECT_EQ(refused.status, 5) << refused.err;
    EXPECT_NE(refused.err.find("is being written by another korva run (process 12345, input /somewhere/first.txt)"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("nothing was run or written"), std::string::npos) << refused.err;
    EXPECT_EQ(Read_File(dir / "p.report.txt"), "an earlier report\n");
    EXPECT_FALSE(fs::exists(dir / "p.plot.txt"));

    // The first run ends (it removes its lock file and lets it go) once the
    // second has said that it waits: a fixed delay lost the race on a slow
    // machine, where the second reached the lock after the first had gone.
    const fs::path said = dir.parent_path() / "stderr.txt";
    fs::remove(said);  // the refused run's words say it waited too
    std::thread first([&] {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < give_up &&
               (!fs::exists(said) || Read_File(said).find("korva: waiting for another korva run") == std::string::npos))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        unlink(lock.c_str());
        close(held);
    });
    const Ran waited = Run_In(dir, {"--wait", "30"});
    first.join();
    EXPECT_EQ(waited.status, 0) << waited.err;
    EXPECT_NE(waited.err.find("korva: waiting for another korva run (process 12345"), std::string::npos) << waited.err;
    EXPECT_NE(Closing_Identity(Read_File(dir / "p.report.txt")), "");
    EXPECT_FALSE(fs::exists(lock));
}

// Staging folders and private directories of runs whose process is gone are
// removed; those of a living process, or held by one, stay.
TEST(OutputSet, LaterRunRemovesWhatKilledRunsLeft) {
    korva_test::Scratch_Run scratch;
    const fs::path dir = scratch.dir / "run", tmp = scratch.dir / "tmp";
    fs::create_directory(dir);
    fs::create_directory(tmp);
    Write_File(dir / "p.txt", Read_File(kExample));
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), alive = std::to_string(getpid());
    const fs::path left[] = {dir / (".korva-" + dead + "-abcdef"), tmp / ("korva-" + dead + "-abcdef")};
    const fs::path kept[] = {dir / (".korva-" + alive + "-abcdef"), dir / (".korva-" + dead + "-held00"),
                             tmp / ("korva-" + alive + "-abcdef"), tmp / "korva-run-abcdef"};
    for (const fs::path& d : left) {
        fs::create_directory(d);
        Write_File(d / "p.report.txt", "");
    }
    for (const fs::path& d : kept) {
        fs::create_directory(d);
        Write_File(d / "NAMES.DAT", "");
    }
    // A process of another namespace holds its folder's lock.
    const int held = open(kept[1].c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    Launch launch;
    const std::string tmpdir = tmp.string();
    launch.tmpdir = tmpdir.c_str();
    EXPECT_EQ(Run_In(dir, {}, launch).status, 0);
    close(held);
    for (const fs::path& d : left) EXPECT_FALSE(fs::exists(d)) << d;
    for (const fs::path& d : kept) EXPECT_TRUE(fs::exists(d / "NAMES.DAT")) << d;
}

// Refused before anything is written, with the reason: the earlier report
// stays, no output is made.
struct Unstageable_Case {
    const char* what;
    void (*prepare)(const fs::path& dir);
    const char* subfolder;  // where the run is made, in the deep folder when long
    std::vector<std::string> args;
    int status;
    const char* told;
};
void PrintTo(const Unstageable_Case& c, std::ostream* os) { *os << c.what; }

class Unstageable : public testing::TestWithParam<Unstageable_Case> {};

TEST_P(Unstageable, RunIsRefusedBeforeAnythingIsWritten) {
    const Unstageable_Case& c = GetParam();
    korva_test::Scratch_Run scratch;
    fs::path dir = scratch.dir / "run";
    // Deep enough that the report's name from the root is within the
    // engine's 256 characters, and staged beside it is not.
    if (std::string(c.subfolder) == "deep") {
        const std::size_t room = 250 - (dir.string().size() + std::string("/p.report.txt").size());
        dir /= std::string(room, 'd');
    }
    fs::create_directories(dir);
    Write_File(dir / "p.txt", Read_File(kExample));
    Write_File(dir / "p.report.txt", "an earlier report\n");
    c.prepare(dir);
    const Ran ran = Run_In(dir, c.args);
    EXPECT_EQ(ran.status, c.status) << ran.err;
    EXPECT_NE(ran.err.find(c.told), std::string::npos) << ran.err;
    EXPECT_EQ(Read_File(dir / "p.txt"), Read_File(kExample));
    EXPECT_EQ(Read_File(dir / "p.report.txt"), "an earlier report\n");
    EXPECT_FALSE(fs::exists(dir / "p.plot.txt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Unstageable,
                         testing::Values(Unstageable_Case{"a link in the CSV folder to the input",
                                                          [](const fs::path& d) {
                                                              fs::create_directory(d / "csv");
                                                              fs::create_symlink("../p.txt", d / "csv/summary.csv");
                                                          },
                                                          "",
                                                          {"--csv", "csv"},
                                                          64,
                                                          "csv/summary.csv, which is the input file p.txt"},
                                         Unstageable_Case{"a link in the CSV folder to the report",
                                                          [](const fs::path& d) {
                                                              fs::create_directory(d / "csv");
                                                              fs::create_symlink("../p.report.txt",
                                                                                 d / "csv/nodes_case_001.csv");
                                                          },
                                                          "",
                                                          {"--csv", "csv"},
                                                          64,
                                                          "csv/nodes_case_001.csv, which is the report"},
                                         Unstageable_Case{"a name too long once staged",
                                                          [](const fs::path&) {},
                                                          "deep",
                                                          {},
                                                          64,
                                                          "file name too long for the engine once staged"}),
                         [](const testing::TestParamInfo<Unstageable_Case>& info) {
                             return korva_test::Test_Name(info.param.what);
                         });

// A folder that takes no new folder: the outputs cannot be staged there.
// Root makes folders in a read-only folder, but not in an immutable one, so
// the test meets the fault whoever runs it (CI runs as root).
struct Folder_Taking_No_New_Entry {
    fs::path dir;
    bool immutable = false;
    explicit Folder_Taking_No_New_Entry(const fs::path& folder) : dir(folder) {
        if (geteuid() == 0) {
            immutable = std::system(("chattr +i '" + dir.string() + "'").c_str()) == 0;
        } else {
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        }
    }
    ~Folder_Taking_No_New_Entry() {
        if (immutable) (void)std::system(("chattr -i '" + dir.string() + "'").c_str());
        fs::permissions(dir, fs::perms::owner_all);
    }
};

TEST(OutputSet, FolderThatTakesNoNewFolderIsRefused) {
    korva_test::Scratch_Run scratch;
    const fs::path dir = scratch.dir / "run";
    fs::create_directory(dir);
    Write_File(dir / "p.txt", Read_File(kExample));
    Write_File(dir / "p.report.txt", "an earlier report\n");
    Write_File(dir / ".p.report.txt.korva-lock", "");
    Write_File(dir / ".p.plot.txt.korva-lock", "");
    Write_File(dir / ".p.messages.txt.korva-lock", "");
    Ran ran;
    {
        const Folder_Taking_No_New_Entry locked(dir);
        ASSERT_TRUE(geteuid() != 0 || locked.immutable) << "chattr +i failed on " << dir;
        ran = Run_In(dir, {});
    }
    EXPECT_EQ(ran.status, 5) << ran.err;
    EXPECT_NE(ran.err.find("nothing was run or written"), std::string::npos) << ran.err;
    EXPECT_EQ(Read_File(dir / "p.report.txt"), "an earlier report\n");
}

}  // namespace

namespace {

// The reader's check of a set, on its own: each file that closes with an
// identity is named with it when they differ; one that closes with none
// (cut short) takes no part; a set of one run says nothing.
TEST(RunSet, NamesEachFileOfAMixedSetWithItsRun) {
    korva_test::Scratch_Run scratch;
    const std::string closing_a = "\nRun identity: aaaa-1\n\n", closing_b = "\nRun identity: bbbb-2\n\n";
    const korva_results::Run_Output_Files files{"p.txt", "p.report.txt", "p.plot.txt", "p.messages.txt"};
    const std::string report = "a report\n" + closing_a, plot = "a plot\n" + closing_a;
    Write_File(scratch.dir / "p.messages.txt", std::string(2000, 'x') + closing_b);
    const std::string mixed = korva_results::Mixed_Run_Set(files, report, plot);
    EXPECT_NE(mixed.find("report p.report.txt is of run aaaa-1, plot-data file p.plot.txt is of run aaaa-1, "
                         "runtime-message file p.messages.txt is of run bbbb-2"),
              std::string::npos)
        << mixed;
    Write_File(scratch.dir / "p.messages.txt", "cut short, no identity\n");
    EXPECT_EQ(korva_results::Mixed_Run_Set(files, report, plot), "");
    Write_File(scratch.dir / "p.messages.txt", "messages\n" + closing_a);
    EXPECT_EQ(korva_results::Mixed_Run_Set(files, report, plot), "");
    EXPECT_NE(korva_results::Mixed_Run_Set(files, report, "a plot\n" + closing_b), "");
}

// The whole set with its results files: the JSON and the page name their
// run near their top, run.csv names it and the checksum of every other CSV
// file. Each file of another run is named; a set of one run says nothing.
TEST(RunSet, NamesEachResultsFileOfAMixedSetWithItsRun) {
    korva_test::Scratch_Run scratch;
    const fs::path d = scratch.dir;
    const std::string report = (d / "p.report.txt").string(), json = (d / "p.json").string(),
                      html = (d / "p.html").string(), csv = (d / "csv").string();
    fs::create_directory(d / "csv");
    const std::string summary = "case,head_shear (lb)\n1,10000\n";
    auto write_set = [&](const std::string& json_run, const std::string& page_run, const std::string& csv_run) {
        Write_File(d / "p.report.txt", "a report\n\nRun identity: aaaa-1\n\n");
        Write_File(d / "p.json", "{\n  \"format_version\": 1,\n  \"run_identity\": \"" + json_run + "\",\n}\n");
        Write_File(d / "p.html", "<!DOCTYPE html>\n<html><head><meta name=\"korva-run-identity\" content=\"" +
                                     page_run + "\"></head></html>\n");
        Write_File(d / "csv/summary.csv", summary);
        Write_File(d / "csv/run.csv", "item,value\nformat_version,1\nrun_identity," + csv_run +
                                          "\ntitle_1,\"a title, with a comma\"\nchecksum_summary.csv," +
                                          korva_results::Csv_Checksum(summary) + "\n");
    };
    auto mixed = [&] { return korva_results::Mixed_Output_Set({"", report, "", ""}, {json, html, csv}); };
    write_set("aaaa-1", "aaaa-1", "aaaa-1");
    EXPECT_EQ(mixed(), "");
    write_set("bbbb-2", "aaaa-1", "aaaa-1");
    EXPECT_NE(mixed().find("report " + report + " is of run aaaa-1, results JSON " + json +
                           " is of run bbbb-2, "
                           "results page " +
                           html + " is of run aaaa-1, CSV file " + csv + "/run.csv is of run aaaa-1"),
              std::string::npos)
        << mixed();
    write_set("aaaa-1", "bbbb-2", "aaaa-1");
    EXPECT_NE(mixed().find("results page " + html + " is of run bbbb-2"), std::string::npos) << mixed();
    // A CSV file not the one run.csv lists, one it does not list, one it
    // lists that is not there.
    write_set("aaaa-1", "aaaa-1", "aaaa-1");
    Write_File(d / "csv/summary.csv", "case,head_shear (lb)\n1,20000\n");
    EXPECT_NE(mixed().find("CSV file " + csv +
                           "/summary.csv is not of run aaaa-1 (not the file run.csv lists under "
                           "its name)"),
              std::string::npos)
        << mixed();
    write_set("aaaa-1", "aaaa-1", "aaaa-1");
    Write_File(d / "csv/nodes_case_003.csv", "node\n1\n");
    Write_File(d / "csv/notes.csv", "a file of the user's\n");
    EXPECT_NE(mixed().find("CSV file " + csv + "/nodes_case_003.csv is not of run aaaa-1 (run.csv does not list it)"),
              std::string::npos)
        << mixed();
    EXPECT_EQ(mixed().find("notes.csv"), std::string::npos) << mixed();
    fs::remove(d / "csv/nodes_case_003.csv");
    fs::remove(d / "csv/summary.csv");
    EXPECT_NE(mixed().find("CSV file " + csv + "/summary.csv of run aaaa-1 is not there"), std::string::npos)
        << mixed();
    // A file with no identity (cut short, or of a Korva before it) takes no part.
    write_set("aaaa-1", "aaaa-1", "aaaa-1");
    Write_File(d / "p.json", "{\n  \"format_version\": 1,\n  \"run_identity\": null,\n}\n");
    EXPECT_EQ(mixed(), "");
}

}  // namespace

namespace {

// Two runs of different inputs to the same names at once: the second,
// started while the first runs, waits for it and says so; both end
// normally, and the files are all of the second, the last put in place.
TEST(OutputSet, TwoRunsToTheSameNamesAtOnceDoNotMix) {
    korva_test::Scratch_Run scratch;
    const fs::path dir = scratch.dir / "run";
    fs::create_directory(dir);
    Write_File(dir / "p.txt", Other_Input());
    // About a second of analysis.
    Write_File(dir / "long.txt", Read_File(fs::path(KORVA_SOURCE_DIR) / "bench/data/pipe_six_layers_500.txt"));
    const pid_t first = fork();
    if (first == 0) {
        if (chdir(dir.c_str()) != 0 || !freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(126);
        execl(KORVA_CLI, KORVA_CLI, "long.txt", "--report", "p.report.txt", "--plot", "p.plot.txt", "--messages",
              "p.messages.txt", "--json", "p.json", static_cast<char*>(nullptr));
        _exit(127);
    }
    bool running = false;
    for (int i = 0; i < 5000 && !running; ++i) {
        // Its staging folder stands beside the outputs.
        for (const auto& entry : fs::directory_iterator(dir))
            running = running ||
                      entry.path().filename().string().rfind(".korva-" + std::to_string(first) + "-", 0) == 0;
        if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The first is held while the second starts, and let go once the second
    // says that it waits: a fast build or a busy machine could otherwise let
    // the first end before the second reached the lock.
    if (running) kill(first, SIGSTOP);
    const fs::path said = dir.parent_path() / "stderr.txt";
    fs::remove(said);
    std::thread release([&] {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < give_up &&
               (!fs::exists(said) || Read_File(said).find("korva: waiting for another korva run") == std::string::npos))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kill(first, SIGCONT);
    });
    const Ran second = Run_In(dir, {"--json", "p.json", "--wait", "120"});
    release.join();
    int raw = 0;
    waitpid(first, &raw, 0);
    ASSERT_TRUE(running);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.err.find("korva: waiting for another korva run (process " + std::to_string(first) + ", input " +
                              (dir / "long.txt").string()),
              std::string::npos)
        << second.err;
    const std::string identity = Closing_Identity(Read_File(dir / "p.report.txt"));
    EXPECT_FALSE(identity.empty());
    for (const char* name : kEngineFiles) EXPECT_EQ(Closing_Identity(Read_File(dir / name)), identity) << name;
    EXPECT_NE(Read_File(dir / "p.report.txt").find("Number of loads specified = 2"), std::string::npos);
    EXPECT_NE(Read_File(dir / "p.json").find("\"value\": 15000"), std::string::npos);
    std::vector<std::string> hidden;
    Snapshot(dir, &hidden);
    EXPECT_TRUE(hidden.empty()) << hidden.front();
}

}  // namespace

namespace {

// The calls of a run as strace writes them: flushes and renames only.
std::vector<std::string> Traced_Calls(const fs::path& dir, const std::vector<std::string>& args) {
    const fs::path log = dir.parent_path() / "trace.txt";
    // The leak check of a sanitized build cannot work under a tracer and
    // would fail the run at its end.
    std::string command = "cd '" + dir.string() +
                          "' && ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=fsync,syncfs,rename -o '" +
                          log.string() + "' '" + KORVA_CLI + "' p.txt";
    for (const std::string& a : args) command += " " + a;
    command += " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> calls;
    const std::string text = Read_File(log);
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        calls.push_back(text.substr(at, end - at));
    }
    return calls;
}

// Every staged file is on the disk before the first is put in place: a set
// of many files (the CSV tables) by one flush of their filesystem that
// succeeded, where it is a local one that flushes so, a set of few (the
// engine's three files) by a flush of each.
TEST(OutputSet, StagedFilesAreFlushedBeforeAnyIsPutInPlace) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    korva_test::Scratch_Run scratch;
    const fs::path dir = scratch.dir / "run";
    fs::create_directory(dir);
    Write_File(dir / "p.txt", Read_File(kExample));
    struct statfs folder {};
    ASSERT_EQ(statfs(dir.c_str(), &folder), 0);
    const unsigned long type = static_cast<unsigned long>(folder.f_type);
    const bool local = type == 0xEF53 || type == 0x58465342 || type == 0x9123683E || type == 0xF2F52010 ||
                       type == 0x794C7630 || type == 0x01021994;
    struct Case {
        std::vector<std::string> args;
        bool one_pass;
        std::size_t least_files_flushed;
    };
    // The example's set: its three engine files, the JSON file, the page and
    // more than ten CSV tables.
    for (const Case& c : {Case{kAll, local, local ? 0u : 15u}, Case{{}, false, 3}}) {
        const std::vector<std::string> calls = Traced_Calls(dir, c.args);
        std::size_t placed = calls.size(), passes = 0, files_flushed = 0;
        for (std::size_t k = 0; k < calls.size() && placed == calls.size(); ++k) {
            const std::string& call = calls[k];
            // From the staging folder to the target.
            if (call.find("rename(\"") != std::string::npos && call.find("/.korva-") != std::string::npos &&
                call.find(".korva-part-") == std::string::npos)
                placed = k;
            if (call.find("syncfs(") != std::string::npos && call.find("= 0") != std::string::npos) ++passes;
            if (call.find("fsync(") != std::string::npos && call.find("= 0") != std::string::npos) ++files_flushed;
        }
        ASSERT_LT(placed, calls.size()) << "no file put in place";
        EXPECT_EQ(passes, c.one_pass ? 1u : 0u) << calls[placed];
        EXPECT_GE(files_flushed, c.least_files_flushed);
        EXPECT_EQ(Snapshot(dir).count(c.one_pass ? "csv/nodes_case_003.csv" : "p.report.txt"), 1u);
    }
}

}  // namespace
