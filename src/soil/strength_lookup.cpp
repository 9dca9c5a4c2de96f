// Strength of soil or rock at a depth, with the rules that decide the value
// on an interface between layers of different classes.
#include <cmath>

#include "input/criterion_descriptors.h"
#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "soil/depth_value_memo.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

// Two depths closer than this count as the same. It absorbs rounding when a computed depth is
// compared with a strength point or a layer boundary.
constexpr double kOnPoint = 1e-6;
constexpr const char* kSupportAddress = "support@velmor.com";

// Chooses the profile that is read, SoilCu or RockQu, and with it the interface rule and the
// wording of the messages.
enum class Strength_Column { Cohesion, Rock_Qu };

// 1 cohesive, 2 cohesionless, 3 rock, 4 user p-y, 5 elastic subgrade, 0 none.
int Interface_Class(int layer, int cem_silt_point) {
    // Class 0 for an invalid layer, or below for one without a criterion, finds no interface rule,
    // so the lookup reports it instead of guessing a strength.
    if (layer < 1 || layer > kMaxLayerSlots) return 0;
    const Criterion_Descriptor* criterion = Find_Criterion(soil_layers.i_SoilLayer_py_Type(layer));
    if (criterion == nullptr) return 0;
    // This kind of soil is classed by its cohesion at the given point: 5 makes it cohesive, 0
    // cohesionless. One layer can therefore have different classes at its top and bottom.
    if (criterion->soil == Criterion_Soil::Cohesive_When_C)
        return soil_property_profiles.SoilCu(cem_silt_point) > 0.0 ? 1 : 2;
    // The cast relies on the enumerators of Criterion_Soil having the class numbers listed above,
    // which the interface rules test as plain integers.
    return static_cast<int>(criterion->soil);
}

std::string Logical_Text(bool value) { return value ? "T" : "F"; }

void Report_Below_Data(Strength_Column column, double X, double last_point) {
    const std::string U = Length_Label();
    // The same id writes the message and closes the error, so the text and the error code cannot
    // come apart.
    const Msg id = column == Strength_Column::Cohesion ? Msg::strength_below_data : Msg::rock_strength_below_data;
    Write_Message(id, {{"depth", Trim(Report_F(X, 30, 4)) + " " + U},
                       {"deepest", Trim(Report_F(last_point, 30, 4)) + " " + U}});
    Report_Soil_Error(id);
}

void Report_Zero_Layer_Thickness(Strength_Column column, double X) {
    // The cohesion's block gives the depth with its unit, the rock's without.
    const std::string depth = Trim(Report_F(X, 30, 3));
    if (column == Strength_Column::Cohesion)
        Write_Message(Msg::strength_layer_of_no_thickness, {{"depth", depth + " " + Length_Label()}});
    else
        Write_Message(Msg::rock_strength_layer_of_no_thickness, {{"depth", depth}});
    Report_Soil_Error(column == Strength_Column::Cohesion ? Msg::strength_layer_of_no_thickness
                                                          : Msg::rock_strength_layer_of_no_thickness);
}

void Report_Interface_Not_Found(Strength_Column column, double X, bool at_tip, int ktop, int kbot) {
    const Soil_Layers& L = soil_layers;
    // The flag was stored by the lookup that failed, so this has to run before another lookup
    // overwrites it.
    const bool at_node = strength_lookup_state.b_AtNode;
    // With fewer than two layers both numbers are still 0; the gap is then given as 0 and the
    // layer tables are not read.
    const double above = ktop >= 1 && ktop <= kMaxLayerSlots ? std::fabs(X - L.XLayerBottom(ktop)) : 0.0;
    const double below = kbot >= 1 && kbot <= kMaxLayerSlots ? std::fabs(X - L.XLayerTop(kbot)) : 0.0;
    // The flags the lookup went by, under the names of its own column.
    const auto flags = [&](int, bool) {
        if (column == Strength_Column::Cohesion) {
            Write_Report_Lines({"b_AtInterface         = " + Logical_Text(at_node),
                                "b_InMiddle            = " + Logical_Text(!at_node),
                                "b_AtTip               = " + Logical_Text(at_tip),
                                "b_AtNode              = " + Logical_Text(at_node)});
        } else {
            Write_Report_Lines({"b_XElevAtLayerInterface         = " + Logical_Text(at_node),
                                "b_XElevInPileMiddle            = " + Logical_Text(!at_node),
                                "b_XElevAtPileTip               = " + Logical_Text(at_tip),
                                "b_AtNode              = " + Logical_Text(at_node)});
        }
    };
    Write_Message_With(Msg::interface_not_found_dump,
                       {{"elevation", Trim(Report_ES(X, 24, 15))},
                        {"above", Format_I0(ktop)},
                        {"below", Format_I0(kbot)},
                        {"above_gap", Trim(Report_ES(above, 24, 15))},
                        {"below_gap", Trim(Report_ES(below, 24, 15))}},
                       flags, Message_Files::Report);
    Report_Error("RUN00999", 999);
}

std::string Layer_Code_Text(int layer) {
    // Layer numbers derived from a point index may run past the last slot, so they are checked
    // before the table is read.
    if (layer < 1 || layer > kMaxLayerSlots) return "0";
    return Format_I0(soil_layers.i_SoilLayer_py_Type(layer));
}

const char* Interface_Class_Words(int type) {
    switch (type) {
        case 1: return "cohesive";
        case 2: return "cohesionless";
        case 3: return "rock";
        case 4: return "user p-y curves";
        case 5: return "an elastic subgrade";
        default: return "no class";
    }
}

// Which input lines set the two kinds of soil that meet without a rule: a
// cemented silt counts as cohesionless where its cohesion is 0, so its
// property line comes first when that is what took it out of the cohesive
// class; then the layer lines with their criteria.
void Name_Interface_Causes(double X, int A, int B, int ktop, int kbot, int jbot) {
    const Input_Line_Positions& at = input_line_positions;
    const std::string depth = Length_Words(X);
    const auto name = [](int k) { return Trim(Layer_Criterion_Name(k)); };
    const auto layer_ok = [](int k) { return k >= 1 && k <= kMaxLayers; };
    // The lines and names below are indexed by layer, so without two valid layers no cause is
    // named.
    if (!layer_ok(ktop) || !layer_ok(kbot)) return;
    // The points are the two that meet at the interface: jbot is the bottom of the upper layer,
    // jbot + 1 the top of the lower one.
    const struct { int layer, other, point, type; } sides[] = {{ktop, kbot, jbot, A}, {kbot, ktop, jbot + 1, B}};
    for (const auto& s : sides) {
        const Criterion_Descriptor* criterion = Layer_Criterion(s.layer);
        const bool cohesive_when_c = criterion != nullptr && criterion->soil == Criterion_Soil::Cohesive_When_C;
        // Passes only a side that is cohesionless because its cohesion is not above 0. A plain
        // sand has no strength line to blame and is covered by the layer lines below.
        if (s.type != 2 || !cohesive_when_c || s.point < 1 || s.point > kMaxSoilPoints) continue;
        Name_Cause("interface_strength", at.i_SoilPointLine(s.point),
                   Message_Text(Msg::interface_cohesionless_cause,
                                {{"layer", Format_I0(s.layer)},
                                 {"depth", depth},
                                 {"class", Interface_Class_Words(s.layer == ktop ? B : A)},
                                 {"other", Format_I0(s.other)}}));
    }
    Name_Cause("interface_strength", at.i_LayerLine(ktop),
               Message_Text(Msg::interface_without_rule_cause, {{"upper", Format_I0(ktop)},
                                                                {"upper_criterion", name(ktop)},
                                                                {"upper_class", Interface_Class_Words(A)},
                                                                {"lower", Format_I0(kbot)},
                                                                {"lower_criterion", name(kbot)},
                                                                {"lower_class", Interface_Class_Words(B)},
                                                                {"depth", depth}}));
    Name_Cause("interface_strength", at.i_LayerLine(kbot),
               Message_Text(Msg::interface_lower_layer_cause, {{"layer", Format_I0(kbot)}, {"criterion", name(kbot)}}));
}

void Report_Interface_Rule_Missing(Strength_Column column, double X, int A, int B, int ktop, int kbot, int jbot,
                                   bool at_tip) {
    // jbot is a bottom point, so it is even: jbot = 4 gives layers 2 and 3.
    const std::string above_code = Layer_Code_Text(jbot / 2), below_code = Layer_Code_Text(jbot / 2 + 1);
    const std::string above_name = Fixed_Text(Layer_Criterion_Name(ktop), 10);
    const std::string below_name = Fixed_Text(Layer_Criterion_Name(kbot), 10);
    // The two forms of the dump share their fields but the depth: in inches
    // and feet for the cohesion, as the lookup carries it for the rock.
    const bool cohesion = column == Strength_Column::Cohesion;
    Write_Message(cohesion ? Msg::interface_rule_missing_clay_dump : Msg::interface_rule_missing_rock_dump,
                  {{"support", kSupportAddress},
                   {"inches", Report_F(X, 6, 2)},
                   {"feet", Report_F(X / 12.0, 6, 2)},
                   {"x", Trim(Report_ES(X, 24, 15))},
                   {"above", Format_I0(A)},
                   {"above_criterion", above_name},
                   {"below", Format_I0(B)},
                   {"below_criterion", below_name},
                   {"jbot", Format_I0(jbot)},
                   {"at_tip", Logical_Text(at_tip)},
                   {"code_above", above_code},
                   {"code_below", below_code}},
                  Message_Files::Report);
    // The causes are recorded before the error is raised, so they are in place when it is
    // reported.
    Name_Interface_Causes(X, A, B, ktop, kbot, jbot);
    Report_Error("RUN00030", 230);
}

// Massive rock keeps its strength as qu of its own; the other rocks in the
// cohesion column.
bool Is_Massive_Rock(int layer) {
    // Massive rock is recognised by its descriptor having a field for Rock_Qu, not by a type code.
    // A criterion added with that field is treated as massive rock throughout this lookup.
    const Criterion_Descriptor* criterion = Layer_Criterion(layer);
    return criterion != nullptr && Criterion_Field(*criterion, Soil_Value::Rock_Qu) != nullptr;
}

// A layer's own strength in the cohesion column's terms: c of a cohesive
// layer, qu of a rock layer wherever that rock keeps it.
double Own_Cohesion_Column(int layer, int point) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    return Is_Massive_Rock(layer) ? P.RockQu(point) : P.SoilCu(point);
}

// A layer's own strength as a uniaxial compressive strength.
double Own_Qu(int layer, int point) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    // Tested first, because massive rock does not keep its strength in SoilCu, which the two lines
    // below read.
    if (Is_Massive_Rock(layer)) return P.RockQu(point);
    // A cohesive layer's compressive strength is twice its cohesion: c = 50 gives 100. The other
    // rocks already hold a compressive strength in that column and are not doubled.
    if (Interface_Class(layer, point) == 1) return 2.0 * P.SoilCu(point);
    return P.SoilCu(point);
}

struct Interface_Sides {
    int A = 0, B = 0;        // classes above and below
    int ktop = 0, kbot = 0;  // layers above and below
    int jbot = 0;            // bottom point of the layer above
    int asking = 0;          // layer that asked, 0 when none said
};

// Whether the value taken is that of the layer above.
bool Take_Upper_Side(const Interface_Sides& s, bool upper_when_nobody_asks) {
    // Each layer gets its own strength at the shared depth. Between layers 2 and 3, a curve of
    // layer 2 takes the upper value and one of layer 3 the lower. An asking layer of 0 matches
    // neither and leaves the choice to the caller's default.
    if (s.asking == s.ktop) return true;
    if (s.asking == s.kbot) return false;
    return upper_when_nobody_asks;
}

// Interface value of the cohesion column; `valid` false means no rule exists.
double Cohesion_Interface_Rule(const Interface_Sides& s, bool& valid) {
    const int A = s.A, B = s.B;
    // Both sides are read before a rule is chosen, so sands and user curves are read too; their
    // values are used only where a rule returns them.
    const double upper = Own_Cohesion_Column(s.ktop, s.jbot);
    const double lower = Own_Cohesion_Column(s.kbot, s.jbot + 1);
    valid = true;
    const bool both_cohesive = A == 1 && B == 1;
    const bool both_rock_in_column = A == 3 && B == 3 && !Is_Massive_Rock(s.ktop) && !Is_Massive_Rock(s.kbot);
    // Like meets like and the mean is taken, whichever layer asks: 40 over 60 gives 50. Massive
    // rock is kept out because its strength comes from another column.
    if (both_cohesive || both_rock_in_column) return (upper + lower) / 2.0;
    // What is left here is clay against rock, or a pair of rocks with massive rock among them. The
    // asking layer gets its own value; when none is named, the lower one is taken.
    if ((A == 1 || A == 3) && (B == 1 || B == 3)) return Take_Upper_Side(s, false) ? upper : lower;
    switch (A) {
        case 1:
        case 3:
            // Only one side has a strength in this column, so its value is used even when the
            // other layer asks.
            if (B == 2 || B == 4 || B == 5) return upper;
            break;
        case 2:
            if (B == 1 || B == 3) return lower;
            // Two cohesionless layers are a valid case with zero strength, unlike the zero
            // returned at the end, which comes with `valid` false.
            if (B == 2) return 0.0;
            break;
        case 4:
        case 5:
            if (B == 1 || B == 3) return lower;
            // User curves or a subgrade against each other, or against sand, have no rule and fall
            // through to the invalid result. Sand above either of them does the same.
            break;
        default: break;
    }
    valid = false;
    return 0.0;
}

double Rock_Interface_Rule(const Interface_Sides& s, bool& valid) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    valid = true;
    // A compressive strength needs rock on at least one side, and both layers need a known class.
    if (s.A == 0 || s.B == 0 || (s.A != 3 && s.B != 3)) {
        valid = false;
        return 0.0;
    }
    const bool upper_massive = Is_Massive_Rock(s.ktop), lower_massive = Is_Massive_Rock(s.kbot);
    // The mean is taken only between two massive rocks; for all other pairs one side is chosen.
    if (upper_massive && lower_massive) return (P.RockQu(s.jbot) + P.RockQu(s.jbot + 1)) / 2.0;
    // Nobody named: the massive-rock side, else the rock side, the lower first.
    const bool upper_by_default = lower_massive ? false : upper_massive ? true : s.B != 3;
    // Own_Qu puts either side in the same terms, so a clay layer that asks gets twice its cohesion
    // and not the bare cohesion.
    return Take_Upper_Side(s, upper_by_default) ? Own_Qu(s.ktop, s.jbot) : Own_Qu(s.kbot, s.jbot + 1);
}

// Finds the strength in stages: notes whether X lies on an inner strength point, finds the
// interval around it, deals with depths at or below the last point, interpolates inside a layer,
// and applies the class rules only on an interface. Every failure is reported and returns 0.
double Strength_at_Depth(Strength_Column column, double X, int asking) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const Soil_Layers& L = soil_layers;
    const auto value = [&](int p) { return column == Strength_Column::Cohesion ? P.SoilCu(p) : P.RockQu(p); };

    int N = P.i_NumStrengthPoints;
    if (N > kMaxSoilPoints) N = kMaxSoilPoints;
    bool at_node = false;
    // The first and last points are left out because no second layer meets there, so they need no
    // interface rule.
    for (int j = 2; j <= N - 1; ++j) {
        if (std::fabs(X - P.XStrengthPoint(j)) <= kOnPoint) {
            at_node = true;
            break;
        }
    }
    // Stored before the first return, since fn_Cu_at_Depth_X reads it after every outcome, and so
    // does the dump for an interface that was not found.
    strength_lookup_state.b_AtNode = at_node;
    const bool at_tip = X == pile_geometry.PileLength;

    int jbot = 0;
    // Takes the first point at or below X. On an interface two points share the depth and the
    // upper one wins: with points at 0, 100, 100 and 200, X = 100 gives jbot = 2, the bottom of
    // the upper layer. The interface rules depend on this, as they read the lower layer at jbot +
    // 1.
    for (int i = 2; i <= N; ++i) {
        if (X <= P.XStrengthPoint(i) + kOnPoint) {
            jbot = i;
            break;
        }
    }
    // No point lies as deep as X. Fewer than two strength points end here as well, since the
    // search starts at the second.
    if (jbot == 0) {
        // The layer whose curve needs the depth.
        if (asking >= 1) Name_Layer_Line(asking);
        Report_Below_Data(column, X, N >= 1 ? P.XStrengthPoint(N) : 0.0);
        return 0.0;
    }
    // No layer lies below the deepest point, so its value is returned as stored, without an
    // interface rule.
    if (std::fabs(X - P.XStrengthPoint(N)) <= kOnPoint) return value(N);

    if (!at_node) {
        const double span = P.XStrengthPoint(jbot) - P.XStrengthPoint(jbot - 1);
        // The interpolation divides by this span, so a zero or negative one has to stop here.
        if (span <= 0.0) {
            // The layer of no thickness, or the one whose top reaches above
            // the bottom of the layer before it.
            Name_Layer_Line((jbot + 1) / 2);
            Report_Zero_Layer_Thickness(column, X);
            return 0.0;
        }
        // From 40 at depth 100 to 60 at depth 200, X = 150 gives 50.
        return value(jbot - 1) + (X - P.XStrengthPoint(jbot - 1)) * (value(jbot) - value(jbot - 1)) / span;
    }

    int nL = L.i_Number_of_Layers;
    if (nL > kMaxLayers) nL = kMaxLayers;
    int ktop = 0, kbot = 0;
    bool found = false;
    // ktop and kbot are set before the test, so after a failed search they still hold the last
    // pair tried and the report can show it. With fewer than two layers they stay 0.
    for (int k = 1; k + 1 <= nL; ++k) {
        ktop = k;
        kbot = k + 1;
        // Both boundaries must lie at X. If the layers leave a gap or overlap, no pair matches and
        // the lookup reports the failure.
        if (std::fabs(X - L.XLayerBottom(k)) < kOnPoint && std::fabs(X - L.XLayerTop(k + 1)) < kOnPoint) {
            found = true;
            break;
        }
    }
    if (!found) {
        Report_Interface_Not_Found(column, X, at_tip, ktop, kbot);
        return 0.0;
    }
    Interface_Sides sides;
    // Each class is judged at the point that touches the interface, which matters where cohesion
    // decides it: layer 2 uses point 4, layer 3 point 5.
    sides.A = Interface_Class(ktop, 2 * ktop);
    sides.B = Interface_Class(kbot, 2 * kbot - 1);
    sides.ktop = ktop;
    sides.kbot = kbot;
    sides.jbot = jbot;
    sides.asking = asking;
    // When the pile ends on an interface, the value of the upper layer is taken from the requested
    // column directly, and the rules are not consulted.
    if (at_tip) return value(jbot);

    bool valid = false;
    const double result = column == Strength_Column::Cohesion ? Cohesion_Interface_Rule(sides, valid)
                                                              : Rock_Interface_Rule(sides, valid);
    if (!valid) {
        Report_Interface_Rule_Missing(column, X, sides.A, sides.B, ktop, kbot, jbot, at_tip);
        return 0.0;
    }
    return result;
}

}  // namespace

double fn_Cu_at_Depth_X(double X, int layer) {
    double c = 0.0;
    bool at_interface = false;
    // The asking layer is part of the key along with the depth, because on an interface two layers
    // can get different strengths at the same X.
    if (Recall_Depth_Value(Depth_Lookup::Strength, layer, X, c, at_interface)) {
        // A remembered value skips the search, so the flag it would have set is restored here.
        // Otherwise the state would still describe an earlier depth.
        strength_lookup_state.b_AtNode = at_interface;
        return c;
    }
    c = Strength_at_Depth(Strength_Column::Cohesion, X, layer);
    // The flag is kept with the value so that a later recall can restore both.
    Keep_Depth_Value(Depth_Lookup::Strength, layer, X, c, strength_lookup_state.b_AtNode);
    return c;
}

// Nothing is remembered here: each call runs the full search and sets b_AtNode afresh.
double fn_HB_qu_at_Depth_X(double X, int layer) { return Strength_at_Depth(Strength_Column::Rock_Qu, X, layer); }

}  // namespace korva
