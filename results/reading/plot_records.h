#pragma once
// The plot-data file's records: numbers in fixed fields, then a label that
// names the record ("Line 10(  7) : ...").
#include <string_view>

namespace korva_results {

struct Plot_Record {
    std::string_view tag;     // the record's name after "Line ": "1", "4acd", "9a", "10"
    std::string_view fields;  // the text before the label
    std::string_view label;   // from "Line " to the end
};

// False for a line that carries no label.
bool Split_Plot_Record(std::string_view line, Plot_Record& record);

// Field kinds of a record: I5 integer, ES15.7 real, ten blanks.
enum class Field { I5, E15, X10 };

// True when `fields` is whole ES15.7 fields as the engine writes them
// (" -1.2345678E+00"), then blanks: every item of it a finite number.
bool Plain_ES_Fields(std::string_view fields);

// Reads the fields in order into `values` (integers as doubles). A field
// past the end of the text, blank or unreadable gives NaN. Returns the
// number of fields that held a number.
int Read_Plot_Fields(std::string_view fields, const Field* layout, int count, double* values);

}  // namespace korva_results
