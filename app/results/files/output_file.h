#pragma once
// Writing a results file whole.
#include <string>
#include <string_view>

namespace korva_results {

// Writes `text` to `path`: under a name of its own beside it
// (`.NAME.korva-part-PID`), renamed over a regular file there when whole,
// so that the name holds the earlier file or the whole new one, never a cut
// one (and a new file rather than one truncated: ext4 flushes a file
// truncated and written again when it is closed, which costs far more than
// the writing). Devices, pipes and links ("/dev/stdout") are written in
// place. False when the text is not written in full; an earlier regular file
// under the name is then removed.
bool Write_Whole_File(const std::string& path, std::string_view text);

}  // namespace korva_results
