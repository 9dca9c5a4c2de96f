#pragma once
// What the computation and the report of the stiffness matrix share.

namespace korva {

// Points per series: the input count within the tables, and none at all
// for a method or spacing code that means nothing.
int Stiffness_Points_Per_Series();

}  // namespace korva
