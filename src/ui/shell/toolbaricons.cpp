/*
 * Makes the tool bar pictures, category badges, program icon and about artwork, either from an
 * icon theme or by painting them. ToolbarImage looks for a themed icon first and falls back to
 * DrawnToolbarImage, which has Draw paint the key at two sizes and keeps the result. Draw works on
 * a grid of 24 by 24 units, so its callers scale the painter to the wanted pixel size beforehand.
 * The icon caches are function statics without a lock and hold pixmap icons, so the functions
 * using them belong on the GUI thread, once the application object exists.
 */
#include "ui/shell/toolbaricons.h"

#include <QDir>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// Theme names of the common actions.
const QHash<QString, QString>& ThemeNames() {
    // A key listed here is tried in the theme first. One that is not, such as Fixture, goes
    // straight to the drawn picture. The listed keys have no branch of their own in Draw, so Save,
    // for example, becomes a tile with the letter S when the theme has no icon for it.
    static const QHash<QString, QString> names = {
        {"New", "document-new"},
        {"Open", "document-open"},
        {"Save", "document-save"},
        {"Print", "document-print"},
        {"Cut", "edit-delete"},
        {"Copy", "edit-copy"},
        {"Paste", "edit-paste"},
        {"Rotate", "object-rotate-right"},
        {"Bold", "format-text-bold"},
        {"Italic", "format-text-italic"},
        {"Underline", "format-text-underline"},
        {"Left", "format-justify-left"},
        {"Center", "format-justify-center"},
        {"Right", "format-justify-right"},
        {"Back", "go-previous"},
        {"Forward", "go-next"},
        {"Stop", "process-stop"},
        {"Reload", "view-refresh"},
        {"Home", "go-home"},
        {"Search", "edit-find"},
        {"Favorites", "bookmark-new"},
        {"Camera", "camera-photo"},
        {"Image", "insert-image"},
        {"Redraw", "view-refresh"},
    };
    return names;
}

// Chooses Adwaita only when no real theme is set: an empty name or hicolor, the bare fallback
// theme, counts as none. Any other theme is left in place and supplies the icons.
void UseInstalledTheme() {
    static bool done = false;
    if (done) return;
    // Set before the search, so a machine without Adwaita does not have its theme folders checked
    // again for each icon. The other side of this is that a theme installed while the program runs
    // is not noticed.
    done = true;
    const QString current = QIcon::themeName();
    if (!current.isEmpty() && current != QLatin1String("hicolor")) return;
    for (const QString& root : QIcon::themeSearchPaths())
        if (QDir(root + QStringLiteral("/Adwaita")).exists()) {
            // The first search path with an Adwaita folder settles it. If none has one, the theme
            // name stays as it was and ToolbarImage draws whatever the theme cannot supply.
            QIcon::setThemeName(QStringLiteral("Adwaita"));
            return;
        }
}

// Palette shared by the branches of Draw. A change here recolours several pictures at once; kInk
// and kAmber also colour the fixture, and with it the program icon.
const QColor kInk(40, 48, 64);
const QColor kBlue(36, 99, 180);
const QColor kAmber(240, 170, 40);
const QColor kRed(200, 50, 40);
const QColor kGreen(40, 140, 70);

// The width is in grid units and grows with the painter's scale: the default 1.6 covers 1.6 pixels
// at size 24 and 3.2 at size 48.
QPen Pen(const QColor& color, qreal width = 1.6) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws a shaft with two barbs 4 units long at its far end. The helper line runs backwards, from
// the tip to the start, so turning copies of it by 30 degrees either way gives barbs that lean
// back along the shaft. For an arrow from (12, 12) to (12, 3) the barbs run from (12, 3) to about
// (14, 6.5) and (10, 6.5).
void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    QLineF line(to, from);
    QLineF a = line;
    a.setLength(4);
    a.setAngle(line.angle() + 30);
    QLineF b = line;
    b.setLength(4);
    b.setAngle(line.angle() - 30);
    p.drawLine(a);
    p.drawLine(b);
}

// Used for the Fixture key and, shrunk, inside the Drawing picture. It sets its own pen and brush
// and leaves the ink pen and the grey brush behind, so a caller that draws on afterwards has to
// set its own.
void Fixture(QPainter& p) {
    // A spotlight body with its yoke, lens towards the lower right.
    p.setPen(Pen(kInk));
    p.setBrush(QColor(90, 100, 120));
    p.save();
    p.translate(12, 11);
    // The y axis points down, so a positive angle turns clockwise and the lens, at the positive x
    // end of the body, swings to the lower right.
    p.rotate(35);
    p.drawRoundedRect(QRectF(-8, -4, 14, 8), 2, 2);
    p.setBrush(kAmber);
    p.drawRect(QRectF(6, -4.5, 2.5, 9));
    // Undoes the turn as well as the amber brush; the short line that follows has to be drawn in
    // upright grid coordinates.
    p.restore();
    p.drawLine(QPointF(12, 2), QPointF(12, 6));
}

// Paints one picture by comparing the key with each known name; the comparison is case-sensitive.
// Each branch starts from an ink outline without a fill and changes pen and brush as it needs, so
// what is painted later covers what came before. The painter must already be scaled so that 24
// units span the picture.
void Draw(QPainter& p, const QString& key) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Pen(kInk));
    p.setBrush(Qt::NoBrush);
    if (key == "Select") {
        QPainterPath path;
        path.moveTo(6, 3);
        path.lineTo(6, 19);
        path.lineTo(10, 15);
        path.lineTo(13, 21);
        path.lineTo(15.5, 20);
        path.lineTo(12.5, 14);
        path.lineTo(18, 14);
        path.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(path);
    } else if (key == "Move") {
        p.setPen(Pen(kBlue, 1.8));
        Arrow(p, {12, 12}, {12, 3});
        Arrow(p, {12, 12}, {12, 21});
        Arrow(p, {12, 12}, {3, 12});
        Arrow(p, {12, 12}, {21, 12});
    } else if (key == "Stretch") {
        p.setPen(QPen(kInk, 1.2, Qt::DashLine));
        p.drawRect(QRectF(3, 8, 9, 9));
        p.setPen(Pen(kBlue, 1.6));
        p.drawRect(QRectF(3, 8, 17, 9));
        Arrow(p, {13, 4}, {21, 4});
    } else if (key == "Property") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 3, 16, 18));
        p.setPen(Pen(kBlue, 1.4));
        for (int y : {8, 12, 16}) {
            p.drawLine(QPointF(7, y), QPointF(10, y));
            p.drawLine(QPointF(12, y), QPointF(17, y));
        }
    } else if (key == "Fixture") {
        Fixture(p);
    } else if (key == "Rigging") {
        p.setPen(Pen(kInk, 1.3));
        p.drawLine(QPointF(2, 8), QPointF(22, 8));
        p.drawLine(QPointF(2, 15), QPointF(22, 15));
        // Four diagonals, starting at x = 2, 7, 12 and 17. Each ends 5 units further right on the
        // lower chord, the last one at x = 22, where both chords stop.
        for (int x = 2; x < 22; x += 5) p.drawLine(QPointF(x, 8), QPointF(x + 5, 15));
        p.drawLine(QPointF(7, 4), QPointF(7, 8));
        p.drawLine(QPointF(17, 4), QPointF(17, 8));
    } else if (key == "Distro") {
        p.setBrush(QColor(70, 80, 100));
        p.drawRoundedRect(QRectF(4, 5, 16, 14), 2, 2);
        p.setBrush(kAmber);
        p.setPen(Qt::NoPen);
        for (int x : {7, 12, 17}) p.drawEllipse(QPointF(x, 12), 1.8, 1.8);
    } else if (key == "Cable") {
        p.setPen(Pen(kInk, 2.2));
        QPainterPath path(QPointF(3, 18));
        path.cubicTo(8, 2, 14, 24, 21, 6);
        p.drawPath(path);
        p.setBrush(kAmber);
        p.setPen(Pen(kInk, 1));
        p.drawRect(QRectF(1, 17, 4, 4));
        p.drawRect(QRectF(19, 3, 4, 4));
    } else if (key == "Beam") {
        QLinearGradient g(12, 4, 12, 22);
        g.setColorAt(0, QColor(255, 230, 120, 240));
        g.setColorAt(1, QColor(255, 230, 120, 60));
        QPainterPath cone;
        cone.moveTo(10, 5);
        cone.lineTo(14, 5);
        cone.lineTo(21, 21);
        cone.lineTo(3, 21);
        cone.closeSubpath();
        p.setPen(Pen(kAmber, 1));
        p.setBrush(g);
        p.drawPath(cone);
        // The lamp box is painted after the cone, so it covers the cone's narrow upper end.
        p.setBrush(kInk);
        p.drawRect(QRectF(9, 2, 6, 4));
    } else if (key == "Focus") {
        p.setPen(Pen(kRed, 1.6));
        p.drawEllipse(QPointF(12, 12), 8, 8);
        p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
        p.drawLine(QPointF(12, 1), QPointF(12, 6));
        p.drawLine(QPointF(12, 18), QPointF(12, 23));
        p.drawLine(QPointF(1, 12), QPointF(6, 12));
        p.drawLine(QPointF(18, 12), QPointF(23, 12));
    } else if (key == "Text") {
        QFont f(QStringLiteral("DejaVu Serif"));
        // The size is in grid units like everything else here, so the letter is 36 pixels high in
        // the 48 pixel picture. A missing font is replaced by Qt's font matching, which can change
        // the letter's shape.
        f.setPixelSize(18);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("A"));
    } else if (key == "Line") {
        p.setPen(Pen(kBlue, 2));
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
        p.setBrush(Qt::white);
        p.setPen(Pen(kInk, 1));
        // The end handles come after the line, so their white fill hides the line's ends.
        p.drawRect(QRectF(2, 18, 4, 4));
        p.drawRect(QRectF(18, 2, 4, 4));
    } else if (key == "Rectangle") {
        p.setPen(Pen(kBlue, 2));
        p.drawRect(QRectF(3, 6, 18, 12));
    } else if (key == "Circle") {
        p.setPen(Pen(kBlue, 2));
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    } else if (key == "Ellipse") {
        p.setPen(Pen(kBlue, 2));
        p.drawEllipse(QPointF(12, 12), 10, 6);
    } else if (key == "Arc") {
        p.setPen(Pen(kBlue, 2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. A
        // start of 0 and a span of 180 * 16 = 2880 give the upper half of the circle.
        p.drawArc(QRectF(3, 5, 18, 18), 0, 180 * 16);
    } else if (key == "Ruler") {
        p.setBrush(QColor(250, 225, 140));
        p.save();
        p.translate(12, 12);
        p.rotate(-35);
        p.drawRect(QRectF(-11, -4, 22, 8));
        // Ticks at -9, -6 and so on up to 9. Even positions (-6, 0, 6) get the long tick down to
        // 0, odd ones stop at -1. The remainder of a negative odd number is -1, which still counts
        // as true, so both halves of the ruler follow the same pattern.
        for (int x = -9; x <= 9; x += 3) p.drawLine(QPointF(x, -4), QPointF(x, x % 2 ? -1 : 0));
        p.restore();
    } else if (key == "Symbol" || key == "SymbolEditor" || key == "QuikSymbol") {
        p.setBrush(QColor(220, 230, 245));
        p.setPen(Pen(kBlue, 1.6));
        QPolygonF star;
        // Ten corners, 36 degrees apart, alternate between radius 9 and radius 4 and so form a
        // five-pointed star around (11, 12). The start angle of -90 degrees puts the first corner
        // at the top, at (11, 3); the next, an inner one, lies near (13.4, 8.8).
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 4 : 9;
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(11 + r * std::cos(a), 12 + r * std::sin(a));
        }
        p.drawPolygon(star);
        // The three symbol keys share the star; the editor adds a red stroke and QuikSymbol an
        // amber zigzag over its lower right.
        if (key == "SymbolEditor") {
            p.setPen(Pen(kRed, 2.4));
            p.drawLine(QPointF(15, 21), QPointF(22, 14));
        } else if (key == "QuikSymbol") {
            p.setPen(Pen(kAmber, 2));
            p.drawLine(QPointF(19, 13), QPointF(16, 18));
            p.drawLine(QPointF(16, 18), QPointF(20, 18));
            p.drawLine(QPointF(20, 18), QPointF(17, 23));
        }
    } else if (key == "Legend") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 3, 18, 18));
        p.setBrush(kAmber);
        for (int y : {7, 12, 17}) {
            p.drawEllipse(QPointF(7, y), 1.8, 1.8);
            p.drawLine(QPointF(11, y), QPointF(18, y));
        }
    } else if (key == "ViewPlan") {
        p.setBrush(QColor(225, 235, 250));
        p.drawRect(QRectF(3, 3, 18, 18));
        p.setPen(Pen(kBlue, 1.4));
        p.drawLine(QPointF(3, 9), QPointF(21, 9));
        p.drawLine(QPointF(12, 9), QPointF(12, 21));
    } else if (key == "ViewSection") {
        p.setPen(Pen(kInk, 1.6));
        p.drawLine(QPointF(2, 20), QPointF(22, 20));
        p.drawLine(QPointF(6, 20), QPointF(6, 6));
        p.drawLine(QPointF(4, 6), QPointF(22, 6));
        p.setPen(Pen(kAmber, 1.4));
        p.drawLine(QPointF(14, 7), QPointF(10, 19));
        p.drawLine(QPointF(14, 7), QPointF(18, 19));
    } else if (key == "ViewFront") {
        p.setPen(Pen(kInk, 1.6));
        p.drawRect(QRectF(3, 5, 18, 15));
        p.setPen(Pen(kRed, 1.4));
        p.drawLine(QPointF(3, 5), QPointF(8, 20));
        p.drawLine(QPointF(21, 5), QPointF(16, 20));
    } else if (key == "View3D" || key == "WireFrame" || key == "RenderFast" ||
               key == "RenderSlow") {
        // Three visible faces of a box. They share their corner points, so a corner that is moved
        // has to be moved in each face that uses it or the edges come apart.
        const QPolygonF top({QPointF(12, 3), QPointF(21, 7), QPointF(12, 11), QPointF(3, 7)});
        const QPolygonF left({QPointF(3, 7), QPointF(12, 11), QPointF(12, 21), QPointF(3, 17)});
        const QPolygonF right({QPointF(12, 11), QPointF(21, 7), QPointF(21, 17), QPointF(12, 21)});
        // Only WireFrame leaves the faces unfilled. The other three keys shade them from light on
        // top to dark on the right, and the two render keys then add their own mark.
        const bool solid = key != "WireFrame";
        p.setPen(Pen(kInk, 1.2));
        p.setBrush(solid ? QBrush(QColor(160, 190, 230)) : Qt::NoBrush);
        p.drawPolygon(top);
        p.setBrush(solid ? QBrush(QColor(90, 130, 190)) : Qt::NoBrush);
        p.drawPolygon(left);
        p.setBrush(solid ? QBrush(QColor(60, 95, 150)) : Qt::NoBrush);
        p.drawPolygon(right);
        if (key == "RenderFast") {
            p.setPen(Pen(kAmber, 2));
            p.drawLine(QPointF(18, 1), QPointF(15, 6));
        } else if (key == "RenderSlow") {
            p.setPen(Pen(kGreen, 1.5));
            p.drawEllipse(QPointF(19, 19), 4, 4);
        }
    } else if (key == "Layers") {
        // Painted from the lowest sheet up, at y = 16, 11 and 6, so each sheet overlaps the one
        // below and the darker top sheet stays whole.
        for (int i = 2; i >= 0; --i) {
            const qreal y = 6 + i * 5;
            const QPolygonF sheet(
                {QPointF(12, y - 4), QPointF(22, y), QPointF(12, y + 4), QPointF(2, y)});
            p.setBrush(i == 0 ? QColor(120, 170, 230) : QColor(200, 215, 235));
            p.drawPolygon(sheet);
        }
    } else if (key == "DataEditor") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 4, 18, 16));
        p.setPen(Pen(kBlue, 1));
        for (int y : {9, 14}) p.drawLine(QPointF(3, y), QPointF(21, y));
        for (int x : {9, 15}) p.drawLine(QPointF(x, 4), QPointF(x, 20));
    } else if (key == "AutoFixtOff" || key == "AutoFixtOn") {
        // A moving head on its yoke: dark when off, its lens lit and its beam out when on.
        const bool on = key == "AutoFixtOn";
        // The beam goes first so that the head and lens, painted later, cover its upper edge at y
        // = 15.
        if (on) {
            QPainterPath beam;
            beam.moveTo(8.5, 15);
            beam.lineTo(2, 23.5);
            beam.lineTo(22, 23.5);
            beam.lineTo(15.5, 15);
            beam.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 204, 60, 200));
            p.drawPath(beam);
        }
        p.setPen(Pen(kInk, 1.8));
        p.setBrush(Qt::NoBrush);
        QPainterPath yoke;
        yoke.moveTo(3.5, 10);
        yoke.lineTo(3.5, 3);
        yoke.lineTo(20.5, 3);
        yoke.lineTo(20.5, 10);
        p.drawPath(yoke);
        p.drawLine(QPointF(12, 0.5), QPointF(12, 3));
        p.setBrush(on ? QColor(80, 90, 110) : QColor(150, 155, 165));
        p.drawRoundedRect(QRectF(6, 5.5, 12, 10), 3.5, 3.5);
        p.setBrush(on ? kAmber : QColor(60, 60, 70));
        p.drawEllipse(QRectF(8.5, 12, 7, 4));
    } else if (key == "MirrorDimUp" || key == "MirrorDim") {
        // Dimmer levels as bars: rising as set, falling when inverted.
        const bool inverted = key == "MirrorDim";
        p.setPen(Pen(kInk, 1));
        p.drawLine(QPointF(2, 21.5), QPointF(22, 21.5));
        p.setBrush(inverted ? kAmber : kBlue);
        for (int i = 0; i < 4; ++i) {
            // Bar heights run 4, 8.5, 13 and 17.5 from left to right, or the reverse when
            // inverted. The top is 21 - h, so the bars all stand on y = 21, just above the base
            // line.
            const qreal h = 4 + 4.5 * (inverted ? 3 - i : i);
            p.drawRect(QRectF(3 + 5 * i, 21 - h, 3.5, h));
        }
        if (inverted) {
            p.setPen(Pen(kRed, 1.6));
            Arrow(p, QPointF(4, 3), QPointF(20, 3));
        }
    } else if (key == "CueEditor") {
        p.setPen(Pen(kInk, 1.4));
        for (int x : {6, 12, 18}) p.drawLine(QPointF(x, 3), QPointF(x, 21));
        p.setBrush(kAmber);
        p.drawRect(QRectF(4, 13, 4, 4));
        p.drawRect(QRectF(10, 6, 4, 4));
        p.drawRect(QRectF(16, 16, 4, 4));
    } else if (key == "Report") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 2, 14, 20));
        p.setPen(Pen(kInk, 1));
        for (int y : {7, 10, 13, 16}) p.drawLine(QPointF(8, y), QPointF(16, y));
    } else if (key == "SavedViews") {
        p.setBrush(QColor(225, 235, 250));
        p.drawRect(QRectF(2, 6, 15, 13));
        p.setBrush(kRed);
        p.setPen(Qt::NoPen);
        QPolygonF mark(
            {QPointF(15, 2), QPointF(21, 2), QPointF(21, 14), QPointF(18, 11), QPointF(15, 14)});
        p.drawPolygon(mark);
    } else if (key == "Cloud") {
        QPainterPath cloud;
        cloud.addEllipse(QPointF(8, 14), 5, 5);
        cloud.addEllipse(QPointF(13, 10), 6, 6);
        cloud.addEllipse(QPointF(17, 14), 5, 5);
        cloud.addRect(QRectF(8, 14, 9, 5));
        p.setPen(Pen(kBlue, 1.4));
        p.setBrush(QColor(210, 228, 250));
        p.drawPath(cloud.simplified());
    } else if (key == "Drawing") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 4, 20, 16));
        p.setPen(Pen(kBlue, 1.2));
        p.drawLine(QPointF(4, 8), QPointF(20, 8));
        p.save();
        // The translation comes after the scale and is therefore shrunk too: a point (x, y) lands
        // at 0.55 * (x + 12), 0.55 * (y + 14). The fixture's centre (12, 11) ends up at (13.2,
        // 13.75), inside the sheet, and its 1.6 pen thins to 0.88.
        p.scale(0.55, 0.55);
        p.translate(12, 14);
        Fixture(p);
        p.restore();
    } else {
        // A picture the theme lacks: the key's first letter on a tile.
        p.setBrush(QColor(225, 232, 242));
        p.drawRoundedRect(QRectF(2, 2, 20, 20), 3, 3);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        // An empty key has no first letter and gives a blank tile.
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, key.left(1));
    }
}

}  // namespace

// Unknown keys are kept as well, as letter tiles. The icon is returned by value, so a caller's
// copy stays good when a later insertion rearranges the hash.
QIcon DrawnToolbarImage(const QString& imageKey) {
    // Each picture is drawn once: every main window and drawing window asks for them all.
    static QHash<QString, QIcon> drawn;
    if (auto it = drawn.find(imageKey); it != drawn.end()) return *it;
    QIcon icon;
    // Two sizes are stored so that Qt can pick the sharper one for large buttons or dense screens.
    // Each is drawn from the shapes, not enlarged from the other.
    for (int size : {24, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.scale(size / 24.0, size / 24.0);
        Draw(p, imageKey);
        // Painting has to be finished before the pixmap is handed to the icon, which takes its own
        // copy.
        p.end();
        icon.addPixmap(pixmap);
    }
    return *drawn.insert(imageKey, icon);
}

// The theme must be settled before the first lookup, since the lookup searches whichever theme is
// set at that moment. A null icon means the theme lacks the name, and the drawn picture steps in.
QIcon ToolbarImage(const QString& imageKey) {
    UseInstalledTheme();
    if (auto it = ThemeNames().find(imageKey); it != ThemeNames().end()) {
        const QIcon themed = QIcon::fromTheme(it.value());
        if (!themed.isNull()) return themed;
    }
    return DrawnToolbarImage(imageKey);
}

QIcon CategoryBadge(const QString& key) {
    static QHash<QString, QIcon> icons;
    if (auto it = icons.find(key); it != icons.end()) return *it;
    QString letter = key.left(1);
    // The remainder gives a hue from 0 to 359, with saturation and brightness fixed so that the
    // white letter stands out. The colour depends on the whole key, so categories sharing a first
    // letter usually differ, though two keys can fall on the same hue.
    QColor colour = QColor::fromHsv(static_cast<int>(qHash(key) % 360), 150, 170);
    // These two keys replace both the letter and the hashed colour, giving them a fixed look.
    if (key == QLatin1String("ADD")) {
        letter = QStringLiteral("+");
        colour = QColor(46, 139, 87);
    } else if (key == QLatin1String("WARNING")) {
        letter = QStringLiteral("!");
        colour = QColor(200, 40, 40);
    }
    QPixmap tile(16, 16);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(140));
    // The half-unit inset centres the one pixel border on whole pixels, which keeps its straight
    // edges crisp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
    p.end();
    return *icons.insert(key, QIcon(tile));
}

// Goes through the same cache as the tool bar, so the Fixture button and the program icon are one
// picture.
QIcon ProgramIcon() {
    return DrawnToolbarImage(QStringLiteral("Fixture"));
}

// Draws afresh on each call and straight at the asked size, so large icons stay sharp: size 256
// scales the grid by about 10.7. The size must be positive, because a QImage of size 0 is null and
// cannot be painted on.
QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    Draw(p, QStringLiteral("Fixture"));
    p.end();
    return image;
}

QPixmap ProductArtwork(int width, int height) {
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(22, 30, 54));
    sky.setColorAt(1, QColor(54, 66, 104));
    // Covers the whole pixmap, whose contents are undefined until now.
    p.fillRect(pixmap.rect(), sky);
    // Three beams from a batten across the top.
    const QColor beams[] = {QColor(255, 210, 120, 70), QColor(140, 200, 255, 70),
                            QColor(255, 140, 170, 60)};
    for (int i = 0; i < 3; ++i) {
        // Beams start at 18, 34 and 50 percent of the width. At width 600 that is x = 108, 204 and
        // 300, each spreading to 72 pixels either side at the bottom edge.
        const qreal x = width * (0.18 + i * 0.16);
        // The radius equals the height, so a beam has faded out completely at that distance from
        // its source.
        QRadialGradient g(QPointF(x, 20), height);
        g.setColorAt(0, beams[i]);
        g.setColorAt(1, Qt::transparent);
        QPainterPath cone;
        cone.moveTo(x - 6, 20);
        cone.lineTo(x + 6, 20);
        cone.lineTo(x + width * 0.12, height);
        cone.lineTo(x - width * 0.12, height);
        cone.closeSubpath();
        p.fillPath(cone, g);
    }
    p.setPen(QPen(QColor(180, 190, 210), 3));
    p.drawLine(QPointF(width * 0.08, 18), QPointF(width * 0.62, 18));
    // A faint drawing grid on the right.
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    // Multiplying before dividing matters in whole numbers: 600 * 2 / 3 is 400, while 2 / 3 alone
    // would be 0. The grid starts right of the last beam, which reaches 62 percent of the width at
    // most.
    for (int x = width * 2 / 3; x < width; x += 16) p.drawLine(x, 0, x, height);
    for (int y = 0; y < height; y += 16) p.drawLine(width * 2 / 3, y, width, y);
    p.end();
    return pixmap;
}
