// What the plots over the years have in common (YearPlot), for the model
// across the epochs and the Sun's models alike: the picture without the
// cursor and the focus frame, a press that takes the focus and moves the
// cursor, the tooltip over the panels only, and the room that they ask for.

#include "tests/support/guitest.h"

#include "core/model/orbit/epochmodel.h"
#include "core/model/modern/equinoxes.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/sun/sundrift.h"
#include "ui/epochplot.h"
#include "ui/epochswindow.h"
#include "ui/programlook.h"
#include "ui/sunplot.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>
#include <QVBoxLayout>

using namespace velkaris;

namespace {

const std::vector<YearDrift> &PtolemysDrift()
{
    static const std::vector<YearDrift> drift = DriftByYear(PtolemySunModel(), kFirstDriftYear, kLastDriftYear);
    return drift;
}

// "epochs": the model across the epochs as its window draws it; "sun":
// Ptolemy's tables less the modern Sun; "sun before its series": the Sun's
// plot before it is handed one.
YearPlot *MakePlot(const QString &kind, QWidget *parent)
{
    if (kind == "epochs")
        return new EpochPlot(EpochSeriesOfTheModel(), parent);
    auto *sun = new SunPlot(parent);
    if (kind == "sun")
        sun->setSeries({{"Таблицы Птолемея", PtolemysDrift()}});
    return sun;
}

// Where the plot draws a year, in the panel of the years (the Eks2 panel of
// the epochs' plot) and within the range of its values.
QPointF AtYear(YearPlot *plot, int year)
{
    if (auto *epochs = qobject_cast<EpochPlot *>(plot))
        return epochs->eks2Point(year, 0.034);
    return static_cast<SunPlot *>(plot)->pointOf(year, -1);
}

// The year at the cursor, and the year of the cursor's stop nearest to x.
int CursorYear(YearPlot *plot)
{
    if (auto *epochs = qobject_cast<EpochPlot *>(plot))
        return kFirstSeasonsYear + kEpochPlotStep * epochs->cursorRow();
    return static_cast<SunPlot *>(plot)->cursorYear();
}

int YearAt(YearPlot *plot, double x)
{
    if (auto *epochs = qobject_cast<EpochPlot *>(plot))
        return kFirstSeasonsYear + kEpochPlotStep * epochs->rowAt(x);
    return static_cast<SunPlot *>(plot)->yearAt(x);
}

// A plot in a window of its own, under a line that can take the focus from
// it.
class PlotWindow : public QWidget
{
public:
    explicit PlotWindow(const QString &kind)
    {
        elsewhere = new QLineEdit(this);
        plot = MakePlot(kind, this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(elsewhere);
        layout->addWidget(plot, 1);
    }

    QLineEdit *elsewhere = nullptr;
    YearPlot *plot = nullptr;
};

void AddPlotRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("epochs") << "epochs";
    QTest::newRow("sun") << "sun";
}

} // namespace

class YearPlotTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pictureLeavesOutTheCursorAndTheFocusFrame_data();
    void pictureLeavesOutTheCursorAndTheFocusFrame();
    void aPressTakesTheFocusAndMovesTheCursor_data();
    void aPressTakesTheFocusAndMovesTheCursor();
    void toolTipTellsTheCursorOverThePanelsOnly_data();
    void toolTipTellsTheCursorOverThePanelsOnly();
    void asksForRoomInLinesOfItsFont_data();
    void asksForRoomInLinesOfItsFont();
};

void YearPlotTest::initTestCase()
{
    ApplyProgramLook();
}

void YearPlotTest::cleanup()
{
    QToolTip::hideText();
}

void YearPlotTest::pictureLeavesOutTheCursorAndTheFocusFrame_data()
{
    AddPlotRows();
}

void YearPlotTest::pictureLeavesOutTheCursorAndTheFocusFrame()
{
    QFETCH(QString, kind);
    PlotWindow window(kind);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    YearPlot *plot = window.plot;
    // From the keyboard, which the style frames (not a press of the pointer).
    window.elsewhere->setFocus();
    QTRY_VERIFY(window.elsewhere->hasFocus());
    QTest::keyClick(window.elsewhere, Qt::Key_Tab);
    QTRY_VERIFY(plot->hasFocus());
    const QImage picture = plot->picture().toImage();
    const QImage shown = plot->grab().toImage();
    QVERIFY(shown != picture);

    // On the screen the cursor moves; in the picture it is not drawn.
    QTest::keyClick(plot, Qt::Key_End);
    const QImage shownAtTheEnd = plot->grab().toImage();
    QVERIFY(shownAtTheEnd != shown);
    QCOMPARE(plot->picture().toImage(), picture);

    // Nor the frame of the focus, which the screen shows.
    QTest::keyClick(plot, Qt::Key_Backtab);
    QTRY_VERIFY(window.elsewhere->hasFocus());
    QVERIFY(plot->grab().toImage() != shownAtTheEnd);
    QCOMPARE(plot->picture().toImage(), picture);
}

void YearPlotTest::aPressTakesTheFocusAndMovesTheCursor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("year");
    QTest::newRow("epochs") << "epochs" << 1500;
    QTest::newRow("sun") << "sun" << 1000;
    QTest::newRow("sun, before the era") << "sun" << -500;
}

void YearPlotTest::aPressTakesTheFocusAndMovesTheCursor()
{
    QFETCH(QString, kind);
    QFETCH(int, year);
    PlotWindow window(kind);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.elsewhere->setFocus();
    QTRY_VERIFY(window.elsewhere->hasFocus());
    YearPlot *plot = window.plot;
    QVERIFY(CursorYear(plot) != year);

    const QPointF at = AtYear(plot, year);
    QMouseEvent press(QEvent::MouseButtonPress, at, plot->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(plot, &press);
    QVERIFY(plot->hasFocus());
    QCOMPARE(CursorYear(plot), year);
    QCOMPARE(plot->accessibleDescription(), plot->cursorText());
}

void YearPlotTest::toolTipTellsTheCursorOverThePanelsOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("overThePanel"); // or left of it, over the values' labels
    QTest::addColumn<bool>("tells");
    QTest::newRow("epochs, over a panel") << "epochs" << true << true;
    QTest::newRow("epochs, beside the panels") << "epochs" << false << false;
    QTest::newRow("sun, over the panel") << "sun" << true << true;
    QTest::newRow("sun, beside the panel") << "sun" << false << false;
    QTest::newRow("sun before its series, over the panel") << "sun before its series" << true << false;
}

void YearPlotTest::toolTipTellsTheCursorOverThePanelsOnly()
{
    QFETCH(QString, kind);
    QFETCH(bool, overThePanel);
    QFETCH(bool, tells);
    PlotWindow window(kind);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    YearPlot *plot = window.plot;
    const int before = CursorYear(plot);
    // A tooltip already up, which the plot replaces or hides.
    QToolTip::showText(plot->mapToGlobal(QPoint(0, 0)), "Подсказка", plot);
    QTRY_VERIFY(QToolTip::isVisible());

    const QPointF year = AtYear(plot, 1500); // away from the marks of the epochs
    const QPoint at = overThePanel ? year.toPoint() : QPoint(1, year.toPoint().y());
    QHelpEvent help(QEvent::ToolTip, at, plot->mapToGlobal(at));
    QApplication::sendEvent(plot, &help);
    QCOMPARE(help.isAccepted(), tells);
    if (tells) {
        QCOMPARE(CursorYear(plot), YearAt(plot, at.x()));
        QVERIFY(!plot->cursorText().isEmpty());
        QCOMPARE(QToolTip::text(), plot->cursorText());
        QVERIFY(QToolTip::isVisible());
    } else {
        QCOMPARE(CursorYear(plot), before);
        QTRY_VERIFY(!QToolTip::isVisible());
    }
}

void YearPlotTest::asksForRoomInLinesOfItsFont_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("leastLines");
    QTest::newRow("epochs: two panels") << "epochs" << 28 << 16;
    QTest::newRow("sun: one panel") << "sun" << 22 << 12;
}

// 90 average characters across and some lines high, or at the least half
// as wide and fewer lines, in whatever font the user has.
void YearPlotTest::asksForRoomInLinesOfItsFont()
{
    QFETCH(QString, kind);
    QFETCH(int, lines);
    QFETCH(int, leastLines);
    QWidget window;
    YearPlot *plot = MakePlot(kind, &window);
    for (const int points : {9, 16}) {
        QFont font = plot->font();
        font.setPointSize(points);
        plot->setFont(font);
        const QFontMetrics metrics(font);
        QCOMPARE(plot->sizeHint(), QSize(metrics.averageCharWidth() * 90, metrics.height() * lines));
        QCOMPARE(plot->minimumSizeHint(), QSize(metrics.averageCharWidth() * 45, metrics.height() * leastLines));
    }
}

VELKARIS_GUI_TEST_MAIN(YearPlotTest)
#include "tst_yearplot.moc"
