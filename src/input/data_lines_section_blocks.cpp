// The blocks of a pile section (concrete, bars, confinement, core, strands,
// elastic shape, user curves) and the shapes of the elastic sections. Most
// lines hold one value; the keyword lines choose how a block goes on.
#include "input/data_lines.h"
#include "input/data_lines_section_fields.h"
#include "records/pile_section_records.h"

namespace korva {

namespace {

using T = Value_Type;
using K = Line_Kind;
using namespace section_lines;

// Describes the lines of a pile section's blocks as constant tables, which the two functions at
// the end hand out by block and by elastic shape. Choose builds a keyword line from the keys it
// may hold, and the when texts of later lines tell which keyword they depend on, so a keyword line
// stands before the lines it switches on. The elastic block holds just the shape code and refers
// to the shape tables for the rest. Choose refers to the texts array and does not own it, so pass
// a named constant with static storage, not a braced list.
template <std::size_t N>
constexpr Data_Line Choose(std::string_view id, std::string_view meaning, const std::string_view (&texts)[N],
                           std::string_view when = {}) {
    return {.id = id, .meaning = meaning, .kind = K::Keyword, .when = when, .texts = texts};
}

// The default bounds are 1 and 0, which no number can satisfy, so they do not form a range. Codes
// such as kKind and kSecond, whose texts ask for 0, rely on that. Pass both bounds where a real
// range is wanted, as kPattern does with 0 and 2.
constexpr Data_Field kCode(std::string_view name, std::string_view meaning, double least = 1.0, double most = 0.0) {
    return {.name = name, .meaning = meaning, .type = T::Integer, .unit = "code", .least = least, .most = most};
}
// Both bounds are required here, unlike in kCode, since a count governs how many lines follow. The
// field is named n in each use, so the meaning text has to say what is counted.
constexpr Data_Field kCount(std::string_view meaning, double least, double most) {
    return {.name = "n", .meaning = meaning, .type = T::Integer, .unit = "count", .least = least, .most = most};
}

// Concrete.
constexpr Data_Field kStrength[] = {
    {.name = "f'c", .meaning = "compressive strength of the concrete", .unit = "stress", .range = "concrete_strength"}};
// The bounds are named by a range key instead of being written here. Fields that share a key share
// its bounds: bars and ties both use steel_yield_stress, so a change to that range reaches both.
constexpr Data_Field kAggregate[] = {
    {.name = "aggregate size", .meaning = "largest aggregate size", .unit = "dimension", .range = "aggregate_size"}};
// The value has no effect on the results, yet its line still takes its place in the input when the
// override is chosen; leaving it out would put the curve choice where a number is expected.
constexpr Data_Field kTensile[] = {{.name = "tensile strength",
                                    .meaning = "tensile strength of the concrete (kept, not used)",
                                    .unit = "stress",
                                    .range = "concrete_tensile_strength"}};
// A count of 0 is allowed and means that no point lines follow, even though the given curve was
// chosen.
constexpr Data_Field kCurveCount[] = {kCount("number of points of the concrete curve", 0, kMaxConcreteCurvePoints)};
constexpr Data_Field kCurvePoint[] = {
    {.name = "point", .meaning = "point number (1, 2, ... checked)", .type = T::Integer, .unit = "count"},
    {.name = "first value", .meaning = "first value of the point (kept, not used)", .unit = "ratio"},
    {.name = "second value", .meaning = "second value of the point (kept, not used)", .unit = "stress"}};
// These are keys, while the when texts use the wording of the input line, such as Override
// concrete tensile strength. A change to one does not carry over to the other.
constexpr std::string_view kTensileTexts[] = {"default_tensile_strength", "override_tensile_strength"};
constexpr std::string_view kCurveTexts[] = {"internal_concrete_curve", "input_concrete_curve"};
// The two keyword lines work independently. With both defaults the block has 4 lines: strength,
// aggregate size and the two choices. A given tensile strength adds 1 line, and a given curve of 5
// points adds 6, so the longest form with that curve has 11. In One, the arguments after the
// fields are when, repeat and counts, which is why an empty pair of braces stands before
// concrete_point.
constexpr Data_Line kConcrete[] = {
    One("strength", kStrength),
    One("aggregate_size", kAggregate),
    Choose("tensile_choice", "tensile strength: default or given", kTensileTexts),
    One("tensile_strength", kTensile, "only after Override concrete tensile strength"),
    Choose("curve_choice", "stress-strain curve: internal or given", kCurveTexts),
    One("curve_count", kCurveCount, "only after Input stress-strain curve for concrete", {}, "concrete_point"),
    {.id = "curve_point",
     .meaning = "point of the concrete curve",
     .fields = kCurvePoint,
     .repeat = "concrete_point",
     .when = "only after Input stress-strain curve for concrete"},
};

// Bars.
constexpr std::string_view kContinuationTexts[] = {"no_rebar", "rebar_not_same_as_above", "rebar_same_as_above"};
// Circle and rectangular are the uniform layouts, where one size of bar serves the whole cage; the
// two manual ones list each bar. The when texts below follow this split.
constexpr std::string_view kLayoutTexts[] = {"rebar_circle", "rebar_rectangular", "rebar_manual",
                                             "rebar_manual_with_offset"};
constexpr Data_Field kBarYield[] = {
    {.name = "yield stress", .meaning = "yield stress of the bars", .unit = "stress", .range = "steel_yield_stress"}};
constexpr Data_Field kBarModulus[] = {
    {.name = "elastic modulus", .meaning = "elastic modulus of the bars", .unit = "stress", .range = "steel_modulus"}};
// This counts bundles and not bars: 8 bundles with 2 bars in each make 16 bars.
constexpr Data_Field kBundles[] = {kCode("bundles", "number of bundles", 1, kMaxBars)};
constexpr Data_Field kPerBundle[] = {kCode("bars per bundle", "bars per bundle", 1, 3)};
// This and the next field apply to a rectangular cage, where the total number of bundles alone
// does not tell how they are shared between the sides.
constexpr Data_Field kAlongWidth[] = {kCode("along width", "bundles along the width")};
constexpr Data_Field kAlongDepth[] = {kCode("along depth", "bundles along the depth")};
// The size of a bar comes from the diameter and area lines, so a code that disagrees with them
// changes nothing.
constexpr Data_Field kSizeCode[] = {kCode("size code", "bar size code (kept, not used)")};
constexpr Data_Field kBarDiameter[] = {
    {.name = "bar diameter", .meaning = "bar diameter", .unit = "dimension", .range = "bar_diameter"}};
constexpr Data_Field kBarArea[] = {
    {.name = "bar area", .meaning = "area of one bar", .unit = "area", .range = "bar_area"}};
// Cover is measured to the surface of the bar, so the bar's centre lies deeper by half a diameter:
// with a cover of 3 and a bar of diameter 1 it is 3.5 from the concrete face.
constexpr Data_Field kCover[] = {
    {.name = "cover", .meaning = "clear cover to the bar surface", .unit = "dimension", .range = "clear_cover"}};
// There is no range key and no lower bound: the value is a position along the load's direction.
constexpr Data_Field kOffset[] = {
    {.name = "cage offset",
     .meaning = "offset of the bar cage centre from the pile centre, in the load's direction",
     .unit = "dimension"}};
// A manual layout may have 0 bars, and then no bar lines follow. It differs in this from kBundles,
// which starts at 1.
constexpr Data_Field kBarCount[] = {kCount("number of bars", 0, kMaxBars)};
// Each bar has its own diameter and area, so a manual cage can mix sizes. The y value is the one
// that gives the bar its lever arm in bending under the lateral load; swapping x and y turns the
// cage by a quarter and changes the strength of one that is not symmetric.
constexpr Data_Field kBar[] = {
    {.name = "bar", .meaning = "bar number", .type = T::Integer, .unit = "count"},
    kCode("size code", "bar size code (kept, not used)"),
    {.name = "diameter", .meaning = "bar diameter", .unit = "dimension"},
    {.name = "area", .meaning = "bar area", .unit = "area"},
    {.name = "x", .meaning = "position across the load, from the pile centre", .unit = "dimension"},
    {.name = "y", .meaning = "position in the load's direction, from the pile centre", .unit = "dimension"}};
// The three condition texts are shared by name so that the lines of one layout read alike in
// kBars.
constexpr std::string_view kUniform = "only in a circle or rectangular layout";
constexpr std::string_view kRectangular = "only in a rectangular layout";
constexpr std::string_view kManual = "only in a manual layout";
// No rebar ends the block after 1 line. The keyword for the same bars as above does not shorten
// it: the layout still follows in full. A circle takes 11 lines, and a rectangular layout 13,
// because the two counts along the sides are added. The cage offset has its own when text, since
// its condition crosses the split between uniform and manual layouts.
constexpr Data_Line kBars[] = {
    Choose("continuation", "no bars, or a layout that follows in full", kContinuationTexts),
    Choose("layout", "bar layout", kLayoutTexts, "not after No rebar"),
    One("yield_stress", kBarYield, "not after No rebar"),
    One("elastic_modulus", kBarModulus, "not after No rebar"),
    One("bundles", kBundles, kUniform),
    One("bars_per_bundle", kPerBundle, kUniform),
    One("bundles_along_width", kAlongWidth, kRectangular),
    One("bundles_along_depth", kAlongDepth, kRectangular),
    One("size_code", kSizeCode, kUniform),
    One("bar_diameter", kBarDiameter, kUniform),
    One("bar_area", kBarArea, kUniform),
    One("cover", kCover, kUniform),
    One("cage_offset", kOffset, "in a circle or rectangular layout, and in Rebar in layout manual"),
    One("bar_count", kBarCount, kManual, {}, "bar"),
    {.id = "bar", .meaning = "bar", .fields = kBar, .repeat = "bar", .when = kManual},
};

// Confinement.
constexpr std::string_view kConfinedTexts[] = {"unconfined", "confined"};
// Any line other than the first keyword counts as no hardening, so a misspelt one is not refused
// but drops the three hardening lines from what is expected next.
constexpr std::string_view kHardeningTexts[] = {"strain_hardening", "no_strain_hardening"};
constexpr std::string_view kConfined = "only after Confined Section";
constexpr std::string_view kHardening = "only after Strain Hardening for Longitudinal Reinforcement";
// The parity decides and not the value itself: 3 is a spiral like 1, and 2 means hoops like 0.
constexpr Data_Field kKind[] = {kCode("kind", "an odd integer (1) for a spiral, an even one (0) for hoops")};
constexpr Data_Field kSecond[] = {kCode("second code", "an integer kept, not used (write 0)")};
// Hoops and spirals share this field: for a spiral, one turn takes the place of a set.
constexpr Data_Field kPerSet[] = {kCode("bars per set", "number of bars in one set of hoops or one spiral turn")};
constexpr Data_Field kLegsWidth[] = {kCode("legs across width", "hoop legs across the width")};
constexpr Data_Field kLegsDepth[] = {kCode("legs across depth", "hoop legs across the depth")};
// These fields describe the confining bars and are kept apart from the longitudinal ones in kBars,
// even though they use the same range keys.
constexpr Data_Field kTieYield[] = {{.name = "yield stress",
                                     .meaning = "yield stress of the confining bars",
                                     .unit = "stress",
                                     .range = "steel_yield_stress"}};
constexpr Data_Field kTieDiameter[] = {
    {.name = "diameter", .meaning = "diameter of the confining bars", .unit = "dimension", .range = "bar_diameter"}};
constexpr Data_Field kTieArea[] = {
    {.name = "area", .meaning = "area of one confining bar", .unit = "area", .range = "bar_area"}};
// This is the distance along the pile axis, not the gap between bars around the section.
constexpr Data_Field kSpacing[] = {{.name = "spacing",
                                    .meaning = "spacing of the ties or spiral along the pile",
                                    .unit = "dimension",
                                    .range = "confinement_spacing"}};
// The ratio has no unit, so it is the same in either system: an ultimate stress of 90 with a yield
// stress of 60 gives 1.5.
constexpr Data_Field kRatio[] = {{.name = "fu/fy",
                                  .meaning = "ratio of ultimate to yield stress of the bars",
                                  .unit = "ratio",
                                  .range = "ultimate_to_yield_ratio"}};
// Strains are plain ratios and not percentages: 1 percent is written as 0.01. The same holds for
// the ultimate strain below.
constexpr Data_Field kOnset[] = {{.name = "onset strain",
                                  .meaning = "strain at the onset of strain hardening",
                                  .unit = "ratio",
                                  .range = "hardening_onset_strain"}};
constexpr Data_Field kUltimate[] = {{.name = "ultimate strain",
                                     .meaning = "ultimate strain of the bars",
                                     .unit = "ratio",
                                     .range = "ultimate_bar_strain"}};
// The conditions are nested, as the hardening choice itself exists only in a confined section. An
// unconfined section takes 1 line and a confined one 9; a rectangular bar layout adds the 2 lines
// of legs and strain hardening adds 3, so the longest form has 14. The lines of legs depend on the
// layout chosen in the bars block, which has to be known before this block can be followed.
constexpr Data_Line kConfinement[] = {
    Choose("confinement", "unconfined or confined", kConfinedTexts),
    One("kind", kKind, kConfined),
    One("second_code", kSecond, kConfined),
    One("bars_per_set", kPerSet, kConfined),
    One("legs_across_width", kLegsWidth, "only after Confined Section, with Rebar in Rectangular Layout"),
    One("legs_across_depth", kLegsDepth, "only after Confined Section, with Rebar in Rectangular Layout"),
    One("yield_stress", kTieYield, kConfined),
    One("diameter", kTieDiameter, kConfined),
    One("area", kTieArea, kConfined),
    One("spacing", kSpacing, kConfined),
    Choose("hardening", "strain hardening of the bars, or none (any other line)", kHardeningTexts, kConfined),
    One("ultimate_ratio", kRatio, kHardening),
    One("onset_strain", kOnset, kHardening),
    One("ultimate_strain", kUltimate, kHardening),
};

// Steel shapes: the pipe of a core (the rest in data_lines_section_fields.h).
constexpr Data_Field kPipeDiameter[] = {{.name = "outside diameter",
                                         .meaning = "outside diameter of the pipe",
                                         .unit = "dimension",
                                         .range = "section_dimension"}};
// The pipe diameter above and this wall serve two cases in kCore: the plain pipe core and the AISC
// core of shape code 12.
constexpr Data_Field kPipeWall[] = {{.name = "wall thickness",
                                     .meaning = "wall thickness of the pipe",
                                     .unit = "dimension",
                                     .range = "wall_thickness"}};

// Core.
constexpr std::string_view kCoreTexts[] = {"core_pipe", "core_h_strong", "core_h_weak", "core_aisc_strong",
                                           "core_aisc_weak"};
// Unlike the core kind, where an unknown line falls back to a pipe, an unknown line here falls
// back to not filled.
constexpr std::string_view kFilledTexts[] = {"core_filled", "core_not_filled"};
constexpr std::string_view kPipeCore = "only for a pipe core";
constexpr std::string_view kHCore = "only for an H core";
constexpr std::string_view kAiscCore = "only for an AISC core";
// An AISC core is split once more by its shape code, so the code line must come before the
// dimensions.
constexpr std::string_view kAiscPipe = "only for an AISC core of shape code 12";
constexpr std::string_view kAiscFlanged = "only for an AISC core of another shape code";
// The ids have to differ within the block, so the dimensions of an AISC core carry the aisc_
// prefix although they use the same fields as the pipe and H cores. A pipe core takes 6 lines and
// an H core 7. An AISC core takes 13 with shape code 12 and 14 otherwise: the flanged shape has
// two more dimensions but no filled line. The yield stress and modulus have no condition, since
// all kinds need them.
constexpr Data_Line kCore[] = {
    Choose("core_kind", "kind of core (any other line is read as a pipe core)", kCoreTexts),
    One("outside_diameter", kPipeDiameter, kPipeCore),
    One("wall_thickness", kPipeWall, kPipeCore),
    One("flange_width", kFlangeWidth, kHCore),
    One("section_depth", kSectionDepth, kHCore),
    One("flange_thickness", kFlangeThickness, kHCore),
    One("web_thickness", kWebThickness, kHCore),
    One("shape_code", kShapeCode, kAiscCore),
    One("second_code", kSecondShapeCode, kAiscCore),
    {.id = "shape_kind", .meaning = "the shape's kind", .kind = K::Text, .fields = kShapeKind, .when = kAiscCore},
    {.id = "shape_name", .meaning = "the shape's name", .kind = K::Text, .fields = kShapeName, .when = kAiscCore},
    One("aisc_outside_diameter", kPipeDiameter, kAiscPipe),
    One("aisc_wall_thickness", kPipeWall, kAiscPipe),
    One("aisc_flange_width", kFlangeWidth, kAiscFlanged),
    One("aisc_section_depth", kSectionDepth, kAiscFlanged),
    One("aisc_flange_thickness", kFlangeThickness, kAiscFlanged),
    One("aisc_web_thickness", kWebThickness, kAiscFlanged),
    One("area", kArea, kAiscCore),
    One("moment_of_inertia", kInertia, kAiscCore),
    One("section_modulus", kSectionModulus, kAiscCore),
    One("yield_stress", kSteelYield),
    One("elastic_modulus", kSteelModulus),
    Choose("filled", "filled with concrete or not (any other line: not filled)", kFilledTexts,
           "only for a pipe core (an AISC core of shape code 12 included)"),
};

// Strands.
constexpr std::string_view kStrandTexts[] = {"strands_auto", "strands_manual"};
constexpr std::string_view kAuto = "only after Autoposition strands";
constexpr std::string_view kManualStrands = "only after Manually-positioned strands";
constexpr Data_Field kStrandType[] = {kCode("strand type", "strand type code (0 to 5)", 0, 5)};
// This one size applies to all strands placed by the program; strands placed by hand carry a size
// code on each strand line.
constexpr Data_Field kStrandSize[] = {kCode("strand size", "strand size code", 0, 7)};
// The count is needed in both placements, but strand lines follow it only when the strands are
// placed by hand.
constexpr Data_Field kStrandCount[] = {kCount("number of strands", 0, kMaxStrands)};
// The force is the total and not the force of one strand: 1000 on 10 strands is 100 in each.
constexpr Data_Field kPrestress[] = {
    {.name = "prestress force", .meaning = "initial prestressing force of all strands together", .unit = "force"}};
// This is a fraction and not a percentage: with a total force of 1000, a loss of 0.2 leaves 800.
constexpr Data_Field kLoss[] = {
    {.name = "loss", .meaning = "fraction of the prestress lost", .unit = "ratio", .range = "prestress_loss_fraction"}};
constexpr Data_Field kStrandCover[] = {
    {.name = "cover", .meaning = "clear cover over the strands", .unit = "dimension", .range = "clear_cover"}};
// The bounds are given explicitly because 0 is a real pattern here, the ring.
constexpr Data_Field kPattern[] = {kCode("pattern", "0: a ring; 1, 2: around the perimeter of a square", 0, 2)};
// The strand number is checked against its place in the list, so the lines have to be numbered in
// order without gaps, unlike the bar number in kBar, which carries no such note.
constexpr Data_Field kStrand[] = {
    {.name = "strand", .meaning = "strand number (1, 2, ... checked)", .type = T::Integer, .unit = "count"},
    kCode("size code", "strand size code", 0, 7),
    {.name = "x", .meaning = "position across the load, from the pile centre", .unit = "dimension"},
    {.name = "y", .meaning = "position in the load's direction, from the pile centre", .unit = "dimension"}};
// Automatic placement takes 8 lines whatever the number of strands. Placement by hand leaves out
// the size, cover and pattern and adds a line for each strand: 12 strands take 5 + 12 = 17 lines.
constexpr Data_Line kStrands[] = {
    Choose("placement", "strands placed by the program or by hand", kStrandTexts),
    One("strand_type", kStrandType),
    One("strand_size", kStrandSize, kAuto),
    One("strand_count", kStrandCount, {}, {}, "strand"),
    One("prestress_force", kPrestress),
    One("loss", kLoss),
    One("cover", kStrandCover, kAuto),
    One("pattern", kPattern, kAuto),
    {.id = "strand", .meaning = "strand", .fields = kStrand, .repeat = "strand", .when = kManualStrands},
};

// Elastic shape: the shape code, then the lines of the shape.
constexpr Data_Field kShape[] = {{.name = "shape",
                                  .meaning = "shape code (1 to 8)",
                                  .type = T::Integer,
                                  .unit = "code",
                                  .least = 1,
                                  .most = 8,
                                  .choice = "elastic_shape"}};
// The second row is not a line of input but a reference: lines_of stands for the lines of the
// chosen shape. With code 2 on the first line, the lines of kCircle follow. The code has to be
// read first, since nothing later in the block tells the shapes apart.
constexpr Data_Line kElasticBlock[] = {
    One("shape", kShape),
    {.id = "shape_lines", .meaning = "the lines of the shape", .lines_of = "elastic_shape"},
};

// User curves of types 13 and -13.
constexpr Data_Field kUserCurveCount[] = {kCount("number of curves, one per axial thrust", 1, kMaxUserCurves)};
// Each curve belongs to one axial thrust, because the bending stiffness of a section changes with
// the axial load.
constexpr Data_Field kThrust[] = {{.name = "thrust", .meaning = "axial thrust of the curve", .unit = "force"}};
constexpr Data_Field kPointCount[] = {kCount("number of points of the curve", 1, kMaxUserCurvePoints)};
constexpr Data_Field kMoment[] = {{.name = "moment", .meaning = "bending moment", .unit = "moment"}};
// This and the curvature below are two ways to give the same curve, since the moment equals EI
// times the curvature: a moment of 100 at a curvature of 0.001 is an EI of 100000.
constexpr Data_Field kEI[] = {{.name = "EI", .meaning = "bending stiffness", .unit = "bending_stiffness"}};
constexpr Data_Field kCurvature[] = {{.name = "curvature", .meaning = "curvature", .unit = "curvature"}};
// Two counters are nested: the number of curves, and for each curve its own number of points. A
// point takes two lines, the moment and then either EI or the curvature by type. Two curves with 3
// and 4 points take 1 + 2 x 2 + 7 x 2 = 19 lines.
constexpr Data_Line kUserCurves[] = {
    One("curve_count", kUserCurveCount, {}, {}, "curve"),
    One("thrust", kThrust, {}, "curve"),
    One("point_count", kPointCount, {}, "curve", "curve_point"),
    One("moment", kMoment, {}, "curve_point"),
    One("ei", kEI, "type 13 only", "curve_point"),
    One("curvature", kCurvature, "type -13 only", "curve_point"),
};

// Here the fourth part of an entry is filled with lines and the fifth is empty, the reverse of an
// entry that only names field values. Block 6 is the one that leads on to another table, kShapes.
constexpr Code_Entry kBlocks[] = {
    {1, "concrete", "concrete", kConcrete, {}, {}},
    {2, "bars", "longitudinal bars", kBars, {}, {}},
    {3, "confinement", "confinement by ties or spiral", kConfinement, {}, {}},
    {4, "core", "steel core", kCore, {}, {}},
    {5, "strands", "prestressing strands", kStrands, {}, {}},
    {6, "elastic_shape", "shape of an elastic section", kElasticBlock, {}, {}},
    {7, "user_curves", "moment-EI or moment-curvature curves", kUserCurves, {}, {}},
};

// The elastic shapes. The plastic moments are lines of type 12 only.
constexpr std::string_view kPlastic = "type 12 only";
// This is needed for every elastic shape, and it stands first in each of the shape tables below.
constexpr Data_Field kElasticModulus[] = {{.name = "elastic modulus",
                                           .meaning = "elastic modulus of the pile",
                                           .unit = "stress",
                                           .range = "elastic_modulus"}};
constexpr Data_Field kMpTop[] = {{.name = "Mp top", .meaning = "plastic moment at the top", .unit = "moment"}};
constexpr Data_Field kMpBottom[] = {{.name = "Mp bottom", .meaning = "plastic moment at the bottom", .unit = "moment"}};
// Serves the shapes that are uniform along their length, where one plastic moment replaces the
// pair for top and bottom.
constexpr Data_Field kMp[] = {{.name = "Mp", .meaning = "plastic moment", .unit = "moment"}};
// Adds the section_dimension range key along with the unit. Fields such as kDepthTop and kWallTop
// are written out because they carry no range key, so moving them to this helper would put a bound
// on them.
constexpr Data_Field Dimension(std::string_view name, std::string_view meaning) {
    return {.name = name, .meaning = meaning, .unit = "dimension", .range = "section_dimension"};
}
constexpr Data_Field kWidthTop[] = {Dimension("width at top", "width at the top")};
constexpr Data_Field kWidthBottom[] = {Dimension("width at bottom", "width at the bottom")};
constexpr Data_Field kDepthTop[] = {{.name = "depth at top", .meaning = "depth at the top", .unit = "dimension"}};
constexpr Data_Field kDepthBottom[] = {
    {.name = "depth at bottom", .meaning = "depth at the bottom", .unit = "dimension"}};
constexpr Data_Field kDiameterTop[] = {Dimension("diameter at top", "diameter at the top")};
constexpr Data_Field kDiameterBottom[] = {Dimension("diameter at bottom", "diameter at the bottom")};
constexpr Data_Field kWallTop[] = {
    {.name = "wall at top", .meaning = "wall thickness at the top", .unit = "dimension"}};
constexpr Data_Field kWallBottom[] = {
    {.name = "wall at bottom", .meaning = "wall thickness at the bottom", .unit = "dimension"}};
// Area and inertia are input lines of their own, even where the dimensions would settle them. For
// a solid circle of diameter 20 they are about 314 and 7854.
constexpr Data_Field kAreaTop[] = {{.name = "area at top", .meaning = "area at the top", .unit = "area"}};
constexpr Data_Field kAreaBottom[] = {{.name = "area at bottom", .meaning = "area at the bottom", .unit = "area"}};
constexpr Data_Field kInertiaTop[] = {
    {.name = "inertia at top", .meaning = "moment of inertia at the top", .unit = "inertia"}};
constexpr Data_Field kInertiaBottom[] = {
    {.name = "inertia at bottom", .meaning = "moment of inertia at the bottom", .unit = "inertia"}};
// The soil reacts on the hole and not on the pole: a pole of 12 in a hole of 18 has a p-y width of
// 18, while its own diameter still describes the section.
constexpr Data_Field kHoleDiameter[] = {{.name = "hole diameter",
                                         .meaning = "diameter of the drilled hole (the p-y width)",
                                         .unit = "dimension",
                                         .range = "section_dimension"}};
// This and the next fields are named apart from the kFlangeWidth group that kCore uses, so both
// sets can serve in the same file.
constexpr Data_Field kElasticFlangeWidth[] = {
    {.name = "flange width", .meaning = "flange width", .unit = "dimension", .range = "section_dimension"}};
constexpr Data_Field kElasticSectionDepth[] = {
    {.name = "section depth", .meaning = "section depth", .unit = "dimension"}};
constexpr Data_Field kElasticFlangeThickness[] = {
    {.name = "flange thickness", .meaning = "flange thickness", .unit = "dimension", .range = "wall_thickness"}};
constexpr Data_Field kElasticWebThickness[] = {
    {.name = "web thickness", .meaning = "web thickness", .unit = "dimension", .range = "wall_thickness"}};
constexpr Data_Field kElasticPipeDiameter[] = {
    {.name = "diameter", .meaning = "outside diameter of the pipe", .unit = "dimension", .range = "section_dimension"}};
constexpr Data_Field kElasticPipeWall[] = {
    {.name = "wall thickness", .meaning = "wall thickness of the pipe", .unit = "dimension"}};

// The values come in pairs of top and bottom, which allows a taper; a uniform pile repeats the
// same number. Type 12 uses all 11 lines, other types 9, so the type of the section must be known
// before the second line can be understood.
constexpr Data_Line kRectangle[] = {One("elastic_modulus", kElasticModulus), One("mp_top", kMpTop, kPlastic),
                                    One("mp_bottom", kMpBottom, kPlastic),   One("width_top", kWidthTop),
                                    One("width_bottom", kWidthBottom),       One("depth_top", kDepthTop),
                                    One("depth_bottom", kDepthBottom),       One("area_top", kAreaTop),
                                    One("area_bottom", kAreaBottom),         One("inertia_top", kInertiaTop),
                                    One("inertia_bottom", kInertiaBottom)};
// A solid circle needs one pair of dimensions where the rectangle needs two: 9 lines for type 12
// and 7 otherwise.
constexpr Data_Line kCircle[] = {One("elastic_modulus", kElasticModulus), One("mp_top", kMpTop, kPlastic),
                                 One("mp_bottom", kMpBottom, kPlastic),   One("diameter_top", kDiameterTop),
                                 One("diameter_bottom", kDiameterBottom), One("area_top", kAreaTop),
                                 One("area_bottom", kAreaBottom),         One("inertia_top", kInertiaTop),
                                 One("inertia_bottom", kInertiaBottom)};
// Adds the wall thicknesses to the lines of the circle, placed between the diameters and the
// areas: 11 lines for type 12, otherwise 9.
constexpr Data_Line kPipe[] = {One("elastic_modulus", kElasticModulus), One("mp_top", kMpTop, kPlastic),
                               One("mp_bottom", kMpBottom, kPlastic),   One("diameter_top", kDiameterTop),
                               One("diameter_bottom", kDiameterBottom), One("wall_top", kWallTop),
                               One("wall_bottom", kWallBottom),         One("area_top", kAreaTop),
                               One("area_bottom", kAreaBottom),         One("inertia_top", kInertiaTop),
                               One("inertia_bottom", kInertiaBottom)};
// An H-pile has no taper, so one value stands for the whole length. The fields for the top are
// reused for the area and the inertia, and the ids, which do not mention the top, tell that they
// hold everywhere. Type 12 takes 8 lines, other types 7.
constexpr Data_Line kH[] = {One("elastic_modulus", kElasticModulus),
                            One("mp", kMp, kPlastic),
                            One("flange_width", kElasticFlangeWidth),
                            One("section_depth", kElasticSectionDepth),
                            One("flange_thickness", kElasticFlangeThickness),
                            One("web_thickness", kElasticWebThickness),
                            One("area", kAreaTop),
                            One("moment_of_inertia", kInertiaTop)};
// Same order as the circle with the hole diameter added at the end: 10 lines for type 12,
// otherwise 8.
constexpr Data_Line kPole[] = {One("elastic_modulus", kElasticModulus), One("mp_top", kMpTop, kPlastic),
                               One("mp_bottom", kMpBottom, kPlastic),   One("diameter_top", kDiameterTop),
                               One("diameter_bottom", kDiameterBottom), One("area_top", kAreaTop),
                               One("area_bottom", kAreaBottom),         One("inertia_top", kInertiaTop),
                               One("inertia_bottom", kInertiaBottom),   One("hole_diameter", kHoleDiameter)};
constexpr std::string_view kPipeShape = "only for a pipe (shape code 12)";
constexpr std::string_view kFlangedShape = "only for a flanged shape (shape code other than 12)";
// The shape code decides which dimensions follow: 2 lines for a pipe, 4 for a flanged shape. For
// type 12 that makes 10 or 12 lines in all, and one fewer for other types. The section type 12 and
// the shape code 12 are unrelated numbers, and each controls different lines. The table differs
// from the AISC core in kCore, which also has a section modulus and a yield stress.
constexpr Data_Line kAISC[] = {
    One("elastic_modulus", kElasticModulus),
    One("mp", kMp, kPlastic),
    One("shape_code", kShapeCode),
    One("second_code", kSecondShapeCode),
    {.id = "shape_kind", .meaning = "the shape's kind", .kind = K::Text, .fields = kShapeKind},
    {.id = "shape_name", .meaning = "the shape's name", .kind = K::Text, .fields = kShapeName},
    One("diameter", kElasticPipeDiameter, kPipeShape),
    One("wall_thickness", kElasticPipeWall, kPipeShape),
    One("flange_width", kElasticFlangeWidth, kFlangedShape),
    One("section_depth", kElasticSectionDepth, kFlangedShape),
    One("flange_thickness", kElasticFlangeThickness, kFlangedShape),
    One("web_thickness", kElasticWebThickness, kFlangedShape),
    One("area", kAreaTop),
    One("moment_of_inertia", kInertiaTop),
};

// Strong and weak axis share the same lines, so the code alone tells them apart. The codes fill
// the range 1 to 8 of kShape without gaps; a new shape needs a row here and a higher upper bound
// there.
constexpr Code_Entry kShapes[] = {
    {1, "rectangular", "rectangular", kRectangle, {}, {}},
    {2, "circular", "circular", kCircle, {}, {}},
    {3, "pipe", "circular pipe", kPipe, {}, {}},
    {4, "h_strong", "H-pile, strong axis", kH, {}, {}},
    {5, "h_weak", "H-pile, weak axis", kH, {}, {}},
    {6, "pole", "pole in a drilled hole", kPole, {}, {}},
    {7, "aisc_strong", "AISC shape, strong axis", kAISC, {}, {}},
    {8, "aisc_weak", "AISC shape, weak axis", kAISC, {}, {}},
};

}  // namespace

// Gives the blocks with their lines. The shape reference in block 6 is passed on as it stands, so
// a caller that wants the full line list also needs Elastic_Shape_Lines().
std::span<const Code_Entry> Section_Block_Lines() { return kBlocks; }
std::span<const Code_Entry> Elastic_Shape_Lines() { return kShapes; }

}  // namespace korva
