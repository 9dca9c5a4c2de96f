#pragma once
// The message blocks of the stiff clay, cemented silt and loess criteria
// (dispatch layer): each writes its row of the table of messages and sets
// the run's error word.

#include "soil/py_site.h"

namespace korva {

void Report_Stiff_Clay_Free_Water_Zero_Cohesion();
void Report_Stiff_Clay_No_Free_Water_Zero_Cohesion(bool with_k);
void Report_Cemented_Silt_Zero_Cohesion(int layer, double xv, double c);
void Report_Cemented_Silt_Zero_Friction_Angle();
// Runtime Error 23, naming the slope or batter line and the property line of
// the friction angle (`phi_deg`) that the effective slope `net_slope` (in
// radians) exceeds at the depth `depth`; `code` is the layer's criterion,
// whose name the causes give.
void Report_Cemented_Silt_Slope_Above_Friction_Angle(int layer, int code, double phi_deg, double net_slope,
                                                     double depth);
void Report_Cemented_Silt_Slope_Equal_To_Friction_Angle(int layer);
void Report_Loess_Cycles_Out_Of_Range(int layer, double N);
// The heading lines of the curve whose shape was sought stand between the
// report's block and the message file's.
void Report_Cemented_Silt_No_Shape(const PY_Site& site, const PY_Heading* heading);

}  // namespace korva
