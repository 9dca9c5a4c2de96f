#pragma once

#include "output/message_table.h"

namespace korva {

// The row of the summary block of a warning code (its sign aside), in `id`;
// false for a code without one.
bool Warning_Summary(int code, Msg& id);

}  // namespace korva
