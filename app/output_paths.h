#pragma once
// The paths a run of the command writes, checked before anything is
// written: each must be a regular file (or the null device), and none may be
// the input or another output.
#include <string>
#include <vector>

struct Output_Path {
    std::string what;  // how the user named it: "--json", "the default report", ...
    std::string path;
    bool csv_directory = false;  // a --csv DIR: the files the CSV writer names in it
};

// False, with a problem that names both paths (or the path and what it is),
// when an output is the input or another output (the same file when it
// exists, links followed; the same path from the root when it does not
// yet; a file already in a --csv directory under a CSV writer's name too),
// or is not a place a regular file can be written (a directory, a
// FIFO, a device, anything on the filesystem of /dev but /dev/null: one
// mounted under it, such as /dev/shm, is like any other). `input` is empty when
// the input comes from the standard input.
bool Check_Output_Paths(const std::string& input, const std::vector<Output_Path>& outputs, std::string& problem);

// Whether the path names the null device, whose output is thrown away.
bool Is_Null_Device_Path(const std::string& path);
