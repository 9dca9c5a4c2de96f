#pragma once
// Readers of the sections of the input data file, called by the section
// dispatch of Read_Input_Data after the section's keyword line. Each returns
// at once when it raises an input error.

namespace korva {

void Read_Title();
void Read_Options();
void Read_Soil_Layers();
void Read_Loading();
void Read_Soil_Movements();
void Read_LRFD_Loads();
void Read_LRFD_Factors_And_Cases();
void Read_Tip_Shear();
void Read_Pile_Batter_And_Slope();
void Read_Group_Effect_Factors();
void Read_PY_Output_Depths();
void Read_Foundation_Stiffness();
void Read_Pushover_Controls();
void Read_Buckling_Controls();
void Read_Axial_Thrust_Loads();
void Read_Axial_Thrust_Loading();

// The limits of the solution controls, tested after the line "END" for a
// run that solves load cases, whatever the options section named.
void Check_Solution_Controls();
// Every load case to be solved has a pile-head condition from 1 to 5.
void Check_Load_Case_Conditions();

// A soil layer whose top lies below the bottom of the layer above leaves a
// gap that the run closes; each gap is told by a warning, after "END" when
// the unit system is known.
void Check_Soil_Layer_Gaps();

// The thrust list of the moment-EI tables, built after the line "END".
void Build_Axial_Thrust_List();

}  // namespace korva
