#include "ComboBoxWidget.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vcl::qt {

namespace {

bool IsTypedText(const QString& text) { return !text.isEmpty() && text.front().isPrint(); }

// Marks the edits made while it lives as typed, then clears the mark.
class TypingScope {
public:
    TypingScope(bool& flag, bool typed) : flag_(flag) { flag_ = typed; }
    ~TypingScope() { flag_ = false; }
    TypingScope(const TypingScope&) = delete;
    TypingScope& operator=(const TypingScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

ComboBoxWidget::ComboBoxWidget(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);  // completion is done here, so it can select the item
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBoxWidget::textTyped);
}

void ComboBoxWidget::keyPressEvent(QKeyEvent* event)
{
    TypingScope typing(characterTyped_, IsTypedText(event->text()));
    QComboBox::keyPressEvent(event);
}

void ComboBoxWidget::inputMethodEvent(QInputMethodEvent* event)
{
    TypingScope typing(characterTyped_, IsTypedText(event->commitString()));
    QComboBox::inputMethodEvent(event);
}

void ComboBoxWidget::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Leaving for another control shows the text from its beginning again;
    // the window losing activation or the drop-down list opening is no leaving.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        lineEdit()->setCursorPosition(0);
}

void ComboBoxWidget::textTyped(const QString& text)
{
    if (characterTyped_ && !text.isEmpty()) {
        for (int i = 0; i < count(); ++i) {
            const QString item = itemText(i);
            if (!item.startsWith(text, Qt::CaseInsensitive)) continue;
            setCurrentIndex(i);
            lineEdit()->setText(item);
            lineEdit()->setSelection(text.size(), item.size() - text.size());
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
}

}  // namespace vcl::qt
