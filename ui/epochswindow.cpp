/*
 * Computes the model across the years and shows it in a window of its own. The series is built
 * once, in the constructor, and handed to the plot, which keeps it. After that the plot drives the
 * window: each cursor move refreshes the text line beneath it, and saving takes the plot's picture
 * at that moment. The child widgets belong to the window and go with it.
 */
#include "ui/epochswindow.h"
#include "ui/plotaxis.h"

#include "core/model/orbit/datasets.h"
#include "core/model/orbit/epochmodel.h"
#include "core/model/modern/equinoxes.h"
#include "core/text/numbertext.h"
#include "ui/epochplot.h"
#include "ui/fitscreen.h"
#include "ui/programicon.h"
#include "ui/savefile.h"
#include "ui/windowkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkaris {

EpochSeries EpochSeriesOfTheModel()
{
    EpochSeries series;
    // The plot needs at least one row: it takes the extremes of the values for its axes and reads
    // the row at its cursor while it is being built.
    ForEachEpochModel(kFirstSeasonsYear, kLastSeasonsYear, kEpochPlotStep,
                      [&series](const EpochModel &model) { series.rows.push_back(model); });
    for (const DataSet &set : DataSets()) {
        const OrbitFieldValues fields = OrbitModelOf(InputsOf(set));
        const QString name = QCoreApplication::translate("DataSets", set.name);
        // The short name ends before the first comma, so "Гиппарх, II в. до н. э." gives
        // "Гиппарх"; a name without a comma is kept whole.
        series.marks.push_back({name, name.section(QLatin1Char(','), 0, 0), set.epochYear,
                                fields[std::size_t(OrbitField::AlfaA)], fields[std::size_t(OrbitField::Eks2)]});
    }
    return series;
}

EpochsWindow::EpochsWindow()
{
    // Closing deletes the object, so the window must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("EpochsWindow"));
    setWindowTitle(tr("Модель по эпохам"));
    setWindowIcon(ProgramIcon());
    FitToScreenWhenShown(this);

    auto *about = new QLabel(tr("Долгота апогея AlfaA и эксцентриситет Eks2 по сезонам современной теории "
                                "(Ж. Меес), через каждые %1 лет от %2 до %3 года; точки — данные наблюдений.")
                                 .arg(Int32ToText(kEpochPlotStep), InProse(Int32ToText(kFirstSeasonsYear)),
                                      InProse(Int32ToText(kLastSeasonsYear))),
                             this);
    about->setWordWrap(true);
    plot_ = new EpochPlot(EpochSeriesOfTheModel(), this);
    plot_->setObjectName(QStringLiteral("EpochPlot"));
    cursorLine_ = new QLabel(this);
    cursorLine_->setObjectName(QStringLiteral("CursorLine"));
    cursorLine_->setAccessibleName(tr("Значения у курсора"));
    cursorLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saveButton_ = new QPushButton(tr("Сохранить PNG…"), this);
    saveButton_->setObjectName(QStringLiteral("SavePng"));
    saveButton_->setAccessibleName(tr("Сохранить PNG"));
    saveButton_->setAccessibleDescription(tr("Сохранить график в файл PNG"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cursorLine_, 1);
    buttons->addWidget(saveButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(plot_, 1);
    layout->addLayout(buttons);

    const auto showCursor = [this] { cursorLine_->setText(plot_->cursorText()); };
    connect(plot_, &EpochPlot::cursorMoved, this, showCursor);
    // The plot set its starting cursor before the connection was made, so the line is filled once
    // by hand; otherwise it would stay empty until the first move.
    showCursor();
    connect(saveButton_, &QPushButton::clicked, this, &EpochsWindow::chooseFileAndSave);
    AddWindowKey(this, Qt::Key_Escape, [this] { close(); });

    setTabOrder(plot_, saveButton_);
    // With the focus here, Left and Right move the cursor as soon as the window opens.
    plot_->setFocus();
}

bool EpochsWindow::saveTo(const QString &path)
{
    return SavePngOrSay(this, path, plot_->picture());
}

void EpochsWindow::chooseFileAndSave()
{
    const QString path = ChoosePngPath(this, QStringLiteral("velkaris-epochs"));
    // An empty path writes nothing. The result of saveTo is dropped because a failure has already
    // been shown in a message box.
    if (!path.isEmpty())
        saveTo(path);
}

} // namespace velkaris
