/*
 * Wraps a LineEditWidget as a text field, converting Windows-1251 bytes to Qt's UTF-16 and back.
 */
#include "../StdCtrls.h"

#include "../Form.h"
#include "Codec.h"
#include "widgets/LineEditWidget.h"

#include <limits>

namespace vcl {

TEdit::TEdit(TForm& owner, std::string name, const TRect& bounds)
    : TWinControl(new qt::LineEditWidget(owner.Handle()), std::move(name), bounds),
      edit_(static_cast<qt::LineEditWidget*>(Handle()))
{
    edit_->setMaxLength(std::numeric_limits<int>::max());  // no limit, as the original field had
}

std::string TEdit::Text() const { return qt::ToAnsi(edit_->text()); }

void TEdit::SetText(const std::string& text) { edit_->setText(qt::FromAnsi(text)); }

void TEdit::SetPasswordChar(char mask)
{
    // A zero mask becomes a null QChar, for which ApplicationStyle falls back to the base style's
    // password character.
    edit_->setMaskCharacter(mask ? qt::FromAnsi(std::string(1, mask)).at(0) : QChar());
}

}  // namespace vcl
