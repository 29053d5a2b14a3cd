/*
 * Answers the style hints for a password field's character and its delay, and leaves every other
 * hint to Qt's Windows style.
 */
#include "ApplicationStyle.h"

#include "widgets/LineEditWidget.h"

#include <QStyleFactory>

namespace vcl::qt {

ApplicationStyle::ApplicationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* data) const
{
    if (hint == SH_LineEdit_PasswordCharacter) {
        // A null mask character means none was set, so the question falls through to the base
        // style.
        if (const auto* edit = qobject_cast<const LineEditWidget*>(widget); edit && !edit->maskCharacter().isNull())
            return edit->maskCharacter().unicode();
    }
    if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

}  // namespace vcl::qt
