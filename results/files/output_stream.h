#pragma once
// Writing a results file in pieces as it is made: the JSON file and the page
// of a large run are megabytes, and memory that a process touches for the
// first time costs it a page fault per page, which on a virtual machine can
// cost more than making the text. One piece's worth of memory, used again
// for every piece, is all a file of any size needs.
//
// The writer makes its text in `text` and calls Pass_On now and then: when
// the text has grown past a piece, it goes to the file and `text` is
// emptied. Without a stream (null) the text is kept whole, for a caller
// that wants it in memory.
#include <string>

namespace korva_results {

// About 32 pages: enough that a piece costs one write call, few enough to
// stay in the processor's cache between pieces.
constexpr std::size_t kOutputPiece = 128 * 1024;

struct Output_Stream {
    std::string path;  // the file's name
    std::string part;  // the name it is written under until whole, or empty: written in place
    int fd = -1;
    bool failed = false;
};

// Opens the file for the pieces, with room in `text` for a piece. A regular
// file (or none) under `path` is written under a name of its own beside it
// (`.NAME.korva-part-PID`) and renamed over it when whole, so that the name
// never holds a cut file; a device, pipe or link ("/dev/stdout") is written
// in place. False when it cannot be opened.
bool Open_Output_Stream(Output_Stream& stream, const std::string& path, std::string& text);
// Writes `text` and empties it once it holds a piece; nothing without a stream.
void Pass_On(Output_Stream* stream, std::string& text);
// Writes the rest of `text` and puts the file in place. False when it is
// not written in full: then no file of the run, nor an earlier regular file,
// is left under the name.
bool Close_Output_Stream(Output_Stream& stream, std::string& text);

}  // namespace korva_results
