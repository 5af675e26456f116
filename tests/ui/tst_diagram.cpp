#include "tests/support/controlnames.h"
#include "tests/support/guitest.h"

#include "i18n/interfacelanguage.h"
#include "ui/diagram/diagram.h"
#include "ui/form1.h"
#include "ui/programicon.h"
#include "ui/programlook.h"

#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <utility>

using namespace velkaris;

namespace {

// The darkest pixel within `reachInPixels` of (x, y), at the image's scale.
int DarkestNear(const QImage &image, QPointF at, qreal scale, qreal reachInPixels = 1)
{
    // Pixels outside the image are skipped, so a place wholly outside gives 255: a test for ink
    // fails there, but a test for white ground would pass. Points for the latter must lie inside
    // the image.
    int darkest = 255;
    const int cx = qRound(at.x() * scale), cy = qRound(at.y() * scale);
    // The reach grows with the scale: 1 reads 3 by 3 pixels at scale 1 and 5 by 5 at scale 2,
    // while 0 reads a single pixel at both.
    const int reach = qCeil(reachInPixels * scale);
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (image.valid(x, y))
                darkest = qMin(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The point of a circle of radius 73 at an angle counted counterclockwise from the right. The sine
// is subtracted because y grows downwards: 225° about (102, 116) gives about (50.4, 167.6), at the
// lower left.
QPointF OnCircle(QPointF centre, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(73 * qCos(a), -73 * qSin(a));
}

// The centres of the ecliptic and of the eccenter, in the units of the 218 by 208 drawing.
const QPointF kT(102, 116), kO(131, 88);

// Where the drawings of the two languages letter differently: the words
// along the eccenter's upper right arc and along the ecliptic's lower left
// arc, each in a band of the circle's inside, and the point b.
bool IsLettering(QPointF at)
{
    // Tells whether the point lies from 54 to 72 units from the centre, just inside the circle's
    // line at 73, and between the two angles. The band must not pass through 0°, since the angles
    // are compared as plain numbers.
    const auto inBand = [at](QPointF centre, qreal fromDegrees, qreal toDegrees) {
        const QPointF d = at - centre;
        const qreal radius = std::hypot(d.x(), d.y());
        qreal degrees = qRadiansToDegrees(std::atan2(-d.y(), d.x()));
        // atan2 gives angles from -180 to 180, but the bands are written from 0 to 360. The point
        // (62, 161) seen from kT comes out at about -131.6 and becomes 228.4, which falls in the
        // band from 185 to 258.
        if (degrees < 0)
            degrees += 360;
        return radius >= 54 && radius <= 72 && degrees >= fromDegrees && degrees <= toDegrees;
    };
    return inBand(kO, 0, 92) || inBand(kT, 185, 258) || QRectF(125, 162, 14, 14).contains(at);
}

// The colours of the icon's drawings in assets/.
enum class IconColour { Clear, Ground, Ecliptic, Eccenter, Sun, Earth };

// The colour of the drawings nearest to a pixel: a softened edge takes the
// colour that covers most of it.
IconColour NearestIconColour(QRgb pixel)
{
    // Transparency is decided first: the colour of a pixel less than half opaque says nothing
    // about the drawing.
    if (qAlpha(pixel) < 128)
        return IconColour::Clear;
    // Three shades count as the one ground, so a test need not know which of them lies at its
    // point.
    const std::pair<IconColour, QColor> colours[] = {
        {IconColour::Ground, QColor(0x27406b)}, {IconColour::Ground, QColor(0x1e3056)},
        {IconColour::Ground, QColor(0x15223d)}, {IconColour::Ecliptic, QColor(0x9dbbe3)},
        {IconColour::Eccenter, QColor(0xf2a900)}, {IconColour::Sun, QColor(0xffe066)},
        {IconColour::Earth, QColor(0x48a9e6)},
    };
    // The squared distance orders the colours as the distance itself would, and at most 3 * 255 *
    // 255 it fits an int.
    const auto distance = [pixel](const QColor &colour) {
        const int r = qRed(pixel) - colour.red(), g = qGreen(pixel) - colour.green(),
                  b = qBlue(pixel) - colour.blue();
        return r * r + g * g + b * b;
    };
    auto nearest = std::min_element(std::begin(colours), std::end(colours), [&](const auto &a, const auto &b) {
        return distance(a.second) < distance(b.second);
    });
    return nearest->first;
}

// Where a drawing of the icon puts the model, in its own units: the Earth,
// the centre of the eccenter, the radius of both circles, the Sun.
struct IconDesign {
    // The side of the square the drawing is laid out in. A point times side / units gives its
    // place in an image of that side.
    qreal units;
    QPointF earth, centre;
    qreal radius;
    QPointF sun;
};

// velkaris-16.xpm, in the middles of its pixels; velkaris-32.svg;
// velkaris.svg, for 48 pixels and more.
const IconDesign kIcon16{16, {7, 9}, {9, 7}, 4.5, {13, 3}};
// The Sun stands on the eccenter on the line from the Earth through the centre, here up and right
// at 45°: 10 * 0.707 from (17, 15) is about (24, 8).
const IconDesign kIcon32{32, {14.5, 17.5}, {17, 15}, 10, {24, 8}};
// One design serves four sizes. At 48 pixels the factor is 48 / 256 = 0.1875, which puts the Earth
// at (22.1, 25.9), in pixel (22, 25).
const IconDesign kIconFull{256, {118, 138}, {138, 118}, 80, {194.6, 61.4}};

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
    void windowIconHasBothSmallSizes();
    void iconDrawsTheEccentricModel_data();
    void iconDrawsTheEccentricModel();
    void eachLanguageLettersOnlyOtherwise_data();
    void eachLanguageLettersOnlyOtherwise();
    void eachLanguagesShippedPicturesAreTheDrawnOnes_data();
    void eachLanguagesShippedPicturesAreTheDrawnOnes();
    void windowShowsTheDrawingOfItsLanguage_data();
    void windowShowsTheDrawingOfItsLanguage();
};

// Sixteen points at two scales make 32 rows. The scale is part of a row's name, as in "T at 2x",
// which keeps the names distinct.
void DiagramTest::drawsTheFigure_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("at");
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
    // A pixmap's size counts device pixels: 436 by 416 at scale 2. The ratio checked next is what
    // makes it still take up 218 by 208 on the screen.
    QCOMPARE(pixmap.size(), QSize(218, 208) * scale);
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    const QImage image = pixmap.toImage();
    // Below 100 rather than black, within one unit of the point, so that a thin or softened stroke
    // still counts. The second call only puts the value found into the message.
    QVERIFY2(DarkestNear(image, at, scale) < 100, qPrintable(QString::number(DarkestNear(image, at, scale))));
}

void DiagramTest::drawsHollowRings()
{
    for (qreal scale : {1.0, 2.0}) {
        const QImage image = RenderEccentricDiagram(QSize(218, 208), scale).toImage();
        // The rings at 0°, 90° and 270°: white inside, black around. The
        // lines through them cross the middle, so look off the lines.
        for (QPointF ring : {QPointF(175, 116), QPointF(102, 43), QPointF(102, 189)}) {
            // The offset is about 3.5 units from the ring's middle along the diagonal, where its
            // outline is looked for away from the horizontal and vertical lines.
            QVERIFY(DarkestNear(image, ring + QPointF(-2.5, -2.5), scale, 1) < 100);
            // A reach of 0 matters here: a reach of 1 would take in the middle, where the lines
            // cross, and find them instead of the white.
            QVERIFY(DarkestNear(image, ring + QPointF(1, -1), scale, 0) > 200);
        }
    }
}

void DiagramTest::leavesTheGroundWhite()
{
    // The darkest of the 3 by 3 pixels must be nearly white, so a single stray dark pixel near one
    // of these points fails the test.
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
    // The cast is unchecked: Image1 must be a QLabel.
    auto *picture = static_cast<QLabel *>(Control(form, "Image1"));
    QCOMPARE(picture->geometry(), QRect(424, 0, 218, 208));
    QCOMPARE(picture->frameShape(), QFrame::NoFrame);
    QVERIFY(!picture->hasScaledContents());
    const QPixmap shown = picture->pixmap();
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(218, 208));
    // The label as painted must equal the drawing, which a frame, an offset or scaling would
    // spoil. Both sides are brought to one format because images of different formats compare
    // unequal. The drawing is made at scale 1, so the grab must come from a screen of ratio 1.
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
        // Starts as the opposite of what is expected, so the check proves that the call set it.
        // The picture returned is not needed, only the flag.
        bool fromShipped = false;
        EccentricDiagram(QSize(218, 208), scale, &fromShipped);
        QVERIFY(fromShipped);
        // And they are what the SVG draws today, not a stale rendering.
        QCOMPARE(shipped.toImage().convertToFormat(QImage::Format_RGB32),
                 RenderEccentricDiagram(QSize(218, 208), scale).toImage().convertToFormat(QImage::Format_RGB32));
    }
    // Another ratio is drawn for it.
    QVERIFY(ShippedEccentricDiagram(1.5).isNull());
    // Starts true this time, since the call must clear it. The size is in device pixels: 218 * 1.5
    // = 327 and 208 * 1.5 = 312.
    bool fromShipped = true;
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
    Click(form, kCalculateButton);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 100));
    SetText(form, kConverterField, "93,14");
    Click(form, "Command1");
    QCOMPARE(picture->grab().toImage(), before);
    QLocale::setDefault(QLocale::c());
}

void DiagramTest::windowIconHasBothSmallSizes()
{
    const QIcon icon = ProgramIcon();
    for (int side : {16, 32}) {
        // Both checks are needed: an icon holding only 32 pixels would still give a pixmap of 16
        // by scaling down, and the list of sizes shows that 16 is there in its own right.
        QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        QCOMPARE(icon.pixmap(side, side).size(), QSize(side, side));
    }
    OpenedWindow<Form1> form;
    QCOMPARE(form->windowIcon().availableSizes(), icon.availableSizes());
}

void DiagramTest::iconDrawsTheEccentricModel_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("side");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<IconColour>("colour");
    // The window's icon at 16 and 32 pixels, the icon theme's renderings
    // from 48 on.
    const QIcon icon = ProgramIcon();
    const std::pair<int, IconDesign> sizes[] = {{16, kIcon16}, {32, kIcon32}, {48, kIconFull},
                                                {64, kIconFull}, {128, kIconFull}, {256, kIconFull}};
    for (const auto &[side, design] : sizes) {
        // Small sizes come from the icon the program uses, the larger from files of the build. The
        // one argument fills both places of %1, as in 48x48. A missing file gives a null image,
        // which fails the size check of its own rows.
        const QImage image = side <= 32
            ? icon.pixmap(side, side).toImage()
            : QImage(QStringLiteral(VELKARIS_RENDERED_DIR "/icons/%1x%1/velkaris.png").arg(side));
        const qreal r = design.radius;
        // Both circles at their left and bottom, where they lie apart, and
        // the eccenter at its right; the ground off the circles, below and
        // right; the corner of the rounded tile.
        const std::pair<const char *, std::pair<QPointF, IconColour>> points[] = {
            {"ecliptic, left", {design.earth + QPointF(-r, 0), IconColour::Ecliptic}},
            {"ecliptic, bottom", {design.earth + QPointF(0, r), IconColour::Ecliptic}},
            {"eccenter, left", {design.centre + QPointF(-r, 0), IconColour::Eccenter}},
            {"eccenter, bottom", {design.centre + QPointF(0, r), IconColour::Eccenter}},
            {"eccenter, right", {design.centre + QPointF(r, 0), IconColour::Eccenter}},
            {"Earth", {design.earth, IconColour::Earth}},
            {"Sun at the apogee", {design.sun, IconColour::Sun}},
            {"ground", {QPointF(0.85, 0.85) * design.units, IconColour::Ground}},
            {"corner", {QPointF(0, 0), IconColour::Clear}},
        };
        // The division is in floating point because units is a qreal. For the Sun at 48 pixels,
        // (194.6, 61.4) * 0.1875 is about (36.5, 11.5).
        for (const auto &[name, point] : points)
            QTest::addRow("%d px, %s", side, name) << image << side << point.first * (side / design.units)
                                                   << point.second;
    }
}

void DiagramTest::iconDrawsTheEccentricModel()
{
    QFETCH(QImage, image);
    QFETCH(int, side);
    QFETCH(QPointF, at);
    QFETCH(IconColour, colour);
    // Comes before the pixel is read, so an image that is missing or too small fails here and is
    // not read outside its bounds.
    QCOMPARE(image.size(), QSize(side, side));
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Pixel n covers the stretch from n to n + 1, so the place is cut down, not rounded: the
    // eccenter's right side at 9 + 4.5 = 13.5 lies in pixel 13, and rounding would read 14.
    const QPoint pixel(qFloor(at.x()), qFloor(at.y()));
    const QRgb seen = argb.pixel(pixel);
    QVERIFY2(NearestIconColour(seen) == colour,
             qPrintable(QStringLiteral("pixel (%1, %2) is #%3").arg(pixel.x()).arg(pixel.y())
                            .arg(seen, 8, 16, QLatin1Char('0'))));
}

// A row for each language of the interface (the table of languages),
// or each but the source texts' own.
void AddLanguageRows(bool withSourceLanguage)
{
    QTest::addColumn<int>("language"); // its index in InterfaceLanguage::All()
    for (std::size_t i = 0; i < InterfaceLanguage::All().size(); ++i) {
        const InterfaceLanguage language = InterfaceLanguage::All()[i];
        if (withSourceLanguage || !language.isSourceLanguage())
            QTest::newRow(language.row().code) << int(i);
    }
}

InterfaceLanguage LanguageOfRow()
{
    QFETCH(int, language);
    return InterfaceLanguage::All()[std::size_t(language)];
}

void DiagramTest::eachLanguageLettersOnlyOtherwise_data()
{
    AddLanguageRows(false);
}

// The same figure, pixel for pixel, as the source language's, but for the
// lettering, which is the language's own there.
void DiagramTest::eachLanguageLettersOnlyOtherwise()
{
    const InterfaceLanguage language = LanguageOfRow();
    for (qreal scale : {1.0, 2.0}) {
        const QImage source = RenderEccentricDiagram(kDiagramSize, scale, InterfaceLanguage::Russian).toImage();
        const QImage lettered = RenderEccentricDiagram(kDiagramSize, scale, language).toImage();
        QCOMPARE(lettered.size(), source.size());
        int differing[3] = {}; // in the eccenter's word, the ecliptic's, b
        for (int y = 0; y < lettered.height(); ++y) {
            for (int x = 0; x < lettered.width(); ++x) {
                if (lettered.pixel(x, y) == source.pixel(x, y))
                    continue;
                const QPointF at = QPointF(x + 0.5, y + 0.5) / scale;
                QVERIFY2(IsLettering(at), qPrintable(QString("%1,%2 at %3x").arg(x).arg(y).arg(scale)));
                ++differing[at.y() > 160 && at.x() > 120 ? 2 : at.x() > 120 ? 0 : 1];
            }
        }
        for (int count : differing)
            QVERIFY(count > 0);
    }
}

void DiagramTest::eachLanguagesShippedPicturesAreTheDrawnOnes_data()
{
    AddLanguageRows(true);
}

// The build's renderings of each language are there, used, and what its
// drawing draws today; no language's is another's.
void DiagramTest::eachLanguagesShippedPicturesAreTheDrawnOnes()
{
    const InterfaceLanguage language = LanguageOfRow();
    for (qreal scale : {1.0, 2.0}) {
        const QPixmap shipped = ShippedEccentricDiagram(scale, language);
        QVERIFY2(!shipped.isNull(), qPrintable(QString("no shipped picture at %1x").arg(scale)));
        bool fromShipped = false;
        const QPixmap shown = EccentricDiagram(kDiagramSize, scale, &fromShipped, language);
        QVERIFY(fromShipped);
        const QImage drawn = RenderEccentricDiagram(kDiagramSize, scale, language).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shipped.toImage().convertToFormat(QImage::Format_RGB32), drawn);
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), drawn);
        for (const InterfaceLanguage other : InterfaceLanguage::All()) {
            if (!(other == language))
                QVERIFY(drawn != ShippedEccentricDiagram(scale, other).toImage().convertToFormat(QImage::Format_RGB32));
        }
    }
}

void DiagramTest::windowShowsTheDrawingOfItsLanguage_data()
{
    AddLanguageRows(true);
}

void DiagramTest::windowShowsTheDrawingOfItsLanguage()
{
    const InterfaceLanguage language = LanguageOfRow();
    QVERIFY(InstallInterfaceLanguage(language));
    OpenedWindow<Form1> form;
    InstallInterfaceLanguage(InterfaceLanguage::Russian);
    const QImage shown = static_cast<QLabel *>(Control(form, "Image1"))->pixmap().toImage();
    const QImage drawn = RenderEccentricDiagram(kDiagramSize, form->devicePixelRatioF(), language).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
}

// The moc file is included after it because a class with Q_OBJECT is defined in this source file,
// not in a header.
VELKARIS_GUI_TEST_MAIN(DiagramTest)
#include "tst_diagram.moc"
