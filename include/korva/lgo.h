#ifndef KORVA_LGO_H
#define KORVA_LGO_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define KORVA_EXPORT __declspec(dllexport)
#define KORVA_CALL __stdcall
#else
#define KORVA_EXPORT __attribute__((visibility("default")))
#define KORVA_CALL
#endif

/* Runs one analysis. The host writes NAMES.DAT (input, report, plot-data and
   runtime-message file names, one per line) in the current directory first.
   version must be 10004; decimal_mode 2 asks for a decimal comma in the report
   and runtime-message files. Returns the completion code: 99 wrong version,
   100+n input error n, 200+n runtime error n, 999 internal error, -500 a load
   case without solution, a negative warning code or -300 for several warnings,
   0 normal end.
   One call at a time per process: the engine keeps a run's state in
   process-wide records, so it is not re-entrant and not thread-safe. NAMES.DAT
   is read from the current working directory, which processes running in one
   directory share. What an input file leaves out (options, sections,
   profiles) is inherited from the previous call in the same process: state
   everything in every input. */
KORVA_EXPORT int KORVA_CALL LGO(int version, int decimal_mode);

#ifdef __cplusplus
}
#endif

#endif
