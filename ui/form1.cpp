#include "ui/form1.h"

#include "core/numbertext.h"
#include "ui/controlbuilder.h"
#include "ui/diagram.h"
#include "ui/failuretrap.h"
#include "ui/form1controls.h"
#include "ui/form3.h"
#include "ui/programicon.h"
#include "ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velkaris"));
    setWindowIcon(ProgramIcon());

    const Twips twips = Twips::ForScreen(screen());
    resize(twips.size(kForm1Width, kForm1Height));
    controls_ = BuildControls(this, kForm1Controls, twips);

    auto *picture = static_cast<QLabel *>(control("Image1"));
    picture->setPixmap(EccentricDiagram(picture->size(), devicePixelRatioF()));

    Option11 = static_cast<QRadioButton *>(control("Option11"));
    Option12 = static_cast<QRadioButton *>(control("Option12"));
    Option11->setChecked(true);
    keepTabStopOnSelectedOption();
    setTabOrder();

    connectButton("Command18", &Form1::Command18_Click);
    connectButton("Command2", &Form1::Command2_Click);
    connectButton("Command3", &Form1::Command3_Click);
    connectButton("Command5", &Form1::Command5_Click);
    for (const SplitButton &split : kSplitButtons) {
        connect(static_cast<QPushButton *>(control(split.button)), &QPushButton::clicked, this,
                [this, field = split.field] { SplitButton_Click(field); });
    }

    textBox("Text2")->setAccessibleName(QStringLiteral("Десятичное значение"));

    Load();
    textBox("Text2")->setFocus();
}

void Form1::Load()
{
    LoadOrbitConstants(orbit_);
}

void Form1::Command18_Click()
{
    RunTrapped(this, [this] { CalculateOrbit(); });
}

void Form1::Command2_Click()
{
    close();
}

// "About": one help window at most; a second click brings it to the front
// as it is.
void Form1::Command3_Click()
{
    if (!helpWindow_)
        helpWindow_ = new Form3;
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

// "10->60": splits the value of the field beside the button.
void Form1::SplitButton_Click(const char *field)
{
    RunTrapped(this, [this, field] {
        ConverterValue = TextToDouble(textBox(field)->text());
        ShowSexagesimal();
    });
}

// "60->10": joins the six places as they stand in their fields.
void Form1::Command5_Click()
{
    RunTrapped(this, [this] {
        Places.Parts = TextToInt32(textBox("Text12")->text());
        Places.Minutes = TextToInt16(textBox("Text13")->text());
        Places.Seconds = TextToInt16(textBox("Text14")->text());
        Places.Thirds = TextToInt16(textBox("Text15")->text());
        Places.Fourths = TextToInt16(textBox("Text3")->text());
        Places.Fifths = TextToInt16(textBox("Text4")->text());
        JoinedValue = JoinSexagesimal(Places);
        write(textBox("Text2"), DoubleToText(JoinedValue));
    });
}

void Form1::ShowSexagesimal()
{
    SplitSexagesimal(ConverterValue, Places, [this](SexagesimalPlace place, const QString &text) {
        write(placeField(place), text);
    });
}

void Form1::CalculateOrbit()
{
    const SeasonMode mode = Option11->isChecked() ? SeasonMode::Days : SeasonMode::Angles;
    ReadOrbitInputs(mode, orbit_.param, [this](OrbitField field) { return fieldOf(field)->text(); });
    ComputeOrbit(mode, orbit_, [this](OrbitField field, double shown) {
        write(fieldOf(field), DoubleToText(shown));
    });
}

QLineEdit *Form1::textBox(const QString &name) const
{
    return static_cast<QLineEdit *>(control(name));
}

QLineEdit *Form1::fieldOf(OrbitField field) const
{
    switch (field) {
    case OrbitField::SpringDays: return textBox("Text5");
    case OrbitField::SummerDays: return textBox("Text6");
    case OrbitField::YearDays: return textBox("Text7");
    case OrbitField::SpringAngle: return textBox("Text8");
    case OrbitField::SummerAngle: return textBox("Text9");
    case OrbitField::AlfaPlus: return textBox("Text10");
    case OrbitField::AlfaMinus: return textBox("Text11");
    case OrbitField::SinAlfaPlus: return textBox("Text16");
    case OrbitField::SinAlfaMinus: return textBox("Text17");
    case OrbitField::TgAlfaA: return textBox("Text18");
    case OrbitField::AlfaA: return textBox("Text20");
    case OrbitField::Eks2: return textBox("Text21");
    case OrbitField::Eks: return textBox("Text1");
    }
    Q_UNREACHABLE();
}

QLineEdit *Form1::placeField(SexagesimalPlace place) const
{
    switch (place) {
    case SexagesimalPlace::Parts: return textBox("Text12");
    case SexagesimalPlace::Minutes: return textBox("Text13");
    case SexagesimalPlace::Seconds: return textBox("Text14");
    case SexagesimalPlace::Thirds: return textBox("Text15");
    case SexagesimalPlace::Fourths: return textBox("Text3");
    case SexagesimalPlace::Fifths: return textBox("Text4");
    }
    Q_UNREACHABLE();
}

void Form1::write(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setCursorPosition(0); // show the beginning of a long text, not its end
}

void Form1::connectButton(const char *name, void (Form1::*handler)())
{
    connect(static_cast<QPushButton *>(control(name)), &QPushButton::clicked, this, handler);
}

void Form1::setTabOrder()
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
            chain(control(name));
        }
    }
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

Form3 *Form1::helpWindow() const
{
    return helpWindow_;
}
