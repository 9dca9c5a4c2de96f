#pragma once
// Soil and pile properties looked up again at the same depths. Every p-y pass
// of a load case asks, node after node and in the same order, for the width,
// unit weight, strength and strain at the same depths, and nothing they are
// read from changes while the case iterates. The first pass of a solution
// writes its questions and answers down in order; later passes read them
// back, so a lookup costs a comparison. Only the very same question (what,
// which layer, the depth bit for bit) gets an answer, and only inside a p-y
// pass; anything that may change the profile or the node grid comes before a
// new solution, which forgets it all.
#include <array>

#include "common/array.h"
#include "common/same_bits.h"

namespace korva {

enum class Depth_Lookup : int { Gamma_Average = 1, Strength = 2, Epsilon50 = 3, Phi = 4, Pile_Properties = 5 };

// The most values one lookup leaves (the pile's width, second dimension,
// area, moment of inertia and EI at a depth).
inline constexpr int kMaxDepthValues = 5;
using Depth_Values = std::array<double, kMaxDepthValues>;

// One question and its answer. `flag` carries the lookup's second result
// where it has one (the strength's "on an interface").
struct Depth_Answer {
    double X = 0.0;
    Depth_Values values{};
    int which = 0;
    int layer = 0;
    bool flag = false;
};

// Enough for every lookup of a pass over the largest grid; a longer pass
// looks the rest up every time.
inline constexpr int kMaxDepthAnswers = 8192;

// All zero until a pass begins (which sets the next answer), so the half
// megabyte of answers is zero-filled storage that only the answers a run
// writes ever touch.
struct Depth_Value_Memo {
    Array1<Depth_Answer, kMaxDepthAnswers> answers;
    int i_NumAnswers = 0;
    int i_NextAnswer = 0;
    bool active = false;
    bool writing = false;  // the first pass of the solution
    // Counts the solutions begun in this process, never reset, so that
    // what was kept for one solution is never taken for another's.
    long long i_Solution = 0;
};
extern Depth_Value_Memo depth_value_memo;

// A new solution (or run): nothing written down so far may be read back.
void Forget_Depth_Values();

// Inside a p-y pass that writes its answers down (the first of a solution),
// and inside one that reads them back.
inline bool Depth_Values_Written() { return depth_value_memo.active && depth_value_memo.writing; }
inline bool Depth_Values_Read() { return depth_value_memo.active && !depth_value_memo.writing; }
// Skips the next `count` answers, which a caller that kept their outcome
// itself does not ask for again.
inline void Skip_Depth_Answers(int count) { depth_value_memo.i_NextAnswer += count; }
// The memo answers between these two calls only.
void Begin_Depth_Value_Pass();
void End_Depth_Value_Pass();

// The answer to this question a little further on in the first pass's
// order, or none.
const Depth_Answer* Find_Depth_Answer_Ahead(Depth_Lookup which, int layer, double X);

// The answer when this pass asks what the solution's first pass asked at this
// point (or a few questions later); none outside a p-y pass. The usual case,
// the very next answer, is decided here without a call.
inline const Depth_Answer* Find_Depth_Answer(Depth_Lookup which, int layer, double X) {
    Depth_Value_Memo& m = depth_value_memo;
    if (!m.active || m.writing || m.i_NextAnswer > m.i_NumAnswers) return nullptr;
    const Depth_Answer& a = m.answers(m.i_NextAnswer);
    if (a.which == static_cast<int>(which) && a.layer == layer && Same_Bits(a.X, X)) {
        ++m.i_NextAnswer;
        return &a;
    }
    return Find_Depth_Answer_Ahead(which, layer, X);
}

// True, with the answer, when the memo has it (see Find_Depth_Answer).
inline bool Recall_Depth_Value(Depth_Lookup which, int layer, double X, double& value, bool& flag) {
    const Depth_Answer* a = Find_Depth_Answer(which, layer, X);
    if (a == nullptr) return false;
    value = a->values[0];
    flag = a->flag;
    return true;
}
// Writes an answer down in the first pass; lookups that ended in an error
// are never written.
void Keep_Depth_Value(Depth_Lookup which, int layer, double X, double value, bool flag);
// A lookup of one value through the memo: recalled inside a later p-y pass,
// looked up (and written down in the first pass) otherwise.
template <class Look_Up>
double Recalled_Or_Looked_Up(Depth_Lookup which, double X, Look_Up&& look_up) {
    double value = 0.0;
    bool unused = false;
    if (Recall_Depth_Value(which, 0, X, value, unused)) return value;
    value = look_up();
    Keep_Depth_Value(which, 0, X, value, false);
    return value;
}

// The same for lookups that leave several values.
inline const Depth_Values* Recall_Depth_Values(Depth_Lookup which, int layer, double X) {
    const Depth_Answer* a = Find_Depth_Answer(which, layer, X);
    return a == nullptr ? nullptr : &a->values;
}
void Keep_Depth_Values(Depth_Lookup which, int layer, double X, const Depth_Values& values);

}  // namespace korva
