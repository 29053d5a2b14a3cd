#include "ComboBoxWidget.h"

#include <QLineEdit>

namespace vcl::qt {

ComboBoxWidget::ComboBoxWidget(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);  // completion is done here, so it can select the item
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBoxWidget::textTyped);
    connect(this, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { lastText_ = text; });
}

void ComboBoxWidget::textTyped(const QString& text)
{
    const bool grew = text.size() > lastText_.size();
    lastText_ = text;
    if (grew) {
        for (int i = 0; i < count(); ++i) {
            const QString item = itemText(i);
            if (!item.startsWith(text, Qt::CaseInsensitive)) continue;
            setCurrentIndex(i);
            lineEdit()->setText(item);
            lineEdit()->setSelection(text.size(), item.size() - text.size());
            lastText_ = item;
            return;
        }
    }
    selectKeepingText(findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive), text);
}

void ComboBoxWidget::selectKeepingText(int index, const QString& text)
{
    if (index == currentIndex()) return;
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(index);
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(cursor);
    lastText_ = text;
}

}  // namespace vcl::qt
