#pragma once

#include <QString>
#include <QStringView>

#include <cerrno>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace velkaris {

struct NumberSymbols;

// What velkaris-calc writes: UTF-8 texts, tab-separated lines, and its
// messages on stderr.

// velkaris-calc's exit statuses.
enum ExitStatus { kSuccess = 0, kFailure = 1, kUsage = 2 };

// `text` in UTF-8 at the end of `out`.
void AppendUtf8(std::string &out, QStringView text);

// The writers of numbers below take the locale's symbols either from the
// caller, who looked them up once (CurrentNumberSymbols()) for a run of
// many numbers, or each time themselves; velkaris-calc keeps one locale
// throughout its run (FixedNumberLocale), where that look is quick too.
// In a locale whose digits are 0-9 the digits go straight into the UTF-8
// output.

// DoubleToText(x) in UTF-8, at the end of `out` or on its own.
void AppendNumberText(std::string &out, double x);
void AppendNumberText(std::string &out, double x, const NumberSymbols &symbols);
std::string Utf8Text(double x);

// A value as velkaris-calc writes it: truncated after the eleventh
// decimal, then with `notation` a tab and its sexagesimal notation. The
// cell of a table is this after a tab (AppendCell); a line KEY<TAB>VALUE
// is the key and this (AppendValueLine).
void AppendValue(std::string &out, double value, bool notation);
void AppendCell(std::string &out, double value, bool notation);
void AppendValueLine(std::string &out, std::string_view key, double value, bool notation);
void AppendValue(std::string &out, double value, bool notation, const NumberSymbols &symbols);
void AppendCell(std::string &out, double value, bool notation, const NumberSymbols &symbols);
void AppendValueLine(std::string &out, std::string_view key, double value, bool notation,
                     const NumberSymbols &symbols);

// A column of a tab-separated table: a value, or its notation, in the
// column called KEY_notation.
struct Column {
    const char *key;
    bool notation = false;
};

// The header line of `columns`: their names, tab-separated, and a newline.
void AppendHeader(std::string &out, std::span<const Column> columns);

// Writes "velkaris-calc: MESSAGE" to stderr and returns the exit status of
// a failed number or calculation, 1.
int ReportFailure(const QString &message);

// The system's words for the errno `error`: "No space left on device".
QString ErrorText(int error);

// Says that writing the output failed with the errno `error`, once for the
// run ("velkaris-calc: write error: No space left on device"), and returns 1.
int ReportWriteFailure(int error);

// A stream that velkaris-calc writes to, every write checked. After the
// first write that fails nothing more is written, and error() keeps the
// errno of that failure (0 where the system gave none): a flush later could
// no longer tell it.
class CheckedWriter
{
public:
    explicit CheckedWriter(std::FILE *stream) : stream_(stream) {}

    // Writes all of `bytes`; false when this write or an earlier one failed.
    bool write(std::string_view bytes)
    {
        if (failed_)
            return false;
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size())
            return true;
        return fail();
    }
    // Flushes the stream; false when this or an earlier write failed.
    bool flush();
    // Flushes and closes the stream; false when this or an earlier write failed.
    bool close();

    bool failed() const { return failed_; }
    int error() const { return error_; }

private:
    bool fail();

    std::FILE *stream_;
    bool failed_ = false;
    int error_ = 0;
};

// Standard output's own writer, for a run that writes much (the table).
CheckedWriter &StandardOutput();

// Standard output, through its CheckedWriter. Each returns 0 when all went
// well, or ReportWriteFailure with the errno of the failed write, now or
// earlier: 1.
int WriteStandardOutput(std::string_view bytes);
// Writes and flushes, so that the bytes are out before a message on stderr.
int WriteStandardOutputNow(std::string_view bytes);
int FlushStandardOutput();
// Flushes and closes standard output at the end of the run.
int CloseStandardOutput();

// Writes `bytes` to standard error, through its CheckedWriter; a failure
// there has nowhere to be told and is left unreported.
void WriteStandardError(std::string_view bytes);

// A text fit for one cell or line: control characters and line separators
// shown as '?'. (A text read from UTF-8 has its invalid bytes as U+FFFD.)
QString Printable(QString text);

// A text quoted for a one-line message: Printable, a text of more than 40
// UTF-16 units shortened to 40, or 39 where the 40th begins a character
// of two, and "..." after it.
QString Quoted(const QString &text);

// An argument named in a message: NAME "TEXT", as Quoted writes it.
QString Named(const char *name, const QString &text);

} // namespace velkaris
