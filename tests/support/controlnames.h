#pragma once

// The main window's controls by what they are. The design names them by
// kind and number (Text20 is AlfaA); the tests find them by those names and
// call them by these.

namespace velkaris {

// The inputs, in days and as arcs, and the year.
inline constexpr const char *kSpringDaysField = "Text5";
inline constexpr const char *kSummerDaysField = "Text6";
inline constexpr const char *kYearField = "Text7";
inline constexpr const char *kSpringAngleField = "Text8";
inline constexpr const char *kSummerAngleField = "Text9";
// The results.
inline constexpr const char *kAlfaPlusField = "Text10";
inline constexpr const char *kAlfaMinusField = "Text11";
inline constexpr const char *kSinAlfaPlusField = "Text16";
inline constexpr const char *kSinAlfaMinusField = "Text17";
inline constexpr const char *kTgAlfaAField = "Text18";
inline constexpr const char *kAlfaAField = "Text20";
inline constexpr const char *kEks2Field = "Text21";
inline constexpr const char *kEksField = "Text1"; // the help window has a Text1 of its own
// The converter: its value, its six places, and its buttons.
inline constexpr const char *kConverterField = "Text2";
inline constexpr const char *kPartsField = "Text12";
inline constexpr const char *kMinutesField = "Text13";
inline constexpr const char *kSecondsField = "Text14";
inline constexpr const char *kThirdsField = "Text15";
inline constexpr const char *kFourthsField = "Text3";
inline constexpr const char *kFifthsField = "Text4";
inline constexpr const char *kJoinButton = "Command5"; // "60->10"
// The mode, the calculation, "About" and "Выход".
inline constexpr const char *kDaysOption = "Option11";
inline constexpr const char *kAnglesOption = "Option12";
inline constexpr const char *kCalculateButton = "Command18";
inline constexpr const char *kAboutButton = "Command3";
inline constexpr const char *kExitButton = "Command2";

} // namespace velkaris
