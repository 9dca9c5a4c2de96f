#pragma once
// Steps of the section driver that tests and the driver share.
#include "records/pile_section_records.h"

namespace korva {

// Prestressing variant, configuration code and, for steel pipe and H piles,
// the steel values of the moment-curvature computation.
void Set_Section_Variant_And_Configuration(const Pile_Section& ps);
// The module's unit code and the unit labels of the section reports.
void Set_Section_Units();
// A micropile section has no cross-section of its own to compute.
void Report_Micropile_Without_Data(int section);

}  // namespace korva
