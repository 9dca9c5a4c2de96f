#pragma once
// Records of the run as a whole: the error word and run scalars, the names
// file, the warning registry and the four files of a run.
#include <string>

#include "common/array.h"
#include "common/text_file.h"

namespace korva {

struct Run_State {
    int i_ErrorNumber = 0;
    int i_NumCases = 0;
    int i_CurrentCase = 0;
    int i_Current_Section = 0;
    int i_DistLoadProfile = 0;
    int i_KMatrixCase = 0;
    bool b_KMatrixRun = false;
    bool b_UnitsConverted = false;
    int i_NodeOfMaxMomentImbalance = 0;
    int i_NodeOfMaxForceImbalance = 0;
    int i_PrestressVariant = 0;
    bool b_PrestressLossReported = false;
    // Cases of the run that converged; decides the normal or -500 ending.
    int i_NumConvergedCases = 0;
    // Lines of the input data file that the next input error names after its
    // first, when values on several lines clash (the line where the fix is
    // likeliest comes first, through the record line); taken by that error.
    Array1<int, 3> i_FurtherInputLine;
    int i_NumFurtherInputLines = 0;
    // The lines that hold the likely cause of the next error, with what on
    // each makes it the cause (Name_Cause_Input_Line); taken by that error.
    Array1<int, 3> i_CauseInputLine;
    int i_NumCauseInputLines = 0;
    std::string CauseTexts;  // one text per cause line, each ended by '\n'
    // Clock readings of the run (seconds).
    double StartTime = 0.0;
    double SectionEndTime = 0.0;
};
extern Run_State run_state;

struct Names_File_Data {
    std::string DecimalMode;    // "COMMA" or "POINT"
    std::string VersionText;    // 11 characters
    std::string InputFileName;  // names without trailing blanks
    std::string ReportFileName;
    std::string PlotFileName;
    std::string RuntimeFileName;
    // The run's identity, which closes each of its three outputs: the fifth
    // line of the names file when the host gives one, else made at opening.
    std::string RunIdentity;
};
extern Names_File_Data names_file_data;

inline constexpr int kMaxWarningCode = 10000;

// Where a warning arose, as far as the raiser knows it; zero (or no depth)
// where it does not. Small and plain, so that a raiser in a load case can pass
// it on every registration at no cost.
struct Warning_Place {
    int i_Case = 0;     // load case or LRFD combination
    int i_Section = 0;  // pile section
    int i_Layer = 0;    // soil layer
    int i_Node = 0;     // node of the pile
    bool b_HasDepth = false;
    double Depth = 0.0;  // below the pile head, in computing units
    int i_Line = 0;      // line of the input data file
};

// What makes two registrations of a code one warning: the same input line,
// load case, pile section and soil layer. The node, depth and iteration are
// not of it: a criterion that warns at every node of a layer in every pass
// warns of one thing.
struct Warning_Counted_Place {
    int i_Code = 0;
    int i_Case = 0;
    int i_Section = 0;
    int i_Layer = 0;
    int i_Line = 0;
};
inline constexpr int kMaxCountedWarningPlaces = 256;

struct Warning_Registry {
    // Registrations at distinct places (Warning_Counted_Place) of each code.
    Array1<int, kMaxWarningCode> i_WarningCount;
    int i_NumWarningCodes = 0;
    // Where each counted code was raised first since its counter was last
    // cleared; written when its counter leaves zero, read only while it is
    // above zero.
    Array1<Warning_Place, kMaxWarningCode> FirstPlace;
    // A node on a layer boundary is warned of once a run on the load cases'
    // grid and once on the grids of the pile-length study, whichever comes
    // first.
    bool b_BoundaryNodeWarned = false;
    bool b_StudyBoundaryNodeWarned = false;
    // The places counted so far; once full, every registration counts.
    Array1<Warning_Counted_Place, kMaxCountedWarningPlaces> CountedPlaces;
    int i_NumCountedPlaces = 0;
};
extern Warning_Registry warning_registry;

struct Run_Files {
    Text_File Input_File;
    Text_File Report_File;
    Text_File Plot_File;
    Text_File Runtime_File;
};
extern Run_Files run_files;

inline constexpr int kInterfaceVersion = 10004;
inline constexpr const char* kVersionText = "2018-10.004";

}  // namespace korva
