/*
 * Defines the shared storage for the pile sections and property points.
 */
#include "input/section_records.h"

namespace korva {

Array1<Pile_Section, kMaxSections> pile_section;
Pile_Property_Points pile_property_points;

}  // namespace korva
