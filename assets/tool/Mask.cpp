/*
 * Turns painted shapes into soft single-colour layers. Coverage is taken from the alpha of a
 * temporary image, changed in place by blurring and scaling, and finally written out as the alpha
 * of a tinted image. All steps share one row-by-row array, and reads beyond its edges count as
 * zero.
 */
#include "Mask.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace draw {

Mask::Mask(int width, int height)
    : m_width(width), m_height(height), m_values(static_cast<size_t>(width) * height, 0.0f)
{
}

Mask Mask::painted(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The painter must end with this block, before the pixels are read back.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
    }
    Mask mask(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            mask.set(x, y, static_cast<float>(qAlpha(line[x])) / 255.0f);
    }
    return mask;
}

float Mask::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0.0f;
    return m_values[static_cast<size_t>(y) * m_width + x];
}

void Mask::set(int x, int y, float value)
{
    // Writes outside the mask are dropped, matching the zero that at() returns there.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_values[static_cast<size_t>(y) * m_width + x] = value;
}

void Mask::boxBlur(int radius)
{
    if (radius <= 0)
        return;
    const float weight = 1.0f / static_cast<float>(2 * radius + 1);
    // The first pass needs its own buffer, or later sums would read pixels already blurred. Near
    // the borders the weight stays the same, so coverage fades: with radius 1, an edge pixel in a
    // full mask gets 2/3 from this pass.
    Mask across(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            float sum = 0.0f;
            for (int d = -radius; d <= radius; ++d)
                sum += at(x + d, y);
            across.set(x, y, sum * weight);
        }
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            float sum = 0.0f;
            for (int d = -radius; d <= radius; ++d)
                sum += across.at(x, y + d);
            set(x, y, sum * weight);
        }
}

void Mask::scale(float factor)
{
    // Clamping loses whatever exceeds 1, so scaling before a blur gives a different result from
    // scaling after it.
    for (float& value : m_values)
        value = std::clamp(value * factor, 0.0f, 1.0f);
}

QImage Mask::tinted(const QColor& colour, float opacity) const
{
    // The format is not premultiplied because qRgba stores the full colour beside its alpha.
    // Coverage 0.5 at opacity 0.75 gives alpha 96; the colour's own alpha is ignored.
    QImage image(m_width, m_height, QImage::Format_ARGB32);
    for (int y = 0; y < m_height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < m_width; ++x) {
            const float alpha = std::clamp(at(x, y) * opacity, 0.0f, 1.0f);
            line[x] = qRgba(colour.red(), colour.green(), colour.blue(),
                            static_cast<int>(std::lround(alpha * 255.0f)));
        }
    }
    return image;
}

}  // namespace draw
