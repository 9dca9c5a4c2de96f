// The message blocks of the rock criteria, from their rows of the table of
// messages. The line of the input each names is named before, with the
// other criteria's (py_messages.cpp).
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "soil/py_message_block.h"
#include "soil/py_messages.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

// ---- Weak rock.

// The layer's values of k_rm, under the report's heading of the table.
void Write_krm_Table(const std::string& unit) {
    // Lists the strength points of the whole profile from the first on, not just the two of the
    // layer at fault. The widths of 10, 3 and 10 match the dashed rule above the columns.
    const Soil_Property_Profiles& P = soil_property_profiles;
    Tab_Report_To(4);
    Write_Report_Line(unit);
    Write_Text_Line("----------   ----------");
    int n = P.i_NumStrengthPoints;
    // Keeps the loop inside the profile arrays when the stored count is larger.
    if (n > kMaxSoilPoints) n = kMaxSoilPoints;
    for (int p = 1; p <= n; ++p) {
        Write_Real(P.XStrengthPoint(p), 10);
        Write_Blanks(3);
        Write_Real(P.RockKrm(p), 10);
        End_Report_Line();
    }
}

void Report_krm_Out_Of_Range(int layer, double xv) {
    const std::string unit = Length_Label();
    Write_PY_Message_With(Msg::weak_rock_krm, {{"depth", PY_Message_Value(xv, 3, unit)}, {"layer", Format_I0(layer)}},
                          [&unit](int, bool report) {
                              // The table goes through the report writers, so it is written only
                              // on the pass where the flag says the report is being written.
                              if (report) Write_krm_Table(unit);
                          });
}

// ---- Massive rock: the blocks of Input Errors 83 to 89, a row each.

enum class Massive_Rock_Block_Kind {
    Depths,  // the layer's depths (and the node's, where the row has it)
    Value,   // the interpolated value
};

struct Massive_Rock_Block {
    PY_Error error;
    Msg id;
    Massive_Rock_Block_Kind kind;
};

constexpr auto kDepths = Massive_Rock_Block_Kind::Depths;
constexpr auto kValue = Massive_Rock_Block_Kind::Value;

// Searched by error, so the order of the rows is free, but the first match wins and an error
// should have one row. The missing modulus has none, because it must also name an input line.
constexpr Massive_Rock_Block kMassiveRockBlocks[] = {
    {PY_Error::Massive_Rock_Poisson_Depth, Msg::massive_rock_poisson_depth, kDepths},
    {PY_Error::Massive_Rock_Poisson_Range, Msg::massive_rock_poisson_range, kDepths},
    {PY_Error::Massive_Rock_Poisson_Low, Msg::massive_rock_poisson_low, kValue},
    {PY_Error::Massive_Rock_Poisson_High, Msg::massive_rock_poisson_high, kValue},
    {PY_Error::Massive_Rock_Modulus_Depth, Msg::massive_rock_modulus_depth, kDepths},
    {PY_Error::Massive_Rock_Modulus_Range, Msg::massive_rock_modulus_range, kDepths},
    {PY_Error::Massive_Rock_Modulus_Negative, Msg::massive_rock_modulus_negative, kValue},
};

std::string Depth_Text(double x) { return PY_Message_Value(x, 3, Fixed_Text(unit_labels.UnitLength, 3)); }

void Write_Massive_Rock_Block(const Massive_Rock_Block& block, const PY_Site& site, double value) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const int layer = site.layer;
    const std::string k = Format_I0(layer);
    constexpr PY_Message_End kEnd = PY_Message_End::Location_And_Word;
    // Only these rows use the value carried by the status; the others describe depths and ignore
    // it.
    if (block.kind == Massive_Rock_Block_Kind::Value)
        return Write_PY_Message(block.id, {{"layer", k}, {"value", Report_ES(value, 10, 3)}}, kEnd);
    // Layer k owns property points 2k - 1 at its top and 2k at its bottom, so layer 3 reads points
    // 5 and 6.
    Write_PY_Message(block.id,
                     {{"layer", k},
                      {"top", Depth_Text(P.XStrengthPoint(2 * layer - 1))},
                      {"bottom", Depth_Text(P.XStrengthPoint(2 * layer))},
                      {"depth", Depth_Text(site.xv)}},
                     kEnd);
}

// The property line that gives neither modulus, else the layer line.
void Name_No_Rock_Modulus_Line(int layer) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    // The top point is tried before the bottom one. A point counts as lacking a modulus only when
    // both values are zero or less; if each point has one, the layer line is named instead.
    for (int p : {2 * layer - 1, 2 * layer}) {
        if (P.RockEi(p) <= 0.0 && P.RockEm(p) <= 0.0) return Name_Soil_Point_Line(p);
    }
    Name_Layer_Line(layer);
}

void Report_No_Rock_Modulus(int layer) {
    // The line has to be named before the block is written, as with the other criteria.
    Name_No_Rock_Modulus_Line(layer);
    Write_PY_Message(Msg::massive_rock_no_modulus, {}, PY_Message_End::Location_And_Word);
}

}  // namespace

// Chooses the block by error; a status that is not one of these four writes nothing. Only the k_rm
// block needs the depth of the curve as well as the layer.
void Report_Weak_Rock_Error(const PY_Site& site, const PY_Status& status) {
    const int layer = site.layer;
    switch (status.error) {
        case PY_Error::Weak_Rock_Strength:
            return Write_PY_Message(Msg::weak_rock_strength, {{"layer", Format_I0(layer)}});
        case PY_Error::Weak_Rock_Strength_Below_Top: return Write_PY_Message(Msg::weak_rock_strength_below_top);
        case PY_Error::Weak_Rock_Krm: return Report_krm_Out_Of_Range(layer, site.xv);
        case PY_Error::Weak_Rock_Yrm: return Write_PY_Message(Msg::weak_rock_yrm, {{"layer", Format_I0(layer)}});
        default: return;
    }
}

void Report_Massive_Rock_Error(const PY_Site& site, const PY_Status& status) {
    // Handled before the search because it has no row in the table. An error found in neither
    // place leaves the report untouched.
    if (status.error == PY_Error::Massive_Rock_No_Modulus) return Report_No_Rock_Modulus(site.layer);
    for (const Massive_Rock_Block& block : kMassiveRockBlocks) {
        if (block.error == status.error) return Write_Massive_Rock_Block(block, site, status.value);
    }
}

}  // namespace korva
