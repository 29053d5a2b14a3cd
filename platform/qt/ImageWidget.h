#pragma once
#include <QWidget>

namespace vcl {
class TImage;
}

namespace vcl::qt {

// The widget behind a picture control. Qt hands the release of every mouse
// button to the widget that got the press; only a left press holds the mouse
// under the VCL, so a right or middle release is passed on here
// to the picture control under the pointer, or to nothing.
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
