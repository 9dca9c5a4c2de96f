#pragma once
// Fixed-capacity arrays indexed the way the engine's tables are numbered:
// from 1 unless a dimension says otherwise. Indices are checked in debug and
// sanitizer builds so an off-by-one surfaces in the tests instead of silently
// reading a neighbouring table.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace korva {

[[noreturn]] inline void Array_Index_Fault(long index, long first, long last) {
    throw std::out_of_range("array index " + std::to_string(index) + " outside " + std::to_string(first) + ".." +
                            std::to_string(last));
}

#if defined(KORVA_CHECKED_ARRAYS)
inline constexpr bool kCheckedArrays = true;
#else
inline constexpr bool kCheckedArrays = false;
#endif

template <class T, int N, int Base = 1>
struct Array1 {
    std::array<T, N> v{};

    T& operator()(int i) {
        if constexpr (kCheckedArrays)
            if (i < Base || i >= Base + N) Array_Index_Fault(i, Base, Base + N - 1);
        return v[static_cast<std::size_t>(i - Base)];
    }
    const T& operator()(int i) const {
        if constexpr (kCheckedArrays)
            if (i < Base || i >= Base + N) Array_Index_Fault(i, Base, Base + N - 1);
        return v[static_cast<std::size_t>(i - Base)];
    }
    void fill(const T& x) { v.fill(x); }
    static constexpr int first() { return Base; }
    static constexpr int last() { return Base + N - 1; }
    static constexpr int size() { return N; }
};

template <class T, int N1, int N2, int Base1 = 1, int Base2 = 1>
struct Array2 {
    std::array<T, static_cast<std::size_t>(N1) * N2> v{};

    T& operator()(int i, int j) { return v[offset(i, j)]; }
    const T& operator()(int i, int j) const { return v[offset(i, j)]; }
    void fill(const T& x) { v.fill(x); }

    static std::size_t offset(int i, int j) {
        if constexpr (kCheckedArrays) {
            if (i < Base1 || i >= Base1 + N1) Array_Index_Fault(i, Base1, Base1 + N1 - 1);
            if (j < Base2 || j >= Base2 + N2) Array_Index_Fault(j, Base2, Base2 + N2 - 1);
        }
        // Column-major, as the tables were laid out: the first index runs fastest.
        return static_cast<std::size_t>(i - Base1) + static_cast<std::size_t>(N1) * (j - Base2);
    }
};

// Unlike the two-index tables, the last index runs fastest: a table of
// curves by section, thrust and point keeps each curve in one run of memory,
// so a run that computes one section touches a few pages of it and not one
// page per point.
template <class T, int N1, int N2, int N3>
struct Array3 {
    std::array<T, static_cast<std::size_t>(N1) * N2 * N3> v{};

    T& operator()(int i, int j, int k) { return v[offset(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return v[offset(i, j, k)]; }
    void fill(const T& x) { v.fill(x); }

    static std::size_t offset(int i, int j, int k) {
        if constexpr (kCheckedArrays) {
            if (i < 1 || i > N1) Array_Index_Fault(i, 1, N1);
            if (j < 1 || j > N2) Array_Index_Fault(j, 1, N2);
            if (k < 1 || k > N3) Array_Index_Fault(k, 1, N3);
        }
        return static_cast<std::size_t>(k - 1) +
               static_cast<std::size_t>(N3) *
                   (static_cast<std::size_t>(j - 1) + static_cast<std::size_t>(N2) * (i - 1));
    }
};

}  // namespace korva
