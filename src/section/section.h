#pragma once
// Pile section mechanics: the section driver and the routines it is built
// from. All of them work on the records of records/section_records.h.
#include "records/section_records.h"

namespace korva {

// Driver: moment-curvature, capacity and moment-EI curves of pile section
// run_state.i_Current_Section for every thrust of the run's thrust list.
void Compute_Section_Properties();

// Elastic and elastic-plastic sections.
void Compute_Elastic_Section_EI(int section);
void Compute_Elastic_Plastic_Section_EI(int section);
// Nominal moment and shear capacity at the nodes of elastic-plastic section
// `section` for the current node map; `report` writes a runtime line per node.
void Set_Elastic_Plastic_Node_Capacities(int section, bool report);

// Set-up of the slice model and its geometry helpers.
void Initialize_EI_Vars(double station, double loading_angle, bool b_Tapered, int outer_concrete_model,
                        int core_concrete_model);
// The part of the set-up that a new thrust needs: the concrete parameters and
// the prestressing strains. Outline and slices depend on the section only.
void Refresh_EI_Vars_For_Thrust(int outer_concrete_model);
void Rotate_Points(const Point_List& source_x, const Point_List& source_y, Point_List& target_x, Point_List& target_y,
                   int count);
void Find_Y_Range(const Point_List& x, const Point_List& y, int count, double& ymin, double& ymax);
double Polygon_Area_Below(const Point_List& x, const Point_List& y, int count, double level);
double Polygon_Strip_Area(const Point_List& x, const Point_List& y, int count, double lower, double upper);
double Circular_Segment_Area(double diameter, double height);
int fn_FindSliceY(double Yreal);

// Slice areas.
void Compute_Slice_Areas();
void Compute_Concrete_Slice_Areas();
void Compute_Rebar_Slice_Areas();
void Compute_Casing_Slice_Areas();
void Compute_Core_Slice_Areas(int core);
void Compute_HP_Slice_Areas();
void Compute_Slice_Centroids();

// Material laws.
void Compute_Slice_Strains(double curvature, double c);
void Compute_Concrete_Stress();
void Compute_Cover_Concrete_Stress();
void Compute_Confined_Core_Stress();
void Compute_Inner_Concrete_Stress();
void Compute_Rebar_Stress_Confined();
void Compute_Rebar_Stress();
void Compute_Core_Stress();
void Compute_HPile_Stress();
void Compute_Casing_Stress();

// Concrete and confinement parameters.
void Compute_Concrete_Parameters(int model);
void Compute_Confined_Concrete_Parameters();

// Section forces and moments.
void Compute_Axial_Thrust_Force(double& c);
// Standard concrete with elastic-plastic bars: strains, stresses and the
// concrete and bar forces in one pass, as the separate routines give them.
bool Concrete_And_Bars_In_One_Pass();
void Compute_Concrete_And_Bar_Forces(double curvature, double c);
void Compute_Concrete_Force();
void Compute_Rebar_Force();
void Compute_Casing_Force();
void Compute_Confined_Concrete_Force();
void Compute_Core_Force();
void Compute_HPile_Force();
void Compute_Concrete_Force_Inside_Core();
void Compute_Concrete_Moment();
void Compute_Confined_Concrete_Moment();
void Compute_Concrete_Core_Moment();
void Compute_Rebar_Moment();
void Compute_Core_Moment();
void Compute_Casing_Moment();
void Compute_HPile_Moment();
void Compute_Steel_Pipe_Moment();

// Neutral axis and section moment of one curve point.
void Find_Neutral_Axis(int i_Thrust);
void Compute_Section_Moment(int& i_Thrust);

// Moment-curvature of the current nonlinear section.
void Compute_Moment_Curvature(int i_MC_Mode);
void Interpolate_EI_at_Moment(int t, double M, double& EI);
// Nominal moment capacity of thrust t from its computed curve.
void Compute_Nominal_Moment_Capacity(int t);

// Moment-curvature report pieces.
void Print_Concrete_Properties();
void Print_Run_Message_Definitions();
void Print_MPhi_Table_Heading();
void Print_MPhi_Column_Headings();
void Print_Thrust_List_Block(bool thrusts_dropped);
void Print_MPhi_Table_Rows(int t);
void Print_Curve_Point_Warning(int t);
void Write_MPhi_Plot_Records(int t);
void Print_Moment_Capacity_Summary();

// Prestressing strains and losses.
void Calc_Bending_Strains_Due_To_Prestressing();

// Structural capacities and bar report.
void Compute_Axial_Capacity();
void Compute_Tension_Capacity();
void Print_Strand_Details();
void Print_Bar_Positions();
void Compute_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b);

// Dimensions and properties block of the section.
void Print_Section_Dimensions(double bar_spacing);
void Print_Confinement_Lines();

// User moment-EI curves.
void Convert_User_M_EI_Curves();

}  // namespace korva
