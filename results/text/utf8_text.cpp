/*
 * Checks UTF-8 by its lead byte and the bytes after it, and cleans whole texts with that check.
 * Valid_Utf8 handles ASCII itself and asks Utf8_Length about each other byte: a sequence is copied
 * whole, a bad byte is replaced alone.
 */
#include "results/text/utf8_text.h"

namespace korva_results {

std::size_t Utf8_Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t n = 0;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    // Tested before the loop reads ahead, so a sequence cut off by the end of the text gives 0.
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // No overlong forms, surrogates or values past U+10FFFF.
    if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) > 0x9F) ||
        (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) > 0x8F))
        return 0;
    return n;
}

std::string Valid_Utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += (c < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7F ? ' ' : static_cast<char>(c);
        } else if (const std::size_t n = Utf8_Length(text, i); n > 0) {
            out.append(text.substr(i, n));
            // The loop's own ++i steps over the last byte.
            i += n - 1;
        } else {
            out += "\xEF\xBF\xBD";
        }
    }
    return out;
}

}  // namespace korva_results
