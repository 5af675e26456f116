#include "ui/form1.h"

#include "core/model/numbers/truncation.h"
#include "core/report/orbitsteps.h"
#include "core/text/fieldtext.h"
#include "core/text/notation.h"
#include "core/text/numbertext.h"
#include "core/text/orbitinputs.h"
#include "ui/controlbuilder.h"
#include "ui/diagram/diagram.h"
#include "ui/failuretrap.h"
#include "ui/form1controls.h"
#include "ui/form3.h"
#include "ui/onewindow.h"
#include "ui/plotaxis.h"
#include "ui/programicon.h"
#include "ui/programlook.h"
#include "ui/twips.h"
#include "ui/windowmenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace velkaris {

namespace {

// The field of each orbit value.
constexpr FieldRow<const char *> kOrbitFieldNames[] = {
    {OrbitField::SpringDays, "Text5"},    {OrbitField::SummerDays, "Text6"}, {OrbitField::YearDays, "Text7"},
    {OrbitField::SpringAngle, "Text8"},   {OrbitField::SummerAngle, "Text9"}, {OrbitField::AlfaPlus, "Text10"},
    {OrbitField::AlfaMinus, "Text11"},    {OrbitField::SinAlfaPlus, "Text16"}, {OrbitField::SinAlfaMinus, "Text17"},
    {OrbitField::TgAlfaA, "Text18"},      {OrbitField::AlfaA, "Text20"},     {OrbitField::Eks2, "Text21"},
    {OrbitField::Eks, "Text1"},
};
// The field of each sexagesimal place, from Parts to Fifths.
constexpr const char *kPlaceFieldNames[] = {"Text12", "Text13", "Text14", "Text15", "Text3", "Text4"};
static_assert(InFieldOrder(kOrbitFieldNames), "a field for every value, in the order of OrbitField");
static_assert(std::size(kPlaceFieldNames) == int(SexagesimalPlace::Fifths) + 1);

// How many data sets and years back "Вернуть прежние значения" reaches.
constexpr qsizetype kBeforeChoicesKept = 20;

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    buildControls();
    resolveControls();
    drawDiagram();
    setUpTabOrder();
    wireButtons();
    nameControlsForScreenReaders();
    addNotationCopies();
    addWindowMenu();
    Text2->setFocus();
}

// The window and its controls at their designed places, in the designed
// font, scaled for the screen.
void Form1::buildControls()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Velkaris"));
    setWindowIcon(ProgramIcon());
    setFont(DesignedFont()); // before the controls, which are placed for it

    const Twips twips = Twips::ForScreen(screen());
    resize(twips.size(kForm1Width, kForm1Height));
    controls_ = BuildControls(this, kForm1Controls, twips);
}

void Form1::resolveControls()
{
    for (std::size_t i = 0; i < orbitFields_.size(); ++i)
        orbitFields_[i] = FindControl<QLineEdit>(controls_, kOrbitFieldNames[i].value);
    for (std::size_t i = 0; i < placeFields_.size(); ++i)
        placeFields_[i] = FindControl<QLineEdit>(controls_, kPlaceFieldNames[i]);
    Text2 = FindControl<QLineEdit>(controls_, "Text2");
    Option11 = FindControl<QRadioButton>(controls_, "Option11");
    Option12 = FindControl<QRadioButton>(controls_, "Option12");
    Image1 = FindControl<QLabel>(controls_, "Image1");
}

void Form1::drawDiagram()
{
    Image1->setPixmap(EccentricDiagram(Image1->size(), devicePixelRatioF()));
}

// "дни" selected, the two options one Tab stop, and Tab in the designed order.
void Form1::setUpTabOrder()
{
    Option11->setChecked(true);
    keepTabStopOnSelectedOption();
    chainTabOrder();
}

void Form1::wireButtons()
{
    connectButton("Command18", &Form1::Command18_Click);
    connectButton("Command2", &Form1::Command2_Click);
    connectButton("Command3", &Form1::Command3_Click);
    connectButton("Command5", &Form1::Command5_Click);
    for (const SplitButton &split : kSplitButtons) {
        QLineEdit *field = FindControl<QLineEdit>(controls_, split.field);
        connect(FindControl<QPushButton>(controls_, split.button), &QPushButton::clicked, this,
                [this, field] { SplitButton_Click(field); });
    }
}

// The fields are named after their captions when they are built; here the
// fields of the calculation by the full names of their quantities (the
// captions are as short as their boxes: "Alfa+ = 1C ="), the decimal value,
// the buttons that say too little by their texts, and the diagram.
void Form1::nameControlsForScreenReaders()
{
    for (std::size_t i = 0; i < orbitFields_.size(); ++i)
        orbitFields_[i]->setAccessibleName(OrbitStepName(OrbitField(i)));
    Text2->setAccessibleName(tr("Десятичное значение"));
    for (const SplitButton &split : kSplitButtons) {
        const QLineEdit *field = FindControl<QLineEdit>(controls_, split.field);
        auto *button = FindControl<QPushButton>(controls_, split.button);
        // Twelve buttons read "10->60": a screen reader tells them apart by
        // the field that each splits.
        button->setAccessibleName(button->text() + QStringLiteral(": ") + field->accessibleName());
        button->setAccessibleDescription(
            tr("Разложить значение поля «%1» на шесть шестидесятеричных разрядов")
                .arg(field->accessibleName()));
    }
    FindControl<QPushButton>(controls_, "Command5")
        ->setAccessibleDescription(tr("Собрать шесть шестидесятеричных разрядов в поле «%1»")
                                       .arg(Text2->accessibleName()));
    Image1->setAccessibleName(tr("Схема простого эксцентра"));
    Image1->setAccessibleDescription(
        tr("Эклиптика с Землёй T в центре и эксцентр Солнца с центром O; точки 1, 2, 3 и 4 — весеннее "
           "равноденствие, летнее солнцестояние, осеннее равноденствие и зимнее солнцестояние; линия апсид "
           "через апогей A и перигей D; прямоугольный треугольник TOE с катетами O-E и T-E."));
}

void Form1::addNotationCopies()
{
    for (QLineEdit *field : findChildren<QLineEdit *>())
        addNotationCopy(field);
}

// The window's own menu, with what it needs of the window: the last
// calculation, its values' table, filling the days, "About" and closing.
void Form1::addWindowMenu()
{
    windowMenu_ = new WindowMenu(this, {
        .lastCalculation = [this]() -> const std::optional<CalculationRecord> & { return last_; },
        .valuesAsTable = [this] { return valuesAsTable(); },
        .fillDaysAndCalculate = [this](const OrbitInputs &days, std::optional<int> seasonsYear) {
            fillDaysAndCalculate(days, seasonsYear);
        },
        .restoreBeforeChoice = [this] { restoreBeforeChoice(); },
        .showHelp = [this] { Command3_Click(); },
        .quit = [this] { Command2_Click(); },
    });
    // A season typed over is no longer the modern one of the year shown.
    for (SeasonMode mode : {SeasonMode::Days, SeasonMode::Angles}) {
        for (OrbitField field : InputFields(mode))
            connect(fieldOf(field), &QLineEdit::textEdited, this, [this] { showSeasonsYear(std::nullopt); });
    }
}

void Form1::Command18_Click()
{
    RunTrapped(this, [this] { runOrbitCalculation(); });
}

void Form1::Command2_Click()
{
    close();
}

// "About": one help window at most; a second click brings it to the front
// as it is.
void Form1::Command3_Click()
{
    ShowTheOne(helpWindow_, [] { return new Form3; });
}

// "10->60": splits the value of the field beside the button; a field in
// the historians' notation shows the places written there.
void Form1::SplitButton_Click(QLineEdit *field)
{
    RunTrapped(this, [this, field] { ShowSexagesimal(field->text()); });
}

// "60->10": joins the six places as they stand in their fields.
void Form1::Command5_Click()
{
    using P = SexagesimalPlace;
    RunTrapped(this, [this] {
        Places.Parts = TextToInt32(placeField(P::Parts)->text());
        Places.Minutes = TextToInt16(placeField(P::Minutes)->text());
        Places.Seconds = TextToInt16(placeField(P::Seconds)->text());
        Places.Thirds = TextToInt16(placeField(P::Thirds)->text());
        Places.Fourths = TextToInt16(placeField(P::Fourths)->text());
        Places.Fifths = TextToInt16(placeField(P::Fifths)->text());
        JoinedValue = JoinSexagesimal(Places);
        write(Text2, DoubleToText(JoinedValue));
    });
}

// Reads the text into ConverterValue, splits it and shows each place as it
// is computed.
void Form1::ShowSexagesimal(const QString &text)
{
    SplitSexagesimalText(text, ConverterValue, Places, [this](SexagesimalPlace place, const QString &shown) {
        write(placeField(place), shown);
    });
}

void Form1::runOrbitCalculation()
{
    CalculationRecord &calculation = last_.emplace();
    calculation.mode = Option11->isChecked() ? SeasonMode::Days : SeasonMode::Angles;
    // Whatever happens, what this calculation read and computed is what a
    // copy holds now, and nothing of an earlier one.
    try {
        readAndCompute(calculation);
    } catch (...) {
        calculationDone();
        throw;
    }
    calculationDone();
}

void Form1::readAndCompute(CalculationRecord &calculation)
{
    const std::array<OrbitField, 3> inputs = InputFields(calculation.mode);
    const auto keepInputs = [&](int count) {
        for (int i = 0; i < count; ++i)
            calculation.values[std::size_t(inputs[std::size_t(i)])] = InputSlot(calculation.mode, orbit_.param, i);
    };
    try {
        ReadOrbitInputs(calculation.mode, orbit_.param, [this](OrbitField field) { return fieldOf(field)->text(); });
    } catch (const OrbitInputError &failure) {
        keepInputs(failure.input);
        throw;
    }
    keepInputs(3);
    ComputeOrbit(calculation.mode, orbit_, [this, &calculation](OrbitField field, double shown) {
        write(fieldOf(field), DoubleToText(shown));
        calculation.values[std::size_t(field)] = shown;
    });
}

void Form1::calculationDone()
{
    windowMenu_->calculationDone();
    emit calculated();
}

void Form1::write(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setCursorPosition(0); // show the beginning of a long text, not its end
}

void Form1::connectButton(const char *name, void (Form1::*handler)())
{
    connect(FindControl<QPushButton>(controls_, name), &QPushButton::clicked, this, handler);
}

void Form1::chainTabOrder()
{
    QWidget *previous = nullptr;
    const auto chain = [&previous](QWidget *next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (const char *name : kForm1TabOrder) {
        if (QStringLiteral("Option") == QLatin1String(name)) {
            chain(Option11);
            chain(Option12);
        } else {
            chain(FindControl<QWidget>(controls_, name));
        }
    }
}
// The field's own menu, and one item more: its value in the historians'
// notation, as velkaris-calc --notation writes it.
void Form1::addNotationCopy(QLineEdit *field)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, [field](const QPoint &at) {
        QMenu *menu = field->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setObjectName(QStringLiteral("FieldMenu"));
        menu->addSeparator();
        const QString notation = SexagesimalNotationOfText(field->text());
        QAction *copy = menu->addAction(tr("Копировать в шестидесятеричной записи"), menu,
                                        [notation] { QGuiApplication::clipboard()->setText(notation); });
        copy->setObjectName(QStringLiteral("CopyNotation"));
        copy->setEnabled(!notation.isEmpty());
        menu->popup(field->mapToGlobal(at));
    });
}

QString Form1::valuesAsTable() const
{
    if (!last_)
        return {};
    QString table = tr("Величина") + QLatin1Char('\t') + tr("Значение") + QLatin1Char('\t')
        + tr("Шестидесятеричная запись") + QLatin1Char('\n');
    for (std::size_t i = 0; i < orbitFields_.size(); ++i) {
        const std::optional<double> &value = last_->values[i];
        if (!value)
            continue;
        table += orbitFields_[i]->accessibleName() + QLatin1Char('\t') + DoubleToText(*value) + QLatin1Char('\t')
            + SexagesimalNotation(*value) + QLatin1Char('\n');
    }
    return table;
}

// The window's own menu: a right click on the window, or the menu key or
// Shift+F10 on a button.
void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    windowMenu_->popup(event->globalPos());
}

// Writes the seasons and the year into the fields of days mode, each as the
// locale writes it, selects "дни" and calculates as Command18 does.
void Form1::fillDaysAndCalculate(const OrbitInputs &days, std::optional<int> seasonsYear)
{
    FieldsBefore before{.texts = {}, .days = Option11->isChecked(), .calculation = last_, .seasonsYear = seasonsYear_};
    for (std::size_t i = 0; i < orbitFields_.size(); ++i)
        before.texts[i] = orbitFields_[i]->text();
    beforeChoices_.append(std::move(before));
    if (beforeChoices_.size() > kBeforeChoicesKept)
        beforeChoices_.removeFirst();
    windowMenu_->setCanRestore(true);

    const std::array<OrbitField, 3> fields = InputFields(SeasonMode::Days);
    for (std::size_t i = 0; i < fields.size(); ++i)
        write(fieldOf(fields[i]), DoubleToText(days.values[i]));
    Option11->setChecked(true);
    showSeasonsYear(seasonsYear);
    Command18_Click();
}

void Form1::showSeasonsYear(std::optional<int> year)
{
    seasonsYear_ = year;
    setWindowTitle(year ? tr("Velkaris — времена года %1 года").arg(InProse(Int32ToText(*year))) : tr("Velkaris"));
}

// "Вернуть прежние значения": the fields of the orbit, the mode and the
// calculation that they showed come back as they were before the last data
// set or year, each choice further back at each use; nothing is calculated
// again. The copy of all values and the steps follow the calculation
// brought back.
void Form1::restoreBeforeChoice()
{
    if (beforeChoices_.isEmpty())
        return;
    const FieldsBefore before = beforeChoices_.takeLast();
    for (std::size_t i = 0; i < orbitFields_.size(); ++i)
        write(orbitFields_[i], before.texts[i]);
    (before.days ? Option11 : Option12)->setChecked(true);
    showSeasonsYear(before.seasonsYear);
    last_ = before.calculation;
    windowMenu_->setCanRestore(!beforeChoices_.isEmpty());
    windowMenu_->calculationDone();
}

void Form1::keepTabStopOnSelectedOption()
{
    // The two options are one Tab stop, at the selected one. Qt would always
    // stop at the first of them, so the other one takes no focus from Tab;
    // the arrow keys still move between them.
    const auto update = [this] {
        Option11->setFocusPolicy(Option11->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        Option12->setFocusPolicy(Option12->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(Option11, &QRadioButton::toggled, this, update);
    update();
}

} // namespace velkaris
