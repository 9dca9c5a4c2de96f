#pragma once
// The report's echo of the input as tables in the page's engineering units.
#include <string>
#include <string_view>
#include <vector>

#include "results/page/html_page.h"

namespace korva_results {

// The unit a quantity of the input is shown in on the page, and the factor
// from the report's unit: section dimensions in mm and material stresses in
// MPa in SI; kips, kip-ft and ksi in US units.
Shown_Unit Echo_Shown_Unit(int units_code, std::string_view label, std::string_view unit, double value);

// The lines of one echo block: runs of "label = value unit" as a table of
// quantities (a layer's top and bottom side by side), the report's
// fixed-column tables as tables, the rest as headings, lists and paragraphs.
void Append_Echo_As_Tables(std::string& out, const Run_Results& r, const std::vector<std::string>& lines);

}  // namespace korva_results
