#include "Background.h"

#include "Layout.h"
#include "Palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace draw {

namespace {

// The corners are pinned at the points the layout samples: (2, 2), (717, 2),
// (2, 430) and (717, 430). A bilinear blend of those four alone comes out too
// dark in the middle, so a bump that vanishes on the border lifts it to the
// colour sampled at (300, 290).
constexpr double left = 2.0, right = 717.0, top = 2.0, bottom = 430.0;
constexpr double midX = 300.0, midY = 290.0;

double bump(double u, double v)
{
    return 16.0 * u * (1.0 - u) * v * (1.0 - v);
}

double bilinear(double tl, double tr, double bl, double br, double u, double v)
{
    const double upper = tl + (tr - tl) * u;
    const double lower = bl + (br - bl) * u;
    return upper + (lower - upper) * v;
}

using Channel = int (QColor::*)() const;
constexpr std::array<Channel, 3> channels{&QColor::red, &QColor::green, &QColor::blue};

double channelAt(Channel c, double u, double v)
{
    using namespace palette;
    const double flat = bilinear((topLeft.*c)(), (topRight.*c)(), (bottomLeft.*c)(), (bottomRight.*c)(), u, v);
    const double mu = (midX - left) / (right - left);
    const double mv = (midY - top) / (bottom - top);
    const double flatMid = bilinear((topLeft.*c)(), (topRight.*c)(), (bottomLeft.*c)(), (bottomRight.*c)(), mu, mv);
    const double lift = ((middle.*c)() - flatMid) / bump(mu, mv);
    return flat + lift * bump(u, v);
}

}  // namespace

QColor backgroundAt(int x, int y)
{
    // Beyond the sampled points (the outermost columns and rows, and the part
    // of the skin that the window never shows) the edge colours carry on.
    const double u = std::clamp((x - left) / (right - left), 0.0, 1.0);
    const double v = std::clamp((y - top) / (bottom - top), 0.0, 1.0);
    std::array<int, 3> rgb{};
    for (size_t i = 0; i < channels.size(); ++i)
        rgb[i] = std::clamp(static_cast<int>(std::lround(channelAt(channels[i], u, v))), 0, 255);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

QImage backgroundImage()
{
    QImage image(skinSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = backgroundAt(x, y).rgb();
    }
    return image;
}

}  // namespace draw
