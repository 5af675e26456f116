// The records that velkaris-calc table reads, from streams in memory: line
// ends of every kind, quoted cells that hold them, the limit of a record's
// length, UTF-16, and a read that fails in the middle of the input.

#include "cli/output.h"
#include "cli/table.h"
#include "core/text/tableinput.h"

#include <QByteArray>
#include <QStringList>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace velkaris;

namespace {

// The records of `input` as "LINE:TEXT", or "LINE:too long", read with the
// limit `limit`; then "error N" when reading failed.
QStringList RecordsOf(std::FILE *in, std::size_t limit)
{
    TableRecords records(in, limit);
    TableRecord record;
    QStringList read;
    while (records.next(record)) {
        read << QString::number(record.line) + ':'
                + (record.tooLong ? QStringLiteral("too long")
                                  : QString::fromUtf8(record.text.data(), qsizetype(record.text.size())));
    }
    if (records.error())
        read << "error " + QString::number(records.error());
    return read;
}

QStringList RecordsOf(const QByteArray &input, std::size_t limit = kTableRecordLimit)
{
    static char nothing = 0;
    std::FILE *in = fmemopen(input.isEmpty() ? &nothing : const_cast<char *>(input.data()), std::size_t(input.size()), "r");
    const QStringList read = RecordsOf(in, limit);
    std::fclose(in);
    return read;
}

// `text` in UTF-16 with its byte-order mark, little- or big-endian.
QByteArray Utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : QChar(QChar::ByteOrderMark) + text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
        bytes += bigEndian ? QByteArray{&high, 1} + low : QByteArray{&low, 1} + high;
    }
    return bytes;
}

// A stream that gives `data` and then fails with EIO.
struct FailingSource {
    QByteArray data;
    qsizetype next = 0;
};

ssize_t ReadThenFail(void *cookie, char *buffer, std::size_t size)
{
    auto *source = static_cast<FailingSource *>(cookie);
    if (source->next == source->data.size()) {
        errno = EIO;
        return -1;
    }
    const std::size_t count = std::min(size, std::size_t(source->data.size() - source->next));
    std::memcpy(buffer, source->data.constData() + source->next, count);
    source->next += qsizetype(count);
    return ssize_t(count);
}

} // namespace

class TableInputTest : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void lineEndsAcrossReads_data();
    void lineEndsAcrossReads();
    void failedRead();
    void tableOfTooLongRecords();
};

void TableInputTest::records_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("limit"); // 0 for kTableRecordLimit
    QTest::addColumn<QStringList>("records");

    QTest::newRow("LF") << QByteArray("a\tb\nc\n") << 0 << QStringList{"1:a\tb", "2:c"};
    QTest::newRow("no line end at the end") << QByteArray("a\nc") << 0 << QStringList{"1:a", "2:c"};
    QTest::newRow("empty input") << QByteArray() << 0 << QStringList{};
    QTest::newRow("empty lines") << QByteArray("\n\r\n\r") << 0 << QStringList{"1:", "2:", "3:"};
    QTest::newRow("CRLF") << QByteArray("a\r\nc\r\n") << 0 << QStringList{"1:a", "2:c"};
    QTest::newRow("CR alone") << QByteArray("a\rb\rc") << 0 << QStringList{"1:a", "2:b", "3:c"};
    QTest::newRow("CR CR LF: an empty line between") << QByteArray("a\r\r\nc") << 0 << QStringList{"1:a", "2:", "3:c"};
    QTest::newRow("LF CR: two line ends") << QByteArray("a\n\rc") << 0 << QStringList{"1:a", "2:", "3:c"};
    QTest::newRow("a byte-order mark of UTF-8") << QByteArray("\xEF\xBB\xBF" "a\n") << 0 << QStringList{"1:a"};
    QTest::newRow("FF alone is no byte-order mark") << QByteArray("\xFF" "a\n") << 0 << QStringList{"1:\uFFFDa"};

    // Quoted cells hold line ends and tabs; the record goes on after them.
    QTest::newRow("a quoted LF") << QByteArray("a\t\"b\nc\"\td\ne\n") << 0 << QStringList{"1:a\t\"b\nc\"\td", "3:e"};
    QTest::newRow("a quoted CRLF and CR") << QByteArray("\"b\r\n\rc\"\re") << 0 << QStringList{"1:\"b\r\n\rc\"", "4:e"};
    QTest::newRow("a quoted cell of empty lines") << QByteArray("\"\n\n\n\"\nx") << 0 << QStringList{"1:\"\n\n\n\"", "5:x"};
    QTest::newRow("a doubled quote does not close") << QByteArray("\"a\"\"\nb\"\nc") << 0
                                                    << QStringList{"1:\"a\"\"\nb\"", "3:c"};
    QTest::newRow("a quote inside a cell opens nothing") << QByteArray("a\"b\nc\n") << 0 << QStringList{"1:a\"b", "2:c"};
    QTest::newRow("after a closing quote, a line end ends") << QByteArray("\"a\"b\nc") << 0
                                                            << QStringList{"1:\"a\"b", "2:c"};
    QTest::newRow("a quote after a tab opens") << QByteArray("x\t\"a\nb\"\nc") << 0 << QStringList{"1:x\t\"a\nb\"", "3:c"};
    QTest::newRow("a quote never closed runs to the end") << QByteArray("x\t\"a\nb\nc") << 0
                                                          << QStringList{"1:x\t\"a\nb\nc"};

    // The limit counts the record's bytes, its quoted line ends too, not its own end.
    QTest::newRow("a record of the limit") << QByteArray("abcd\nx") << 4 << QStringList{"1:abcd", "2:x"};
    QTest::newRow("a byte over the limit") << QByteArray("abcde\nx") << 4 << QStringList{"1:too long", "2:x"};
    QTest::newRow("of the limit with CRLF") << QByteArray("abcd\r\nx") << 4 << QStringList{"1:abcd", "2:x"};
    QTest::newRow("quoted line ends count") << QByteArray("\"\n\n\"\nx") << 4 << QStringList{"1:\"\n\n\"", "4:x"};
    QTest::newRow("quoted line ends over the limit") << QByteArray("\"\n\n\n\"\nx\ny") << 4
                                                     << QStringList{"1:too long", "5:x", "6:y"};
    QTest::newRow("over the limit at the end") << QByteArray("x\nabcde") << 4 << QStringList{"1:x", "2:too long"};
    QTest::newRow("a record of the limit in UTF-8") << QByteArray("\xD0\x96\xD0\x96\nx") << 4
                                                    << QStringList{"1:ЖЖ", "2:x"};

    // UTF-16, decoded to UTF-8 as it is read.
    for (const bool bigEndian : {false, true}) {
        const char *order = bigEndian ? "BE" : "LE";
        QTest::addRow("UTF-16 %s: every line end", order)
            << Utf16("a\r\nb\rc\nd", bigEndian) << 0 << QStringList{"1:a", "2:b", "3:c", "4:d"};
        QTest::addRow("UTF-16 %s: a quoted line end", order)
            << Utf16("\"Ж\r\n\U0001D7D8\"\tb\rc", bigEndian) << 0 << QStringList{"1:\"Ж\r\n\U0001D7D8\"\tb", "3:c"};
        QTest::addRow("UTF-16 %s: a lone surrogate", order)
            << Utf16(QString("a") + QChar(0xD800) + "b\n" + QChar(0xDC00), bigEndian) << 0
            << QStringList{"1:a\uFFFDb", "2:\uFFFD"};
        QTest::addRow("UTF-16 %s: a high surrogate at the end", order)
            << Utf16(QString("a\n") + QChar(0xD800), bigEndian) << 0 << QStringList{"1:a", "2:\uFFFD"};
        QTest::addRow("UTF-16 %s: half a unit at the end", order)
            << Utf16("a\n", bigEndian) + "x" << 0 << QStringList{"1:a", "2:\uFFFD"};
        QTest::addRow("UTF-16 %s: over the limit", order)
            << Utf16("ЖЖЖ\nЖЖ", bigEndian) << 4 << QStringList{"1:too long", "2:ЖЖ"};
    }
    QTest::newRow("UTF-16: a byte-order mark alone") << QByteArray("\xFF\xFE") << 0 << QStringList{};
}

void TableInputTest::records()
{
    QFETCH(QByteArray, input);
    QFETCH(int, limit);
    QFETCH(QStringList, records);
    QCOMPARE(RecordsOf(input, limit ? std::size_t(limit) : kTableRecordLimit), records);
}

void TableInputTest::lineEndsAcrossReads_data()
{
    QTest::addColumn<bool>("utf16");
    QTest::addColumn<int>("boundary"); // a character after which a read of the reader ends
    // It reads three bytes for a byte-order mark, then 64 KiB at a time; in
    // UTF-16, 16 KiB at a time, the odd byte after the mark beginning the
    // first unit.
    QTest::newRow("UTF-8, the first read") << false << 3 + (1 << 16) - 1;
    QTest::newRow("UTF-8, the second read") << false << 3 + 2 * (1 << 16) - 1;
    QTest::newRow("UTF-16, the first read") << true << (1 << 13) - 1;
    QTest::newRow("UTF-16, the second read") << true << (1 << 14) - 1;
}

// A "\r\n", at a record's end and in a quoted cell, wherever the reads of
// the stream fall: the same records with the "\r" at each place around the
// end of a read.
void TableInputTest::lineEndsAcrossReads()
{
    QFETCH(bool, utf16);
    QFETCH(int, boundary);
    for (int padding = boundary - 6; padding <= boundary + 2; ++padding) {
        const QString filler(padding, 'x');
        const QString text = filler + "\r\n\"a\r\nb\"\r\nc\r\n";
        const QByteArray input = utf16 ? Utf16(text, false) : text.toUtf8();
        const QStringList expected = {"1:" + filler, "2:\"a\r\nb\"", "4:c"};
        const QStringList read = RecordsOf(input);
        if (read != expected)
            QFAIL(qPrintable(QString("padding %1: %2").arg(padding).arg(read.join(" | ").right(60))));
    }
}

// A read that fails is no end of the input: the records read before it,
// then its errno, and the table tells it in readError.
void TableInputTest::failedRead()
{
    FailingSource source{"a\nb\tc\npartial"};
    std::FILE *in = fopencookie(&source, "r", {ReadThenFail, nullptr, nullptr, nullptr});
    QVERIFY(in);
    QCOMPARE(RecordsOf(in, kTableRecordLimit), (QStringList{"1:a", "2:b\tc", "error " + QString::number(EIO)}));
    std::fclose(in);

    FailingSource table{"days\t94.5\t92.5\t365.25\n"};
    in = fopencookie(&table, "r", {ReadThenFail, nullptr, nullptr, nullptr});
    char *written = nullptr;
    std::size_t size = 0;
    std::FILE *out = open_memstream(&written, &size);
    CheckedWriter writer(out);
    const TableRun run = RunTable(in, writer, {});
    std::fclose(in);
    QVERIFY(writer.close());
    QCOMPARE(run.readError, EIO);
    QCOMPARE(QByteArray(written, qsizetype(size)).count('\n'), 2);
    std::free(written);
}

// A record over the limit is a row of its own, that says so with its first
// line, and the records after it are computed.
void TableInputTest::tableOfTooLongRecords()
{
    const QByteArray input = "days\t94.5\t92.5\t365.25\n"
                             "days\t\"94.5\n\n\"\t92.5\t365.25\n"
                             "angles\t94.5\t92.2\t365.25\n";
    const auto table = [&input](std::size_t limit, TableRun &run) {
        std::FILE *in = fmemopen(const_cast<char *>(input.data()), std::size_t(input.size()), "r");
        char *written = nullptr;
        std::size_t size = 0;
        std::FILE *out = open_memstream(&written, &size);
        CheckedWriter writer(out);
        run = RunTable(in, writer, {}, limit);
        std::fclose(in);
        writer.close();
        QStringList errors;
        for (const QByteArray &row : QByteArray(written, qsizetype(size)).split('\n').mid(1, 3))
            errors << QString::fromUtf8(row.mid(row.lastIndexOf('\t') + 1));
        std::free(written);
        return errors;
    };
    TableRun run;
    QCOMPARE(table(24, run), (QStringList{"", "line 2: a record longer than 24 bytes", ""}));
    QVERIFY(!run.allComputed);
    QCOMPARE(table(25, run), (QStringList{"", "", ""})); // 25 bytes, two of them quoted line ends
    QVERIFY(run.allComputed);
    QCOMPARE(table(kTableRecordLimit, run), (QStringList{"", "", ""}));
}

QTEST_GUILESS_MAIN(TableInputTest)
#include "tst_tableinput.moc"
