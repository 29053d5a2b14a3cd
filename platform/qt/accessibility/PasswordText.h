#pragma once
// Qt tells a screen reader what text a field gained or lost with the text
// itself, also for a password field, whose characters the field never shows.
// Installed once, this hands such events on with the field's mask character
// in place of each character, as the field shows them.
namespace vcl::qt {

void MaskPasswordTextEvents();

// True while an event is on its way through Qt's own delivery a second time
// (see the source): the table model change it carries has been taken already.
bool RedeliveringAccessibilityEvent();

}  // namespace vcl::qt
