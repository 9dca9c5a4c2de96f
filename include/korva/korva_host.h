#ifndef KORVA_HOST_H
#define KORVA_HOST_H
/* The host library libkorva_host, beside libkorva: what the korva command
   does after LGO has returned, for hosts that call LGO in their own process
   (the Python package's study workers), single p-y curves outside a run,
   and an engine of its own (separate from libkorva's) that can be brought
   back to the state of a fresh process before each run. */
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

/* The same document korva_write_results writes, returned in memory rather
   than through a file, for hosts that read the results at once: the same
   files read (their folders settled first), the same bytes. It is written to
   answer, at most capacity bytes with the closing NUL; the return value is
   its length without the NUL, so a return of capacity or more means: call
   again with a larger buffer. Returns -1 when the results cannot be read,
   having said why on the standard error stream. */
KORVA_EXPORT int KORVA_CALL korva_results_json(const char* input, const char* report, const char* plot,
                                               const char* messages, int code, int decimal_mode, char* answer,
                                               int capacity);

/* Settles what korva commands killed while they put their outputs in place
   left in folder (a staging folder and its journal): each placement is
   finished when it had been decided and undone when not, so that the files
   there are one run's; korva_write_results and korva_results_json do so for
   the folders of the files they read. Runs that live are left alone. */
KORVA_EXPORT void KORVA_CALL korva_settle_outputs(const char* folder);

/* The korva command's exit status for a completion code: 0 normal end, 1
   warnings, 2 a load case without solution, 3 input error, 4 runtime error,
   5 other failure. */
KORVA_EXPORT int KORVA_CALL korva_exit_status(int code);

/* One p-y curve outside a run, as the engine builds it: the points it prints
   for the same site. request_json is a flat JSON object:
     "criterion": the criterion's short name ("SoftClay", "SoftClyJ", ...),
     "units": "US" (lb, in; the default) or "SI" (kN, m),
     "depth": depth below the ground surface, "b": pile width,
     "gamma": average effective unit weight, "pm", "ym": multipliers (1),
     "ground_slope", "pile_batter": degrees (0), "direction": the sign of the
     deflection on sloping ground (1), "cyclic": true or false, "cycles",
     and the criterion's soil values ("c", "eps50", "J" for the soft clays).
   The answer is a JSON object {"criterion", "available", "error" (null or
   why there is no curve, "not available" for a criterion without a curve
   builder yet), "warnings" (codes), "y", "p"}. It is written to answer, at
   most capacity bytes with the closing NUL; the return value is its length
   without the NUL, so a return of capacity or more means: call again with a
   larger buffer. */
KORVA_EXPORT int KORVA_CALL korva_py_curve_json(const char* request_json, char* answer, int capacity);

/* The run of LGO (the same engine, the same files and behaviour) on this
   library's own engine, which is separate from libkorva's: what one leaves in
   its records is unseen by the other. */
KORVA_EXPORT int KORVA_CALL korva_lgo(int version, int decimal_mode);

/* Brings every record, memo and table of this library's engine back to the
   state a fresh process starts from, in place; it costs in proportion to
   what the runs since the last reset wrote. Calling it before every
   korva_lgo gives each run exactly the outputs of the korva command in a
   fresh process, whatever ran before it. Not while a run is in progress
   (the engine runs on one thread at a time). */
KORVA_EXPORT void KORVA_CALL korva_reset_engine(void);

#ifdef __cplusplus
}
#endif

#endif
