#pragma once
#include <QProxyStyle>

namespace vcl::qt {

// The one style of every window: Qt's "Windows" style, with a masked field
// showing its own mask character at once, never the typed one first.
class ApplicationStyle : public QProxyStyle {
    Q_OBJECT
public:
    ApplicationStyle();
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
};

}  // namespace vcl::qt
