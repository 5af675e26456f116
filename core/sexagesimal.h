#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

// A value in six sexagesimal places, from the largest to the smallest. Each
// place carries the unit of the value: degrees for an arc, days for a season.
// The record is not normalised: places beyond 0..59 and of mixed signs are
// kept as they are.
struct Sexagesimal {
    int32_t Parts = 0;   // 1
    int16_t Minutes = 0; // 1/60
    int16_t Seconds = 0; // 1/3600
    int16_t Thirds = 0;  // 1/216000
    int16_t Fourths = 0; // 1/12960000
    int16_t Fifths = 0;  // 1/777600000
};

enum class SexagesimalPlace { Parts, Minutes, Seconds, Thirds, Fourths, Fifths };

using ShowPlace = std::function<void(SexagesimalPlace, const QString &)>;

// Splits `value` into the places of `record`, each cut toward zero, and then
// hands each place's text to `show`, from Parts down to Fifths. The running
// remainder is kept in `value` itself: afterwards it holds the last product,
// the remainder counted in fifths.
//   94.5 -> 94, 30, 0, 0, 0, 0      -0.0001 -> 0, 0, 0, -21, -35, -59
//   12.5125 -> 12, 30, 44, 59, 59, 59 (the double lies just below 12.5125)
// Throws NumberError when the whole part does not fit 32 bits
// (2147483648), before anything is stored or shown.
void SplitSexagesimal(double &value, Sexagesimal &record, const ShowPlace &show);

// The arithmetic of SplitSexagesimal alone, without the texts.
void SplitPlaces(double &value, Sexagesimal &record);

// Hands the text of each place of `record` to `show`, from Parts down.
void ShowPlaces(const Sexagesimal &record, const ShowPlace &show);

// Reads `text` by TextToDouble into `value` and splits it as
// SplitSexagesimal does, but for a text in the historians' notation, whose
// places are shown as written: "65;25,43,37,16,20" splits into 65, 25, 43,
// 37, 16, 20, where the split of its double would end in 19. Throws
// NumberError, with `value` and `record` unchanged, for a text that is no
// number; as SplitSexagesimal otherwise.
void SplitSexagesimalText(const QString &text, double &value, Sexagesimal &record,
                          const ShowPlace &show);

// Parts + Minutes/60 + Seconds/3600 + ... + Fifths/777600000, summed in a
// fixed order from Seconds outward; the rounding is that order's:
//   0, 59, 9, 35, 59, 59 -> 0.9859999987139917
//   0, 75, 0, 0, 0, 0 -> 1.25      1, -30, 0, 0, 0, 0 -> 0.5
// Never fails: for any places the result stays below 2147484204 in magnitude.
double JoinSexagesimal(const Sexagesimal &record);

// The same sum of places given as doubles, which may carry fractions, in the
// same order and with the same rounding; JoinSexagesimal is this of its
// record. Throws NumberError only if the sum overflows.
double JoinPlaces(double parts, double minutes, double seconds, double thirds = 0,
                  double fourths = 0, double fifths = 0);

// The value in the historians' notation, its places cut toward zero as the
// split cuts them: "65;25,43,37,16,20". A negative value has one leading
// minus and unsigned places: -0.0001 -> "-0;0,0,21,35,59". Empty when the
// whole part does not fit 32 bits.
QString SexagesimalNotation(double value);

// The same notation in ASCII at the end of `out`, for writers of UTF-8;
// false, and nothing appended, when the whole part does not fit 32 bits.
bool AppendSexagesimalNotation(std::string &out, double value);

// The notation of the places of `record` at the end of `out`.
void AppendNotation(std::string &out, const Sexagesimal &record);

// The notation of a field's text: that of the places a notation text writes
// ("93;9" -> "93;9,0,0,0,0"), that of the value of any other number, empty
// for a text that is no number or a value beyond 32 bits. Never fails.
QString SexagesimalNotationOfText(const QString &text);
