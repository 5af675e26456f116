#pragma once

// velkaris-calc run as a program by the tests: its exit status and what it
// wrote, in a locale of the test's choosing. The tests that use it define
// VELKARIS_CALC, the program's path.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace velkaris {

struct CalcRun {
    int status = -1; // -1 where it did not end by itself
    QString out;
    QString err;
    QByteArray rawOut;
};

inline CalcRun RunOf(QProcess &process)
{
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QString(), QStringLiteral("did not end within a minute"), {}};
    }
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(out),
            QString::fromUtf8(process.readAllStandardError()), out};
}

// velkaris-calc ARGS with LC_ALL=`locale` and nothing else of the locale's,
// `input` on its standard input.
inline CalcRun Calc(const QStringList &args, const QString &locale = QStringLiteral("ru_RU.UTF-8"),
                    const QByteArray &input = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_NUMERIC"));
    env.remove(QStringLiteral("LANG"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VELKARIS_CALC), args);
    process.waitForStarted();
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    return RunOf(process);
}

// A bash command line, with $CALC velkaris-calc in ru_RU.
inline CalcRun Shell(const QString &command)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_NUMERIC"));
    env.remove(QStringLiteral("LANG"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // bash's own, which needs no generated locale
    env.insert(QStringLiteral("CALC"), QStringLiteral("env LC_ALL=ru_RU.UTF-8 ") + QStringLiteral(VELKARIS_CALC));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("bash"), {QStringLiteral("-c"), command});
    return RunOf(process);
}

// The lines as velkaris-calc writes them: each ended by a newline.
inline QString JoinedLines(const QStringList &lines)
{
    return lines.join(u'\n') + u'\n';
}

// The KEY<TAB>... lines of an output by their keys: the fields after the key.
inline QMap<QString, QStringList> FieldsByKey(const QString &out)
{
    QMap<QString, QStringList> lines;
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList fields = line.split(u'\t');
        const QString key = fields.takeFirst();
        lines.insert(key, fields);
    }
    return lines;
}

// The keys of the lines, in order.
inline QStringList KeysOf(const QString &out)
{
    QStringList keys;
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts))
        keys << line.section(u'\t', 0, 0);
    return keys;
}

} // namespace velkaris
