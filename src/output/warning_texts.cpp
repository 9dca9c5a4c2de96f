// The text each warning code prints in the warning summary.
#include "output/warning_texts.h"

namespace korva {

namespace {

const char* const kWarning302[] = {"",
                                   "**** Warning ****",
                                   "",
                                   "An unreasonable value was input for friction angle has been specified",
                                   "for a soil layer defined using the sand criteria. The input value is",
                                   "either smaller than 20 degrees or higher than 48 degrees. The input",
                                   "data should be checked for correctness.",
                                   "",
                                   nullptr};
const char* const kWarning303[] = {"**** Warning ****",
                                   "",
                                   "An unreasonable value was input for friction angle has been specified for a",
                                   "soil layer defined using the API sand criteria. The input value is either",
                                   "smaller than 20 degrees or higher than 48 degrees. The input data should",
                                   "be checked for correctness.",
                                   "",
                                   nullptr};
const char* const kWarning305[] = {"***** Warning *****",
                                   "",
                                   "Too many values were calculated for moment-curvature.",
                                   "This may indicate that the pile is too weak or is under-reinforced, ",
                                   "where all reinforcing steel has yielded. Please examine your input ",
                                   "data and increase the amount of steel reinforcement if necessary.",
                                   nullptr};
const char* const kWarning308[] = {"",
                                   "**** Warning ****",
                                   "",
                                   "This warning is for an input value for uniaxial compressive strength that ",
                                   "has been specified for a soil defined using the vuggy limestone criteria.",
                                   "The input value is outside of the range of 1,000 to 2,500 psi ",
                                   "(6,895 to 17,237 kPa) which were used in actual field tests",
                                   "on which this theory is based. Higher or lower values may be applicable",
                                   "but the user is warned about the theoretical and testing limitations.",
                                   "",
                                   nullptr};
const char* const kWarning316[] = {"***** Warning *****",
                                   "",
                                   "The input value for k_rm used by the weak rock criteria is smaller than ",
                                   "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
                                   "Please check your input data for accuracy.",
                                   "",
                                   nullptr};
const char* const kWarning317[] = {"**** Warning - Possible Input Data Error ****",
                                   "",
                                   "The input value for k_rm used by the weak rock criteria is greater than ",
                                   "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
                                   "Please check your input data for accuracy.",
                                   "",
                                   nullptr};
const char* const kWarning330[] = {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
                                   "          for massive rock appears to be outside the usual range of values. ", "",
                                   nullptr};
const char* const kWarning331[] = {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
                                   "          for massive rock appears to be outside the usual range of values. ", "",
                                   nullptr};
const char* const kWarning354[] = {"**** Warning - Possible Modelling Error ****",
                                   "",
                                   "The depth of this liquefied sand layer is deeper than the recommended depth ",
                                   "limit of 6 meters for using the p-y criteria for liquefied sand.",
                                   "Please consult the Korva Technical Manual for additional background ",
                                   "information regarding limitations on the use of the liquefied sand criteria.",
                                   "",
                                   nullptr};
const char* const kWarning355[] = {"",
                                   "**** Warning - Possible Design Error ****",
                                   "",
                                   "Maximum moment capacity was reached at maximum compressive strains that are",
                                   "smaller than 0.003. This usually indicates that the pile section is under-",
                                   "reinforced. The user should carefully examine the moment-curve results to",
                                   "determine if additional reinforcement or higher prestressing force is needed",
                                   "to achieve the necessary moment capacity.",
                                   "",
                                   nullptr};
const char* const kWarning356[] = {"WARNING:  The maximum compression loading specified for the pile buckling ",
                                   "          analysis exceeds the structural capacity of the pile. The maximum ",
                                   "          compression loading has been reduced to the axial compression ",
                                   "          capacity of the pile.",
                                   "",
                                   nullptr};
const char* const kWarning370[] = {"**** Warning - Possible Input Data Error ****",
                                   "",
                                   "The top of a soil layer lies below the bottom of the layer above it. Soil layers",
                                   "follow one another without gaps: each layer was taken to begin at the bottom of",
                                   "the layer above it. Check the depths of the soil layers.",
                                   "",
                                   nullptr};
const char* const kWarning371[] = {"**** Warning - No Unit System ****",
                                   "",
                                   "The options name no unit system (\"Units USCS\" or \"Units SI\"). The run used",
                                   "generic units: every value was taken as given, with no conversion of units.",
                                   "",
                                   nullptr};
const char* const kWarning400[] = {"",
                                   "**** Warning - Failure for One or More LRFD Load Cases ****",
                                   "",
                                   "This warning message is provided to alert the user that one or more of ",
                                   "LRFD load cases has overloaded the moment capacity of the pile.",
                                   nullptr};
const char* const kWarning3020[] = {"**** Warning ****",
                                    "",
                                    "The input value for friction angle is either smaller than 29 degrees or",
                                    "higher than 41 degrees and no value of k has been specified for a soil layer ",
                                    "defined using the sand criteria. Program will assume an internal default value, ",
                                    "for k, but the friction angle is outside the range of data available. ",
                                    "Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3030[] = {
    "**** Warning ****",
    "",
    "The input value for friction angle is either smaller than 29 degrees or",
    "higher than 41 degrees and no value of k has been specified for a soil layer ",
    "defined using the API sand criteria. Program will assume an internal default value, ",
    "for k, but the friction angle is outside the range of data available. ",
    "Please check your input data for correctness.",
    "",
    nullptr};
const char* const kWarning3041[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a soil",
                                    "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
                                    "Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3042[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a soil",
                                    "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
                                    "Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3051[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer.",
                                    "defined using the stiff clay with free water criteria. The input value is ",
                                    "less than 500 psf. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3052[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer.",
                                    "defined using the stiff clay with free water criteria. The input value is ",
                                    "greater than 8000 psf. Please check your input data for",
                                    "correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3053[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer.",
                                    "defined using the stiff clay with free water criteria. The input value is ",
                                    "less than 23.94kPa. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3054[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer. ",
                                    "defined using the stiff clay with free water criteria. The input value is ",
                                    "greater than 383.04 kPa. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3061[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer. ",
                                    "defined using the stiff clay without free water criteria. The input value is ",
                                    "less than 500 psf. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3062[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer.",
                                    "defined using the stiff clay without free water criteria. The input value is ",
                                    "greater than 8000 psf. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3063[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer.",
                                    "defined using the stiff clay without free water criteria. The input value is ",
                                    "less than 23.94 kPa. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3064[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer.",
                                    "defined using the stiff clay without free water criteria. The input value is ",
                                    "greater than 383.04 kPa. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3071[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for compressive strength has been specified",
                                    "for a soil defined using the weak rock criteria. The input value is less ",
                                    "than 100 psi. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3072[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for unconfined compressive strength has been ",
                                    "specified for a soil defined using the weak rock criteria. The input value",
                                    "is greater than 500 psi. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3073[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for unconfined compressive strength has been ",
                                    "specified for a soil defined using the weak rock criteria. The input value",
                                    "is less than 689.5 kPa. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3074[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for unconfined compressive strength has been",
                                    "specified for a soil defined using the weak rock criteria. The input value",
                                    "is greater than 3447.5 kPa. Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3261[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer.",
                                    "defined using the stiff clay without free water criteria using k.",
                                    "The input value is less than 500 psf.",
                                    "Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3262[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer.",
                                    "defined using the stiff clay without free water criteria using k.",
                                    "The input value is greater than 8,000 psf.",
                                    "Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3263[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer.",
                                    "defined using the stiff clay without free water criteria using k.",
                                    "The input value is less than 23.94 kPa.",
                                    "Please check your input data for correctness.",
                                    "",
                                    nullptr};
const char* const kWarning3264[] = {"",
                                    "**** Warning ****",
                                    "",
                                    "An unreasonable input value for shear strength has been specified for a layer.",
                                    "defined using the stiff clay without free water criteria using k.",
                                    "The input value is greater than 383.04 kPa.",
                                    "Please check your input data for correctness.",
                                    "",
                                    nullptr};

}  // namespace

const char* const* Warning_Text(int code) {
    if (const char* const* text = Run_Check_Warning_Text(code)) return text;
    switch (code < 0 ? -code : code) {
        case 302: return kWarning302;
        case 303: return kWarning303;
        case 305: return kWarning305;
        case 308: return kWarning308;
        case 316: return kWarning316;
        case 317: return kWarning317;
        case 330: return kWarning330;
        case 331: return kWarning331;
        case 354: return kWarning354;
        case 355: return kWarning355;
        case 356: return kWarning356;
        case 370: return kWarning370;
        case 371: return kWarning371;
        case 400: return kWarning400;
        case 3020: return kWarning3020;
        case 3030: return kWarning3030;
        case 3041: return kWarning3041;
        case 3042: return kWarning3042;
        case 3051: return kWarning3051;
        case 3052: return kWarning3052;
        case 3053: return kWarning3053;
        case 3054: return kWarning3054;
        case 3061: return kWarning3061;
        case 3062: return kWarning3062;
        case 3063: return kWarning3063;
        case 3064: return kWarning3064;
        case 3071: return kWarning3071;
        case 3072: return kWarning3072;
        case 3073: return kWarning3073;
        case 3074: return kWarning3074;
        case 3261: return kWarning3261;
        case 3262: return kWarning3262;
        case 3263: return kWarning3263;
        case 3264: return kWarning3264;
        default: return nullptr;
    }
}

}  // namespace korva
