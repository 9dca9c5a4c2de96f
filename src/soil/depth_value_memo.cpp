/*
 * Records the answers of a solution's first pass in one shared, ordered list and replays them in
 * later passes. A cursor moves through the list as questions repeat. Forgetting must come before a
 * new solution, and each pass must be opened and closed, since answers are written only in
 * between.
 */
#include "soil/depth_value_memo.h"

#include <algorithm>

#include "common/same_bits.h"
#include "records/run_records.h"

namespace korva {

constinit Depth_Value_Memo depth_value_memo;

namespace {

// A pass may skip a question the first pass asked (or ask one it did not);
// the answers a little further on are still found.
constexpr int kLookAhead = 8;

bool Same_Question(const Depth_Answer& a, Depth_Lookup which, int layer, double X) {
    return a.which == static_cast<int>(which) && a.layer == layer && Same_Bits(a.X, X);
}

Depth_Answer* Next_Blank_Answer() {
    Depth_Value_Memo& m = depth_value_memo;
    // Once an error is raised or the list is full nothing more is stored, and callers simply go on
    // with the value they looked up.
    if (!m.active || !m.writing || run_state.i_ErrorNumber != 0 || m.i_NumAnswers >= kMaxDepthAnswers) return nullptr;
    return &m.answers(++m.i_NumAnswers);
}

}  // namespace

const Depth_Answer* Find_Depth_Answer_Ahead(Depth_Lookup which, int layer, double X) {
    Depth_Value_Memo& m = depth_value_memo;
    // The caller has already compared the answer at the cursor, so a cursor at 10 tests 11 to 17.
    // A miss leaves the cursor where it was.
    const int last = std::min(m.i_NumAnswers, m.i_NextAnswer + kLookAhead - 1);
    for (int n = m.i_NextAnswer + 1; n <= last; ++n) {
        const Depth_Answer& a = m.answers(n);
        if (Same_Question(a, which, layer, X)) {
            m.i_NextAnswer = n + 1;
            return &a;
        }
    }
    return nullptr;
}

void Forget_Depth_Values() {
    ++depth_value_memo.i_Solution;
    depth_value_memo.i_NumAnswers = 0;
    depth_value_memo.i_NextAnswer = 1;
}

void Begin_Depth_Value_Pass() {
    Depth_Value_Memo& m = depth_value_memo;
    m.active = true;
    // An empty list is what marks the first pass.
    m.writing = m.i_NumAnswers == 0;
    m.i_NextAnswer = 1;
}

void End_Depth_Value_Pass() {
    Depth_Value_Memo& m = depth_value_memo;
    m.active = false;
    m.writing = false;
}

void Keep_Depth_Value(Depth_Lookup which, int layer, double X, double value, bool flag) {
    Depth_Answer* a = Next_Blank_Answer();
    if (a == nullptr) return;
    a->X = X;
    // The other four values may be left over from an earlier solution.
    a->values[0] = value;
    a->which = static_cast<int>(which);
    a->layer = layer;
    a->flag = flag;
}

void Keep_Depth_Values(Depth_Lookup which, int layer, double X, const Depth_Values& values) {
    Depth_Answer* a = Next_Blank_Answer();
    if (a == nullptr) return;
    a->X = X;
    a->values = values;
    a->which = static_cast<int>(which);
    a->layer = layer;
    a->flag = false;
}

}  // namespace korva
