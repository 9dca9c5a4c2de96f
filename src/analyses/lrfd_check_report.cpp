// The combination and pile section that use the greatest part of their
// factored moment and shear capacity.
#include <string>

#include "analyses/analyses.h"
#include "records/lrfd_check_records.h"
#include "analyses/lrfd_internal.h"
#include "common/fortran_format.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "output/report_writers.h"
#include "records/pile_records.h"

namespace korva {

namespace {

// Writes two summary blocks, one for moment and one for shear, each describing the single cell
// with the greatest fraction of capacity used. Print_Greatest_LRFD_Demand takes the worst
// combination and section from lrfd_check_results, fetches that cell's stored values and asks for
// its verdict, then hands them to Write_Block with the table of texts that suits the quantity.
// Nothing is computed here, so Compute_LRFD_Checks has to run first for the current load cases.
struct Block_Texts {
    const char* title;
    const char* node;
    const char* depth;
    const char* demand;
    const char* capacity;
    const char* fraction;
    const char* us_force;
    const char* si_force;
    const char* si_depth;
};

// The initialisers follow the order of the fields. Each label is padded to 40 characters, as are
// the two labels written directly in Write_Block, so that the equals signs line up.
constexpr Block_Texts kMomentTexts = {"The load case and pile section with the greatest level of developed moment ",
                                      "Node Number of Max. Developed Moment  = ",
                                      "Depth of Maximum Developed Moment     = ",
                                      "Maximum Developed Bending Moment      = ",
                                      "Factored Moment Capacity at Node      = ",
                                      "Fraction of Allowable Moment Capacity = ",
                                      " in-lbs",
                                      " kN-m",
                                      " m"};

constexpr Block_Texts kShearTexts = {"The load case and pile section with the greatest level of developed shear ",
                                     "Node Number of Maximum Shear Force    = ",
                                     "Depth of Maximum Developed Shear      = ",
                                     "Maximum Developed Shear Force         = ",
                                     "Factored Shear Capacity at Node       = ",
                                     "Fraction of Allowable Shear Capacity  = ",
                                     " lbs",
                                     " kN ",
                                     " m "};

// A number in its field, moved to the left and trimmed.
std::string Left(double value, int w, int d) { return Trim(Report_F(value, w, d)); }

// A combination or section of 0 means there is no cell to report: the title is still written,
// followed by one sentence. Otherwise the node must be a valid one, because its depth is looked
// up.
void Write_Block(const Block_Texts& tx, int c, int s, int node, double demand, double capacity, double fraction,
                 LRFD_Verdict verdict, int demand_decimals) {
    const int units = run_options.IUNITS;
    // Unit systems other than 1 and 2 get no force label, and their depth is printed as stored.
    const std::string force = units == 1 ? tx.us_force : units == 2 ? tx.si_force : "";
    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line(tx.title);
    Write_Text_Line("capacity:");
    Write_Text_Line("");
    if (c < 1 || s < 1) {
        // Only a solved combination has developed anything to report.
        Write_Text_Line("No LRFD load combination has a solution.");
        return;
    }
    Write_Text_Line("LRFD Load Case No.                    = " + Format_I0(c));
    Write_Text_Line("Pile Section No.                      = " + Format_I0(s) +
                    (pile_section(s).b_Section_Tapered ? "  (Note this section is tapered)" : ""));
    Write_Text_Line(tx.node + Format_I0(node));
    const double x = pile_node_arrays.XAtNode(node);
    // Under unit system 1 the depth is held in inches and shown in feet: 120.0 becomes "10.00 ft".
    Write_Text_Line(tx.depth + (units == 1   ? Left(x / 12.0, 15, 2) + " ft"
                                : units == 2 ? Left(x, 15, 2) + tx.si_depth
                                             : Left(x, 15, 2)));
    Write_Text_Line(tx.demand + Left(demand, 15, demand_decimals) + force);
    // An elastic section is stored with a capacity of 0.0, which would read as no strength at all,
    // so a word takes its place.
    if (verdict == LRFD_Verdict::Elastic)
        Write_Text_Line(tx.capacity + std::string("Infinite"));
    else
        Write_Text_Line(tx.capacity + Left(capacity, 15, demand_decimals) + force);
    // The stored fraction is 0.0 both for an elastic section and for one without capacity; words
    // keep either from passing for an unloaded section.
    if (verdict == LRFD_Verdict::Elastic)
        Write_Text_Line(tx.fraction + std::string("N/A"));
    else if (verdict == LRFD_Verdict::No_Check)
        Write_Text_Line(tx.fraction + std::string("no check possible, the section has no capacity"));
    else
        Write_Text_Line(tx.fraction + Trim(Report_F(fraction, 10, 4)));
}

}  // namespace

void Print_Greatest_LRFD_Demand() {
    const LRFD_Check_Results& r = lrfd_check_results;
    {
        const int c = r.i_WorstMomentCombination, s = r.i_WorstMomentSection;
        // Find_Worst_Cell leaves 0, 0 when no combination is solved. The conditionals below index
        // the arrays only when both numbers are in range, and pass zeros otherwise.
        const bool cell = c >= 1 && c <= kLRFDCombinations && s >= 1 && s <= kLRFDSections;
        Write_Block(kMomentTexts, cell ? c : 0, cell ? s : 0, cell ? r.i_NodeOfMomentDemand(s, c) : 0,
                    cell ? r.MomentDemand(s, c) : 0.0, cell ? r.FactoredMomentCapacity(s, c) : 0.0,
                    cell ? r.MomentFraction(s, c) : 0.0, cell ? LRFD_Moment_Verdict(s, c) : LRFD_Verdict::Not_Solved,
                    0);
    }
    // The section count is tested first, so that section 1 is consulted only when there is one;
    // its flag decides whether the shear block appears.
    if (section_node_map.i_Number_of_Sections < 1 || !pile_section(1).b_Shear_Capacity_Given) return;
    const int c = r.i_WorstShearCombination, s = r.i_WorstShearSection;
    const bool cell = c >= 1 && c <= kLRFDCombinations && s >= 1 && s <= kLRFDSections;
    // Shear is shown with two decimals, moment with none.
    Write_Block(kShearTexts, cell ? c : 0, cell ? s : 0, cell ? r.i_NodeOfShearDemand(s, c) : 0,
                cell ? r.ShearDemand(s, c) : 0.0, cell ? r.FactoredShearCapacity(s, c) : 0.0,
                cell ? r.ShearFraction(s, c) : 0.0, cell ? LRFD_Shear_Verdict(s, c) : LRFD_Verdict::Not_Solved, 2);
}

}  // namespace korva
