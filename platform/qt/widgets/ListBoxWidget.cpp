#include "ListBoxWidget.h"

#include "../Codec.h"
#include "../accessibility/ReaderNotice.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vcl::qt {

namespace {

constexpr int kTextIndent = 2;

// A Windows-1251 byte and its lower-case form.
unsigned char LowerAnsi(unsigned char byte)
{
    static const std::array<unsigned char, 256> lower = [] {
        std::array<unsigned char, 256> table{};
        for (int b = 0; b < 256; ++b) {
            const std::string folded = ToAnsi(FromAnsi(std::string(1, static_cast<char>(b))).toLower());
            table[b] = folded.size() == 1 ? static_cast<unsigned char>(folded[0]) : static_cast<unsigned char>(b);
        }
        return table;
    }();
    return lower[byte];
}

// The first row after `current` (going round past the end) whose text starts
// with `letter`, whatever its case; -1 when there is none.
int NextRowStartingWith(const TStrings& lines, int current, char letter)
{
    const int count = lines.Count();
    const unsigned char wanted = LowerAnsi(static_cast<unsigned char>(letter));
    for (int step = 1; step <= count; ++step) {
        const int row = (current + step) % count;
        const std::string_view text = lines.View(row);
        if (!text.empty() && LowerAnsi(static_cast<unsigned char>(text.front())) == wanted) return row;
    }
    return -1;
}

}  // namespace

ListBoxWidget::ListBoxWidget(const TStrings& lines, QWidget* parent)
    : QAbstractScrollArea(parent), lines_(lines)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    updateScrollRange();
}

void ListBoxWidget::setRowHeight(int pixels)
{
    rowHeight_ = std::max(1, pixels);
    updateScrollRange();
    viewport()->update();
}

int ListBoxWidget::firstVisibleRow() const { return verticalScrollBar()->value(); }

int ListBoxWidget::fullyVisibleRows() const
{
    return std::max(1, viewport()->height() / rowHeight_);
}

int ListBoxWidget::rowAt(int y) const
{
    return firstVisibleRow() + std::max(0, y) / rowHeight_;
}

// The scroll bar counts rows; its last position shows the last row whole.
void ListBoxWidget::updateScrollRange()
{
    const int visible = fullyVisibleRows();
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setRange(0, std::max(0, rowCount() - visible));
}

void ListBoxWidget::scrollToRow(int row)
{
    const int first = firstVisibleRow();
    const int visible = fullyVisibleRows();
    if (row < first) verticalScrollBar()->setValue(row);
    else if (row >= first + visible) verticalScrollBar()->setValue(row - visible + 1);
}

void ListBoxWidget::selectRow(int row, By by)
{
    const int previous = selected_;
    selected_ = row >= 0 && row < rowCount() ? row : -1;
    if (selected_ >= 0) scrollToRow(selected_);
    viewport()->update();
    tellSelection(previous, selected_);
    // A row the program selects is a command's result (Add, Find): said
    // also when it was selected already, unless the focus said it.
    if (by == By::Program && selected_ >= 0 && !(hasFocus() && previous != selected_))
        tellReader(lines_.View(selected_));
}

void ListBoxWidget::ItemsReset()
{
    tellRows(QAccessibleTableModelChangeEvent::ModelReset);
    selected_ = -1;
    updateScrollRange();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void ListBoxWidget::ItemAppended(int index)
{
    updateScrollRange();
    viewport()->update();
    tellRows(QAccessibleTableModelChangeEvent::RowsInserted, index);
    tellReader(lines_.View(index));
}

void ListBoxWidget::ItemRemoved(int index, const std::string& text)
{
    tellReader(text);
    // The removed row takes the selection with it; rows below move up.
    tellRows(QAccessibleTableModelChangeEvent::RowsRemoved, index);
    if (selected_ == index) selected_ = -1;
    else if (selected_ > index) --selected_;
    updateScrollRange();
    viewport()->update();
    tellFocus();
}

void ListBoxWidget::tellRows(int change, int row)
{
    if (!readerAttached_) return;
    QAccessibleTableModelChangeEvent event(this, static_cast<QAccessibleTableModelChangeEvent::ModelChangeType>(change));
    if (row >= 0) {
        event.setFirstRow(row);
        event.setLastRow(row);
    }
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&event);  // Qt hands it to the interface
        return;
    }
    // With no reader listening now, Qt passes the change to nobody; the rows
    // a reader made earlier must follow it all the same.
    if (QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(this)->tableInterface())
        table->modelChange(&event);
}

// A reader that followed the focus onto a row that went is led to the row
// the focus frame is on now, or to the list box when it is empty.
void ListBoxWidget::tellFocus()
{
    if (!readerAttached_ || !hasFocus() || !QAccessible::isActive()) return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    if (currentRow() >= 0) focused.setChild(currentRow());
    QAccessible::updateAccessibility(&focused);
}

// What the list box gained, lost or had selected, said by the reader
// wherever the focus is.
void ListBoxWidget::tellReader(std::string_view line)
{
    if (readerAttached_) ReaderNotice::Tell(*this, FromAnsi(line));
}

// The row that lost the selection, the row that has it, and, while the list
// box has the focus, the focus on that row: a reader follows the selection
// as the keys move it.
void ListBoxWidget::tellSelection(int from, int to)
{
    if (!readerAttached_ || from == to || !QAccessible::isActive()) return;
    if (from >= 0 && from < rowCount()) {
        QAccessibleEvent left(this, QAccessible::SelectionRemove);
        left.setChild(from);
        QAccessible::updateAccessibility(&left);
    }
    if (to < 0) return;
    QAccessibleEvent selected(this, QAccessible::Selection);
    selected.setChild(to);
    QAccessible::updateAccessibility(&selected);
    if (!hasFocus()) return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(to);
    QAccessible::updateAccessibility(&focused);
}

void ListBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPalette& colors = palette();
    const int first = firstVisibleRow();
    const int last = std::min(rowCount(), first + viewport()->height() / rowHeight_ + 1);
    for (int row = first; row < last; ++row) {
        const bool selected = row == selected_;
        const QRect band = rowBand(row);
        if (selected) painter.fillRect(band, colors.brush(QPalette::Highlight));
        painter.setPen(colors.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // A row is one line whatever it holds: a line break is drawn as a blank.
        painter.drawText(band.adjusted(kTextIndent, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FromAnsi(lines_.View(row)));
    }
    if (hasFocus()) paintFocusRect(painter);
}

QRect ListBoxWidget::rowBand(int row) const
{
    return QRect(0, (row - firstVisibleRow()) * rowHeight_, viewport()->width(), rowHeight_);
}

// The current row: the selected one, or the first when nothing is selected,
// as the keys count from it; an empty box shows it where its first row would be.
void ListBoxWidget::paintFocusRect(QPainter& painter)
{
    const int current = std::max(selected_, 0);
    if (current < firstVisibleRow()) return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rowBand(current);
    focus.backgroundColor = palette().color(current == selected_ ? QPalette::Highlight : QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void ListBoxWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ListBoxWidget::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void ListBoxWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void ListBoxWidget::scrollContentsBy(int, int)
{
    // Rows move in whole steps; repainting the few in view is cheaper than
    // shifting pixels.
    viewport()->update();
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const int row = rowAt(event->position().toPoint().y());
    if (row < rowCount()) selectRow(row, By::Person);
}

void ListBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || rowCount() == 0) return;
    selectRow(std::clamp(rowAt(event->position().toPoint().y()), 0, rowCount() - 1), By::Person);
}

void ListBoxWidget::keyPressEvent(QKeyEvent* event)
{
    const int last = rowCount() - 1;
    const int current = std::max(selected_, 0);
    const int page = fullyVisibleRows() - 1;
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up: target = selected_ < 0 ? 0 : current - 1; break;
    case Qt::Key_Down: target = selected_ < 0 ? 0 : current + 1; break;
    case Qt::Key_PageUp: target = current - std::max(page, 1); break;
    case Qt::Key_PageDown: target = current + std::max(page, 1); break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = last; break;
    default:
        // A letter selects the next row that starts with it, as a list box does.
        if (!typeAhead(*event)) QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (last >= 0) selectRow(std::clamp(target, 0, last), By::Person);
}

bool ListBoxWidget::typeAhead(const QKeyEvent& event)
{
    const QString typed = event.text();
    const bool commandKey = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (commandKey || typed.size() != 1 || !typed.front().isPrint()) return false;
    const std::string letter = ToAnsi(typed);
    const int row = NextRowStartingWith(lines_, selected_ < 0 ? -1 : selected_, letter.front());
    if (row >= 0) selectRow(row, By::Person);
    return true;
}

}  // namespace vcl::qt
