#pragma once
// The controls without a window of their own (pictures and labels), as a
// screen reader meets them.
class QWidget;

namespace vcl::qt {

// A windowed control always paints over the windowless ones, so one that
// lies wholly inside a windowed control is never seen.
bool HiddenUnderWindowedControl(const QWidget& windowless);

}  // namespace vcl::qt
