#pragma once
// The input format's vocabulary, as a JSON document for readers outside the
// engine (the Python package, the docs' checks).
#include <string>

namespace korva_format {

std::string Format_Tables_Json();

}  // namespace korva_format
