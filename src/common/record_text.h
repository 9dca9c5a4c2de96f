#pragma once
// A text held in one of the large records. A std::string points into itself
// even when empty, so a record holding one cannot lie in zero-filled storage:
// it would need a constructor that writes the whole record at process start,
// or be initialised data as large as the record. A Record_Text is all zero
// bytes while it has never been written, and keeps its characters on the
// heap once a run writes them.
#include <memory>
#include <string>
#include <string_view>

// The small records that hold std::string are constinit where the compiler
// can build a std::string in a constant expression (GCC); clang 14 with this
// standard library cannot, and there they are set up at start-up, a few
// hundred bytes.
#if defined(__clang__)
#define KORVA_CONSTINIT_WITH_STRINGS
#else
#define KORVA_CONSTINIT_WITH_STRINGS constinit
#endif

namespace korva {

struct Record_Text {
    std::unique_ptr<std::string> text;

    constexpr Record_Text() noexcept = default;
    Record_Text(const Record_Text& other) { *this = other; }
    Record_Text(Record_Text&&) noexcept = default;
    Record_Text& operator=(Record_Text&&) noexcept = default;
    Record_Text& operator=(const Record_Text& other) {
        if (this != &other) *this = std::string_view(other.Text());
        return *this;
    }
    Record_Text& operator=(std::string_view value) {
        // Clearing a text that was never written writes nothing.
        if (text || !value.empty()) Text().assign(value);
        return *this;
    }

    // The text to write into; made on the first write.
    std::string& Text() {
        if (!text) text = std::make_unique<std::string>();
        return *text;
    }
    const std::string& Text() const {
        static const std::string empty;
        return text ? *text : empty;
    }
    operator const std::string&() const { return Text(); }

    friend bool operator==(const Record_Text& a, std::string_view b) { return a.Text() == b; }
};

}  // namespace korva
