#pragma once
// A list box over a TStrings that paints only the rows in view: nothing is
// kept per row, so an append, a removal or a million-line load costs the same
// few rows of work, not a layout of every row.
#include "../../Strings.h"

#include <QAbstractScrollArea>

#include <algorithm>

namespace vcl::qt {

class ListBoxWidget : public QAbstractScrollArea, public TStrings::Listener {
    Q_OBJECT
public:
    ListBoxWidget(const TStrings& lines, QWidget* parent);

    void setRowHeight(int pixels);
    int rowHeight() const { return rowHeight_; }
    const TStrings& lines() const { return lines_; }
    // -1 when nothing is selected.
    int selectedRow() const { return selected_; }
    // The row the keys count from and the focus frame shows: the selected
    // one, or the first when nothing is selected; -1 in an empty box.
    int currentRow() const { return rowCount() == 0 ? -1 : std::max(selected_, 0); }
    // Who moved the selection: the program, or the person (keys, mouse, or a
    // reader acting for them) who then hears the row from the reader itself.
    enum class By { Program,
                    Person };
    // Selects `row` and scrolls it into view; a row outside the list clears
    // the selection.
    void selectRow(int row, By by = By::Program);
    int firstVisibleRow() const;

    void ItemsReset() override;
    void ItemAppended(int index) override;
    void ItemRemoved(int index, const std::string& text) override;

    // From then on the list box tells a screen reader of its changes, as
    // Qt's accessibility events (a table's model changes, the selection, the
    // focus). Its interface calls this when a reader first asks for it, so
    // that a list no reader has met makes no event and no interface.
    void readerAttached() { readerAttached_ = true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int rowCount() const { return lines_.Count(); }
    int fullyVisibleRows() const;
    int rowAt(int y) const;
    void updateScrollRange();
    void scrollToRow(int row);
    QRect rowBand(int row) const;
    // Selects the next row that starts with the typed letter; false for a
    // key that types no letter.
    bool typeAhead(const QKeyEvent& event);
    void paintFocusRect(QPainter& painter);
    void tellRows(int change, int row = -1);
    void tellSelection(int from, int to);
    void tellFocus();
    void tellReader(std::string_view line);

    const TStrings& lines_;
    int rowHeight_ = 11;
    int selected_ = -1;
    bool readerAttached_ = false;
};

}  // namespace vcl::qt
