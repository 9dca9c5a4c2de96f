#pragma once
// Fixed-capacity tables that remember how far writes have reached. The large
// records live for the whole process in zero-filled storage; a run that
// clears, copies or converts one of them visits only what a write may have
// reached, so the pages no run has used stay untouched and a small run after
// a large one still clears what the large one left.
//
// Every non-const access counts as a write (a reference handed out may be
// written through). Above the mark every element is as the table began,
// value-initialised, so visiting the marked part gives what visiting all of
// it would give. The mark comes first, on the page of the first elements,
// which a run that uses the table touches anyway.
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "common/array.h"

namespace korva {

// One index; the mark is the highest index reached.
template <class T, int N, int Base = 1>
struct Marked_Array1 {
    int i_NumUsed = 0;  // elements Base .. Base + i_NumUsed - 1 may have been written
    union {
        std::array<T, N> elements;
    };

    constexpr Marked_Array1() : elements{} {}
    Marked_Array1(const Marked_Array1& other) : i_NumUsed(other.i_NumUsed), elements(other.elements) {}
    Marked_Array1& operator=(const Marked_Array1& other) {
        i_NumUsed = other.i_NumUsed;
        elements = other.elements;
        return *this;
    }
    // An element above the mark was never handed out and owns nothing, so
    // only the marked ones are destroyed: a process that never used the
    // table does not read it at exit either.
    constexpr ~Marked_Array1() {
        for (int k = 0; k < i_NumUsed; ++k) std::destroy_at(&elements[static_cast<std::size_t>(k)]);
    }

    T& operator()(int i) {
        Check(i);
        const int n = i - Base + 1;
        if (n > i_NumUsed) i_NumUsed = n;
        return elements[static_cast<std::size_t>(i - Base)];
    }
    const T& operator()(int i) const {
        Check(i);
        return elements[static_cast<std::size_t>(i - Base)];
    }
    static constexpr int first() { return Base; }
    static constexpr int last() { return Base + N - 1; }
    int last_used() const { return Base + i_NumUsed - 1; }

    static void Check(int i) {
        if constexpr (kCheckedArrays)
            if (i < Base || i >= Base + N) Array_Index_Fault(i, Base, Base + N - 1);
    }
};

// Two indices, the first running fastest (as in Array2); the mark is the
// highest column (second index) reached, so a column is one run of memory
// and the marked columns are one block.
template <class T, int N1, int N2, int Base1 = 1, int Base2 = 1>
struct Marked_Array2 {
    static_assert(std::is_trivially_copyable_v<T>, "columns are cleared and copied as bytes");

    int i_NumColumnsUsed = 0;  // columns Base2 .. Base2 + i_NumColumnsUsed - 1 may have been written
    Array2<T, N1, N2, Base1, Base2> table;

    constexpr Marked_Array2() = default;
    Marked_Array2(const Marked_Array2&) = default;
    // A copy writes the columns either table may hold and reads only the
    // other's marked ones.
    Marked_Array2& operator=(const Marked_Array2& other) {
        if (this == &other) return *this;
        Copy_Columns(other, other.i_NumColumnsUsed);
        Clear_Columns(other.i_NumColumnsUsed, i_NumColumnsUsed);
        i_NumColumnsUsed = other.i_NumColumnsUsed;
        return *this;
    }

    T& operator()(int i, int j) {
        const std::size_t at = Array2<T, N1, N2, Base1, Base2>::offset(i, j);
        const int columns = j - Base2 + 1;
        if (columns > i_NumColumnsUsed) i_NumColumnsUsed = columns;
        return table.v[at];
    }
    const T& operator()(int i, int j) const { return table(i, j); }

    // Filling with the initial value clears the marked columns only.
    void fill(const T& x) {
        const T zero{};
        if (std::memcmp(&x, &zero, sizeof(T)) == 0) {
            Clear_Columns(0, i_NumColumnsUsed);
            i_NumColumnsUsed = 0;
        } else {
            table.fill(x);
            i_NumColumnsUsed = N2;
        }
    }
    int last_used_column() const { return Base2 + i_NumColumnsUsed - 1; }

private:
    static constexpr std::size_t kColumn = static_cast<std::size_t>(N1);
    void Clear_Columns(int from, int to) {
        if (to > from)
            std::memset(static_cast<void*>(table.v.data() + kColumn * static_cast<std::size_t>(from)), 0,
                        sizeof(T) * kColumn * static_cast<std::size_t>(to - from));
    }
    void Copy_Columns(const Marked_Array2& other, int count) {
        if (count > 0)
            std::memcpy(static_cast<void*>(table.v.data()), other.table.v.data(),
                        sizeof(T) * kColumn * static_cast<std::size_t>(count));
    }
};

// Three indices, the last running fastest (as in Array3); the mark is the
// highest first index reached, so the marked slabs are one block.
template <class T, int N1, int N2, int N3>
struct Marked_Array3 {
    static_assert(std::is_trivially_copyable_v<T>, "slabs are cleared and copied as bytes");

    int i_NumSlabsUsed = 0;  // first indices 1 .. i_NumSlabsUsed may have been written
    Array3<T, N1, N2, N3> table;

    constexpr Marked_Array3() = default;
    Marked_Array3(const Marked_Array3&) = default;
    Marked_Array3& operator=(const Marked_Array3& other) {
        if (this == &other) return *this;
        if (other.i_NumSlabsUsed > 0)
            std::memcpy(static_cast<void*>(table.v.data()), other.table.v.data(),
                        sizeof(T) * kSlab * static_cast<std::size_t>(other.i_NumSlabsUsed));
        if (i_NumSlabsUsed > other.i_NumSlabsUsed)
            std::memset(static_cast<void*>(table.v.data() + kSlab * static_cast<std::size_t>(other.i_NumSlabsUsed)), 0,
                        sizeof(T) * kSlab * static_cast<std::size_t>(i_NumSlabsUsed - other.i_NumSlabsUsed));
        i_NumSlabsUsed = other.i_NumSlabsUsed;
        return *this;
    }

    T& operator()(int i, int j, int k) {
        const std::size_t at = Array3<T, N1, N2, N3>::offset(i, j, k);
        if (i > i_NumSlabsUsed) i_NumSlabsUsed = i;
        return table.v[at];
    }
    const T& operator()(int i, int j, int k) const { return table(i, j, k); }

private:
    static constexpr std::size_t kSlab = static_cast<std::size_t>(N2) * static_cast<std::size_t>(N3);
};

}  // namespace korva
