// The row of the message table each warning code prints in the warning summary.
#include "output/warning_texts.h"

namespace korva {

bool Warning_Summary(int code, Msg& id) {
    switch (code < 0 ? -code : code) {
        case 302: id = Msg::summary_302; break;
        case 303: id = Msg::summary_303; break;
        case 305: id = Msg::summary_305; break;
        case 308: id = Msg::summary_308; break;
        case 316: id = Msg::summary_316; break;
        case 317: id = Msg::summary_317; break;
        case 330: id = Msg::summary_330; break;
        case 331: id = Msg::summary_331; break;
        case 354: id = Msg::summary_354; break;
        case 355: id = Msg::summary_355; break;
        case 356: id = Msg::summary_356; break;
        case 370: id = Msg::summary_370; break;
        case 371: id = Msg::summary_371; break;
        case 380: id = Msg::summary_380; break;
        case 381: id = Msg::summary_381; break;
        case 382: id = Msg::summary_382; break;
        case 383: id = Msg::summary_383; break;
        case 384: id = Msg::summary_384; break;
        case 385: id = Msg::summary_385; break;
        case 386: id = Msg::summary_386; break;
        case 387: id = Msg::summary_387; break;
        case 388: id = Msg::summary_388; break;
        case 389: id = Msg::summary_389; break;
        case 390: id = Msg::summary_390; break;
        case 400: id = Msg::summary_400; break;
        case 3020: id = Msg::summary_3020; break;
        case 3030: id = Msg::summary_3030; break;
        case 3041: id = Msg::summary_3041; break;
        case 3042: id = Msg::summary_3042; break;
        case 3051: id = Msg::summary_3051; break;
        case 3052: id = Msg::summary_3052; break;
        case 3053: id = Msg::summary_3053; break;
        case 3054: id = Msg::summary_3054; break;
        case 3061: id = Msg::summary_3061; break;
        case 3062: id = Msg::summary_3062; break;
        case 3063: id = Msg::summary_3063; break;
        case 3064: id = Msg::summary_3064; break;
        case 3071: id = Msg::summary_3071; break;
        case 3072: id = Msg::summary_3072; break;
        case 3073: id = Msg::summary_3073; break;
        case 3074: id = Msg::summary_3074; break;
        case 3090: id = Msg::summary_3090; break;
        case 3101: id = Msg::summary_3101; break;
        case 3102: id = Msg::summary_3102; break;
        case 3103: id = Msg::summary_3103; break;
        case 3261: id = Msg::summary_3261; break;
        case 3262: id = Msg::summary_3262; break;
        case 3263: id = Msg::summary_3263; break;
        case 3264: id = Msg::summary_3264; break;
        case 5501: id = Msg::summary_5501; break;
        case 5502: id = Msg::summary_5502; break;
        case 5503: id = Msg::summary_5503; break;
        default: return false;
    }
    return true;
}

}  // namespace korva
