/*
 * Wraps a Qt rich edit widget, handed to the base class and also kept with its own type in edit_.
 */
#include "../ComCtrls.h"

#include "../Form.h"
#include "Codec.h"
#include "widgets/RichEditWidget.h"

#include <QTextCursor>

namespace vcl {

TRichEdit::TRichEdit(TForm& owner, std::string name, const TRect& bounds)
    : TWinControl(new qt::RichEditWidget(owner.Handle()), std::move(name), bounds),
      edit_(static_cast<qt::RichEditWidget*>(Handle()))
{
}

void TRichEdit::SetText(const std::string& text)
{
    QString plain = qt::FromAnsi(text);
    // Each CR LF pair becomes one line feed, so "a\r\nb" goes in as "a\nb"; a lone CR stays.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit_->setPlainText(plain);
    edit_->moveCursor(QTextCursor::End);  // the caret stands after the text
}

void TRichEdit::SetBorder(bool sunken)
{
    edit_->setFrameStyle(sunken ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

}  // namespace vcl
