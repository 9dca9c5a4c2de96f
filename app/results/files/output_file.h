#pragma once
// Writing a results file whole.
#include <string>
#include <string_view>

namespace korva_results {

// Writes `text` to `path`, replacing a regular file there by a new one
// rather than truncating it: ext4 flushes a file truncated and written again
// when it is closed, which costs far more than the writing (tens of
// milliseconds for the sixty files of a large run). Devices, pipes and links
// ("/dev/stdout") are written in place. False when the text is not written
// in full.
bool Write_Whole_File(const std::string& path, std::string_view text);

}  // namespace korva_results
