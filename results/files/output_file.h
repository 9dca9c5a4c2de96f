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

// A folder of this process's own whose files no other process reads until
// they are put in place (the command's staging folder): files in it are
// written under their own names, with no name of their own beside them to
// be renamed from, which costs a rename, an unlink and two status calls a
// file. A file cut short there is removed, as anywhere.
void Own_Staging_Folder(const std::string& folder);
// True when `path` lies directly in such a folder.
bool In_Own_Staging_Folder(const std::string& path);

}  // namespace korva_results
