// The load cases ("Line 9" to "Line 13": nodes, pile-length study,
// summary) and the analyses after them ("Line 14" to "Line 18": stiffness
// matrix, pushover, buckling).
#include "results/reading/plot_reading.h"
#include "results/reading/results_reading.h"
#include "results/text/text_fields.h"

namespace korva_results {

using F = Field;

// More nodes than a pile ever has are taken as a damaged count: the
// columns then grow as the records come.
constexpr int kMostNodesReserved = 100000;

// Ends the open case: checks its node rows, and its pile-length study if one is open, against the
// announced counts. A case that did not converge is held to 0 nodes even when the count per case
// is unknown, so rows under it are noted as a surplus. The case number is left as it is: a caller
// that opens no new case must set it to 0, or the next call checks the same case again.
void Close_Case(Plot_State& s) {
    if (s.case_number == 0) return;
    const Load_Case& c = Case_Numbered(s.r, s.case_number);
    // A case without a solution has no node records.
    if (s.nodes_per_case != kNoCount || !c.converged) {
        Announced nodes{c.converged ? s.nodes_per_case : 0, static_cast<int>(Row_Count(c.nodes))};
        Note_Short(s, nodes, "nodes of load case " + std::to_string(c.number));
    }
    if (s.study_index >= 0)
        Note_Short(s, s.study_rows, "pile-length study rows of load case " + std::to_string(c.number));
    s.study_index = -1;
    s.study_rows = {};
}

// Reads one record of the load cases. The branches depend on what earlier records left in the
// state: "9" gives the node count for the cases after it, "9a" opens a case, "10" and "11a" or
// "11b" need an open case, and "12" needs an open study. A record whose opener is not there goes
// to Note_Orphan, and that test comes before the reading, which can then index without checking.
void Case_Record(Plot_State& s, const Plot_Record& rec) {
    const Unit_Names& u = s.r.units;
    if (rec.tag == "9") {
        const F layout[] = {F::I5, F::I5, F::I5};
        double v[3];
        Read_Plot_Fields(rec.fields, layout, 3, v);
        s.cases.expected = Count_Field(s, v[0], "number of load cases (record Line 9)");
        s.nodes_per_case = Count_Field(s, v[1], "number of nodes (record Line 9)");
    } else if (rec.tag == "9a") {
        // The old case is closed while case_number still names it.
        Close_Case(s);
        const F layout[] = {F::I5, F::I5};
        double v[2];
        Read_Plot_Fields(rec.fields, layout, 2, v);
        s.case_number = Count_Field(s, v[0], "load case number (record Line 9a)");
        if (s.case_number <= 0) {
            // Its nodes then belong to no case, and the cases after it
            // cannot be told in order either.
            s.case_number = 0;
            // last_case_number keeps its old value here, so after case 1 and an unreadable number,
            // case 3 is noted as following case 1.
            s.cases_in_order = false;
            return;
        }
        // The engine writes the cases in order, each once: a case out of
        // that order means a record lost or doubled, and whatever follows
        // by position (the summaries) is no longer sure of its case.
        if (s.case_number != s.last_case_number + 1 ||
            (s.cases.expected != kNoCount && s.case_number > s.cases.expected)) {
            s.r.missing.push_back(
                "load case " + std::to_string(s.case_number) + ": its record follows " +
                (s.last_case_number == 0 ? std::string("none") : "that of case " + std::to_string(s.last_case_number)) +
                " in the plot-data file");
            s.cases_in_order = false;
        }
        // Taken even from a case out of order, so that one gap gives one note: in 1, 3, 4 only
        // case 3 is named.
        s.last_case_number = s.case_number;
        Load_Case& c = Case_Numbered(s.r, s.case_number);
        // Kept as an index so that each node record reaches its case without a search by number.
        s.case_index = static_cast<std::size_t>(&c - s.r.cases.data());
        c.reached = true;
        const int completion = As_Count(v[1]);
        if (completion != 0 && completion != 1)
            s.r.missing.push_back("completion code of load case " + std::to_string(s.case_number) +
                                  " (record Line 9a): not 0 or 1 in the plot-data file");
        // Any code but 1, an unreadable one included, counts as not converged, and Close_Case then
        // expects no nodes.
        c.converged = completion == 1;
        // A second record of the same case starts its node table again, and the rows read before
        // are dropped.
        c.nodes = Empty_Node_Table(u);
        // Room for the nodes the file announces, so that the columns of a
        // large run do not grow by copies.
        if (c.converged && s.nodes_per_case > 0 && s.nodes_per_case <= kMostNodesReserved)
            for (Column& column : c.nodes.columns) column.numbers.reserve(static_cast<std::size_t>(s.nodes_per_case));
        ++s.cases.found;
    } else if (rec.tag == "10" && s.case_number == 0) {
        Note_Orphan(s, rec);
    } else if (rec.tag == "10") {
        const F layout[] = {F::E15, F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[6];
        Read_Plot_Fields(rec.fields, layout, 6, v);
        Table& t = s.r.cases[s.case_index].nodes;
        // The fields read hold no node number, so it comes from the row's place: the first row is
        // node 1.
        const double node = static_cast<double>(Row_Count(t) + 1);
        // node, depth, deflection, slope, moment, shear, soil_reaction,
        // soil_spring, bending_stiffness, total_stress, distributed_load
        Add_Row(t, {node, Report_Depth(s, v[0]), v[1], kNone, v[2], v[3], v[4], kNone, v[5], kNone, kNone});
    } else if (rec.tag == "11a" || rec.tag == "11b") {
        if (s.case_number == 0) return Note_Orphan(s, rec);
        const F layout[] = {F::I5};
        double v[1];
        Read_Plot_Fields(rec.fields, layout, 1, v);
        Length_Study study;
        study.case_number = s.case_number;
        Column_Index(study.rows, "pile_length", u.depth);
        Column_Index(study.rows, "head_deflection", u.deflection);
        Column_Index(study.rows, "max_moment", u.moment);
        Column_Index(study.rows, "max_shear", u.shear);
        s.r.length_study.push_back(std::move(study));
        // Set after the push, and as an index, because length_study may move its elements when it
        // grows.
        s.study_index = static_cast<int>(s.r.length_study.size()) - 1;
        s.study_rows = {Count_Field(s, v[0],
                                    "number of pile-length study rows (record Line " + std::string(rec.tag) + ")"),
                        0};
    } else if (rec.tag == "12" && s.study_index < 0) {
        Note_Orphan(s, rec);
    } else if (rec.tag == "12") {
        const F layout[] = {F::E15, F::E15, F::E15, F::E15};
        double v[4];
        Read_Plot_Fields(rec.fields, layout, 4, v);
        Add_Row(s.r.length_study[static_cast<std::size_t>(s.study_index)].rows,
                {Report_Depth(s, v[0]), v[1], v[2], v[3]});
        ++s.study_rows.found;
    } else if (rec.tag == "13") {
        Close_Case(s);
        // Without this, a second summary record would check the last case again and repeat its
        // notes. It also makes a node record that comes after the summaries an orphan.
        s.case_number = 0;
        const F layout[] = {F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[5];
        Read_Plot_Fields(rec.fields, layout, 5, v);
        // One record per converged case, in case order: given to the cases
        // once all are read (Read_Plot_Data).
        Case_Summary summary;
        summary.head_shear.value = v[0];
        summary.head_deflection.value = v[1];
        summary.max_moment.value = v[2];
        summary.max_shear.value = v[3];
        summary.head_rotation.value = v[4];
        // Added even when fields were unreadable (they hold NaN), so the records after it keep
        // their place in the order.
        s.summary_records.push_back(summary);
    }
}

// Reads one record of the analyses that follow the cases. Each call first closes the open case,
// which matters when no summary record did so; from then on case_number is 0 and Close_Case
// returns at once. The computed flags double as the sign that a block was opened: rows of "15",
// "17" and "18" without it are orphans.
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
        s.stiffness_rows.expected = Count_Field(s, v[0], "number of stiffness matrix rows (record Line 14)");
        Table& t = s.r.stiffness;
        Column_Index(t, "head_shear", u.shear);
        Column_Index(t, "head_moment", u.moment);
        // Units are composed only for unit codes 1 and 2; for any other code these three columns
        // get an empty unit.
        const std::string per_length = u.code == 1 || u.code == 2 ? u.force + "/" + u.deflection : "";
        const std::string per_radian = u.code == 1 || u.code == 2 ? u.force + "/rad" : "";
        const std::string moment_per_length = u.code == 1 || u.code == 2 ? u.moment + "/" + u.deflection : "";
        Column_Index(t, "k22", per_length);
        Column_Index(t, "k23", per_radian);
        Column_Index(t, "k32", moment_per_length);
        Column_Index(t, "k33", u.rotational_stiffness);
        Column_Index(t, "head_deflection", u.deflection);
        Column_Index(t, "head_rotation", u.slope);
    } else if (rec.tag == "15" && !s.r.stiffness_computed) {
        Note_Orphan(s, rec);
    } else if (rec.tag == "15") {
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
        p.computed = true;
        p.pinned_steps = Count_Field(s, v[0], "number of pinned-head pushover steps (record Line 16)");
        p.fixed_steps = Count_Field(s, v[1], "number of fixed-head pushover steps (record Line 16)");
        const int fixity = Count_Field(s, v[2], "pushover head condition (record Line 16)");
        // An unreadable count cannot enter the sum. With 10 pinned and 12 fixed steps, condition 0
        // expects 10 rows, 1 expects 12, and any other value expects 22.
        if (p.pinned_steps == kNoCount || p.fixed_steps == kNoCount || fixity == kNoCount)
            s.pushover_rows.expected = kNoCount;
        else
            s.pushover_rows.expected = fixity == 0   ? p.pinned_steps
                                       : fixity == 1 ? p.fixed_steps
                                                     : p.pinned_steps + p.fixed_steps;
        Column_Index(p.points, "step", "");
        Column_Index(p.points, "head", "", true);
        Column_Index(p.points, "head_deflection", u.deflection);
        Column_Index(p.points, "head_moment", u.moment);
        Column_Index(p.points, "max_moment", u.moment);
        Column_Index(p.points, "max_shear", u.shear);
        Column_Index(p.points, "max_moment_depth", u.depth);
        Column_Index(p.points, "max_shear_depth", u.depth);
    } else if (rec.tag == "17" && !s.r.pushover.computed) {
        Note_Orphan(s, rec);
    } else if (rec.tag == "17") {
        const F layout[] = {F::I5, F::I5, F::E15, F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[8];
        Read_Plot_Fields(rec.fields, layout, 8, v);
        Table& t = s.r.pushover.points;
        // Filled column by column because the second one holds text. Each column gets one entry
        // per record, an empty text for an unknown head code, so the rows stay aligned.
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
        s.buckling_rows.expected = Count_Field(s, v[0], "number of buckling points (record Line 17a)");
        Column_Index(b.points, "axial_thrust", u.force);
        Column_Index(b.points, "head_deflection", u.deflection);
        Column_Index(b.points, "max_moment", u.moment);
        Column_Index(b.points, "max_shear", u.shear);
    } else if (rec.tag == "18" && !Contains(rec.label, "Number of buckling") && !s.r.buckling.computed) {
        Note_Orphan(s, rec);
    } else if (rec.tag == "18" && !Contains(rec.label, "Number of buckling")) {
        const F layout[] = {F::E15, F::E15, F::E15, F::E15};
        double v[4];
        Read_Plot_Fields(rec.fields, layout, 4, v);
        Add_Row(s.r.buckling.points, {v[0], v[1], v[2], v[3]});
        ++s.buckling_rows.found;
    }
}

}  // namespace korva_results
