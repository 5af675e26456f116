// "Ход вычисления": opened from the main window, following its last
// calculation, copied, switched and saved from the keyboard.

#include "tests/support/mainwindow.h"

#include "i18n/interfacelanguage.h"
#include "ui/form1.h"
#include "ui/programlook.h"
#include "ui/stepswindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace velkaris;

namespace {

QTableView *ViewOf(StepsWindow *window, int tab)
{
    auto *tabs = window->findChild<QTabWidget *>();
    return tabs->widget(tab)->findChild<QTableView *>();
}

QString Cell(StepsWindow *window, int tab, int row, int column)
{
    QAbstractItemModel *model = ViewOf(window, tab)->model();
    return model->data(model->index(row, column)).toString();
}

} // namespace

class StepsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramLook(); }
    void init();
    void cleanup();

    void opensFromTheMainWindowOnce();
    void saysThereIsNothingBeforeTheFirstCalculation();
    void followsTheLastCalculation();
    void ptolemysRouteAtTheChosenPlaces();
    void keysSelectCopyAndSwitch();
    void savesAPdfAndHtml();
    void everyControlHasANameAndATabStop();
    void mnemonicsAreUniqueInEachTab_data();
    void mnemonicsAreUniqueInEachTab();

private:
    StepsWindow *openSteps();
    QPointer<Form1> form_;
};

void StepsWindowTest::init()
{
    QVERIFY(OpenMainWindow(form_, "ru_RU", WindowWait::Active));
}

void StepsWindowTest::cleanup()
{
    InstallInterfaceLanguage(InterfaceLanguage::Russian);
    CloseMainWindow(form_);
}

StepsWindow *StepsWindowTest::openSteps()
{
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_))
        return nullptr;
    QTest::keyClick(Control(form_, "Text5"), Qt::Key_F2);
    StepsWindow *steps = TopLevelWindow<StepsWindow>("StepsWindow");
    if (steps && !QTest::qWaitForWindowActive(steps))
        return nullptr;
    return steps;
}

void StepsWindowTest::opensFromTheMainWindowOnce()
{
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    QCOMPARE(steps->windowTitle(), QString("Ход вычисления"));
    QVERIFY(!steps->isModal());
    QVERIFY(!steps->parentWidget()); // no owner: it blocks nothing
    // F2 again raises the same window; Esc closes it.
    QCOMPARE(openSteps(), steps);
    QPointer<StepsWindow> closing = steps;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!closing);
    QVERIFY(form_->isVisible());
}

void StepsWindowTest::saysThereIsNothingBeforeTheFirstCalculation()
{
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    QCOMPARE(ViewOf(steps, 0)->model()->rowCount(), 0);
    QCOMPARE(ViewOf(steps, 1)->model()->rowCount(), 0);
    bool said = false;
    for (QLabel *label : steps->findChildren<QLabel *>())
        said = said || label->text().contains("показать нечего");
    QVERIFY(said);
}

void StepsWindowTest::followsTheLastCalculation()
{
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    Click(form_, "Command18");
    QCOMPARE(ViewOf(steps, 0)->model()->rowCount(), 13);
    // Each value is the text of its field.
    const struct {
        int row;
        const char *field;
    } rows[] = {{0, "Text5"}, {3, "Text8"}, {5, "Text10"}, {10, "Text20"}, {11, "Text21"}, {12, "Text1"}};
    for (const auto &[row, field] : rows)
        QCOMPARE(Cell(steps, 0, row, 2), TextOf(form_, field));
    QCOMPARE(Cell(steps, 0, 10, 3), QString("65;25,43,37,16,21"));

    // Another mode and other arcs: the window follows.
    static_cast<QRadioButton *>(Control(form_, "Option12"))->setChecked(true);
    SetText(form_, "Text8", "89");
    SetText(form_, "Text9", "95");
    Click(form_, "Command18");
    QCOMPARE(Cell(steps, 0, 0, 0), QString("Дуга весны 1-2, град"));
    QCOMPARE(Cell(steps, 0, 10, 2), QString("146,30321845959"));
    QVERIFY(Cell(steps, 0, 10, 1).endsWith("+ 180"));

    // A calculation that fails: the steps before it and why.
    static_cast<QRadioButton *>(Control(form_, "Option11"))->setChecked(true);
    SetText(form_, "Text7", "0");
    {
        MessageBoxCloser closer;
        Click(form_, "Command18");
    }
    QCOMPARE(ViewOf(steps, 0)->model()->rowCount(), 3);
    bool told = false;
    for (QLabel *label : steps->findChildren<QLabel *>())
        told = told || (label->isVisible() && label->text() == "Шаг «Дуга весны 1-2, град» не вычислен: год в 0 дней");
    QVERIFY(told);
}

void StepsWindowTest::ptolemysRouteAtTheChosenPlaces()
{
    Click(form_, "Command18"); // Hipparchus's days, the window's own
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    QCOMPARE(ViewOf(steps, 1)->model()->rowCount(), 24);
    // The route from the days, and what the Almagest prints beside it.
    QCOMPARE(Cell(steps, 1, 1, 0), QString("Дуга лета"));
    QCOMPARE(Cell(steps, 1, 1, 1), QString("91;10"));
    QCOMPARE(Cell(steps, 1, 1, 3), QString("91;11"));
    QCOMPARE(Cell(steps, 1, 0, 2), QString("93,14168377823"));
    auto *places = steps->findChild<QComboBox *>();
    places->setCurrentIndex(1);
    QCOMPARE(Cell(steps, 1, 0, 1), QString("93;8,30"));
    QRadioButton *cut = nullptr;
    for (QRadioButton *option : steps->findChildren<QRadioButton *>())
        if (option->text().remove('&') == "отсекать")
            cut = option;
    QVERIFY(cut);
    QTest::mouseClick(cut, Qt::LeftButton);
    QCOMPARE(Cell(steps, 1, 1, 1), QString("91;10,13"));
}

void StepsWindowTest::keysSelectCopyAndSwitch()
{
    Click(form_, "Command18");
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    auto *tabs = steps->findChild<QTabWidget *>();
    // Wherever the focus is: on the place count, or on the table.
    for (QWidget *focus : {static_cast<QWidget *>(ViewOf(steps, 0)), static_cast<QWidget *>(steps->findChild<QComboBox *>())}) {
        tabs->setCurrentIndex(0);
        focus->setFocus();
        QGuiApplication::clipboard()->setText("before");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 13);
        QCOMPARE(lines[0], QString("Шаг\tФормула\tЗначение\tШестидесятеричная запись"));
        QVERIFY(lines[13].startsWith("Eks = половина Eks2\tEks = Eks2 / 2 = 0,04136744582 / 2\t0,02068372291\t"));
        for (const QString &line : lines)
            QCOMPARE(line.count('\t'), 3);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    // One row selected: the header and that row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ViewOf(steps, 1)->selectRow(6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Шаг\tПо Птолемею\tТочно\tВ источнике\nAlfa+\t2;10\t2,15605749486\t2;10\n"));
}

void StepsWindowTest::savesAPdfAndHtml()
{
    Click(form_, "Command18");
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("steps.pdf");
    QVERIFY(steps->saveTo(pdf));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // What a reader of the PDF gets is the worked solution.
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.waitForFinished(30000), "pdftotext did not run");
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *part : {"Ход вычисления", "дни: весна 94,5, лето 92,5, год 365,25", "65,42878366868",
                             "65;25,43,37,16,21", "Velkaris 1.00"})
        QVERIFY2(read.contains(QString::fromUtf8(part)), part);

    // HTML, from Ptolemy's tab in front.
    steps->findChild<QTabWidget *>()->setCurrentIndex(1);
    const QString html = dir.filePath("steps.html");
    QVERIFY(steps->saveTo(html));
    QFile page(html);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(page.readAll());
    QVERIFY(written.startsWith("<!DOCTYPE html>"));
    QVERIFY(written.contains("<td>Дуга лета</td><td>91;10</td><td>91,17043121149</td><td>91;11</td>"));
    // A folder that cannot be written to is no success, nor a folder where
    // the file should be; an earlier file is left as it was.
    QVERIFY(!steps->saveTo(dir.filePath("no/such/folder/steps.html")));
    QVERIFY(QDir(dir.path()).mkdir("folder.pdf"));
    QVERIFY(!steps->saveTo(dir.filePath("folder.pdf")));
    QVERIFY(QFileInfo(dir.filePath("folder.pdf")).isDir());
}

void StepsWindowTest::everyControlHasANameAndATabStop()
{
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    auto *tabs = steps->findChild<QTabWidget *>();
    for (int tab = 0; tab < 2; ++tab) {
        tabs->setCurrentIndex(tab);
        QWidget *start = QApplication::focusWidget();
        QList<QWidget *> reached = {start};
        QWidget *at = start;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(at, Qt::Key_Tab);
            at = QApplication::focusWidget();
            if (at == start)
                break;
            reached << at;
        }
        QCOMPARE(at, start); // round the window and back
        for (QWidget *control : reached) {
            const bool named = !control->accessibleName().isEmpty() || !control->property("text").toString().isEmpty();
            QVERIFY2(named, control->metaObject()->className());
        }
        const auto has = [&](const char *kind) {
            return std::any_of(reached.begin(), reached.end(), [&](QWidget *w) { return w->inherits(kind); });
        };
        QStringList kinds;
        for (QWidget *control : reached)
            kinds << control->metaObject()->className();
        QVERIFY2(has("QTableView") && has("QPushButton") && has("QTabBar"), qPrintable(kinds.join(", ")));
        if (tab == 1)
            QVERIFY(has("QComboBox") && has("QRadioButton"));
    }
}

void StepsWindowTest::mnemonicsAreUniqueInEachTab_data()
{
    QTest::addColumn<InterfaceLanguage>("language");
    for (const InterfaceLanguage &language : InterfaceLanguage::All())
        QTest::newRow(language.row().code) << language;
}

void StepsWindowTest::mnemonicsAreUniqueInEachTab()
{
    // Alt and a letter must reach one control only: the tabs, the buttons
    // and what stands in the tab in front.
    QFETCH(InterfaceLanguage, language);
    QVERIFY(InstallInterfaceLanguage(language));
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    auto *tabs = steps->findChild<QTabWidget *>();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        for (QWidget *widget : steps->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(steps))
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                texts << button->text();
            else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
                texts << label->text();
        }
        QStringList letters;
        for (const QString &text : texts) {
            const qsizetype at = text.indexOf('&');
            if (at >= 0 && at + 1 < text.size())
                letters << text.mid(at + 1, 1).toLower();
        }
        QVERIFY2(letters.size() >= 4, qPrintable(texts.join(", ")));
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    }
}

VELKARIS_GUI_TEST_MAIN(StepsWindowTest)
#include "tst_stepswindow.moc"
