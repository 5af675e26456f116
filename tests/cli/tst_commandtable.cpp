// velkaris-calc's table of commands against what is written from it: the
// usage and the help, the data sets that the help names, and the synopsis
// of the man page in the source tree.

#include "cli/commandline.h"
#include "cli/commandparser.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "core/model/datasets.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace velkaris;

namespace {

// The words of the SYNOPSIS of a man page, without its requests, escapes,
// brackets and bars: ".RB [ \-\-step" gives "--step".
QStringList SynopsisWords(const QString &page)
{
    const qsizetype start = page.indexOf(QLatin1String("\n.SH SYNOPSIS\n"));
    const qsizetype end = page.indexOf(QLatin1String("\n.SH "), start + 1);
    if (start < 0 || end < 0)
        return {};
    QStringList words;
    for (QString line : page.mid(start + 14, end - start - 14).split(u'\n')) {
        line.remove(QRegularExpression(QStringLiteral("^\\.[A-Za-z]+")));
        line.replace(QLatin1String("\\-"), QLatin1String("-"));
        line.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
        words << line.split(QRegularExpression(QStringLiteral("[][| \"]+")), Qt::SkipEmptyParts);
    }
    return words;
}

QStringList Lines(const std::string &text)
{
    return QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts);
}

// One row for each command of the table, by its name.
void AddCommandRows()
{
    QTest::addColumn<QString>("name");
    for (const Command &command : Commands())
        QTest::newRow(command.name) << QString::fromLatin1(command.name);
}

} // namespace

class CommandTableTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void manPageSynopsisNamesTheCommand_data() { AddCommandRows(); }
    void manPageSynopsisNamesTheCommand();
    void usageHasEachFormOfTheCommand_data() { AddCommandRows(); }
    void usageHasEachFormOfTheCommand();
    void helpExplainsTheCommand_data() { AddCommandRows(); }
    void helpExplainsTheCommand();
    void commandLineFindsTheCommand_data() { AddCommandRows(); }
    void commandLineFindsTheCommand();
    void unknownCommand();
    void helpNamesEveryDataSet();
    void unknownKeyNamesEveryDataSet_data();
    void unknownKeyNamesEveryDataSet();
};

void CommandTableTest::manPageSynopsisNamesTheCommand()
{
    QFETCH(QString, name);
    QFile page(QStringLiteral(VELKARIS_CALC_MANPAGE));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    const QStringList words = SynopsisWords(QString::fromUtf8(page.readAll()));
    QVERIFY2(words.contains(QLatin1String("velkaris-calc")), "no SYNOPSIS read from the man page");
    QVERIFY2(words.contains(name), qPrintable(QStringLiteral("the SYNOPSIS of velkaris-calc(1) lacks ") + name));
}

void CommandTableTest::usageHasEachFormOfTheCommand()
{
    QFETCH(QString, name);
    const Command *command = FindCommand(name);
    QVERIFY(command);
    const QStringList usage = Lines(UsageText());
    QVERIFY(usage.first().startsWith(QLatin1String("Usage: velkaris-calc ")));
    qsizetype forms = 0;
    for (const QString &line : usage) {
        QVERIFY2(line.startsWith(QLatin1String("Usage: velkaris-calc ")) || line.startsWith(QLatin1String("       velkaris-calc ")),
                 qPrintable(line));
        // The line's command is its first word that names one: steps sun
        // TEXT is a form of steps.
        for (const QString &word : line.split(u' ', Qt::SkipEmptyParts)) {
            if (FindCommand(word)) {
                forms += word == name ? 1 : 0;
                break;
            }
        }
    }
    QCOMPARE(forms, qsizetype(command->forms.size()));
}

void CommandTableTest::helpExplainsTheCommand()
{
    QFETCH(QString, name);
    const Command *command = FindCommand(name);
    QVERIFY(command);
    // "  days      SPRING and SUMMER ...", the help's first line in the
    // column of the others.
    const QString first = QString::fromLatin1(command->help).section(u'\n', 0, 0);
    const QString entry = QStringLiteral("  ") + name.leftJustified(8) + QStringLiteral("  ") + first + u'\n';
    QVERIFY2(QString::fromStdString(HelpText()).contains(entry), qPrintable(entry));
}

void CommandTableTest::commandLineFindsTheCommand()
{
    QFETCH(QString, name);
    const Command *command = FindCommand(name);
    QVERIFY(command);
    QCOMPARE(QString::fromLatin1(command->name), name);
    // Too many words: the row's own message.
    const CommandLine line = ParseCommandLine({name, "1", "2", "3", "4", "5", "6", "7"});
    QCOMPARE(line.outcome, CommandLine::Outcome::UsageError);
    QCOMPARE(line.problem, QString::fromLatin1(command->wrongWords));
}

void CommandTableTest::unknownCommand()
{
    QCOMPARE(FindCommand(u"dayz"), nullptr);
    QCOMPARE(FindCommand(u""), nullptr);
    const CommandLine line = ParseCommandLine({"dayz", "1", "2", "3"});
    QCOMPARE(line.outcome, CommandLine::Outcome::UsageError);
    QCOMPARE(line.problem, QString("unknown command \"dayz\""));
}

void CommandTableTest::helpNamesEveryDataSet()
{
    // The paragraph of the data sets, filled into lines of at most 78.
    const QString help = QString::fromStdString(HelpText());
    const qsizetype start = help.indexOf(QLatin1String("The data sets: "));
    QVERIFY(start > 0);
    const QString paragraph = help.mid(start, help.indexOf(QLatin1String("\nExit status"), start) - start);
    for (const QString &line : paragraph.split(u'\n'))
        QVERIFY2(line.size() <= 78, qPrintable(line));
    const QString joined = QString(paragraph).replace(u'\n', u' ');
    qsizetype at = 0;
    for (const DataSet &set : DataSets()) {
        // Each by its key, then where its figures come from, in their order.
        const qsizetype found = joined.indexOf(QString::fromLatin1(set.key) + QStringLiteral(", "), at);
        QVERIFY2(found > at, set.key);
        at = found;
    }
}

void CommandTableTest::unknownKeyNamesEveryDataSet_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--dataset with days") << QStringList{"--dataset", "ptolemy", "days"};
    QTest::newRow("--dataset with steps") << QStringList{"--dataset", "ptolemy", "steps"};
}

void CommandTableTest::unknownKeyNamesEveryDataSet()
{
    QFETCH(QStringList, arguments);
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.outcome, CommandLine::Outcome::BadArgument);
    QStringList keys;
    for (const DataSet &set : DataSets())
        keys << QString::fromLatin1(set.key);
    QCOMPARE(line.problem, "KEY \"ptolemy\" is no data set; the sets are " + keys.join(", "));
}

QTEST_APPLESS_MAIN(CommandTableTest)
#include "tst_commandtable.moc"
