#pragma once
// A list box over a TStrings: the view asks for the rows it paints, and only
// those are converted to UTF-16. No item object exists per row.
#include "../Strings.h"

#include <QAbstractListModel>
#include <QListView>

namespace vcl::qt {

class LinesModel : public QAbstractListModel, public TStrings::Listener {
    Q_OBJECT
public:
    LinesModel(const TStrings& lines, QObject* parent);
    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void setRowHeight(int pixels) { rowHeight_ = pixels; }

    void ItemsReset() override;
    void ItemAppended(int index) override;
    void ItemRemoved(int index) override;

private:
    const TStrings& lines_;
    int rowHeight_ = 11;
};

class ListBoxWidget : public QListView {
    Q_OBJECT
public:
    ListBoxWidget(const TStrings& lines, QWidget* parent);
    LinesModel& lines() { return *model_; }
    int selectedRow() const;
    void selectRow(int row);

protected:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    LinesModel* model_;
    bool removingSelection_ = false;
};

}  // namespace vcl::qt
