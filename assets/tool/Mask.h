#pragma once
// A coverage mask (0..1 per pixel) for the soft effects: glows, shadows,
// trails. Masks are drawn with QPainter into an image, softened here and then
// painted back in one colour.

#include <QColor>
#include <QImage>

#include <functional>
#include <vector>

class QPainter;

namespace draw {

class Mask {
public:
    Mask(int width, int height);

    // Coverage drawn with an antialiased painter: whatever it paints (in any
    // colour) counts by its alpha.
    static Mask painted(QSize size, const std::function<void(QPainter&)>& paint);

    int width() const { return m_width; }
    int height() const { return m_height; }
    float at(int x, int y) const;  // 0 outside the mask
    void set(int x, int y, float value);

    // Box blur of the given radius, run horizontally and then vertically.
    void boxBlur(int radius);
    void scale(float factor);

    // The mask as an image of one colour whose alpha is the coverage times
    // the opacity, ready to be drawn with QPainter::drawImage.
    QImage tinted(const QColor& colour, float opacity) const;

private:
    int m_width;
    int m_height;
    std::vector<float> m_values;
};

}  // namespace draw
