// velkaris-calc table on any bytes as its input, with every option and a
// record limit of a few bytes in ru_RU, and with none and the program's own
// limit in ar_EG: every line that it writes is valid UTF-8 with no control
// character but the tab, and has the header's columns; it writes one row
// for each record of the input that is neither empty nor the header, in
// order, a failed row names the record's first line ("line 7: "), and a
// row says that its record is too long exactly when it is.

#include "fuzzcheck.h"

#include "cli/table.h"
#include "core/text/tableinput.h"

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

// A record of the input as a spreadsheet's reader would find it.
struct ModelRecord {
    std::size_t line;
    bool tooLong;
};

// Whether `text`, a line or lines, leaves a quoted cell open: cells are
// split at tabs, one that starts with a quote ends at a quote that is not
// doubled, and whatever follows that up to the next tab is its own.
bool LeavesQuoteOpen(const QByteArray &text)
{
    qsizetype i = 0;
    for (;;) {
        if (i < text.size() && text[i] == '"') {
            for (++i;; i += 2) {
                i = text.indexOf('"', i);
                if (i < 0)
                    return true;
                if (i + 1 == text.size() || text[i + 1] != '"')
                    break;
            }
        }
        i = text.indexOf('\t', i);
        if (i < 0)
            return false;
        ++i;
    }
}

// The records of the input that are neither empty nor the header, with the
// numbers of their first lines: in UTF-16 after its byte-order mark, in
// UTF-8 otherwise; lines end at "\r\n", "\r" or "\n", and a record goes on
// over the line ends that a quoted cell holds. One longer than `limit`
// bytes of UTF-8, without its own line end, is too long.
std::vector<ModelRecord> RowRecords(std::string_view input, std::size_t limit)
{
    QByteArray text;
    const bool littleEndian = input.starts_with("\xFF\xFE"), bigEndian = input.starts_with("\xFE\xFF");
    if (littleEndian || bigEndian) {
        QString units;
        for (std::size_t i = 2; i < input.size(); i += 2) {
            if (i + 1 == input.size()) {
                units += QChar(QChar::ReplacementCharacter);
                break;
            }
            const auto a = static_cast<unsigned char>(input[i]), b = static_cast<unsigned char>(input[i + 1]);
            units += QChar(char16_t(littleEndian ? a | b << 8 : a << 8 | b));
        }
        // A surrogate without its other half is U+FFFD.
        for (qsizetype i = 0; i < units.size(); ++i) {
            if (units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate())
                ++i;
            else if (units[i].isSurrogate())
                units[i] = QChar(QChar::ReplacementCharacter);
        }
        text = units.toUtf8();
    } else {
        if (input.starts_with("\xEF\xBB\xBF"))
            input.remove_prefix(3);
        text = QByteArray(input.data(), qsizetype(input.size()));
    }
    // The lines, each with its line end.
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        if (end < text.size())
            end += text.mid(end, 2) == "\r\n" ? 2 : 1;
        lines.push_back(text.mid(start, end - start));
        start = end;
    }
    std::vector<ModelRecord> records;
    bool headerPossible = true;
    for (qsizetype i = 0; i < lines.size();) {
        const std::size_t first = std::size_t(i + 1);
        QByteArray record = lines[i++];
        while (LeavesQuoteOpen(record) && i < lines.size())
            record += lines[i++];
        // Its own line end is no part of it; one in a quote left open is.
        if (LeavesQuoteOpen(record))
            ;
        else if (record.endsWith("\r\n"))
            record.chop(2);
        else if (record.endsWith('\n') || record.endsWith('\r'))
            record.chop(1);
        if (record.isEmpty())
            continue;
        const bool tooLong = std::size_t(record.size()) > limit;
        const qsizetype tab = record.indexOf('\t');
        const QByteArray cell = (tab < 0 ? record : record.first(tab)).toLower();
        if (std::exchange(headerPossible, false) && !tooLong && (cell == "mode" || cell == "\"mode\""))
            continue;
        records.push_back({first, tooLong});
    }
    return records;
}

void CheckTable(std::string_view input, const ReportOptions &options, std::size_t limit)
{
    static char nothing = 0; // for an empty input, whose data may be no pointer
    std::FILE *in = fmemopen(input.empty() ? &nothing : const_cast<char *>(input.data()), input.size(), "r");
    char *written = nullptr;
    std::size_t size = 0;
    std::FILE *out = open_memstream(&written, &size);
    FUZZ_CHECK(in && out);
    CheckedWriter writer(out);
    const TableRun run = RunTable(in, writer, options, limit);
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
    const std::vector<ModelRecord> records = RowRecords(input, limit);
    FUZZ_CHECK(std::size_t(rows.size() - 1) == records.size());
    const QByteArray tooLong = "a record longer than "
        + (limit == kTableRecordLimit ? QByteArray("1 MiB") : QByteArray::number(qulonglong(limit)) + " bytes");
    bool allComputed = true;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QList<QByteArray> cells = rows[r].split('\t');
        FUZZ_CHECK(cells.size() == columns);
        const QByteArray &error = cells.last();
        const ModelRecord &record = records[std::size_t(r - 1)];
        FUZZ_CHECK((error == "line " + QByteArray::number(qulonglong(record.line)) + ": " + tooLong) == record.tooLong);
        if (!error.isEmpty()) {
            allComputed = false;
            FUZZ_CHECK(error.startsWith("line " + QByteArray::number(qulonglong(record.line)) + ": "));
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
    CheckTable(input, {true, true, true}, 40);
    QLocale::setDefault(arEG);
    CheckTable(input, {}, kTableRecordLimit);
    return 0;
}
