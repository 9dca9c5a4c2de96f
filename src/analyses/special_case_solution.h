#pragma once
// One pile problem of the special analyses (stiffness point, pushover step,
// buckling trial, trial length, a node moved off a layer boundary), solved by the load-case machinery of the
// pile solver without its trace, advice or failure reports: the calling
// analysis decides what a failure means.

namespace korva {

enum class Special_Analysis { Stiffness_Matrix, Pushover, Buckling, Length_Study, Boundary_Node };

enum class Special_Case_Outcome {
    Accepted,          // the converged solution is left in the node arrays
    Error,             // a called routine set the error word; return at once
    Not_A_Number,      // head deflection or dYmax not a number (stiffness, pushover)
    Deflection_Limit,  // head deflection beyond MaxDeflectionLimit
    Iteration_Limit,   // no convergence within IterationsLimit
};

// What the calling analysis feeds in. The node spacing is the caller's too:
// it sets PileLength and IncrementLength before the call where it changes them.
struct Special_Case_Problem {
    Special_Analysis analysis = Special_Analysis::Stiffness_Matrix;
    int i_Type_BC = 1;  // pile-head condition 1..5
    double Load1 = 0.0;
    double Load2 = 0.0;
    double AxialLoad = 0.0;
    // Free-field soil movement applied when the run uses movement of that
    // kind: 0 the profile for all cases, c the profile of load case c.
    int i_SoilMovementProfile = 0;
    // LRFD runs: the combination whose factored distributed loads the
    // buckling and length-study problems carry (the others keep the loads the
    // last case left, as in runs without LRFD).
    int i_LRFDCombination = 0;
    // Length study only: the case and trial named on the runtime-message file.
    int i_LoadCase = 0;
    int i_Trial = 0;
};

// Rebuilds the node grid, maps nodes to sections and layers, sets the starting
// moduli, the head condition and the thrust, and iterates to acceptance
// (convergence after at least six solves) or failure. `iteration` leaves the
// iteration counter (IterationsLimit + 1 after the iteration limit).
Special_Case_Outcome Solve_Special_Case(const Special_Case_Problem& problem, int& iteration);

// The problem the node arrays hold (grid, loads, soil movement, head
// condition) solved again from the solution they hold, after the caller has
// changed which layer a node takes: the moduli are regenerated for the new
// layering at the deflections held, then iterated to acceptance as above.
Special_Case_Outcome Solve_Special_Case_Again(const Special_Case_Problem& problem, int& iteration);

}  // namespace korva
