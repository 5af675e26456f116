// The notation reader, in ru_RU and in ar_EG (digits of its own): it reads
// a text that has one of the notation's marks and only such a text; a text
// read with its places, written back from them by AppendNotation, reads
// back as the very same value and places.

#include "fuzzcheck.h"

#include "core/text/notation.h"
#include "core/model/numbers/numbererror.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <string>

using namespace velkaris;

namespace {

bool HasMark(const QString &text)
{
    for (QChar c : text)
        if (QStringView(u";°′″'\"").contains(c))
            return true;
    return false;
}

bool SamePlaces(const Sexagesimal &a, const Sexagesimal &b)
{
    return a.Parts == b.Parts && a.Minutes == b.Minutes && a.Seconds == b.Seconds && a.Thirds == b.Thirds
        && a.Fourths == b.Fourths && a.Fifths == b.Fifths;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale locales[] = {QLocale(u"ru_RU"), QLocale(u"ar_EG")};
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QLocale &locale : locales) {
        QLocale::setDefault(locale);
        std::optional<NotationNumber> number;
        try {
            number = ReadNotation(text);
        } catch (const NumberError &) {
            FUZZ_CHECK(HasMark(text));
            continue;
        }
        FUZZ_CHECK(number.has_value() == HasMark(text));
        if (!number)
            continue;
        FUZZ_CHECK(std::isfinite(number->value));
        if (!number->places)
            continue;
        std::string written;
        AppendNotation(written, *number->places);
        FUZZ_CHECK(IsUtf8(written));
        std::optional<NotationNumber> back;
        try {
            back = ReadNotation(QString::fromUtf8(written));
        } catch (const NumberError &) {
            FUZZ_CHECK(!"the places written read back");
        }
        FUZZ_CHECK(back && back->places);
        FUZZ_CHECK(back->value == number->value);
        FUZZ_CHECK(SamePlaces(*back->places, *number->places));
    }
    return 0;
}
