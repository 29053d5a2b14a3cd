#pragma once
// Whether a screen reader's action may reach a widget now.
class QWidget;

namespace vcl::qt {

// Not while a modal dialog holds the input of the widget's window, nor while
// the widget is disabled: what a person's mouse cannot reach, an action
// cannot either.
bool TakesInput(const QWidget& widget);

}  // namespace vcl::qt
