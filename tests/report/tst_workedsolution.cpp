#include "core/model/orbit/datasets.h"
#include "core/model/time/egyptiancalendar.h"
#include "core/model/sun/ptolemysun.h"
#include "core/report/workedsolution.h"
#include "i18n/interfacelanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace velkaris;

// The worked solution as HTML: every text that it writes is escaped, the
// data sets' sources with their quotation marks among them.
class WorkedSolutionTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { InstallInterfaceLanguage(InterfaceLanguage::Russian, Catalogues::Program); }
    void htmlEscapesEveryText_data();
    void htmlEscapesEveryText();
    void sunSteps_data();
    void sunSteps();
    void htmlEscapesTheSourceOfEverySet_data();
    void htmlEscapesTheSourceOfEverySet();
};

// The text between the tags of the HTML, with the entities read back: what
// a browser shows.
QString ShownText(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

void WorkedSolutionTest::htmlEscapesEveryText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotation marks") << "\"Art of Eudoxus\" papyrus";
    QTest::newRow("an ampersand") << "Heiberg & Toomer";
    QTest::newRow("a tag") << "<b>bold</b> & <script>x</script>";
}

void WorkedSolutionTest::htmlEscapesEveryText()
{
    QFETCH(QString, text);
    // The same text in every place that the HTML writes one: the title, a
    // line, a column's title, a cell, and the failure.
    WorkedSolution solution;
    solution.title = text;
    solution.lines = {text};
    solution.table.columns = {"key", "step"};
    solution.table.titles = {QString(), text};
    solution.table.rows = {{"k", text}};
    solution.table.failedKey = "k";
    solution.table.failedStep = text;
    solution.table.failure = text;
    const QString html = WorkedSolutionAsHtml(solution);

    // Outside the tags, no markup of the text is left: only the program's
    // own tags are there, and every text reads back as it was.
    QVERIFY2(!html.contains(QStringLiteral("<b>bold")), qPrintable(html));
    QVERIFY2(!html.contains(QStringLiteral("<script>")), qPrintable(html));
    QVERIFY2(!html.contains(QStringLiteral("\"Art")), qPrintable(html));
    QVERIFY2(!html.contains(QStringLiteral("& ")), qPrintable(html));
    const QString shown = ShownText(html);
    // The title twice (the page's and the heading), the line, the column's
    // title, the cell, and the failed step and its reason in the failure.
    QCOMPARE(shown.count(text), 7);
}

void WorkedSolutionTest::htmlEscapesTheSourceOfEverySet_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<InterfaceLanguage>("language");
    for (const DataSet &set : DataSets()) {
        for (const InterfaceLanguage &language : InterfaceLanguage::All())
            QTest::addRow("%s, %s", set.key, language.row().code) << QString::fromLatin1(set.key) << language;
    }
}

void WorkedSolutionTest::htmlEscapesTheSourceOfEverySet()
{
    QFETCH(QString, key);
    QFETCH(InterfaceLanguage, language);
    QVERIFY(InstallInterfaceLanguage(language, Catalogues::Program));
    const DataSet *set = FindDataSet(key.toStdString());
    QVERIFY(set);
    const QString source = QCoreApplication::translate("DataSets", set->source);
    const QString html = WorkedSolutionAsHtml(PtolemySolution(InputsOf(*set), 1, Rounding::Nearest));
    QVERIFY2(ShownText(html).contains(source), qPrintable(html));
    QVERIFY2(html.contains(source.toHtmlEscaped()), qPrintable(html));
    if (source.contains(u'"'))
        QVERIFY2(!html.contains(source), qPrintable(html));
}

void WorkedSolutionTest::sunSteps_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("exact");
    QTest::newRow("comma") << QLocale(QLocale::Russian, QLocale::Russia) << "182,17862365855";
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << "182.17862365855";
}

void WorkedSolutionTest::sunSteps()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, exact);
    QLocale::setDefault(locale);
    const Instant athyr7 = InstantOfEgyptianDate({EgyptianEra::Nabonassar, 880, 2, 7}, 2);
    const WorkedSolution solution =
        SunSolution(athyr7, PtolemySunModel(), "Nabonassar 880 Athyr 7 2h", "Ptolemy", 1, Rounding::Nearest);
    QCOMPARE(solution.title, QString("Солнце на дату по Птолемею"));
    QCOMPARE(solution.lines.first(), QString("Момент: Nabonassar 880 Athyr 7 2h; модель: Ptolemy."));
    const StepTable &table = solution.table;
    QCOMPARE(table.columns, QStringList({"key", "step", "ptolemy", "exact"}));
    QVERIFY(table.failedKey.isEmpty());
    QStringList mean;
    for (const QStringList &row : table.rows) {
        if (row[0] == "mean_longitude")
            mean = row;
    }
    QCOMPARE(mean, QStringList({"mean_longitude", "Средняя долгота", "182;11", exact}));
    QCOMPARE(table.rows[2][2], QString("0;59,8,17,13,12,31"));
    QLocale::setDefault(QLocale::c());
}

QTEST_GUILESS_MAIN(WorkedSolutionTest)
#include "tst_workedsolution.moc"
