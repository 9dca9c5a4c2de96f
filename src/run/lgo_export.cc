// The one symbol the shared library exports.
#include "korva/lgo.h"

#include "run/run.h"

extern "C" KORVA_EXPORT int KORVA_CALL LGO(int version, int decimal_mode) {
    return korva::Run_LGO(version, decimal_mode);
}
