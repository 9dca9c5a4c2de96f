/*
 * Recognises the file names of a run's CSV set and computes a checksum of a file's text, working
 * from the arguments alone without touching the disk.
 */
#include "results/model/csv_set.h"

#include <cstdint>

namespace korva_results {

bool Is_Csv_File_Name(const std::string& name) {
    static const char* const kTables[] = {"run.csv",        "messages.csv",         "soil_layers.csv",
                                          "sections.csv",   "moment_curvature.csv", "cases.csv",
                                          "summary.csv",    "py_curves.csv",        "length_study.csv",
                                          "stiffness.csv",  "pushover.csv",         "buckling.csv",
                                          "lrfd_check.csv", "moment_demand.csv"};
    for (const char* table : kTables)
        if (name == table) return true;
    const std::string prefix = "nodes_case_", suffix = ".csv";
    // The length must exceed both ends together, so at least one digit stands between them:
    // "nodes_case_12.csv" passes and "nodes_case_.csv" does not.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size() - suffix.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

std::string Csv_Checksum(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // The cast keeps bytes above 127 from being sign-extended into the upper bits; the product
    // wraps modulo 2^64, as unsigned arithmetic does.
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    static const char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    // Filled from the last digit backwards, so a small value keeps its leading zeros.
    for (int k = 15; k >= 0; --k, h >>= 4) out[static_cast<std::size_t>(k)] = digits[h & 15];
    return out;
}

}  // namespace korva_results
