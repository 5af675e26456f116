#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QSpinBox;

namespace velkaris {

// "Времена года по современной теории": a year from kFirstSeasonsYear to
// kLastSeasonsYear (astronomical: 0 is 1 BC), this year at first, focused
// with its text selected. OK or Enter chooses the year as it is typed; a
// text that is no whole year of the range ("3001", "1e3", "abc") is kept in
// the field as typed, and a line beneath it says so with the range, and
// nothing is chosen. Esc or Cancel closes the dialog. It blocks no window
// and is destroyed when closed.
class SeasonsYearDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SeasonsYearDialog(QWidget *parent);

    // The year that the field's text is, none when it is no whole year of
    // the range.
    std::optional<int> year() const;

    void accept() override;

signals:
    // OK: the year in the field, as it stood when it was chosen.
    void yearChosen(int year);

private:
    QSpinBox *yearField_ = nullptr; // "YearField"
    QLabel *refusal_ = nullptr;     // "YearRefused": why the text typed is no year
};

} // namespace velkaris
