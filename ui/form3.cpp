#include "ui/form3.h"

#include "ui/controlbuilder.h"
#include "ui/form3controls.h"
#include "ui/helptext.h"
#include "ui/programicon.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

Form3::Form3()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Справка по работе программы Velkaris1"));
    setWindowIcon(ProgramIcon());

    const Twips twips = Twips::ForScreen(screen());
    setGeometry(twips.rect(kForm3Left, kForm3Top, kForm3Width, kForm3Height));
    controls_ = BuildControls(this, kForm3Controls, twips);
    static_cast<QLabel *>(control("Label2"))->setText(QString::fromUtf8(kHelpNotice));
    static_cast<QLabel *>(control("Label1"))->setText(QString::fromUtf8(kHelpContactLine));
    control("Text1")->setAccessibleName(QStringLiteral("Справка"));
    QWidget::setTabOrder(control("Text1"), control("Command1"));
    connect(static_cast<QPushButton *>(control("Command1")), &QPushButton::clicked, this,
            &Form3::Command1_Click);

    Load();
    control("Text1")->setFocus();
}

void Form3::Load()
{
    HelpText = QString::fromUtf8(kHelpLeadLine) + kLineBreak;
    for (const char *paragraph : kHelpParagraphs)
        HelpText = HelpText + QString::fromUtf8(paragraph) + kLineBreak + kLineBreak;
    HelpText = HelpText + QString::fromUtf8(kHelpClosingLine);

    auto *text = static_cast<QPlainTextEdit *>(control("Text1"));
    text->setPlainText(HelpText);
    text->moveCursor(QTextCursor::Start); // at the start, nothing selected
}

void Form3::Command1_Click()
{
    close();
}
