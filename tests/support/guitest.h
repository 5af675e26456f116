#pragma once

// Helpers for tests that drive the real windows on the offscreen platform.

#include "tests/support/controlnames.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QDialog>
#include <QDir>
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <exception>
#include <functional>
#include <utility>

namespace velkaris {

// What a modal message box showed.
struct SeenMessage {
    QString title;
    QString text;
    QStringList buttons;
    bool hasIcon = false;
    bool shownInsideCatch = false; // an exception was being handled
};

// How many MessageBoxClosers live: while one does, boxes are expected.
inline int &ExpectedBoxScopes()
{
    static int scopes = 0;
    return scopes;
}

// While it lives, closes every modal message box that appears (with its
// first button) and records what each one showed.
class MessageBoxCloser : public QObject
{
public:
    MessageBoxCloser()
    {
        ++ExpectedBoxScopes();
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { closeOpenBox(); });
        timer_.start();
    }
    ~MessageBoxCloser() override { --ExpectedBoxScopes(); }
    const QList<SeenMessage> &seen() const { return seen_; }

private:
    void closeOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        SeenMessage message{box->windowTitle(), box->text(), {}, !box->iconPixmap().isNull(),
                            std::current_exception() != nullptr};
        for (QAbstractButton *button : box->buttons())
            message.buttons << button->text();
        seen_ << message;
        box->buttons().value(0)->click();
    }

    QTimer timer_;
    QList<SeenMessage> seen_;
};

// For the whole run of a GUI test program: a modal window that appears where
// no MessageBoxCloser expects one is closed at once, and the test that
// brought it up fails, naming its text. So a broken calculation fails its
// test in milliseconds instead of blocking the suite on a box nobody closes.
class StrayModalGuard : public QObject
{
public:
    StrayModalGuard()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [] { closeStrayModal(); });
        timer_.start();
    }

private:
    static void closeStrayModal()
    {
        if (ExpectedBoxScopes() > 0)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const auto *box = qobject_cast<QMessageBox *>(modal);
        const QString text = box ? box->text() : modal->windowTitle();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QTest::qFail(qPrintable(QStringLiteral("unexpected modal window: \"%1\"").arg(text)),
                     __FILE__, __LINE__);
    }

    QTimer timer_;
};

// The main() of a GUI test program: QTEST_MAIN's, with the StrayModalGuard.
#define VELKARIS_GUI_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char *argv[])                                                              \
    {                                                                                             \
        QApplication app(argc, argv);                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                  \
        StrayModalGuard guard;                                                                    \
        TestObject test;                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&test, argc, argv);                                                   \
    }

// What a save dialog proposes when the button is clicked: the file, and
// the kind of a folder as its list names it (its own text, in the language
// of the interface). The dialog is cancelled; both are empty when none came.
struct ProposedSave {
    QString file;
    QString folderKind;
};

inline ProposedSave ProposedByDialog(QAbstractButton *button)
{
    ++ExpectedBoxScopes();
    ProposedSave proposed;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &look, [&proposed] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        proposed.file = dialog->selectedFiles().value(0);
        if (dialog->iconProvider())
            proposed.folderKind = dialog->iconProvider()->type(QFileInfo(QDir::homePath()));
        dialog->reject();
    });
    look.start(10);
    QTimer::singleShot(5000, &look, [] {
        if (QWidget *stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    button->click();
    --ExpectedBoxScopes();
    return proposed;
}

// Answers the file dialog that `open` brings up with `path`, typed into its
// name field as a user types it, and accepts it; whether a dialog came. The
// dialog reads its folders as it goes and may put its own name back
// meanwhile, so the name is typed until it keeps it. A dialog left open
// after five seconds is closed: the test fails, it does not hang.
inline bool AnswerFileDialog(const QString &path, const std::function<void()> &open)
{
    bool asked = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser || asked)
            return;
        if (chooser->selectedFiles() != QStringList{path}) {
            if (auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            return;
        }
        asked = true;
        static_cast<QDialog *>(chooser)->accept();
    });
    answer.start(10);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &giveUp, [] {
        if (QWidget *stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    giveUp.start(5000);
    open();
    return asked;
}

// A window made as the program makes it, on the heap (the windows delete
// themselves when closed), and deleted at the end of the scope unless it has
// gone already.
template <typename Window>
class OpenedWindow
{
public:
    template <typename... Args>
    explicit OpenedWindow(Args &&...args) : window_(new Window(std::forward<Args>(args)...)) {}
    ~OpenedWindow() { delete window_.data(); }
    OpenedWindow(const OpenedWindow &) = delete;
    OpenedWindow &operator=(const OpenedWindow &) = delete;

    Window *get() const { return window_.data(); }
    Window *operator->() const { return window_.data(); }
    operator Window *() const { return window_.data(); }

private:
    QPointer<Window> window_;
};

// A control of a window by its name (kSpringDaysField, kCalculateButton); the test stops
// at once when there is none.
inline QWidget *Control(const QWidget *window, const QString &name)
{
    auto *control = window ? window->findChild<QWidget *>(name) : nullptr;
    if (!control)
        qFatal("no control called %s", qPrintable(name));
    return control;
}

inline QString TextOf(QWidget *window, const char *name)
{
    auto *box = window->findChild<QLineEdit *>(name);
    return box ? box->text() : QStringLiteral("<no %1>").arg(name);
}

inline void SetText(QWidget *window, const char *name, const QString &text)
{
    window->findChild<QLineEdit *>(name)->setText(text);
}

inline void Click(QWidget *window, const char *name)
{
    QTest::mouseClick(window->findChild<QAbstractButton *>(name), Qt::LeftButton);
}

// A window of the program that has no owner (the help window "Form3", the
// steps window "StepsWindow", the epochs window "EpochsWindow", the
// analysis of a table "TableAnalysisWindow"), by its
// object name; null when none is open.
template <typename Window = QWidget>
Window *TopLevelWindow(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name))
            return qobject_cast<Window *>(widget);
    }
    return nullptr;
}

// Deletes every window of the program that has no owner and is still open.
inline void DeleteTopLevelWindows()
{
    for (const char *name : {"Form3", "StepsWindow", "EpochsWindow", "TableAnalysisWindow"}) {
        while (QWidget *window = TopLevelWindow(name))
            delete window;
    }
}

// A comma locale and a point locale, for tests that run in both.
inline constexpr const char *kCommaAndPointLocales[] = {"ru_RU", "en_US"};

// The rows of a test that runs in a comma locale and a point locale: the
// column "locale", "ru_RU" in the row "comma" and "en_US" in "point".
inline void AddLocaleRows()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("comma") << "ru_RU";
    QTest::newRow("point") << "en_US";
}

// The texts with a decimal comma, as the locale in use writes them.
inline QString InLocale(QString text)
{
    return text.replace(',', QLocale().decimalPoint());
}

// Runs the application's event loop as the program does, and returns its
// exit code: 0 when it ended because the last window closed, 99 when it had
// not ended after ten seconds.
inline int RunEventLoopUntilItEnds()
{
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    giveUp.start(10000);
    return QApplication::exec();
}

} // namespace velkaris
