#pragma once

// Helpers for tests that drive the real windows on the offscreen platform.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// What a modal message box showed.
struct SeenMessage {
    QString title;
    QString text;
    QStringList buttons;
    bool hasIcon = false;
};

// While it lives, closes every modal message box that appears (with its
// first button) and records what each one showed.
class MessageBoxCloser : public QObject
{
public:
    MessageBoxCloser()
    {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { closeOpenBox(); });
        timer_.start();
    }
    const QList<SeenMessage> &seen() const { return seen_; }

private:
    void closeOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        SeenMessage message{box->windowTitle(), box->text(), {}, !box->iconPixmap().isNull()};
        for (QAbstractButton *button : box->buttons())
            message.buttons << button->text();
        seen_ << message;
        box->buttons().value(0)->click();
    }

    QTimer timer_;
    QList<SeenMessage> seen_;
};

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
