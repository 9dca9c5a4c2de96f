#pragma once
#include <string>

namespace korva {

inline constexpr const char* kInputSignature = "KORVAP10";

// The first free-format item of a line as an 8-character text: leading
// blanks skipped, the item ends at a blank, comma or slash and is cut to 8
// characters. False when the line holds no item before a separator.
bool First_Item_As_Signature(const std::string& line, std::string& item);

// Reads the first item of the input file (skipping blank lines as a free-format
// read does, and a UTF-8 byte-order mark before the first line) and tells
// whether it is the signature. When it is not, raises the input error that
// says so, naming the line.
bool Input_Signature_Matches();

}  // namespace korva
