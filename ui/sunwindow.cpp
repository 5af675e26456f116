/*
 * Runs a window that shows the Sun's place at one instant by each checked theory beside the modern
 * one, as a table of longitudes, a worked calculation and a plot by years. The instant is held
 * once, in instant_: the civil, Egyptian and Julian Day fields each read an edit into it, and
 * showInstant() writes it to the other forms and refills the results. The checked rows of the list
 * are the other input, which checkedTheories() turns into the theories that the three pages draw
 * on. While the window itself writes fields it sets writing_, and the handlers that test this flag
 * do not take such writes for edits. The current calculation's row can be checked only after
 * follow() has brought a calculation with the figures it needs.
 */
#include "ui/sunwindow.h"
#include "ui/routechoices.h"
#include "ui/plotaxis.h"

#include "core/model/time/calendar.h"
#include "core/model/numbers/fixedplaces.h"
#include "core/model/time/egyptiancalendar.h"
#include "core/model/orbit/ptolemyroute.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/sun/solartheories.h"
#include "core/model/sun/sunondate.h"
#include "core/report/steptables.h"
#include "core/report/sunmodelfailure.h"
#include "core/report/theoryreport.h"
#include "core/report/workedsolution.h"
#include "core/text/egyptiannames.h"
#include "core/text/fieldtext.h"
#include "core/text/instanttext.h"
#include "core/text/theoryfile.h"
#include "core/text/numbertext.h"
#include "i18n/interfacelanguage.h"
#include "ui/fitscreen.h"
#include "ui/programicon.h"
#include "ui/savefile.h"
#include "ui/steptablemodel.h"
#include "ui/sunplot.h"
#include "ui/theoryinfull.h"
#include "ui/windowkeys.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace velkaris {

namespace {

// The instant first shown: Nabonassar 880 Athyr 7, 2 hours after noon, the
// autumn equinox that Ptolemy observed in 132 (Almagest III.1).
constexpr EgyptianDate kFirstShownDate{EgyptianEra::Nabonassar, 880, 2, 7};
constexpr double kFirstShownHours = 2;

// The Julian Day is shown to five decimals, a second's fraction of a day.
constexpr double kJulianDayShown = 1e5;

// The spin boxes take years beyond the calendars', so that a year out of
// range can be typed and is told why.
constexpr int kTypedYearReach = 9999;
// Four decimals, as many as egyptianHours_ takes, so that the end of its range is a number the
// field can show.
constexpr double kTypedHoursReach = 999.9999;

// Why the form makes no instant.
QString ReasonOf(DateFault fault, bool egyptian = false)
{
    // Each case returns and there is no default, so that a compiler can warn when DateFault gains
    // a value. A fault not listed here gives an empty text, which ShowWhy() turns into a hidden
    // line.
    switch (fault) {
    case DateFault::YearOutOfRange:
    case DateFault::InstantOutOfRange:
        return SunWindow::tr("Момент вне допустимого интервала: от JD %1 (1 января −4712 года, юлианский) "
                             "до JD %2 (1 января 3001 года, григорианский), не включая его.")
            .arg(InProse(DoubleToText(kFirstJulianDay)), InProse(DoubleToText(kEndJulianDay)));
    case DateFault::MonthOutOfRange: return SunWindow::tr("Нет такого месяца.");
    case DateFault::DayOutOfRange: return SunWindow::tr("В этом месяце нет такого дня.");
    case DateFault::EpagomenalDayBeyondFive: return SunWindow::tr("Эпагоменальных дней только пять.");
    case DateFault::DayRemovedByReform:
        return SunWindow::tr("Этого дня нет: после 4 октября 1582 года сразу идёт 15 октября.");
    case DateFault::HoursOutOfRange:
        // The same fault needs another text here because the Egyptian day begins at noon: 8 in the
        // morning is 20 hours after the noon before, so it belongs to the previous date.
        if (egyptian) {
            return SunWindow::tr("Часы после полудня — от 0 до 24: египетский день идёт от полудня до полудня, так "
                                 "что утро — это предыдущий день и от 18 до 24 часов.");
        }
        return SunWindow::tr("Часы — от 0 до 24.");
    }
    return {};
}

// Text and visibility change together, so a line that is not hidden means that a refusal still
// stands. calendarChosen() and the handler of the event's calendar rely on this to know whether
// the fields hold a date that was refused.
void ShowWhy(QLabel *label, const QString &why)
{
    label->setText(why);
    label->setVisible(!why.isEmpty());
}

QLabel *NewWhyLine(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    // Plain text, because a reason may carry a file's name or words about its contents, and a <
    // among them must not be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::Link);
    label->hide();
    return label;
}

// An angle in degrees and in the notation, as the window's fields show results.
QString DegreesText(double degrees)
{
    return ShownText(degrees);
}

// The notation to seconds of arc, two places, as the Almagest gives longitudes.
QString NotationText(double degrees)
{
    // Two places are sixtieths and sixtieths of those: 65.508333 degrees is 65 and 30/60 and
    // 30/3600. Rounding to the nearest may carry through every place, so 179.99999 degrees comes
    // out as a whole 180.
    return QString::fromStdString(FixedText(FixedFromDouble(degrees, 2, Rounding::Nearest)));
}

// An item of a list, capitalised as the list shows it, inside a sentence.
QString InSentence(QString item)
{
    // item is a copy, so the caller's text keeps its capital. The test is needed because an empty
    // string, as a combo box without a choice gives, has no item[0].
    if (!item.isEmpty())
        item[0] = item[0].toLower();
    return item;
}

QString EventName(SolarEvent event)
{
    switch (event) {
    case SolarEvent::MarchEquinox: return SunWindow::tr("Весеннее равноденствие (0°)");
    case SolarEvent::JuneSolstice: return SunWindow::tr("Летнее солнцестояние (90°)");
    case SolarEvent::SeptemberEquinox: return SunWindow::tr("Осеннее равноденствие (180°)");
    case SolarEvent::DecemberSolstice: return SunWindow::tr("Зимнее солнцестояние (270°)");
    }
    return {};
}

// A scroll area without a frame that asks for room for the whole of its
// page, at each width, as the page alone would; QScrollArea asks for less.
class WholePageScroll : public QScrollArea
{
public:
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
    bool hasHeightForWidth() const override { return widget() && widget()->hasHeightForWidth(); }
    // Without a page the answer is -1, which in Qt means that no height is preferred for a width;
    // it agrees with hasHeightForWidth(), which is then false.
    int heightForWidth(int width) const override { return widget() ? widget()->heightForWidth(width) : -1; }
};

// A table of the window: whole rows selected, Tab going on to the next
// control, the first column (the quantity or the step) taking the width
// that the others, as wide as their texts, leave.
QTableView *NewTableView(StepTableModel *model, const QString &objectName, const QString &name, QWidget *parent)
{
    // setModel() does not take ownership: the models belong to the window. copySelection() and
    // copyWholeTable() cast the view's model back to StepTableModel without a check, so a view
    // made here must keep a model of that type.
    auto *view = new QTableView(parent);
    view->setObjectName(objectName);
    view->setModel(model);
    view->setAccessibleName(name);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(view->fontMetrics().averageCharWidth() * 8);
    return view;
}

// Sets the mode of every column afresh, because the longitudes gain two columns with each theory
// checked. It measures the texts that the model holds, so it has to run after setTable(), as
// fillLongitudes() and fillSteps() do.
void FitColumns(QTableView *view)
{
    QHeaderView *header = view->horizontalHeader();
    for (int column = 0; column < view->model()->columnCount(); ++column)
        header->setSectionResizeMode(column, column == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    // Where the values leave the first column less than half its width, it
    // keeps its own and the table scrolls across; otherwise its names wrap.
    const auto widthOf = [view, header](int column) {
        // The cast is for access: sizeHintForColumn() is public in QAbstractItemView but protected
        // in QTableView. The header's own hint counts too, since a title may be wider than the
        // values below it.
        return std::max(static_cast<const QAbstractItemView *>(view)->sizeHintForColumn(column),
                        header->sectionSizeHint(column));
    };
    // With a first column 300 wide and two others of 100, wanted is 150 + 200 = 350. In a viewport
    // of 360 the first column stretches over the 160 left; in one of 340 it would get 140, less
    // than half, so it takes its full 300 and the table scrolls.
    int wanted = widthOf(0) / 2;
    for (int column = 1; column < view->model()->columnCount(); ++column)
        wanted += widthOf(column);
    if (wanted > view->viewport()->width())
        header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

QPushButton *NewSaveTableButton(QWidget *parent)
{
    auto *button = new QPushButton(SunWindow::tr("Сохранить в &файл…"), parent);
    button->setAccessibleDescription(SunWindow::tr("Сохранить таблицу с моментом и моделью в HTML или PDF"));
    return button;
}

// The list of theories as tall as its rows, from three to six; more
// scroll. On a short screen it may shrink to two.
void FitListHeight(QListWidget *list)
{
    // sizeHintForRow() is -1 while the list is empty, so the font's height serves as the least
    // height of a row.
    const int row = std::max(list->sizeHintForRow(0), list->fontMetrics().height());
    const int frame = 2 * list->frameWidth() + 4;
    // With rows of 18 and a frame of 6, two theories still get three rows, 60 high; five get 96;
    // nine stop at six rows, 114, and scroll.
    const int height = row * std::clamp(list->count(), 3, 6) + frame;
    const QScreen *screen = list->screen();
    // Short means less than 40 lines of the list's own font, so a large font makes the same screen
    // short. A list without a screen is treated as on a short one, which only lowers the minimum
    // and leaves the maximum.
    const bool shortScreen = !screen || screen->availableGeometry().height() < 40 * list->fontMetrics().height();
    list->setMinimumHeight(shortScreen ? row * 2 + frame : height);
    list->setMaximumHeight(height);
}

// Why the era of a theory's file is no instant, in the window's words.
QString WhyEraIsNoInstant(const InstantTextError &failure)
{
    // NoInstant breaks out to the general text at the end, which names the forms that are
    // accepted. BadDate passes on to ReasonOf(), telling it whether the era was written as an
    // Egyptian date, since the hours are then explained otherwise.
    switch (failure.fault) {
    case InstantTextFault::NoInstant: break;
    case InstantTextFault::UnknownMonth: return SunWindow::tr("нет такого египетского месяца");
    case InstantTextFault::MinutesOutOfRange: return SunWindow::tr("минуты или секунды больше 59");
    case InstantTextFault::NotANumber: return SunWindow::tr("часы, минуты или юлианский день — не число");
    case InstantTextFault::BadDate: return ReasonOf(failure.dateFault, failure.form == InstantForm::EgyptianDate);
    }
    return SunWindow::tr("это не момент: ни дата и время UT, ни египетская дата с часами после полудня, ни "
                         "юлианский день");
}

QSpinBox *NewSpin(int low, int high, const QString &name, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(low, high);
    spin->setKeyboardTracking(false); // a value is taken when it is entered, not at each digit
    spin->setAccessibleName(name);
    return spin;
}

} // namespace

SunWindow::SunWindow()
{
    // Qt deletes the window once it is closed, so it has to be created with new and no pointer to
    // it may be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("SunWindow"));
    setWindowTitle(tr("Солнце на дату"));
    setWindowIcon(ProgramIcon());
    FitToScreenWhenShown(this);

    // The two table models come before the pages, because longitudesPage() and stepsPage() hand
    // them to their views. The window is their parent, so they outlive any single refill.
    steps_ = new StepTableModel(this);
    longitudeRows_ = new StepTableModel(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SunTabs"));
    tabs_->setAccessibleName(tr("Результаты"));
    tabs_->addTab(longitudesPage(), tr("&Долготы"));
    tabs_->addTab(stepsPage(), tr("&Ход по Птолемею"));
    tabs_->addTab(plotPage(), tr("Г&рафик по годам"));

    auto *closeButton = new QPushButton(tr("За&крыть"), this);
    closeButton->setObjectName(QStringLiteral("Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);

    // The instant above the model, so that a narrow screen holds both.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(instantPart());
    layout->addWidget(modelPart());
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    // modelPart() creates this button with the window as its parent, and it is found here by its
    // object name, so the name must stay the same in both places. Index 0 puts it left of the
    // stretch, with the close button at the right end.
    buttons->insertWidget(0, findChild<QPushButton *>(QStringLiteral("OpenTheory")));

    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // fillPlot(false) does nothing while the plot is behind another tab, so the plot has to be
    // filled when its tab comes to the front.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { fillPlot(false); });
    AddWindowKey(this, Qt::Key_Escape, [this] { close(); });
    // Keys of the whole window; a field that is being edited keeps its own.
    AddWindowKey(this, QKeySequence::SelectAll, [this] {
        if (QTableView *view = viewInFront())
            view->selectAll();
    });
    AddWindowKey(this, QKeySequence::Copy, [this] { copySelection(); });
    AddWindowKey(this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { copyWholeTable(); });
    AddWindowKey(this, QKeySequence::Open, [this] { chooseAndOpenTheory(); });

    // The window starts with the event at the instant shown and with no calculation, so follow()
    // leaves the last row disabled. showInstant(nullptr) then writes all three forms, since none
    // of them is being edited.
    instant_ = InstantOfEgyptianDate(kFirstShownDate, kFirstShownHours);
    eventAt_ = instant_;
    ShowCivil(eventInstant_, eventAt_);
    follow(std::nullopt);
    showInstant(nullptr);

    // As large as it asks, and wide enough for the longitudes of two
    // models, within the screen's free area.
    const QFontMetrics metrics = fontMetrics();
    QSize size = sizeHint().expandedTo(QSize(metrics.averageCharWidth() * 140, metrics.height() * 40));
    // width() less the viewport's width is what the window needs around the table: margins, frames
    // and the like. Adding the columns' width gives a window in which two theories fit without
    // scrolling across, unless the screen then cuts it to 95 percent.
    size.setWidth(std::max(size.width(), width() - longitudes_->viewport()->width() + widthOfTwoModels()));
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
    civil_.year->setFocus();
}

void SunWindow::makeCivilFields(CivilFields &fields, const QString &name, QWidget *parent)
{
    // Used for two sets of fields, the instant's and the event's, so the callers give the object
    // names. Each item carries its Calendar as data, which is what the conversions read, while
    // state() and restoreState() carry the item's index.
    fields.calendar = new QComboBox(parent);
    fields.calendar->addItem(tr("По умолчанию"), int(Calendar::Default));
    fields.calendar->addItem(tr("Юлианский"), int(Calendar::Julian));
    fields.calendar->addItem(tr("Григорианский"), int(Calendar::Gregorian));
    fields.calendar->setAccessibleName(tr("%1: календарь").arg(name));
    fields.calendar->setToolTip(tr("По умолчанию — юлианский до 15 октября 1582 года, григорианский с него"));
    fields.year = NewSpin(-kTypedYearReach, kTypedYearReach, tr("%1: год").arg(name), parent);
    fields.month = NewSpin(1, 12, tr("%1: месяц").arg(name), parent);
    // 31 is allowed in every month, so that a day such as 31 April can be typed and is refused
    // with a reason, not silently changed by the spin box.
    fields.day = NewSpin(1, 31, tr("%1: день").arg(name), parent);
    fields.time = new QTimeEdit(parent);
    fields.time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    fields.time->setKeyboardTracking(false);
    fields.time->setAccessibleName(tr("%1: время UT").arg(name));
    // This label tells which calendar the default choice came to for the date; ShowCivil() fills
    // it each time it writes the fields.
    fields.calendarInUse = new QLabel(parent);
    fields.why = NewWhyLine(parent);
}

QWidget *SunWindow::instantPart()
{
    auto *part = new QGroupBox(tr("Момент"), this);
    part->setObjectName(QStringLiteral("InstantPart"));

    makeCivilFields(civil_, tr("Гражданская дата"), part);
    civil_.year->setObjectName(QStringLiteral("CivilYear"));
    civil_.month->setObjectName(QStringLiteral("CivilMonth"));
    civil_.day->setObjectName(QStringLiteral("CivilDay"));
    civil_.time->setObjectName(QStringLiteral("CivilTime"));
    civil_.calendar->setObjectName(QStringLiteral("CivilCalendar"));
    civil_.calendarInUse->setObjectName(QStringLiteral("CivilCalendarInUse"));
    civil_.why->setObjectName(QStringLiteral("CivilWhy"));
    auto *civilLabel = new QLabel(tr("&Гражданская дата, UT:"), part);
    civilLabel->setBuddy(civil_.year);

    era_ = new QComboBox(part);
    era_->setObjectName(QStringLiteral("EgyptianEra"));
    era_->addItem(tr("Эра Набонассара"), int(EgyptianEra::Nabonassar));
    era_->addItem(tr("Эра Филиппа"), int(EgyptianEra::Philip));
    era_->setAccessibleName(tr("Египетская дата: эра"));
    egyptianYear_ = NewSpin(-kTypedYearReach, kTypedYearReach, tr("Египетская дата: год"), part);
    egyptianYear_->setObjectName(QStringLiteral("EgyptianYear"));
    egyptianMonth_ = new QComboBox(part);
    egyptianMonth_->setObjectName(QStringLiteral("EgyptianMonth"));
    egyptianMonth_->setAccessibleName(tr("Египетская дата: месяц"));
    // The names are added in their table's order and the item's index is the month of an
    // EgyptianDate, counted from 0: Athyr, the third month, is 2, as in kFirstShownDate.
    for (const EgyptianMonthName &name : kEgyptianMonthNames)
        egyptianMonth_->addItem(QCoreApplication::translate("EgyptianMonths", name.russian));
    egyptianDay_ = NewSpin(1, 31, tr("Египетская дата: день"), part);
    egyptianDay_->setObjectName(QStringLiteral("EgyptianDay"));
    egyptianHours_ = new QDoubleSpinBox(part);
    egyptianHours_->setObjectName(QStringLiteral("EgyptianHours"));
    // Hours beyond the day can be typed, so that they are told why.
    egyptianHours_->setRange(0, kTypedHoursReach);
    egyptianHours_->setDecimals(4);
    egyptianHours_->setKeyboardTracking(false);
    egyptianHours_->setAccessibleName(tr("Египетская дата: часов после полудня в Александрии"));
    egyptianWhy_ = NewWhyLine(part);
    egyptianWhy_->setObjectName(QStringLiteral("EgyptianWhy"));
    auto *egyptianLabel = new QLabel(tr("&Египетская дата:"), part);
    egyptianLabel->setBuddy(era_);
    egyptianHours_->setSuffix(tr(" ч"));
    egyptianHours_->setToolTip(tr("Часов после полудня в Александрии"));

    julianDayField_ = new QLineEdit(part);
    julianDayField_->setObjectName(QStringLiteral("JulianDay"));
    julianDayField_->setAccessibleName(tr("Юлианский день, UT"));
    julianDayWhy_ = NewWhyLine(part);
    julianDayWhy_->setObjectName(QStringLiteral("JulianDayWhy"));
    auto *julianDayLabel = new QLabel(tr("&Юлианский день, UT:"), part);
    julianDayLabel->setBuddy(julianDayField_);

    auto *grid = new QGridLayout(part);
    // Each form takes two rows of the grid, the fields at the given row and the reason below them
    // in the second column, which is why the calls go by 0, 2 and 4. The reason's row takes no
    // height worth speaking of while its label is hidden.
    const auto row = [grid](int at, QLabel *label, std::initializer_list<QWidget *> widgets, QLabel *why) {
        grid->addWidget(label, at, 0);
        auto *line = new QHBoxLayout;
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        line->addStretch();
        grid->addLayout(line, at, 1);
        grid->addWidget(why, at + 1, 1);
    };
    row(0, civilLabel, {civil_.calendar, civil_.year, civil_.month, civil_.day, civil_.time, civil_.calendarInUse},
        civil_.why);
    row(2, egyptianLabel, {era_, egyptianYear_, egyptianMonth_, egyptianDay_, egyptianHours_},
        egyptianWhy_);
    row(4, julianDayLabel, {julianDayField_}, julianDayWhy_);
    grid->setColumnStretch(1, 1);

    // Connected last, because adding the first item to a combo box already changes its current
    // index, and the handlers would run on fields that are half made.
    for (QSpinBox *spin : {civil_.year, civil_.month, civil_.day})
        connect(spin, &QSpinBox::valueChanged, this, &SunWindow::civilEdited);
    connect(civil_.time, &QTimeEdit::timeChanged, this, &SunWindow::civilEdited);
    connect(civil_.calendar, &QComboBox::currentIndexChanged, this, &SunWindow::calendarChosen);
    for (QSpinBox *spin : {egyptianYear_, egyptianDay_})
        connect(spin, &QSpinBox::valueChanged, this, &SunWindow::egyptianEdited);
    connect(egyptianMonth_, &QComboBox::currentIndexChanged, this, &SunWindow::egyptianEdited);
    connect(egyptianHours_, &QDoubleSpinBox::valueChanged, this, &SunWindow::egyptianEdited);
    connect(era_, &QComboBox::currentIndexChanged, this, &SunWindow::eraChosen);
    // editingFinished comes with Enter and also when the focus leaves the field, edited or not;
    // julianDayEdited() tells the two apart.
    connect(julianDayField_, &QLineEdit::editingFinished, this, &SunWindow::julianDayEdited);
    return part;
}

QWidget *SunWindow::modelPart()
{
    auto *part = new QGroupBox(tr("Модель"), this);
    part->setObjectName(QStringLiteral("ModelPart"));
    theoryList_ = new QListWidget(part);
    theoryList_->setObjectName(QStringLiteral("Theories"));
    theoryList_->setAccessibleName(tr("Теории: отмеченные показаны в таблице, в ходе расчёта и на графике"));
    theoryList_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *theoriesLabel = new QLabel(tr("&Теории:"), part);
    theoriesLabel->setBuddy(theoryList_);
    // Among the window's commands at its foot, where a short screen has room
    // for it.
    auto *openTheory = new QPushButton(tr("Открыть теор&ию…"), this);
    openTheory->setObjectName(QStringLiteral("OpenTheory"));
    openTheory->setAccessibleDescription(tr("Добавить в список теорию из файла (Ctrl+O)"));
    theoryWhy_ = NewWhyLine(part);
    theoryWhy_->setObjectName(QStringLiteral("TheoryWhy"));
    // The built-in theories in their table's order, Ptolemy's checked, so
    // that the window first shows his tables alone; the current
    // calculation last, after the theories that files add.
    for (const SolarTheory &theory : BuiltInTheories())
        addTheoryRow(theory, theory.key == "ptolemy");
    // Made after the built-in rows: addTheoryRow() appends while currentModel_ is null and
    // afterwards inserts before it, which keeps this row last. Its key, model, is the one that
    // checkedKeys() saves and restoreState() asks for.
    currentModel_ = new QListWidgetItem(tr("Текущий расчёт"), theoryList_);
    currentModel_->setData(Qt::UserRole, QStringLiteral("model"));
    // Without ItemIsEnabled the row cannot be checked by hand. follow() adds the flag when a
    // calculation has the figures, and modelEdited() tests it before it reads them.
    currentModel_->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    currentModel_->setCheckState(Qt::Unchecked);
    theoryList_->setCurrentRow(0);
    currentModelLine_ = new QLabel(part);
    currentModelLine_->setObjectName(QStringLiteral("CurrentModelLine"));
    currentModelLine_->setWordWrap(true);
    currentModelLine_->setTextFormat(Qt::PlainText);

    event_ = new QComboBox(part);
    event_->setObjectName(QStringLiteral("FixingEvent"));
    // The event is also the item's data, but setCurrentIndex() below takes its number as an index.
    // The two agree only while kSolarEvents lists the events in the order of their values.
    for (SolarEvent event : kSolarEvents)
        event_->addItem(EventName(event), int(event));
    event_->setCurrentIndex(int(SolarEvent::SeptemberEquinox));
    event_->setAccessibleName(tr("Событие, которым закреплена модель"));
    auto *eventLabel = new QLabel(tr("Со&бытие:"), part);
    eventLabel->setBuddy(event_);

    makeCivilFields(eventInstant_, tr("Момент события"), part);
    eventInstant_.year->setObjectName(QStringLiteral("EventYear"));
    eventInstant_.month->setObjectName(QStringLiteral("EventMonth"));
    eventInstant_.day->setObjectName(QStringLiteral("EventDay"));
    eventInstant_.time->setObjectName(QStringLiteral("EventTime"));
    eventInstant_.why->setObjectName(QStringLiteral("EventWhy"));
    auto *eventInstantLabel = new QLabel(tr("&Момент события, UT:"), part);
    currentModelLine_->setMinimumWidth(currentModelLine_->fontMetrics().averageCharWidth() * 30);
    eventInstantLabel->setBuddy(eventInstant_.year);
    sameInstant_ = new QPushButton(tr("Тот &же момент"), part);
    sameInstant_->setObjectName(QStringLiteral("SameInstant"));
    sameInstant_->setAccessibleDescription(tr("Взять для события момент, показанный выше"));
    modelWhy_ = NewWhyLine(part);
    modelWhy_->setObjectName(QStringLiteral("ModelWhy"));

    auto *grid = new QGridLayout(part);
    grid->addWidget(theoriesLabel, 0, 0, Qt::AlignTop);
    auto *choice = new QHBoxLayout;
    choice->addWidget(theoryList_, 2);
    choice->addWidget(currentModelLine_, 3, Qt::AlignTop);
    grid->addLayout(choice, 0, 1);
    grid->addWidget(theoryWhy_, 1, 1);
    grid->addWidget(eventLabel, 2, 0);
    auto *eventLine = new QHBoxLayout;
    eventLine->addWidget(event_);
    eventLine->addWidget(sameInstant_);
    eventLine->addStretch();
    grid->addLayout(eventLine, 2, 1);
    grid->addWidget(eventInstantLabel, 3, 0);
    auto *instantLine = new QHBoxLayout;
    for (QWidget *widget : std::initializer_list<QWidget *>{eventInstant_.calendar, eventInstant_.year,
                                                            eventInstant_.month, eventInstant_.day,
                                                            eventInstant_.time, eventInstant_.calendarInUse})
        instantLine->addWidget(widget);
    instantLine->addStretch();
    grid->addLayout(instantLine, 3, 1);
    grid->addWidget(eventInstant_.why, 4, 1);
    grid->addWidget(modelWhy_, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    FitListHeight(theoryList_);

    // Connected after the rows are in the list, so that filling it sets off no recalculation.
    connect(theoryList_, &QListWidget::itemChanged, this, &SunWindow::theoryChecked);
    connect(openTheory, &QPushButton::clicked, this, &SunWindow::chooseAndOpenTheory);
    connect(event_, &QComboBox::currentIndexChanged, this, &SunWindow::modelEdited);
    // The event's instant is that of its fields once they are edited; "Тот
    // же момент" takes the instant above as it is, not to the second.
    const auto eventEdited = [this] {
        if (writing_)
            return;
        try {
            // InstantOfCivil() throws before the assignment, so a refused date leaves the event's
            // last good instant, and with it the model, in place while the reason is shown.
            eventAt_ = InstantOfCivil(eventInstant_);
            // The fields already hold this date; they are written again to name the calendar in
            // use and to clear an earlier reason. The flag keeps these writes from coming back
            // here.
            writing_ = true;
            ShowCivil(eventInstant_, eventAt_);
            writing_ = false;
            modelEdited();
        } catch (const DateError &error) {
            ShowWhy(eventInstant_.why, ReasonOf(error.fault));
        }
    };
    for (QSpinBox *spin : {eventInstant_.year, eventInstant_.month, eventInstant_.day})
        connect(spin, &QSpinBox::valueChanged, this, eventEdited);
    connect(eventInstant_.time, &QTimeEdit::timeChanged, this, eventEdited);
    connect(eventInstant_.calendar, &QComboBox::currentIndexChanged, this, [this, eventEdited] {
        // Another calendar writes the same instant in its own days, or reads
        // the date of the fields where that was refused.
        if (!eventInstant_.why->isHidden()) {
            eventEdited();
            return;
        }
        // ShowCivil() sets the fields one at a time, and the dates in between are not meant. From
        // 1 March 1900 Gregorian to the Julian 17 February, the month changes first and the fields
        // hold 1 February for a moment; the flag keeps that from becoming the event's instant.
        writing_ = true;
        try {
            ShowCivil(eventInstant_, eventAt_);
        } catch (const DateError &error) {
            ShowWhy(eventInstant_.why, ReasonOf(error.fault));
        }
        writing_ = false;
    });
    connect(sameInstant_, &QPushButton::clicked, this, [this] {
        // Set before the calendar, because a change of calendar runs the handler above, which
        // writes eventAt_ into the fields at once. In the other order it would write the old
        // instant there first.
        eventAt_ = instant_;
        writing_ = true;
        eventInstant_.calendar->setCurrentIndex(civil_.calendar->currentIndex());
        ShowCivil(eventInstant_, eventAt_);
        writing_ = false;
        modelEdited();
    });
    return part;
}

QWidget *SunWindow::longitudesPage()
{
    auto *page = new QWidget;
    modernLine_ = new QLabel(page);
    modernLine_->setObjectName(QStringLiteral("ModernLine"));
    modernLine_->setWordWrap(true);
    modernLine_->setTextFormat(Qt::PlainText);
    modernLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    longitudes_ = NewTableView(longitudeRows_, QStringLiteral("Longitudes"),
                               tr("Долготы Солнца по моделям и по современной теории"), page);
    auto *save = NewSaveTableButton(page);
    save->setObjectName(QStringLiteral("SaveLongitudes"));
    // Both tables' buttons call the same method, which takes the table of the tab in front; a
    // button on its own page therefore saves that page's table.
    connect(save, &QPushButton::clicked, this, &SunWindow::chooseFileAndSaveTable);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(modernLine_);
    layout->addWidget(longitudes_, 1);
    layout->addWidget(save, 0, Qt::AlignRight);
    return page;
}

QWidget *SunWindow::stepsPage()
{
    auto *page = new QWidget;
    const RouteChoices choices =
        MakeRouteChoices(page, this, {tr("Ра&зрядов после точки с запятой:"), tr("Разрядов после точки с запятой"),
                                      tr("&округлять до ближайшего"), tr("отсек&ать")});
    placesChoice_ = choices.places;
    roundingChoice_ = choices.rounding;
    stepsChoice_ = new QComboBox(page);
    stepsChoice_->setObjectName(QStringLiteral("StepsTheory"));
    stepsChoice_->setAccessibleName(tr("Теория, чей ход расчёта показан"));
    stepsChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *stepsChoiceLabel = new QLabel(tr("&Шаги по:"), page);
    stepsChoiceLabel->setBuddy(stepsChoice_);
    auto *stepsChoiceRow = new QHBoxLayout;
    stepsChoiceRow->addWidget(stepsChoiceLabel);
    stepsChoiceRow->addWidget(stepsChoice_);
    stepsChoiceRow->addStretch();
    stepsView_ = NewTableView(steps_, QStringLiteral("SunSteps"), tr("Шаги по Птолемею"), page);
    stepsFailure_ = NewWhyLine(page);
    auto *save = NewSaveTableButton(page);
    save->setObjectName(QStringLiteral("SaveSunSteps"));
    connect(save, &QPushButton::clicked, this, &SunWindow::chooseFileAndSaveTable);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(stepsChoiceRow);
    layout->addLayout(choices.row);
    layout->addWidget(stepsView_, 1);
    layout->addWidget(stepsFailure_);
    layout->addWidget(save, 0, Qt::AlignRight);

    // A choice made by hand is kept in stepsKey_, so that it survives the refilling of this box by
    // fillStepsChoice(), which blocks the box's signals and so does not come here.
    connect(stepsChoice_, &QComboBox::currentIndexChanged, this, [this] {
        stepsKey_ = stepsChoice_->currentData().toString().toStdString();
        fillSteps();
    });
    // Places and rounding affect only the worked steps, so fillSteps() is enough; the longitudes
    // and the plot do not use them.
    connect(placesChoice_, &QComboBox::currentIndexChanged, this, &SunWindow::fillSteps);
    connect(roundingChoice_, &QButtonGroup::idClicked, this, &SunWindow::fillSteps);
    return page;
}

QWidget *SunWindow::plotPage()
{
    auto *page = new QWidget;
    auto *about = new QLabel(tr("Истинная долгота модели минус видимая долгота по современной теории (Ж. Меес) "
                                "в полдень UT каждого дня года, от %1 до %2 года: линия — среднее за год, "
                                "полоса — от наименьшей до наибольшей разности.")
                                 .arg(InProse(Int32ToText(kFirstDriftYear)), InProse(Int32ToText(kLastDriftYear))),
                             page);
    about->setWordWrap(true);
    plot_ = new SunPlot(page);
    plot_->setObjectName(QStringLiteral("SunPlot"));
    cursorLine_ = new QLabel(page);
    cursorLine_->setObjectName(QStringLiteral("CursorLine"));
    cursorLine_->setAccessibleName(tr("Значения у курсора"));
    cursorLine_->setWordWrap(true);
    cursorLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saveButton_ = new QPushButton(tr("&Сохранить PNG…"), page);
    saveButton_->setObjectName(QStringLiteral("SavePng"));
    saveButton_->setAccessibleName(tr("Сохранить PNG"));
    saveButton_->setAccessibleDescription(tr("Сохранить график в файл PNG"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cursorLine_, 1);
    buttons->addWidget(saveButton_, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(about);
    layout->addWidget(plot_, 1);
    layout->addLayout(buttons);

    connect(plot_, &SunPlot::cursorMoved, this, [this] { cursorLine_->setText(plot_->cursorText()); });
    connect(saveButton_, &QPushButton::clicked, this, &SunWindow::chooseFileAndSave);

    // On a short screen the page scrolls rather than squeeze the plot flat;
    // where there is room it looks as it would without.
    auto *scroll = new WholePageScroll;
    scroll->setObjectName(QStringLiteral("SunPlotPage"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the page and is itself the tab. The plot thus lies some
    // levels below the tab's widget, and fillPlot() asks isAncestorOf() instead of comparing
    // widgets.
    scroll->setWidget(page);
    return scroll;
}

Instant SunWindow::InstantOfCivil(const CivilFields &fields)
{
    // Throws DateError when the fields make no date or one out of range, so callers assign the
    // result inside a try and keep their old instant on failure.
    const CalendarDate date{fields.year->value(), fields.month->value(), fields.day->value()};
    // The time goes over as hours from midnight: 14:30:00 is 52200000 milliseconds, or 14.5 hours.
    const double hours = fields.time->time().msecsSinceStartOfDay() / 3600000.0;
    return InstantOfCalendarDate(date, hours, Calendar(fields.calendar->currentData().toInt()));
}

// The instant in the fields' calendar, to the nearest second of the day.
void SunWindow::ShowCivil(CivilFields &fields, const Instant &instant)
{
    const auto calendar = Calendar(fields.calendar->currentData().toInt());
    // Everything that can throw stands before the first setValue(), so an instant that the chosen
    // calendar cannot write leaves the fields as they were.
    const ClockTime time = TimeOnClock(instant, DayStart::MidnightUT);
    const CalendarDate date = DateOfDayNumber(time.day, calendar);
    fields.year->setValue(date.year);
    fields.month->setValue(date.month);
    fields.day->setValue(date.day);
    // Rounding must not reach midnight, since the date has already been taken and 24:00:00 is no
    // valid QTime. An hour of 23.99999 is 86399.964 seconds, which rounds to 86400 and is held at
    // 86399, shown as 23:59:59 of the same day.
    const int seconds = std::min(int(std::lround(time.hours * 3600)), 24 * 3600 - 1);
    fields.time->setTime(QTime::fromMSecsSinceStartOfDay(seconds * 1000));
    // The default calendar turns on the day number alone: days before the reform day are Julian,
    // that day and later ones Gregorian.
    const bool julian = calendar == Calendar::Julian
                        || (calendar == Calendar::Default && time.day < kGregorianReformDay);
    fields.calendarInUse->setText(julian ? tr("(юлианский)") : tr("(григорианский)"));
    ShowWhy(fields.why, {});
}

void SunWindow::civilEdited()
{
    if (writing_)
        return;
    try {
        // A refused date throws before the assignment, so instant_, the other two forms and the
        // results keep the last good instant while the reason stands beside these fields.
        instant_ = InstantOfCivil(civil_);
        // This writes back the date just read, and setting a field to the value it has sends no
        // change signal, so the handler is not entered again.
        ShowCivil(civil_, instant_); // for the calendar in use
        // civil_.year stands for the whole civil form here: showInstant() leaves those fields
        // alone, since they are the ones being typed in.
        showInstant(civil_.year);
    } catch (const DateError &error) {
        ShowWhy(civil_.why, ReasonOf(error.fault));
    }
}

void SunWindow::egyptianEdited()
{
    if (writing_)
        return;
    const EgyptianDate date{EgyptianEra(era_->currentData().toInt()), egyptianYear_->value(),
                            egyptianMonth_->currentIndex(), egyptianDay_->value()};
    try {
        instant_ = InstantOfEgyptianDate(date, egyptianHours_->value());
        // Cleared here because showInstant(era_) passes over the Egyptian form, and with it the
        // clearing that showEgyptian() does.
        ShowWhy(egyptianWhy_, {});
        showInstant(era_);
    } catch (const DateError &error) {
        // The second argument picks the text on hours counted from noon. The fields keep what was
        // typed, so that the user can correct it.
        ShowWhy(egyptianWhy_, ReasonOf(error.fault, true));
    }
}

// Reads the text in two steps, each with its own reason: first whether it is a number, then
// whether that number is an instant the program accepts. Either failure returns before the other
// forms are touched.
void SunWindow::julianDayEdited()
{
    // Leaving the field with the text that the window wrote changes nothing:
    // that text is the instant rounded.
    if (writing_ || !julianDayField_->isModified())
        return;
    double julianDay = 0;
    try {
        julianDay = TextToDouble(julianDayField_->text());
    } catch (const NumberError &) {
        ShowWhy(julianDayWhy_, tr("Это не число."));
        return;
    }
    try {
        instant_ = InstantAtJulianDay(julianDay);
    } catch (const DateError &error) {
        ShowWhy(julianDayWhy_, ReasonOf(error.fault));
        return;
    }
    // All three forms are written, this one too: its text becomes the rounded number, and
    // setText() clears the mark of an edit that the test at the start relies on.
    showInstant(nullptr);
}

// Another calendar or era writes the same instant in its own days; where
// the fields hold a date that was refused, the calendar reads that date.
void SunWindow::calendarChosen()
{
    if (writing_)
        return;
    // isHidden() is asked, not isVisible(), because the latter is false for every widget of a
    // window that is not on the screen.
    if (!civil_.why->isHidden()) {
        civilEdited();
        return;
    }
    // The new calendar's day, month and year are written one by one; without the flag each would
    // be read as a date of its own and would move instant_.
    writing_ = true;
    try {
        ShowCivil(civil_, instant_);
    } catch (const DateError &error) {
        ShowWhy(civil_.why, ReasonOf(error.fault));
    }
    writing_ = false;
}

// Unlike calendarChosen(), this does not try to read a refused date in the new era: it writes the
// current instant over the fields, which also clears the reason.
void SunWindow::eraChosen()
{
    if (writing_)
        return;
    writing_ = true;
    showEgyptian(instant_);
    writing_ = false;
}

void SunWindow::showEgyptian(const Instant &instant)
{
    // The day number counts from noon at Alexandria, so an instant in the morning falls on the
    // Egyptian day that began the noon before. Taking the epoch's day from it gives the days that
    // the era's calendar turns into a date.
    const ClockTime time = TimeOnClock(instant, DayStart::NoonAlexandria);
    const EgyptianDate date =
        EgyptianDateOfDays(time.day - kNabonassarEpochDay, EgyptianEra(era_->currentData().toInt()));
    egyptianYear_->setValue(date.year);
    egyptianMonth_->setCurrentIndex(date.month);
    egyptianDay_->setValue(date.day);
    // The field rounds to four decimals, 0.36 seconds, while instant_ keeps its full precision.
    // Both callers hold writing_ here, so the rounded value is not read back into it.
    egyptianHours_->setValue(std::min(time.hours, egyptianHours_->maximum()));
    ShowWhy(egyptianWhy_, {});
}

// Writes instant_ into every form but the one being edited, which is named by one of its widgets:
// civil_.year or era_, or null for none. The plot's cursor follows in the default calendar
// whatever the form's choice, and the results are refilled last. A change of instant_ should be
// followed by this call.
void SunWindow::showInstant(const QWidget *except)
{
    writing_ = true;
    if (except != civil_.year) {
        try {
            ShowCivil(civil_, instant_);
        } catch (const DateError &error) { // a Gregorian date before the calendar's first year
            ShowWhy(civil_.why, ReasonOf(error.fault));
        }
    }
    if (except != era_)
        showEgyptian(instant_);
    // Only the text is rounded: 2451545.123456 is shown as 2451545.12346, and instant_ keeps all
    // its digits.
    julianDayField_->setText(DoubleToText(std::round(instant_.julianDay * kJulianDayShown) / kJulianDayShown));
    ShowWhy(julianDayWhy_, {});
    // The plot's cursor at the instant's year.
    plot_->setCursorYear(DateOfDayNumber(TimeOnClock(instant_, DayStart::MidnightUT).day, Calendar::Default).year);
    writing_ = false;
    fillResults();
}

// Takes over a calculation, or its absence, as the source of the last row: it tells its figures or
// why there are none, enables or disables the row and the event's fields, and then builds the
// model through modelEdited().
void SunWindow::follow(const std::optional<CalculationRecord> &calculation)
{
    calculation_ = calculation;
    const auto value = [this](OrbitField field) {
        return calculation_ ? calculation_->values[std::size_t(field)] : std::nullopt;
    };
    // All three are needed: the first two give the apogee and the eccentricity, the third the mean
    // motion's year. modelEdited() reads them without a test and relies on the row being enabled
    // only in this case.
    const bool usable = value(OrbitField::AlfaA) && value(OrbitField::Eks2) && value(OrbitField::YearDays);
    if (usable) {
        const ApogeeAndEccentricity model = ApogeeAndEccentricityOf(*value(OrbitField::AlfaA), *value(OrbitField::Eks2));
        currentModelLine_->setText(tr("Апогей %1°, эксцентриситет %2 частей (радиус 60), год %3 дня")
                                       .arg(DegreesText(model.apogee), InProse(NotationText(model.eccentricity)),
                                            ShownText(*value(OrbitField::YearDays))));
    } else if (calculation_) {
        currentModelLine_->setText(tr("Недоступен: последний расчёт не дошёл до AlfaA и Eks2."));
    } else {
        currentModelLine_->setText(tr("Недоступен: расчёта ещё не было. Нажмите «Рассчитать параметры для» в "
                                      "главном окне."));
    }
    // Changing flags or checks signals itemChanged; with the flag set, theoryChecked() notes the
    // new check but starts no recalculation. The single call at the end does that once.
    writing_ = true;
    currentModel_->setFlags(usable ? Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled
                                   : Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    if (!usable)
        currentModel_->setCheckState(Qt::Unchecked);
    // restoreState() may find the row checked in the saved state before any calculation is known
    // here, so it leaves a wish that this call carries out.
    if (usable && wantCurrentModel_)
        currentModel_->setCheckState(Qt::Checked);
    writing_ = false;
    // The wish holds for one call only, met or not, so that a later calculation does not check the
    // row against the user's choice.
    wantCurrentModel_ = false;
    for (QWidget *widget : std::initializer_list<QWidget *>{event_, eventInstant_.calendar, eventInstant_.year,
                                                            eventInstant_.month, eventInstant_.day,
                                                            eventInstant_.time, sameInstant_})
        widget->setEnabled(usable);
    modelEdited();
}

void SunWindow::modelEdited()
{
    if (writing_)
        return;
    // Starts from no model, so that an unchecked row or a failure leaves chosenModel_ empty and
    // checkedTheories() then leaves the current calculation out.
    ShowWhy(modelWhy_, {});
    chosenModel_.reset();
    if (currentModel_->checkState() == Qt::Checked && (currentModel_->flags() & Qt::ItemIsEnabled)) {
        // Both dereferences rest on the test just made: follow() enables the row only when
        // calculation_ is there and holds the three values read here.
        const auto value = [this](OrbitField field) { return *calculation_->values[std::size_t(field)]; };
        const ApogeeAndEccentricity figures = ApogeeAndEccentricityOf(value(OrbitField::AlfaA), value(OrbitField::Eks2));
        try {
            // The mean longitude is fixed by demanding that the model give the chosen event at
            // eventAt_, so a change of the event or of its instant calls for a new model even when
            // the calculation stays the same.
            chosenModel_ = FixedSunModel(figures.apogee, figures.eccentricity, value(OrbitField::YearDays),
                                         SolarEvent(event_->currentData().toInt()), DaysSincePtolemyEpoch(eventAt_));
        } catch (const SunModelError &error) {
            ShowWhy(modelWhy_, QCoreApplication::translate("SunModelFailure", FailureOf(error.fault).windowText));
        }
    }
    fillResults();
}

void SunWindow::addTheoryRow(const SolarTheory &theory, bool checked)
{
    auto *row = new QListWidgetItem(nameOf(theory));
    row->setData(Qt::UserRole, QString::fromStdString(theory.key));
    // itemChanged does not say what changed in a row, so theoryChecked() compares with this copy.
    // It must agree with the check state set below, or the first change of a tooltip would pass
    // for a check.
    row->setData(Qt::UserRole + 1, checked); // the check as last seen
    row->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    row->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    row->setToolTip(TheorySource(theory));
    // The new row goes directly before the current calculation, a place that openTheory() counts
    // on. Its data are set before it joins the list, so no itemChanged is sent for them.
    if (currentModel_)
        theoryList_->insertItem(theoryList_->row(currentModel_), row);
    else
        theoryList_->addItem(row);
}

// A theory checked is the one whose steps are shown; changes of a row's
// other data are no check.
void SunWindow::theoryChecked(QListWidgetItem *item)
{
    const bool checked = item->checkState() == Qt::Checked;
    if (item->data(Qt::UserRole + 1).toBool() == checked)
        return;
    // Noted before writing_ is tested, so that a check set by the window is remembered too and the
    // row's next change of other data is not mistaken for one.
    item->setData(Qt::UserRole + 1, checked);
    if (writing_)
        return;
    if (checked)
        stepsKey_ = item->data(Qt::UserRole).toString().toStdString();
    // The last row needs its model built or dropped first, and modelEdited() refills the results
    // itself; the others have their figures at hand.
    if (item == currentModel_)
        modelEdited();
    else
        fillResults();
}

// Keys identify the rows: openTheory() and restoreState() add a theory only if this finds none
// with its key. The search covers the last row too, so a file's theory may not use the key model.
QListWidgetItem *SunWindow::rowOf(const std::string &key) const
{
    const QString wanted = QString::fromStdString(key);
    for (int row = 0; row < theoryList_->count(); ++row) {
        if (theoryList_->item(row)->data(Qt::UserRole).toString() == wanted)
            return theoryList_->item(row);
    }
    return nullptr;
}

void SunWindow::chooseAndOpenTheory()
{
    static QString folder = QDir::homePath(); // the last file's, for the rest of the run
    const QString path = QFileDialog::getOpenFileName(this, tr("Открыть теорию"), folder,
                                                      tr("Теории Солнца (*.theory);;Все файлы (*)"));
    // An empty path means that the dialog was cancelled; the remembered folder then stays as it
    // was.
    if (path.isEmpty())
        return;
    folder = QFileInfo(path).absolutePath();
    openTheory(path);
}

// Reads a theory from a file and adds it, checked and with its steps chosen. On failure it shows
// the reason, returns false and leaves the list, opened_ and the results unchanged.
bool SunWindow::openTheory(const QString &path)
{
    ShowWhy(theoryWhy_, {});
    const QString file = QDir::toNativeSeparators(path);
    SolarTheory theory;
    try {
        theory = ReadTheoryFile(path);
    } catch (const TheoryFileError &error) {
        // A file that does not open is named once, with the system's reason.
        const QString why = error.fault == TheoryFileFault::FileUnreadable
                                ? error.reason
                                : TheoryFileFailure(error, Wording::Translated, [](const InstantTextError &era) {
                                      return QStringLiteral(": ") + WhyEraIsNoInstant(era);
                                  });
        ShowWhy(theoryWhy_, tr("Теория из файла «%1» не прочитана: %2").arg(file, why));
        return false;
    }
    // A second theory with the same key would be confused with the first wherever a theory is
    // looked up by key: in checkedTheories(), in the choice of steps and in theoryDrift_.
    if (rowOf(theory.key)) {
        ShowWhy(theoryWhy_, tr("Теория из файла «%1» не добавлена: в списке уже есть теория с ключом «%2».")
                                .arg(file, QString::fromStdString(theory.key)));
        return false;
    }
    // The row holds only the key, so the theory itself is kept here, where checkedTheories() finds
    // it; it must be in place before fillResults().
    opened_.push_back(theory);
    addTheoryRow(theory, true);
    // The row just added stands directly above the current calculation. The tooltip's change
    // signals itemChanged, which theoryChecked() drops because the check is the same.
    theoryList_->item(theoryList_->row(currentModel_) - 1)->setToolTip(
        TheorySource(theory).isEmpty() ? file : tr("%1 (файл %2)").arg(TheorySource(theory), file));
    FitListHeight(theoryList_);
    // Set by hand, because the row was checked before it joined the list and theoryChecked() did
    // not hear of it.
    stepsKey_ = theory.key;
    fillResults();
    return true;
}

// Gives the theories in the list's order, which sets the order of the columns, the plot's series
// and the saved lines. They are copies, so a caller may keep them while the list changes.
std::vector<SolarTheory> SunWindow::checkedTheories() const
{
    std::vector<SolarTheory> theories;
    for (int row = 0; row < theoryList_->count(); ++row) {
        const QListWidgetItem *item = theoryList_->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        const std::string key = item->data(Qt::UserRole).toString().toStdString();
        if (item == currentModel_) {
            // The row can be checked while FixedSunModel() has refused its figures; there is then
            // nothing to show for it, and the reason stands in modelWhy_.
            if (chosenModel_)
                theories.push_back(TheoryOfFixedModel(*chosenModel_, key, tr("Текущий расчёт").toStdString()));
        } else if (const SolarTheory *builtIn = FindBuiltInTheory(key)) {
            theories.push_back(*builtIn);
        } else {
            const auto file = std::find_if(opened_.begin(), opened_.end(),
                                           [&key](const SolarTheory &theory) { return theory.key == key; });
            if (file != opened_.end())
                theories.push_back(*file);
        }
    }
    return theories;
}

std::optional<SolarTheory> SunWindow::stepsTheory() const
{
    // Read from the box, not from stepsKey_, since the box may have fallen back to the first
    // theory where the wanted one is unchecked. It gives nothing when no theory is checked.
    const std::string key = stepsChoice_->currentData().toString().toStdString();
    for (const SolarTheory &theory : checkedTheories()) {
        if (theory.key == key)
            return theory;
    }
    return std::nullopt;
}

QString SunWindow::nameOf(const SolarTheory &theory) const
{
    if (theory.builtIn && theory.key == "ptolemy")
        return tr("Таблицы Птолемея");
    if (theory.fixedModel)
        return tr("Текущий расчёт");
    return TheoryName(theory);
}

// The checked theories to choose the steps of; the one wanted where it is
// checked, or else the first.
void SunWindow::fillStepsChoice()
{
    // clear() and the first item added would each signal a new index, and the handler would
    // overwrite stepsKey_ with a key that nobody chose.
    const QSignalBlocker quiet(stepsChoice_);
    stepsChoice_->clear();
    for (const SolarTheory &theory : checkedTheories())
        stepsChoice_->addItem(nameOf(theory), QString::fromStdString(theory.key));
    // findData() gives -1 for a theory that is not in the box, and max() turns that into the first
    // item. stepsKey_ stays as it is, so the wanted theory is chosen again once it is checked
    // again.
    stepsChoice_->setCurrentIndex(std::max(0, stepsChoice_->findData(QString::fromStdString(stepsKey_))));
    stepsChoice_->setEnabled(stepsChoice_->count() > 0);
}

void SunWindow::fillResults()
{
    // The results need the views; until longitudesPage() has made this one there is nothing to
    // fill.
    if (!longitudes_)
        return;
    // First, because fillSteps() takes its theory from this box.
    fillStepsChoice();
    fillLongitudes();
    fillSteps();
    fillPlot(false);
}

// A column for each theory checked, in the list's order: the degrees, then
// the notation.
void SunWindow::fillLongitudes()
{
    const std::vector<SolarTheory> theories = checkedTheories();
    // No theories are passed, since only the modern place, ΔT and the ephemeris day are read from
    // the result; the theories follow one by one below.
    const SunsOnDate suns = SunsOn(instant_, std::span<const SolarTheory>{});
    modernLine_->setText(tr("Современная теория (Ж. Меес): видимая долгота %1° (%2), ΔT %3 с, JDE %4.")
                             .arg(InProse(DegreesText(suns.modern.apparentLongitude)),
                                  InProse(NotationText(suns.modern.apparentLongitude)),
                                  DoubleToText(std::round(suns.deltaT)), ShownText(suns.julianEphemerisDay)));

    StepTable table;
    // columns holds the keys and titles what the user reads. The two lists and every row must keep
    // the same length: 2 and two more for each theory, so 6 with two theories.
    table.columns = QStringList{QStringLiteral("key"), QStringLiteral("quantity")};
    table.titles = QStringList{QString(), tr("Величина")};
    // Each theory apart, so that one whose arithmetic fails leaves the others.
    std::vector<std::optional<ModelBesideModern>> places;
    for (const SolarTheory &theory : theories) {
        const QString name = nameOf(theory);
        table.columns << QString::fromStdString(theory.key) + QStringLiteral("_degrees")
                      << QString::fromStdString(theory.key) + QStringLiteral("_notation");
        table.titles << tr("%1, градусы").arg(name) << tr("%1, до секунд").arg(name);
        // One entry is added whether the arithmetic succeeds or not, so places stays in step with
        // the theories' columns.
        try {
            places.push_back(BesideModern(theory, instant_, suns.modern.apparentLongitude));
        } catch (const NumberError &) {
            places.push_back(std::nullopt);
        }
    }
    enum class Shown { Days, Degrees };
    struct Quantity {
        const char *key;
        QString name;
        Shown shown;
        // A plain function pointer, which the lambdas below can become because they capture
        // nothing; the modern longitude therefore comes in as an argument.
        double (*value)(const ModelBesideModern &model, double modern);
    };
    const Quantity quantities[] = {
        {"days_since_era", tr("Дней от эпохи"), Shown::Days,
         [](const ModelBesideModern &m, double) { return m.daysSinceEra; }},
        {"mean", tr("Средняя долгота"), Shown::Degrees,
         [](const ModelBesideModern &m, double) { return m.place.meanLongitude; }},
        {"apogee", tr("Апогей"), Shown::Degrees, [](const ModelBesideModern &m, double) { return m.apogee; }},
        {"anomaly", tr("Средняя аномалия"), Shown::Degrees,
         [](const ModelBesideModern &m, double) { return m.place.meanAnomaly; }},
        {"equation", tr("Уравнение аномалии"), Shown::Degrees,
         [](const ModelBesideModern &m, double) { return m.place.equation; }},
        {"true", tr("Истинная долгота"), Shown::Degrees,
         [](const ModelBesideModern &m, double) { return m.place.trueLongitude; }},
        {"modern_apparent", tr("Современная видимая долгота"), Shown::Degrees,
         [](const ModelBesideModern &, double modern) { return modern; }},
        {"minus_modern", tr("Модель − современная теория"), Shown::Degrees,
         [](const ModelBesideModern &m, double) { return m.difference; }}};
    for (const Quantity &quantity : quantities) {
        QStringList cells{QString::fromLatin1(quantity.key), quantity.name};
        for (const std::optional<ModelBesideModern> &model : places) {
            // A failed theory still fills both its cells in each row; with fewer, the values of
            // the theories after it would slip into its columns.
            if (!model) {
                cells << tr("не вычисляется") << QString();
                continue;
            }
            const double value = quantity.value(*model, suns.modern.apparentLongitude);
            // A count of days is no angle, so its cell for the notation stays empty.
            cells << DegreesText(value) << (quantity.shown == Shown::Days ? QString() : NotationText(value));
        }
        table.rows.push_back(cells);
    }
    longitudeRows_->setTable(table);
    FitColumns(longitudes_);
}

// The chosen theory's steps; the tab is "Ход по Птолемею" where they are
// his arithmetic, as for any simple eccentric.
void SunWindow::fillSteps()
{
    const std::optional<SolarTheory> theory = stepsTheory();
    // The view's parent is the page itself, so the tab is found without relying on its place among
    // the tabs.
    const int tab = tabs_->indexOf(stepsView_->parentWidget());
    // With no theory the tab keeps Ptolemy's name, the one it starts with.
    const bool ptolemys = !theory || EccentricModelOf(*theory);
    tabs_->setTabText(tab, ptolemys ? tr("&Ход по Птолемею") : tr("&Ход по правилам теории"));
    stepsView_->setAccessibleName(ptolemys ? tr("Шаги по Птолемею") : tr("Шаги по правилам теории"));
    if (!theory) {
        steps_->setTable({});
        ShowWhy(stepsFailure_, {});
        return;
    }
    StepTable table;
    // The title line and the instant are not needed on the page, so only the table of the solution
    // is kept; tableSolution() works the same steps again with them for a file.
    try {
        table = TheorySolution(instant_, *theory, QString(), nameOf(*theory), placesChoice_->currentData().toInt(),
                               Rounding(roundingChoice_->checkedId()))
                    .table;
    } catch (const NumberError &) {
        steps_->setTable({});
        ShowWhy(stepsFailure_, tr("Шаги по этой теории в этот момент не вычисляются."));
        return;
    }
    steps_->setTable(table);
    // A table may come back whole and still hold a step that failed; its line is shown below the
    // table, and an empty one hides the label.
    ShowWhy(stepsFailure_, FailureLine(table));
    FitColumns(stepsView_);
}

// Only while the plot is in front, or for its picture: its series take a
// moment, computed once for each theory.
void SunWindow::fillPlot(bool hidden)
{
    // The series are left as they were when the plot is not in front; the change of tab fills them
    // later.
    if (!hidden && !tabs_->currentWidget()->isAncestorOf(plot_))
        return;
    std::vector<SunDriftSeries> series;
    for (const SolarTheory &theory : checkedTheories()) {
        try {
            // A theory from the table or a file does not change under its key, so its drift is
            // kept for as long as the window lives. One that cannot be computed is left out of the
            // plot, and the others are still drawn.
            if (!theory.fixedModel) {
                auto drift = theoryDrift_.find(theory.key);
                if (drift == theoryDrift_.end())
                    drift = theoryDrift_.emplace(theory.key, DriftByYear(theory, kFirstDriftYear, kLastDriftYear)).first;
                series.push_back({nameOf(theory), drift->second});
                continue;
            }
        } catch (const NumberError &) {
            continue;
        }
        const EccentricSunModel &model = *theory.fixedModel;
        // The current calculation always has the same key but not the same figures, so its one
        // kept drift is compared by all five of them. Any that differs calls for a new
        // computation.
        const bool same = driftModel_ && driftModel_->apogee == model.apogee
                          && driftModel_->eccentricity == model.eccentricity
                          && driftModel_->meanMotion == model.meanMotion
                          && driftModel_->referenceDay == model.referenceDay
                          && driftModel_->referenceMeanLongitude == model.referenceMeanLongitude;
        if (!same) {
            // Computed before driftModel_ is set: if it threw, the kept model would still describe
            // the kept drift.
            modelDrift_ = DriftByYear(model, kFirstDriftYear, kLastDriftYear);
            driftModel_ = model;
        }
        series.push_back({nameOf(theory), modelDrift_});
    }
    plot_->setSeries(std::move(series));
}

bool SunWindow::saveTo(const QString &path)
{
    // The table's tabs may be in front and the plot out of date, so it is filled before its
    // picture is taken.
    fillPlot(true);
    const QPixmap plot = plot_->picture();
    // Above the plot what it shows: its title, the models and the instant.
    QStringList heading{tr("Модель минус современная теория, по годам")};
    heading << modelLines() << instantLines();
    // A pixmap's size is in device pixels, while fonts and the painter work in logical ones: a
    // plot 1600 wide at a ratio of 2 is 800 wide here.
    const qreal ratio = plot.devicePixelRatio();
    const int width = int(plot.width() / ratio);
    const QFontMetrics metrics(font());
    const int margin = metrics.height() / 2;
    // The height is a bound that the text will not reach, so only the width makes lines wrap.
    const QRect textArea(margin, margin, width - 2 * margin, 1 << 20);
    int height = 0;
    for (const QString &line : heading)
        height += metrics.boundingRect(textArea, Qt::TextWordWrap, line).height();
    // The text starts one margin down and another margin parts it from the plot, which makes the
    // two margins; the plot itself ends at the lower edge. The size is multiplied back into device
    // pixels so that the plot keeps its sharpness.
    QPixmap picture(QSize(width, int(plot.height() / ratio) + height + 2 * margin) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(QPalette::Base));
    {
        // In a block of its own, so that the painter has finished with the picture before it is
        // saved.
        QPainter painter(&picture);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::Text));
        int y = margin;
        for (const QString &line : heading) {
            // Measured again with the same font and width as in the sum above, so the lines take
            // just the height that was set aside for them.
            const QRect box = metrics.boundingRect(textArea.translated(0, y - margin), Qt::TextWordWrap, line);
            painter.drawText(QRect(margin, y, textArea.width(), box.height()), Qt::TextWordWrap, line);
            y += box.height();
        }
        painter.drawPixmap(QPoint(0, y + margin), plot);
    }
    return SavePngOrSay(this, path, picture);
}

void SunWindow::chooseFileAndSave()
{
    const QString path = ChoosePngPath(this, QStringLiteral("velkaris-sun"));
    if (!path.isEmpty())
        saveTo(path);
}

// The width that the longitudes' columns take with the current calculation
// beside Ptolemy's tables, each as wide as its title or its widest value.
int SunWindow::widthOfTwoModels() const
{
    const QFontMetrics metrics = longitudes_->fontMetrics();
    const QHeaderView *header = longitudes_->horizontalHeader();
    // An allowance for each column beyond its text: the header's margin on both sides and one
    // line's height more.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + metrics.height();
    // Stands for the widest value in degrees: a sign, three digits and eleven decimals. The value
    // is weighed only against the degrees' titles; the columns to seconds are taken to be as wide
    // as their titles.
    const QString value = QStringLiteral("-359,99999999999");
    int width = metrics.horizontalAdvance(tr("Современная видимая долгота")) + margin;
    for (const QString &name : {tr("Таблицы Птолемея"), tr("Текущий расчёт")}) {
        width += std::max(metrics.horizontalAdvance(tr("%1, градусы").arg(name)), metrics.horizontalAdvance(value))
            + margin;
        width += metrics.horizontalAdvance(tr("%1, до секунд").arg(name)) + margin;
    }
    return width;
}

// Gives the table of the tab in front, or null when that is the plot; callers use the null to tell
// the plot's case apart.
QTableView *SunWindow::viewInFront() const
{
    QWidget *page = tabs_->currentWidget();
    for (QTableView *view : {longitudes_, stepsView_}) {
        if (page->isAncestorOf(view))
            return view;
    }
    return nullptr;
}

void SunWindow::copySelection()
{
    QTableView *view = viewInFront();
    if (!view) {
        // With the plot in front, copying takes the values at its cursor; an empty line leaves the
        // clipboard as it was.
        if (!cursorLine_->text().isEmpty())
            QGuiApplication::clipboard()->setText(cursorLine_->text());
        return;
    }
    QList<int> rows;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        return;
    // The selection gives its rows in the order they were selected, so they are sorted to be
    // copied as they stand in the table.
    std::sort(rows.begin(), rows.end());
    QGuiApplication::clipboard()->setText(static_cast<StepTableModel *>(view->model())->rowsAsTsv(rows));
}

// Copies every row, whatever is selected, and leaves the selection alone. It does nothing while
// the plot is in front.
void SunWindow::copyWholeTable()
{
    QTableView *view = viewInFront();
    if (!view)
        return;
    auto *model = static_cast<StepTableModel *>(view->model());
    QList<int> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << row;
    QGuiApplication::clipboard()->setText(model->rowsAsTsv(rows));
}

// The instant as the three forms write it, each to the last place they show.
QStringList SunWindow::instantLines() const
{
    const auto calendar = Calendar(civil_.calendar->currentData().toInt());
    const ClockTime civil = TimeOnClock(instant_, DayStart::MidnightUT);
    const CalendarDate date = DateOfDayNumber(civil.day, calendar);
    // Rounded and held below midnight as in ShowCivil(), so that the saved text gives the same
    // time as the fields.
    const int seconds = std::min(int(std::lround(civil.hours * 3600)), 24 * 3600 - 1);
    const QString civilText = QStringLiteral("%1-%2-%3 %4")
                                  .arg(InProse(Int32ToText(date.year)))
                                  .arg(date.month, 2, 10, QLatin1Char('0'))
                                  .arg(date.day, 2, 10, QLatin1Char('0'))
                                  .arg(QTime::fromMSecsSinceStartOfDay(seconds * 1000).toString(QStringLiteral("HH:mm:ss")));
    const ClockTime local = TimeOnClock(instant_, DayStart::NoonAlexandria);
    const auto era = EgyptianEra(era_->currentData().toInt());
    const EgyptianDate egyptian = EgyptianDateOfDays(local.day - kNabonassarEpochDay, era);
    return {tr("Гражданская дата, UT: %1 %2").arg(civilText, civil_.calendarInUse->text()),
            tr("Египетская дата: %1, год %2, %3, день %4, %5 ч после полудня в Александрии")
                .arg(InSentence(era_->currentText()), InProse(Int32ToText(egyptian.year)),
                     egyptianMonth_->itemText(egyptian.month), Int32ToText(egyptian.day),
                     ShownText(local.hours)),
            tr("Юлианский день, UT: %1").arg(InProse(ShownText(instant_.julianDay)))};
}

// Each theory checked as its figures give it: Ptolemy's from the Almagest,
// the current calculation's with the event and the instant that fix it,
// the others' from their rows or files.
QStringList SunWindow::modelLines() const
{
    QStringList lines;
    for (const SolarTheory &theory : checkedTheories())
        lines << lineOf(theory);
    return lines;
}

QString SunWindow::lineOf(const SolarTheory &theory) const
{
    const auto sexagesimal = [](double value, int places) {
        return InProse(QString::fromStdString(FixedText(FixedFromDouble(value, places, Rounding::Nearest))));
    };
    // Ptolemy's own figures are written from the constants in sixtieths, with as many places as
    // each is given: six for the daily motion, one for the others.
    if (theory.builtIn && theory.key == "ptolemy") {
        return tr("Таблицы Птолемея (Альмагест III.1–III.7): апогей %1°, эксцентриситет %2 частей (радиус "
                  "60), среднее движение %3° в день, средняя долгота %4° в полдень 1 тота 1 года Набонассара.")
            .arg(sexagesimal(kPtolemyApogee, 1), sexagesimal(kPtolemyEccentricity, 1),
                 sexagesimal(kPtolemyMeanMotion, 6), sexagesimal(kPtolemyEpochMeanLongitude, 1));
    }
    if (theory.fixedModel && calculation_) {
        const EccentricSunModel &model = *theory.fixedModel;
        // The year's length is not among the model's figures, which hold a mean motion, so it is
        // taken from the calculation that the model was made from.
        const double year = calculation_->values[std::size_t(OrbitField::YearDays)].value_or(0);
        const ClockTime at = TimeOnClock(eventAt_, DayStart::MidnightUT);
        const CalendarDate date = DateOfDayNumber(at.day, Calendar(eventInstant_.calendar->currentData().toInt()));
        const int seconds = std::min(int(std::lround(at.hours * 3600)), 24 * 3600 - 1);
        // The first arg() fills %1 to %9 at once and the second the one left, %10. The event's
        // date is written in the calendar chosen for it, which may not be the instant's.
        return tr("Текущий расчёт: апогей %1°, эксцентриситет %2 частей (радиус 60), год %3 дня; модель "
                  "закреплена событием «%4» в %5-%6-%7 %8 UT %9, JD %10.")
            .arg(InProse(DegreesText(model.apogee)), ShownText(model.eccentricity),
                 ShownText(year), InSentence(event_->currentText()),
                 InProse(Int32ToText(date.year)), QStringLiteral("%1").arg(date.month, 2, 10, QLatin1Char('0')),
                 QStringLiteral("%1").arg(date.day, 2, 10, QLatin1Char('0')),
                 QTime::fromMSecsSinceStartOfDay(seconds * 1000).toString(QStringLiteral("HH:mm:ss")),
                 eventInstant_.calendarInUse->text())
            .arg(InProse(ShownText(eventAt_.julianDay)));
    }
    return TheoryInFull(theory);
}

// Gathers what a file of the table in front should hold: the title, the lines that say for what
// instant and model it was made, and the table itself.
WorkedSolution SunWindow::tableSolution() const
{
    if (viewInFront() == longitudes_) {
        // Takes the table as it is on the screen, without computing it again, so that the file and
        // the window cannot differ.
        WorkedSolution solution{tr("Солнце на дату: долготы"), instantLines(), longitudeRows_->table()};
        solution.lines << modelLines() << modernLine_->text();
        return solution;
    }
    // The steps that the tab shows: none while no theory is checked.
    const std::optional<SolarTheory> theory = stepsTheory();
    // The file then has no table, only the instant and the line on the model, which tells why the
    // current calculation gave none if it was refused.
    if (!theory)
        return {tr("Солнце на дату: ход по Птолемею"), instantLines() << modelWhy_->text(), {}};
    try {
        // Worked again so that the solution carries the instant and the theory's line; places and
        // rounding are read from the same controls as in fillSteps(), so the steps are the ones
        // shown.
        return TheorySolution(instant_, *theory, instantLines().join(QStringLiteral("; ")), lineOf(*theory),
                              placesChoice_->currentData().toInt(), Rounding(roundingChoice_->checkedId()));
    } catch (const NumberError &) {
        return {tr("Солнце на дату: ход по Птолемею"), instantLines() << stepsFailure_->text(), {}};
    }
}

bool SunWindow::saveTableTo(const QString &path)
{
    return SaveWorkedSolutionOrSay(this, path, tableSolution());
}

// Offers a name made from the table and the instant, then saves if a path was chosen. The space
// becomes an underscore and the colons go, because Windows does not allow a colon in a file's
// name.
void SunWindow::chooseFileAndSaveTable()
{
    // The window's, the table's and the instant's, in UT in the calendar
    // shown: velkaris-sun-longitudes-132-09-25_1200.
    const QString instant = CalendarInstantText(instant_, Calendar(civil_.calendar->currentData().toInt()))
                                .replace(QLatin1Char(' '), QLatin1Char('_'))
                                .remove(QLatin1Char(':'));
    const QString name = (viewInFront() == longitudes_ ? QStringLiteral("velkaris-sun-longitudes-")
                                                       : QStringLiteral("velkaris-sun-steps-"))
        + instant;
    const QString path = ChooseHtmlOrPdfPath(this, tr("Сохранить таблицу"), name);
    if (!path.isEmpty())
        saveTableTo(path);
}

// Collects what restoreState() needs to bring back a window like this one. Combo boxes are kept as
// indices, the rounding as its button's id, and the opened theories whole, so that their files
// need not be read again.
SunWindowState SunWindow::state() const
{
    return {instant_,
            eventAt_,
            civil_.calendar->currentIndex(),
            era_->currentIndex(),
            eventInstant_.calendar->currentIndex(),
            event_->currentIndex(),
            placesChoice_->currentIndex(),
            roundingChoice_->checkedId(),
            tabs_->currentIndex(),
            opened_,
            checkedKeys(),
            stepsKey_};
}

// Takes the keys straight from the rows, not from checkedTheories(), so the current calculation is
// kept as checked even when its model was refused.
std::vector<std::string> SunWindow::checkedKeys() const
{
    std::vector<std::string> keys;
    for (int row = 0; row < theoryList_->count(); ++row) {
        if (theoryList_->item(row)->checkState() == Qt::Checked)
            keys.push_back(theoryList_->item(row)->data(Qt::UserRole).toString().toStdString());
    }
    return keys;
}

void SunWindow::restoreState(const SunWindowState &state)
{
    writing_ = true;
    instant_ = state.instant;
    eventAt_ = state.eventAt;
    civil_.calendar->setCurrentIndex(state.civilCalendar);
    era_->setCurrentIndex(state.era);
    eventInstant_.calendar->setCurrentIndex(state.eventCalendar);
    event_->setCurrentIndex(state.event);
    placesChoice_->setCurrentIndex(state.places);
    // button() gives null for an id that no button has; the choice then stays as it is.
    if (QAbstractButton *rule = roundingChoice_->button(state.rounding))
        rule->setChecked(true);
    tabs_->setCurrentIndex(state.tab);
    ShowCivil(eventInstant_, eventAt_);
    const auto checked = [&state](const std::string &key) {
        return std::find(state.checked.begin(), state.checked.end(), key) != state.checked.end();
    };
    // Rows for the opened theories must exist before the checks are set below. A key already in
    // the list is passed over, which keeps keys unique.
    for (const SolarTheory &theory : state.opened) {
        if (rowOf(theory.key))
            continue;
        opened_.push_back(theory);
        addTheoryRow(theory, false);
    }
    FitListHeight(theoryList_);
    for (int row = 0; row < theoryList_->count(); ++row) {
        QListWidgetItem *item = theoryList_->item(row);
        // The current calculation's row is left out, since it may be checked only when follow()
        // has found its figures usable.
        if (item != currentModel_)
            item->setCheckState(checked(item->data(Qt::UserRole).toString().toStdString()) ? Qt::Checked : Qt::Unchecked);
    }
    // After the checks, because theoryChecked() can move stepsKey_ to a row that it sees being
    // checked.
    stepsKey_ = state.stepsTheory;
    writing_ = false;
    // Left for the next follow(), which checks the row if its calculation allows it.
    wantCurrentModel_ = checked("model");
    // Writes the restored instant into all three forms and refills the results from the restored
    // checks.
    showInstant(nullptr);
}

// The button and Escape both call close() and so come through here. The signal goes out while the
// window is still whole, so a listener can read state() in it; after the close is accepted Qt
// deletes the window.
void SunWindow::closeEvent(QCloseEvent *event)
{
    emit closing();
    QWidget::closeEvent(event);
}

} // namespace velkaris
