// The decimal reader in four locales (a decimal comma, a point, a point as
// the group separator, digits of its own): a text that it accepts is a
// finite double whose text, as the program writes it, is valid UTF-16 and
// reads back as the very same double (0 and -0 alike).

#include "fuzzcheck.h"

#include "core/model/numbers/numbererror.h"
#include "core/text/numbertext.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>

using namespace velkaris;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale locales[] = {QLocale(u"ru_RU"), QLocale(u"en_US"), QLocale(u"de_DE"), QLocale(u"ar_EG")};
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QLocale &locale : locales) {
        QLocale::setDefault(locale);
        double value = 0;
        try {
            value = DecimalTextToDouble(text);
        } catch (const NumberError &) {
            continue;
        }
        FUZZ_CHECK(std::isfinite(value));
        const QString written = DoubleToText(value);
        FUZZ_CHECK(IsUtf16(written));
        double back = 0;
        try {
            back = DecimalTextToDouble(written);
        } catch (const NumberError &) {
            FUZZ_CHECK(!"the text written reads back");
        }
        FUZZ_CHECK(back == value);
    }
    return 0;
}
