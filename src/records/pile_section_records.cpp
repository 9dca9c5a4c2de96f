/*
 * Defines the section and property-point storage, ready before dynamic initialization begins.
 */
#include "records/pile_section_records.h"

namespace korva {

constinit Marked_Array1<Pile_Section, kMaxSections> pile_section;
constinit Pile_Property_Points pile_property_points;

}  // namespace korva
