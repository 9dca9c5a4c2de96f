// The lines of SOIL LAYERS; the lines each criterion gives at the ends of a
// layer are its descriptor's (criterion_descriptors.cpp).
#include "input/criterion_descriptors.h"
#include "input/data_lines.h"
#include "records/input_records.h"

namespace korva {

namespace {

using T = Value_Type;

constexpr Data_Field kLayerCount[] = {{.name = "n",
                                       .meaning = "number of soil layers",
                                       .type = T::Integer,
                                       .unit = "count",
                                       .least = 1,
                                       .most = kMaxLayers}};
// Unlike a pile section, a layer gives its code and both depths on one line, so the order of the
// three fields is their order on that line.
constexpr Data_Field kLayer[] = {
    {.name = "criterion",
     .meaning = "p-y criterion code",
     .type = T::Integer,
     .unit = "code",
     .least = 1,
     .most = kMostCriterionCodeWithCurves,
     .choice = "criterion"},
    {.name = "top", .meaning = "depth of the layer's top below the pile head", .unit = "depth", .range = "layer_depth"},
    {.name = "bottom",
     .meaning = "depth of the layer's bottom below the pile head",
     .unit = "depth",
     .range = "layer_depth"}};

// A count of 3 stands for one count line and three rounds of layer line, top lines and bottom
// lines. The last two rows have no fields of their own: both take the lines of the criterion whose
// code the layer line gave, once for each end of the layer.
constexpr Data_Line kSoilLayerLines[] = {
    {.id = "layer_count", .meaning = "number of soil layers", .fields = kLayerCount, .counts = "layer"},
    {.id = "layer", .meaning = "layer line", .fields = kLayer, .repeat = "layer"},
    {.id = "top",
     .meaning = "the criterion's lines at the top of the layer",
     .repeat = "layer",
     .lines_of = "criterion"},
    {.id = "bottom",
     .meaning = "the criterion's lines at the bottom of the layer",
     .repeat = "layer",
     .lines_of = "criterion"},
};

}  // namespace

std::span<const Data_Line> Soil_Layer_Lines() { return kSoilLayerLines; }

}  // namespace korva
