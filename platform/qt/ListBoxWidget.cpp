/*
 * Shows a TStrings as a single-selection list without copying it: the model reads a line when the
 * view asks for it, and the listener calls turn changes of the strings into model signals. The
 * selection lives in the view's selection model.
 */
#include "ListBoxWidget.h"

#include "Codec.h"

#include <QItemSelectionModel>
#include <QSize>

namespace vcl::qt {

LinesModel::LinesModel(const TStrings& lines, QObject* parent)
    : QAbstractListModel(parent), lines_(lines)
{
}

int LinesModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : lines_.Count();
}

QVariant LinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= lines_.Count()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return FromAnsi(lines_.View(index.row()));
    // The width of 1 is a token; giving it spares measuring the text.
    if (role == Qt::SizeHintRole) return QSize(1, rowHeight_);
    return {};
}

void LinesModel::ItemsReset()
{
    // A reset also drops the selection.
    beginResetModel();
    endResetModel();
}

void LinesModel::ItemAppended(int index)
{
    // The item is already stored; the view only learns of it here.
    beginInsertRows({}, index, index);
    endInsertRows();
}

void LinesModel::ItemRemoved(int index)
{
    beginRemoveRows({}, index, index);
    endRemoveRows();
}

ListBoxWidget::ListBoxWidget(const TStrings& lines, QWidget* parent)
    : QListView(parent), model_(new LinesModel(lines, this))
{
    setModel(model_);
    // The view takes one row's size for all, so a long list is not measured row by row.
    setUniformItemSizes(true);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // Removing the selected item leaves nothing selected, as the original
    // list box does, rather than moving the selection to a neighbour.
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (removingSelection_) selectionModel()->clearSelection();
        removingSelection_ = false;
    });
}

void ListBoxWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // Read before the base call, which may already move the selection to a neighbour. With row 3
    // selected, removing row 3 sets the flag; removing row 1 does not, and the selection follows
    // its line to row 2.
    const int selected = selectedRow();
    removingSelection_ = selected >= start && selected <= end;
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

// Asks for the selection, not the current index, which outlives clearSelection(). Gives -1 when
// nothing is selected.
int ListBoxWidget::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBoxWidget::selectRow(int row)
{
    // An index out of range, -1 included, means no selection.
    if (row < 0 || row >= model_->rowCount({})) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

}  // namespace vcl::qt
