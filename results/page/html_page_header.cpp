// The top of the results page: what was run, in which units, how it ended,
// and every message the run left: errors with their fix, warnings, and what
// the outputs lack.
#include "results/page/html_page.h"
#include "results/page/html_text.h"

namespace korva_results {

namespace {

// The units of the page, with those the run wrote beside them for the switch.
std::string Units_Html(const Run_Results& r) {
    // The text returned is finished HTML with the unit names already escaped, so Append_Run_Header
    // hands it to Fact as it stands.
    const Unit_Names& u = r.units;
    // The generic system is tested before the code, so it reads as "none named" whatever its code
    // is. Any other system must carry code 1 or 2, or its units are reported as not known and no
    // list is built.
    if (u.system == "generic") return "none named: values are in the units of the input";
    if (u.code != 1 && u.code != 2) return "not known: the outputs do not say";
    // The order here is the order printed. Each entry points at the unit inside r.units, so no
    // string is copied, and the kind's name also goes to Shown_Unit_Of, in the place where tables
    // pass a column name.
    const std::pair<const char*, const std::string*> kinds[] = {
        {"depth", &u.depth}, {"deflection", &u.deflection},       {"moment", &u.moment},
        {"shear", &u.shear}, {"soil reaction", &u.soil_reaction}, {"bending stiffness", &u.bending_stiffness}};
    std::string page, run;
    bool differ = false;
    for (const auto& [name, unit] : kinds) {
        const Shown_Unit shown = Shown_Unit_Of(r, name, *unit);
        // One converted kind is enough: with five factors of exactly 1 and a sixth of 12, both
        // full lists are written and the switch appears. If all six factors are 1, the two lists
        // would say the same and only the first is returned.
        differ = differ || shown.factor != 1.0;
        page += std::string(page.empty() ? "" : ", ") + name + " " + Unit_Text(shown.unit);
        // The run's list keeps the unit as the outputs gave it, while the page's list takes the
        // unit that Shown_Unit_Of chose. Both grow in the same pass, so their kinds stay in the
        // same order.
        run += std::string(run.empty() ? "" : ", ") + name + " " + Unit_Text(*unit);
    }
    std::string out = Html_Escaped(u.system) + ": ";
    if (!differ) return out + Html_Escaped(page);
    // Both spans are always in the page. The style hides as-run until the script puts run-units on
    // the body, and then hides eng instead, so exactly one list shows at a time.
    out += "<span class=\"eng\">" + Html_Escaped(page) + "</span><span class=\"as-run\">" + Html_Escaped(run) +
           " (as the run wrote them)</span>";
    // The script finds the button by the id unit-switch and takes its next label from data-to or
    // data-back, so these names must match those in kPageScript. The visible label starts equal to
    // data-to because the page opens in its own units.
    out +=
        "<button type=\"button\" id=\"unit-switch\" class=\"switch\" data-to=\"Show the run's own units\" "
        "data-back=\"Show engineering units\">Show the run's own units</button>";
    return out;
}

// The result is used as a second class beside badge, and the style has a colour for each of the
// three. Code 0 is ok, a negative code is warn except for -500, and -500 and every positive code
// are bad: -3 gives warn, 3 gives bad.
const char* Completion_Class(int code) {
    if (code == 0) return "ok";
    if (code < 0 && code != -500) return "warn";
    return "bad";
}

// Neither argument is escaped, which lets the value hold spans and a button. Callers must escape
// any text from the run first, and must call this between the opening and closing of the dl.
void Fact(std::string& out, const std::string& name, const std::string& value_html) {
    out += "<div><dt>" + name + "</dt><dd>" + value_html + "</dd></div>";
}

}  // namespace

// Writes the heading, the facts list and their closing tags in one go, so nothing is left open for
// the caller. The h1 is opened before the title lines are looked at, and every path below has to
// close it exactly once.
void Append_Run_Header(std::string& out, const Run_Results& r, const std::vector<std::string>& title) {
    out += "<header class=\"run\"><p class=\"kicker\">Korva \xC2\xB7 results of a lateral pile analysis</p><h1>";
    bool first = true;
    for (const std::string& line : title) {
        // A line that is empty or holds only spaces is dropped, so it can't become the heading.
        // With the title lines "", "Pile 7", "North bank", the h1 is "Pile 7" and "North bank"
        // becomes a subtitle.
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        if (first) {
            Append_Html_Escaped(out, line);
            out += "</h1>";
            first = false;
        } else {
            Append_Paragraph(out, "subtitle", line);
        }
    }
    // The flag is still set when no title line had any text. The h1 is then still open and needs
    // both words and its closing tag.
    if (first) {
        out += "Untitled run";
        out += "</h1>";
    }
    out += "<dl class=\"facts\">";
    Fact(out, "Input", Html_Escaped(r.input_file.empty() ? "not known" : r.input_file));
    Fact(out, "Units", Units_Html(r));
    // The badge is built apart from the output because Fact takes the whole value at once. The
    // completion words are escaped on the way in, while the code and exit status are numbers and
    // need no escaping.
    std::string completion = "<span class=\"badge " + std::string(Completion_Class(r.completion.code)) + "\">";
    Append_Html_Escaped(completion, r.completion.words);
    completion += "</span> <span class=\"code\">code " + std::to_string(r.completion.code) + ", exit status " +
                  std::to_string(r.completion.exit_status) + "</span>";
    Fact(out, "Completion", completion);
    // A run of section properties alone has no load cases by design, so it gets its own fact
    // instead of "none in the outputs", which would read as a loss.
    if (r.section_properties_only) {
        Fact(out, "Analysis", "section properties only: no load cases");
    } else {
        int converged = 0;
        for (const Load_Case& c : r.cases) converged += c.converged ? 1 : 0;
        // Cases without a solution still count in the first number: five cases of which four
        // converged read "5 in the run, 4 with a solution". An empty list gets words instead of
        // two zeros.
        Fact(out, "Load cases",
             r.cases.empty()
                 ? std::string("none in the outputs")
                 : std::to_string(r.cases.size()) + " in the run, " + std::to_string(converged) + " with a solution");
    }
    out += "</dl></header>";
}

// The section is written even when there is nothing to report, so the id messages is always there
// to link to. Errors come first, then warnings, then what is missing.
void Append_Messages(std::string& out, const Run_Results& r) {
    Append_Section_Start(out, "messages", "Messages");
    Append_Error_Blocks(out, r);
    Append_Warning_Blocks(out, r);
    // The block is left out whole when nothing is missing, which avoids a heading over an empty
    // list.
    if (!r.missing.empty()) {
        out += "<div class=\"message missing\"><h3>Missing from the outputs of this run</h3><ul>";
        for (const std::string& m : r.missing) {
            out += "<li>";
            Append_Html_Escaped(out, m);
            out += "</li>";
        }
        out += "</ul><p>Nothing on this page stands in for them: a value the run did not write is left out.</p></div>";
    }
    // All three lists must be empty, since the sentence claims both no warnings and complete
    // outputs. A run with no messages but one missing item shows only the missing block.
    if (r.errors.empty() && r.warnings.empty() && r.missing.empty())
        Append_Paragraph(out, "quiet", "The run raised no warnings, and its outputs are complete.");
    Append_Section_End(out);
}

}  // namespace korva_results
