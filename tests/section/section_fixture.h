#pragma once
// Shared set-up of the section-mechanics tests: scratch report, plot-data
// and runtime-message files, fresh records and the unit code of the run, and
// small builders of pile sections in computing units (inches, pounds, psi in
// US customary runs).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/text_file.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"
#include "section/section.h"
#include "section/section_codes.h"
#include "section/section_driver_steps.h"
#include "records/section_records.h"
#include "support/run_fixture.h"

namespace korva_test {

inline constexpr double kPi = 3.141592653589793;

class Section_Test : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        using namespace korva;
        std::string pattern = (std::filesystem::temp_directory_path() / "korva-section-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << pattern << ": " << std::strerror(errno);
        dir = pattern;
        ASSERT_NO_FATAL_FAILURE(Open_Files("report.txt", "plot.txt", "messages.txt"));
        Reset_Records(1);
    }
    void TearDown() override {
        Close_Files();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Large tables are reset from a blank kept in static storage, not from a
    // temporary on the stack.
    template <class T>
    static void Reset(T& record) {
        static const T blank{};
        record = blank;
    }

    static void Reset_Records(int units) {
        using namespace korva;
        static const Pile_Section blank{};
        run_state.i_ErrorNumber = 0;
        run_state.i_Current_Section = 1;
        Reset(run_options);
        run_options.IUNITS = units;
        run_options.i_Analysis_Type = run_options.i_CodeConventional;
        Reset(option_flags);
        Reset(lrfd_factored_loads);
        section_node_map.i_Number_of_Sections = 1;
        for (int s = 1; s <= kMaxSections; ++s) pile_section(s) = blank;
        Reset(section_model_codes);
        Reset(section_outline);
        Reset(current_section_properties);
        Reset(section_bars);
        Reset(steel_components);
        Reset(slice_model);
        Reset(confinement_parameters);
        Reset(moment_curvature_tables);
        Reset(section_results_state);
        Reset(nonlinear_ei_tables);
        Set_Section_Model_Codes();
        names_file_data.DecimalMode = "POINT";
        Set_Unit_Labels(units == 1 || units == 2 ? units : 3);
        if (units == 1 || units == 2) Set_Section_Units();
    }

    // The engine writes to files it cannot open or write without a word (a
    // run checks them itself): here a file that did not open, a write that
    // failed or a file gone before it was read back is a failure that says
    // why, not an empty report.
    void Open_Files(const std::string& report, const std::string& plot, const std::string& messages) {
        using namespace korva;
        for (const auto& [file, name] : {std::pair<Text_File*, const std::string*>{&run_files.Report_File, &report},
                                         {&run_files.Plot_File, &plot},
                                         {&run_files.Runtime_File, &messages}}) {
            errno = 0;
            ASSERT_TRUE(Open_For_Writing(*file, (dir / *name).string()))
                << "cannot open " << (dir / *name) << " for writing: " << std::strerror(errno);
        }
    }
    void Close_Files() {
        using namespace korva;
        Flush_Report_Line();
        for (Text_File* file : {&run_files.Report_File, &run_files.Plot_File, &run_files.Runtime_File}) {
            const bool open = Is_Open(*file);
            errno = 0;
            if (!Close(*file) && open) ADD_FAILURE() << "writing " << file->name << " failed: " << std::strerror(errno);
        }
    }
    std::vector<std::string> Read_Back(const std::string& name) const {
        std::error_code error;
        if (!std::filesystem::is_regular_file(dir / name, error))
            ADD_FAILURE() << (dir / name) << " is gone before it was read back"
                          << (error ? ": " + error.message() : std::string());
        return Split_Lines(Read_File(dir / name));
    }
    std::vector<std::string> Report() {
        Close_Files();
        return Read_Back("report.txt");
    }
    std::vector<std::string> Plot() {
        Close_Files();
        return Read_Back("plot.txt");
    }

    static void Set_Thrusts(std::initializer_list<double> thrusts) {
        auto& nl = korva::nonlinear_ei_tables;
        int t = 0;
        for (double v : thrusts) nl.MEI_Thrust(++t) = v;
        nl.i_MEI_Num_Thrusts = t;
    }
};

inline bool Contains_Line(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l == text) return true;
    return false;
}

inline bool Contains_Text(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// A US customary drilled shaft (type 1) with n equal bars on a circle, from
// the cover to the bar surface; values in inches, psi, square inches.
inline void Make_Round_Shaft(korva::Pile_Section& ps, double d, int n, double bar_d, double bar_a, double cover) {
    ps.i_Section_Type = 1;
    ps.Section_Length = 480.0;
    ps.Section_Diameter = d;
    ps.Concrete_Fc = 4000.0;
    ps.Max_Aggregate_Size = 0.75;
    ps.Rebar_Fy = 60000.0;
    ps.Rebar_Elastic_Modulus = 29000000.0;
    ps.i_Num_Bars = n;
    ps.i_Bars_Per_Bundle = 1;
    ps.Uniform_Bar_Diameter = bar_d;
    ps.Uniform_Bar_Area = bar_a;
    ps.Concrete_Cover = cover;
    ps.b_Rebar_Circle = n > 0;
}

// A US customary rectangular pile (type 0) with bars at given positions.
inline void Make_Rectangle(korva::Pile_Section& ps, double depth, double width,
                           const std::vector<std::array<double, 4>>& bars /* d, A, x, y */) {
    ps.i_Section_Type = 0;
    ps.Section_Length = 480.0;
    ps.Section_Depth = depth;
    ps.Section_Width = width;
    ps.Section_Diameter = depth;
    ps.Concrete_Fc = 4000.0;
    ps.Max_Aggregate_Size = 0.75;
    ps.Rebar_Fy = 60000.0;
    ps.Rebar_Elastic_Modulus = 29000000.0;
    ps.Concrete_Cover = 2.0;
    ps.i_Num_Bars = static_cast<int>(bars.size());
    for (int i = 1; i <= ps.i_Num_Bars; ++i) {
        const auto& b = bars[static_cast<std::size_t>(i - 1)];
        ps.Bar_Layout.diameter(i) = b[0];
        ps.Bar_Layout.area(i) = b[1];
        ps.Bar_Layout.x(i) = b[2];
        ps.Bar_Layout.y(i) = b[3];
    }
}

// A US customary steel pipe pile (type 4).
inline void Make_Steel_Pipe(korva::Pile_Section& ps, double d, double t, double fy, double e) {
    ps.i_Section_Type = 4;
    ps.Section_Length = 480.0;
    ps.Section_Diameter = d;
    ps.Casing_Thickness = t;
    ps.Section_Steel_Fy = fy;
    ps.Section_Steel_E = e;
}

// Builders shared by the slice and section-sequence tests.

// Casing D = 36 in, wall 0.5 in, 10 bars inside it.
inline void Cased(korva::Pile_Section& ps) {
    Make_Round_Shaft(ps, 36.0, 10, 1.0, 0.79, 2.0);
    ps.i_Section_Type = 2;
    ps.Casing_Thickness = 0.5;
    ps.Section_Steel_Fy = 36000.0;
    ps.Section_Steel_E = 29000000.0;
}

inline void Cased_Pipe_Core(korva::Pile_Section& ps) {
    Cased(ps);
    ps.i_Section_Type = 3;
    ps.b_Core_Pipe = true;
    ps.i_Core_Type = 0;
    ps.b_Core_Filled = true;
    ps.Core_Outside_Diameter = 12.0;
    ps.Core_Thickness = 0.5;
    ps.Core_Steel_Fy = 50000.0;
    ps.Core_Steel_E = 29000000.0;
}

inline void Cased_H_Core(korva::Pile_Section& ps, int core_type) {
    Cased(ps);
    ps.i_Section_Type = 3;
    ps.i_Core_Type = core_type;
    ps.Section_Depth = 10.0;
    ps.Section_Width = 10.0;
    ps.Elastic_Properties.FlangeThickness(1) = 0.5;
    ps.Elastic_Properties.WebThickness(1) = 0.4;
    ps.Core_Steel_Fy = 50000.0;
    ps.Core_Steel_E = 29000000.0;
}

inline void Steel_H(korva::Pile_Section& ps, int type) {
    ps.i_Section_Type = type;
    ps.Section_Depth = 14.0;
    ps.Section_Width = 14.5;
    ps.Elastic_Properties.FlangeThickness(1) = 0.5;
    ps.Elastic_Properties.WebThickness(1) = 0.5;
    ps.Section_Steel_Fy = 50000.0;
    ps.Section_Steel_E = 29000000.0;
}

inline void Confine(korva::Pile_Section& ps) {
    ps.b_Confined = true;
    ps.b_Spiral = 1;
    ps.i_Num_Confining_Bars = 1;
    ps.i_Confining_Bars_Width = 2;
    ps.i_Confining_Bars_Depth = 2;
    ps.Confining_Bar_Diameter = 0.5;
    ps.Confining_Bar_Area = 0.2;
    ps.Confining_Fy = 60000.0;
    ps.Confining_Spacing = 4.0;
}

// Prestressed piles: 8 strands of 0.153 sq. in. on a circle of radius 8 in.
inline void Strands(korva::Pile_Section& ps, int type, double w) {
    ps.i_Section_Type = type;
    ps.Section_Length = 480.0;
    ps.Section_Diameter = w;
    ps.Concrete_Fc = 6000.0;
    ps.Max_Aggregate_Size = 0.75;
    ps.i_Num_Strands = 8;
    ps.i_Strand_Type = 1;
    ps.Strand_Area = 0.153;
    ps.b_Uniform_Strand_Area = true;
    ps.Strand_Fpu = 270000.0;
    ps.Rebar_Elastic_Modulus = 28000.0;
    ps.Strand_Cover = 3.0;
    ps.Prestress_Force = 150000.0;
    ps.Prestress_Loss_Fraction = 0.2;
    for (int i = 1; i <= 8; ++i) {
        const double a = 2 * kPi * (i - 1) / 8;
        ps.Bar_Layout.diameter(i) = 0.5;
        ps.Bar_Layout.area(i) = 0.153;
        ps.Bar_Layout.x(i) = 8.0 * std::cos(a);
        ps.Bar_Layout.y(i) = 8.0 * std::sin(a);
    }
}

}  // namespace korva_test
