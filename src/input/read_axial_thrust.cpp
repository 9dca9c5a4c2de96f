// The two axial thrust sections of a bending-properties run and the thrust
// list of the moment-EI tables built after "END".
#include <algorithm>

#include "output/messages.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input/input_sections.h"
#include "records/section_records.h"

namespace korva {

namespace {

// Steps shared by both sections once the count is known.
void Read_Thrust_Values(int n) {
    Load_Cases& c = load_cases;
    if (n < 1) {
        c.i_Number_of_Load_Cases = 1;
        return;
    }
    Write_Message(Msg::reading_axial_thrusts, {}, Message_Files::Runtime);
    for (int i = 1; i <= n; ++i) {
        int thrust_number = 0;
        if (!Read_Input_Values({Int_Target(thrust_number), Real_Target(c.AxialLoad(i))})) return;
    }
    std::sort(c.AxialLoad.v.begin(), c.AxialLoad.v.begin() + n);
}

bool Read_Thrust_Count(int& n) {
    if (!Read_Input_Count(n, "axial thrust loads")) return false;
    if (n > kMaxThrusts) {
        Report_Count_Beyond_Capacity("axial thrust loads", n, kMaxThrusts);
        return false;
    }
    load_cases.i_Number_of_Load_Cases = n;
    return true;
}

// Ascending, exact duplicates removed; returns the number kept.
int Sort_Unique_Thrusts(int n) {
    Array1<double, kMaxThrusts>& t = nonlinear_ei_tables.MEI_Thrust;
    std::sort(t.v.begin(), t.v.begin() + n);
    int kept = 1;
    for (int i = 2; i <= n; ++i) {
        bool seen = false;
        for (int j = 1; j <= kept; ++j) seen = seen || t(j) == t(i);
        if (!seen) t(++kept) = t(i);
    }
    for (int i = kept + 1; i <= n; ++i) t(i) = 0.0;
    return kept;
}

}  // namespace

void Read_Axial_Thrust_Loads() {
    nonlinear_ei_tables.MEI_Thrust.fill(0.0);
    // This section names no input mode; the one a fresh process starts with
    // is taken, so that a mode left by an earlier AXIAL THRUST LOADING (of
    // this file or of an earlier run) cannot change how these thrusts are
    // scaled.
    run_options.i_ThrustInputMode = 0;
    int n = 0;
    if (!Read_Thrust_Count(n)) return;
    Read_Thrust_Values(n);
}

void Read_Axial_Thrust_Loading() {
    nonlinear_ei_tables.MEI_Thrust.fill(0.0);
    if (!Read_Input_Values({Int_Target(run_options.i_ThrustInputMode)})) return;
    int n = 0;
    if (!Read_Thrust_Count(n)) return;
    if (run_options.i_ThrustInputMode == 0 || run_options.i_ThrustInputMode == 2) {
        // Three values that this system does not use.
        for (int i = 1; i <= 3; ++i) {
            double unused = 0.0;
            if (!Read_Input_Values({Real_Target(unused)})) return;
        }
    }
    Read_Thrust_Values(n);
}

void Build_Axial_Thrust_List() {
    Nonlinear_EI_Tables& tables = nonlinear_ei_tables;
    if (option_flags.ComputeInteraction) return;
    if (section_node_map.i_Number_of_Sections < 1) return;
    const bool us_units = run_options.IUNITS == 1;
    tables.MEI_Thrust.fill(0.0);
    int n = 0;
    if (!option_flags.UseLRFD) {
        n = load_cases.i_Number_of_Load_Cases;
        // Thrusts of an EI-only run in mode 1 or less are ratios, kept as given.
        const bool keep_as_given = run_options.i_Analysis_Type == 2 && run_options.i_ThrustInputMode <= 1;
        for (int i = 1; i <= std::min(n, kMaxThrusts); ++i)
            tables.MEI_Thrust(i) = us_units && !keep_as_given ? load_cases.AxialLoad(i) / 1000.0
                                                              : load_cases.AxialLoad(i);
    } else {
        n = lrfd_input.i_NumLRFDLoads;
        for (int i = 1; i <= std::min(n, kMaxThrusts); ++i)
            tables.MEI_Thrust(i) = us_units ? lrfd_input.LRFDAxialForce(i) / 1000.0 : lrfd_input.LRFDAxialForce(i);
    }
    n = std::min(n, kMaxThrusts);
    tables.i_MEI_Num_Thrusts = n;
    if (n >= 1) tables.i_MEI_Num_Thrusts = Sort_Unique_Thrusts(n);
}

}  // namespace korva
