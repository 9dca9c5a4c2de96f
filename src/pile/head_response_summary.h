#pragma once

namespace korva {

void Print_Pile_Head_Response_Summary();

}  // namespace korva
