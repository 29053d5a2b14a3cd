/*
 * Answers a screen reader's questions about one row by asking the list widget afresh each time;
 * the object keeps just the list pointer and a row index. The owner corrects the index with moveTo
 * when rows shift, and retire clears the pointer. From then on the row reports itself invalid, its
 * text, rectangle and parent come back empty, and its action does nothing, so a client still
 * holding it reaches no widget.
 */
#include "AccessibleListRow.h"

#include "../Codec.h"
#include "../widgets/ListBoxWidget.h"
#include "AccessibleListBox.h"

#include <algorithm>

namespace vcl::qt {

AccessibleListRow::AccessibleListRow(ListBoxWidget* list, int row) : list_(list), row_(row) {}

QString AccessibleListRow::rowText() const
{
    // The index can lie past the end once lines have been deleted, so such a row reads as empty
    // text.
    if (list_ == nullptr || row_ >= list_->lines().Count()) return {};
    return FromAnsi(list_->lines().View(row_));
}

QWindow* AccessibleListRow::window() const
{
    return list_ ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleListRow::parent() const
{
    return list_ ? QAccessible::queryAccessibleInterface(list_) : nullptr;
}

QString AccessibleListRow::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? rowText() : QString();
}

// The row's band on the screen, also when it is scrolled out of view.
QRect AccessibleListRow::rect() const
{
    if (list_ == nullptr) return {};
    const QWidget* viewport = list_->viewport();
    // Negative for a row scrolled off the top: row 2 with first visible row 5 and a height of 16
    // gives -48.
    const int top = (row_ - list_->firstVisibleRow()) * list_->rowHeight();
    return QRect(viewport->mapToGlobal(QPoint(0, top)), QSize(viewport->width(), list_->rowHeight()));
}

QAccessible::State AccessibleListRow::state() const
{
    QAccessible::State state;
    if (list_ == nullptr) {
        state.invalid = true;
        return state;
    }
    const int first = list_->firstVisibleRow();
    // Rounds up so that a partly shown last row counts: a height of 100 with rows of 16 gives 7,
    // and with first at 3, rows 3 to 9 are on screen.
    const int inView = (list_->viewport()->height() + list_->rowHeight() - 1) / list_->rowHeight();
    state.invisible = !list_->isVisible();
    state.offscreen = row_ < first || row_ >= first + inView;
    state.disabled = !list_->isEnabled();
    state.selectable = true;
    state.selected = isSelected();
    state.focusable = list_->focusPolicy() != Qt::NoFocus;
    state.focused = row_ == list_->currentRow() && list_->hasFocus();
    return state;
}

void* AccessibleListRow::interface_cast(QAccessible::InterfaceType type)
{
    // Each base sits at its own address in the object and the caller gets a bare pointer, so every
    // case must cast to the exact interface asked for.
    switch (type) {
    case QAccessible::TableCellInterface: return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface*>(this);
    case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
    default: return nullptr;
    }
}

bool AccessibleListRow::isSelected() const { return list_ && list_->selectedRow() == row_; }

void AccessibleListRow::doAction(const QString& action)
{
    if (action != toggleAction() || list_ == nullptr) return;
    AccessibleListBox::Select(*list_, row_);
}

QString AccessibleListRow::text(int start, int end) const { return rowText().mid(start, end - start); }

int AccessibleListRow::characterCount() const { return static_cast<int>(rowText().size()); }

// The end never falls before the offset asked about: offset 5 in a row of 3 characters gives the
// run 0 to 5.
QString AccessibleListRow::attributes(int offset, int* start, int* end) const
{
    // One run without attributes: the whole row.
    *start = 0;
    *end = std::max(offset, characterCount());
    return {};
}

}  // namespace vcl::qt
