// Soil layering report and layering correction: not built yet. The run calls
// them in order; until they exist they leave the soil data as read.
#include "soil/soil.h"

namespace korva {

void Print_Soil_Layers() {}
void Compute_Layering_Corrections() {}

}  // namespace korva
