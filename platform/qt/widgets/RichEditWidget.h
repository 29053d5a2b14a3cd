#pragma once
#include <QTextEdit>

namespace vcl::qt {

// A multi-line text field that wraps words, shows no scroll bars and passes
// Tab on to the next control.
class RichEditWidget : public QTextEdit {
    Q_OBJECT
public:
    explicit RichEditWidget(QWidget* parent);
};

}  // namespace vcl::qt
