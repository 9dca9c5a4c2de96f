#include "soil/depth_value_memo.h"

#include <cstring>

#include "output/run_records.h"

namespace korva {

Depth_Value_Memo depth_value_memo;

namespace {

// Open addressing: a question is kept in the first free slot from its home
// slot on, so two depths with one home do not push each other out pass
// after pass. A slot of an earlier solution counts as free.
constexpr int kProbes = 8;

int Home_Slot(Depth_Lookup which, int layer, double X) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &X, sizeof bits);
    bits = (bits ^ (bits >> 29)) * 0xBF58476D1CE4E5B9ull;
    bits ^= static_cast<std::uint64_t>(static_cast<int>(which)) * 0x94D049BB133111EBull +
            static_cast<std::uint64_t>(layer) * 0x9E3779B97F4A7C15ull;
    bits = (bits ^ (bits >> 31)) * 0x94D049BB133111EBull;
    return static_cast<int>(bits >> 40) & (kDepthMemoSlots - 1);
}

int Next_Slot(int slot) { return (slot + 1) & (kDepthMemoSlots - 1); }

// Compared bit for bit: -0.0 and 0.0 are not the same question here.
bool Same_Question(const Depth_Value_Slot& s, Depth_Lookup which, int layer, double X) {
    return s.which == static_cast<int>(which) && s.layer == layer && std::memcmp(&s.X, &X, sizeof X) == 0;
}

}  // namespace

void Forget_Depth_Values() {
    Depth_Value_Memo& m = depth_value_memo;
    if (++m.generation == 0) {
        // Wrapped round: old slots could pass for new ones.
        m.slots.fill(Depth_Value_Slot{});
        m.generation = 1;
    }
}

void Begin_Depth_Value_Pass() { depth_value_memo.active = true; }

void End_Depth_Value_Pass() { depth_value_memo.active = false; }

namespace {

bool Recall_Slot(Depth_Lookup which, int layer, double X, Depth_Values& values, bool& flag) {
    const Depth_Value_Memo& m = depth_value_memo;
    if (!m.active) return false;
    int slot = Home_Slot(which, layer, X);
    for (int probe = 0; probe < kProbes; ++probe, slot = Next_Slot(slot)) {
        const Depth_Value_Slot& s = m.slots(slot);
        if (s.generation != m.generation) return false;
        if (Same_Question(s, which, layer, X)) {
            values = s.values;
            flag = s.flag;
            return true;
        }
    }
    return false;
}

void Keep_Slot(Depth_Lookup which, int layer, double X, const Depth_Values& values, bool flag) {
    Depth_Value_Memo& m = depth_value_memo;
    if (!m.active || run_state.i_ErrorNumber != 0) return;
    int slot = Home_Slot(which, layer, X);
    for (int probe = 0; probe < kProbes; ++probe, slot = Next_Slot(slot)) {
        Depth_Value_Slot& s = m.slots(slot);
        if (s.generation == m.generation && !Same_Question(s, which, layer, X)) continue;
        s.X = X;
        s.values = values;
        s.generation = m.generation;
        s.which = static_cast<int>(which);
        s.layer = layer;
        s.flag = flag;
        return;
    }
    // Every slot near home is taken: the value is looked up again next time.
}

}  // namespace

bool Recall_Depth_Value(Depth_Lookup which, int layer, double X, double& value, bool& flag) {
    Depth_Values values;
    if (!Recall_Slot(which, layer, X, values, flag)) return false;
    value = values[0];
    return true;
}

void Keep_Depth_Value(Depth_Lookup which, int layer, double X, double value, bool flag) {
    Depth_Values values{};
    values[0] = value;
    Keep_Slot(which, layer, X, values, flag);
}

bool Recall_Depth_Values(Depth_Lookup which, int layer, double X, Depth_Values& values) {
    bool unused = false;
    return Recall_Slot(which, layer, X, values, unused);
}

void Keep_Depth_Values(Depth_Lookup which, int layer, double X, const Depth_Values& values) {
    Keep_Slot(which, layer, X, values, false);
}

}  // namespace korva
