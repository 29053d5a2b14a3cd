#pragma once
// The picture control: draws its picture at natural size from its top-left
// corner and reports presses and releases of every mouse button.
#include "Controls.h"
#include "Picture.h"

namespace vcl {

namespace qt {
class ImageWidget;
}

class TImage : public TControl {
public:
    TImage(TForm& owner, std::string name, const TRect& bounds);
    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // The layer's dispatch of a press or release to the handlers. An error
    // is shown in the standard error box; the press then gives false.
    bool MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

    // A picture that answers the mouse is a button to a screen reader.
    bool AnswersTheMouse() const { return OnMouseDown || OnMouseUp; }
    // What a screen reader's press does: a left press and release at the
    // control's centre, each through the layer's dispatch. A press whose
    // error has been shown takes its release with it, as under the mouse,
    // where the release comes while the error box holds the input.
    void PressAndRelease();

private:
    TPicture picture_;
    qt::ImageWidget* image_;
};

}  // namespace vcl
