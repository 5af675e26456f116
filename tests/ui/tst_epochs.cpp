// The window's menu of data sets and modern seasons, the dialog of a year
// and the model across the epochs.

#include "tests/support/controlnames.h"
#include "tests/support/classical.h"
#include "tests/support/mainwindow.h"

#include "core/model/modern/equinoxes.h"
#include "ui/windowmenu.h"
#include "core/model/numbers/truncation.h"
#include "core/model/orbit/epochmodel.h"
#include "core/model/orbit/datasets.h"
#include "core/text/numbertext.h"
#include "ui/epochplot.h"
#include "ui/epochswindow.h"
#include "ui/form1.h"
#include "ui/programlook.h"
#include "i18n/interfacelanguage.h"
#include "ui/seasonsyeardialog.h"

#include <QContextMenuEvent>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolTip>

#include <cerrno>
#include <cmath>
#include <optional>

using namespace velkaris;

// The expected figures were computed apart from the program, from the
// shipped formulas of the modern seasons and the window's calculation, each
// operation rounded to a double in the written order.

namespace {

// The window's own menu, opened from the keyboard on a button as a user
// opens it with the menu key.
QMenu *OpenWindowMenu(Form1 *form)
{
    QWidget *button = Control(form, kCalculateButton);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &event);
    auto *menu = form->findChild<QMenu *>("WindowMenu");
    return menu && menu->isVisible() ? menu : nullptr;
}

// A letter typed where the keyboard goes while a menu is open.
void TypeInMenu(const QString &letter)
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        QFAIL("no menu is open");
    QTest::sendKeyEvent(QTest::Click, popup, Qt::Key_unknown, letter, Qt::NoModifier);
}

QAction *MenuItem(Form1 *form, const char *name)
{
    QMenu *menu = OpenWindowMenu(form);
    QAction *item = menu ? menu->findChild<QAction *>(name) : nullptr;
    if (menu)
        menu->close();
    return item;
}

// A pixel of the colour within `reach` pixels of `at` (widget coordinates,
// scaled by the picture's device pixel ratio).
bool HasColourNear(const QImage &image, const QPointF &at, const QColor &colour, double ratio, int reach = 1)
{
    const QPoint centre = (at * ratio).toPoint();
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const QColor pixel = image.pixelColor(centre + QPoint(dx, dy));
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    }
    return false;
}

QSpinBox *YearField(QWidget *dialog)
{
    return dialog->findChild<QSpinBox *>("YearField");
}

// The dialog of a year, opened from the window's menu and active: the
// keyboard is in it. (QWindow counts a dialog active while the window that
// owns it is, so the wait is for the application's active window.)
SeasonsYearDialog *OpenYearDialog(Form1 *form)
{
    MenuItem(form, "ModernSeasons")->trigger();
    auto *dialog = form->findChild<SeasonsYearDialog *>("SeasonsYearDialog");
    if (!dialog)
        return nullptr;
    dialog->activateWindow();
    return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }) ? dialog : nullptr;
}

// Types the text into the year's field key by key, a character outside
// Latin-1 (the minus sign) as a key of that text.
void TypeYear(QWidget *dialog, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(YearField(dialog), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, YearField(dialog), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// How a test chooses the year typed: Enter in the field, a click on OK, or
// Tab to OK, which takes the focus from the field, and Space.
enum class Choose { Enter, ClickOk, TabToOk };

void ChooseYear(QWidget *dialog, Choose how)
{
    QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    switch (how) {
    case Choose::Enter:
        QTest::keyClick(YearField(dialog), Qt::Key_Return);
        break;
    case Choose::ClickOk:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case Choose::TabToOk:
        for (int i = 0; i < 4 && QApplication::focusWidget() != ok; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() != ok)
            QFAIL("Tab does not reach OK");
        QTest::keyClick(ok, Qt::Key_Space);
        break;
    }
}

// The line of the dialog that refuses a year, when it is shown.
QString RefusalOf(QWidget *dialog)
{
    auto *line = dialog->findChild<QLabel *>("YearRefused");
    return line && line->isVisible() ? line->text() : QString();
}

EpochPlot *PlotOf(QWidget *epochs)
{
    return epochs->findChild<EpochPlot *>("EpochPlot");
}

// What the line beneath the plot says.
QString CursorLineOf(QWidget *epochs)
{
    return epochs->findChild<QLabel *>("CursorLine")->text();
}

int YearAtCursor(EpochPlot *plot)
{
    return EpochSeriesOfTheModel().rows[std::size_t(plot->cursorRow())].year;
}

} // namespace

class EpochsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuHasTheSetsAndTheModernSeasons();
    void dataSetFromTheKeyboard_data();
    void dataSetFromTheKeyboard();
    void yearDialogOpensAtThisYear();
    void yearDialogFillsTheModernSeasons_data();
    void yearDialogFillsTheModernSeasons();
    void yearDialogRefusesWhatIsNoYear_data();
    void yearDialogRefusesWhatIsNoYear();
    void yearDialogEscapeChangesNothing();
    void restoreBringsBackTheFieldsBeforeAChoice_data();
    void restoreBringsBackTheFieldsBeforeAChoice();
    void restoreGoesBackChoiceByChoice();
    void restoreKeepsTwentyChoices();
    void restoreReachesTheWindowsThatFollow();
    void newWindowsFollowTheUsersFont();
    void epochsWindowOpensOnceFromTheKeyboard();
    void markNamesKeepClearOfTheCursor();
    void plotShowsTheCurvesAndTheSets();
    void pointingShowsTheYearAndValues();
    void pointerFindsTheNearestRow_data();
    void pointerFindsTheNearestRow();
    void keysMoveTheCursor();
    void savesThePlotAsPng();
    void saveButtonAsksForAFile();
    void saveDialogProposesTheWindowInTheLanguage_data();
    void saveDialogProposesTheWindowInTheLanguage();
    void failedSaveSaysSo();

private:
    EpochsWindow *openEpochs();
    bool chooseInMenu(const QString &choice);
    QPointer<Form1> form_;
};

void EpochsTest::initTestCase()
{
    ApplyProgramLook();
    InstallInterfaceLanguage(InterfaceLanguage::Russian);
}

void EpochsTest::init()
{
    QVERIFY(OpenMainWindow(form_, "ru_RU", WindowWait::Active));
}

void EpochsTest::cleanup()
{
    CloseMainWindow(form_);
}

EpochsWindow *EpochsTest::openEpochs()
{
    QAction *item = MenuItem(form_, "EpochsModel");
    if (!item)
        return nullptr;
    item->trigger();
    EpochsWindow *window = TopLevelWindow<EpochsWindow>("EpochsWindow");
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void EpochsTest::menuHasTheSetsAndTheModernSeasons()
{
    QMenu *menu = OpenWindowMenu(form_);
    QVERIFY(menu);
    // The menu's entries in their order, each by its text.
    QStringList items, entries;
    for (QAction *action : menu->actions())
        items << (action->isSeparator() ? "|" : action->text());
    int dataSetsAt = -1;
    for (const WindowMenuEntry &entry : WindowMenuEntries()) {
        if (entry.kind == WindowMenuEntry::Kind::DataSets)
            dataSetsAt = int(entries.size());
        entries << (entry.kind == WindowMenuEntry::Kind::Separator
                        ? QString("|")
                        : QCoreApplication::translate("velkaris::Form1", entry.text));
    }
    QCOMPARE(items, entries);
    QVERIFY(entries.contains("Модель по &эпохам") && entries.contains("Времена года по &современной теории…"));
    auto *sets = menu->findChild<QMenu *>("DataSetsMenu");
    QVERIFY(sets);
    QCOMPARE(menu->actions()[dataSetsAt]->menu(), sets);
    // Each data set in the table's order, by its name with one mnemonic of
    // its own: "аль-&Баттани, IX в. (по Копернику)".
    QCOMPARE(sets->actions().size(), qsizetype(DataSets().size()));
    QList<QChar> mnemonics;
    for (std::size_t i = 0; i < DataSets().size(); ++i) {
        const QString text = sets->actions()[qsizetype(i)]->text();
        QCOMPARE(QString(text).remove('&'), QCoreApplication::translate("DataSets", DataSets()[i].name));
        QCOMPARE(text.count('&'), 1);
        const QChar mnemonic = text[text.indexOf('&') + 1].toLower();
        QVERIFY2(!mnemonics.contains(mnemonic), qPrintable(text));
        mnemonics << mnemonic;
    }
    QCOMPARE(sets->actions()[2]->text(), QString("аль-&Баттани, IX в. (по Копернику)"));
    menu->close();
}

void EpochsTest::dataSetFromTheKeyboard_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QStringList>("texts"); // Text5, Text6, Text7, Text8, Text9, Text20, Text21, with commas
    for (const char *locale : kCommaAndPointLocales) {
        QTest::addRow("%s: Callippus", locale) << QString(locale) << "к"
            << QStringList{"94", "92", "365,25", "92,64887063655", "90,67761806981", "59,34704198318",
                           "0,03373937752"};
        QTest::addRow("%s: Hipparchus", locale) << QString(locale) << "г"
            << QStringList{"94,5", "92,5", "365,25", "93,14168377823", "91,17043121149", Comma(kClassicalAlfaA),
                           Comma(kClassicalEks2)};
        QTest::addRow("%s: al-Battani", locale) << QString(locale) << "б"
            << QStringList{"93,58333333333333", "93,03333333333333", "365,24055555555555", "92,24057812735",
                           "91,69846965394", "82,16244165555", "0,03469197678"};
    }
}

// Д opens "Данные наблюдений", the set's letter chooses it: its days fill
// the fields in days mode, and the calculation runs.
void EpochsTest::dataSetFromTheKeyboard()
{
    QFETCH(QString, locale);
    QFETCH(QString, letter);
    QFETCH(QStringList, texts);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Active));
    QTest::mouseClick(form_->findChild<QRadioButton *>(kAnglesOption), Qt::LeftButton);
    for (const char *field : {kSpringDaysField, kSummerDaysField, kYearField})
        SetText(form_, field, "1");
    QSignalSpy calculated(form_.data(), &Form1::calculated);

    MessageBoxCloser closer;
    QVERIFY(OpenWindowMenu(form_));
    TypeInMenu("д");
    QVERIFY(form_->findChild<QMenu *>("DataSetsMenu")->isVisible());
    TypeInMenu(letter);
    QVERIFY(!QApplication::activePopupWidget());

    QVERIFY(closer.seen().isEmpty());
    QCOMPARE(calculated.size(), 1);
    QVERIFY(form_->findChild<QRadioButton *>(kDaysOption)->isChecked());
    // It read the days and ran to its end: the copy of all its values goes
    // from the spring in days to Eks.
    QTest::keyClick(Control(form_, kCalculateButton), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QVERIFY2(copied.value(1).startsWith(Control(form_, kSpringDaysField)->accessibleName() + '\t'), qPrintable(copied.value(1)));
    QCOMPARE(copied.constLast(), "Eks = половина Eks2\t" + TextOf(form_, "Text1") + '\t' + copied.constLast().section('\t', 2));
    QCOMPARE(copied.size(), 14);
    const char *const fields[] = {kSpringDaysField, kSummerDaysField, kYearField, kSpringAngleField, kSummerAngleField, kAlfaAField, kEks2Field};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(TextOf(form_, fields[i]), InLocale(texts[i]));
}

void EpochsTest::yearDialogOpensAtThisYear()
{
    QVERIFY(OpenWindowMenu(form_));
    TypeInMenu("с");
    SeasonsYearDialog *dialog = form_->findChild<SeasonsYearDialog *>("SeasonsYearDialog");
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QString("Времена года по современной теории"));
    // It blocks nothing.
    QVERIFY(!dialog->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QSpinBox *year = YearField(dialog);
    QCOMPARE(year->minimum(), -1000);
    QCOMPARE(year->maximum(), 3000);
    QCOMPARE(year->value(), QDate::currentDate().year());
    QCOMPARE(year->accessibleName(), QString("Год"));
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(QApplication::focusWidget(), year);
    auto *edit = year->findChild<QLineEdit *>();
    QCOMPARE(edit->selectedText(), QString::number(QDate::currentDate().year()));
    QCOMPARE(edit->selectedText(), edit->text());

    // Chosen again, the same dialog comes to the front.
    MenuItem(form_, "ModernSeasons")->trigger();
    QCOMPARE(form_->findChild<SeasonsYearDialog *>("SeasonsYearDialog"), dialog);
    QCOMPARE(form_->findChildren<SeasonsYearDialog *>().size(), 1);
}

void EpochsTest::yearDialogFillsTheModernSeasons_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Choose>("how");
    // Text5, Text6, Text7, Text20, Text21, with commas: the seasons cut
    // after the eleventh decimal, as the fields write every value (the
    // modern 2000 spring is 92,75855365721509...), and the model of those.
    QTest::addColumn<QStringList>("texts");
    const QStringList y2000{"92,75855365721", "93,65285758394", "365,24694329686", "103,28599434098",
                            "0,03347123482"};
    const QStringList first{"94,24991062702", "91,62982790241", "365,2428015857", "51,19537421488",
                            "0,03595918254"};
    const QStringList last{"91,97602960839", "93,91359276743", "365,24135767109", "120,65815296025",
                           "0,03268196001"};
    for (const char *locale : kCommaAndPointLocales)
        QTest::addRow("%s: 2000", locale) << QString(locale) << "2000" << Choose::Enter << y2000;
    QTest::newRow("2000, OK clicked") << "ru_RU" << "2000" << Choose::ClickOk << y2000;
    QTest::newRow("2000, Tab to OK") << "ru_RU" << "2000" << Choose::TabToOk << y2000;
    QTest::newRow("the first year") << "ru_RU" << "-1000" << Choose::Enter << first;
    QTest::newRow("the first year, a minus sign") << "ru_RU" << "\u22121000" << Choose::Enter << first;
    QTest::newRow("the first year, OK clicked") << "en_US" << "-1000" << Choose::ClickOk << first;
    QTest::newRow("the last year") << "ru_RU" << "3000" << Choose::Enter << last;
    QTest::newRow("the last year, Tab to OK") << "ru_RU" << "3000" << Choose::TabToOk << last;
    QTest::newRow("1, after 1 BC") << "ru_RU" << "1" << Choose::Enter
        << QStringList{"93,96479314169", "92,44834356964", "365,24685135856", "68,18828532227",
                       "0,03510369436"};
}

// The year typed over the selected one, then Enter or OK: the dialog closes
// and the year's spring, summer and year fill the fields and are calculated.
void EpochsTest::yearDialogFillsTheModernSeasons()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(Choose, how);
    QFETCH(QStringList, texts);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Active));
    QTest::mouseClick(form_->findChild<QRadioButton *>(kAnglesOption), Qt::LeftButton);
    QPointer<SeasonsYearDialog> dialog = OpenYearDialog(form_);
    QVERIFY(dialog);
    QSignalSpy calculated(form_.data(), &Form1::calculated);

    MessageBoxCloser closer;
    TypeYear(dialog, typed);
    ChooseYear(dialog, how);
    QTRY_VERIFY(!dialog);
    QVERIFY(closer.seen().isEmpty());
    QCOMPARE(calculated.size(), 1);
    QVERIFY(form_->findChild<QRadioButton *>(kDaysOption)->isChecked());
    const char *const fields[] = {kSpringDaysField, kSummerDaysField, kYearField, kAlfaAField, kEks2Field};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(TextOf(form_, fields[i]), InLocale(texts[i]));
    // The year chosen stands in the title until a season is typed over.
    QCOMPARE(form_->windowTitle(), "Velkaris — времена года " + QString(typed).replace('-', QChar(0x2212)) + " года");
    QTest::keyClick(Control(form_, kSummerDaysField), Qt::Key_End);
    QTest::keyClick(Control(form_, kSummerDaysField), Qt::Key_1);
    QCOMPARE(form_->windowTitle(), QString("Velkaris"));
}

void EpochsTest::yearDialogRefusesWhatIsNoYear_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Choose>("how");
    QTest::addColumn<bool>("wholeNumber"); // outside the range, not no year
    const struct {
        const char *name;
        const char *typed;
        bool wholeNumber;
    } texts[] = {{"after the last year", "3001", true}, {"before the first year", "-1001", true},
                 {"far after", "4000", true}, {"an exponent", "1e3", false}, {"letters", "abc", false},
                 {"a fraction", "2000,5", false}, {"nothing", "", false}};
    for (const auto &[name, typed, wholeNumber] : texts) {
        QTest::addRow("%s, Enter", name) << QString(typed) << Choose::Enter << wholeNumber;
        QTest::addRow("%s, OK clicked", name) << QString(typed) << Choose::ClickOk << wholeNumber;
        QTest::addRow("%s, Tab to OK", name) << QString(typed) << Choose::TabToOk << wholeNumber;
    }
}

// A text that is no whole year of the range stays in the field as typed, a
// line in the dialog says so with the range, and nothing is calculated;
// a year typed then is chosen.
void EpochsTest::yearDialogRefusesWhatIsNoYear()
{
    QFETCH(QString, typed);
    QFETCH(Choose, how);
    QFETCH(bool, wholeNumber);
    const QString before = TextOf(form_, kSpringDaysField);
    QPointer<SeasonsYearDialog> dialog = OpenYearDialog(form_);
    QVERIFY(dialog);
    QSignalSpy calculated(form_.data(), &Form1::calculated);
    QCOMPARE(RefusalOf(dialog), QString());

    QTest::keyClick(YearField(dialog), Qt::Key_Delete); // the selected year
    TypeYear(dialog, typed);
    QCOMPARE(YearField(dialog)->text(), typed); // no keystroke dropped
    ChooseYear(dialog, how);
    QTest::qWait(20);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(calculated.size(), 0);
    QCOMPARE(TextOf(form_, kSpringDaysField), before);
    QCOMPARE(YearField(dialog)->text(), typed);
    // In prose, the minus sign U+2212.
    const QString range = Int32ToText(kFirstSeasonsYear).replace('-', QChar(0x2212)) + " до " + Int32ToText(kLastSeasonsYear);
    if (wholeNumber)
        QCOMPARE(RefusalOf(dialog), QString(typed).replace('-', QChar(0x2212)) + " — вне лет от " + range + ".");
    else
        QCOMPARE(RefusalOf(dialog), "«" + typed + "» — не год: введите целый год от " + range + ".");
    QCOMPARE(YearField(dialog)->accessibleDescription(), RefusalOf(dialog));
    // All of the line shows, wrapped at the dialog's width.
    auto *refusal = dialog->findChild<QLabel *>("YearRefused");
    QVERIFY(refusal->height() >= refusal->heightForWidth(refusal->width()));
    QVERIFY(dialog->rect().contains(refusal->geometry()));
    QCOMPARE(QApplication::focusWidget(), YearField(dialog));

    // The text refused is selected, and typing over it takes the line
    // away; a year of the range is chosen.
    QCOMPARE(YearField(dialog)->findChild<QLineEdit *>()->selectedText(), typed);
    QTest::keyClicks(YearField(dialog), "2000");
    QCOMPARE(RefusalOf(dialog), QString());
    ChooseYear(dialog, how);
    QTRY_VERIFY(!dialog);
    QCOMPARE(calculated.size(), 1);
    QCOMPARE(TextOf(form_, kAlfaAField), QString("103,28599434098"));
}

void EpochsTest::yearDialogEscapeChangesNothing()
{
    const QString before = TextOf(form_, kSpringDaysField);
    QPointer<SeasonsYearDialog> dialog = OpenYearDialog(form_);
    QVERIFY(dialog);
    QSignalSpy calculated(form_.data(), &Form1::calculated);
    QTest::keyClicks(YearField(dialog), "1500");
    QTest::keyClick(YearField(dialog), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    QCOMPARE(calculated.size(), 0);
    QCOMPARE(TextOf(form_, kSpringDaysField), before);
}

// A data set by its key ("hipparchus"), or a year ("2000") typed in the
// dialog of a year; the main window is active again afterwards.
bool EpochsTest::chooseInMenu(const QString &choice)
{
    bool isYear = false;
    choice.toInt(&isYear);
    if (isYear) {
        QPointer<SeasonsYearDialog> dialog = OpenYearDialog(form_);
        if (!dialog)
            return false;
        YearField(dialog)->clear();
        TypeYear(dialog, choice);
        ChooseYear(dialog, Choose::Enter);
        if (!QTest::qWaitFor([&dialog] { return !dialog; }))
            return false;
    } else {
        QAction *item = MenuItem(form_, qPrintable(choice));
        if (!item)
            return false;
        item->trigger();
    }
    form_->activateWindow();
    return QTest::qWaitForWindowActive(form_);
}

namespace {

// "Вернуть прежние значения", which stands in the window's menu (as
// menuHasTheSetsAndTheModernSeasons finds) and holds its key for the window.
QAction *RestoreItem(Form1 *form)
{
    return form->findChild<QAction *>("RestoreBeforeChoice");
}

// What the main window shows of the orbit: the texts of its thirteen
// fields, its mode and the values that "Копировать все значения" copies.
struct ShownOrbit {
    QStringList texts;
    bool days = true;
    QString values;
    QString title; // with the year of the modern seasons, when they fill the fields
    bool operator==(const ShownOrbit &) const = default;
};

ShownOrbit ShownIn(Form1 *form)
{
    ShownOrbit shown;
    for (const char *field : {kSpringDaysField, kSummerDaysField, kYearField, kSpringAngleField, kSummerAngleField, kAlfaPlusField, kAlfaMinusField, kSinAlfaPlusField, kSinAlfaMinusField,
                              kTgAlfaAField, kAlfaAField, kEks2Field, "Text1"})
        shown.texts << TextOf(form, field);
    shown.days = form->findChild<QRadioButton *>(kDaysOption)->isChecked();
    shown.values = form->valuesAsTable();
    shown.title = form->windowTitle();
    return shown;
}

// How QCOMPARE prints it (found by its argument's type, hence Qt's name).
char *toString(const ShownOrbit &shown)
{
    return QTest::toString(QString("%1; %2; %3; %4").arg(shown.texts.join(' '), shown.days ? "days" : "angles",
                                                         QString(shown.values).replace('\n', " / "), shown.title));
}

} // namespace

void EpochsTest::restoreBringsBackTheFieldsBeforeAChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("daysBefore");
    QTest::addColumn<bool>("calculatedBefore");
    for (const char *choice : {"hipparchus", "2000"}) {
        QTest::addRow("%s over angles, calculated", choice) << QString(choice) << false << true;
        QTest::addRow("%s over angles, typed", choice) << QString(choice) << false << false;
        QTest::addRow("%s over days, calculated", choice) << QString(choice) << true << true;
    }
}

// "Вернуть прежние значения" is off until a data set or a year has filled
// the fields; then Ctrl+Shift+R, typed in a text box, brings back the fields,
// the mode and the values of the calculation as they were, and calculates
// nothing.
void EpochsTest::restoreBringsBackTheFieldsBeforeAChoice()
{
    QFETCH(QString, choice);
    QFETCH(bool, daysBefore);
    QFETCH(bool, calculatedBefore);
    QAction *restore = RestoreItem(form_);
    QVERIFY(restore);
    QVERIFY(!restore->isEnabled());

    QTest::mouseClick(form_->findChild<QRadioButton *>(daysBefore ? kDaysOption : kAnglesOption), Qt::LeftButton);
    const QStringList typed = daysBefore ? QStringList{kSpringDaysField, kSummerDaysField, kYearField} : QStringList{kSpringAngleField, kSummerAngleField, kYearField};
    const QStringList numbers{"93,5", "91,25", "365"};
    for (int i = 0; i < 3; ++i)
        SetText(form_, qPrintable(typed[i]), InLocale(numbers[i]));
    if (calculatedBefore) {
        MessageBoxCloser closer;
        Click(form_, kCalculateButton);
        QVERIFY(closer.seen().isEmpty());
    }
    const ShownOrbit before = ShownIn(form_);
    QTest::keyClick(Control(form_, kSpringDaysField), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ShownIn(form_), before); // nothing to take back yet

    QVERIFY(chooseInMenu(choice));
    QVERIFY(restore->isEnabled());
    QVERIFY(!(ShownIn(form_) == before));
    QCOMPARE(form_->windowTitle(), choice == "2000" ? QString("Velkaris — времена года 2000 года") : QString("Velkaris"));

    QSignalSpy calculated(form_.data(), &Form1::calculated);
    QTest::keyClick(Control(form_, kSpringDaysField), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ShownIn(form_), before);
    QCOMPARE(calculated.size(), 0);
    QVERIFY(!restore->isEnabled());
}

// Each use goes one choice further back, to the window as it was before any.
void EpochsTest::restoreGoesBackChoiceByChoice()
{
    const ShownOrbit first = ShownIn(form_);
    QVERIFY(chooseInMenu("callippus"));
    const ShownOrbit second = ShownIn(form_);
    QVERIFY(chooseInMenu("1000"));
    QVERIFY(chooseInMenu("battani"));
    const ShownOrbit fourth = ShownIn(form_);
    QAction *restore = RestoreItem(form_);
    QVERIFY(restore);

    restore->trigger();
    QVERIFY(!(ShownIn(form_) == fourth));
    QVERIFY(restore->isEnabled());
    restore->trigger();
    QCOMPARE(ShownIn(form_), second);
    restore->trigger();
    QCOMPARE(ShownIn(form_), first);
    QVERIFY(!restore->isEnabled());
    restore->trigger(); // off: nothing changes
    QCOMPARE(ShownIn(form_), first);
}

// Twenty choices back are kept: the twenty-first use finds nothing more.
void EpochsTest::restoreKeepsTwentyChoices()
{
    const char *const sets[] = {"callippus", "hipparchus", "battani"};
    QList<ShownOrbit> after; // after each choice
    for (int i = 0; i < 21; ++i) {
        QVERIFY(chooseInMenu(sets[i % 3]));
        after << ShownIn(form_);
    }
    QAction *restore = RestoreItem(form_);
    QVERIFY(restore);
    // The twentieth use brings back the window after the first choice, the
    // oldest one kept.
    for (int i = 19; i >= 0; --i) {
        QVERIFY2(restore->isEnabled(), qPrintable(QString::number(i)));
        restore->trigger();
        QCOMPARE(ShownIn(form_), after[i]);
    }
    QVERIFY(!restore->isEnabled());
}

namespace {

// What a window shows: the texts of its labels and the cells of its tables.
QStringList ShownInWindow(QWidget *window)
{
    QStringList shown;
    for (const QLabel *label : window->findChildren<QLabel *>())
        shown << label->text();
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                shown << model->data(model->index(row, column)).toString();
        }
    }
    return shown;
}

} // namespace

// The windows that follow the calculation show the one brought back.
void EpochsTest::restoreReachesTheWindowsThatFollow()
{
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F3})
        QTest::keyClick(Control(form_, kSpringDaysField), key);
    QWidget *steps = TopLevelWindow("StepsWindow");
    QWidget *sun = TopLevelWindow("SunWindow");
    QVERIFY(steps && sun);
    QVERIFY(chooseInMenu("hipparchus"));
    const QStringList stepsBefore = ShownInWindow(steps), sunBefore = ShownInWindow(sun);
    QVERIFY(chooseInMenu("battani"));
    QVERIFY(ShownInWindow(steps) != stepsBefore);
    QVERIFY(ShownInWindow(sun) != sunBefore);
    RestoreItem(form_)->trigger();
    QCOMPARE(ShownInWindow(steps), stepsBefore);
    QCOMPARE(ShownInWindow(sun), sunBefore);
    delete steps;
    delete sun;
}

void EpochsTest::newWindowsFollowTheUsersFont()
{
    const QFont before = QApplication::font();
    QFont users = before;
    users.setPointSizeF(15);
    QApplication::setFont(users);
    MenuItem(form_, "ModernSeasons")->trigger();
    EpochsWindow *epochs = openEpochs();
    QVERIFY(epochs);
    QCOMPARE(form_->findChild<SeasonsYearDialog *>("SeasonsYearDialog")->font().pointSizeF(), 15.0);
    QCOMPARE(epochs->font().pointSizeF(), 15.0);
    QCOMPARE(PlotOf(epochs)->font().pointSizeF(), 15.0);
    QVERIFY(form_->font().pointSizeF() != 15.0); // the designed window keeps its own
    QApplication::setFont(before);
}

void EpochsTest::epochsWindowOpensOnceFromTheKeyboard()
{
    QVERIFY(OpenWindowMenu(form_));
    TypeInMenu("э");
    QPointer<EpochsWindow> epochs = TopLevelWindow<EpochsWindow>("EpochsWindow");
    QVERIFY(epochs);
    QVERIFY(QTest::qWaitForWindowExposed(epochs));
    QCOMPARE(epochs->windowTitle(), QString("Модель по эпохам"));
    QVERIFY(epochs->isWindow() && !epochs->parentWidget());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(openEpochs(), epochs.data());

    // Every control by the keyboard, each named for a screen reader.
    epochs->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(epochs));
    QWidget *save = Control(epochs, "SavePng");
    QCOMPARE(QApplication::focusWidget(), PlotOf(epochs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), save);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), PlotOf(epochs));
    QCOMPARE(PlotOf(epochs)->accessibleName(), QString("График AlfaA и Eks2 по годам"));
    QCOMPARE(Control(epochs, "CursorLine")->accessibleName(), QString("Значения у курсора"));
    QCOMPARE(save->accessibleName(), QString("Сохранить PNG"));
    QCOMPARE(static_cast<QAbstractButton *>(save)->text(), QString("Сохранить PNG…"));

    QTest::keyClick(PlotOf(epochs), Qt::Key_Escape);
    QTRY_VERIFY(!epochs);
    QVERIFY(form_); // the main window stays
}

// Wherever the cursor stands, the sets' names keep clear of its ring, which
// is drawn over them; each set is named in both panels.
void EpochsTest::markNamesKeepClearOfTheCursor()
{
    EpochsWindow *epochs = openEpochs();
    QVERIFY(epochs);
    EpochPlot *plot = PlotOf(epochs);
    const EpochSeries series = EpochSeriesOfTheModel();
    for (std::size_t row = 0; row < series.rows.size(); ++row) {
        plot->setCursorRow(int(row));
        const EpochModel &model = series.rows[row];
        const std::vector<EpochPlot::MarkLabel> labels = plot->markLabels();
        QCOMPARE(labels.size(), 2 * series.marks.size());
        for (const QPointF ring : {plot->alfaAPoint(model.year, model.alfaA()), plot->eks2Point(model.year, model.eks2())}) {
            const QRectF ringArea(ring - QPointF(5, 5), QSizeF(10, 10)); // the radius and half the pen
            for (const EpochPlot::MarkLabel &label : labels) {
                QVERIFY2(!label.rect.intersects(ringArea),
                         qPrintable(QString("%1 at the year %2").arg(label.name).arg(model.year)));
            }
        }
    }
}

void EpochsTest::plotShowsTheCurvesAndTheSets()
{
    EpochsWindow *epochs = openEpochs();
    QVERIFY(epochs);
    EpochPlot *plot = PlotOf(epochs);
    const EpochSeries series = EpochSeriesOfTheModel(); // what the window hands the plot

    // Every tenth year, each with the model of its modern seasons.
    QCOMPARE(series.rows.size(), std::size_t(401));
    for (std::size_t i = 0; i < series.rows.size(); ++i)
        QCOMPARE(series.rows[i].year, -1000 + 10 * int(i));
    const auto shown = [&series](int row) {
        const EpochModel &model = series.rows[std::size_t(row)];
        return DoubleToText(model.alfaA()) + " " + DoubleToText(model.eks2());
    };
    QCOMPARE(shown(0), QString("51,19537421488 0,03595918254"));
    QCOMPARE(shown(250), QString("94,50170379195 0,03382221276"));
    QCOMPARE(shown(300), QString("103,28599434098 0,03347123482"));
    QCOMPARE(shown(400), QString("120,65815296025 0,03268196001"));

    // Each set at its epoch, named up to the first comma of its name, with
    // the model of its days; Hipparchus's the classical one.
    QCOMPARE(series.marks.size(), DataSets().size());
    for (std::size_t i = 0; i < DataSets().size(); ++i) {
        const DataSet &set = DataSets()[i];
        const EpochMark &mark = series.marks[i];
        const QString name = QCoreApplication::translate("DataSets", set.name);
        QCOMPARE(mark.name, name);
        QCOMPARE(mark.shortName, name.section(',', 0, 0));
        QCOMPARE(mark.year, set.epochYear);
        const OrbitFieldValues model = OrbitModelOf(InputsOf(set));
        QCOMPARE(DoubleToText(mark.alfaA), DoubleToText(TruncateForDisplay(model[std::size_t(OrbitField::AlfaA)])));
        QCOMPARE(DoubleToText(mark.eks2), DoubleToText(TruncateForDisplay(model[std::size_t(OrbitField::Eks2)])));
        if (QLatin1String(set.key) == QLatin1String("hipparchus"))
            QCOMPARE(DoubleToText(mark.alfaA) + " " + DoubleToText(mark.eks2),
                     Comma(kClassicalAlfaA) + " " + Comma(kClassicalEks2));
    }

    // Drawn where they are: the curves in their colour, the marks in theirs.
    const QImage picture = plot->picture().toImage();
    const double ratio = plot->devicePixelRatioF();
    const QColor curve = plot->palette().color(QPalette::Highlight);
    const QColor markColour = plot->palette().color(QPalette::Text);
    for (int row : {50, 150, 250, 350}) {
        const EpochModel &model = series.rows[std::size_t(row)];
        QVERIFY2(HasColourNear(picture, plot->alfaAPoint(model.year, model.alfaA()), curve, ratio),
                 qPrintable(QString("AlfaA of %1").arg(model.year)));
        QVERIFY2(HasColourNear(picture, plot->eks2Point(model.year, model.eks2()), curve, ratio),
                 qPrintable(QString("Eks2 of %1").arg(model.year)));
    }
    for (const EpochMark &mark : series.marks) {
        QVERIFY2(HasColourNear(picture, plot->alfaAPoint(mark.year, mark.alfaA), markColour, ratio, 0),
                 qPrintable(mark.shortName));
        QVERIFY2(HasColourNear(picture, plot->eks2Point(mark.year, mark.eks2), markColour, ratio, 0),
                 qPrintable(mark.shortName));
    }
    // The panels lie one above the other, each value inside its own.
    QVERIFY(plot->alfaAPoint(3000, 120).y() < plot->eks2Point(3000, 0.04).y());
}

void EpochsTest::pointingShowsTheYearAndValues()
{
    EpochsWindow *epochs = openEpochs();
    QVERIFY(epochs);
    EpochPlot *plot = PlotOf(epochs);
    const EpochSeries series = EpochSeriesOfTheModel(); // what the window hands the plot
    // At first at this year, to the nearest ten.
    QCOMPARE(YearAtCursor(plot), (QDate::currentDate().year() + 5) / 10 * 10);

    // On the curve of Eks2 at the tenth year farthest from every set's mark,
    // well inside the plot: no mark there to tell of instead.
    const EpochModel *empty = nullptr;
    int farthest = -1;
    for (const EpochModel &row : series.rows) {
        if (row.year < -900 || row.year > 2900)
            continue;
        int nearest = 1 << 30;
        for (const EpochMark &mark : series.marks)
            nearest = std::min(nearest, std::abs(row.year - mark.year));
        if (nearest > farthest) {
            farthest = nearest;
            empty = &row;
        }
    }
    QVERIFY(empty && farthest >= 100);
    const QPointF at = plot->eks2Point(empty->year, empty->eks2());
    QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    const QString text = QString("Год %1: AlfaA %2°, Eks2 %3")
                             .arg(empty->year)
                             .arg(DoubleToText(empty->alfaA()), DoubleToText(empty->eks2()));
    // The year 1500 as the window writes it, to the digit.
    const EpochModel &at1500 = series.rows[(1500 + 1000) / 10];
    QCOMPARE(QString("%1: %2 %3").arg(at1500.year).arg(DoubleToText(at1500.alfaA()), DoubleToText(at1500.eks2())),
             QString("1500: 94,50170379195 0,03382221276"));
    QCOMPARE(plot->cursorText(), text);
    QCOMPARE(CursorLineOf(epochs), text);
    QCOMPARE(plot->accessibleDescription(), text);

    // The tooltip tells it too, and a set's name and model at its mark.
    QHelpEvent onCurve(QEvent::ToolTip, at.toPoint(), plot->mapToGlobal(at.toPoint()));
    QApplication::sendEvent(plot, &onCurve);
    QCOMPARE(QToolTip::text(), text);
    const EpochMark &hipparchus = series.marks[1];
    const QPoint mark = (plot->eks2Point(hipparchus.year, hipparchus.eks2) + QPointF(3, 2)).toPoint();
    QHelpEvent onMark(QEvent::ToolTip, mark, plot->mapToGlobal(mark));
    QApplication::sendEvent(plot, &onMark);
    QCOMPARE(QToolTip::text(),
             QString(QString("Гиппарх, II в. до н. э. (Альмагест III.4): AlfaA ") + Comma(kClassicalAlfaA) + QString("°, Eks2 ") + Comma(kClassicalEks2)));
    QToolTip::hideText();
}

void EpochsTest::pointerFindsTheNearestRow_data()
{
    // A pointer stands on whole device pixels: at a scale of 1 on whole
    // pixels of the widget, at 2 on halves as well.
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("pastTheHalf"); // of the way from a row's year to the next row's
    for (int scale : {1, 2}) {
        QTest::addRow("scale %d, past the half: rounds up, a cut would go down", scale) << scale << true;
        QTest::addRow("scale %d, short of the half: rounds down, a ceiling would go up", scale) << scale << false;
    }
}

// The pointer between two rows' years moves the cursor to the nearer one.
void EpochsTest::pointerFindsTheNearestRow()
{
    QFETCH(int, scale);
    QFETCH(bool, pastTheHalf);
    EpochsWindow *epochs = openEpochs();
    QVERIFY(epochs);
    EpochPlot *plot = PlotOf(epochs);
    const EpochSeries series = EpochSeriesOfTheModel();
    const double first = plot->alfaAPoint(series.rows.front().year, 0).x();
    const double last = plot->alfaAPoint(series.rows.back().year, 0).x();
    const double rowWidth = (last - first) / double(series.rows.size() - 1);
    // The first place on the pointer's grid that lies well inside the part
    // of the way that the row asks for, away from the half and the rows.
    std::optional<double> at;
    int below = 0; // the row before it
    for (int pixel = int(std::ceil(first * scale)); !at && pixel <= int(std::floor(last * scale)); ++pixel) {
        const double rows = (pixel / double(scale) - first) / rowWidth;
        const double part = rows - std::floor(rows);
        if (pastTheHalf ? (part > 0.6 && part < 0.9) : (part > 0.1 && part < 0.4)) {
            at = pixel / double(scale);
            below = int(std::floor(rows));
        }
    }
    QVERIFY(at);
    const int nearest = pastTheHalf ? below + 1 : below;
    plot->setCursorRow(nearest + 5);
    const QPointF point(*at, plot->eks2Point(2000, 0.034).y());
    QMouseEvent move(QEvent::MouseMove, point, plot->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    QCOMPARE(plot->cursorRow(), nearest);
    QVERIFY(CursorLineOf(epochs).startsWith(
                 QString("Год %1: ").arg(Int32ToText(series.rows[std::size_t(nearest)].year).replace('-', QChar(0x2212)))));
}

void EpochsTest::keysMoveTheCursor()
{
    EpochsWindow *epochs = openEpochs();
    QVERIFY(epochs);
    EpochPlot *plot = PlotOf(epochs);
    QTest::keyClick(plot, Qt::Key_Home);
    QCOMPARE(YearAtCursor(plot), -1000);
    QTest::keyClick(plot, Qt::Key_Left);
    QCOMPARE(YearAtCursor(plot), -1000);
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(YearAtCursor(plot), -990);
    QTest::keyClick(plot, Qt::Key_PageDown);
    QCOMPARE(YearAtCursor(plot), -890);
    QTest::keyClick(plot, Qt::Key_End);
    QCOMPARE(YearAtCursor(plot), 3000);
    QTest::keyClick(plot, Qt::Key_PageUp);
    QTest::keyClick(plot, Qt::Key_Left);
    QCOMPARE(YearAtCursor(plot), 2890);
    QCOMPARE(CursorLineOf(epochs), plot->cursorText());
    QVERIFY(CursorLineOf(epochs).startsWith("Год 2890: AlfaA "));
}

void EpochsTest::savesThePlotAsPng()
{
    EpochsWindow *epochs = openEpochs();
    QVERIFY(epochs);
    QTemporaryDir dir;
    const QString path = dir.filePath("epochs.png");
    QVERIFY(epochs->saveTo(path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    EpochPlot *plot = PlotOf(epochs);
    const EpochSeries series = EpochSeriesOfTheModel(); // what the window hands the plot
    const double ratio = plot->devicePixelRatioF();
    QCOMPARE(image.size(), plot->size() * ratio);
    const EpochModel &model = series.rows[150];
    QVERIFY(HasColourNear(image, plot->alfaAPoint(model.year, model.alfaA()), plot->palette().color(QPalette::Highlight),
                          ratio));
}

// "Сохранить PNG…" asks where, and saves there, with ".png" added to a
// name without it.
void EpochsTest::saveButtonAsksForAFile()
{
    EpochsWindow *epochs = openEpochs();
    QVERIFY(epochs);
    QTemporaryDir dir;
    MessageBoxCloser closer; // the file dialog is expected
    const QString chosen = dir.filePath("chosen");
    const bool asked =
        AnswerFileDialog(chosen, [&] { static_cast<QAbstractButton *>(Control(epochs, "SavePng"))->click(); });
    QVERIFY(asked);
    QVERIFY(closer.seen().isEmpty());
    QImageReader saved(dir.filePath("chosen.png"));
    QCOMPARE(saved.format(), QByteArray("png"));
    QCOMPARE(saved.read().size(), PlotOf(epochs)->size() * PlotOf(epochs)->devicePixelRatioF());
}

void EpochsTest::saveDialogProposesTheWindowInTheLanguage_data()
{
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<QString>("folderKind");
    QTest::newRow("Russian") << InterfaceLanguage::Russian << "Папка";
    QTest::newRow("English") << InterfaceLanguage::English << "Folder";
}

// The dialog proposes a file named after the window, in the home folder,
// and names the kinds of its files in the interface's language, Qt's texts
// that Qt's catalogues lack included.
void EpochsTest::saveDialogProposesTheWindowInTheLanguage()
{
    QFETCH(InterfaceLanguage, language);
    QVERIFY(InstallInterfaceLanguage(language));
    EpochsWindow *epochs = openEpochs();
    QVERIFY(epochs);
    const ProposedSave proposed = ProposedByDialog(static_cast<QAbstractButton *>(Control(epochs, "SavePng")));
    InstallInterfaceLanguage(InterfaceLanguage::Russian);
    QCOMPARE(proposed.file, QDir::home().filePath("velkaris-epochs.png"));
    QTEST(proposed.folderKind, "folderKind");
}

void EpochsTest::failedSaveSaysSo()
{
    EpochsWindow *epochs = openEpochs();
    QVERIFY(epochs);
    QTemporaryDir dir;
    const QString path = dir.filePath("no such folder/epochs.png");
    MessageBoxCloser closer;
    QVERIFY(!epochs->saveTo(path));
    QCOMPARE(closer.seen().size(), 1);
    QCOMPARE(closer.seen()[0].title, QString("Модель по эпохам"));
    // The shape of every window's failed save, with the system's reason.
    QCOMPARE(closer.seen()[0].text,
             "Не удалось сохранить файл «" + QDir::toNativeSeparators(path) + "»: " + qt_error_string(ENOENT));
    QVERIFY(QDir(dir.path()).isEmpty());
}

VELKARIS_GUI_TEST_MAIN(EpochsTest)
#include "tst_epochs.moc"
