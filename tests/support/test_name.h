#pragma once
// The name of a parameterised case, given in words, as a test name: every
// character that is not a letter or a digit becomes '_'.
#include <cctype>
#include <string>

namespace korva_test {

inline std::string Test_Name(std::string words) {
    for (char& c : words)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return words;
}

}  // namespace korva_test
