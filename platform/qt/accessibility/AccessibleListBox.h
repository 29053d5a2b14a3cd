#pragma once
// A list box to a screen reader: a list whose items are its rows, named by
// their text, with the selected row's state. A row's interface is made when
// a client first asks for it and kept, with the same id, until its row goes
// or the list box does, so a million rows cost nothing until they are read.
#include <QAccessibleWidget>

#include <map>

namespace vcl::qt {

class ListBoxWidget;
class AccessibleListRow;

class AccessibleListBox : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleListBox(ListBoxWidget* list);
    ~AccessibleListBox() override;

    ListBoxWidget* list() const;
    // Selects the row as a click on it does, when the window takes input.
    static bool Select(ListBoxWidget& list, int row);
    bool select(int row) { return Select(*list(), row); }
    // Rows made so far, for tests.
    int rowsMade() const { return static_cast<int>(rows_.size()); }

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // One column of rows; the selection is one row or none.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override { return 1; }
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override { return select(row); }
    bool selectColumn(int) override { return false; }
    // A person cannot clear a list box's selection, so a reader cannot.
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // What the list box tells of its rows, through Qt's events: an appended
    // row is announced; a removal retires the row's interface and moves
    // those below it up.
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The row's interface if a client has asked for it, else null.
    AccessibleListRow* madeRow(int index) const;

private:
    AccessibleListRow* row(int index) const;
    void rowAppended(int row);
    void rowRemoved(int row);
    void rowsReset();

    mutable std::map<int, AccessibleListRow*> rows_;
};

}  // namespace vcl::qt
