#ifndef KORVA_HOST_H
#define KORVA_HOST_H
/* The host library libkorva_host, beside libkorva: what the korva command
   does after LGO has returned, for hosts that call LGO in their own process
   (the Python package's study workers). It never calls the engine. */
#include "korva/lgo.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Reads the files of the run LGO has just made (the input, report, plot-data
   and runtime-message file names it read from NAMES.DAT, relative to the
   current directory) and writes its results as JSON to json_path, the same
   document `korva INPUT --json FILE` writes. code is the completion code LGO
   returned, decimal_mode the one it was given. Returns 0 when the file is
   written; else korva's exit status 6, having said why on the standard error
   stream. */
KORVA_EXPORT int KORVA_CALL korva_write_results(const char* input, const char* report, const char* plot,
                                                const char* messages, int code, int decimal_mode,
                                                const char* json_path);

/* The korva command's exit status for a completion code: 0 normal end, 1
   warnings, 2 a load case without solution, 3 input error, 4 runtime error,
   5 other failure. */
KORVA_EXPORT int KORVA_CALL korva_exit_status(int code);

#ifdef __cplusplus
}
#endif

#endif
