// The model as one self-contained HTML page: what an engineer looks at
// first. Every number on it is the model's; where the run lacks a result
// the page says so instead of drawing one.
#include <cmath>

#include "results/files/output_stream.h"
#include "results/page/html_page.h"
#include "results/page/html_text.h"
#include "results/page/write_results_html.h"

#ifndef KORVA_VERSION
#define KORVA_VERSION "(version not known)"
#endif

namespace korva_results {

namespace {

std::string Page_Title(const Run_Results& r, const std::vector<std::string>& title) {
    for (const std::string& line : title)
        if (line.find_first_not_of(' ') != std::string::npos) return line;
    return r.input_file.empty() ? "Korva run" : r.input_file;
}

// The sections the page has, for its table of contents.
void Append_Contents(std::string& out, const Run_Results& r) {
    std::vector<std::pair<std::string, std::string>> items;
    items.push_back({"messages", "Messages"});
    if (!r.section_properties_only) items.push_back({"summary", "Summary"});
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
    if (!r.input_echo.empty()) items.push_back({"input", "Input"});
    out += "<nav class=\"contents\"><ul>";
    for (const auto& [id, name] : items) out += "<li><a href=\"#" + id + "\">" + name + "</a></li>";
    out += "</ul></nav>";
}

// A text as a CSS string: quotes and backslashes escaped, and "<" too, so
// that no text closes the style element.
std::string Css_String(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '<')
            out += "\\3C ";
        else if (c == '\n' || c == '\r')
            out += ' ';
        else
            out += c;
    }
    return out + "\"";
}

// Every printed page carries the run in its margins: title and input file
// at the top left, date and version at the top right, the page number
// below. The paper (A4 or Letter) is the printer's; the page is landscape.
void Append_Print_Margins(std::string& out, const Run_Results& r, const std::vector<std::string>& title) {
    std::string left = Page_Title(r, title);
    if (!r.input_file.empty()) left += " \xE2\x80\x94 " + r.input_file;
    std::string right;
    if (!r.run_date.empty()) right += "Run " + r.run_date + " \xC2\xB7 ";
    right += std::string("Korva ") + KORVA_VERSION;
    if (!r.engine_version.empty()) right += " (engine " + r.engine_version + ")";
    out += "@page{@top-left{content:" + Css_String(left) +
           ";font:8pt system-ui,sans-serif;color:#52606d}"
           "@top-right{content:" +
           Css_String(right) +
           ";font:8pt system-ui,sans-serif;color:#52606d}"
           "@bottom-right{content:\"Page \" counter(page) \" of \" counter(pages);font:8pt system-ui,sans-serif;"
           "color:#52606d}}";
}

// The page, passed on to `file` as it is made, or kept whole in `out`.
void Write_Page(const Run_Results& r, std::string& out, Output_Stream* file) {
    const std::vector<std::string> title = Page_Title_Lines(r);
    out +=
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<meta name=\"generator\" content=\"korva\">";
    // The run that wrote the page, in its head where a reader of a set of
    // outputs finds it without reading the page.
    if (!r.run_identity.empty()) {
        out += "<meta name=\"korva-run-identity\" content=\"";
        Append_Html_Escaped(out, r.run_identity);
        out += "\">";
    }
    // No request at all, not even for an icon.
    out += "<link rel=\"icon\" href=\"data:,\"><title>";
    Append_Html_Escaped(out, Page_Title(r, title) + " \xE2\x80\x94 Korva results");
    out += "</title><style>";
    out += kPageStyle;
    Append_Print_Margins(out, r, title);
    out += "</style></head><body><main>";
    Append_Run_Header(out, r, title);
    Append_Contents(out, r);
    Append_Messages(out, r);
    Append_Summary(out, r);
    Pass_On(file, out);
    Append_Depth_Results(out, r, file);
    Append_Head_Load_Charts(out, r);
    Pass_On(file, out);
    Append_PY_Curves(out, r);
    Pass_On(file, out);
    Append_Section_Curves(out, r);
    Pass_On(file, out);
    Append_Special_Analyses(out, r);
    Pass_On(file, out);
    Append_LRFD_Check(out, r);
    Append_Input(out, r);
    out += "<footer>Written by korva from ";
    Append_Html_Escaped(out, r.report_file + " and " + r.plot_file);
    if (!r.run_identity.empty()) Append_Html_Escaped(out, " of run " + r.run_identity);
    out += ". Every value on this page is the run's; the JSON and CSV results hold the same numbers.</footer>";
    out += "</main><div id=\"readout\" hidden></div><script>";
    out += kPageScript;
    out += "</script></body></html>\n";
}

}  // namespace

std::string Results_Html(const Run_Results& r) {
    std::string out;
    std::size_t cells = 0;
    for (const Load_Case& c : r.cases) cells += Row_Count(c.nodes);
    // Some 170 bytes a node (a table row and a point of each of five
    // charts): room for all at once, as growing a page of megabytes copies
    // it and touches twice the memory.
    out.reserve(65536 + 190 * cells);
    Write_Page(r, out, nullptr);
    return out;
}

bool Write_Results_Html(const Run_Results& r, const std::string& path, std::string& problem) {
    // Written as it is made, a piece at a time.
    std::string out;
    Output_Stream file;
    bool written = Open_Output_Stream(file, path, out);
    if (written) {
        Write_Page(r, out, &file);
        written = Close_Output_Stream(file, out);
    }
    if (!written) {
        problem = "cannot write the HTML file " + path;
        return false;
    }
    return true;
}

}  // namespace korva_results
