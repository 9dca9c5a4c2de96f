// The load cases ("Line 9" to "Line 13": nodes, pile-length study,
// summary) and the analyses after them ("Line 14" to "Line 18": stiffness
// matrix, pushover, buckling).
#include "results/plot_reading.h"
#include "results/results_reading.h"
#include "results/text_fields.h"

namespace korva_results {

using F = Field;

// Reads the load case records and the stiffness, pushover and buckling records into Run_Results,
// with one branch per record tag. Records don't repeat which case or study they belong to, so
// Plot_State carries the open case and study from one record to the next, and their order matters.
// Close_Case compares the rows that came with the number announced and notes a shortage; it does
// nothing when no case is open. It leaves case_number as it is, so callers set the new number, or
// zero, right after it.
void Close_Case(Plot_State& s) {
    if (s.case_number == 0) return;
    const Load_Case& c = Case_Numbered(s.r, s.case_number);
    // A case that did not converge is not expected to have all its nodes. For a converged one with
    // 101 announced and 60 read, the note says 60 of 101.
    if (c.converged && s.nodes_per_case != kNoCount) {
        Announced nodes{s.nodes_per_case, static_cast<int>(Row_Count(c.nodes))};
        Note_Short(s, nodes, "nodes of load case " + std::to_string(c.number));
    }
    if (s.study_index >= 0)
        Note_Short(s, s.study_rows, "pile-length study rows of load case " + std::to_string(c.number));
    // With no study open, record 12 is ignored until the next 11a or 11b, and a shortage already
    // noted is not noted again.
    s.study_index = -1;
    s.study_rows = {};
}

// Fills the model from one record. A tag without a branch here, or a record whose case or study is
// not open, changes nothing.
void Case_Record(Plot_State& s, const Plot_Record& rec) {
    const Unit_Names& u = s.r.units;
    if (rec.tag == "9") {
        const F layout[] = {F::I5, F::I5, F::I5};
        double v[3];
        Read_Plot_Fields(rec.fields, layout, 3, v);
        s.cases.expected = As_Count(v[0]);
        s.nodes_per_case = As_Count(v[1]);
    } else if (rec.tag == "9a") {
        // The previous case has to be closed before its number is overwritten, since Close_Case
        // looks the case up by that number.
        Close_Case(s);
        const F layout[] = {F::I5, F::I5};
        double v[2];
        Read_Plot_Fields(rec.fields, layout, 2, v);
        s.case_number = As_Count(v[0]);
        if (s.case_number <= 0) {
            // Zero means that no case is open, so the node records that follow are skipped until
            // another 9a brings a usable number.
            s.case_number = 0;
            return;
        }
        Load_Case& c = Case_Numbered(s.r, s.case_number);
        // Keeps the position, not the address, for the node records to come. The third entry of
        // r.cases gives 2.
        s.case_index = static_cast<std::size_t>(&c - s.r.cases.data());
        c.reached = true;
        c.converged = As_Count(v[1]) == 1;
        // Starts from an empty table, so nodes are numbered from 1 and counted for this case
        // alone.
        c.nodes = Empty_Node_Table(u);
        ++s.cases.found;
    } else if (rec.tag == "10" && s.case_number > 0) {
        const F layout[] = {F::E15, F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[6];
        Read_Plot_Fields(rec.fields, layout, 6, v);
        Table& t = s.r.cases[s.case_index].nodes;
        // The record carries no node number, so it is taken from the rows already present: after 4
        // rows the next node is 5. The row must supply all eleven columns of Empty_Node_Table in
        // order, with kNone for those the record lacks.
        const double node = static_cast<double>(Row_Count(t) + 1);
        // node, depth, deflection, slope, moment, shear, soil_reaction,
        // soil_spring, bending_stiffness, total_stress, distributed_load
        Add_Row(t, {node, Report_Depth(s, v[0]), v[1], kNone, v[2], v[3], v[4], kNone, v[5], kNone, kNone});
    } else if (rec.tag == "11a" || rec.tag == "11b") {
        if (s.case_number == 0) return;
        const F layout[] = {F::I5};
        double v[1];
        Read_Plot_Fields(rec.fields, layout, 1, v);
        Length_Study study;
        // The study remembers its case, because studies of all cases share one list.
        study.case_number = s.case_number;
        Column_Index(study.rows, "pile_length", u.depth);
        Column_Index(study.rows, "head_deflection", u.deflection);
        Column_Index(study.rows, "max_moment", u.moment);
        Column_Index(study.rows, "max_shear", u.shear);
        s.r.length_study.push_back(std::move(study));
        s.study_index = static_cast<int>(s.r.length_study.size()) - 1;
        s.study_rows = {As_Count(v[0]), 0};
    } else if (rec.tag == "12" && s.study_index >= 0) {
        // The four fields follow the column order set up by 11a or 11b. The pile length is scaled
        // like a depth; the other three are stored as read.
        const F layout[] = {F::E15, F::E15, F::E15, F::E15};
        double v[4];
        Read_Plot_Fields(rec.fields, layout, 4, v);
        Add_Row(s.r.length_study[static_cast<std::size_t>(s.study_index)].rows, {Report_Depth(s, v[0]), v[1], v[2], v[3]});
        ++s.study_rows.found;
    } else if (rec.tag == "13") {
        Close_Case(s);
        // The summary ends the cases. With no case open, the later calls of Close_Case return at
        // once.
        s.case_number = 0;
        const F layout[] = {F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[5];
        Read_Plot_Fields(rec.fields, layout, 5, v);
        // One record per converged case, in case order.
        int seen = 0;
        // The record does not name its case, so it is matched by rank among the converged ones. If
        // cases 1 and 3 converged and 2 did not, the second record finds summaries at 1, passes
        // case 1, skips case 2 without counting it and fills case 3.
        for (Load_Case& c : s.r.cases) {
            if (!c.converged || seen++ != s.summaries) continue;
            c.summary.head_shear = {v[0], u.shear};
            c.summary.head_deflection = {v[1], u.deflection};
            c.summary.max_moment = {v[2], u.moment};
            c.summary.max_shear = {v[3], u.shear};
            c.summary.head_rotation = {v[4], u.slope};
            break;
        }
        ++s.summaries;
    }
}

// Any of these records ends the load cases, so the open case is closed first, whichever tag
// arrives. The flag set here later tells Note_What_Is_Missing that the file got this far.
void Special_Record(Plot_State& s, const Plot_Record& rec) {
    const Unit_Names& u = s.r.units;
    Close_Case(s);
    s.case_number = 0;
    s.special_records_seen = true;
    if (rec.tag == "14") {
        const F layout[] = {F::I5};
        double v[1];
        Read_Plot_Fields(rec.fields, layout, 1, v);
        s.r.stiffness_computed = true;
        s.stiffness_rows.expected = As_Count(v[0]);
        Table& t = s.r.stiffness;
        Column_Index(t, "head_shear", u.shear);
        Column_Index(t, "head_moment", u.moment);
        // Compound units are put together for unit codes 1 and 2 alone; for other codes the
        // heading stays without a unit. Force in kN and deflection in m give kN/m.
        const std::string per_length = u.code == 1 || u.code == 2 ? u.force + "/" + u.deflection : "";
        const std::string per_radian = u.code == 1 || u.code == 2 ? u.force + "/rad" : "";
        const std::string moment_per_length = u.code == 1 || u.code == 2 ? u.moment + "/" + u.deflection : "";
        Column_Index(t, "k22", per_length);
        Column_Index(t, "k23", per_radian);
        Column_Index(t, "k32", moment_per_length);
        Column_Index(t, "k33", u.rotational_stiffness);
        Column_Index(t, "head_deflection", u.deflection);
        Column_Index(t, "head_rotation", u.slope);
    } else if (rec.tag == "15" && s.r.stiffness_computed) {
        const F layout[] = {F::E15, F::E15, F::E15, F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[8];
        Read_Plot_Fields(rec.fields, layout, 8, v);
        Add_Row(s.r.stiffness, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
        ++s.stiffness_rows.found;
    } else if (rec.tag == "16") {
        // The record of a pushover that did not run holds zeros only.
        if (!Contains(rec.label, "pinned")) return;
        const F layout[] = {F::I5, F::I5, F::I5};
        double v[3];
        Read_Plot_Fields(rec.fields, layout, 3, v);
        Pushover& p = s.r.pushover;
        // Set once the label check has passed. Record 17 depends on it, so the points of a
        // pushover that did not run are ignored.
        p.computed = true;
        p.pinned_steps = As_Count(v[0]);
        p.fixed_steps = As_Count(v[1]);
        const int fixity = As_Count(v[2]);
        // The third field says which head conditions were run: 0 expects the pinned steps, 1 the
        // fixed ones, anything else both. With 20 pinned and 15 fixed steps and a 2, 35 rows are
        // expected.
        s.pushover_rows.expected = fixity == 0 ? p.pinned_steps : fixity == 1 ? p.fixed_steps
                                                                               : p.pinned_steps + p.fixed_steps;
        Column_Index(p.points, "step", "");
        Column_Index(p.points, "head", "", true);
        Column_Index(p.points, "head_deflection", u.deflection);
        Column_Index(p.points, "head_moment", u.moment);
        Column_Index(p.points, "max_moment", u.moment);
        Column_Index(p.points, "max_shear", u.shear);
        Column_Index(p.points, "max_moment_depth", u.depth);
        Column_Index(p.points, "max_shear_depth", u.depth);
    } else if (rec.tag == "17" && s.r.pushover.computed) {
        const F layout[] = {F::I5, F::I5, F::E15, F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[8];
        Read_Plot_Fields(rec.fields, layout, 8, v);
        Table& t = s.r.pushover.points;
        // Columns are filled by position, in the order set up by record 16. Add_Row does not fit
        // here because the head column holds text.
        t.columns[0].numbers.push_back(v[0]);
        const int head = As_Count(v[1]);
        t.columns[1].texts.push_back(head == 4 ? "pinned" : head == 5 ? "fixed" : "");
        for (std::size_t i = 2; i < 8; ++i) t.columns[i].numbers.push_back(v[i]);
        ++s.pushover_rows.found;
    } else if (rec.tag == "17a") {
        const F layout[] = {F::I5, F::E15, F::E15, F::E15};
        double v[4];
        Read_Plot_Fields(rec.fields, layout, 4, v);
        Buckling& b = s.r.buckling;
        b.computed = true;
        b.capacity = {v[1], u.force};
        b.fit_a = v[2];
        b.fit_b = v[3];
        s.buckling_rows.expected = As_Count(v[0]);
        Column_Index(b.points, "axial_thrust", u.force);
        Column_Index(b.points, "head_deflection", u.deflection);
        Column_Index(b.points, "max_moment", u.moment);
        Column_Index(b.points, "max_shear", u.shear);
    } else if (rec.tag == "18" && s.r.buckling.computed && !Contains(rec.label, "Number of buckling")) {
        // The record that announces the number of buckling points shares tag 18 and is turned away
        // by its label, so it does not count as a point.
        const F layout[] = {F::E15, F::E15, F::E15, F::E15};
        double v[4];
        Read_Plot_Fields(rec.fields, layout, 4, v);
        Add_Row(s.r.buckling.points, {v[0], v[1], v[2], v[3]});
        ++s.buckling_rows.found;
    }
}

}  // namespace korva_results
