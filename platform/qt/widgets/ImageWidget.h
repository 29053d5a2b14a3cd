#pragma once
#include <QElapsedTimer>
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

    // A screen reader's click key is one gesture, one press. Orca clicks
    // with the pointer first and checks that the pointer moved; while the
    // registry is still busy with the key, the pointer moves only after Orca
    // has given up, clicked once more and used the press action, and both
    // clicks then arrive after the press. So the press action and the
    // pointer presses on the same picture within kOneGesture of each other
    // press once: the first of them. False when the reader's press must not
    // press again.
    static constexpr int kOneGesture = 1000;  // milliseconds
    bool takeReaderPress();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool partOfReaderGesture() const;

    TImage& image_;
    QElapsedTimer readerPressed_;
    QElapsedTimer pointerPressed_;
    Qt::MouseButtons absorbed_;  // pressed as part of a reader's gesture; their releases go too
};

}  // namespace vcl::qt
