// The failure trap of the window's actions: which failure brings up which
// box, that every box is shown once the exception has been handled, and
// that nothing escapes the action.

#include "tests/support/guitest.h"

#include "core/model/numbers/numbererror.h"
#include "ui/failuretrap.h"

#include <QWidget>

#include <new>
#include <stdexcept>

using namespace velkaris;

class FailureTrapTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsEachKindOfFailure_data();
    void reportsEachKindOfFailure();
    void anActionThatSucceedsShowsNothing();
};

void FailureTrapTest::reportsEachKindOfFailure_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged"); // on stderr, empty for none
    QTest::newRow("bad entry") << 0 << "Dovan" << "Введите правильно данные" << "";
    QTest::newRow("programming error")
        << 1 << "Velkaris" << "Внутренняя ошибка программы: index out of range"
        << "velkaris: internal error: index out of range";
    QTest::newRow("out of memory")
        << 2 << "Velkaris" << "Внутренняя ошибка программы: std::bad_alloc"
        << "velkaris: internal error: std::bad_alloc";
    QTest::newRow("not an exception class")
        << 3 << "Velkaris" << "Внутренняя ошибка программы: unknown exception"
        << "velkaris: internal error: unknown exception";
}

void FailureTrapTest::reportsEachKindOfFailure()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, logged);
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(logged));

    QWidget window;
    // The action counts itself in before it throws, so a final value of 1 shows that it was
    // started once and left at the throw; a trap that retried the action would leave 2.
    int stepsDone = 0;
    // The closer has to be in place before RunTrapped starts, because the boxes it records are
    // what the checks below count and read.
    MessageBoxCloser closer;
    RunTrapped(&window, [&] {
        ++stepsDone;
        // The default branch serves row 3: an int has no what(), so only a catch-all handler can
        // stop it, and the expected text falls back to "unknown exception".
        switch (kind) {
        case 0: throw NumberError();
        case 1: throw std::out_of_range("index out of range");
        case 2: throw std::bad_alloc();
        default: throw 42;
        }
        ++stepsDone;
    });
    QCOMPARE(stepsDone, 1);
    // Exactly one box is required here before first() is called, which must not be used on an
    // empty list.
    QCOMPARE(closer.seen().size(), 1);
    const SeenMessage &seen = closer.seen().first();
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    // A bad entry, kind 0, is reported in a plain box without an icon; the three internal errors
    // carry one.
    QCOMPARE(seen.hasIcon, kind != 0);
    QVERIFY2(!seen.shownInsideCatch, "the box was shown from inside the catch block");
}

void FailureTrapTest::anActionThatSucceedsShowsNothing()
{
    QWidget window;
    bool ran = false;
    MessageBoxCloser closer;
    RunTrapped(&window, [&ran] { ran = true; });
    QVERIFY(ran);
    QVERIFY(closer.seen().isEmpty());
}

VELKARIS_GUI_TEST_MAIN(FailureTrapTest)
#include "tst_failuretrap.moc"
