#pragma once
#include <string>

namespace korva {

inline constexpr const char* kInputSignature = "KORVAP10";

// The first free-format item of a line as an 8-character text: leading
// blanks skipped, the item ends at a blank, comma or slash and is cut to 8
// characters. False when the line holds no item before a separator.
bool First_Item_As_Signature(const std::string& line, std::string& item);

// Reads the first line of the input file (after a UTF-8 byte-order mark)
// and tells whether its first item is the signature. When it is not, or the
// line is blank, raises the input error that says so, naming the line.
bool Input_Signature_Matches();

}  // namespace korva
