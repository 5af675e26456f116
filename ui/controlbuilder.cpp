#include "ui/controlbuilder.h"

#include "core/text/numbertext.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace velkaris {

void ControlLookupFailed(const char *name, const char *wantedKind, const QWidget *found)
{
    if (!found)
        qFatal("no control called %s in the window's table", name);
    qFatal("control %s is a %s, not a %s", name, found->metaObject()->className(), wantedKind);
}

QString LocalizedDesignText(const char *designText)
{
    QString text = QString::fromUtf8(designText);
    bool isNumber = false;
    const double value = QLocale::c().toDouble(QString(text).replace(',', '.'), &isNumber);
    return isNumber ? DoubleToText(value) : text;
}

namespace {

// Labels and text boxes of one line are 255 and 285 twips high.
constexpr int kOneLineHeight = 285;

// A caption at the window's left edge starts a pixel inside its box: its
// first letter ("В", "V") would otherwise touch the edge, and lose there
// the pixels that smooth its stroke. The box keeps its designed place.
constexpr int kEdgeCaptionIndent = 15; // a pixel: "Весна, дни" has one to spare

QWidget *CreateControl(const ControlRow &row, QWidget *parent, const char *context)
{
    const QString text = QCoreApplication::translate(context, row.text);
    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (row.height > kOneLineHeight) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        return label;
    }
    case ControlKind::TextBox: {
        auto *box = new QLineEdit(parent); // its initial text is a number, not translated
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setText(LocalizedDesignText(row.text));
        box->setCursorPosition(0);
        return box;
    }
    case ControlKind::MultiLineText: {
        auto *box = new QPlainTextEdit(parent);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setTabChangesFocus(true);
        box->setPlainText(QString::fromUtf8(row.text));
        return box;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(text, parent);
        // Return and Enter press the button that has the focus, as Space
        // does. Outside a dialog this makes no button the window's default:
        // Enter elsewhere still presses nothing.
        button->setAutoDefault(true);
        return button;
    }
    case ControlKind::Frame:
        return new QGroupBox(text, parent);
    case ControlKind::Option:
        return new QRadioButton(text, parent);
    case ControlKind::Picture:
        return new QLabel(parent);
    }
    return nullptr;
}

} // namespace

QHash<QString, QWidget *> BuildControls(QWidget *window, std::span<const ControlRow> rows,
                                        const Twips &twips)
{
    // The context of the window's own tr().
    const char *context = window->metaObject()->className();
    QHash<QString, QWidget *> controls;
    for (const ControlRow &row : rows) {
        QWidget *parent = row.kind == ControlKind::Option ? controls.value(row.related) : window;
        QWidget *control = CreateControl(row, parent ? parent : window, context);
        control->setObjectName(row.name);
        control->setGeometry(twips.rect(row.left, row.top, row.width, row.height));
        if (row.kind == ControlKind::Label && row.left == 0 && control->parentWidget() == window)
            control->setContentsMargins(twips.x(kEdgeCaptionIndent), 0, 0, 0);
        controls.insert(row.name, control);
    }
    for (const ControlRow &row : rows) {
        if (row.kind != ControlKind::Label)
            continue;
        auto *label = FindControl<QLabel>(controls, row.name);
        label->lower();
        if (QWidget *field = row.related ? controls.value(row.related) : nullptr) {
            label->setBuddy(field);
            field->setAccessibleName(label->text().trimmed());
        }
    }
    return controls;
}

} // namespace velkaris
