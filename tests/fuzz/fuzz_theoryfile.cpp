// The reader of theory files and the Sun by what it reads: a file either
// reads, with a key of letters, digits and "_", an eccentricity from 0 to
// below its radius, and places in [0, 360) at any instant of the range (or
// a NumberError where its figures overflow), or is refused with a line of
// the input, or 0 for the whole file.

#include "fuzzcheck.h"

#include "core/model/numbers/numbererror.h"
#include "core/model/sun/solartheory.h"
#include "core/text/theoryfile.h"

#include <QByteArray>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>

using namespace velkaris;

namespace {

bool InCircle(double value)
{
    return value >= 0 && value < 360;
}

void CheckTheory(const QByteArray &input)
{
    SolarTheory theory;
    try {
        // An empty folder: a table's path names no file.
        theory = ReadTheoryText(input, QStringLiteral("/nonexistent-folder-of-the-fuzzer"));
    } catch (const TheoryFileError &error) {
        FUZZ_CHECK(error.line >= 0 && error.line <= input.count('\n') + 1);
        FUZZ_CHECK(IsUtf16(error.key) && IsUtf16(error.text));
        return;
    }
    static const QRegularExpression key(QStringLiteral("^[A-Za-z0-9_]+$"));
    FUZZ_CHECK(key.match(QString::fromStdString(theory.key)).hasMatch());
    FUZZ_CHECK(theory.equation.byTable() || (theory.equation.eccentricity >= 0
                                             && theory.equation.eccentricity < theory.equation.radius));
    for (const double julianDay : {-0.5, 1448637.9, 2451545.0, 2817152.4}) {
        try {
            const TheoryPlace at = TheoryPlaceAt(theory, InstantAtJulianDay(julianDay));
            FUZZ_CHECK(InCircle(at.place.meanLongitude) && InCircle(at.apogee) && InCircle(at.place.meanAnomaly));
            FUZZ_CHECK(InCircle(at.place.trueLongitude) && std::isfinite(at.place.equation));
        } catch (const NumberError &) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale ruRU(u"ru_RU"), enUS(u"en_US");
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    // A path would reach the files of the machine that runs it.
    if (input.contains('/'))
        return 0;
    QLocale::setDefault(ruRU);
    CheckTheory(input);
    QLocale::setDefault(enUS);
    CheckTheory(input);
    return 0;
}
