/*
 * Writes the results of one solved load case to the report and the plot file, and keeps its head
 * values and extremes in the shared result records. Print_Load_Case_Results drives it all: it
 * prints the headings, then makes a single pass over the nodes that computes, stores and prints,
 * and finishes with the summary. The small writers before it take their units from run_options and
 * their columns from case_results_table_layout, which must be set before the heading or a row is
 * written. A case that was not completed leaves only its completion flag and its plot header
 * records.
 */
#include "pile/case_results_report.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "pile/equilibrium_check.h"
#include "pile/node_results.h"
#include "records/pile_records.h"
#include "output/report_table_layout.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"

namespace korva {

namespace {

// Lies outside the codes 1 to 10, so the heading, the dash line and the rows all skip a slot that
// holds it.
constexpr int kEmptyColumn = 12;

// Headings of the results-table column codes 1 to 10.
constexpr Column_Heading kColumnHeadings[10] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "}, {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "}, {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "}, {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "}, {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "}, {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

// Fills all 11 slots in both layouts, so nothing stays from an earlier choice. The heading and the
// rows both read this layout, which keeps them aligned.
void Set_Results_Table_Layout() {
    auto& layout = case_results_table_layout;
    if (option_flags.PrintNarrowReport) {
        // The narrow table shows depth, deflection, moment, shear, soil resistance and bending
        // stiffness, in that order. Six columns of 11 with gaps of 2 take 78 characters; the ten
        // wide columns of 10 with gaps of 1 need about 110.
        const int codes[11] = {1, 2, 3, 4, 8, 7, 12, 12, 12, 12, 12};
        for (int s = 1; s <= 11; ++s) layout.ColumnCode(s) = codes[s - 1];
        layout.ColumnWidth = 11;
        layout.ColumnGap = 2;
    } else {
        for (int s = 1; s <= 10; ++s) layout.ColumnCode(s) = s;
        layout.ColumnCode(11) = kEmptyColumn;
        layout.ColumnWidth = 10;
        layout.ColumnGap = 1;
    }
}

// Guards the index code - 1 into kColumnHeadings, which has ten entries.
bool Known_Column(int code) { return code >= 1 && code <= 10; }

// Rows 1 and 2 hold the column titles, row 3 the US units and row 4 the SI units. A run in US or
// SI units therefore gets three heading lines, and a run in any other units gets the two title
// lines alone.
void Write_Table_Heading() {
    const auto& layout = case_results_table_layout;
    const int units = run_options.IUNITS;
    for (int row = 1; row <= 4; ++row) {
        if (row == 3 && units != 1) continue;
        if (row == 4 && units != 2) continue;
        for (int s = 1; s <= 11; ++s) {
            const int code = layout.ColumnCode(s);
            if (!Known_Column(code)) continue;
            const Column_Heading& hd = kColumnHeadings[code - 1];
            Write_Centred_Label(Heading_Row_Text(hd, row), layout.ColumnWidth);
            Write_Blanks(layout.ColumnGap);
        }
        End_Report_Line();
    }
    for (int s = 1; s <= 11; ++s) {
        if (!Known_Column(layout.ColumnCode(s))) continue;
        Write_Dashes(layout.ColumnWidth);
        Write_Blanks(layout.ColumnGap);
    }
    End_Report_Line();
}

// The fields follow the column codes 1 to 10. The caller fills them by position, so a change of
// order here must be made there and in the switch of Write_Table_Row too.
struct Row_Values {
    double depth, y, M, V, slope, stress, EI, p, spring, dist;
};

// The layout, not the order of the values, decides what is printed where: with the narrow codes
// the fifth number of a row is p (code 8) and the sixth is EI (code 7).
void Write_Table_Row(const Row_Values& v) {
    const auto& layout = case_results_table_layout;
    for (int s = 1; s <= 11; ++s) {
        const int code = layout.ColumnCode(s);
        double value = 0.0;
        switch (code) {
            case 1: value = v.depth; break;
            case 2: value = v.y; break;
            case 3: value = v.M; break;
            case 4: value = v.V; break;
            case 5: value = v.slope; break;
            case 6: value = v.stress; break;
            case 7: value = v.EI; break;
            case 8: value = v.p; break;
            case 9: value = v.spring; break;
            case 10: value = v.dist; break;
            // Here continue belongs to the loop, not the switch: an empty slot writes neither a
            // number nor a gap.
            default: continue;
        }
        Write_Real(value, layout.ColumnWidth);
        // Code 10 is the last column of the wide table, so no gap follows it.
        if (code != 10) Write_Blanks(layout.ColumnGap);
    }
    End_Report_Line();
}

void Write_Case_Heading(int c) {
    End_Report_Line();
    End_Report_Line();
    Write_Dash_Line(80);
    Write_Blanks(17);
    Write_Report_Lines({"Computed Values of Pile Loading and Deflection"});
    if (option_flags.UseLRFD) {
        Write_Blanks(17);
        Write_Report_Line_Of({"for Lateral Loading for LRFD Load Case Number ", Format_I0(c)});
        Write_Dash_Line(80);
        End_Report_Line();
        End_Report_Line();
        // The name is looked up only for a number within the combination table; for any other
        // number the heading is still printed, with an empty name.
        const std::string_view name = (c >= 1 && c <= kMaxLRFDCombinations)
                                          ? std::string_view(lrfd_input.LRFDCombinationName(c).Text())
                                          : "";
        Write_Report_Text("Load Case No. ");
        Write_Report_Text(Format_I0(c));
        Write_Report_Text(":  ");
        Write_Fixed_Text(name, 256);
        End_Report_Line();
        End_Report_Line();
        End_Report_Line();
    } else {
        Write_Blanks(19);
        Write_Report_Line_Of({"for Lateral Loading for Load Case Number ", Format_I0(c)});
        Write_Dash_Line(80);
        End_Report_Line();
    }
}

// The tab to column 56 lines up the equals signs whatever the length of the label.
void Write_Label_Value(std::string_view label, std::string_view value, std::string_view unit) {
    Write_Report_Text(label);
    Tab_Report_To(56);
    Write_Report_Line_Of({"= ", value, " ", unit});
}

// The second value changes meaning with the loading type: a moment in types 1 and 4, a rotation in
// 2 and 5, a rotational stiffness in 3. The first is a shear in types 1 to 3 and a displacement in
// 4 and 5, although the variable is called V throughout.
void Write_Head_Conditions(int c) {
    const int units = run_options.IUNITS;
    // An LRFD combination was solved under shear and moment with its factored
    // head loads; those, not the plain load case slots, are what it carried.
    const bool lrfd = option_flags.UseLRFD && c <= kMaxLRFDCombinations;
    // Every value below must come from the same source as the type: factored loads are shear,
    // moment and axial thrust, which only type 1 describes.
    const int type = lrfd ? 1 : load_cases.i_LoadType(c);
    const double V = lrfd ? lrfd_factored_loads.FactoredShear(c) : load_cases.Load1(c);
    const double L2 = lrfd ? lrfd_factored_loads.FactoredMoment(c) : load_cases.Load2(c);
    const double P = lrfd ? lrfd_factored_loads.FactoredAxial(c) : load_cases.AxialLoad(c);
    // Without a named unit system no values are listed, since each line ends in a unit. The slope
    // remark for type 2 stands outside this block and is printed in any units.
    if (units == 1 || units == 2) {
        const bool us = units == 1;
        switch (type) {
            case 1:
                Write_Report_Lines({"Pile-head conditions are Shear and Moment (Loading Type 1)", ""});
                Write_Label_Value("Shear force at pile head           ", us ? Report_F(V, 12, 1) : Report_F(V, 12, 3),
                                  us ? "lbs" : "kN");
                Write_Label_Value("Applied moment at pile head        ", us ? Report_F(L2, 12, 1) : Report_F(L2, 12, 3),
                                  us ? "in-lbs" : "kN-m");
                Write_Label_Value("Axial thrust load on pile head     ", us ? Report_F(P, 12, 1) : Report_F(P, 12, 3),
                                  us ? "lbs" : "kN");
                End_Report_Line();
                break;
            case 2:
                Write_Report_Lines({"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", ""});
                Write_Label_Value("Shear force at pile head", Report_F(V, 12, 1), us ? "lbs" : "kN");
                Write_Label_Value("Rotation of pile head   ", Report_ES(L2, 12, 3), "radians");
                Write_Label_Value("Axial load at pile head ", Report_F(P, 12, 1), us ? "lbs" : "kN");
                End_Report_Line();
                break;
            case 3:
                Write_Report_Lines({"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)"});
                Write_Label_Value("Shear force at pile head", us ? Report_F(V, 12, 1) : Report_F(V, 12, 3),
                                  us ? "lb" : "kN");
                Write_Label_Value("Rotational stiffness    ", us ? Report_F(L2, 12, 1) : Report_F(L2, 12, 3),
                                  us ? "in-lb/rad" : "kN-m/rad");
                Write_Label_Value("Axial load at pile head ", us ? Report_F(P, 12, 1) : Report_F(P, 12, 3),
                                  us ? "lbs" : "kN");
                End_Report_Line();
                break;
            case 4:
                Write_Report_Lines({"Pile-head conditions are Displacement and Moment (Loading Type 4)"});
                Write_Label_Value("Displacement of pile head", Report_F(V, 12, 6), us ? "inches" : "meters");
                Write_Label_Value("Moment at pile head      ", us ? Report_F(L2, 12, 1) : Report_F(L2, 12, 3),
                                  us ? "in-lbs" : "kN-m");
                Write_Label_Value("Axial load at pile head  ", us ? Report_F(P, 12, 1) : Report_F(P, 12, 3),
                                  us ? "lbs" : "kN");
                End_Report_Line();
                break;
            case 5:
                Write_Report_Lines({"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)"});
                Write_Label_Value("Displacement of pile head", Report_F(V, 12, 6), us ? "inches" : "meters");
                Write_Label_Value("Rotation of pile head    ", Report_ES(L2, 12, 3), "radians");
                Write_Label_Value("Axial load on pile head  ", us ? Report_F(P, 12, 1) : Report_F(P, 12, 3),
                                  us ? "lbs" : "kN");
                End_Report_Line();
                break;
            default: break;
        }
    }
    // Rotations smaller than 1e-10 radians in magnitude count as zero, so 5e-11 is reported as a
    // fixed head and 0.001 as a rotated one. An LRFD combination never gets here, as its type is
    // 1.
    if (type == 2) {
        Write_Report_Lines({std::fabs(L2) < 1e-10
                                ? "(Zero slope for this load indicates fixed-head conditions)"
                                : "(Non-zero slope for this load does indicates rotated pile-head condition)",
                            ""});
    }
}

// Explains the asterisk on the stress units. Type 11 is the one section type taken as elastic
// here; a single section of another type selects the longer note on nonlinear behaviour.
void Write_Notes() {
    bool all_elastic = true;
    const int sections = std::min(section_node_map.i_Number_of_Sections, kMaxSections);
    for (int s = 1; s <= sections; ++s)
        if (pile_section(s).i_Section_Type != 11) all_elastic = false;
    End_Report_Line();
    if (all_elastic) {
        Write_Report_Lines({"* The above values of total stress are combined axial and bending stresses. ", ""});
        return;
    }
    Write_Report_Lines({"* This analysis computed pile response using nonlinear moment-curvature rela-  ",
                        "  tionships. Values of total stress due to combined axial and bending stresses ",
                        "  are computed only for elastic sections only and do not equal the actual      ",
                        "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ",
                        "  polated from the output for nonlinear bending properties relative to the     ",
                        "  magnitude of bending moment developed in the pile.", ""});
}

// The unit must bring its own leading blank, as nothing is written between the number and it.
void Write_Summary_Value(std::string_view label, double value, std::string_view unit) {
    Write_Report_Text(label);
    Write_Real(value, 14);
    Write_Report_Line_Of({unit});
}

// Reads the maxima gathered by the node loop, so it must run after that loop and before another
// case is processed. In units other than US or SI only the title line appears.
void Write_Output_Summary(int c, int iterations, int zero_points) {
    const Node_Result_Scalars& r = node_result_scalars;
    const int units = run_options.IUNITS;
    End_Report_Line();
    Write_Report_Line_Of({"Output Summary for Load Case No. ", Format_I0(c), ":"});
    End_Report_Line();
    if (units != 1 && units != 2) return;
    const bool us = units == 1;
    // Depths are held in inches in US runs and reported in feet: a maximum at 144 inches is
    // printed as 12.
    const double depth_factor = us ? 12.0 : 1.0;
    Write_Summary_Value("Pile-head deflection             = ", pile_node_arrays.YAtNode(1), us ? " inches" : " meters");
    Write_Summary_Value("Computed slope at pile head      = ", r.HeadSlope, " radians");
    Write_Summary_Value("Maximum bending moment           = ", r.MaxMoment, us ? " inch-lbs" : " kN-m");
    Write_Summary_Value("Maximum shear force              = ", r.MaxShear, us ? " lbs" : " kN");
    Write_Summary_Value("Depth of maximum bending moment  = ", r.DepthOfMaxMoment / depth_factor,
                        us ? " feet below pile head" : " meters below pile head");
    Write_Summary_Value("Depth of maximum shear force     = ", r.DepthOfMaxShear / depth_factor,
                        us ? " feet below pile head" : " meters below pile head");
    int width = 14;
    Write_Report_Text("Number of iterations             = ");
    Write_Integer(iterations, width);
    End_Report_Line();
    width = 14;
    Write_Report_Text("Number of zero deflection points = ");
    Write_Integer(zero_points, width);
    End_Report_Line();
    End_Report_Line();
}

// Turns magnitudes below 1e-20 into a plain zero, which also removes the sign of a negative zero.
// NaN fails the comparison and passes through unchanged. It is meant for output only; the stored
// results keep the full value.
double Printed(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

// The texts of a node's plot record, kept from node to node and case to case
// so that writing a record takes nothing from the heap once they have grown.
struct Node_Record_Texts {
    std::string fields;
    std::string label;
};
// Every call returns the same object, so a caller must overwrite or clear both strings before
// adding to them, and the texts last only until the next node.
Node_Record_Texts& Node_Record_Scratch() {
    static Node_Record_Texts texts;
    return texts;
}

// Counts neighbouring nodes whose deflections have strictly opposite signs. Deflections of 0.5,
// 0.1, -0.2, -0.1 and 0.05 give 2. The last pair reads slot N + 1, one past the final node.
int Count_Zero_Deflection_Points(int N) {
    const auto& y = pile_node_arrays.YAtNode;
    int count = 0;
    for (int j = 1; j <= N; ++j)
        if ((y(j) > 0.0 && y(j + 1) < 0.0) || (y(j) < 0.0 && y(j + 1) > 0.0)) ++count;
    return count;
}

}  // namespace

// The order of work matters: flag and plot headers first, then the resets, then the node loop,
// then whatever needs the finished maxima. Report text depends on the print options, but the plot
// records and stored results of a completed case are produced under any of them.
void Print_Load_Case_Results(int load_case, int iterations, bool completed) {
    const int c = load_case;
    const Pile_Case_Scalars& pc = pile_case_scalars;
    Pile_Node_Arrays& nodes = pile_node_arrays;
    Node_Result_Scalars& r = node_result_scalars;
    Iteration_State& it = iteration_state;
    const Option_Flags& opt = option_flags;
    const int N = pc.i_NumNodes;
    const bool us = run_options.IUNITS == 1;
    // Returns before anything is written or stored. At least three nodes are needed because the
    // equilibrium checks start at node 3, and the upper limit leaves room for slot N + 1, used
    // after the loop.
    if (c < 1 || c > kMaxCases || N < 3 || N > kMaxNodeSlots - 1) return;

    case_head_results.b_CaseCompleted(c) = completed;
    if (completed && !opt.PrintSummaryOnly) Write_Case_Heading(c);

    // Written with case 1 alone, so the file gets one such record, and written even when that case
    // failed.
    if (c == 1)
        Write_Plot_Record(Plot_I5(load_cases.i_Number_of_Load_Cases) + Plot_I5(N) + Plot_I5(run_options.IUNITS),
                          "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    // A failed case still gets this record, with code 0 and no node records after it.
    Write_Plot_Record(Plot_I5(c) + Plot_I5(completed ? 1 : 0),
                      "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed");
    if (!completed) return;

    if (!opt.PrintSummaryOnly) Write_Head_Conditions(c);

    it.MaxMomentImbalance = 0.0;
    it.MaxForceImbalance = 0.0;
    // The loop replaces a maximum only by a larger magnitude, so a value left from an earlier case
    // would hide the maxima of this one.
    Clear_Pass_Maxima();

    Set_Results_Table_Layout();
    const bool table_on = !opt.PrintSummaryOnly && run_options.i_Analysis_Type >= run_options.i_CodeConventional;
    if (table_on) Write_Table_Heading();

    run_state.i_NodeOfMaxMomentImbalance = 0;
    run_state.i_NodeOfMaxForceImbalance = 0;
    int next_printed = 1;
    const bool movement = opt.b_SoilMovementOne || opt.b_SoilMovementAll;
    const double h = pc.IncrementLength;

    for (int i = 1; i <= N; ++i) {
        // Refreshes the shared node scalars in r, so it has to come before the moment, shear,
        // slope or stress of node i is read.
        Compute_Node_Results(i);
        const double M = r.NodeMoment, V = r.NodeShear;
        const int s = section_node_map.i_SectionOfNode(i);
        const bool section_ok = s >= 1 && s <= kMaxPileSections;

        // Compares magnitudes but keeps the sign, and on a tie the node nearer the head stays.
        // Moments of 100, -250 and 250 leave -250 and the depth of the second node.
        if (std::fabs(M) > std::fabs(r.MaxMoment)) {
            r.MaxMoment = M;
            r.DepthOfMaxMoment = nodes.XAtNode(i);
        }
        // Section extremes are kept by section and case, with the node number in place of the
        // depth. A node whose section number is out of range still counts for the pile maxima
        // above.
        if (section_ok && std::fabs(M) > std::fabs(std::as_const(case_node_results).SectionMaxMoment(s, c))) {
            case_node_results.SectionMaxMoment(s, c) = M;
            case_node_results.i_NodeOfSectionMaxMoment(s, c) = i;
        }
        if (std::fabs(V) > std::fabs(r.MaxShear)) {
            r.MaxShear = V;
            r.DepthOfMaxShear = nodes.XAtNode(i);
        }
        if (section_ok && std::fabs(V) > std::fabs(std::as_const(case_node_results).SectionMaxShear(s, c))) {
            case_node_results.SectionMaxShear(s, c) = V;
            case_node_results.i_NodeOfSectionMaxShear(s, c) = i;
        }

        const double y = nodes.YAtNode(i);
        // The reaction opposes the displacement relative to the soil. With a modulus of 200, a
        // deflection of 0.5 and a soil movement of 0.2 it is -200 * 0.3 = -60; without soil
        // movement it would be -100.
        double p = movement ? -nodes.EsAtNode(i) * (y - soil_movement_data.SoilMovementAtNode(i))
                            : -nodes.EsAtNode(i) * y;
        // An infinite modulus times a zero deflection gives NaN, which is taken as no reaction.
        // NaN at any other deflection is kept.
        if (std::isnan(p) && y == 0.0) p = 0.0;
        r.NodeSoilReaction = p;
        nodes.SoilReactionAtNode(i) = p;

        // Nodes 1 and 2 only leave their moment behind, so the first check, at node 3, starts with
        // the moment of node 2.
        if (i <= 2)
            it.EqMomentPrev1 = M;
        else
            Check_Equilibrium_at_Node(i, 1);

        case_node_results.CaseMoment(i, c) = M;
        case_node_results.CaseShear(i, c) = V;

        const double y_out = Printed(y), M_out = Printed(M), V_out = Printed(V), p_out = Printed(p);
        // Node 1 is the pile head. These are the unrounded values, not the ones prepared for
        // printing.
        if (i == 1) {
            case_head_results.CaseTopV(c) = V;
            case_head_results.CaseHeadY(c) = y;
            case_head_results.CaseHeadSlope(c) = r.HeadSlope;
            case_head_results.CaseHeadMoment(c) = M;
            case_head_results.CaseHeadShear(c) = V;
        }

        std::string& label = Node_Record_Scratch().label;
        label.assign("Line 10(");
        label += Format_I(i, 3);
        label += us ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                    : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
        std::string& fields = Node_Record_Scratch().fields;
        fields.clear();
        // A record is written for every node, whatever the print increment, and its depth stays in
        // inches in US runs while the table shows feet.
        for (double v : {nodes.XAtNode(i), y_out, M_out, V_out, p_out, nodes.EIAtNode(i)}) fields += Plot_ES(v);
        Write_Plot_Record(fields, label);

        if (i == next_printed) {
            if (table_on) {
                // An end node stands for half an increment of pile. With a modulus of 400 and an
                // increment of 6, inner nodes show 2400 and the two ends 1200.
                const double spring = (i == 1 || i == N) ? 0.5 * nodes.EsAtNode(i) * h : nodes.EsAtNode(i) * h;
                Write_Table_Row({us ? nodes.XAtNode(i) / 12.0 : nodes.XAtNode(i), y_out, M_out, V_out, r.NodeSlope,
                                 r.NodeStress, nodes.EIAtNode(i), p_out, spring, nodes.DistLoadAtNode(i)});
            }
            // A step beyond the tip prints no further row; the sum itself
            // could pass the largest integer.
            next_printed = pc.i_PrintIncrement > N - i ? N + 1 : i + pc.i_PrintIncrement;
        }
    }

    // The narrow table has no stress column, so the note on the asterisk would refer to nothing
    // there.
    if (!opt.PrintSummaryOnly && run_options.i_Analysis_Type == 3 && !opt.PrintNarrowReport) Write_Notes();

    // Carries the run of checks from nodes 3 to N one slot further, so it has to follow the loop.
    Check_Equilibrium_at_Node(N + 1, 1);

    // The rotation repeats the head slope stored at node 1, and the maxima keep their signs.
    case_head_results.CaseTopY(c) = nodes.YAtNode(1);
    case_head_results.CaseRotation(c) = case_head_results.CaseHeadSlope(c);
    case_head_results.CaseMaxMoment(c) = r.MaxMoment;
    case_head_results.CaseMaxShear(c) = r.MaxShear;

    const int zero_points = Count_Zero_Deflection_Points(N);
    if (!opt.PrintSummaryOnly) Write_Output_Summary(c, iterations, zero_points);
}

}  // namespace korva
