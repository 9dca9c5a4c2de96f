// The summary texts of the warnings whose full blocks are printed where they
// arise: the checks of the soil input, of a case's equilibrium and of the
// stiffness computations. The summary repeats what the warning was about and
// points back to the block.
#include "output/warning_texts.h"

namespace korva {

namespace {

// Code 3101. As in the tables after it, each entry is one line, an empty entry a blank line, and
// nullptr marks the end: the lookup returns a bare pointer without a count, so a table that lost
// its nullptr would be read past its end. The limits stand in both unit systems because the text
// is chosen by the code alone. They are plain text, so a change of the limits in the check has to
// be repeated here.
const char* const kSoilUnitWeights[] = {"",
                                        "**** Warning - Possible Input Data Error ****",
                                        "",
                                        "Values entered for effective unit weights of soil were outside the limits of ",
                                        "20 pcf to 140 pcf (3.15 kN/m3 to 22 kN/m3). The values and their layers are ",
                                        "given with the soil layering input. This data may be erroneous. Please check ",
                                        "your data.",
                                        "",
                                        nullptr};
// Code 3102. Apart from the soil text because the limits differ: 145 pcf is too heavy for soil but
// within the range for rock. The metric figures are the others converted and rounded, 50 pcf being
// 7.85 kN/m3 and 150 pcf 23.56.
const char* const kRockUnitWeights[] = {"",
                                        "**** Warning - Possible Input Data Error ****",
                                        "",
                                        "Values entered for effective unit weight of rock were outside the limits of ",
                                        "50 pcf to 150 pcf (7.9 kN/m3 to 23.6 kN/m3). The values and their layers are ",
                                        "given with the soil layering input. This data may be erroneous. Please check ",
                                        "your data.",
                                        "",
                                        nullptr};
// Code 3103. Generic units, labelled F/L3 by Set_Unit_Labels, have no fixed size, so a number in
// them cannot be held against limits in pcf or kN/m3.
const char* const kUnitWeightsUnchecked[] = {"",
                                             "**** Warning ****",
                                             "",
                                             "Values of effective unit weight cannot be checked because ",
                                             "generic units have been selected.",
                                             "",
                                             nullptr};
// Code 380. Gives no figures, since one text serves inputs with different ranges. The slips it
// names are large ones: 35 for 0.35 is a hundred times too much, 0.6 for 600 mm a thousand times
// too little.
const char* const kImplausibleValue[] = {
    "",
    "**** Warning - Input Value Outside Its Typical Range ****",
    "",
    "An input value lies outside the range that published practice gives for it,",
    "which is most often a slip of unit or typing (a percent for a fraction, metres",
    "for millimetres). Each such value is named with its line, its typical range and",
    "its likely slip after the input data. Check the values and their units.",
    "",
    nullptr};
// Code 381. The text also states how the overlap was resolved: with one layer ending at a depth of
// 10 and the next entered from 8, the next is taken from 10. Should the input reading treat
// overlaps otherwise, this sentence has to follow.
const char* const kSoilLayerOverlap[] = {
    "",
    "**** Warning - Possible Input Data Error ****",
    "",
    "The top of a soil layer lies above the bottom of the layer above it. Soil layers",
    "follow one another without overlapping: each layer was taken to begin at the",
    "bottom of the layer above it. Check the depths of the soil layers.",
    "",
    nullptr};
// Code 382. Concerns the tail of a line that was otherwise used: where three values are read and
// five are given, the last two are the ignored ones. A line skipped as a whole has code 383.
const char* const kIgnoredValues[] = {"",
                                      "**** Warning - Input Values Ignored ****",
                                      "",
                                      "A data line holds values after the last value it is read for. They were",
                                      "ignored: most often a value of another criterion or type left on the line, or",
                                      "a value put on the wrong line. The block at the line names the values.",
                                      "",
                                      nullptr};
// Code 383. Here no part of the line was used, unlike code 382, and the cause is often the line
// before it, which is why the text speaks of the option above.
const char* const kUnrecognisedOption[] = {"",
                                           "**** Warning - Input Line Ignored ****",
                                           "",
                                           "A line of the OPTIONS section is no option and was skipped: most often a",
                                           "value line where the option before it takes none (a number of cycles after",
                                           "\"Loading STATIC\"). The block at the line names it.",
                                           "",
                                           nullptr};
// Code 384. The moment at the head is the stiffness times the rotation, so a stiffness of zero
// gives no moment at any rotation, which is the condition of a free head.
const char* const kHeadCondition[] = {"",
                                      "**** Warning - Possible Input Data Error ****",
                                      "",
                                      "A load case has a pile-head condition whose values make it another one (a",
                                      "rotational stiffness of zero leaves the head free). The block at the load case",
                                      "names its line.",
                                      "",
                                      nullptr};
// Code 385. Value for value means that a single differing number is enough to make the load case a
// new one.
const char* const kRepeatedLoadCase[] = {
    "",
    "**** Warning - Possible Input Data Error ****",
    "",
    "A load case repeats an earlier one value for value, most often a line copied and",
    "not changed. The block at the load case names both lines.",
    "",
    nullptr};
// Code 386. Judges the values together where code 380 judges each alone. A unit weight of 18, for
// instance, is below the 20 pcf of the soil limits but well inside their 3.15 to 22 kN/m3, and
// many such values point to the units line.
const char* const kOtherUnitSystem[] = {"",
                                        "**** Warning - Possible Input Data Error ****",
                                        "",
                                        "Most of the input values outside their typical range lie inside the typical",
                                        "range of the other unit system: the units line is the likeliest cause. The",
                                        "block after the input data names the units line and the count of values.",
                                        "",
                                        nullptr};
// Code 387. That a section is absent is known only when the input has been read to its end, so the
// block it refers to stands there and not at the option's line.
const char* const kOptionWithoutData[] = {"",
                                          "**** Warning - Possible Input Data Error ****",
                                          "",
                                          "An option asks for data that the input data file does not give, and the run",
                                          "goes on without them. The block at the end of the input names the option's",
                                          "line and the section it asks for.",
                                          "",
                                          nullptr};
// Code 388. Takes both an exact meeting of node and boundary and a change of 2 % or more, so a
// deflection going from 10.0 to 10.2 counts and one to 10.1 does not. Changing the increments
// moves the nodes: a pile of length 100 in 100 increments has a node at 20, while in 99 the
// nearest lie at 19.19 and 20.20. The 2 % is fixed in the text and has to agree with the check.
const char* const kNodeOnLayerBoundary[] = {
    "",
    "**** Warning - Possible Modelling Error ****",
    "",
    "A node of the pile lies exactly on the boundary between two soil layers whose",
    "resistance differs markedly. The node takes the lower layer, and in the upper",
    "layer it would change the pile-head deflection or the largest bending moment by",
    "2 % or more, so that the result depends on where the nodes fall. The block after",
    "the first load case that shows it names the boundary, the node, by how much it",
    "changes them and how to move the nodes off it (the number of pile increments);",
    "the block after the first pile-length study that shows it on the grids of its",
    "shorter lengths names those lengths.",
    "",
    nullptr};
// Code 389. Differs from code 382 in that the value stands where one is expected, but belongs to a
// choice that was not made.
const char* const kValueForOtherRecord[] = {
    "",
    "**** Warning - Possible Input Data Error ****",
    "",
    "An input value belongs to another record or choice than the one it was given",
    "for (a load factor of a load type that no load group has; test data in the",
    "column of the other test type) and is not used as meant. The block at the",
    "line names it.",
    "",
    nullptr};
// Code 390. Compares a value with others of the same input, where code 380 uses a fixed range. A
// solid round section of 12 in has an area of 113 in2 and a moment of inertia of 1018 in4; the
// same inertia entered in ft4 would be 20736 times smaller, though it might look plausible alone.
const char* const kOutOfProportion[] = {"",
                                        "**** Warning - Input Value Out of Proportion ****",
                                        "",
                                        "An input value lies far from the magnitude its neighbours imply (a user p-y",
                                        "resistance against the overburden, a cap stiffness against the pile's own, a",
                                        "moment of inertia against the area). The block at the end of the input names",
                                        "its line, the ratio and the likely slip of unit.",
                                        "",
                                        nullptr};
const char* const kHybridCurveTooDeep[] = {
    "",
    "**** Warning - Possible Modelling Error ****",
    "",
    "The normalized depth of a printed p-y curve of the hybrid model for liquefied ",
    "sand is deeper than the maximum depth of 6.0 meters recommended by Rollins, ",
    "et al. (2005). The curve is marked where it is printed.",
    "",
    nullptr};
// Code 5501. The only one of these headings that carries its code, so a new number would have to
// be set here as well as in the switch below.
const char* const kOutOfBalance[] = {"",
                                     "**** Warning - Possible Solution Error 5501 ****",
                                     "",
                                     "The force and moment imbalances of a converged load case may be too large for ",
                                     "a good solution. The imbalances are given after the results of the load case. ",
                                     "Please examine the output for deflection, moment, shear force and number of ",
                                     "iterations; if the shear force shows large changes, increase the number of ",
                                     "pile increments and repeat the analysis.",
                                     "",
                                     nullptr};
// Code 5502. Steps before the failed one keep their stiffnesses: if step 4 of 10 has no solution,
// 1 to 3 are given and 4 to 10 are not.
const char* const kStiffnessUnsolved[] = {
    "",
    "**** Warning - Pile-Head Stiffness Matrix Incomplete ****",
    "",
    "A loading step of the pile-head stiffness computations had no solution, so the ",
    "stiffnesses of that step and of the steps after it were not computed. The step ",
    "is named in the report before the stiffness matrix.",
    "",
    nullptr};
// Code 5503. One text serves three kinds of table, so it names no size. If a table held 20 entries
// and 25 were given, 20 would be used and 25 is the number named with the input data.
const char* const kCountBeyondTable[] = {
    "",
    "**** Warning - Input Beyond the Tables ****",
    "",
    "More pile-head stiffness points, pushover steps or buckling loads were given ",
    "than the tables hold. The analysis takes as many as the tables hold; the number ",
    "given is named with the input data.",
    "",
    nullptr};

}  // namespace

// The returned table is constant and lives as long as the program, so the caller neither copies
// nor frees it. It reads entries until nullptr, and has to test the result itself first, as a code
// without a text gives a null pointer.
const char* const* Run_Check_Warning_Text(int code) {
    // The sign is dropped, so 380 and -380 find the same text; the labels below are therefore
    // positive.
    switch (code < 0 ? -code : code) {
        case 380: return kImplausibleValue;
        case 381: return kSoilLayerOverlap;
        case 382: return kIgnoredValues;
        case 383: return kUnrecognisedOption;
        case 384: return kHeadCondition;
        case 385: return kRepeatedLoadCase;
        case 386: return kOtherUnitSystem;
        case 387: return kOptionWithoutData;
        case 388: return kNodeOnLayerBoundary;
        case 389: return kValueForOtherRecord;
        case 390: return kOutOfProportion;
        case 3101: return kSoilUnitWeights;
        case 3102: return kRockUnitWeights;
        case 3103: return kUnitWeightsUnchecked;
        case 3090: return kHybridCurveTooDeep;
        case 5501: return kOutOfBalance;
        case 5502: return kStiffnessUnsolved;
        case 5503: return kCountBeyondTable;
        // Also the way for a caller to learn that a code has its text elsewhere. A table added
        // above without a case here would never be found.
        default: return nullptr;
    }
}

}  // namespace korva
