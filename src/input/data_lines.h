#pragma once
// The data lines of every input section, declared once: for each section its
// lines in order, for each line its fields with the name the input reference
// gives them, their meaning, their unit kind, what a 0 stands for and the
// key of their typical range (plausible_ranges.h). Where the lines of a
// record depend on a code it holds (the p-y criterion of a soil layer, the
// type of a pile section, the head condition of a load case), the line or
// field names the table of that code, whose entries hold the lines or
// fields of each code. The reader's soil property lines and the checks of
// the typical ranges of the soil values are read from here; the format
// tables give the whole of it to the Python package, the page's editor and
// the generated tables of the input reference.
#include <span>
#include <string_view>

namespace korva {

// A kind of unit, by its unit in each unit system of the input file.
struct Unit_Kind {
    std::string_view key{};      // "soil_stress"
    std::string_view us{};       // "psf"
    std::string_view si{};       // "kPa"
    std::string_view generic{};  // "F/L2"
};
std::span<const Unit_Kind> Unit_Kinds();
const Unit_Kind* Find_Unit_Kind(std::string_view key);

enum class Value_Type { Integer, Real, Text };

// Where a value of a soil property line goes, so that the reader fills it
// and the range checks find it from the table.
enum class Soil_Value {
    None,
    Unit_Weight,
    Strength_C,
    Eps50,
    J,
    Modulus_K,
    Friction_Angle,
    Spt_N,
    Residual_Strength,
    Rock_Strength_Cu,
    Rqd,
    Krm,
    Field_Test,
    Cone_Qc,
    Dmt_Modulus,
    Pmt_Modulus,
    Rock_Qu,
    Rock_Type,
    Poisson,
    Gsi,
    Rock_Ei,
    Rock_Em,
    Subgrade_Es,
};

struct Data_Field {
    std::string_view name{};     // as the input reference names it: "c", "E50"
    std::string_view meaning{};  // "undrained shear strength"
    Value_Type type = Value_Type::Real;
    std::string_view unit{};   // key of Unit_Kinds()
    std::string_view range{};  // key of the typical range; empty when none
    // What a 0 stands for ("the default from c"); empty when 0 is a value
    // like any other.
    std::string_view zero_means{};
    // The fewest and most a value may be before the reader refuses it
    // (counts, codes); no limit when low > high.
    double least = 1.0;
    double most = 0.0;
    // The code table this field chooses from ("criterion"); or, with `slot`,
    // the table whose chosen entry gives this field (its slot-th field).
    std::string_view choice{};
    int slot = 0;
    // Given on the top property line for the whole layer (read on the bottom
    // line too, and not used there).
    bool layer_constant = false;
    Soil_Value soil = Soil_Value::None;
    // The value's name as an identifier, for the Python package and the page
    // ("undrained_strength"); empty where they take the line whole.
    std::string_view key{};
    // What the Python writer requires of the value before the engine sees
    // it: ">= 0", "> 0, < 90"; empty when nothing.
    std::string_view bounds{};
    // The value may be left out of a model, and is then written as 0.
    bool optional = false;
    // A 0 the engine reads and solves with: warned of, not refused.
    bool zero_read = false;
};

enum class Line_Kind {
    Values,   // a data line of numbers
    Text,     // a line taken whole (a title, a name)
    Keyword,  // one of the texts of `texts` (names of Section_Text_Lines)
};

struct Data_Line {
    std::string_view id{};       // "layer", stable for the tables
    std::string_view meaning{};  // "layer line"
    Line_Kind kind = Line_Kind::Values;
    std::span<const Data_Field> fields{};
    // The name of the records this line is written once for ("layer",
    // "load_case", "point"); empty for a line written once.
    std::string_view repeat{};
    // For a count line, the records it counts.
    std::string_view counts{};
    // When the line is there, in words ("only with UseDistributedLoading
    // ONE"); empty when always.
    std::string_view when{};
    // The lines at this place are the lines of the entry chosen from this
    // code table ("criterion"); `fields` is then empty.
    std::string_view lines_of{};
    // For keyword lines: the names of the accepted texts (section_text_lines).
    std::span<const std::string_view> texts{};
};

// An entry of a code table: a p-y criterion, a head condition, a section
// type, a block of a pile section.
struct Code_Entry {
    int code = 0;
    std::string_view name{};                     // the engine's name ("SoftClay"), or the block's key
    std::string_view meaning{};                  // "soft clay (Matlock)"
    std::span<const Data_Line> lines{};          // the lines this code gives
    std::span<const Data_Field> fields{};        // or the fields it gives to its line (`slot`)
    std::span<const std::string_view> blocks{};  // of a section type: its blocks, in order
};

struct Code_Table {
    std::string_view key{};  // "criterion", "head_condition", "section_type", "section_block"
    std::string_view meaning{};
    std::span<const Code_Entry> entries{};
};

struct Section_Lines {
    std::string_view keyword{};   // as in Input_Section_Keywords()
    std::string_view when{};      // when the section is read or needed; empty: always
    std::string_view left_out{};  // what a run without the section takes
    std::span<const Data_Line> lines{};
};

// Every section with data lines, in the order of the input reference.
std::span<const Section_Lines> Data_Line_Sections();
const Section_Lines* Find_Section_Lines(std::string_view keyword);

std::span<const Code_Table> Code_Tables();
const Code_Table* Find_Code_Table(std::string_view key);

// The p-y criteria that have curves, by code: their lines at each end of a
// layer (made from the criteria's descriptors, criterion_descriptors.h).
std::span<const Code_Entry> PY_Criteria_Lines();
// The criterion of the engine's name ("SoftClay", blank-padded as the
// engine names it, or not); null for a name with no lines (an unknown one).
const Code_Entry* Find_PY_Criterion_Lines(std::string_view name);

// The parts of the tables, one file each, joined in Data_Line_Sections()
// and Code_Tables().
std::span<const Data_Line> Title_Lines();
std::span<const Data_Line> Option_Value_Lines();
std::span<const Data_Line> Sections_Lines();
std::span<const Data_Line> Axial_Thrust_Loads_Lines();
std::span<const Data_Line> Axial_Thrust_Loading_Lines();
std::span<const Data_Line> Soil_Layer_Lines();
std::span<const Data_Line> Batter_And_Slope_Lines();
std::span<const Data_Line> Tip_Shear_Lines();
std::span<const Data_Line> Group_Effect_Lines();
std::span<const Data_Line> Printed_PY_Depth_Lines();
std::span<const Data_Line> Loading_Lines();
std::span<const Data_Line> Soil_Movement_Lines();
std::span<const Data_Line> LRFD_Load_Lines();
std::span<const Data_Line> LRFD_Combination_Lines();
std::span<const Data_Line> Foundation_Stiffness_Lines();
std::span<const Data_Line> Pushover_Lines();
std::span<const Data_Line> Buckling_Lines();
std::span<const Code_Entry> Head_Condition_Lines();
std::span<const Code_Entry> Section_Type_Lines();
std::span<const Code_Entry> Section_Block_Lines();
std::span<const Code_Entry> Elastic_Shape_Lines();

}  // namespace korva
