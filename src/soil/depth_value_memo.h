#pragma once
// Soil properties looked up again at the same depths. Every p-y pass of a
// load case asks for the unit weight, strength and strain of the same node
// depths, and nothing they are read from changes while the case iterates: a
// value is looked up once per depth and solution and recalled after that.
// The memo answers only while a p-y pass runs; anything that may change the
// profile or the node grid comes before a new solution, which forgets it all.
#include <array>
#include <cstdint>

#include "common/array.h"

namespace korva {

enum class Depth_Lookup : int { Gamma_Average = 1, Strength = 2, Epsilon50 = 3, Phi = 4, Pile_Properties = 5 };

// The most values one lookup leaves (the pile's width, second dimension,
// area, moment of inertia and EI at a depth).
inline constexpr int kMaxDepthValues = 5;
using Depth_Values = std::array<double, kMaxDepthValues>;

// One remembered lookup: its question (what, for which layer, at which
// depth, in which solution) and its answer. `flag` carries the lookup's
// second result where it has one (the strength's "on an interface").
struct Depth_Value_Slot {
    double X = 0.0;
    Depth_Values values{};
    std::uint32_t generation = 0;  // 0: empty
    int which = 0;
    int layer = 0;
    bool flag = false;
};

inline constexpr int kDepthMemoSlots = 8192;  // a power of two

struct Depth_Value_Memo {
    Array1<Depth_Value_Slot, kDepthMemoSlots, 0> slots;
    std::uint32_t generation = 1;
    bool active = false;
};
extern Depth_Value_Memo depth_value_memo;

// A new solution (or run): nothing remembered so far may be recalled.
void Forget_Depth_Values();
// The memo answers between these two calls only.
void Begin_Depth_Value_Pass();
void End_Depth_Value_Pass();

// True, with the answer, when the same question was answered in this
// solution. Always false outside a p-y pass.
bool Recall_Depth_Value(Depth_Lookup which, int layer, double X, double& value, bool& flag);
// Keeps an answer; lookups that ended in an error are never kept.
void Keep_Depth_Value(Depth_Lookup which, int layer, double X, double value, bool flag);
// The same for lookups that leave several values.
bool Recall_Depth_Values(Depth_Lookup which, int layer, double X, Depth_Values& values);
void Keep_Depth_Values(Depth_Lookup which, int layer, double X, const Depth_Values& values);

}  // namespace korva
