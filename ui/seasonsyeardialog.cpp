#include "ui/seasonsyeardialog.h"

#include "core/model/equinoxes.h"
#include "core/text/numbertext.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

namespace velkaris {

SeasonsYearDialog::SeasonsYearDialog(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("SeasonsYearDialog"));
    setWindowTitle(tr("Сезоны года по современной теории"));

    yearField_ = new QSpinBox(this);
    yearField_->setObjectName(QStringLiteral("YearField"));
    yearField_->setRange(kFirstSeasonsYear, kLastSeasonsYear);
    yearField_->setValue(std::clamp(QDate::currentDate().year(), kFirstSeasonsYear, kLastSeasonsYear));
    yearField_->setAccessibleName(tr("Год"));
    auto *range = new QLabel(tr("от %1 до %2; год 0 — это 1 год до н. э.")
                                 .arg(Int32ToText(kFirstSeasonsYear), Int32ToText(kLastSeasonsYear)),
                             this);
    yearField_->setAccessibleDescription(range->text());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(tr("&Год:"), yearField_);
    form->addRow(QString(), range);
    form->addRow(buttons);

    yearField_->setFocus();
    yearField_->selectAll();
}

int SeasonsYearDialog::year() const
{
    return yearField_->value();
}

void SeasonsYearDialog::accept()
{
    emit yearChosen(year());
    QDialog::accept();
}

} // namespace velkaris
