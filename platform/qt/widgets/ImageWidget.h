#pragma once
#include <QWidget>

namespace vcl {
class TImage;
}

namespace vcl::qt {

// The widget behind a picture control. Qt hands every press and release to
// the widget that got the first press while a button is down; only a left
// press holds the mouse under the VCL, so the layer routes them itself: a
// right or middle release, and a further press, go to the picture control
// under the pointer (or to nothing) unless a left press holds the mouse.
// Only the left, right and middle buttons press.
class ImageWidget : public QWidget {
    Q_OBJECT
public:
    ImageWidget(TImage& image, QWidget* parent);
    TImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TImage& image_;
};

}  // namespace vcl::qt
