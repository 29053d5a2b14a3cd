#include "AccessibleListBox.h"

#include "AccessibleListRow.h"
#include "ListBoxWidget.h"
#include "ModalInput.h"

#include <QEvent>

#include <unordered_map>

namespace vcl::qt {

namespace {

// Which list boxes have an interface, so that their changes reach it
// without making one where no reader has asked.
std::unordered_map<const ListBoxWidget*, AccessibleListBox*>& Interfaces()
{
    static std::unordered_map<const ListBoxWidget*, AccessibleListBox*> interfaces;
    return interfaces;
}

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
    if (QAccessibleInterface* selected = QAccessible::queryAccessibleInterface(&list)->child(list.selectedRow()))
        Send(selected, QAccessible::Focus);
}

// Watches the list box's focus. The row's word comes on the next turn of the
// loop: Qt says that the list box has the focus only after it has delivered
// the focus event, and the reader follows the last word.
class FocusLeader : public QObject {
public:
    explicit FocusLeader(ListBoxWidget& list) : QObject(&list), list_(list) { list.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            QMetaObject::invokeMethod(this, [this] { AnnounceFocusedRow(list_); }, Qt::QueuedConnection);
        return false;
    }

private:
    ListBoxWidget& list_;
};

}  // namespace

AccessibleListBox::AccessibleListBox(ListBoxWidget* list)
    : QAccessibleWidget(list, QAccessible::List), key_(list)
{
    Interfaces()[key_] = this;
}

AccessibleListBox::~AccessibleListBox()
{
    // The list box is going: Qt deletes this interface when the widget is
    // destroyed, and the rows go with it.
    Interfaces().erase(key_);
    rowsReset();
}

AccessibleListBox* AccessibleListBox::Existing(const ListBoxWidget& list)
{
    const auto found = Interfaces().find(&list);
    return found == Interfaces().end() ? nullptr : found->second;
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

bool AccessibleListBox::select(int row)
{
    if (row < 0 || row >= rowCount() || !TakesInput(*list())) return false;
    list()->selectRow(row);
    return true;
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
    return list()->hasFocus() ? row(list()->selectedRow()) : nullptr;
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

void AnnounceRowAppended(ListBoxWidget& list, int row)
{
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* appended = QAccessible::queryAccessibleInterface(&list)->child(row);
    if (appended == nullptr) return;
    // A reader hears a new line as a new child holding new text.
    Send(appended, QAccessible::ObjectCreated);
    QAccessibleTextInsertEvent inserted(appended, 0, appended->text(QAccessible::Name));
    QAccessible::updateAccessibility(&inserted);
}

void AnnounceSelectionMoved(ListBoxWidget& list, int from, int to)
{
    if (!QAccessible::isActive() || from == to) return;
    QAccessible::queryAccessibleInterface(&list);
    AccessibleListBox* listBox = AccessibleListBox::Existing(list);
    if (listBox == nullptr) return;
    // A row no reader has met needs no word that it lost the selection.
    if (AccessibleListRow* left = listBox->madeRow(from)) Send(left, QAccessible::SelectionRemove);
    QAccessibleInterface* selected = listBox->child(to);
    if (selected == nullptr) return;
    Send(selected, QAccessible::Selection);
    // Moving through the rows with the keys, a reader follows the selection.
    if (list.hasFocus()) Send(selected, QAccessible::Focus);
}

void LeadFocusToTheSelectedRow(ListBoxWidget& list) { new FocusLeader(list); }

void ForgetRow(ListBoxWidget& list, int row)
{
    if (AccessibleListBox* listBox = AccessibleListBox::Existing(list)) listBox->rowRemoved(row);
}

void ForgetRows(ListBoxWidget& list)
{
    if (AccessibleListBox* listBox = AccessibleListBox::Existing(list)) listBox->rowsReset();
}

}  // namespace vcl::qt
