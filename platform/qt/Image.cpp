#include "../ExtCtrls.h"

#include "../Application.h"
#include "../Form.h"
#include "widgets/ImageWidget.h"

namespace vcl {

TImage::TImage(TForm& owner, std::string name, const TRect& bounds)
    : TControl(new qt::ImageWidget(*this, owner.Handle()), std::move(name), bounds),
      image_(static_cast<qt::ImageWidget*>(Handle()))
{
    // A new face is shown at the window's next paint, not drawn at once.
    picture_.OnChange = [this] { image_->update(); };
}

bool TImage::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (!OnMouseDown) return true;
    bool succeeded = false;
    Application->RunGuarded([&] {
        OnMouseDown(this, button, shift, x, y);
        succeeded = true;
    });
    return succeeded;
}

void TImage::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp) Application->RunGuarded([&] { OnMouseUp(this, button, shift, x, y); });
}

void TImage::PressAndRelease()
{
    const TRect bounds = BoundsRect();
    const int x = bounds.width / 2, y = bounds.height / 2;
    // The left button is down during both events, as the mouse reports it.
    if (MouseDown(TMouseButton::mbLeft, ssLeft, x, y)) MouseUp(TMouseButton::mbLeft, ssLeft, x, y);
}

}  // namespace vcl
