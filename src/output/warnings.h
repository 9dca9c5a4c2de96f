#pragma once

namespace korva {

void Register_Warning(int code);
void Print_Warning_Summary();

}  // namespace korva
