#pragma once
// The picture control: draws its picture at natural size from its top-left
// corner and reports presses and releases of every mouse button.
#include "Controls.h"
#include "Picture.h"

namespace vcl {

namespace qt { class ImageWidget; }

class TImage : public TControl {
public:
    TImage(TForm& owner, std::string name, const TRect& bounds);
    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // The layer's dispatch of a press or release to the handlers.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

private:
    TPicture picture_;
    qt::ImageWidget* image_;
};

}  // namespace vcl
