#pragma once
// Bringing a global back to the value it starts a process with, in place.
// A host that runs the engine many times in one process (the Python
// package's workers) calls Reset_Engine_State (src/run/engine_reset.h)
// before every run so that no run inherits anything from another; LGO itself
// never resets more than it always has.
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "common/marked_array.h"

namespace korva {

// The value a constinit global of type T starts with. Not const, so that it
// lies in zero-filled storage rather than in the library's file; nothing
// writes it.
template <class T>
T& Initial_Value_Of() {
    static constinit T initial{};
    return initial;
}

// A small record that holds texts is made anew in place: its texts give
// back what they took from the heap, as in a fresh process. Any other is
// assigned the initial value: the marked tables inside clear only what was
// written since they were last clear, and no copy of a large record is
// built on the stack.
inline constexpr std::size_t kRemadeRecordBytes = 64 * 1024;

// Padding between fields comes back to zero too (a copy of a record built
// on the stack may have left what the stack held there), and so do the
// unused characters of a text's inner buffer (an emptied text keeps what
// it last held there), so that the bytes of every global can be compared
// with a fresh process's.
//
// An optimiser may drop stores to storage whose next object is about to be
// constructed, as no defined read of the new object can see them (GCC at -O2
// does, through its lifetime dead-store elimination): the empty barrier,
// which may read any memory, keeps the zeros in every build.
template <class T>
void Remake_In_Place(T& object) {
    std::destroy_at(&object);
    std::memset(static_cast<void*>(&object), 0, sizeof(T));
    asm volatile("" ::: "memory");
    std::construct_at(&object);
}

template <class T>
void Reset_To_Initial(T& global) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        std::memcpy(static_cast<void*>(&global), &Initial_Value_Of<T>(), sizeof(T));
    } else if constexpr (sizeof(T) <= kRemadeRecordBytes) {
        Remake_In_Place(global);
    } else {
        global = Initial_Value_Of<T>();
    }
}

// A marked table of records: only the elements written since it was last
// clear are brought back.
template <class T, int N, int Base>
void Reset_To_Initial(Marked_Array1<T, N, Base>& table) {
    for (int k = 0; k < table.i_NumUsed; ++k) Remake_In_Place(table.elements[static_cast<std::size_t>(k)]);
    table.i_NumUsed = 0;
}

// Every record of this folder, each to its initial value.
void Reset_Records();

}  // namespace korva
