#pragma once
// Steps the p-y generators share for every curve. Each keeps the order of
// its lookups and checks: when several inputs are wrong, the first check
// decides which error the run reports.
#include "records/run_records.h"

namespace korva {

// False when the node range to fill is empty or the range or the layer lies
// outside the arrays: the generator then has nothing to do.
bool PY_Node_Range_Usable(int layer, int first, int last);

// The pile width at the depth x along the pile. Once the pile properties
// have raised an error the caller tests run_state.i_ErrorNumber afterwards.
double PY_Pile_Width_at_Depth(double x);

struct PY_Multipliers {
    double pm = 1.0;
    double ym = 1.0;
};

// The p- and y-multipliers at the depth xv below the pile head. The
// y-multiplier is not looked up once the p-multiplier has raised an error;
// the caller tests run_state.i_ErrorNumber afterwards.
PY_Multipliers PY_Multipliers_at_Depth(double xv);

// The checks of the pile width (the curve divides by it) and of the average
// effective unit weight (negative or not a number, it would turn the
// resistance negative), in that order. Reports the first that fails as a
// meaningless property of the layer under the criterion's short name and
// returns false.
bool PY_Width_And_Unit_Weight_Usable(int layer, const char* criterion, double b, double gamma, double xv);

// Where a warning of the curve at point i of the layer arose, for the warning
// summary: the layer, the depth xv below the pile head and, for a curve of the
// pile's nodes (not one printed at an output depth), the node.
Warning_Place PY_Warning_Place(int layer, int i, double xv);

// Under soil movement, the equivalent load at node i: the movement times the
// secant modulus just stored, plus the distributed load at depth x. Nothing
// without soil movement.
void Apply_Soil_Movement_Load(int i, double x);

}  // namespace korva
