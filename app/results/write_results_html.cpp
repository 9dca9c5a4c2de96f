// The model as one self-contained HTML page: what an engineer looks at
// first. Every number on it is the model's; where the run lacks a result
// the page says so instead of drawing one.
#include <cmath>

#include "results/html_page.h"
#include "results/html_text.h"
#include "results/output_file.h"
#include "results/results.h"
#include "results/run_messages.h"

namespace korva_results {

namespace {

// Takes the first title line with something other than spaces in it, then the input file's name,
// then a fixed text, so the page title is not left empty.
std::string Page_Title(const Run_Results& r) {
    for (const std::string& line : r.title)
        if (line.find_first_not_of(' ') != std::string::npos) return line;
    return r.input_file.empty() ? "Korva run" : r.input_file;
}

// The sections the page has, for its table of contents.
void Append_Contents(std::string& out, const Run_Results& r) {
    // Pairs of link target and visible name. Each target has to equal the id of an element on the
    // page for its link to work. Both are literals written without escaping, so a name taken from
    // the run would have to be escaped first.
    std::vector<std::pair<std::string, std::string>> items;
    items.push_back({"messages", "Messages"});
    if (!r.section_properties_only) items.push_back({"summary", "Summary"});
    // Kept apart because a case may have node rows without having converged: such a run lists the
    // depth results but not the head load.
    bool nodes = false, converged = false;
    for (const Load_Case& c : r.cases) {
        nodes = nodes || Row_Count(c.nodes) > 0;
        converged = converged || c.converged;
    }
    if (nodes) items.push_back({"depth", "Results against depth"});
    if (converged) items.push_back({"head", "Head load"});
    if (!r.py_curves.empty()) items.push_back({"py", "p-y curves"});
    if (!r.sections.empty()) items.push_back({"sections", "Pile sections"});
    if (r.stiffness_computed || r.pushover.computed || r.buckling.computed || !r.length_study.empty())
        items.push_back({"special", "Special analyses"});
    if (Row_Count(r.lrfd_check) > 0) items.push_back({"lrfd", "LRFD check"});
    out += "<nav class=\"contents\"><ul>";
    for (const auto& [id, name] : items) out += "<li><a href=\"#" + id + "\">" + name + "</a></li>";
    out += "</ul></nav>";
}

}  // namespace

std::string Results_Html(const Run_Results& given) {
    // Must be declared in this scope and outlive every use of `r`, which refers to it when the
    // title is taken from the input file.
    Run_Results titled;
    const Run_Results& r = With_Input_Title(given, titled);
    std::string out;
    // Counts the node rows of all cases, not single values, and serves only to size the buffer.
    std::size_t cells = 0;
    for (const Load_Case& c : r.cases) cells += Row_Count(c.nodes);
    // An estimate that spares repeated regrowth, not a limit: 25,050 node rows reserve 32768 + 160
    // * 25050 = 4,040,768 bytes, and a longer page still grows the string.
    out.reserve(32768 + 160 * cells);
    out += "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<meta name=\"generator\" content=\"korva\">"
           // No request at all, not even for an icon.
           "<link rel=\"icon\" href=\"data:,\"><title>";
    // The bytes in the suffix are an em dash in UTF-8, in keeping with the charset declared above.
    Append_Html_Escaped(out, Page_Title(r) + " \xE2\x80\x94 Korva results");
    out += "</title><style>";
    out += kPageStyle;
    out += "</style></head><body><main>";
    Append_Run_Header(out, r);
    // The contents list names its entries in the order of the calls below; a section moved or
    // added here needs the same change there.
    Append_Contents(out, r);
    Append_Messages(out, r);
    Append_Summary(out, r);
    Append_Depth_Results(out, r);
    Append_Head_Load_Charts(out, r);
    Append_PY_Curves(out, r);
    Append_Section_Curves(out, r);
    Append_Special_Analyses(out, r);
    Append_LRFD_Check(out, r);
    out += "<footer>Written by korva from ";
    Append_Html_Escaped(out, r.report_file + " and " + r.plot_file);
    out += ". Every value on this page is the run's; the JSON and CSV results hold the same numbers.</footer>";
    // The script stands after the page's elements, so they are already parsed when it starts.
    out += "</main><div id=\"readout\" hidden></div><script>";
    out += kPageScript;
    out += "</script></body></html>\n";
    return out;
}

bool Write_Results_Html(const Run_Results& r, const std::string& path, std::string& problem) {
    // The page is built whole in memory before anything is written, and `problem` is touched only
    // on failure.
    if (!Write_Whole_File(path, Results_Html(r))) {
        problem = "cannot write the HTML file " + path;
        return false;
    }
    return true;
}

}  // namespace korva_results
