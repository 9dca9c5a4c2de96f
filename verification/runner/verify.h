#pragma once
// korva --verify: the verification suite run against an engine library, and
// the report an engineer files (lines on the terminal, JSON, HTML). The
// command and the page judge with the same code: the suite's files held in
// memory, each input run once by whatever engine the host has, and each case
// judged by the results read from the files that run wrote.
#include <string>
#include <utility>
#include <vector>

#include "app/host.h"
#include "results/results.h"

namespace korva_verify {

// One case of the suite as its reference record states it, with what the
// run gave.
struct Verify_Case {
    std::string id, group, title, checks, kind, source, input, quantity, unit, extract, tolerance, why;
    std::string input_sha256;  // of inputs/<input>, as the manifest lists it
    std::vector<std::string> parameters, notes;
    bool has_expected = false;
    double expected = 0.0;
    std::vector<std::pair<double, double>> reference_points;  // y, p of a reference curve

    // Filled by the run.
    double computed = 0.0;
    double difference = 0.0;  // computed - expected
    double allowed = 0.0;     // the tolerance in the quantity's unit
    std::string at;           // where on a curve the largest difference lies
    std::vector<std::pair<double, double>> computed_points;
    bool agrees = false;
    std::string problem;  // why no value could be compared
};

struct Verify_Options {
    std::string engine;  // the library; empty: the one beside the command
    std::string suite;   // the suite's folder; empty: the one installed
    std::string json, html, text;
};

// A file the verdicts depend on, named by its contents.
struct Checked_File {
    std::string name;  // the engine and the command by their paths, the suite's files from its folder
    std::string sha256;
};

// What the report is stamped with: the engine checked, the command whose
// code judged each case, every file of the suite, and a checksum over each
// of the manifest's two parts.
struct Verify_Stamp {
    std::string version, engine_path, engine_sha256, command_path, command_sha256, machine, date, suite_path;
    std::vector<Checked_File> suite_files;  // sorted by name
    std::string suite_sha256;               // of the suite's lines of the manifest
    std::string all_sha256;                 // of the whole manifest: engine, command and suite
    // The scope, from the suite itself: the cases' unit systems and the
    // options of the input that no case turns on.
    std::vector<std::pair<std::string, int>> unit_systems;
    std::vector<std::string> options_never_on;
};

// Runs the suite; prints a line per group and "N of M cases agree".
// 0 all agree, 1 any does not, 2 the suite could not run.
int Run_Verify(const Verify_Options& options, const char* argv0);

// A file of the suite: its name from the suite's own folder
// ("cases/....ref", "inputs/....txt") and its bytes.
struct Suite_File {
    std::string name, bytes;
};

// What one run of an input gave: the results as the command reads them, and
// the report's text for the cases that read a line of it.
struct Run_Outcome {
    bool ran = false;
    std::string problem;  // why the input could not run
    korva_results::Run_Results results;
    std::string report_text;
};

// The outcome of a run that ended with `code`, read from the files it wrote;
// `identity` that of the run, empty to take the report's.
Run_Outcome Outcome_Of_Run(const Run_Names& names, int code, const std::string& identity);

// Reads the suite's cases from its files (cases/*.ref, in the order of their
// names); false, with the reason, when it has none or a record is
// unreadable. `where` names the suite in the reason.
bool Read_Suite(const std::vector<Suite_File>& files, const std::string& where, std::vector<Verify_Case>& cases,
                std::string& problem);

// The suite's part of the stamp: each file by its checksum, the checksum of
// the suite's lines of the manifest (and of the whole, with the engine and
// the command already stamped), each case's input by its checksum, and the
// scope read from the inputs.
void Stamp_Suite(const std::vector<Suite_File>& files, std::vector<Verify_Case>& cases, Verify_Stamp& stamp);

// The inputs the cases run, each once, in the order the cases first name them.
std::vector<std::string> Inputs_Of(const std::vector<Verify_Case>& cases);

// Judges every case of `input` by what its run gave.
void Judge_Input(std::vector<Verify_Case>& cases, const std::string& input, const Run_Outcome& run);

// A line per group, "Group: N of M cases agree", each followed by a line per
// case of it that disagrees; and the last line, "N of M cases agree".
std::string Group_Lines(const std::vector<Verify_Case>& cases);
std::string Tally_Line(const std::vector<Verify_Case>& cases);

// The time now, as the report states its date ("2026-01-31 12:00:00 UTC").
std::string Utc_Now();

std::string Verify_Json(const std::vector<Verify_Case>& cases, const Verify_Stamp& stamp);
std::string Verify_Html(const std::vector<Verify_Case>& cases, const Verify_Stamp& stamp);
std::string Verify_Text(const std::vector<Verify_Case>& cases, const Verify_Stamp& stamp);

// The manifest as sha256sum prints it, a line "checksum  name" per file:
// the engine, the command and the suite's files, or the suite's alone.
std::string Stamp_Manifest(const Verify_Stamp& stamp, bool suite_only);

// The SHA-256 of a file as 64 hexadecimal digits; empty when unreadable.
std::string File_Sha256(const std::string& path);
// The SHA-256 of bytes held in memory.
std::string Text_Sha256(const std::string& bytes);

}  // namespace korva_verify
