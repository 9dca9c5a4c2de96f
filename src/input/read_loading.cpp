#include <cmath>
#include <algorithm>
#include <string>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input/input_sections.h"

namespace korva {

namespace {

bool Is_US_Units() { return run_options.IUNITS == 1; }

bool Valid_Head_Condition(int type) { return type >= 1 && type <= 5; }

void Report_Head_Condition(int c, int type) {
    Raise_Input_Error(Msg::head_condition_unknown, {{"case", Format_I0(c)}, {"code", Format_I0(type)}});
}

// The point lines of distributed-load profile `profile`; US depths are given
// in feet and stored in inches at once.
bool Read_Dist_Load_Profile(int profile) {
    Distributed_Load_Profiles& d = distributed_load_profiles;
    int count = 0;
    if (!Read_Input_Count(count, "points of the distributed load profile")) return false;
    if (count > kMaxDistLoadPoints) {
        Report_Count_Beyond_Capacity("distributed load points", count, kMaxDistLoadPoints);
        return false;
    }
    d.i_NumDistLoadPoints(profile) = count;
    if (count < 1) {
        if (profile == 0) {
            // The one profile for all cases: no profile holds a load.
            d.XDistLoad.fill(0.0);
            d.DistLoad.fill(0.0);
        } else {
            for (int j = 1; j <= 2; ++j) {
                d.XDistLoad(j, profile) = 0.0;
                d.DistLoad(j, profile) = 0.0;
            }
        }
        return true;
    }
    for (int j = 1; j <= count; ++j) {
        int point = 0;
        if (!Read_Input_Values(
                {Int_Target(point), Real_Target(d.XDistLoad(j, profile)), Real_Target(d.DistLoad(j, profile))}))
            return false;
        Input_Line_Positions& at = input_line_positions;
        if (at.i_DeepestDistLoadLine == 0 || d.XDistLoad(j, profile) > at.DeepestDistLoad) {
            at.DeepestDistLoad = d.XDistLoad(j, profile);
            at.i_DeepestDistLoadLine = Current_Input_Line();
        }
    }
    if (Is_US_Units())
        for (int j = 1; j <= count; ++j) d.XDistLoad(j, profile) *= 12.0;
    return true;
}

bool Read_Soil_Movement_Profile(int profile) {
    Soil_Movement_Data& m = soil_movement_data;
    int count = 0;
    if (!Read_Input_Count(count, "points of the soil movement profile")) return false;
    // A count beyond the table is not kept, so no later run meets it.
    if (count <= kMaxSoilMovementPoints) m.i_NumSoilMovementPoints(profile) = count;
    if (count < 2 || count > kMaxSoilMovementPoints) {
        Write_Message(Msg::soil_movement_count, {{"count", Format_I0(count)}});
        Report_Message_Error(Msg::soil_movement_count);
        return false;
    }
    for (int j = 1; j <= count; ++j) {
        int point = 0;
        if (!Read_Input_Values(
                {Int_Target(point), Real_Target(m.XSoilMovement(j, profile)), Real_Target(m.SoilMovement(j, profile))}))
            return false;
        Input_Line_Positions& at = input_line_positions;
        if (at.i_DeepestSoilMovementLine == 0 || m.XSoilMovement(j, profile) > at.DeepestSoilMovement) {
            at.DeepestSoilMovement = m.XSoilMovement(j, profile);
            at.i_DeepestSoilMovementLine = Current_Input_Line();
        }
    }
    // SI movements are given in millimetres and kept in metres.
    if (run_options.IUNITS == 2)
        for (int j = 1; j <= count; ++j) m.SoilMovement(j, profile) /= 1000.0;
    return true;
}

constexpr int kShearAndRotationalStiffness = 3;

// A rotational stiffness of zero restrains nothing: the head is free, as
// under condition 1 with no moment. A fixed head (condition 2, slope 0) is
// the likelier intent, or a stiffness left out.
void Warn_Of_Free_Head(int i, const std::string& line) {
    Warn_Of_Input_Lines(Msg::free_head_condition, {{"case", Format_I0(i)}}, {{Current_Input_Line(), line}});
}

// No pile head turns by more than this (about 6 degrees) under a lateral
// load the pile survives: a larger slope is another head value, most often
// the rotational stiffness of condition 3 given under condition 2 or 5.
constexpr double kLargestHeadSlope = 0.1;

void Warn_Of_Slope_Beyond_Any_Head(int i, int type, double slope, const std::string& line) {
    const std::string condition = type == 2 ? "2 (shear and slope)" : "5 (deflection and slope)";
    Warn_Of_Input_Lines(Msg::slope_beyond_any_head,
                        {{"case", Format_I0(i)},
                         {"condition", condition},
                         {"slope", Trim(Report_ES(slope, 14, 4))},
                         {"largest", Trim(Report_F(kLargestHeadSlope, 8, 1))},
                         {"question", type == 2 ? "?" : ", or a deflection with it?"}},
                        {{Current_Input_Line(), line}});
}

// The texts of the case lines read so far, for a case that repeats one.
std::string& Case_Line_Text(int i) {
    static std::string texts[kMaxLoadCases + 1];
    return texts[i];
}

// A case that repeats an earlier one value for value (its number aside)
// gives the same results twice: most often a line copied for a new case and
// not changed. Cases with profiles of their own (distributed loads or soil
// movements for each case) differ by their profiles.
void Warn_Of_Repeated_Case(const Load_Cases& c, int i) {
    if (option_flags.b_DistLoadAll || option_flags.b_SoilMovementAll) return;
    for (int k = 1; k < i; ++k) {
        if (c.i_LoadType(k) != c.i_LoadType(i) || c.Load1(k) != c.Load1(i) || c.Load2(k) != c.Load2(i) ||
            c.AxialLoad(k) != c.AxialLoad(i) || c.b_LengthStudy(k) != c.b_LengthStudy(i))
            continue;
        Warn_Of_Input_Lines(Msg::repeated_load_case, {{"case", Format_I0(i)}, {"earlier", Format_I0(k)}},
                            {{input_line_positions.i_LoadCaseLine(i), Case_Line_Text(i)},
                             {input_line_positions.i_LoadCaseLine(k), Case_Line_Text(k)}});
        return;
    }
}

}  // namespace

void Read_Loading() {
    Load_Cases& c = load_cases;
    Write_Message(Msg::reading_loading, {}, Message_Files::Runtime);
    int n = 0;
    if (!Read_Input_Count(n, "load cases")) return;
    if (n > kMaxLoadCases) {
        Report_Count_Beyond_Capacity("load cases", n, kMaxLoadCases);
        return;
    }
    c.i_Number_of_Load_Cases = n;
    for (int i = 1; i <= n; ++i) {
        // Read into a copy, so that a refused line leaves no half-checked
        // case behind; values a slash leaves out keep what the slot held.
        int case_number = 0;
        int length_study = c.b_LengthStudy(i) ? 0 : 1;
        int type = c.i_LoadType(i);
        double load1 = c.Load1(i);
        double load2 = c.Load2(i);
        double axial = c.AxialLoad(i);
        bool accepted = Read_Input_Values({Int_Target(case_number), Int_Target(type), Real_Target(load1),
                                           Real_Target(load2), Real_Target(axial), Int_Target(length_study)},
                                          "the six values of load case " + Format_I0(i) +
                                              ": case number, pile-head condition (1 to 5), its two head values, "
                                              "axial load and length-study code");
        if (accepted) input_line_positions.i_LoadCaseLine(i) = Current_Input_Line();
        // The condition selects the head boundary equations and the report
        // labels by index, so a code outside 1..5 must never get through.
        if (accepted && !Valid_Head_Condition(type)) {
            Report_Head_Condition(i, type);
            accepted = false;
        }
        if (!accepted) {
            c.i_Number_of_Load_Cases = i - 1;
            return;
        }
        // A head restraint with a negative stiffness turns the head against
        // the load: no structure does that, and the moments change sign.
        if (type == kShearAndRotationalStiffness && load2 < 0.0) {
            Raise_Input_Error(Msg::negative_rotational_stiffness,
                              {{"case", Format_I0(i)}, {"stiffness", Trim(Report_ES(load2, 14, 4))}});
            c.i_Number_of_Load_Cases = i - 1;
            return;
        }
        c.i_LoadType(i) = type;
        c.Load1(i) = load1;
        c.Load2(i) = load2;
        c.AxialLoad(i) = axial;
        // The value 1 asks for no study; every other value asks for one.
        c.b_LengthStudy(i) = length_study != 1;
        Case_Line_Text(i) = input_line_positions.CurrentLine;
        if (type == kShearAndRotationalStiffness && load2 == 0.0) Warn_Of_Free_Head(i, Case_Line_Text(i));
        if ((type == 2 || type == 5) && std::fabs(load2) > kLargestHeadSlope)
            Warn_Of_Slope_Beyond_Any_Head(i, type, load2, Case_Line_Text(i));
        Warn_Of_Repeated_Case(c, i);
    }
    if (option_flags.b_DistLoadOne && !Read_Dist_Load_Profile(0)) return;
    if (option_flags.b_DistLoadAll) {
        for (int i = 1; i <= n; ++i) {
            // A profile that cannot be read after the first: most often one
            // profile meant for every case, where ONE reads it once.
            std::string_view value;
            const int option_line = i >= 2 ? Option_Keyword_Line("UseDistributedLoading", value) : 0;
            if (option_line > 0)
                Name_Cause("data_option", option_line,
                           Message_Text(Msg::distributed_load_for_each_case,
                                        {{"count", Format_I0(n)}, {"case", Format_I0(i)}}));
            const bool read = Read_Dist_Load_Profile(i);
            Forget_Cause_Input_Lines();
            if (!read) return;
        }
    }
}

void Read_Soil_Movements() {
    if (option_flags.b_SoilMovementOne) {
        Write_Message(Msg::reading_soil_movements, {}, Message_Files::Runtime);
        if (!Read_Soil_Movement_Profile(0)) return;
    }
    if (option_flags.b_SoilMovementAll) {
        Write_Message(Msg::reading_soil_movement_profiles, {}, Message_Files::Runtime);
        const int cases = std::min(load_cases.i_Number_of_Load_Cases, kMaxLoadCases);
        for (int i = 1; i <= cases; ++i)
            if (!Read_Soil_Movement_Profile(i)) return;
    }
}

// The axial thrust sections reuse the case count: after LOADING, a longer
// thrust list makes cases of slots that no LOADING line filled.
void Check_Load_Case_Conditions() {
    const int n = std::min(load_cases.i_Number_of_Load_Cases, kMaxLoadCases);
    for (int c = 1; c <= n; ++c) {
        if (Valid_Head_Condition(load_cases.i_LoadType(c))) continue;
        Name_Input_Record_Line(input_line_positions.i_LoadCaseLine(c));
        Report_Head_Condition(c, load_cases.i_LoadType(c));
        return;
    }
}

}  // namespace korva
