#include "LineEditWidget.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>

namespace vcl::qt {

LineEditWidget::LineEditWidget(QWidget* parent) : QLineEdit(parent) {}

void LineEditWidget::setMaskCharacter(QChar mask)
{
    mask_ = mask;
    // The field asks the application style for its mask character only when
    // the style changes; the style answers with mask_.
    QEvent styleChanged(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &styleChanged);
    setEchoMode(mask.isNull() ? Normal : Password);
}

void LineEditWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The window getting the focus back (restored, or a dialog or menu
    // closed) is no entering: the caret and selection stay as they were.
    const Qt::FocusReason reason = event->reason();
    const bool comesBack = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    const bool leftPress = reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    if (!comesBack && !leftPress) selectAll();
}

}  // namespace vcl::qt
