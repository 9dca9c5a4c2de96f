#pragma once
// Soil profile and p-y curves: the entries the run driver, the load-case
// iteration, the input data report and the special analyses call.
#include <span>
#include <string>
#include <string_view>

#include "records/soil_records.h"
#include "soil/py_site.h"

namespace korva {

// Soil layering report; also completes the soil data the p-y curves read
// (layer-top chain, Hoek-Brown mi) and checks doubtful input. Must run before
// any p-y curve.
void Print_Soil_Layers();

// Equivalent depths of the layer tops and their report section.
void Compute_Layering_Corrections();

// First and last node (or output point) of every layer from XVerticalAtNode.
void Assign_Nodes_To_Layers(int nNodes);
void Assign_PY_Output_Depths_To_Layers(int nDepths);
// Free-field soil movement of profile `profile` at every node.
void Compute_Soil_Movement_at_Nodes(int nNodes, int profile);

// The criterion dispatch over every layer that holds nodes. Pass 1 is the
// first pass of a case: it also checks for layers too thin to hold a node and
// replaces not-a-number moduli by 0. Any other pass number is the
// regeneration after a solution pass, which leaves such moduli as they are.
void Compute_PY_All_Layers(int pass);

// Calls the generator of layer k's criterion in the current mode (no call
// for a code kept without curves or an undefined one), holding the layer's
// line of the input for the errors it raises. The caller sets the point
// range, the mode and the sides first, and tests the error word after it.
void Compute_PY_Soil_Layer(int layer);
// True for a criterion whose own layer counts as lying below a stop layer.
bool Is_Below_Its_Own_Stop(int layer);
// Where a solution takes the starting moduli of layer k's nodes from.
PY_Start Layer_PY_Start(int layer);
// True for the criteria below which equivalent depths are no longer used.
bool Is_Correction_Stop_Layer(int layer);
// The dispatch table's row of a criterion code (one for every code the
// reader knows; a code without curves has no function), or none.
const PY_Criterion_Row* PY_Criterion_Of_Code(int code);
// The row of the criterion of that name (blank-padded or not), or none.
const PY_Criterion_Row* PY_Criterion_Named(std::string_view name);
// The curves a two-sided print draws at each point of layer k: 2, or 1 for
// a criterion of one curve a point, 0 for a layer without curves.
int Layer_Curves_Per_Point(int layer);
// The criterion name of layer k, or an empty text for a code with no name.
const std::string& Layer_Criterion_Name(int layer);
// The same, always 8 characters (blanks for no name).
std::string Layer_Name8(int layer);

// The generators by criterion; those on the site run the frame with their row.
void Compute_PY_Soft_Clay(int layer);
void Compute_PY_Soft_Clay_J(int layer);
void Compute_PY_Sand_Reese(int layer);
void Compute_PY_API_Sand(int layer);
void Compute_PY_Liquefied_Sand(int layer);
void Compute_PY_Hybrid_Liquefied_Sand(int layer);
void Compute_PY_Weak_Rock(int layer);
void Compute_PY_Vuggy_Limestone(int layer);
void Compute_PY_Massive_Rock(int layer);
void Compute_PY_Elastic_Subgrade(int layer);
void Compute_PY_User_Input(int layer);

}  // namespace korva
