#pragma once

// velkaris-calc run as a program, for the suites that test it so: the path
// of the program is VELKARIS_CALC, defined by the suite's build.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace velkaris {

struct Run {
    int status = -1;
    QString out;
    QString err;
    QByteArray rawOut;
};

// Runs velkaris-calc with `args` in the locale (LC_ALL; LC_NUMERIC and LANG
// unset), `input` on its standard input; the status is -1 where it crashed.
inline Run Calc(const QStringList &args, const QString &locale = QStringLiteral("ru_RU.UTF-8"),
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
    process.waitForFinished(60000);
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(out),
            QString::fromUtf8(process.readAllStandardError()), out};
}

} // namespace velkaris
