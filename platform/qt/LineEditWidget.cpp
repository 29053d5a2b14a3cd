#include "LineEditWidget.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QTimer>

namespace vcl::qt {

namespace {

class MaskStyle : public QProxyStyle {
public:
    explicit MaskStyle(QChar mask) : mask_(mask) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return mask_.unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    QChar mask_;
};

}  // namespace

LineEditWidget::LineEditWidget(QWidget* parent) : QLineEdit(parent) {}

void LineEditWidget::setMaskCharacter(QChar mask)
{
    if (mask.isNull()) {
        setEchoMode(Normal);
        return;
    }
    auto* style = new MaskStyle(mask);
    style->setParent(this);
    setStyle(style);
    setEchoMode(Password);
}

void LineEditWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const bool leftPress = event->reason() == Qt::MouseFocusReason &&
                           (QGuiApplication::mouseButtons() & Qt::LeftButton);
    if (!leftPress) selectAll();
}

}  // namespace vcl::qt
