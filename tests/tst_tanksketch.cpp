// SPDX-License-Identifier: GPL-3.0-or-later
// The tank's sketch against plane geometry written apart from it: head depths from the dish and
// knuckle radii, head curves as circles, ellipses and lines, rotated boxes from the slope's own
// triangle, areas of circle segments, polygons clipped by hand; and the painted pixels.
#include "headdrawings.h"
#include "regional.h"
#include "tanksketch.h"

#include <QtTest>

#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>

using core::Heads;
using core::Tank;

// Compares the sketch functions, the TankSketch widget and the head icons with results worked out
// again by the helpers in the anonymous namespace. The first tests take outlines, liquid and
// dipstick in world coordinates: metres, y up, origin at the centre of the left junction. Later
// ones map them through worldToWidget() and compare pixels, then check the clamped reading, the
// repaints and the texts. The helpers must stay independent of the code under test, or a shared
// mistake would pass. The metatype declarations let tanks and heads travel through table columns.
Q_DECLARE_METATYPE(core::Tank)
Q_DECLARE_METATYPE(core::Heads)

namespace {
constexpr double kPi = 3.14159265358979323846;

// A torispherical head's depth: the dish sphere of radius Rd and the knuckle torus of radius r
// tangent to it and to the cylinder, h = Rd - sqrt((Rd - r)^2 - (R - r)^2).
double dishedDepth(double D, double dish, double knuckle)
{
    // For D = 1, dish 1 and knuckle 0.1 this gives 1 - sqrt(0.81 - 0.16) = 0.1938. With 0.8 and
    // 0.154 it gives 0.2545, with 1 and 0.06 it gives 0.1693.
    const double Rd = dish * D, r = knuckle * D, R = D / 2;
    return Rd - std::sqrt((Rd - r) * (Rd - r) - (R - r) * (R - r));
}

struct Dish
{
    double dish, knuckle; // in diameters
};

// The default branch answers for ASME and for any head that has no dish at all, so call this only
// for heads that dished() accepts or that have been sorted out by an earlier case.
Dish dishOf(Heads h)
{
    switch (h) {
    case Heads::Klopper:
        return {1.0, 0.1}; // DIN 28011
    case Heads::Korbbogen:
        return {0.8, 0.154}; // DIN 28013
    default:
        return {1.0, 0.06}; // ASME flanged and dished
    }
}

bool dished(Heads h)
{
    return h == Heads::Klopper || h == Heads::Korbbogen || h == Heads::Asme;
}

// Each head's depth from textbook values: a hemisphere's radius, none for a flat plate, a quarter
// of the diameter for a 2:1 ellipse, the given one for the rest.
double textbookDepth(Heads h, double D, double given)
{
    switch (h) {
    case Heads::Hemispherical:
        return D / 2;
    case Heads::Flat:
        return 0;
    case Heads::Elliptical:
        // A depth left out arrives as -1, hence the test for above 0 before falling back to a
        // quarter.
        return given > 0 ? given : D / 4;
    case Heads::Conical:
    // These two have no depth of their own here, so an unset -1 would come straight back. Rows
    // with them must give one.
    case Heads::SphericalCap:
        return given;
    default:
        return dishedDepth(D, dishOf(h).dish, dishOf(h).knuckle);
    }
}

// How far the point (u out from the junction, z from the axis) lies from the head's curve.
struct CurveDistance
{
    double any;     // from the nearest part of the curve
    double knuckle; // from the knuckle's circle alone (dished heads)
    double dish;    // from the dish's circle alone (dished heads)
};

CurveDistance fromHeadCurve(Heads h, double D, double a, double u, double z)
{
    const double R = D / 2;
    // The heads are symmetric about the axis, so the lower half is folded onto the upper and one
    // curve serves both.
    z = std::fabs(z);
    switch (h) {
    case Heads::Hemispherical:
        return {std::fabs(std::hypot(u, z) - R), 0, 0};
    case Heads::Elliptical:
        // Scaled to a unit circle; near enough a distance for points that lie close.
        return {std::fabs(std::hypot(u / a, z / R) - 1) * std::min(a, R), 0, 0};
    case Heads::Conical:
        // The straight side from (0, R) to (a, 0).
        return {std::fabs(z * a + u * R - R * a) / std::hypot(a, R), 0, 0};
    case Heads::SphericalCap: {
        // For R = 0.6 and a = 0.25 the sphere's radius is 0.4225 / 0.5 = 0.845. Its centre then
        // lies at u = a - S = -0.595, behind the junction.
        const double S = (R * R + a * a) / (2 * a); // the chord-and-sagitta sphere
        return {std::fabs(std::hypot(u - (a - S), z) - S), 0, 0};
    }
    case Heads::Flat:
        return {std::fabs(u), 0, 0};
    default: {
        const Dish f = dishOf(h);
        const double Rd = f.dish * D, r = f.knuckle * D;
        // The knuckle's centre lies in the junction plane, r in from the wall, which makes it
        // tangent to the cylinder. The dish's centre lies on the axis, Rd back from the head's tip
        // at u = a.
        const double knuckle = std::fabs(std::hypot(u, z - (R - r)) - r);
        const double dish = std::fabs(std::hypot(u - (a - Rd), z) - Rd);
        // Both distances are to whole circles, not just to the arcs in use. They are returned
        // separately so that headsFollowTheirCurves can tell on which of the two a point lies.
        return {std::min(knuckle, dish), knuckle, dish};
    }
    }
}

// The area of a disc of radius R below a chord at height h above its lowest point.
double circleBelow(double R, double h)
{
    // The sector less the triangle between its radii, for h from 0 to 2R. Above the centre R - h
    // turns negative and the triangle is added instead. With R = 0.6 and h = 0.3 it is 0.3770 -
    // 0.1559 = 0.2211; at h = R it is half the disc.
    return R * R * std::acos((R - h) / R) - (R - h) * std::sqrt(2 * R * h - h * h);
}

using Polygon = std::vector<QPointF>;

// Signed: positive for corners that run anticlockwise with y up, negative the other way, so
// callers take the absolute value. An empty polygon gives 0, as the loop with its modulo is not
// entered.
double shoelace(const Polygon &p)
{
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const QPointF &a = p[i], &b = p[(i + 1) % p.size()];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum / 2;
}

// Subpaths are added up by absolute area, so neither direction of drawing matters. Two that
// overlapped would be counted twice.
double area(const QPainterPath &path)
{
    double sum = 0;
    for (const QPolygonF &p : path.toSubpathPolygons()) {
        sum += std::fabs(shoelace(Polygon(p.begin(), p.end())));
    }
    return sum;
}

// Sutherland-Hodgman: the part of a polygon with y at most `level`.
Polygon clipBelow(const Polygon &in, double level)
{
    Polygon out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const QPointF &a = in[i], &b = in[(i + 1) % in.size()];
        const bool aIn = a.y() <= level, bIn = b.y() <= level;
        // Walks the edges in order, keeping each corner that is in and adding a point wherever an
        // edge changes sides. That keeps the result a polygon in the same order, or empty if no
        // corner is in.
        if (aIn) {
            out.push_back(a);
        }
        if (aIn != bIn) {
            // No division by zero: the ends lie on different sides of the level, so their heights
            // differ.
            const double t = (level - a.y()) / (b.y() - a.y());
            out.push_back(a + t * (b - a));
        }
    }
    return out;
}

// A level tank's length and the slope's triangle: cos = 1 / sqrt(1 + p^2), sin = p / sqrt(1 + p^2).
struct Slope
{
    double cos, sin;
};

// The percentage is rise over horizontal run, not over the tank's length. For 10, p = 0.1 gives
// cos = 0.99504 and sin = 0.09950; a falling tank gets a negative sin.
Slope slopeOf(double percent)
{
    const double p = percent / 100;
    return {1 / std::sqrt(1 + p * p), p / std::sqrt(1 + p * p)};
}

// The corners of a flat-headed tank, from its bottom-left corner, which the left junction's
// centre sits R above across the axis.
Polygon flatCorners(double L, double D, double percent)
{
    const Slope s = slopeOf(percent);
    // The second vector is the first one's direction turned a quarter left and D long, so it
    // points from the bottom line to the top line at any slope.
    const QPointF along(L * s.cos, L * s.sin), across(-D * s.sin, D * s.cos);
    const QPointF bottomLeft = -across / 2;
    // liquidBelowSurface_data measures the dipstick's foot from the first corner, so the bottom
    // left one has to stay in front.
    return {bottomLeft, bottomLeft + along, bottomLeft + along + across, bottomLeft + across};
}

double distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // The projection onto the line is clamped to the segment, so beyond an end the distance is to
    // that end. A segment of no length would divide by zero and is treated as the point a.
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * ab;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

double distanceToBoundary(const QPointF &p, const QPainterPath &path)
{
    // An empty path leaves this infinite, so comparisons with a tolerance fail instead of passing
    // by accident.
    double best = std::numeric_limits<double>::infinity();
    for (const QPolygonF &poly : path.toSubpathPolygons()) {
        for (qsizetype i = 0; i < poly.size(); ++i) {
            // The modulo also takes the edge from the last point to the first. If the polygon
            // already ends where it began, that edge has no length, which distanceToSegment allows
            // for.
            best = std::min(best, distanceToSegment(p, poly[i], poly[(i + 1) % poly.size()]));
        }
    }
    return best;
}

std::vector<QPointF> vertices(const QPainterPath &path)
{
    // Takes the path's elements as they stand. They are points of the shape as long as the path is
    // made of straight lines; a Bézier curve would contribute its control points too.
    std::vector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        out.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
    }
    return out;
}

bool allFinite(const QPainterPath &path)
{
    // True for an empty path as well, so a caller that needs a shape has to test for one besides.
    const auto points = vertices(path);
    return std::all_of(points.begin(), points.end(), [](const QPointF &p) {
        return std::isfinite(p.x()) && std::isfinite(p.y());
    });
}

// The image's colours as opaque RGB, for comparing with the sketch's colours.
QRgb rgbAt(const QImage &image, int x, int y)
{
    // Alpha is forced to full because QColor::rgb() returns an opaque value, and the comparison is
    // on all 32 bits.
    return image.pixel(x, y) | 0xff000000U;
}

// The scale is the device pixel ratio, so 2 gives twice the pixels each way. Converting to ARGB32
// undoes any premultiplied alpha, so a half-covered pixel keeps its full colour values, and gives
// the images compared one common format.
QImage iconImage(Heads heads, qreal scale)
{
    return headIcon(heads)
        .pixmap(kHeadIconSize, scale)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The drawn extent of an icon, in device pixels: its rightmost, topmost and lowest painted rows.
struct Ink
{
    // -1 means nothing painted yet. It also tells inkOf that the top row is still to be found.
    int right = -1, top = -1, bottom = -1;
};

Ink inkOf(const QImage &image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Half covered or more counts as painted, which places an antialiased edge to about
            // half a pixel.
            if (qAlpha(image.pixel(x, y)) >= 128) {
                ink.right = std::max(ink.right, x);
                // Rows are scanned downwards, so the first hit fixes the top and the last one to
                // overwrite bottom is the lowest.
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
            }
        }
    }
    return ink;
}

// Counts its paints, to tell a repaint asked for from none.
class CountingSketch : public TankSketch
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        // The real painting still has to run, so that the counted widget behaves like the one in
        // use.
        TankSketch::paintEvent(event);
    }
};
} // namespace

// Qt Test runs initTestCase first and then the other slots in the order declared, with each _data
// slot filling the table for its namesake. The groups go from geometry to fitting and painting,
// then to the widget's state and texts, and end with the head labels and icons.
class tst_TankSketch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void levelOutlineBox_data();
    void levelOutlineBox();
    void headsFollowTheirCurves_data();
    void headsFollowTheirCurves();
    void tiltedOutlineBox_data();
    void tiltedOutlineBox();
    void tiltTurnsTheWholeShell_data();
    void tiltTurnsTheWholeShell();
    void liquidBelowSurface_data();
    void liquidBelowSurface();
    void dipstickStandsAtItsPoint_data();
    void dipstickStandsAtItsPoint();
    void fitsToScaleAndCentred_data();
    void fitsToScaleAndCentred();
    void paintsLiquidOnlyBelowSurface_data();
    void paintsLiquidOnlyBelowSurface();
    void shapelessTankPaintsBackground_data();
    void shapelessTankPaintsBackground();
    void extremeTanksStayFinite_data();
    void extremeTanksStayFinite();
    void readingIsClamped_data();
    void readingIsClamped();
    void repaintsOnlyOnChange_data();
    void repaintsOnlyOnChange();
    void smallerTankLowersReading();
    void accessibleTexts_data();
    void accessibleTexts();

    void headLabels_data();
    void headLabels();
    void headIconDrawsTheDepth_data();
    void headIconDrawsTheDepth();
    void headIconsAllDiffer();
};

void tst_TankSketch::initTestCase()
{
    // A comma, so that a full stop left in a text shows.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Comes after the default locale is set, so that the reload happens with the Spanish one in
    // force.
    Regional::reload();
}

void tst_TankSketch::levelOutlineBox_data()
{
    QTest::addColumn<Tank>("t");
    QTest::addColumn<double>("headDepth");
    // The depth goes into the tank as given but into the expected column as textbookDepth works it
    // out, so a row left at -1 checks the depth the sketch finds for itself.
    const auto row = [](const char *name, double L, double D, Heads h, double given = -1) {
        QTest::newRow(name) << Tank{.length = L, .diameter = D, .heads = h, .depth = given}
                            << textbookDepth(h, D, given);
    };
    row("hemispherical heads", 2, 1.2, Heads::Hemispherical);
    // Without a cylinder the two heads meet in one plane, and the box must be D wide: 0 + 2 × 0.5.
    row("sphere without a cylinder", 0, 1, Heads::Hemispherical);
    row("flat heads", 3, 1, Heads::Flat);
    row("2:1 elliptical heads", 2, 1.6, Heads::Elliptical);
    row("elliptical heads 10 cm deep", 2, 1.6, Heads::Elliptical, 0.1);
    row("conical heads 30 cm deep", 1.5, 1, Heads::Conical, 0.3);
    row("spherical caps 20 cm deep", 1.5, 1, Heads::SphericalCap, 0.2);
    row("spherical caps as deep as the radius", 1.5, 1, Heads::SphericalCap, 0.5);
    row("Klöpper heads", 2.35, 1.235, Heads::Klopper);
    row("Korbbogen heads", 2.35, 1.235, Heads::Korbbogen);
    row("ASME heads", 2.35, 1.235, Heads::Asme);
    // Ten thousand times as long as it is wide, which shows up any loss of precision in the small
    // measure beside the large one.
    row("pipe of 1000 m by 10 cm", 1000, 0.1, Heads::Hemispherical);
}

void tst_TankSketch::levelOutlineBox()
{
    QFETCH(Tank, t);
    QFETCH(double, headDepth);
    const auto L = static_cast<double>(t.length), D = static_cast<double>(t.diameter);
    const QRectF box = sketch::tankOutline(t).boundingRect();
    // Scaled by length plus diameter, because rounding grows with the largest coordinate: about a
    // micrometre for the pipe of 1000 m, a few nanometres for the rest.
    const double tolerance = 1e-9 * (L + D);
    QVERIFY2(std::fabs(box.width() - (L + 2 * headDepth)) <= tolerance,
             qPrintable(QString::number(box.width(), 'g', 17)));
    QVERIFY2(std::fabs(box.height() - D) <= tolerance,
             qPrintable(QString::number(box.height(), 'g', 17)));
    // The origin is the left junction's centre, y up.
    QVERIFY(std::fabs(box.left() + headDepth) <= tolerance);
    // QRectF calls the smallest y its top. With y up that is the tank's lowest point, hence -D / 2
    // here and + D / 2 at the bottom.
    QVERIFY(std::fabs(box.top() + D / 2) <= tolerance);
    QVERIFY(std::fabs(box.bottom() - D / 2) <= tolerance);
}

// All rows share length and diameter, so a failure points at the head's curve. Flat heads are left
// out, as they have no points beyond the junctions to follow.
void tst_TankSketch::headsFollowTheirCurves_data()
{
    QTest::addColumn<Tank>("t");
    QTest::newRow("hemispherical") << Tank{.length = 2, .diameter = 1.2};
    QTest::newRow("2:1 elliptical")
        << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Elliptical};
    QTest::newRow("conical 40 cm deep")
        << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Conical, .depth = 0.4};
    QTest::newRow("spherical caps 25 cm deep")
        << Tank{.length = 2, .diameter = 1.2, .heads = Heads::SphericalCap, .depth = 0.25};
    QTest::newRow("Klöpper") << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Klopper};
    QTest::newRow("Korbbogen") << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Korbbogen};
    QTest::newRow("ASME") << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Asme};
}

void tst_TankSketch::headsFollowTheirCurves()
{
    QFETCH(Tank, t);
    const auto L = static_cast<double>(t.length), D = static_cast<double>(t.diameter);
    const double a = textbookDepth(t.heads, D, static_cast<double>(t.depth));
    const QPainterPath outline = sketch::tankOutline(t);
    int onRight = 0, onLeft = 0, knuckleOnly = 0;
    for (const QPointF &p : vertices(outline)) {
        // The margin of 1e-12 keeps points on the junctions themselves with the cylinder, where
        // rounding could otherwise put them in a head.
        const bool right = p.x() > L + 1e-12, left = p.x() < -1e-12;
        if (!right && !left) {
            // Between the junctions: the cylinder's straight top and bottom.
            QVERIFY2(std::fabs(std::fabs(p.y()) - D / 2) < 1e-12,
                     qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
            continue;
        }
        // Distance outwards from the nearer junction, so that left and right heads are measured
        // against the same curve.
        const double u = right ? p.x() - L : -p.x();
        const CurveDistance d = fromHeadCurve(t.heads, D, a, u, p.y());
        QVERIFY2(d.any < 1e-9 * D,
                 qPrintable(QStringLiteral("%1, %2 off by %3").arg(p.x()).arg(p.y()).arg(d.any)));
        (right ? onRight : onLeft) += 1;
        // Near their tangent point the two circles almost coincide. Asking for more than 1e-4 D
        // from the dish counts points that belong to the knuckle alone.
        if (dished(t.heads) && d.knuckle < 1e-9 * D && d.dish > 1e-4 * D) {
            ++knuckleOnly;
        }
    }
    // Equal counts show that both heads are sampled alike, and the minimum below stops an outline
    // with hardly any points from passing every distance check.
    QCOMPARE(onLeft, onRight);
    QVERIFY2(onRight >= 128, qPrintable(QString::number(onRight)));
    if (dished(t.heads)) {
        // The knuckle's bend in its own points on all four quarters, not cut across by a chord.
        QVERIFY2(knuckleOnly >= 4 * 12, qPrintable(QString::number(knuckleOnly)));
    }
    // No chord of the shell longer than a fiftieth of the diameter.
    const QPolygonF polygon = outline.toFillPolygon();
    for (qsizetype i = 0; i + 1 < polygon.size(); ++i) {
        const QPointF step = polygon[i + 1] - polygon[i];
        // Exempts edges that run level along the top or bottom line. These are the cylinder's
        // straight sides, 2 m long here, where a chord of the heads may be 1.2 / 50 = 0.024 m at
        // most.
        if (std::fabs(step.y()) > 1e-12 || std::fabs(std::fabs(polygon[i].y()) - D / 2) > 1e-12) {
            QVERIFY2(
                std::hypot(step.x(), step.y()) <= D / 50,
                qPrintable(QStringLiteral("at %1, %2").arg(polygon[i].x()).arg(polygon[i].y())));
        }
    }
}

void tst_TankSketch::tiltedOutlineBox_data()
{
    QTest::addColumn<Tank>("t");
    QTest::addColumn<QRectF>("expected");
    // A flat-headed tank is a rectangle: its box from its corners.
    const auto flat = [](const char *name, double L, double D, double percent) {
        const Polygon c = flatCorners(L, D, percent);
        // The box starts as the first corner alone and grows over the others, so it holds
        // whichever corner sticks out at either sign of the slope.
        double x0 = c[0].x(), x1 = x0, y0 = c[0].y(), y1 = y0;
        for (const QPointF &p : c) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
        QTest::newRow(name) << Tank{.length = L,
                                    .diameter = D,
                                    .heads = Heads::Flat,
                                    .slope = percent}
                            << QRectF(QPointF(x0, y0), QPointF(x1, y1));
    };
    flat("flat heads rising 10 %", 3, 1, 10);
    flat("flat heads falling 10 %", 3, 1, -10);
    flat("flat heads rising 2.5 %", 12, 2.4, 2.5);
    // Hemispherical heads make a capsule: the two junction centres grown by the radius.
    const auto capsule = [](const char *name, double L, double D, double percent) {
        const Slope s = slopeOf(percent);
        const QPointF right(L * s.cos, L * s.sin);
        const double R = D / 2;
        // For 2 m by 1.2 m rising 10 % the right centre is at (1.990, 0.199), so the box runs from
        // (-0.6, -0.6) to (2.590, 0.799). The min and max with 0 let a falling tank's right end be
        // the lower one.
        QTest::newRow(name)
            << Tank{.length = L, .diameter = D, .slope = percent}
            << QRectF(QPointF(std::min(0.0, right.x()) - R, std::min(0.0, right.y()) - R),
                      QPointF(std::max(0.0, right.x()) + R, std::max(0.0, right.y()) + R));
    };
    capsule("capsule rising 10 %", 2, 1.2, 10);
    capsule("capsule falling 7 %", 2, 1.2, -7);
    // Turning a sphere about its centre changes nothing, so the box is 0.5 to each side of the
    // origin at any slope.
    capsule("sphere tilted", 0, 1, 10);
}

void tst_TankSketch::tiltedOutlineBox()
{
    QFETCH(Tank, t);
    QFETCH(QRectF, expected);
    const QRectF box = sketch::tankOutline(t).boundingRect();
    // A capsule's extreme points fall between samples: a hundredth of a millimetre per metre.
    const double tolerance =
        (t.heads == Heads::Flat ? 1e-9 : 1e-5) * static_cast<double>(t.diameter);
    // Prints both numbers before failing, as QVERIFY by itself would show no values.
    const auto near = [&](double got, double want, const char *edge) {
        if (std::fabs(got - want) > tolerance) {
            qWarning("%s: %.12g, expected %.12g", edge, got, want);
            return false;
        }
        return true;
    };
    QVERIFY(near(box.left(), expected.left(), "left"));
    QVERIFY(near(box.right(), expected.right(), "right"));
    QVERIFY(near(box.top(), expected.top(), "lowest"));
    QVERIFY(near(box.bottom(), expected.bottom(), "highest"));
}

// Both directions of tilt for all eight heads. Two slopes of different size keep a result that
// holds for one angle by chance from passing.
void tst_TankSketch::tiltTurnsTheWholeShell_data()
{
    QTest::addColumn<Tank>("t");
    for (const double percent : {7.0, -10.0}) {
        const QByteArray slope = QByteArray::number(percent) + " %";
        QTest::newRow("hemispherical " + slope)
            << Tank{.length = 2, .diameter = 1.2, .slope = percent};
        QTest::newRow("flat " + slope)
            << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Flat, .slope = percent};
        QTest::newRow("elliptical " + slope)
            << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Elliptical, .slope = percent};
        QTest::newRow("conical " + slope) << Tank{
            .length = 2, .diameter = 1.2, .heads = Heads::Conical, .depth = 0.35, .slope = percent};
        QTest::newRow("caps " + slope) << Tank{.length = 2,
                                               .diameter = 1.2,
                                               .heads = Heads::SphericalCap,
                                               .depth = 0.3,
                                               .slope = percent};
        QTest::newRow("Klöpper " + slope)
            << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Klopper, .slope = percent};
        QTest::newRow("Korbbogen " + slope)
            << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Korbbogen, .slope = percent};
        QTest::newRow("ASME " + slope)
            << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Asme, .slope = percent};
    }
}

void tst_TankSketch::tiltTurnsTheWholeShell()
{
    QFETCH(Tank, t);
    Tank level = t;
    level.slope = 0;
    const QPainterPath tilted = sketch::tankOutline(t);
    const auto D = static_cast<double>(t.diameter), L = static_cast<double>(t.length);
    const double a = textbookDepth(t.heads, D, static_cast<double>(t.depth));
    // Turning a shape keeps its area, so this catches heads left upright while the cylinder tilts.
    // The tolerance is scaled by D (L + D), itself an area.
    QVERIFY(std::fabs(area(tilted) - area(sketch::tankOutline(level))) < 1e-9 * D * (L + D));
    // Seen along the tilted axis, the shell spans the level one's length and diameter.
    const Slope s = slopeOf(static_cast<double>(t.slope));
    // Seeds far outside any coordinate, so the first vertex replaces all four.
    double along0 = 1e300, along1 = -1e300, across0 = 1e300, across1 = -1e300;
    for (const QPointF &p : vertices(tilted)) {
        // Projects each vertex onto the tilted axis and onto its normal, which turns the shell
        // back to level. Its extent must then run from -a to L + a and from -D / 2 to D / 2.
        const double along = p.x() * s.cos + p.y() * s.sin;
        const double across = -p.x() * s.sin + p.y() * s.cos;
        along0 = std::min(along0, along);
        along1 = std::max(along1, along);
        across0 = std::min(across0, across);
        across1 = std::max(across1, across);
    }
    QVERIFY(std::fabs(along0 + a) < 1e-9 * D);
    QVERIFY(std::fabs(along1 - (L + a)) < 1e-9 * D);
    QVERIFY(std::fabs(across0 + D / 2) < 1e-9 * D);
    QVERIFY(std::fabs(across1 - D / 2) < 1e-9 * D);
}

void tst_TankSketch::liquidBelowSurface_data()
{
    QTest::addColumn<Tank>("t");
    QTest::addColumn<double>("reading");
    QTest::addColumn<double>("surface"); // world height, y up from the left junction's centre
    QTest::addColumn<double>("expectedArea");

    const Tank capsule{.length = 2, .diameter = 1.2};
    for (const double h : {0.3, 0.6, 0.9}) {
        // The reading counts from the tank's bottom but the surface from the axis, hence h - 0.6.
        // The area is the cylinder's 2 × h plus both half discs: at h = 0.3, 0.6 + 0.2211 =
        // 0.8211.
        QTest::newRow(qPrintable(QStringLiteral("capsule read %1 m").arg(h)))
            << capsule << h << h - 0.6 << 2 * h + circleBelow(0.6, h);
    }
    // An ellipse is a circle squeezed along the axis: its segments shrink by a / R.
    QTest::newRow("elliptical heads read 0.5 m")
        << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Elliptical} << 0.5 << 0.5 - 0.6
        << 2 * 0.5 + circleBelow(0.6, 0.5) * 0.3 / 0.6;
    // Two triangles below their apex: each a triangle of height h and base a h / R.
    QTest::newRow("conical heads read 0.4 m")
        << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Conical, .depth = 0.3} << 0.4
        << 0.4 - 0.6 << 2 * 0.4 + 2 * (0.4 * (0.3 * 0.4 / 0.6) / 2);
    QTest::newRow("capsule read nothing is empty") << capsule << 0.0 << -0.6 << 0.0;
    // Full is the whole outline: the rectangle of 2 × 1.2 and a disc of radius 0.6, 3.531 in all.
    // The next row must give the same, since 5 m is cut to the 1.2 m there are.
    QTest::newRow("capsule read its diameter is full")
        << capsule << 1.2 << 0.6 << 2 * 1.2 + kPi * 0.36;
    QTest::newRow("a reading above the range fills it")
        << capsule << 5.0 << 0.6 << 2 * 1.2 + kPi * 0.36;
    QTest::newRow("a negative reading empties it") << capsule << -0.2 << -0.6 << 0.0;

    // A tilted flat-headed tank: its rectangle clipped by hand at the surface.
    const auto tilted = [](const char *name, double L, double D, double percent, double dip,
                           double h) {
        const Polygon corners = flatCorners(L, D, percent);
        const Slope s = slopeOf(percent);
        // The reading is taken upright from the foot, which lies dip along the sloping bottom
        // line. For 3 m by 1 m rising 10 %, read at 1.5 m, the foot is at -0.4975 + 0.1493 =
        // -0.3483, so a reading of 0.4 puts the surface at 0.0517.
        const QPointF foot = corners[0] + dip * QPointF(s.cos, s.sin);
        const double surface = foot.y() + h;
        QTest::newRow(name) << Tank{.length = L,
                                    .diameter = D,
                                    .heads = Heads::Flat,
                                    .slope = percent,
                                    .dipPoint = dip}
                            << h << surface << std::fabs(shoelace(clipBelow(corners, surface)));
    };
    tilted("flat heads rising 10 % read at the middle", 3, 1, 10, 1.5, 0.4);
    tilted("flat heads falling 6 % read near the left", 3, 1, -6, 0.4, 0.7);
    // A dry stick is not an empty tank: the surface stands at the foot, -0.348, while the low
    // corner is at -0.498, and the wedge between them stays full.
    tilted("flat heads rising 10 % read nothing keep the low end", 3, 1, 10, 1.5, 0.0);
    tilted("flat heads rising 4 % read high", 3, 1, 4, 2.0, 0.95);

    // Shapes without a simple area still have their surface and stay within the shell.
    QTest::newRow("Klöpper rising 5 % at 0.5 m")
        << Tank{.length = 2.35,
                .diameter = 1.235,
                .heads = Heads::Klopper,
                .slope = 5,
                .dipPoint = 0.5}
        << 0.5 << 0.5 * slopeOf(5).sin - 0.6175 * slopeOf(5).cos + 0.5 << -1.0;
    // With no dip point given the stick stands in the middle, 2.35 / 2 = 1.175 m along, and 0.6175
    // is the radius. The -1 in the last column says that no area is expected and only the other
    // checks apply.
    QTest::newRow("Korbbogen falling 8 % at 0.3 m")
        << Tank{.length = 2.35, .diameter = 1.235, .heads = Heads::Korbbogen, .slope = -8} << 0.3
        << 1.175 * slopeOf(-8).sin - 0.6175 * slopeOf(-8).cos + 0.3 << -1.0;
}

// Checks the surface, then the liquid's top, that it stays inside the shell, and last its area
// where the row gives one.
void tst_TankSketch::liquidBelowSurface()
{
    QFETCH(Tank, t);
    QFETCH(double, reading);
    QFETCH(double, surface);
    QFETCH(double, expectedArea);
    const auto D = static_cast<double>(t.diameter);
    const QPainterPath outline = sketch::tankOutline(t);
    const QPainterPath liquid = sketch::liquidIn(t, reading);
    QVERIFY(std::fabs(sketch::surfaceHeight(t, reading) - surface) < 1e-12 * D + 1e-15);
    // An empty liquid has no top and no points to check, so these rows end here. The exact
    // comparison works because such rows set the column to a literal 0.
    if (expectedArea == 0) {
        QCOMPARE(area(liquid), 0.0);
        return;
    }
    QVERIFY(!liquid.isEmpty());
    // Its top is the surface, unless the whole shell lies below it.
    const double top = liquid.boundingRect().bottom();
    // Bottom is the largest y, the highest point here. A tilted or overfull tank may have its
    // surface above the shell, and then the liquid's top is the shell's.
    const double shellTop = outline.boundingRect().bottom();
    QVERIFY2(std::fabs(top - std::min(surface, shellTop)) < 1e-9 * D,
             qPrintable(QStringLiteral("top %1, surface %2").arg(top, 0, 'g', 12).arg(surface)));
    for (const QPointF &p : vertices(liquid)) {
        QVERIFY(p.y() <= surface + 1e-9 * D);
        // The liquid shares its lower edge with the outline, where contains() can go either way by
        // rounding, so points very near the boundary are let through too.
        QVERIFY2(outline.contains(p) || distanceToBoundary(p, outline) < 1e-9 * D,
                 qPrintable(QStringLiteral("%1, %2 outside the shell").arg(p.x()).arg(p.y())));
    }
    const double got = area(liquid);
    QVERIFY(got <= area(outline) * (1 + 1e-12));
    if (expectedArea > 0) {
        // Curved heads are polygons of 96 sides a quarter: a ten-thousandth of the area.
        QVERIFY2(std::fabs(got - expectedArea) <= 1e-4 * expectedArea,
                 qPrintable(QStringLiteral("area %1, expected %2")
                                .arg(got, 0, 'g', 12)
                                .arg(expectedArea, 0, 'g', 12)));
    }
}

void tst_TankSketch::dipstickStandsAtItsPoint_data()
{
    QTest::addColumn<Tank>("t");
    QTest::addColumn<double>("s"); // from the left junction along the bottom line
    // Here dipPoint is left unset, so the expected 1.0 is half of the 2 m. The row below sets 0,
    // which must be taken as the left junction and not as unset.
    QTest::newRow("level capsule, at the middle by default")
        << Tank{.length = 2, .diameter = 1.2} << 1.0;
    QTest::newRow("level capsule at the left junction")
        << Tank{.length = 2, .diameter = 1.2, .dipPoint = 0} << 0.0;
    QTest::newRow("flat heads rising 10 % at 0.5 m")
        << Tank{.length = 3, .diameter = 1, .heads = Heads::Flat, .slope = 10, .dipPoint = 0.5}
        << 0.5;
    QTest::newRow("flat heads falling 10 % at the right junction")
        << Tank{.length = 3, .diameter = 1, .heads = Heads::Flat, .slope = -10, .dipPoint = 3}
        << 3.0;
    QTest::newRow("Klöpper rising 3 % at 1.5 m") << Tank{.length = 2.35,
                                                         .diameter = 1.235,
                                                         .heads = Heads::Klopper,
                                                         .slope = 3,
                                                         .dipPoint = 1.5}
                                                 << 1.5;
}

void tst_TankSketch::dipstickStandsAtItsPoint()
{
    QFETCH(Tank, t);
    QFETCH(double, s);
    const auto D = static_cast<double>(t.diameter);
    const QLineF stick = sketch::dipstickLine(t);
    // The stick hangs plumb however the tank leans, so both ends share one x. p1 is the foot and
    // p2 the upper end.
    QCOMPARE(stick.p1().x(), stick.p2().x());
    QVERIFY(stick.p2().y() > stick.p1().y());
    // Ties the drawing to the readings: the stick is as long as the largest reading the tank
    // allows.
    QVERIFY(std::fabs(stick.length() - static_cast<double>(core::readingRange(t))) < 1e-12 * D);
    // The foot: s along the bottom line from the bottom of the left junction.
    const Slope slope = slopeOf(static_cast<double>(t.slope));
    // The left junction's lowest point, (0, -D / 2) when level, turned about the origin by the
    // slope.
    const QPointF bottomLeft(D / 2 * slope.sin, -D / 2 * slope.cos);
    const QPointF foot = bottomLeft + s * QPointF(slope.cos, slope.sin);
    QVERIFY2(std::hypot(stick.p1().x() - foot.x(), stick.p1().y() - foot.y()) < 1e-12 * D,
             qPrintable(QStringLiteral("%1, %2").arg(stick.p1().x()).arg(stick.p1().y())));
    const QPainterPath outline = sketch::tankOutline(t);
    QVERIFY(distanceToBoundary(stick.p1(), outline) < 1e-9 * D);
    // It ends where it leaves the shell.
    QVERIFY(distanceToBoundary(stick.p2(), outline) < 1e-6 * D);
}

// Covers both limits of the fit. A sphere, as wide as it is high, is held by the height of 160,
// while a capsule of 3.2 m by 1.2 m in 100 by 300 pixels is held by the width.
void tst_TankSketch::fitsToScaleAndCentred_data()
{
    QTest::addColumn<Tank>("t");
    QTest::addColumn<QSize>("size");
    QTest::newRow("capsule in the usual size")
        << Tank{.length = 2, .diameter = 1.2} << QSize(360, 160);
    QTest::newRow("sphere in the usual size")
        << Tank{.length = 0, .diameter = 1} << QSize(360, 160);
    QTest::newRow("pipe of 1000 m by 10 cm")
        << Tank{.length = 1000, .diameter = 0.1} << QSize(360, 160);
    QTest::newRow("capsule in a tall widget")
        << Tank{.length = 2, .diameter = 1.2} << QSize(100, 300);
    QTest::newRow("Klöpper rising 10 %")
        << Tank{.length = 2.35, .diameter = 1.235, .heads = Heads::Klopper, .slope = 10}
        << QSize(400, 200);
}

void tst_TankSketch::fitsToScaleAndCentred()
{
    QFETCH(Tank, t);
    QFETCH(QSize, size);
    TankSketch widget;
    widget.resize(size);
    widget.setTank(t);
    const QTransform transform = widget.worldToWidget();
    // The widget must add nothing of its own to what sketch::fit gives for its size and margin,
    // since other tests use this transform to find pixels.
    QCOMPARE(transform, sketch::fit(t, QSizeF(size), TankSketch::kMargin));
    QVERIFY(transform.m11() > 0);
    QCOMPARE(transform.m22(), -transform.m11()); // the same scale both ways, y turned down
    QCOMPARE(transform.m12(), 0.0);
    QCOMPARE(transform.m21(), 0.0);
    // The negative m22 swaps top and bottom, and mapRect returns a rectangle put right again, so
    // top is the upper edge on screen.
    const QRectF drawn = transform.mapRect(sketch::tankOutline(t).boundingRect());
    const double m = TankSketch::kMargin;
    const double tolerance = 1e-9 * (size.width() + size.height());
    QVERIFY(drawn.left() >= m - tolerance && drawn.right() <= size.width() - m + tolerance);
    QVERIFY(drawn.top() >= m - tolerance && drawn.bottom() <= size.height() - m + tolerance);
    // Equal gaps left and right, and above and below, make the drawing centred.
    QVERIFY(std::fabs(drawn.left() - (size.width() - drawn.right())) < tolerance);
    QVERIFY(std::fabs(drawn.top() - (size.height() - drawn.bottom())) < tolerance);
    // At least one direction has to reach its margin. Without this a drawing that was centred but
    // too small would pass.
    QVERIFY(std::fabs(drawn.left() - m) < tolerance || std::fabs(drawn.top() - m) < tolerance);
}

void tst_TankSketch::paintsLiquidOnlyBelowSurface_data()
{
    QTest::addColumn<Tank>("t");
    QTest::addColumn<double>("reading");
    QTest::newRow("flat heads half full")
        << Tank{.length = 3, .diameter = 1, .heads = Heads::Flat} << 0.5;
    QTest::newRow("capsule rising 8 % at 0.3 m")
        << Tank{.length = 2, .diameter = 1.2, .slope = 8} << 0.3;
    QTest::newRow("Klöpper falling 5 % at 0.9 m") << Tank{.length = 2.35,
                                                          .diameter = 1.235,
                                                          .heads = Heads::Klopper,
                                                          .slope = -5,
                                                          .dipPoint = 0.6}
                                                  << 0.9;
    QTest::newRow("conical heads nearly full")
        << Tank{.length = 1, .diameter = 1, .heads = Heads::Conical, .depth = 0.5} << 0.85;
}

void tst_TankSketch::paintsLiquidOnlyBelowSurface()
{
    QFETCH(Tank, t);
    QFETCH(double, reading);
    TankSketch widget;
    widget.resize(360, 160);
    widget.setTank(t);
    widget.setReading(reading);
    const QImage image = widget.grab().toImage();
    // The loops below take image pixels for widget coordinates, which holds only if the grab has
    // one pixel per unit.
    QCOMPARE(image.size(), QSize(360, 160));
    const QTransform toWidget = widget.worldToWidget();
    const QPainterPath outline = toWidget.map(sketch::tankOutline(t));
    // The surface is level, so one point at any x gives its height in widget coordinates.
    const double surface = toWidget.map(QPointF(0, sketch::surfaceHeight(t, reading))).y();
    const QLineF stick = toWidget.map(sketch::dipstickLine(t));
    const QLineF axis = toWidget.map(sketch::axisLine(t));
    const QRgb liquid = TankSketch::liquidColor().rgb();
    int wet = 0, dry = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel is judged by its centre, half a unit in from its corner.
            const QPointF centre(x + 0.5, y + 0.5);
            // Clear of the edges the antialiasing blends and of what is drawn over the liquid.
            if (std::fabs(centre.y() - surface) < 3 ||
                std::fabs(centre.x() - stick.p1().x()) < TankSketch::kMarkHalfWidth + 3 ||
                distanceToSegment(centre, axis.p1(), axis.p2()) < 3 ||
                distanceToBoundary(centre, outline) < 3) {
                continue;
            }
            // In the widget y grows downwards, so below the surface means a larger y than the
            // surface has.
            const bool below = centre.y() > surface && outline.contains(centre);
            const bool painted = rgbAt(image, x, y) == liquid;
            if (below != painted) {
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(painted ? "liquid above the surface or outside"
                                                  : "dry below the surface")));
            }
            (below ? wet : dry) += 1;
        }
    }
    // Counts the pixels that were really compared. If the skipped bands covered nearly the whole
    // image, the loop would otherwise pass having tested almost nothing.
    QVERIFY2(wet > 500 && dry > 500,
             qPrintable(QStringLiteral("%1 wet, %2 dry").arg(wet).arg(dry)));
}

void tst_TankSketch::shapelessTankPaintsBackground_data()
{
    QTest::addColumn<Tank>("t");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each row breaks drawable() in its own way: measures missing, zero, negative or not finite,
    // heads that leave no volume, or depths that do not fit the shape.
    QTest::newRow("nothing set") << Tank();
    QTest::newRow("zero diameter") << Tank{.length = 2, .diameter = 0};
    QTest::newRow("negative diameter") << Tank{.length = 2, .diameter = -1};
    QTest::newRow("negative length") << Tank{.length = -0.5, .diameter = 1};
    QTest::newRow("flat heads without length")
        << Tank{.length = 0, .diameter = 1, .heads = Heads::Flat};
    // The depth stays unset, and a cone has no usual one to fall back on at this level.
    QTest::newRow("cone without a depth")
        << Tank{.length = 2, .diameter = 1, .heads = Heads::Conical};
    QTest::newRow("cap deeper than its radius")
        << Tank{.length = 2, .diameter = 1, .heads = Heads::SphericalCap, .depth = 0.8};
    QTest::newRow("length not a number") << Tank{.length = nan, .diameter = 1};
    QTest::newRow("infinite diameter") << Tank{.length = 2, .diameter = inf};
    QTest::newRow("slope not a number") << Tank{.length = 2, .diameter = 1, .slope = nan};
    // An 80-bit long double holds 1e4000, but a double ends near 1.8e308 and would turn it into
    // infinity. The limit therefore has to be tested after the step down to double.
    QTest::newRow("beyond a double's reach") << [] {
        Tank t{.length = 2, .diameter = 1};
        t.length = 1e4000L;
        return t;
    }();
}

// The geometry functions must each give an empty result, because the widget may be handed such a
// tank at any time.
void tst_TankSketch::shapelessTankPaintsBackground()
{
    QFETCH(Tank, t);
    QVERIFY(!sketch::drawable(t));
    QVERIFY(sketch::tankOutline(t).isEmpty());
    QVERIFY(sketch::liquidIn(t, 0.5).isEmpty());
    QVERIFY(sketch::dipstickLine(t).isNull());
    QVERIFY(sketch::fit(t, QSizeF(360, 160), 8).isIdentity());

    TankSketch widget;
    widget.resize(120, 60);
    widget.setTank(
        Tank{.length = 2, .diameter = 1}); // from a drawn tank, so that the change is one
    widget.setTank(t);
    widget.setReading(0.5);
    // A tank without shape has no range to read in, so the 0.5 just set must be held as 0.
    QCOMPARE(widget.reading(), 0.0L);
    QCOMPARE(widget.accessibleDescription(), QStringLiteral("Sin depósito que dibujar"));
    const QImage image = widget.grab().toImage();
    const QRgb base = widget.palette().color(QPalette::Base).rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Every pixel counts, with no band left out, since not even an outline or a dipstick
            // may be drawn.
            QCOMPARE(rgbAt(image, x, y), base);
        }
    }
}

// Tanks at the edge of what is accepted, in contrast to the shapeless ones: 10,000 to 1 in either
// proportion or near it, no cylinder at all, a tenth of a millimetre across.
void tst_TankSketch::extremeTanksStayFinite_data()
{
    QTest::addColumn<Tank>("t");
    QTest::newRow("sphere") << Tank{.length = 0, .diameter = 1};
    QTest::newRow("pipe of 1000 m by 10 cm rising 10 %")
        << Tank{.length = 1000, .diameter = 0.1, .slope = 10};
    QTest::newRow("pipe of 1000 m by 10 cm falling 10 %, flat")
        << Tank{.length = 1000, .diameter = 0.1, .heads = Heads::Flat, .slope = -10};
    QTest::newRow("disc of 1 cm by 10 m, Klöpper")
        << Tank{.length = 0.01, .diameter = 10, .heads = Heads::Klopper};
    QTest::newRow("cones without a cylinder rising 10 %")
        << Tank{.length = 0, .diameter = 1, .heads = Heads::Conical, .depth = 0.2, .slope = 10};
    QTest::newRow("dipstick in the left head")
        << Tank{.length = 2, .diameter = 1, .slope = 5, .dipPoint = 0};
    // The point lies 7 m past the right junction of a tank of 2 m. It must still count as drawable
    // and give a finite stick.
    QTest::newRow("dipstick beyond the right head")
        << Tank{.length = 2, .diameter = 1, .slope = 5, .dipPoint = 9};
    QTest::newRow("tiny tank of a tenth of a millimetre") << Tank{.length = 1e-4, .diameter = 1e-4};
}

void tst_TankSketch::extremeTanksStayFinite()
{
    QFETCH(Tank, t);
    QVERIFY(sketch::drawable(t));
    const QPainterPath outline = sketch::tankOutline(t);
    const QPainterPath liquid = sketch::liquidIn(t, core::readingRange(t) / 2);
    QVERIFY(allFinite(outline));
    QVERIFY(allFinite(liquid));
    // Round heads at 96 sides a quarter come to 384 sides, well below this. The limit is there to
    // catch a count of points that grows with the tank's proportions.
    QVERIFY(outline.elementCount() < 1000);
    QVERIFY(area(outline) > 0);
    // Half the range can be no more than the whole shell; the slack covers rounding between two
    // sums made from different points.
    QVERIFY(area(liquid) <= area(outline) * (1 + 1e-9));
    const QLineF stick = sketch::dipstickLine(t);
    QVERIFY(std::isfinite(stick.x1()) && std::isfinite(stick.y2()));

    TankSketch widget;
    widget.resize(360, 160);
    widget.setTank(t);
    widget.setReading(core::readingRange(t) / 2);
    QVERIFY(std::isfinite(widget.worldToWidget().m11()));
    QVERIFY(!widget.grab().toImage().isNull());
}

void tst_TankSketch::readingIsClamped_data()
{
    QTest::addColumn<Tank>("t");
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("held");
    const Tank capsule{.length = 2, .diameter = 1.2};
    QTest::newRow("within the range") << capsule << 0.45 << 0.45;
    QTest::newRow("above the diameter") << capsule << 3.0 << 1.2;
    QTest::newRow("below the bottom") << capsule << -0.1 << 0.0;
    // NaN compares false with both limits, so a plain clamp would let it through. It has to end as
    // an empty reading.
    QTest::newRow("not a number") << capsule << std::numeric_limits<double>::quiet_NaN() << 0.0;
    // Rising 10 % at the left junction, the vertical leaves through the top a little higher
    // than the diameter: D / cos.
    const Tank tilted{.length = 4, .diameter = 1, .heads = Heads::Flat, .slope = 10, .dipPoint = 1};
    QTest::newRow("tilted: above the slanted range") << tilted << 5.0 << 1 / slopeOf(10).cos;
}

void tst_TankSketch::readingIsClamped()
{
    QFETCH(Tank, t);
    QFETCH(double, asked);
    QFETCH(double, held);
    TankSketch widget;
    // The tank goes first, because the reading is clamped to the range of the tank held at that
    // moment.
    widget.setTank(t);
    widget.setReading(asked);
    QVERIFY2(std::fabs(static_cast<double>(widget.reading()) - held) < 1e-12,
             qPrintable(QString::number(static_cast<double>(widget.reading()), 'g', 17)));
}

void tst_TankSketch::repaintsOnlyOnChange_data()
{
    QTest::addColumn<Tank>("before");
    QTest::addColumn<double>("readingBefore");
    QTest::addColumn<Tank>("after");
    QTest::addColumn<double>("readingAfter");
    QTest::addColumn<int>("paints");
    const Tank capsule{.length = 2, .diameter = 1.2};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("the same tank and reading") << capsule << 0.5 << capsule << 0.5 << 0;
    // 7.0 is cut to 1.2, which is already held. The comparison for a change has to come after the
    // clamping, or this would repaint.
    QTest::newRow("a reading clamped to the one held") << capsule << 1.2 << capsule << 7.0 << 0;
    QTest::newRow("a new reading") << capsule << 0.5 << capsule << 0.6 << 1;
    QTest::newRow("a new diameter")
        << capsule << 0.5 << Tank{.length = 2, .diameter = 1.3} << 0.5 << 1;
    QTest::newRow("a new slope") << capsule << 0.5 << Tank{.length = 2, .diameter = 1.2, .slope = 2}
                                 << 0.5 << 1;
    QTest::newRow("new heads") << capsule << 0.5
                               << Tank{.length = 2, .diameter = 1.2, .heads = Heads::Klopper} << 0.5
                               << 1;
    QTest::newRow("a new dipstick point")
        << capsule << 0.5 << Tank{.length = 2, .diameter = 1.2, .dipPoint = 0.3} << 0.5 << 1;
    // NaN is unequal to itself, so comparing the fields plainly would see a change on each call.
    // The reading of 0.5 changes nothing either, as it is held at 0.
    QTest::newRow("the same tank without a length")
        << Tank{.length = nan, .diameter = 1.2} << 0.0 << Tank{.length = nan, .diameter = 1.2}
        << 0.5 << 0;
}

void tst_TankSketch::repaintsOnlyOnChange()
{
    QFETCH(Tank, before);
    QFETCH(double, readingBefore);
    QFETCH(Tank, after);
    QFETCH(double, readingAfter);
    QFETCH(int, paints);
    CountingSketch widget;
    widget.resize(360, 160);
    widget.setTank(before);
    widget.setReading(readingBefore);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Showing the widget brings paints of its own. They are delivered before the counter is
    // cleared, so that it covers just the two calls that follow.
    QCoreApplication::sendPostedEvents();
    widget.paints = 0;
    widget.setTank(after);
    widget.setReading(readingAfter);
    // update() posts its request instead of painting at once, so the events must be sent before
    // counting. Requests still waiting are merged, which is why one paint is expected and not one
    // per setter.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(widget.paints, paints);
}

// No second setReading() here: setTank() itself has to bring the held 1.0 m down to the new range
// of 0.4 m and renew the description with it.
void tst_TankSketch::smallerTankLowersReading()
{
    TankSketch widget;
    widget.setTank(Tank{.length = 2, .diameter = 1.2});
    widget.setReading(1.0);
    const Tank smaller{.length = 2, .diameter = 0.4};
    widget.setTank(smaller);
    QCOMPARE(widget.reading(), smaller.diameter);
    QCOMPARE(widget.accessibleDescription(), QStringLiteral("Líquido a 40 cm de 40 en la varilla"));
}

void tst_TankSketch::accessibleTexts_data()
{
    QTest::addColumn<Tank>("t");
    QTest::addColumn<double>("reading");
    QTest::addColumn<QString>("description");
    // Lengths are held in metres and read out in centimetres, so 0.6 of 1.2 becomes 60 of 120.
    QTest::newRow("whole centimetres") << Tank{.length = 2, .diameter = 1.2} << 0.6
                                       << QStringLiteral("Líquido a 60 cm de 120 en la varilla");
    QTest::newRow("a tenth of a centimetre in the locale's separator")
        << Tank{.length = 2, .diameter = 1.235, .heads = Heads::Klopper} << 0.655
        << QStringLiteral("Líquido a 65,5 cm de 123,5 en la varilla");
    // Empty is a reading like any other and must not give the text for a tank that cannot be
    // drawn.
    QTest::newRow("empty") << Tank{.length = 2, .diameter = 1.2} << 0.0
                           << QStringLiteral("Líquido a 0 cm de 120 en la varilla");
}

void tst_TankSketch::accessibleTexts()
{
    QFETCH(Tank, t);
    QFETCH(double, reading);
    QFETCH(QString, description);
    TankSketch widget;
    // The name is there before any tank is set; only the description follows the tank and its
    // reading.
    QCOMPARE(widget.accessibleName(), QStringLiteral("Dibujo del depósito"));
    widget.setTank(t);
    widget.setReading(reading);
    QCOMPARE(widget.accessibleDescription(), description);
}

// The labels are compared in full, so the standards' numbers and the accents count as well.
void tst_TankSketch::headLabels_data()
{
    QTest::addColumn<Heads>("heads");
    QTest::addColumn<QString>("label");
    QTest::newRow("hemispherical") << Heads::Hemispherical << QStringLiteral("Semiesféricos");
    QTest::newRow("flat") << Heads::Flat << QStringLiteral("Planos");
    QTest::newRow("elliptical") << Heads::Elliptical << QStringLiteral("Elípticos");
    QTest::newRow("conical") << Heads::Conical << QStringLiteral("Cónicos");
    QTest::newRow("spherical cap") << Heads::SphericalCap << QStringLiteral("Casquete esférico");
    QTest::newRow("Klöpper") << Heads::Klopper << QStringLiteral("Klöpper (DIN 28011)");
    QTest::newRow("Korbbogen") << Heads::Korbbogen << QStringLiteral("Korbbogen (DIN 28013)");
    QTest::newRow("ASME") << Heads::Asme << QStringLiteral("ASME (100-6)");
}

void tst_TankSketch::headLabels()
{
    QFETCH(Heads, heads);
    QFETCH(QString, label);
    QCOMPARE(headsLabel(heads), label);
}

void tst_TankSketch::headIconDrawsTheDepth_data()
{
    QTest::addColumn<Heads>("heads");
    QTest::addColumn<double>("depth"); // in diameters
    QTest::newRow("hemispherical") << Heads::Hemispherical << 0.5;
    QTest::newRow("flat") << Heads::Flat << 0.0;
    QTest::newRow("elliptical") << Heads::Elliptical << 0.25;
    // A cone and a cap have no fixed depth, so their icons use a quarter of the diameter. That
    // equals the ellipse's depth, and these three differ by their curves alone.
    QTest::newRow("conical") << Heads::Conical << 0.25;
    QTest::newRow("spherical cap") << Heads::SphericalCap << 0.25;
    QTest::newRow("Klöpper") << Heads::Klopper << dishedDepth(1, 1.0, 0.1);
    QTest::newRow("Korbbogen") << Heads::Korbbogen << dishedDepth(1, 0.8, 0.154);
    QTest::newRow("ASME") << Heads::Asme << dishedDepth(1, 1.0, 0.06);
}

// Measures the drawn head in the image of double scale, where a pixel is a smaller part of the
// diameter.
void tst_TankSketch::headIconDrawsTheDepth()
{
    QFETCH(Heads, heads);
    QFETCH(double, depth);
    const QIcon icon = headIcon(heads);
    QVERIFY(!icon.isNull());
    const QImage single = iconImage(heads, 1);
    const QImage twice = iconImage(heads, 2);
    QCOMPARE(single.size(), kHeadIconSize);
    QCOMPARE(twice.size(), kHeadIconSize * 2);
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    // Two opposite corners must be transparent, so that the icon lies on any background without a
    // box of its own.
    QCOMPARE(qAlpha(twice.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(twice.pixel(twice.width() - 1, twice.height() - 1)), 0);
    // Drawn in the text colour: every fully covered pixel is it.
    const QRgb text = QGuiApplication::palette().color(QPalette::Text).rgb();
    int solid = 0;
    for (int y = 0; y < twice.height(); ++y) {
        for (int x = 0; x < twice.width(); ++x) {
            if (qAlpha(twice.pixel(x, y)) == 255) {
                QCOMPARE(rgbAt(twice, x, y), text);
                ++solid;
            }
        }
    }
    // Guards the colour check above, which would pass without comparing anything if no pixel were
    // fully covered.
    QVERIFY(solid > 40);
    // The head's depth against the stub's diameter, measured from the flat head's junction.
    const Ink ink = inkOf(twice);
    // A flat head ends at the junction, so its rightmost column is the zero for the other heads
    // and its height is the diameter in pixels.
    const Ink flat = inkOf(iconImage(Heads::Flat, 2));
    const double diameter = flat.bottom - flat.top;
    const double measured = (ink.right - flat.right) / diameter;
    // The tolerance leaves room for edges placed to the nearest pixel.
    QVERIFY2(std::fabs(measured - depth) < 0.04,
             qPrintable(QStringLiteral("%1 diameters deep").arg(measured)));
    // The stub must be equally high in each icon, or dividing by the flat head's diameter would
    // mean nothing.
    QCOMPARE(ink.bottom - ink.top, flat.bottom - flat.top);
}

void tst_TankSketch::headIconsAllDiffer()
{
    const auto all = core::allHeads();
    for (const qreal scale : {1.0, 2.0}) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Starts past i, so each pair is compared once and no icon with itself.
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const Heads a = all[i].heads, b = all[j].heads;
                // The closest pair in depth are Klöpper at 0.194 and ASME at 0.169 diameters. At
                // single scale that is a small difference, so this also checks that the drawing is
                // fine enough to show it.
                QVERIFY2(iconImage(a, scale) != iconImage(b, scale),
                         qPrintable(headsLabel(a) + QStringLiteral(" = ") + headsLabel(b)));
            }
        }
    }
}

// The widgets, pixmaps and palette used above need a running application object, which this macro
// creates before the slots run.
QTEST_MAIN(tst_TankSketch)
#include "tst_tanksketch.moc"
