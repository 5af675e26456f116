// Thousands of seeded random actions on the real windows: whatever is typed
// or clicked, nothing crashes, every message is the program's own, and the
// window still computes its defaults afterwards. More actions or another seed:
//   VELKARIS_MONKEY_ACTIONS=100000 VELKARIS_MONKEY_SEED=3 build/tests/tst_monkey

#include "tests/support/controlnames.h"
#include "tests/support/classical.h"
#include "tests/support/guitest.h"
#include "tests/support/seeded.h"

#include "core/text/numbertext.h"
#include "ui/form1.h"
#include "ui/form1controls.h"
#include "ui/form3.h"
#include "ui/programlook.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <fstream>

using namespace velkaris;

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ when building with AddressSanitizer. A constant in place of an
// #if around the check keeps the check compiled in both builds.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

namespace {

// Ten of the fourteen draws give a fixed kind of entry, such as empty, too long, not finite, out
// of range or in other digits; the other four give an ordinary number, so that calculations also
// succeed.
QString AnyText(Random &random)
{
    switch (random.below(14)) {
    case 0: return QString();
    // below(8) is 0 once in eight draws, and then the text has 100000 digits instead of 40.
    case 1: return random.below(8) ? QString(40, QChar('9')) : QString(100000, QChar('9'));
    case 2: return QStringLiteral("Весна, лето ☀ 𝛂");
    case 3: return QStringLiteral("inf");
    case 4: return QStringLiteral("nan");
    case 5: return QStringLiteral("1e400");
    case 6: return QStringLiteral("-0");
    case 7: return QStringLiteral("١٢٫٥");
    case 8: return QStringLiteral("3000000000");
    case 9: return QString::number(random.below(200) - 100);
    default: {
        // The remainder is made signed before 2000000 is taken off, which gives -2000000 to
        // 2000000. The divisor runs from 1 to 10000 and is never zero.
        double x = double(qint64(random.next() % 4000001) - 2000000) / (1 + random.below(10000));
        // One number in ten is scaled by a power of two from -1000 to 999. The largest is then
        // about 1e307, still finite.
        if (random.below(10) == 0)
            x = std::ldexp(x, random.below(2000) - 1000);
        return DoubleToText(x);
    }
    }
}

// The second number of Linux's /proc/self/statm is the resident memory in pages, counted here as
// 4096 bytes each.
qint64 ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

// processEvents() alone does not carry out a deleteLater() called at this same level of the event
// loop, so the deferred deletes are sent by type first.
void SettleDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramLook(); }
    // randomActions() changes the default locale of the whole process; this undoes it after each
    // row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void randomActions_data();
    void randomActions();
    void helpWindowOpenedAndClosedAThousandTimes();
};

void MonkeyTest::randomActions_data()
{
    AddLocaleRows();
}

void MonkeyTest::randomActions()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const quint64 actions = EnvNumber("VELKARIS_MONKEY_ACTIONS", 3000);
    // Each locale's row starts again from the same seed, so a failure can be repeated with the
    // same seed and number of actions.
    Random random(EnvNumber("VELKARIS_MONKEY_SEED", 1010));

    // The pointer turns null if an action destroys the window, which the check at the end of each
    // round looks for.
    QPointer<Form1> form = new Form1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QList<QLineEdit *> fields = form->findChildren<QLineEdit *>();
    QList<QPushButton *> buttons;
    for (QPushButton *button : form->findChildren<QPushButton *>())
        if (button->objectName() != kExitButton) // "Выход" would end the run
            buttons << button;
    auto *days = form->findChild<QRadioButton *>(kDaysOption);
    auto *angles = form->findChild<QRadioButton *>(kAnglesOption);

    // This must exist before the first action: a modal message would otherwise hold the run until
    // somebody closed it.
    MessageBoxCloser closer;
    for (quint64 i = 0; i < actions; ++i) {
        // Looked up afresh in each round, since the round before may have opened or closed the
        // help window.
        Form3 *help = TopLevelWindow<Form3>("Form3");
        switch (random.below(10)) {
        case 0:
        case 1:
        case 2:
            fields[random.below(int(fields.size()))]->setText(AnyText(random));
            break;
        case 3: {
            QLineEdit *field = fields[random.below(int(fields.size()))];
            field->setFocus();
            // Cut to 12 characters, or the 100000 digits of AnyText() would be typed key by key.
            for (QChar c : AnyText(random).left(12)) {
                if (c.unicode() < 128)
                    QTest::keyClick(field, char(c.unicode()));
                else
                    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
            break;
        }
        case 4:
        case 5:
        case 6:
            QTest::mouseClick(buttons[random.below(int(buttons.size()))], Qt::LeftButton);
            break;
        case 7:
            QTest::mouseClick(random.below(2) ? days : angles, Qt::LeftButton);
            break;
        case 8:
            if (help && random.below(2))
                static_cast<QPlainTextEdit *>(Control(help, "Text1"))->insertPlainText(AnyText(random).left(50));
            else if (help)
                QTest::mouseClick(Control(help, "Command1"), Qt::LeftButton);
            else
                QTest::mouseClick(Control(form, kAboutButton), Qt::LeftButton);
            SettleDeletes();
            break;
        default:
            // No widget may have the focus, and then this round does nothing.
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, random.below(2) ? Qt::Key_Tab : Qt::Key_Return);
            break;
        }
        QVERIFY(form);
    }

    for (const SeenMessage &message : closer.seen()) {
        QCOMPARE(message.title, QString("Dovan"));
        QCOMPARE(message.text, QString("Введите правильно данные"));
        QCOMPARE(message.buttons, QStringList{"OK"});
    }
    // Without this the loop above would pass on an empty list.
    QVERIFY2(!closer.seen().isEmpty(), "the bad entries should have brought up messages");

    // With the default texts back, the window computes its defaults.
    for (const ControlRow &row : kForm1Controls)
        if (row.kind == ControlKind::TextBox)
            SetText(form, row.name, InLocale(QString::fromUtf8(row.text)));
    // The random clicks may have left the angles chosen, and the expected values are those of the
    // days.
    QTest::mouseClick(days, Qt::LeftButton);
    const int messagesBefore = int(closer.seen().size());
    Click(form, kCalculateButton);
    QCOMPARE(int(closer.seen().size()), messagesBefore);
    QCOMPARE(TextOf(form, kAlfaAField), InLocale(Comma(kClassicalAlfaA)));
    QCOMPARE(TextOf(form, kEks2Field), InLocale(Comma(kClassicalEks2)));
    QCOMPARE(TextOf(form, "Text1"), InLocale("0,02068372291"));

    DeleteTopLevelWindows();
    delete form;
}

void MonkeyTest::helpWindowOpenedAndClosedAThousandTimes()
{
    OpenedWindow<Form1> form;
    form->show();
    const auto cycle = [&form] {
        Click(form, kAboutButton);
        QTest::mouseClick(Control(TopLevelWindow<Form3>("Form3"), "Command1"), Qt::LeftButton);
        SettleDeletes();
    };
    // A hundred rounds first, so that what is allocated once and kept is already in the measure
    // taken before the thousand.
    for (int i = 0; i < 100; ++i)
        cycle();
    QVERIFY(!TopLevelWindow<Form3>("Form3"));
    const qint64 before = ResidentBytes();
    for (int i = 0; i < 1000; ++i)
        cycle();
    QVERIFY(!TopLevelWindow<Form3>("Form3"));
    // The limit of 2097152 bytes over 1000 rounds lets through about 2 KiB a round; a larger
    // steady leak fails.
    const qint64 growth = ResidentBytes() - before;
    // Under AddressSanitizer freed memory is held back on purpose; its leak
    // check at the end of the run is the measure there.
    if (!kSanitized)
        QVERIFY2(growth < 2 * 1024 * 1024, qPrintable(QString("grew by %1 KiB").arg(growth / 1024)));
}

VELKARIS_GUI_TEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
