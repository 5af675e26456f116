/*
 * Builds the help window from its table of controls and fills it with text joined from fixed
 * paragraphs. The constructor places the controls, sets the labels and tab order, and calls Load
 * last, since Load writes into Text1. The button and the Escape key both end in Command1_Click.
 */
#include "ui/form3.h"

#include "core/model/sun/solartheories.h"
#include "core/report/theoryreport.h"
#include "ui/controlbuilder.h"
#include "ui/form3controls.h"
#include "ui/helptext.h"
#include "ui/programicon.h"
#include "ui/programlook.h"
#include "ui/twips.h"
#include "ui/windowkeys.h"
#include "version.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string_view>

namespace velkaris {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

Form3::Form3()
{
    // Closing also deletes the window, so it must be made with new, and a pointer kept to it
    // should be a QPointer, which then turns null.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Справка по работе программы Velkaris1"));
    setWindowIcon(ProgramIcon());
    setFont(DesignedFont()); // before the controls, which are placed for it

    const Twips twips = Twips::ForScreen(screen());
    setGeometry(twips.rect(kForm3Left, kForm3Top, kForm3Width, kForm3Height));
    const QHash<QString, QWidget *> controls = BuildControls(this, kForm3Controls, twips);
    Text1 = FindControl<QPlainTextEdit>(controls, "Text1");
    auto *closeButton = FindControl<QPushButton>(controls, "Command1");
    FindControl<QLabel>(controls, "Label2")->setText(tr(kHelpNotice));
    FindControl<QLabel>(controls, "Label1")->setText(
        tr(kHelpContactLine).arg(QLatin1String(VELKARIS_VERSION)));
    Text1->setAccessibleName(tr("Справка"));
    QWidget::setTabOrder(Text1, closeButton);
    connect(closeButton, &QPushButton::clicked, this, &Form3::Command1_Click);
    AddWindowKey(this, Qt::Key_Escape, [this] { Command1_Click(); });

    Load();
    Text1->setFocus();
}

namespace {

// "Ptolemy, Almagest (Ptolemy, Almagest III.1–III.7); Maimonides, ..."
QString BuiltInTheoriesLine()
{
    QStringList theories;
    for (const SolarTheory &theory : BuiltInTheories())
        theories << TheoryName(theory) + QStringLiteral(" (") + TheorySource(theory) + u')';
    // The separator goes only between theories, so a single one stands without it.
    return theories.join(QStringLiteral("; "));
}

} // namespace

void Form3::Load()
{
    HelpText = QString::fromUtf8(kHelpLeadLine) + kLineBreak;
    for (const char *paragraph : kHelpParagraphs) {
        // By its text: a string literal need not keep one address.
        const bool theories = std::string_view(paragraph) == kHelpTheoriesParagraph;
        // The list goes in after translation, because tr looks the paragraph up with its marker
        // still in place.
        const QString text = theories ? tr(paragraph).arg(BuiltInTheoriesLine()) : tr(paragraph);
        // Two breaks leave an empty line after each paragraph; the lead line has just one.
        HelpText = HelpText + text + kLineBreak + kLineBreak;
    }
    HelpText = HelpText + tr(kHelpClosingLine);

    // The box turns each CR LF into the end of a paragraph, so its toPlainText gives LF alone and
    // differs from HelpText.
    Text1->setPlainText(HelpText);
    Text1->moveCursor(QTextCursor::Start); // at the start, nothing selected
}

void Form3::Command1_Click()
{
    close();
}

} // namespace velkaris
