#include <string>
#include <utility>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/cause_lines.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input/input_sections.h"

namespace korva {

namespace {

bool Read_LRFD_Group(int g) {
    LRFD_Input& l = lrfd_input;
    int group_number = 0;
    int count = 0;
    // The load type is read into a copy and stored only once it is checked.
    int type = l.i_LRFDLoadType(g);
    if (!Read_Input_Values({Int_Target(group_number), Int_Target(type), Real_Target(l.LRFDHorizForce(g)),
                            Real_Target(l.LRFDMoment(g)), Real_Target(l.LRFDAxialForce(g)), Int_Target(count)}))
        return false;
    input_line_positions.i_LRFDGroupLine(g) = Current_Input_Line();
    if (group_number != g) {
        Refuse_Input(Msg::lrfd_group_out_of_order, {{"given", Format_I0(group_number)}, {"expected", Format_I0(g)}});
        return false;
    }
    // The load type picks the group's factor in every combination by index.
    if (type < 1 || type > kLRFDLoadTypes) {
        Raise_Input_Error(Msg::lrfd_load_type_unknown, {{"load", Format_I0(g)}, {"type", Format_I0(type)}});
        return false;
    }
    l.i_LRFDLoadType(g) = type;
    // A count beyond the table is not kept, so no later run meets it.
    if (count <= kMaxLRFDDistPoints) l.i_NumLRFDDistPoints(g) = count;
    if (count == 0) return true;
    if (count < 2 || count > kMaxLRFDDistPoints) {
        Refuse_Input(Msg::lrfd_point_count, {{"group", Format_I0(g)}, {"count", Format_I0(count)}});
        return false;
    }
    int deepest = 0;  // the group's deepest point so far
    for (int j = 1; j <= count; ++j) {
        int point_number = 0;
        if (!Read_Input_Values(
                {Int_Target(point_number), Real_Target(l.XLRFDDist(j, g)), Real_Target(l.LRFDDist(j, g))}))
            return false;
        Input_Line_Positions& at = input_line_positions;
        if (at.i_DeepestLRFDLoadLine == 0 || l.XLRFDDist(j, g) > at.DeepestLRFDLoad) {
            at.DeepestLRFDLoad = l.XLRFDDist(j, g);
            at.i_DeepestLRFDLoadLine = Current_Input_Line();
        }
        if (j == 1) at.i_LRFDGroupFirstPointLine(g) = Current_Input_Line();
        if (deepest == 0 || l.XLRFDDist(j, g) > l.XLRFDDist(deepest, g)) {
            deepest = j;
            at.i_LRFDGroupDeepestPointLine(g) = Current_Input_Line();
        }
        if (point_number != j) {
            Refuse_Input(Msg::lrfd_point_out_of_order,
                         {{"group", Format_I0(g)}, {"given", Format_I0(point_number)}, {"expected", Format_I0(j)}});
            return false;
        }
    }
    return true;
}

}  // namespace

void Read_LRFD_Loads() {
    LRFD_Input& l = lrfd_input;
    Write_Message(Msg::reading_lrfd_loads, {}, Message_Files::Runtime);
    int n = 0;
    if (!Read_Input_Count(n, "LRFD loads")) return;
    if (n <= kMaxLRFDLoads) l.i_NumLRFDLoads = n;
    if (n < 1 || n > kMaxLRFDLoads) {
        Refuse_Input(Msg::lrfd_group_count, {{"count", Format_I0(n)}});
        return;
    }
    for (int g = 1; g <= n; ++g) {
        if (!Read_LRFD_Group(g)) {
            // Only the groups read whole stay in the count.
            l.i_NumLRFDLoads = g - 1;
            return;
        }
    }
}

namespace {

// Whether a text line holds two or more items, each a number.
bool Only_Numbers(const std::string& text) {
    int items = 0;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = text.find(' ', at);
        double value = 0.0;
        if (!Parse_Real_Item(text.substr(at, end == std::string::npos ? std::string::npos : end - at), value))
            return false;
        ++items;
        at = end;
    }
    return items >= 2;
}

}  // namespace

void Read_LRFD_Factors_And_Cases() {
    LRFD_Input& l = lrfd_input;
    Write_Message(Msg::reading_lrfd_factors, {}, Message_Files::Runtime);
    int n = 0;
    if (!Read_Input_Count(n, "LRFD load combinations")) return;
    if (n <= kMaxLRFDCombinations) l.i_NumLRFDCombinations = n;
    if (n < 1 || n > kMaxLRFDCombinations) {
        Refuse_Input(Msg::lrfd_combination_count, {{"count", Format_I0(n)}});
        return;
    }
    int name_line = 0;
    for (int c = 1; c <= n; ++c) {
        // A name of the combination before that reads as numbers only is
        // likely this combination's factor line, its own name line left out:
        // the error then comes on the next combination's line.
        if (c > 1 && Only_Numbers(l.LRFDCombinationName(c - 1).Text()))
            Name_Cause("left_out_line", name_line,
                       Message_Text(Msg::lrfd_name_line_left_out,
                                    {{"combination", Format_I0(c - 1)}, {"next", Format_I0(c)}}));
        int combination_number = 0;
        if (!Read_Input_Values({Int_Target(combination_number), Real_Target(l.LRFDLoadFactor(1, c)),
                                Real_Target(l.LRFDLoadFactor(2, c)), Real_Target(l.LRFDLoadFactor(3, c)),
                                Real_Target(l.LRFDLoadFactor(4, c)), Real_Target(l.LRFDLoadFactor(5, c)),
                                Real_Target(l.LRFDLoadFactor(6, c)), Real_Target(l.LRFDLoadFactor(7, c)),
                                Real_Target(l.LRFDLoadFactor(8, c)), Real_Target(l.LRFDLoadFactor(9, c)),
                                Real_Target(l.LRFDLoadFactor(10, c)), Real_Target(l.LRFDLoadFactor(11, c)),
                                Real_Target(l.LRFDLoadFactor(12, c)), Real_Target(l.LRFDLoadFactor(13, c)),
                                Real_Target(l.PhiMoment(c)), Real_Target(l.PhiShear(c))},
                               "the sixteen values of LRFD load combination " + Format_I0(c) +
                                   ": its number, the 13 load factors and the resistance factors for moment and "
                                   "shear"))
            return;
        Forget_Cause_Input_Lines();
        const int factor_line = Current_Input_Line();
        input_line_positions.i_LRFDCombinationLine(c) = factor_line;
        // A resistance factor is a fraction of the nominal capacity: above 1
        // every check would pass on a capacity larger than the pile has.
        // (0 or below takes 0.75, as the format says.)
        for (const auto& [phi, what] : {std::pair{l.PhiMoment(c), "moment"}, std::pair{l.PhiShear(c), "shear"}}) {
            if (phi <= 1.0) continue;
            Raise_Input_Error(Msg::lrfd_resistance_factor_above_one,
                              {{"what", what}, {"combination", Format_I0(c)}, {"factor", Trim(Report_ES(phi, 14, 4))}});
            return;
        }
        if (!Read_Input_Line(l.LRFDCombinationName(c).Text(), "the name of LRFD load combination " + Format_I0(c)))
            return;
        name_line = Current_Input_Line();
        if (l.PhiMoment(c) <= 0.0) l.PhiMoment(c) = 0.75;
        if (l.PhiShear(c) <= 0.0) l.PhiShear(c) = 0.75;
        double sum = 0.0;
        for (int t = 1; t <= kLRFDLoadTypes; ++t) sum += l.LRFDLoadFactor(t, c);
        // Reading goes on, so that every such combination is reported.
        if (sum <= 0.0) {
            Name_Input_Record_Line(factor_line);
            Refuse_Input(Msg::lrfd_factors_all_zero, {{"combination", Format_I0(c)}});
        }
    }
}

}  // namespace korva
