// Every caption and initial text must be whole in its box, in the program's
// font, on the fonts that the set-up installs, in Russian and in English.

#include "tests/support/controlnames.h"
#include "tests/support/guitest.h"

#include "i18n/interfacelanguage.h"
#include "ui/controltable.h"
#include "ui/form1.h"
#include "ui/form1controls.h"
#include "ui/form3.h"
#include "ui/programlook.h"

#include <QFontInfo>
#include <QImage>
#include <QtMath>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTest>

using namespace velkaris;

namespace {

// The code string becomes part of each data row's tag, and the enum value is what the row
// installs. Both addLanguageRows() and the tests' own _data functions walk this table, so another
// entry here adds rows to them all.
const std::pair<const char *, InterfaceLanguage> kLanguages[] = {
    {"ru", InterfaceLanguage::Russian},
    {"en", InterfaceLanguage::English},
};

// Installs the language of the test's row, for the windows that it builds
// next; false when it could not be installed.
bool InstallRowsLanguage()
{
    // QFETCH reads the current data row, so this works only while a test function runs whose _data
    // function has declared a "language" column. The call has to come before the window is built.
    QFETCH(InterfaceLanguage, language);
    return InstallInterfaceLanguage(language);
}

// A caption that the English windows show in Russian has not been
// translated: the check would measure the Russian text twice.
bool IsInLanguage(const QString &text, InterfaceLanguage language)
{
    // One Cyrillic letter anywhere in an English text is enough to fail it. A Russian text passes
    // unread, so a caption left in English does not show up here. The pattern is static so that it
    // is built once and not for each caption.
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return language == InterfaceLanguage::Russian || !text.contains(cyrillic);
}

// The room that a control leaves for its text.
QRect TextRoom(QWidget *control)
{
    // Each branch fills a style option from the live control and asks the control's own style for
    // the rectangle. The result therefore follows the style, font and size in use and not fixed
    // numbers.
    QStyle *style = control->style();
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        // This is the area beside the round indicator, so the indicator's width is not counted as
        // room for the caption.
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option,
                                                  QStyle::SC_GroupBoxLabel, frame);
        // A style may work out the label's rectangle from the title itself, and a long title could
        // then be given all the width it asks for. Cutting the rectangle to the frame leaves such
        // a title with less room than it needs, and the check fails as it should.
        return label.intersected(frame->rect());
    }
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        // initFrom() does not fill in the line width. Left at zero, the contents rectangle would
        // include the border and come out too wide.
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        // With no text margins set, a contents rectangle 100 px wide leaves 96 px for the text.
        return style->subElementRect(QStyle::SE_LineEditContents, &option, box)
            .marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0); // QLineEdit's own margin
    }
    // Labels end up here: their text has the whole contents rectangle.
    return control->contentsRect();
}

// Gives the text the user sees, whatever property holds it. A control of another kind, such as a
// QPlainTextEdit, gives an empty string, and designedFontHoldsUnderTheDesktopsFont() relies on
// that to pass over controls it cannot measure.
QString TextOf(QWidget *control)
{
    // QAbstractButton covers push buttons and radio buttons alike.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return frame->title();
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    return {};
}

} // namespace

// The tests share one pattern: set the locale or language, build the window, then hold the advance
// of a control's text against TextRoom(). The order matters, since a language is installed for the
// windows built after it.
class CaptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramLook(); }
    // Runs after each data row, also after one that failed. The default locale and the interface
    // language belong to the whole process, so a row that left them changed would alter the next
    // test; resultTextsFit() installs no language of its own.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        InstallInterfaceLanguage(InterfaceLanguage::Russian);
    }

    void programFontIsInstalled();
    void mainWindowTextsFit_data();
    void mainWindowTextsFit();
    void resultTextsFit();
    void helpWindowTextsFit_data() { addLanguageRows(); }
    void helpWindowTextsFit();
    void edgeCaptionsStandInside_data();
    void edgeCaptionsStandInside();
    void optionsLieInsideTheirFrame_data() { addLanguageRows(); }
    void optionsLieInsideTheirFrame();
    void designedFontHoldsUnderTheDesktopsFont_data() { addLanguageRows(); }
    void designedFontHoldsUnderTheDesktopsFont();

private:
    static void addLanguageRows();
};

void CaptionsTest::addLanguageRows()
{
    // The column's name must stay "language", the name that InstallRowsLanguage() and the tests
    // fetch.
    QTest::addColumn<InterfaceLanguage>("language");
    for (const auto &[code, language] : kLanguages)
        QTest::newRow(code) << language;
}

// QFontInfo tells which font was really matched, while QFont would only repeat the family that was
// asked for.
void CaptionsTest::programFontIsInstalled()
{
    // Without the font the set-up installs, the checks below would measure
    // some other font.
    QCOMPARE(QFontInfo(DesignedFont()).family(), QString("Liberation Sans"));
    // A font without Cyrillic would have its Russian letters drawn from a fallback font, and the
    // widths measured would be that font's.
    QVERIFY(QFontMetrics(DesignedFont()).inFontUcs4(U'Ж'));
}

void CaptionsTest::mainWindowTextsFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<InterfaceLanguage>("language");
    for (const auto &[code, language] : kLanguages) {
        for (const ControlRow &row : kForm1Controls) {
            // A row whose text is the empty string has nothing to measure. The text is
            // dereferenced here, so a table row must not hold a null pointer.
            if (*row.text)
                QTest::addRow("%s %s", row.name, code) << QString(row.name) << language;
        }
    }
}

void CaptionsTest::mainWindowTextsFit()
{
    QFETCH(QString, name);
    QFETCH(InterfaceLanguage, language);
    QVERIFY(InstallRowsLanguage());
    // Both languages are measured under the same locale, set before the window is built; cleanup()
    // takes it back.
    QLocale::setDefault(QLocale("ru_RU"));
    OpenedWindow<Form1> form;
    form->show();
    QWidget *control = Control(form, name);
    QVERIFY(control);
    const QString text = TextOf(control);
    QVERIFY2(IsInLanguage(text, language), qPrintable(text));
    const QFontMetrics metrics = control->fontMetrics();
    const QRect room = TextRoom(control);
    const int width = metrics.horizontalAdvance(text);
    // An exact fit passes: a text of 60 px in a room of 60 px is whole, one of 61 px is not. The
    // message gives both numbers, so a failure shows how much is lacking.
    QVERIFY2(width <= room.width(),
             qPrintable(QString("\"%1\" needs %2 px, has %3").arg(text).arg(width).arg(room.width())));
    // The height is held against the whole control and not against TextRoom(), so borders do not
    // count here.
    QVERIFY2(metrics.height() <= control->height(),
             qPrintable(QString("%1 px high in %2").arg(metrics.height()).arg(control->height())));
}

void CaptionsTest::resultTextsFit()
{
    // The longest results of the examples, in both separators, fit the
    // result fields whole.
    for (const char *locale : kCommaAndPointLocales) {
        QLocale::setDefault(QLocale(locale));
        OpenedWindow<Form1> form;
        // The cast is unchecked: the name must belong to a line edit of the main window.
        auto *field = static_cast<QLineEdit *>(Control(form, kAlfaAField));
        for (const QString &text : {QString("146,30321845959"), QString("-0,05516918355"),
                                    QString("101,45833333333")}) {
            // The texts are written with a comma. Under a locale with a decimal point
            // "146,30321845959" turns into "146.30321845959"; under one with a comma it stays as
            // it is. The replacement works on a copy because the list's strings are const.
            const QString shown = QString(text).replace(',', QLocale().decimalPoint());
            // The text is only measured with the field's font, not written into the field, so no
            // calculation is needed and the window need not be shown.
            QVERIFY2(field->fontMetrics().horizontalAdvance(shown) <= TextRoom(field).width(),
                     qPrintable(shown));
        }
    }
}

void CaptionsTest::helpWindowTextsFit()
{
    QFETCH(InterfaceLanguage, language);
    QVERIFY(InstallRowsLanguage());
    OpenedWindow<Form3> help;
    help->show();
    // These two must fit on a single line, so their width is checked. Label1 may wrap and is
    // checked by its height below.
    for (const char *name : {"Label2", "Command1"}) {
        QWidget *control = Control(help, name);
        const QString text = TextOf(control);
        QVERIFY2(IsInLanguage(text, language), qPrintable(text));
        const int width = control->fontMetrics().horizontalAdvance(text);
        QVERIFY2(width <= TextRoom(control).width(),
                 qPrintable(QString("%1: \"%2\" needs %3 px, has %4")
                                .arg(name, text).arg(width).arg(TextRoom(control).width())));
    }
    // The contact line fits its label, wrapping if it must.
    auto *contact = static_cast<QLabel *>(Control(help, "Label1"));
    QVERIFY2(IsInLanguage(contact->text(), language), qPrintable(contact->text()));
    // This is the height the text takes once broken into lines at the label's present width. A
    // line too many shows up as a height greater than the label's.
    const int needed = contact->heightForWidth(contact->width());
    QVERIFY2(needed <= contact->height(), qPrintable(QString::number(needed)));
}

void CaptionsTest::edgeCaptionsStandInside_data()
{
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("name");
    QTest::addColumn<InterfaceLanguage>("language");
    // The flag chooses the window, since control names repeat between forms. Four labels in two
    // languages make eight rows, with tags such as "Form3 Label1 en".
    const std::pair<bool, const char *> labels[] = {
        {false, "Label5"}, {false, "Label8"}, {false, "Label10"}, {true, "Label1"},
    };
    for (const auto &[code, language] : kLanguages) {
        for (const auto &[help, name] : labels) {
            QTest::addRow("%s %s %s", help ? "Form3" : "Form1", name, code)
                << help << QString(name) << language;
        }
    }
}

void CaptionsTest::edgeCaptionsStandInside()
{
    // The captions at the window's left edge (the help window's contact
    // line, "Весна, дни" and those under it) keep their place there, and
    // their first letter starts inside them, clear of the edge.
    QFETCH(bool, help);
    QFETCH(QString, name);
    QVERIFY(InstallRowsLanguage());
    QLocale::setDefault(QLocale("ru_RU"));
    OpenedWindow<Form1> form;
    OpenedWindow<Form3> helpWindow;
    // Both windows are built for every row, but only the chosen one is shown. The cast gives the
    // two branches a common type, which Form1 and Form3 pointers lack.
    QWidget *window = help ? static_cast<QWidget *>(helpWindow.get()) : form.get();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *label = qobject_cast<QLabel *>(Control(window, name));
    QVERIFY(label);
    // The label itself must stay at x = 0, so the gap before its first letter has to come from
    // inside the label and not from moving it.
    QCOMPARE(label->x(), 0);
    // Taking the first letter below needs a text that is not empty.
    QVERIFY(!label->text().isEmpty());

    // Where the font puts the ink of the first letter.
    const QRect letter = label->fontMetrics().boundingRect(label->text().at(0));
    // The letter's rectangle is relative to its origin, and its left side is negative when the ink
    // reaches back past that point. With contents starting at 2 and a letter at -1 the ink starts
    // at 1: clear of the edge, but outside the contents, so the check fails.
    const int inkLeft = label->contentsRect().left() + letter.left();
    QVERIFY2(inkLeft >= label->contentsRect().left() && inkLeft >= 1,
             qPrintable(QString("\"%1\" starts at x = %2, its room at %3")
                            .arg(label->text()).arg(inkLeft).arg(label->contentsRect().left())));

    // Where it is drawn: nothing but the background in the label's first
    // column of pixels.
    const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // rgb() gives an opaque colour, and so do the pixels of an RGB32 image, so the two can be
    // compared directly.
    const QRgb background = label->palette().color(label->backgroundRole()).rgb();
    // At a ratio of 1 this is one column, at 2 it is two. At 1.5 it is one, because the second
    // device column lies only partly in the first logical pixel.
    const int firstColumn = qFloor(drawn.devicePixelRatio()); // device pixels wholly in the first
    // Without this flag a label drawn blank would pass, having no ink in the wrong place.
    bool anyInk = false;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) == background)
                continue;
            anyInk = true;
            // Anything but the exact background counts as ink, the softened edges of letters
            // included.
            QVERIFY2(x >= firstColumn, qPrintable(QString("ink at %1,%2 of \"%3\"").arg(x).arg(y).arg(label->text())));
        }
    }
    QVERIFY(anyInk);
}

void CaptionsTest::optionsLieInsideTheirFrame()
{
    QVERIFY(InstallRowsLanguage());
    OpenedWindow<Form1> form;
    form->show();
    auto *frame = qobject_cast<QGroupBox *>(Control(form, "Frame4"));
    QVERIFY(frame);

    // QGroupBox takes its contents margins from the style's contents rectangle.
    const QRect contents = frame->contentsRect();
    // geometry() is in the coordinates of the option's parent and contentsRect() in the frame's
    // own, so the comparison holds for options that are direct children of the frame. An option
    // that touches the edge of the contents still counts as inside.
    for (const char *name : {kDaysOption, kAnglesOption}) {
        const QRect option = Control(form, name)->geometry();
        QVERIFY2(contents.contains(option),
                 qPrintable(QString("%1 at %2,%3 %4x%5 leaves the frame's contents at %6,%7 %8x%9")
                                .arg(name).arg(option.x()).arg(option.y()).arg(option.width())
                                .arg(option.height()).arg(contents.x()).arg(contents.y())
                                .arg(contents.width()).arg(contents.height())));
    }

    // The caption stands in the frame's top line, inside the frame's box.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect line = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxFrame, frame);
    const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
    QVERIFY(frame->rect().contains(caption));
    // The frame's line has to run through the caption's height. A caption from 0 to 12 with the
    // line at 6 passes; with the line at 0 it would hang below the line and fail.
    QVERIFY2(caption.top() < line.top() && line.top() < caption.bottom(),
             qPrintable(QString("line at %1, caption from %2 to %3")
                            .arg(line.top()).arg(caption.top()).arg(caption.bottom())));
}

void CaptionsTest::designedFontHoldsUnderTheDesktopsFont()
{
    // A desktop theme sets a larger font for the application and for each
    // kind of control (as Plasma does), and may set it again once the
    // windows are open (as qt6ct does). The designed windows keep theirs.
    const QFont before = QApplication::font();
    const QFont large("DejaVu Sans", 12);
    // A font set for a class takes precedence over the application's font for widgets of that
    // class, so setting the application's font alone would not put the controls to the test.
    const char *const kinds[] = {"QPushButton", "QLabel", "QLineEdit", "QGroupBox", "QRadioButton",
                                 "QPlainTextEdit"};
    // The application's font goes first, because setting it without a class name drops the fonts
    // set for classes.
    const auto setDesktopFont = [&](const QFont &font) {
        QApplication::setFont(font);
        for (const char *kind : kinds)
            QApplication::setFont(font, kind);
    };
    setDesktopFont(large);
    QLocale::setDefault(QLocale("ru_RU"));
    QVERIFY(InstallRowsLanguage());
    {
        OpenedWindow<Form1> form;
        OpenedWindow<Form3> help;
        form->show();
        help->show();
        // The size differs from the first one, so this is a real change that reaches the open
        // windows. Events are then processed so that its effects have arrived before the fonts are
        // read.
        setDesktopFont(QFont("DejaVu Sans", 14));
        QApplication::processEvents();
        for (QWidget *window : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(help.get())}) {
            for (QWidget *control : window->findChildren<QWidget *>()) {
                if (control->objectName().isEmpty() || TextOf(control).isEmpty())
                    continue;
                QCOMPARE(QFontInfo(control->font()).family(), QString("Liberation Sans"));
                // This is the size asked for, not the one matched, so it can be compared exactly.
                // A font set in pixels would give -1 and fail.
                QCOMPARE(control->font().pointSizeF(), 8.0);
                const int width = control->fontMetrics().horizontalAdvance(TextOf(control));
                // A label that wraps may hold a text longer than its width, so the single-line
                // measure does not apply to it.
                if (!qobject_cast<QLabel *>(control) || !static_cast<QLabel *>(control)->wordWrap())
                    QVERIFY2(width <= TextRoom(control).width(), qPrintable(control->objectName()));
            }
        }
    }
    // The windows are closed by now, as their scope has ended. The fonts belong to the whole
    // process and are put back for the application and for each kind.
    QApplication::setFont(before);
    for (const char *kind : kinds)
        QApplication::setFont(before, kind);
}

VELKARIS_GUI_TEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
