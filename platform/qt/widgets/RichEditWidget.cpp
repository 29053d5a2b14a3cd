/*
 * Configures a QTextEdit once, in the constructor, as a plain-text field: pasted formatting is
 * dropped, and later behaviour is QTextEdit's own.
 */
#include "RichEditWidget.h"

namespace vcl::qt {

RichEditWidget::RichEditWidget(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setLineWrapMode(WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

}  // namespace vcl::qt
