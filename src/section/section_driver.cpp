#include "section/section.h"

namespace korva {

// stub: replaced by the section mechanics driver.
void Compute_Section_Properties() {}

}  // namespace korva
