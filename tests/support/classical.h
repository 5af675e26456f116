#pragma once

// The classical case that the window opens with and most tests compute:
// 94½ days of spring and 92½ of summer in a year of 365¼ days
// (Hipparchus's, Almagest III.4), as the window shows its results, each
// truncated after the eleventh decimal. The texts are written with the
// point; Comma() writes them as a comma locale does.

#include <QString>

namespace velkaris {

inline constexpr const char *kClassicalAlfaA = "65.42878366868";
inline constexpr double kClassicalAlfaAValue = 65.42878366868;
inline constexpr const char *kClassicalAlfaANotation = "65;25,43,37,16,21";
inline constexpr const char *kClassicalEks2 = "0.04136744582";
inline constexpr double kClassicalEks2Value = 0.04136744582;
inline constexpr const char *kClassicalEks = "0.02068372291";

// The text with a decimal comma: "65.42878366868" -> "65,42878366868".
inline QString Comma(const char *text)
{
    return QString::fromLatin1(text).replace(u'.', u',');
}

} // namespace velkaris
