#include "FormWidget.h"

#include "../Form.h"

#include <QCloseEvent>

namespace vcl::qt {

FormWidget::FormWidget(TForm& form) : QWidget(nullptr), form_(form)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The window is not hidden here: when the close ends the program, the
    // shutdown after the loop hides and destroys it.
    form_.CloseRequested();
    event->ignore();
}

void FormWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_ && firstFocus_) firstFocus_->setFocus(Qt::ActiveWindowFocusReason);
    shownOnce_ = true;
}

}  // namespace vcl::qt
