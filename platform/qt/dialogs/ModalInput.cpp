/*
 * A widget takes input when it is enabled and no modal window but its own is active.
 */
#include "ModalInput.h"

#include <QApplication>
#include <QWidget>

namespace vcl::qt {

bool TakesInput(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return widget.isEnabled() && (modal == nullptr || modal == widget.window());
}

}  // namespace vcl::qt
