#pragma once
// The request and answer texts of korva_py_curve_json: one p-y curve outside
// a run, asked for and answered as small JSON objects.
#include <string>
#include <string_view>

// The answer to a request (see korva_host.h for both forms).
std::string Answer_PY_Curve_Request(std::string_view request);
