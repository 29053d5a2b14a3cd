/*
 * Completes typed text to an item: the filter on the line edit notes whether a key press carries a
 * printable character, and textTyped, run by the edit that follows, uses up that note.
 */
#include "ComboBoxWidget.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace vcl::qt {

ComboBoxWidget::ComboBoxWidget(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);  // completion is done here, so it can select the item
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBoxWidget::textTyped);
    lineEdit()->installEventFilter(this);
}

bool ComboBoxWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        characterTyped_ = !typed.isEmpty() && typed.front().isPrint();
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBoxWidget::textTyped(const QString& text)
{
    const bool typed = characterTyped_;
    characterTyped_ = false;
    if (typed && !text.isEmpty()) {
        for (int i = 0; i < count(); ++i) {
            const QString item = itemText(i);
            if (!item.startsWith(text, Qt::CaseInsensitive)) continue;
            setCurrentIndex(i);
            lineEdit()->setText(item);
            // The added tail is selected so that the next key replaces it: "mo" completed to
            // "Moscow" selects 4 characters from position 2.
            lineEdit()->setSelection(text.size(), item.size() - text.size());
            return;
        }
    }
    selectKeepingText(findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive), text);
}

void ComboBoxWidget::selectKeepingText(int index, const QString& text)
{
    if (index == currentIndex()) return;
    // Changing the index overwrites the field, and -1 empties it, so the typed text and cursor are
    // put back afterwards.
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(index);
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(cursor);
}

}  // namespace vcl::qt
