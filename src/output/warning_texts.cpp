// The row of the message table each warning code prints in the warning summary.
#include "output/warning_texts.h"

#include <cstddef>

namespace korva {

namespace {

// The summary rows stand together in the table, from the first to the last,
// each numbered with the code it sums up.
constexpr std::size_t kFirstSummary = static_cast<std::size_t>(Msg::summary_302);
constexpr std::size_t kLastSummary = static_cast<std::size_t>(Msg::summary_5503);

constexpr bool Summary_Rows_Stand_Together() {
    for (std::size_t i = kFirstSummary; i <= kLastSummary; ++i)
        if (kMessageRows[i].key.substr(0, 8) != "summary_" || kMessageRows[i].kind != Message_Kind::Warning)
            return false;
    return true;
}
static_assert(Summary_Rows_Stand_Together(), "a row other than a warning's summary among the summary rows");

}  // namespace

bool Warning_Summary(int code, Msg& id) {
    const int number = code < 0 ? code : -code;
    for (std::size_t i = kFirstSummary; i <= kLastSummary; ++i) {
        if (kMessageRows[i].number != number) continue;
        id = kMessageRows[i].id;
        return true;
    }
    return false;
}

}  // namespace korva
