/*
 * Applies a control's geometry, accessible texts, colours, font and focus to its Qt widget,
 * converting text and colours on the way. The widget holds the geometry and focus, so both are
 * read back from it.
 */
#include "../Controls.h"

#include "Codec.h"
#include "Fonts.h"
#include "accessibility/ReaderLabel.h"

#include <QComboBox>
#include <QWidget>

namespace vcl {

TControl::TControl(QWidget* widget, std::string name, const TRect& bounds)
    : widget_(widget), name_(std::move(name))
{
    widget_->setObjectName(QString::fromStdString(name_));
    SetBounds(bounds);
    // Qt keeps a child hidden when it is added to a window already on screen, until it is shown
    // itself.
    widget_->show();
}

TControl::~TControl() = default;

TRect TControl::BoundsRect() const
{
    const QRect r = widget_->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void TControl::SetBounds(const TRect& bounds)
{
    widget_->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

void TControl::SetAccessibleName(const std::string& name)
{
    Handle()->setAccessibleName(qt::FromAnsi(name));
    if (qobject_cast<QComboBox*>(Handle())) qt::SetReaderLabel(*Handle(), qt::FromAnsi(name));
}

void TControl::SetAccessibleDescription(const std::string& description)
{
    Handle()->setAccessibleDescription(qt::FromAnsi(description));
}

void TWinControl::SetColor(TColor color)
{
    // Starts from a copy of the current palette, so text colours set by SetFont survive.
    QPalette palette = Handle()->palette();
    palette.setColor(QPalette::Base, qt::ToQColor(color));
    Handle()->setPalette(palette);
}

void TWinControl::SetFont(const TFont& font)
{
    Handle()->setFont(qt::ToQFont(font));
    QPalette palette = Handle()->palette();
    // Widgets differ in the palette role they draw text with, so both roles take the font's
    // colour.
    palette.setColor(QPalette::Text, qt::ToQColor(font.color));
    palette.setColor(QPalette::WindowText, qt::ToQColor(font.color));
    Handle()->setPalette(palette);
}

void TWinControl::SetFocus()
{
    Handle()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    return Handle()->hasFocus();
}

}  // namespace vcl
