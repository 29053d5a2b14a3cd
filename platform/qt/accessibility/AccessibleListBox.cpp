#include "AccessibleListBox.h"

#include "../dialogs/ModalInput.h"
#include "../widgets/ListBoxWidget.h"
#include "AccessibleListRow.h"
#include "PasswordText.h"

#include <QEvent>

namespace vcl::qt {

namespace {

void Send(QAccessibleInterface* source, QAccessible::Event type)
{
    QAccessibleEvent event(source, type);
    QAccessible::updateAccessibility(&event);
}

// Deletes the interface through Qt's registry, which owns it from its first id.
void Delete(AccessibleListRow* row)
{
    row->retire();
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(row));
}

void AnnounceFocusedRow(ListBoxWidget& list)
{
    if (!QAccessible::isActive() || !list.hasFocus()) return;
    if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(&list)->child(list.currentRow()))
        Send(current, QAccessible::Focus);
}

// Watches the list box's focus. The row's word comes on the next turn of the
// loop: Qt says that the list box has the focus only after it has delivered
// the focus event, and the reader follows the last word. With nothing
// selected the focus frame is on the first row, and the reader reads that.
class FocusLeader : public QObject {
public:
    explicit FocusLeader(ListBoxWidget& list) : QObject(&list), list_(list) { list.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            QMetaObject::invokeMethod(
                this, [this] { AnnounceFocusedRow(list_); }, Qt::QueuedConnection);
        return false;
    }

private:
    ListBoxWidget& list_;
};

}  // namespace

AccessibleListBox::AccessibleListBox(ListBoxWidget* list) : QAccessibleWidget(list, QAccessible::List)
{
    list->readerAttached();
    // When the list box gets the focus, the reader is told that its
    // current row has it, as the keys then move it from row to row.
    new FocusLeader(*list);
}

AccessibleListBox::~AccessibleListBox()
{
    // The list box is going: Qt deletes this interface when the widget is
    // destroyed, and the rows go with it.
    rowsReset();
}

ListBoxWidget* AccessibleListBox::list() const { return static_cast<ListBoxWidget*>(widget()); }

AccessibleListRow* AccessibleListBox::row(int index) const
{
    if (index < 0 || index >= rowCount()) return nullptr;
    AccessibleListRow*& made = rows_[index];
    if (made == nullptr) {
        made = new AccessibleListRow(list(), index);
        QAccessible::registerAccessibleInterface(made);
    }
    return made;
}

AccessibleListRow* AccessibleListBox::madeRow(int index) const
{
    const auto found = rows_.find(index);
    return found == rows_.end() ? nullptr : found->second;
}

bool AccessibleListBox::Select(ListBoxWidget& list, int row)
{
    if (row < 0 || row >= list.lines().Count() || !TakesInput(list)) return false;
    list.selectRow(row, ListBoxWidget::By::Person);
    return true;
}

void AccessibleListBox::modelChange(QAccessibleTableModelChangeEvent* event)
{
    if (RedeliveringAccessibilityEvent()) return;  // taken on its first way
    switch (event->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::RowsInserted: rowAppended(event->firstRow()); break;
    case QAccessibleTableModelChangeEvent::RowsRemoved: rowRemoved(event->firstRow()); break;
    default: rowsReset(); break;
    }
}

void AccessibleListBox::rowAppended(int index)
{
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* appended = row(index);
    if (appended == nullptr) return;
    // A reader hears a new line as a new child holding new text.
    Send(appended, QAccessible::ObjectCreated);
    QAccessibleTextInsertEvent inserted(appended, 0, appended->text(QAccessible::Name));
    QAccessible::updateAccessibility(&inserted);
}

void AccessibleListBox::rowRemoved(int removed)
{
    const auto found = rows_.find(removed);
    if (found != rows_.end()) {
        AccessibleListRow* gone = found->second;
        rows_.erase(found);
        Send(gone, QAccessible::ObjectDestroyed);
        Delete(gone);
    }
    // The rows below move up one place and keep their ids: an id always
    // names the same line.
    for (auto below = rows_.upper_bound(removed); below != rows_.end();) {
        auto node = rows_.extract(below++);
        node.mapped()->moveTo(--node.key());
        rows_.insert(below, std::move(node));  // its place is just before the next
    }
}

void AccessibleListBox::rowsReset()
{
    for (const auto& [index, made] : rows_) Delete(made);
    rows_.clear();
}

void* AccessibleListBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* AccessibleListBox::child(int index) const { return row(index); }

int AccessibleListBox::childCount() const { return rowCount(); }

int AccessibleListBox::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* row = dynamic_cast<const AccessibleListRow*>(child);
    return row && madeRow(row->row()) == row ? row->row() : -1;
}

QAccessibleInterface* AccessibleListBox::childAt(int x, int y) const
{
    const QWidget* viewport = list()->viewport();
    const QPoint local = viewport->mapFromGlobal(QPoint(x, y));
    if (!viewport->rect().contains(local)) return nullptr;
    return row(list()->firstVisibleRow() + local.y() / list()->rowHeight());
}

QAccessibleInterface* AccessibleListBox::focusChild() const
{
    return list()->hasFocus() ? row(list()->currentRow()) : nullptr;
}

QAccessibleInterface* AccessibleListBox::cellAt(int row, int column) const
{
    return column == 0 ? this->row(row) : nullptr;
}

int AccessibleListBox::selectedCellCount() const { return selectedRowCount(); }

QList<QAccessibleInterface*> AccessibleListBox::selectedCells() const
{
    if (list()->selectedRow() < 0) return {};
    return {row(list()->selectedRow())};
}

int AccessibleListBox::selectedRowCount() const { return list()->selectedRow() < 0 ? 0 : 1; }

int AccessibleListBox::rowCount() const { return list()->lines().Count(); }

QList<int> AccessibleListBox::selectedRows() const
{
    if (list()->selectedRow() < 0) return {};
    return {list()->selectedRow()};
}

bool AccessibleListBox::isRowSelected(int row) const { return row >= 0 && row == list()->selectedRow(); }

}  // namespace vcl::qt
