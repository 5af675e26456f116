/*
 * Checks the eccentric diagram and the program icon by looking at their pixels. Expected places
 * are given in the picture's own 218 by 208 coordinates; DarkestNear turns them into device
 * pixels, so the same points serve at single and double scale. Dark means that a line or letter
 * was drawn there, light that the ground was left alone. Further tests compare whole images: the
 * drawing against the stored renderings and against what the form shows, before and after it is
 * used.
 */
#include "guitest.h"

#include "ui/diagram.h"
#include "ui/form1.h"
#include "ui/programicon.h"
#include "ui/programlook.h"

#include <QLabel>
#include <QLocale>

namespace {

// The darkest pixel within `reachInPixels` of (x, y), at the image's scale.
int DarkestNear(const QImage &image, QPointF at, qreal scale, qreal reachInPixels = 1)
{
    // Starts at white, and pixels outside the image are passed over. A point wholly outside
    // therefore counts as white: it fails a test for a line but passes one for empty ground, so
    // points for the latter must lie inside.
    int darkest = 255;
    const int cx = qRound(at.x() * scale), cy = qRound(at.y() * scale);
    // The search covers a square, not a disc: 3 by 3 pixels with the default reach at scale 1, 5
    // by 5 at scale 2. A reach of 0 looks at one pixel.
    const int reach = qCeil(reachInPixels * scale);
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (image.valid(x, y))
                darkest = qMin(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// Angles run counterclockwise from the right. The sine is subtracted because y grows downwards in
// an image: 90 degrees from (102, 116) is (102, 43). Both circles have the radius 73.
QPointF OnCircle(QPointF centre, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(73 * qCos(a), -73 * qSin(a));
}

const QPointF kT(102, 116), kO(131, 88);

} // namespace

class DiagramTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramLook(); }
    void drawsTheFigure_data();
    void drawsTheFigure();
    void drawsHollowRings();
    void leavesTheGroundWhite();
    void isShownUnscaledInImage1();
    void shippedPicturesAreTheDrawnOnes();
    void staysTheSameAfterACalculation();
    void iconHasBothSizesInThe16Colours();
};

void DiagramTest::drawsTheFigure_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("at");
    // The points 1 to 4 lie where the circle about O passes level with T or straight above or
    // below it: for 1, x is 131 + sqrt(73² - 28²), about 198. A and D are the ends of that
    // circle's diameter at 45 degrees.
    const std::pair<const char *, QPointF> points[] = {
        {"T", kT}, {"O", kO}, {"1", {198, 116}}, {"2", {102, 21}}, {"3", {64, 116}},
        {"4", {102, 155}}, {"A", {183, 37}}, {"D", {79, 140}}, {"C", {204, 88}},
        {"E", {131, 116}}, {"K", {198, 88}}, {"N", {131, 21}},
        {"ecliptic at 225°", OnCircle(kT, 225)}, {"ecliptic at 300°", OnCircle(kT, 300)},
        {"eccenter at 135°", OnCircle(kO, 135)}, {"eccenter at 330°", OnCircle(kO, 330)},
    };
    for (qreal scale : {1.0, 2.0})
        for (const auto &[name, at] : points)
            QTest::addRow("%s at %gx", name, scale) << scale << at;
}

void DiagramTest::drawsTheFigure()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, at);
    const QPixmap pixmap = RenderEccentricDiagram(QSize(218, 208), scale);
    QCOMPARE(pixmap.size(), QSize(218, 208) * scale);
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    const QImage image = pixmap.toImage();
    // The bound of 100 leaves room for lines softened by antialiasing, while bare white ground, at
    // 255, stays far above it.
    QVERIFY2(DarkestNear(image, at, scale) < 100, qPrintable(QString::number(DarkestNear(image, at, scale))));
}

void DiagramTest::drawsHollowRings()
{
    for (qreal scale : {1.0, 2.0}) {
        const QImage image = RenderEccentricDiagram(QSize(218, 208), scale).toImage();
        // The rings at 0°, 90° and 270°: white inside, black around. The
        // lines through them cross the middle, so look off the lines.
        for (QPointF ring : {QPointF(175, 116), QPointF(102, 43), QPointF(102, 189)}) {
            QVERIFY(DarkestNear(image, ring + QPointF(-2.5, -2.5), scale, 1) < 100);
            // A reach of 0 is needed: a wider search would touch the ring or a line through it and
            // find black.
            QVERIFY(DarkestNear(image, ring + QPointF(1, -1), scale, 0) > 200);
        }
    }
}

void DiagramTest::leavesTheGroundWhite()
{
    const QImage image = RenderEccentricDiagram(QSize(218, 208), 1).toImage();
    // Between the circles' centres and their lines, and in the corners.
    for (QPointF empty : {QPointF(3, 3), QPointF(214, 204), QPointF(175, 70), QPointF(85, 75),
                          QPointF(150, 140)})
        QVERIFY2(DarkestNear(image, empty, 1) > 240, qPrintable(QString("%1,%2").arg(empty.x()).arg(empty.y())));
}

void DiagramTest::isShownUnscaledInImage1()
{
    OpenedWindow<Form1> form;
    form->show();
    // The cast is unchecked, so the control named Image1 has to be a QLabel.
    auto *picture = static_cast<QLabel *>(Control(form, "Image1"));
    QCOMPARE(picture->geometry(), QRect(424, 0, 218, 208));
    QCOMPARE(picture->frameShape(), QFrame::NoFrame);
    QVERIFY(!picture->hasScaledContents());
    const QPixmap shown = picture->pixmap();
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(218, 208));
    // Images of different formats never compare equal, so both are brought to RGB32, which also
    // leaves alpha out. The grab has the screen's pixel ratio, so this comparison with scale 1
    // expects a ratio of 1.
    QCOMPARE(picture->grab().toImage().convertToFormat(QImage::Format_RGB32),
             RenderEccentricDiagram(QSize(218, 208), 1).toImage().convertToFormat(QImage::Format_RGB32));
}

void DiagramTest::shippedPicturesAreTheDrawnOnes()
{
    for (qreal scale : {1.0, 2.0}) {
        // The build's renderings must be there and used, not drawn anew.
        const QPixmap shipped = ShippedEccentricDiagram(scale);
        QVERIFY2(!shipped.isNull(), qPrintable(QString("no shipped picture at %1x").arg(scale)));
        QCOMPARE(shipped.devicePixelRatio(), scale);
        // Starts with the opposite of the expected answer, so a call that leaves the flag
        // untouched is noticed. The 1.5 case below does the same with true.
        bool fromShipped = false;
        EccentricDiagram(QSize(218, 208), scale, &fromShipped);
        QVERIFY(fromShipped);
        // And they are what the SVG draws today, not a stale rendering.
        QCOMPARE(shipped.toImage().convertToFormat(QImage::Format_RGB32),
                 RenderEccentricDiagram(QSize(218, 208), scale).toImage().convertToFormat(QImage::Format_RGB32));
    }
    // Another ratio is drawn for it.
    QVERIFY(ShippedEccentricDiagram(1.5).isNull());
    bool fromShipped = true;
    // The size is in device pixels: 218 * 1.5 = 327 and 208 * 1.5 = 312.
    QCOMPARE(EccentricDiagram(QSize(218, 208), 1.5, &fromShipped).size(), QSize(327, 312));
    QVERIFY(!fromShipped);
}

void DiagramTest::staysTheSameAfterACalculation()
{
    QLocale::setDefault(QLocale("ru_RU"));
    OpenedWindow<Form1> form;
    form->show();
    QWidget *picture = Control(form, "Image1");
    const QImage before = picture->grab().toImage();
    Click(form, "Command18");
    // A click on the picture itself is part of the check, as it must not react either.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 100));
    SetText(form, "Text2", "93,14");
    Click(form, "Command1");
    QCOMPARE(picture->grab().toImage(), before);
    // This class has no cleanup slot, so the test puts the C locale back itself.
    QLocale::setDefault(QLocale::c());
}

void DiagramTest::iconHasBothSizesInThe16Colours()
{
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    // The standard 16 colours of the palette.
    const QList<QRgb> palette = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int side : {16, 32}) {
        const QImage image = icon.pixmap(side, side).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                QVERIFY(palette.contains(image.pixel(x, y) & 0xFFFFFF));
        // Raised: black outline, white upper-left edge, dark grey lower-right
        // edge, light grey face, and a black-outlined plus in the middle.
        QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, QRgb(0x000000));
        QCOMPARE(image.pixel(side / 2, 1) & 0xFFFFFF, QRgb(0xFFFFFF));
        QCOMPARE(image.pixel(side / 2, side - 2) & 0xFFFFFF, QRgb(0x808080));
        QCOMPARE(image.pixel(2, side / 4) & 0xFFFFFF, QRgb(0xC0C0C0));
        QCOMPARE(image.pixel(side / 2, side / 2) & 0xFFFFFF, QRgb(0xC0C0C0));
    }
    OpenedWindow<Form1> form;
    // QIcon has no equality operator, so the sizes on offer stand in for it.
    QCOMPARE(form->windowIcon().availableSizes(), icon.availableSizes());
}

VELKARIS_GUI_TEST_MAIN(DiagramTest)
#include "tst_diagram.moc"
