#include "LineEditWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

namespace vcl::qt {

LineEditWidget::LineEditWidget(QWidget* parent) : QLineEdit(parent)
{
    // Pastes and drops are cut where they come in (below), keeping the rest
    // of the field and the undo steps. Text that comes in any other way (a
    // screen reader's edit, an input method) ends at its first break too.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString line = FirstLine(text);
        if (line.size() != text.size()) setText(line);
    });
}

QString LineEditWidget::FirstLine(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\r' || c.isNull()) return text.left(i);
    }
    return text;
}

void LineEditWidget::setMaskCharacter(QChar mask)
{
    mask_ = mask;
    // The field asks the application style for its mask character only when
    // the style changes; the style answers with mask_.
    QEvent styleChanged(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &styleChanged);
    setEchoMode(mask.isNull() ? Normal : Password);
    wholePixelMask();
}

// Equal mask characters must look equal: at fractional pixel positions each
// one would be rasterised differently. Full hinting puts every glyph on a
// whole pixel, as the system's text output does.
void LineEditWidget::wholePixelMask()
{
    if (mask_.isNull() || font().hintingPreference() == QFont::PreferFullHinting) return;
    QFont hinted = font();
    hinted.setHintingPreference(QFont::PreferFullHinting);
    setFont(hinted);
}

void LineEditWidget::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) wholePixelMask();
}

void LineEditWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The window getting the focus back (restored, or a dialog or menu
    // closed) is no entering: the caret and selection stay as they were.
    const Qt::FocusReason reason = event->reason();
    const bool comesBack = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    const bool leftPress = reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    if (!comesBack && !leftPress) selectAll();
}

void LineEditWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFirstLine(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // QLineEdit copies nothing of a masked text but still deletes what a
    // cut would take.
    if (echoMode() != Normal && event->matches(QKeySequence::Cut)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LineEditWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X primary selection.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFirstLine(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LineEditWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QPointer<QMenu> menu = createStandardContextMenu();
    if (menu == nullptr) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is QLineEdit's own, by the words QLineEdit gives it.
    const QString pasteWords = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (!action->text().startsWith(pasteWords)) continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteFirstLine(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void LineEditWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    if (dropped == nullptr || !dropped->hasText() || FirstLine(dropped->text()) == dropped->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLine;
    firstLine.setText(FirstLine(dropped->text()));
    QDropEvent cut(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                   event->modifiers(), event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

void LineEditWidget::pasteFirstLine(QClipboard::Mode mode)
{
    if (isReadOnly()) return;
    const QString line = FirstLine(QGuiApplication::clipboard()->text(mode));
    if (line.isEmpty() && !hasSelectedText()) return;
    // A paste is an undo step of its own, as QLineEdit's own paste makes it.
    startUndoStep();
    insert(line);
    startUndoStep();
}

// QLineEdit ends an undo step whenever the caret moves: move it off and back,
// with the selection as it was.
void LineEditWidget::startUndoStep()
{
    if (text().isEmpty()) return;
    const int caret = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    setCursorPosition(caret == 0 ? 1 : 0);
    if (length == 0) {
        setCursorPosition(caret);
    } else if (caret == start) {
        setSelection(start + length, -length);
    } else {
        setSelection(start, length);
    }
}

}  // namespace vcl::qt
