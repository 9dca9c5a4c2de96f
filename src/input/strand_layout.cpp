/*
 * Looks up strand and bar sizes by type and size code, stores them in the current pile section,
 * and lays strands out on the perimeter of a square. A single bounds-checked lookup serves both
 * the test for a known code and the setter, so the two agree on which codes exist. The two public
 * patterns share one layout routine and differ in a flag that says which pair of faces takes two
 * leftover strands.
 */
#include "input/strand_layout.h"

#include "records/run_records.h"
#include "records/input_records.h"

namespace korva {

namespace {

struct Strand_Size {
    double diameter;  // inches
    double area;      // square inches
};

// Size tables by strand type, indexed by size code from 0.
const Strand_Size kType0[] = {{0.34, 0.058},   {0.25, 0.036}, {0.3125, 0.058}, {0.375, 0.08},
                              {0.4375, 0.108}, {0.5, 0.144},  {0.6, 0.216}};
// Codes 3 and 4 have the same 0.5 inch diameter but different areas, so an entry is identified by
// its code and not by its diameter.
const Strand_Size kType1[] = {{0.34, 0.058}, {0.375, 0.085},  {0.4375, 0.115}, {0.5, 0.153},
                              {0.5, 0.167},  {0.5625, 0.192}, {0.6, 0.217},    {0.7, 0.294}};
const Strand_Size kType2[] = {{0.375, 0.085}, {0.438, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.6, 0.217}};
const Strand_Size kSmoothBars[] = {{0.75, 0.442},  {0.875, 0.601}, {1.0, 0.785},
                                   {1.125, 0.994}, {1.25, 1.227},  {1.375, 1.485}};
// Codes 1 and 2 repeat one size, as do 3 and 4; what separates them is the strength at the same
// index in kDeformedBarFpu.
const Strand_Size kDeformedBars[] = {{0.625, 0.28}, {1.0, 0.85},  {1.0, 0.85},
                                     {1.25, 1.25},  {1.25, 1.25}, {1.375, 1.58}};
// Runs parallel to kDeformedBars: entries of the two tables must be added or moved together.
const double kDeformedBarFpu[] = {157000.0, 150000.0, 160000.0, 150000.0, 160000.0, 150000.0};
// Indexed by strand type 0 to 4. Type 5 has no entry because its strength depends on the size
// code.
const double kTypeFpu[] = {250000.0, 270000.0, 300000.0, 145000.0, 160000.0};

// The size entry of a type, or null when the table has none.
const Strand_Size* Find_Strand_Size(int strand_type, int size_code) {
    // The entry counts are passed by hand in the switch below, so a table that grows needs its
    // count changed there too, or the new codes stay unknown.
    auto pick = [size_code](const Strand_Size* table, int count) -> const Strand_Size* {
        return size_code >= 0 && size_code < count ? &table[size_code] : nullptr;
    };
    switch (strand_type) {
        case 0: return pick(kType0, 7);
        case 1: return pick(kType1, 8);
        case 2: return pick(kType2, 5);
        // Types 3 and 4 share their sizes and differ in strength, 145000 against 160000 in
        // kTypeFpu.
        case 3:
        case 4: return pick(kSmoothBars, 6);
        case 5: return pick(kDeformedBars, 6);
        default: return nullptr;
    }
}

// Fills entries 1 to n in one circuit: along y = -a towards +x, up the face x = a, back along y =
// a, then down x = -a. The corners belong to the two horizontal rows. When n is outside 1 to
// kMaxBars nothing is written, yet status is still true.
void Autoposition_Strands_Square(Bar_Coordinates& X, Bar_Coordinates& Y, const double& width, const double& cover,
                                 const double& strand_diameter, const int& num_strands, bool extras_on_vertical_faces,
                                 bool& status) {
    status = true;
    const int n = num_strands;
    if (n < 1 || n > kMaxBars) return;
    const double a = (width - strand_diameter) / 2.0 - cover;
    int p = n;
    // The centre strand takes the last index, which leaves an even number p for the perimeter,
    // numbered from 1.
    if (n % 2 == 1) {
        X(n) = 0.0;
        Y(n) = 0.0;
        p = n - 1;
    }
    if (p == 0) return;
    // Two strands need their own case: k would be 0 below, giving h = 1 or v = -1, and one of the
    // step divisions would divide by zero.
    if (p == 2) {
        // Two perimeter strands: one on each of two opposite faces, on the
        // faces the pattern gives its extra strands to.
        if (extras_on_vertical_faces) {
            X(1) = a;
            Y(1) = 0.0;
            X(2) = -a;
            Y(2) = 0.0;
        } else {
            X(1) = 0.0;
            Y(1) = -a;
            X(2) = 0.0;
            Y(2) = a;
        }
        return;
    }
    // h counts the strands of a horizontal row with its corners, v those of a vertical face
    // without them, so 2 * (h + v) = p. For p = 8, k = 2 gives h = 3 and v = 1.
    const int k = p / 4;
    int h = k + 1;
    int v = k - 1;
    // p is even, so the remainder is 0 or 2, and the two extras go one to each face of a pair. For
    // p = 6 that gives h = 2, v = 1 on the vertical faces, or h = 3, v = 0 on the horizontal ones.
    if (p % 4 == 2) {
        if (extras_on_vertical_faces)
            v = k;
        else
            h = k + 2;
    }
    // A row of h strands including corners has h - 1 gaps. From p = 4 on, h is at least 2, so the
    // divisor is not zero.
    const double step_h = 2.0 * a / (h - 1);
    const double step_v = 2.0 * a / (v + 1);
    const int shift = (v - 1) / 2;  // v >= 0 here, so this is the floor
    int e = 0;
    for (int i = 1; i <= h; ++i) {
        ++e;
        X(e) = -a + (i - 1) * step_h;
        Y(e) = -a;
    }
    for (int j = 1; j <= v; ++j) {
        ++e;
        X(e) = a;
        Y(e) = (j - shift - 1) * step_v;
    }
    for (int i = 1; i <= h; ++i) {
        ++e;
        X(e) = a - (i - 1) * step_h;
        Y(e) = a;
    }
    for (int j = 1; j <= v; ++j) {
        ++e;
        X(e) = -a;
        Y(e) = -(j - shift - 1) * step_v;
    }
}

}  // namespace

bool fn_Strand_Code_Known(const int& strand_type, const int& size_code) {
    return Find_Strand_Size(strand_type, size_code) != nullptr;
}

void Set_Strand_Properties(const int& k, const int& strand_type, const int& size_code) {
    const int s = run_state.i_Current_Section;
    if (s < 1 || s > kMaxSections || k < 1 || k > kMaxBars) return;
    // This range also protects the index into kTypeFpu below.
    if (strand_type < 0 || strand_type > 5) return;
    Pile_Section& section = pile_section(s);
    const bool us = run_options.IUNITS == run_options.i_CodeUSCS;
    // Strands take the modulus of their stress-strain law (28500 ksi below
    // the PCI curves' knee), so the prestrain of the strands gives back the
    // effective force when the law reads it.
    if (strand_type <= 2)
        section.Rebar_Elastic_Modulus = us ? 28500.0 : 28500.0 * 6894.757291;
    else
        section.Rebar_Elastic_Modulus = us ? 29000.0 : 199947761.3;
    // Modulus and type strength are set before the size is looked up, so a valid type with an
    // unknown size code still changes these two values of the section.
    if (strand_type <= 4) section.Strand_Fpu = kTypeFpu[strand_type];

    const Strand_Size* size = Find_Strand_Size(strand_type, size_code);
    if (size == nullptr) return;  // no entry: the strand keeps what it had, unscaled
    // Must follow the null test: a found entry proves that size_code lies within 0 to 5, the range
    // of this table.
    if (strand_type == 5) section.Strand_Fpu = kDeformedBarFpu[size_code];
    double diameter = size->diameter;
    double area = size->area;
    // The tables are in inches, so SI runs convert to metres, with the factor squared for the
    // area: 0.5 in becomes 0.0127 m, and 0.153 square inches about 0.0000987 square metres.
    if (run_options.IUNITS == run_options.i_CodeSI) {
        diameter *= 0.0254;
        area *= 0.0254 * 0.0254;
    }
    section.Bar_Layout.diameter(k) = diameter;
    section.Bar_Layout.area(k) = area;
}

void Autoposition_Strands_Square_1(Bar_Coordinates& X, Bar_Coordinates& Y, const double& width, const double& cover,
                                   const double& strand_diameter, const int& num_strands, bool& status) {
    Autoposition_Strands_Square(X, Y, width, cover, strand_diameter, num_strands, false, status);
}

void Autoposition_Strands_Square_2(Bar_Coordinates& X, Bar_Coordinates& Y, const double& width, const double& cover,
                                   const double& strand_diameter, const int& num_strands, bool& status) {
    Autoposition_Strands_Square(X, Y, width, cover, strand_diameter, num_strands, true, status);
}

}  // namespace korva
