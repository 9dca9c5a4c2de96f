/*
 * Defines the soil globals and builds the rock type table, which turns a rock type code into its
 * mi value and report line. The globals are constant-initialised and change during a run. The
 * table is different: it is built on the first call of Rock_Type_Table_Of_Process, stays constant,
 * and is shared by later callers through a const reference. It therefore needs no place in
 * Reset_Records.
 */
#include "records/soil_records.h"

#include "common/fortran_format.h"
#include "common/record_text.h"

namespace korva {

KORVA_CONSTINIT_WITH_STRINGS PY_Curve_Work py_curve_work;
constinit Layering_Correction_Data layering_correction_data;
constinit Soft_Clay_Constants soft_clay_constants;
constinit Strength_Lookup_State strength_lookup_state;

namespace {

// Fills both parallel lists for codes 1 to 71 in two passes, first the named rocks and then the
// user-defined values, so that no code is left with an empty line or a zero mi.
Rock_Type_Table Build_Rock_Type_Table() {
    struct Named_Rock {
        const char* group;
        const char* rock;
        int mi;
    };
    // Position decides the code: the first row is code 1, so sedimentary rocks take 1 to 15,
    // metamorphic 16 to 25 and igneous 26 to 42. Inserting or sorting rows would change the
    // meaning of codes in existing input.
    static const Named_Rock named[42] = {{"sedimentary", "anhydrite", 12},
                                         {"sedimentary", "breccias", 20},
                                         {"sedimentary", "chalk", 7},
                                         {"sedimentary", "claystones", 4},
                                         {"sedimentary", "conglomerates", 21},
                                         {"sedimentary", "dolomites", 9},
                                         {"sedimentary", "greywackes", 18},
                                         {"sedimentary", "gypsum", 10},
                                         {"sedimentary", "marls", 7},
                                         {"sedimentary", "sandstones", 17},
                                         {"sedimentary", "siltstones", 7},
                                         {"sedimentary", "shales", 6},
                                         {"sedimentary", "crystalline limestones", 12},
                                         {"sedimentary", "micritic limestones", 8},
                                         {"sedimentary", "sparitic limestones", 10},
                                         {"metamorphic", "amphibolites", 26},
                                         {"metamorphic", "gneiss", 28},
                                         {"metamorphic", "hornfels", 19},
                                         {"metamorphic", "marble", 9},
                                         {"metamorphic", "metasandstone", 19},
                                         {"metamorphic", "migmatite", 29},
                                         {"metamorphic", "phyllites", 7},
                                         {"metamorphic", "quartzites", 20},
                                         {"metamorphic", "schists", 10},
                                         {"metamorphic", "slates", 7},
                                         {"igneous", "agglomerate", 19},
                                         {"igneous", "andesite", 25},
                                         {"igneous", "basalt", 25},
                                         {"igneous", "breccia", 19},
                                         {"igneous", "dacite", 25},
                                         {"igneous", "diabase", 15},
                                         {"igneous", "diorite", 25},
                                         {"igneous", "dolerite", 16},
                                         {"igneous", "gabbro", 27},
                                         {"igneous", "granite", 32},
                                         {"igneous", "granodiorite", 29},
                                         {"igneous", "norite", 20},
                                         {"igneous", "obsidian", 19},
                                         {"igneous", "perioditite", 25},
                                         {"igneous", "porphyries", 20},
                                         {"igneous", "rhyolite", 25},
                                         {"igneous", "tuff", 13}};
    Rock_Type_Table table;
    for (int code = 1; code <= 42; ++code) {
        // Codes start at 1 but this plain array starts at 0: code 35 reads named[34], granite,
        // with mi = 32.
        const Named_Rock& r = named[code - 1];
        table.RockTypeMi(code) = r.mi;
        // The first literal is wrapped in std::string because two character pointers cannot be
        // joined with +.
        table.RockTypeLine(code) = std::string("   The rock type is (") + r.group + ") " + r.rock +
                                   ", Hoek-Brown Material Constant mi = " + Format_I0(r.mi);
    }
    // Codes 43..71 let the user give mi directly.
    for (int code = 43; code <= kNumRockTypes; ++code) {
        // The offset 39 maps code 43 to mi = 4 and code 71 to mi = 32, the same lowest and highest
        // values as among the named rocks. Changing the number of named rocks would shift this
        // mapping unless the offset follows.
        table.RockTypeMi(code) = code - 39;
        table.RockTypeLine(
            code) = "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " +
                    Format_I0(code - 39);
    }
    return table;
}

}  // namespace

// The language initialises a function-local static once, even when threads call together, and the
// reference stays valid until the process ends. Were the build to throw, the next call would try
// again.
const Rock_Type_Table& Rock_Type_Table_Of_Process() {
    static const Rock_Type_Table table = Build_Rock_Type_Table();
    return table;
}

}  // namespace korva
