// velkaris-calc table on any bytes as its input, with every option in ru_RU
// and with none in ar_EG: every line that it writes is valid UTF-8 with no
// control character but the tab, and has the header's columns; it writes
// one row for each line of the input that is neither empty nor the header,
// in order, and a failed row names that line ("line 7: ").

#include "fuzzcheck.h"

#include "cli/table.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

using namespace velkaris;

namespace {

// The lines of the input that are neither empty nor the header, by their
// numbers, as a spreadsheet's reader would count them: in UTF-16 after its
// byte-order mark, in UTF-8 otherwise; without "\r" at their ends.
std::vector<std::size_t> RowLines(std::string_view input)
{
    QList<QByteArray> lines;
    const bool littleEndian = input.starts_with("\xFF\xFE"), bigEndian = input.starts_with("\xFE\xFF");
    if (littleEndian || bigEndian) {
        QString text;
        for (std::size_t i = 2; i < input.size(); i += 2) {
            if (i + 1 == input.size()) {
                text += QChar(QChar::ReplacementCharacter);
                break;
            }
            const auto a = static_cast<unsigned char>(input[i]), b = static_cast<unsigned char>(input[i + 1]);
            text += QChar(char16_t(littleEndian ? a | b << 8 : a << 8 | b));
        }
        for (const QString &line : text.split(u'\n'))
            lines.push_back(line.toUtf8());
    } else {
        if (input.starts_with("\xEF\xBB\xBF"))
            input.remove_prefix(3);
        lines = QByteArray(input.data(), qsizetype(input.size())).split('\n');
    }
    std::vector<std::size_t> numbers;
    bool headerPossible = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray &line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf('\t');
        const QByteArray first = (tab < 0 ? line : line.first(tab)).toLower();
        if (std::exchange(headerPossible, false) && (first == "mode" || first == "\"mode\""))
            continue;
        numbers.push_back(std::size_t(i + 1));
    }
    return numbers;
}

void CheckTable(std::string_view input, const ReportOptions &options)
{
    static char nothing = 0; // for an empty input, whose data may be no pointer
    std::FILE *in = fmemopen(input.empty() ? &nothing : const_cast<char *>(input.data()), input.size(), "r");
    char *written = nullptr;
    std::size_t size = 0;
    std::FILE *out = open_memstream(&written, &size);
    FUZZ_CHECK(in && out);
    CheckedWriter writer(out);
    const TableRun run = RunTable(in, writer, options);
    std::fclose(in);
    FUZZ_CHECK(writer.close());
    const std::string_view output(written, size);

    FUZZ_CHECK(run.readError == 0);
    FUZZ_CHECK(IsUtf8(output));
    FUZZ_CHECK(output.ends_with('\n'));
    const QByteArray lines(output.data(), qsizetype(output.size() - 1));
    FUZZ_CHECK(IsOneLine(QString::fromUtf8(QByteArray(lines).replace('\t', ' ').replace('\n', ' '))));

    const QList<QByteArray> rows = lines.split('\n');
    const qsizetype columns = rows[0].count('\t') + 1;
    const std::vector<std::size_t> numbers = RowLines(input);
    FUZZ_CHECK(std::size_t(rows.size() - 1) == numbers.size());
    bool allComputed = true;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QList<QByteArray> cells = rows[r].split('\t');
        FUZZ_CHECK(cells.size() == columns);
        const QByteArray &error = cells.last();
        if (!error.isEmpty()) {
            allComputed = false;
            FUZZ_CHECK(error.startsWith("line " + QByteArray::number(qulonglong(numbers[std::size_t(r - 1)])) + ": "));
        } else {
            FUZZ_CHECK(cells[0] == "days" || cells[0] == "angles");
        }
    }
    FUZZ_CHECK(run.allComputed == allComputed);
    std::free(written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale ruRU(u"ru_RU"), arEG(u"ar_EG");
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    QLocale::setDefault(ruRU);
    CheckTable(input, {true, true, true});
    QLocale::setDefault(arEG);
    CheckTable(input, {});
    return 0;
}
