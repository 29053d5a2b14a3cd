#pragma once
// On Linux a reader takes an editable combo box's name from the label that
// names it (Qt gives the box its text as its name), so a combo box named for
// the reader gets a label of its own: never shown, only read.
#include <QString>

class QWidget;

namespace vcl::qt {

void SetReaderLabel(QWidget& control, const QString& name);

}  // namespace vcl::qt
