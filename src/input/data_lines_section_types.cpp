// The lines of SECTIONS and of each pile section type, one value a line,
// with the blocks that follow them.
#include "input/data_lines.h"
#include "input/data_lines_section_fields.h"
#include "records/pile_section_records.h"

namespace korva {

namespace {

using T = Value_Type;
using namespace section_lines;

// The count must lie from 1 to kMaxSections, so an input with no section falls outside the range.
// The upper bound is the named constant, so this table follows a change of that limit.
constexpr Data_Field kSectionCount[] = {{.name = "n",
                                         .meaning = "number of pile sections",
                                         .type = T::Integer,
                                         .unit = "count",
                                         .least = 1,
                                         .most = kMaxSections}};
constexpr Data_Field kSectionNumber[] = {{.name = "section",
                                          .meaning = "section number (1, 2, ... in order, checked)",
                                          .type = T::Integer,
                                          .unit = "count"}};
// The range is only the outer span of the codes in kTypes and lets through numbers that have no
// entry there, such as 14 or -5. The choice "section_type" ties the value to the actual entries. A
// new type above 18 needs a larger .most as well as its row in kTypes.
constexpr Data_Field kSectionType[] = {{.name = "type",
                                        .meaning = "section type code",
                                        .type = T::Integer,
                                        .unit = "code",
                                        .least = -13,
                                        .most = 18,
                                        .choice = "section_type"}};

// The rows stand in the order of the input. The first counts "section" and the other three repeat
// by it, so a count of 2 stands for one count line followed by two rounds of number, type and type
// lines. The last row has no fields of its own: lines_of sends the reader of the table to the
// entry of kTypes for the code just given.
constexpr Data_Line kSections[] = {
    {.id = "section_count", .meaning = "number of pile sections", .fields = kSectionCount, .counts = "section"},
    {.id = "section", .meaning = "section number", .fields = kSectionNumber, .repeat = "section"},
    {.id = "type", .meaning = "section type code", .fields = kSectionType, .repeat = "section"},
    {.id = "type_lines",
     .meaning = "the lines of the section type, then its blocks",
     .repeat = "section",
     .lines_of = "section_type"},
};

// One value a line: each line of a section is one field.
constexpr Data_Field kLength[] = {
    {.name = "length", .meaning = "section length", .unit = "depth", .range = "section_length"}};
// Zero is a valid entry here and means that no capacity was given, so it must not be taken as a
// section without shear strength.
constexpr Data_Field kShear[] = {
    {.name = "shear capacity", .meaning = "shear capacity of the section", .unit = "force", .zero_means = "not given"}};
// Type 12 takes this and the next field in place of the single shear capacity, since its capacity
// may differ between the two ends.
constexpr Data_Field kShearTop[] = {{.name = "shear capacity at the top",
                                     .meaning = "shear capacity at the top of the section",
                                     .unit = "force",
                                     .zero_means = "not given"}};
constexpr Data_Field kShearBottom[] = {{.name = "shear capacity at the bottom",
                                        .meaning = "shear capacity at the bottom of the section",
                                        .unit = "force",
                                        .zero_means = "not given"}};
// Depth and width are not interchangeable, as depth lies along the load. With I = width * depth^3
// / 12, a 12 by 24 section has 13824 when 24 is the depth and 3456 when 12 is.
constexpr Data_Field kDepth[] = {{.name = "depth",
                                  .meaning = "section depth, in the direction of the lateral load",
                                  .unit = "dimension",
                                  .range = "section_dimension"}};
// The square types 7 and 8 use this field too, as their one side length, with no depth line beside
// it.
constexpr Data_Field kWidth[] = {{.name = "width",
                                  .meaning = "section width, across the lateral load",
                                  .unit = "dimension",
                                  .range = "section_dimension"}};
constexpr Data_Field kDiameter[] = {
    {.name = "diameter", .meaning = "diameter", .unit = "dimension", .range = "section_dimension"}};
// Its lines carry the id "diameter", the same as those of kDiameter. The field differs in name and
// meaning, to say that the measure is taken outside the steel.
constexpr Data_Field kOutsideDiameter[] = {{.name = "outside diameter",
                                            .meaning = "outside diameter of the casing or pipe",
                                            .unit = "dimension",
                                            .range = "section_dimension"}};
constexpr Data_Field kWall[] = {
    {.name = "wall thickness", .meaning = "wall thickness", .unit = "dimension", .range = "wall_thickness"}};
constexpr Data_Field kVoid[] = {
    {.name = "void diameter", .meaning = "diameter of the void", .unit = "dimension", .range = "void_diameter"}};
constexpr Data_Field kChamfer[] = {
    {.name = "corner chamfer", .meaning = "corner chamfer", .unit = "dimension", .range = "corner_chamfer"}};
// The distance between two opposite sides, not between corners. A regular octagon 20 across flats
// measures about 21.6 across corners.
constexpr Data_Field kAcrossFlats[] = {{.name = "width across flats",
                                        .meaning = "width of the octagon across flats",
                                        .unit = "dimension",
                                        .range = "section_dimension"}};

// Depth comes before width. With one value a line, nothing in the input itself tells the two
// apart, so the order of these entries carries the meaning.
constexpr Data_Line kType0[] = {One("length", kLength), One("shear_capacity", kShear), One("depth", kDepth),
                                One("width", kWidth)};
// Types 1, 5, 13 and -13 share these lines, so a line added here appears in all four.
constexpr Data_Line kRound[] = {One("length", kLength), One("shear_capacity", kShear), One("diameter", kDiameter)};
// Types 2, 3 and 4 share these lines. The yield stress and modulus are those of the casing or
// pipe; the steel core of type 3 is described in its own block.
constexpr Data_Line kTube[] = {
    One("length", kLength),       One("shear_capacity", kShear),    One("diameter", kOutsideDiameter),
    One("wall_thickness", kWall), One("yield_stress", kSteelYield), One("elastic_modulus", kSteelModulus)};
constexpr Data_Line kType6[] = {One("length", kLength), One("shear_capacity", kShear), One("diameter", kDiameter),
                                One("void_diameter", kVoid)};
constexpr Data_Line kType7[] = {One("length", kLength), One("shear_capacity", kShear), One("width", kWidth),
                                One("corner_chamfer", kChamfer)};
// The void comes before the chamfer, so this is not kType7 with a line added at the end: the
// fourth line is a chamfer in type 7 and a void diameter here.
constexpr Data_Line kType8[] = {One("length", kLength), One("shear_capacity", kShear), One("width", kWidth),
                                One("void_diameter", kVoid), One("corner_chamfer", kChamfer)};
constexpr Data_Line kType9[] = {One("length", kLength), One("shear_capacity", kShear),
                                One("width_across_flats", kAcrossFlats)};
constexpr Data_Line kType10[] = {One("length", kLength), One("shear_capacity", kShear),
                                 One("width_across_flats", kAcrossFlats), One("void_diameter", kVoid)};
// An elastic pile gives just its length here, with no shear line; the rest is left to its
// elastic_shape block.
constexpr Data_Line kType11[] = {One("length", kLength)};
constexpr Data_Line kType12[] = {One("length", kLength), One("shear_capacity_top", kShearTop),
                                 One("shear_capacity_bottom", kShearBottom)};
// Types 15 and 16 give the same lines, with the flange width ahead of the section depth. The
// bending axis is told by the type code alone.
constexpr Data_Line kHPile[] = {One("length", kLength),
                                One("shear_capacity", kShear),
                                One("flange_width", kFlangeWidth),
                                One("section_depth", kSectionDepth),
                                One("flange_thickness", kFlangeThickness),
                                One("web_thickness", kWebThickness),
                                One("yield_stress", kSteelYield),
                                One("elastic_modulus", kSteelModulus)};
// This condition and the next are opposites, so for any shape code exactly one of the two groups
// of dimension lines applies.
constexpr std::string_view kPipeOnly = "only for a pipe (shape code 12)";
constexpr std::string_view kFlangedOnly = "only for a flanged shape (shape code other than 12)";
// The shape code has to precede the lines whose presence depends on it. Of the 17 rows a pipe uses
// 13 (6 common, 2 for the pipe, 5 common) and a flanged shape 15 (6, 4 and 5). The kind and name
// rows are written out in full because One does not set Line_Kind::Text.
constexpr Data_Line kAISC[] = {
    One("length", kLength),
    One("shear_capacity", kShear),
    One("shape_code", kShapeCode),
    One("second_code", kSecondShapeCode),
    {.id = "shape_kind", .meaning = "the shape's kind", .kind = Line_Kind::Text, .fields = kShapeKind},
    {.id = "shape_name", .meaning = "the shape's name", .kind = Line_Kind::Text, .fields = kShapeName},
    One("diameter", kOutsideDiameter, kPipeOnly),
    One("wall_thickness", kWall, kPipeOnly),
    One("flange_width", kFlangeWidth, kFlangedOnly),
    One("section_depth", kSectionDepth, kFlangedOnly),
    One("flange_thickness", kFlangeThickness, kFlangedOnly),
    One("web_thickness", kWebThickness, kFlangedOnly),
    One("area", kArea),
    One("moment_of_inertia", kInertia),
    One("section_modulus", kSectionModulus),
    One("yield_stress", kSteelYield),
    One("elastic_modulus", kSteelModulus),
};

constexpr std::string_view kBlocks0[] = {"concrete", "bars", "confinement"};
constexpr std::string_view kBlocks2[] = {"concrete", "bars"};
// The core block comes ahead of the concrete, so this list is not kBlocks2 with an entry added at
// the end.
constexpr std::string_view kBlocks3[] = {"core", "concrete", "bars"};
// All six prestressed types, 5 to 10, share this list, which has strands where the reinforced
// types have bars.
constexpr std::string_view kBlocksPrestressed[] = {"concrete", "strands"};
constexpr std::string_view kBlocksElastic[] = {"elastic_shape"};
constexpr std::string_view kBlocksCurves[] = {"user_curves"};

// Look an entry up by its code, not by its position: -13 stands at index 14, and there is no code
// 14. Types 13 and -13 have the same lines and blocks and differ in what the pairs of the curves
// hold, EI or curvature. The initialisers are positional, so the lines stay fourth and the blocks
// last.
constexpr Code_Entry kTypes[] = {
    {0, "rectangular_concrete", "rectangular reinforced-concrete pile", kType0, {}, kBlocks0},
    {1, "drilled_shaft", "round drilled shaft, bored or cast-in-drilled-hole pile", kRound, {}, kBlocks0},
    {2, "cased_shaft", "drilled shaft with a permanent steel casing", kTube, {}, kBlocks2},
    {3, "cased_shaft_with_core", "drilled shaft with casing and a steel core", kTube, {}, kBlocks3},
    {4, "steel_pipe", "steel pipe pile", kTube, {}, {}},
    {5, "round_prestressed", "round prestressed concrete pile", kRound, {}, kBlocksPrestressed},
    {6, "round_prestressed_void", "round prestressed concrete pile with a void", kType6, {}, kBlocksPrestressed},
    {7, "square_prestressed", "square prestressed concrete pile", kType7, {}, kBlocksPrestressed},
    {8, "square_prestressed_void", "square prestressed concrete pile with a void", kType8, {}, kBlocksPrestressed},
    {9, "octagonal_prestressed", "octagonal prestressed concrete pile", kType9, {}, kBlocksPrestressed},
    {10,
     "octagonal_prestressed_void",
     "octagonal prestressed concrete pile with a void",
     kType10,
     {},
     kBlocksPrestressed},
    {11, "elastic", "elastic pile (constant or tapered EI)", kType11, {}, kBlocksElastic},
    {12, "elastic_plastic", "elastic pile with a plastic moment capacity", kType12, {}, kBlocksElastic},
    {13,
     "moment_ei_curves",
     "pile with moment-EI curves given by the user (moment and EI pairs)",
     kRound,
     {},
     kBlocksCurves},
    {-13,
     "moment_curvature_curves",
     "pile with curves given by the user (moment and curvature pairs)",
     kRound,
     {},
     kBlocksCurves},
    {15, "h_pile_strong", "steel H-pile, bending about the strong axis", kHPile, {}, {}},
    {16, "h_pile_weak", "steel H-pile, bending about the weak axis", kHPile, {}, {}},
    {17, "aisc_strong", "AISC steel shape, strong axis", kAISC, {}, {}},
    {18, "aisc_weak", "AISC steel shape, weak axis", kAISC, {}, {}},
};

}  // namespace

// The span views a constant array of static storage, so callers may keep it for the life of the
// program.
std::span<const Data_Line> Sections_Lines() { return kSections; }
std::span<const Code_Entry> Section_Type_Lines() { return kTypes; }

}  // namespace korva
