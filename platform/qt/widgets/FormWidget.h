#pragma once
// The Qt window behind a TForm.
#include <QWidget>

#include <optional>

namespace vcl {
class TForm;
}

namespace vcl::qt {

class FormWidget : public QWidget {
    Q_OBJECT
public:
    explicit FormWidget(TForm& form);
    // The control that gets the focus when the window is first activated.
    void setFirstFocus(QWidget* widget) { firstFocus_ = widget; }
    // A fixed frame that offers moving and closing only.
    void setDialogFrame(int clientWidth, int clientHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // A dialog frame keeps its window in the normal state at its one size,
    // whatever a window manager asks or does.
    void keepNormalState();
    void keepFixedSize();
    bool inNormalStateAtItsSize() const;
    void returnToNormalPlace();

    TForm& form_;
    QWidget* firstFocus_ = nullptr;
    bool shownOnce_ = false;
    bool dialogFrame_ = false;
    // Where the client area last stood in the normal state at the window's
    // size (the frame's margins change while a window manager maximises).
    // Once a window manager has maximised or resized the window, the window
    // goes back there, whatever order the manager's moves come in.
    std::optional<QPoint> normalPlace_;
    bool returningToNormalPlace_ = false;
};

}  // namespace vcl::qt
