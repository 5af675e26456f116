#pragma once

#include <QString>
#include <QStringView>

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace velkaris {

// What velkaris-calc writes: UTF-8 texts, tab-separated lines, and its
// messages on stderr.

// velkaris-calc's exit statuses.
enum ExitStatus { kSuccess = 0, kFailure = 1, kUsage = 2 };

// `text` in the locale's encoding on `stream`, unchecked: a failed write
// shows when the stream is flushed.
void Print(std::FILE *stream, const QString &text);

// `text` in UTF-8 at the end of `out`.
void AppendUtf8(std::string &out, QStringView text);

// DoubleToText(x) in UTF-8, at the end of `out` or on its own.
void AppendNumberText(std::string &out, double x);
std::string Utf8Text(double x);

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

// Writes `bytes` to standard output: 0 when the write went well, or
// ReportWriteFailure with its errno at once, which a flush later could no
// longer tell.
int WriteStandardOutput(std::string_view bytes);

// Flushes standard output: 0 when all that was written to it got out, or
// ReportWriteFailure when this or an earlier write failed.
int FlushStandardOutput();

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
