// velkaris-calc's table of commands against what is written from it: the
// usage and the help, the data sets that the help names, and the synopsis
// of the man page in the source tree.

#include "cli/commandline.h"
#include "cli/commandparser.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "core/model/orbit/datasets.h"
#include "core/model/sun/solartheories.h"
#include "core/text/egyptiannames.h"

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

// A command line for a line of the usage: each bracketed option given, each
// word in capitals a "1" (the parser reads no numbers), the first of the
// words offered, no optional word.
QStringList LineOfUsage(QString usage)
{
    const std::pair<const char *, const char *> fills[] = {
        {"[--ptolemy [--places N] [--cut]]", "--ptolemy --places 2 --cut"},
        {"[--places N] [--cut]", "--places 2 --cut"},
        {"[--step S]", "--step 1"},
        {"[--format tsv|markdown|html]", "--format html"},
        {"[--calendar julian|gregorian]", "--calendar julian"},
        {"--dataset KEY", "--dataset hipparchus"},
        {"--model MODEL --equinox KIND TEXT", "--model eccentric 1 1 1 --equinox spring 1"},
        {"[--model eccentric|sine]", "--model sine"},
        {"[--fit d|c|d,c]", "--fit d,c"},
        {"days|angles", "days"},
        {"[FILE|-]", ""},
        {"[YEAR]", ""},
    };
    for (const auto &[from, to] : fills)
        usage.replace(QLatin1String(from), QLatin1String(to));
    usage.remove(u'[').remove(u']');
    QStringList words = usage.split(u' ', Qt::SkipEmptyParts);
    words.removeFirst(); // velkaris-calc
    for (QString &word : words) {
        if (word == word.toUpper() && word.front().isLetter())
            word = QStringLiteral("1");
    }
    return words;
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
    void usageAndParserAgree_data();
    void usageAndParserAgree();
    void helpNamesEveryDataSet();
    void manPageListsEveryEgyptianName();
    void helpAndManPageNameEveryTheory();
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

void CommandTableTest::usageAndParserAgree_data()
{
    QTest::addColumn<QString>("usage");
    for (QString line : Lines(UsageText())) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("Usage: ")))
            line = line.mid(7);
        QTest::newRow(qPrintable(line)) << line;
    }
}

// Each line of the usage is a command line that the parser takes, and each
// option that the line does not offer is refused there, as the usage says.
void CommandTableTest::usageAndParserAgree()
{
    QFETCH(QString, usage);
    const QStringList words = LineOfUsage(usage);
    const CommandLine line = ParseCommandLine(words);
    QVERIFY2(line.outcome == CommandLine::Outcome::Run, qPrintable(words.join(' ') + ": " + line.problem));
    const QList<QStringList> options = {{"--notation"}, {"--seasons"},   {"--anomaly"}, {"--step", "1"},
                                        {"--ptolemy"},  {"--places", "2"}, {"--cut"},   {"--format", "html"},
                                        {"--calendar", "julian"}, {"--fit", "d"}, {"--radius", "1"},
                                        {"--entry-places", "1"}, {"--claimed", "1"}};
    for (const QStringList &option : options) {
        if (usage.contains(option.first()))
            continue;
        const CommandLine more = ParseCommandLine(option + words);
        QVERIFY2(more.outcome == CommandLine::Outcome::UsageError, qPrintable(option.join(' ') + ' ' + words.join(' ')));
        QVERIFY2(more.problem.contains(option.first()) && more.problem.contains(QLatin1String(" with ")),
                 qPrintable(more.problem));
    }
}

// Every built-in solar theory by its key in the help's paragraph and under
// --theory in the man page.
void CommandTableTest::helpAndManPageNameEveryTheory()
{
    QFile file(QStringLiteral(VELKARIS_CALC_MANPAGE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype option = page.indexOf(QLatin1String(".BI \\-\\-theory"));
    QVERIFY(option > 0);
    const QString entry = page.mid(option, page.indexOf(QLatin1String(".TP"), option) - option);
    const QString help = QString::fromStdString(HelpText()).replace(u'\n', u' ');
    const qsizetype paragraph = help.indexOf(QLatin1String("The solar theories of --theory: "));
    QVERIFY(paragraph > 0);
    for (const SolarTheory &theory : BuiltInTheories()) {
        const QString key = QString::fromStdString(theory.key);
        QVERIFY2(entry.contains(QStringLiteral(".B ") + key + u'\n'), qPrintable(key));
        QVERIFY2(help.indexOf(key + QStringLiteral(" ("), paragraph) > paragraph, qPrintable(key));
    }
}

// Every name of an Egyptian month or era that the reader takes stands in
// the man page's list.
void CommandTableTest::manPageListsEveryEgyptianName()
{
    QFile file(QStringLiteral(VELKARIS_CALC_MANPAGE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    for (int month = 0; month < kEgyptianMonths; ++month) {
        const EgyptianMonthName &names = kEgyptianMonthNames[std::size_t(month)];
        // Toomer's, the other Latin spellings, the Russian, the other Russian ones.
        QStringList latin{QString::fromUtf8(names.english)}, cyrillic{QString::fromUtf8(names.russian)};
        for (const char *other : names.other) {
            if (other)
                (QString::fromUtf8(other).front().unicode() < 0x400 ? latin : cyrillic) << QString::fromUtf8(other);
        }
        const QStringList spellings = latin + cyrillic;
        const QString line = QStringLiteral("%1  ").arg(month + 1, 2) + (month == kEpagomenalMonth ? "the epagomenal days: " : "")
            + spellings.join(QStringLiteral(", "));
        QVERIFY2(page.contains(line + u'\n'), qPrintable(line));
    }
    for (const EgyptianEraName &era : kEgyptianEraNames) {
        QVERIFY2(page.contains(QString::fromUtf8(era.english)), era.english);
        QVERIFY2(page.contains(QString::fromUtf8(era.russian)), era.russian);
    }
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
        const qsizetype found = joined.indexOf(QString::fromLatin1(set.key) + QStringLiteral(" ("), at);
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
