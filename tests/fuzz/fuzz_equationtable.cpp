// The reader of tables of the equation, lines or a DISHAS record, and the
// fit of what it reads: a table read has its arguments from 0 to 360, a
// finite value for each entry that is not missing and the count of those
// that are, and its entries' texts read back as the values; a fault that
// names a line names one of the input's; and the fit either refuses the
// table or gives an eccentricity from 0 to below the radius, residues that
// are finite, and no more entries flagged than a third.

#include "fuzzcheck.h"

#include "core/model/numbers/numbererror.h"
#include "core/model/orbit/tablefit.h"
#include "core/text/equationtable.h"
#include "core/text/fieldtext.h"

#include <QByteArray>
#include <QLocale>

#include <cmath>
#include <cstdint>

using namespace velkaris;

namespace {

void CheckTable(const QByteArray &input)
{
    EquationTable table;
    try {
        table = ReadEquationTable(input);
    } catch (const EquationTableError &error) {
        FUZZ_CHECK(IsUtf16(error.text) && IsUtf16(error.path));
        FUZZ_CHECK(error.line <= std::size_t(input.count('\n') + input.count('\r') + 1) || input.startsWith("\xFF\xFE")
                   || input.startsWith("\xFE\xFF"));
        return;
    }
    std::size_t missing = 0;
    for (const EquationTableRow &row : table.rows) {
        FUZZ_CHECK(row.argumentValue >= 0 && row.argumentValue <= 360);
        if (!row.entryValue) {
            ++missing;
            continue;
        }
        FUZZ_CHECK(std::isfinite(*row.entryValue));
        if (table.title.isEmpty()) // as printed in the lines; a record's are written from its places
            FUZZ_CHECK(ReadFieldNumber(row.entry).value == *row.entryValue);
    }
    FUZZ_CHECK(missing == table.missing);
    FUZZ_CHECK(table.places >= 0 && table.places <= 15);

    const std::vector<TableEntry> entries = table.entries();
    TableFitChoice choice;
    choice.fitArgument = input.size() % 2 == 1;
    choice.fitEntries = input.size() % 3 == 1;
    try {
        const TableAnalysis analysis = AnalyseEquationTable(entries, UnitOfPlaces(table.scale, table.places), choice);
        const EquationParameters &fitted = analysis.final().parameters;
        FUZZ_CHECK(fitted.e >= 0 && fitted.e < choice.radius);
        FUZZ_CHECK(analysis.residues.size() == entries.size());
        for (double residue : analysis.residues)
            FUZZ_CHECK(std::isfinite(residue));
        FUZZ_CHECK(analysis.flagged.size() <= entries.size() / 3);
        FUZZ_CHECK(analysis.fits.size() == analysis.flagged.size() + 1);
    } catch (const TableFitError &error) {
        FUZZ_CHECK(error.fault == TableFitFault::Undetermined
                   || entries.size() < std::size_t(choice.parameterCount() + 1));
    } catch (const NumberError &) {
        // Entries so large that their residues overflow.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale ruRU(u"ru_RU"), enUS(u"en_US");
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QLocale::setDefault(ruRU);
    CheckTable(input);
    QLocale::setDefault(enUS);
    CheckTable(input);
    return 0;
}
