#pragma once
// Pieces of the buckling analysis shared by its trials and its report.

namespace korva {

// The hyperbolic fit of head deflection against thrust, and what limited the
// capacity taken from it.
struct Buckling_Fit {
    int i_Rows = 0;         // accepted trials, all shown in the table
    int i_FitRows = 0;      // rows up to the first change of deflection sign
    bool b_Fitted = false;  // enough rows for a fit, and 1/a a positive number
    double Fitted = 0.0;    // 1/a, or 0 without a fit
    double RSquared = 0.0;
    bool b_StructuralLimit = false;  // the largest thrust is the section's axial capacity
};

void Fit_Buckling_Capacity(Buckling_Fit& fit);

// The second head value of every trial by the buckling fixity: moment, slope
// or rotational restraint; the first is the buckling shear.
double Buckling_Second_Head_Value();

void Print_Buckling_Heading();
void Print_Buckling_Failure();
// Names the study's head shear and largest thrust as the likely causes of a
// trial that fails (trial 0: of the study as a whole).
void Name_Buckling_Load_Causes(int trial, double thrust);
void Print_Buckling_Results(const Buckling_Fit& fit);

}  // namespace korva
