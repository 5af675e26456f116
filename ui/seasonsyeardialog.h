#pragma once

#include <QDialog>

class QSpinBox;

namespace velkaris {

// "Сезоны года по современной теории": a year from -1000 to 3000
// (astronomical: 0 is 1 BC), this year at first, focused with its text
// selected. OK or Enter chooses it, Esc or Cancel closes the dialog. It
// blocks no window and is destroyed when closed.
class SeasonsYearDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SeasonsYearDialog(QWidget *parent);

    int year() const;

    void accept() override;

signals:
    // OK: the year in the field, as it stood when it was chosen.
    void yearChosen(int year);

private:
    QSpinBox *yearField_ = nullptr; // "YearField"
};

} // namespace velkaris
