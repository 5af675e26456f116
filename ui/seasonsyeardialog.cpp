#include "ui/seasonsyeardialog.h"
#include "ui/plotaxis.h"

#include "core/model/modern/equinoxes.h"
#include "core/text/numbertext.h"
#include "ui/fitscreen.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>

namespace velkaris {

namespace {

// A spin box that keeps whatever is typed in it. Qt's drops a keystroke that
// would make its text no number of its range, and puts its last value back
// on Enter or when it loses the focus: "3001" would become "300", and OK
// would choose 300. This one keeps "3001" as typed, for the dialog to refuse
// it; the arrows still step a year that it can read.
class YearBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &text, int &pos) const override
    {
        const QValidator::State state = QSpinBox::validate(text, pos);
        return state == QValidator::Invalid ? QValidator::Intermediate : state;
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !hasAcceptableInput()) {
            event->ignore(); // on to the dialog's default button, the text as it is
            return;
        }
        QSpinBox::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        if (hasAcceptableInput()) {
            QSpinBox::focusOutEvent(event);
            return;
        }
        // The text stays as typed when OK takes the focus; only the edit's
        // cursor is told.
        QCoreApplication::sendEvent(lineEdit(), event);
        update();
    }
};

} // namespace

SeasonsYearDialog::SeasonsYearDialog(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("SeasonsYearDialog"));
    setWindowTitle(tr("Времена года по современной теории"));
    FitToScreenWhenShown(this);

    yearField_ = new YearBox(this);
    yearField_->setObjectName(QStringLiteral("YearField"));
    yearField_->setRange(kFirstSeasonsYear, kLastSeasonsYear);
    yearField_->setValue(std::clamp(QDate::currentDate().year(), kFirstSeasonsYear, kLastSeasonsYear));
    yearField_->setAccessibleName(tr("Год"));
    auto *range = new QLabel(tr("от %1 до %2; год 0 — это 1 год до н. э.")
                                 .arg(InProse(Int32ToText(kFirstSeasonsYear)), InProse(Int32ToText(kLastSeasonsYear))),
                             this);
    yearField_->setAccessibleDescription(range->text());

    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("YearRefused"));
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->setWordWrap(true);
    refusal_->hide();
    // A new text is judged anew when it is chosen.
    connect(yearField_->findChild<QLineEdit *>(), &QLineEdit::textEdited, refusal_, [this, range] {
        refusal_->hide();
        yearField_->setAccessibleDescription(range->text());
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(tr("&Год:"), yearField_);
    form->addRow(QString(), range);
    form->addRow(QString(), refusal_);
    form->addRow(buttons);

    yearField_->setFocus();
    yearField_->selectAll();
}

std::optional<int> SeasonsYearDialog::year() const
{
    // Digits with a sign at most: "1e3" is no way to write a year, and a
    // number of more than five digits is outside the range anyway.
    static const QRegularExpression kWholeYear(QStringLiteral("^[-\u2212]?[0-9]{1,5}$"));
    QString text = yearField_->text().trimmed();
    if (!kWholeYear.match(text).hasMatch())
        return std::nullopt;
    text.replace(QChar(0x2212), QLatin1Char('-'));
    const int typed = text.toInt();
    if (!InSeasonsRange(typed))
        return std::nullopt;
    return typed;
}

void SeasonsYearDialog::accept()
{
    if (const std::optional<int> chosen = year()) {
        emit yearChosen(*chosen);
        QDialog::accept();
        return;
    }
    // A whole number outside the range is a year that the theory does not
    // reach; anything else is no year at all.
    static const QRegularExpression kWholeNumber(QStringLiteral("^[-\u2212]?[0-9]+$"));
    const QString typed = yearField_->text().trimmed();
    const QString first = InProse(Int32ToText(kFirstSeasonsYear)), last = InProse(Int32ToText(kLastSeasonsYear));
    refusal_->setText(kWholeNumber.match(typed).hasMatch()
                          ? tr("%1 — вне лет от %2 до %3.").arg(InProse(typed), first, last)
                          : tr("«%1» — не год: введите целый год от %2 до %3.").arg(yearField_->text(), first, last));
    refusal_->show();
    // The line wraps: at the dialog's width it may need more height than the
    // dialog has, which Qt does not give a top-level window by itself.
    layout()->activate();
    if (const int needed = heightForWidth(width()); needed > height())
        resize(width(), needed);
    yearField_->setAccessibleDescription(refusal_->text());
    yearField_->setFocus();
    yearField_->selectAll();
}

} // namespace velkaris
