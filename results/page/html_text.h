#pragma once
// Texts of the results page: escaped for HTML, units and column names as a
// reader expects them ("kN-m²", "Head deflection").
#include <string>
#include <string_view>

namespace korva_results {

// Appends text with &, <, >, " and ' escaped; bytes that are not UTF-8
// become U+FFFD, as in the JSON.
void Append_Html_Escaped(std::string& out, std::string_view text);
std::string Html_Escaped(std::string_view text);

// A unit as printed on the page: "lb-in^2" gives "lb-in²".
std::string Unit_Text(std::string_view unit);
// "name (unit)", or the name alone for a quantity without a unit.
std::string Label_With_Unit(std::string_view name, std::string_view unit);
// A table heading "name (unit)", escaped, the unit kept on one line.
void Append_Heading(std::string& out, std::string_view name, std::string_view unit);
// A column name of the model as a heading: "head_deflection" gives
// "Head deflection", "k22" gives "K22".
std::string Heading_Of(std::string_view column_name);

// A number of the model in its shortest exact form, nothing for NaN.
void Append_Number(std::string& out, double value);
std::string Number_Text(double value);

}  // namespace korva_results
