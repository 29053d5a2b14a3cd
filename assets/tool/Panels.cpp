/*
 * Blends pale, round-cornered panels with soft shadows into an image. Both passes take their shape
 * from one signed distance sampled at pixel centres: adding 0.5 and clamping gives the edge
 * coverage, and the face pass also picks its colour by it. Shadows go through a blurred mask,
 * while faces are mixed straight into the scan lines.
 */
#include "Panels.h"

#include "Mask.h"
#include "Palette.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

constexpr double cornerRadius = 4.0;
constexpr double edgeBand = 12.0;  // rows and columns over which the edge lightens
constexpr int shadowOffset = 3;    // the light falls from the top left
constexpr int shadowSoftness = 1;  // blur radius, run twice: the shadow reaches 5 px out
constexpr float shadowOpacity = 0.62f;
const QColor shadowColour(4, 22, 30);

double coverageAt(const Panel& panel, double x, double y)
{
    return std::clamp(insideDistance(panel, x, y) + 0.5, 0.0, 1.0);
}

double smoothstep(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    auto channel = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// The pale face: its edge colour on the outermost pixel, its inner colour from
// the thirteenth pixel in.
QColor faceColour(double inside)
{
    // At 6.5 pixels inside, t is 0.5 and red comes out as 242, halfway from 249 to 235.
    return mix(palette::panelEdge, palette::panelInner, smoothstep((inside - 0.5) / edgeBand));
}

void paintShadow(QImage& canvas, const Panel& panel)
{
    // Only the right and bottom grow, because the shifted shape starts 3 pixels in from the left
    // and top.
    const QRect reach = panel.box.adjusted(0, 0, shadowOffset + 3, shadowOffset + 3);
    Mask mask(canvas.width(), canvas.height());
    for (int y = reach.top(); y <= reach.bottom(); ++y)
        for (int x = reach.left(); x <= reach.right(); ++x)
            mask.set(x, y, static_cast<float>(coverageAt(panel, x + 0.5 - shadowOffset, y + 0.5 - shadowOffset)));
    mask.boxBlur(shadowSoftness);
    mask.boxBlur(shadowSoftness);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, mask.tinted(shadowColour, shadowOpacity));
}

void paintFace(QImage& canvas, const Panel& panel)
{
    for (int y = panel.box.top(); y <= panel.box.bottom(); ++y) {
        // Pixels are written as 32-bit values with no bounds check, so the box must lie within the
        // canvas.
        QRgb* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = panel.box.left(); x <= panel.box.right(); ++x) {
            const double inside = insideDistance(panel, x + 0.5, y + 0.5);
            const double coverage = std::clamp(inside + 0.5, 0.0, 1.0);
            if (coverage <= 0.0)
                continue;
            line[x] = mix(QColor(line[x]), faceColour(inside), coverage).rgb();
        }
    }
}

}  // namespace

double insideDistance(const Panel& panel, double x, double y)
{
    // Rounded box: the usual signed distance, turned inside out.
    const QRect& b = panel.box;
    const double halfW = (b.width()) / 2.0, halfH = (b.height()) / 2.0;
    const double cx = b.left() + halfW, cy = b.top() + halfH;
    const double qx = std::abs(x - cx) - (halfW - cornerRadius);
    const double qy = std::abs(y - cy) - (halfH - cornerRadius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    // Negative only in the core: at the centre of a 100 x 50 box qx is -46 and qy -21, so the
    // result is 21 + 4 = 25, the distance to the nearer side.
    const double within = std::min(std::max(qx, qy), 0.0);
    double inside = -(outside + within - cornerRadius);

    if (panel.notch) {
        const double fromNotch = std::hypot(x - panel.notch->centre.x(), y - panel.notch->centre.y()) - panel.notch->radius;
        // The smaller distance wins, so a point 7 from the centre of a notch of radius 10 gets -3
        // and counts as outside.
        inside = std::min(inside, fromNotch);
    }
    return inside;
}

void paintPanels(QImage& canvas, const QVector<Panel>& panels)
{
    // All shadows go first, so none darkens the face of a neighbour in the same call.
    for (const Panel& panel : panels)
        paintShadow(canvas, panel);
    for (const Panel& panel : panels)
        paintFace(canvas, panel);
}

}  // namespace draw
