#pragma once
// Line-oriented text files: the four files of a run and the names file.
#include <cstdio>
#include <string>
#include <string_view>

namespace korva {

struct Text_File {
    std::FILE* handle = nullptr;
    std::string name;
    // A write, flush or close of this file failed (a full disk, say): what
    // the file holds is not what the run wrote.
    bool write_failed = false;
    // Lines that Read_Line has taken since the file was opened or rewound:
    // the number of the line read last, so that a reader can say where in a
    // file it stands.
    long long lines_read = 0;
    // Stream buffer of a written file, large enough that a run's megabytes
    // of tables leave in a few system calls. Made when the file is opened for
    // writing and released when it is closed, after the stream that used it:
    // a host that runs the engine many times in one process (the Python
    // study worker) holds no buffer between runs. Every run closes its files
    // before it returns, so no stream outlives its buffer.
    char* write_buffer = nullptr;
};

// Only a regular file opens: a directory, FIFO, device or socket could block
// the run or feed it without end. Checked without blocking.
bool Open_For_Reading(Text_File& file, const std::string& name);
// Creates the file when missing and writes it from its start. A regular file
// or the null device (output thrown away) opens; anything else is refused.
bool Open_For_Writing(Text_File& file, const std::string& name);
// Whether an open file is the null device.
bool Is_Null_Device(const Text_File& file);
bool Is_Open(const Text_File& file);
// Reads one line without its line end; a carriage return before the line feed
// (files saved on Windows) is not part of the line. False at end of file or on
// a read failure. Counts the line in `lines_read`.
bool Read_Line(Text_File& file, std::string& line);
// A UTF-8 byte-order mark that an editor put before the first line is not
// part of the line: removed from `line` when it begins with one.
void Drop_Byte_Order_Mark(std::string& line);
// Writes the text and a line end. Does nothing on a file that is not open.
void Write_Line(Text_File& file, std::string_view text);
// Writes the text without a line end.
void Write_Text(Text_File& file, std::string_view text);
// Back to the start of a reading file.
void Rewind(Text_File& file);
// Back to the start of a writing file, discarding what it held.
void Rewind_And_Truncate(Text_File& file);
// Size in bytes of the file on disk, -1 when it cannot be told.
long long File_Size(const std::string& name);
// Pushes what is buffered to the file; false (and write_failed) on failure.
bool Flush(Text_File& file);
// False when the close, or any write before it, failed.
bool Close(Text_File& file);

}  // namespace korva
