#include "ExtCtrls.h"

#include "Form.h"
#include "Application.h"
#include "qt/ImageWidget.h"

namespace vcl {

TImage::TImage(TForm& owner, std::string name, const TRect& bounds)
    : TControl(owner, new qt::ImageWidget(*this, owner.Handle()), std::move(name), bounds),
      image_(static_cast<qt::ImageWidget*>(Handle()))
{
    // A new face is shown at the window's next paint, not drawn at once.
    picture_.OnChange = [this] { image_->update(); };
}

void TImage::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown) Application->RunGuarded([&] { OnMouseDown(this, button, shift, x, y); });
}

void TImage::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp) Application->RunGuarded([&] { OnMouseUp(this, button, shift, x, y); });
}

}  // namespace vcl
