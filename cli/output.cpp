/*
 * Builds UTF-8 text in strings that the caller owns, and sends finished bytes to the standard
 * streams. The Append functions add only to the end of `out`, so a line or a table can be built up
 * piece by piece. The functions for standard output share one CheckedWriter, whose state StatusOf
 * turns into an exit status; a write that failed early therefore still shows when the stream is
 * closed at the end. Texts from the user reach a message through Quoted, which keeps it short and
 * on one line.
 */
#include "cli/output.h"

#include "core/model/numbers/truncation.h"
#include "core/text/notation.h"
#include "core/text/numbersymbols.h"
#include "core/text/numbertext.h"

#include <QStringEncoder>

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace velkaris {

void AppendUtf8(std::string &out, QStringView text)
{
    // Made once for each thread and used again. Stateless keeps half a surrogate pair at the end
    // of one text from being carried into the next call.
    thread_local QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const std::size_t start = out.size();
    // Makes room for the longest possible encoding, encodes in place, then cuts `out` back to the
    // end that was reached. `start` is an offset and not a pointer because resize can move the
    // buffer.
    out.resize(start + std::size_t(encoder.requiredSpace(text.size())));
    const char *end = encoder.appendToBuffer(out.data() + start, text);
    out.resize(std::size_t(end - out.data()));
}

void AppendNumberText(std::string &out, double x)
{
    AppendDoubleText(out, x, CurrentNumberSymbols());
}

void AppendNumberText(std::string &out, double x, const NumberSymbols &symbols)
{
    AppendDoubleText(out, x, symbols);
}

std::string Utf8Text(double x)
{
    std::string text;
    AppendNumberText(text, x);
    return text;
}

void AppendValue(std::string &out, double value, bool notation, const NumberSymbols &symbols)
{
    if (!notation) {
        AppendShownText(out, value, symbols);
        return;
    }
    // Truncated once for both texts, so that the notation is that of the decimal number printed
    // beside it.
    const double shown = TruncateForDisplay(value);
    AppendDoubleText(out, shown, symbols);
    out += '\t';
    AppendSexagesimalNotation(out, shown, symbols);
}

void AppendCell(std::string &out, double value, bool notation, const NumberSymbols &symbols)
{
    out += '\t';
    AppendValue(out, value, notation, symbols);
}

void AppendValueLine(std::string &out, std::string_view key, double value, bool notation,
                     const NumberSymbols &symbols)
{
    out += key;
    out += '\t';
    AppendValue(out, value, notation, symbols);
    out += '\n';
}

void AppendValue(std::string &out, double value, bool notation)
{
    AppendValue(out, value, notation, CurrentNumberSymbols());
}

void AppendCell(std::string &out, double value, bool notation)
{
    AppendCell(out, value, notation, CurrentNumberSymbols());
}

void AppendValueLine(std::string &out, std::string_view key, double value, bool notation)
{
    AppendValueLine(out, key, value, notation, CurrentNumberSymbols());
}

void AppendHeader(std::string &out, std::span<const Column> columns)
{
    for (const Column &column : columns) {
        // The first column is known by its address, which works only while the loop takes each
        // column by reference.
        if (&column != columns.data())
            out += '\t';
        out += column.key;
        if (column.notation)
            out += "_notation";
    }
    out += '\n';
}

int ReportFailure(const QString &message)
{
    const QByteArray bytes = (QStringLiteral("velkaris-calc: ") + message + QLatin1Char('\n')).toUtf8();
    WriteStandardError(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return kFailure;
}

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int ReportWriteFailure(int error)
{
    static bool reported = false;
    // exchange returns the old value, so only the first call writes the message. StatusOf comes
    // here after every later write as well, since a failed writer stays failed.
    if (!std::exchange(reported, true)) {
        ReportFailure(QStringLiteral("write error")
                      + (error ? QStringLiteral(": ") + ErrorText(error) : QString()));
    }
    return 1;
}

bool CheckedWriter::fail()
{
    failed_ = true;
    // The callers set errno to 0 just before the stream call, so what is kept here belongs to that
    // call and not to an older failure.
    error_ = errno;
    return false;
}

bool CheckedWriter::flush()
{
    if (failed_)
        return false;
    errno = 0;
    // ferror also catches an error that the stream noted earlier, though this fflush succeeds.
    // errno may then still be 0, and the message gives no reason.
    if (std::fflush(stream_) == 0 && !std::ferror(stream_))
        return true;
    return fail();
}

bool CheckedWriter::close()
{
    // The stream is closed even when the flush failed, and must not be used afterwards.
    const bool flushed = flush();
    errno = 0;
    if (std::fclose(stream_) == 0)
        return flushed;
    // fail() is called only for a failure of fclose itself; after a failed flush it would
    // overwrite the errno kept from the first failure.
    return flushed ? fail() : false;
}

CheckedWriter &StandardOutput()
{
    static CheckedWriter writer(stdout);
    return writer;
}

namespace {

int StatusOf(const CheckedWriter &writer)
{
    return writer.failed() ? ReportWriteFailure(writer.error()) : kSuccess;
}

} // namespace

int WriteStandardOutput(std::string_view bytes)
{
    StandardOutput().write(bytes);
    return StatusOf(StandardOutput());
}

int WriteStandardOutputNow(std::string_view bytes)
{
    StandardOutput().write(bytes);
    // After a failed write this returns at once, so the errno of the write is the one reported.
    StandardOutput().flush();
    return StatusOf(StandardOutput());
}

int FlushStandardOutput()
{
    StandardOutput().flush();
    return StatusOf(StandardOutput());
}

int CloseStandardOutput()
{
    StandardOutput().close();
    return StatusOf(StandardOutput());
}

void WriteStandardError(std::string_view bytes)
{
    static CheckedWriter writer(stderr);
    writer.write(bytes);
}

QString Printable(QString text)
{
    const auto unprintable = [](QChar c) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) // printable ASCII, the common case
            return false;
        // A tab or newline is a control character and would split a cell or line. The halves of a
        // surrogate pair have a category of their own and pass unchanged.
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator;
    };
    // Changed only where it must be, so that a clean text is not copied.
    if (std::none_of(text.cbegin(), text.cend(), unprintable))
        return text;
    for (QChar &c : text) {
        if (unprintable(c))
            c = QLatin1Char('?');
    }
    return text;
}

QString Quoted(const QString &text)
{
    constexpr qsizetype kLongest = 40;
    // With 50 units and a pair at indices 39 and 40, length goes from 40 to 39. Comparing length
    // with the size first also keeps an empty text from being indexed at -1.
    qsizetype length = qMin(text.size(), kLongest);
    // Never between the two halves of a character beyond U+FFFF.
    if (length < text.size() && text[length - 1].isHighSurrogate() && text[length].isLowSurrogate())
        --length;
    QString quoted;
    // Five more than the text: two quotation marks and three dots.
    quoted.reserve(kLongest + 5);
    quoted += QLatin1Char('"');
    // Printable replaces unit for unit, so the length stays right, and cutting first spares it the
    // rest of a long text.
    quoted += Printable(text.left(length));
    if (text.size() > length)
        quoted += QLatin1StringView("...");
    quoted += QLatin1Char('"');
    return quoted;
}

QString Named(const char *name, const QString &text)
{
    return QString::fromLatin1(name) + QLatin1Char(' ') + Quoted(text);
}

} // namespace velkaris
