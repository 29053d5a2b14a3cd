/*
 * Builds a label control as a QLabel that draws its text over whatever lies behind it, with the
 * caption converted and the font and colour translated to Qt's terms.
 */
#include "../StdCtrls.h"

#include "../Form.h"
#include "Codec.h"
#include "Fonts.h"

#include <QLabel>

namespace vcl {

namespace {

QLabel* MakeLabel(QWidget* parent, const std::string& caption, const TFont& font)
{
    auto* label = new QLabel(qt::FromAnsi(caption), parent);
    label->setFont(qt::ToQFont(font));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(false);  // transparent: only the glyphs are drawn
    // The mouse reaches the widget beneath, so a caption lying over a picture does not block its
    // clicks.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, qt::ToQColor(font.color));
    label->setPalette(palette);
    return label;
}

}  // namespace

TLabel::TLabel(TForm& owner, std::string name, const TRect& bounds, const std::string& caption,
               const TFont& font)
    : TControl(MakeLabel(owner.Handle(), caption, font), std::move(name), bounds)
{
}

}  // namespace vcl
