// The list box as a person uses it: keys and clicks move the selection, the
// selected row is always scrolled into view, and the scroll bar counts rows.
#include "platform/qt/ListBoxWidget.h"
#include "tests/support/Panel.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using quenlark::testing::Panel;

class ListBox : public ::testing::Test {
protected:
    ListBox()
    {
        for (int i = 0; i < 1000; ++i) panel.addresses->Items().Add("user" + std::to_string(i));
        panel.addresses->SetRowHeight(11);
        panel.form.Show();
    }

    vcl::qt::ListBoxWidget& Widget() { return *static_cast<vcl::qt::ListBoxWidget*>(panel.addresses->Handle()); }
    int Selected() { return panel.addresses->ItemIndex(); }
    void Key(Qt::Key key) { QTest::keyClick(&Widget(), key); }

    Panel panel;
};

TEST_F(ListBox, ScrollBarCountsRowsAndItsEndShowsTheLastRowWhole)
{
    const int visible = Widget().viewport()->height() / 11;
    EXPECT_EQ(Widget().verticalScrollBar()->maximum(), 1000 - visible);
    EXPECT_EQ(Widget().verticalScrollBar()->pageStep(), visible);
}

TEST_F(ListBox, SelectingARowScrollsItIntoView)
{
    const int visible = Widget().viewport()->height() / 11;
    panel.addresses->SetItemIndex(999);
    EXPECT_EQ(Widget().firstVisibleRow(), 1000 - visible);
    panel.addresses->SetItemIndex(3);
    EXPECT_EQ(Widget().firstVisibleRow(), 3);
}

struct KeyCase {
    const char* name;
    int before;
    Qt::Key key;
    int after;
};

class ListBoxKeys : public ListBox, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ListBoxKeys, MoveTheSelection)
{
    panel.addresses->SetItemIndex(GetParam().before);
    Key(GetParam().key);
    EXPECT_EQ(Selected(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ListBoxKeys,
    ::testing::Values(KeyCase{"down", 5, Qt::Key_Down, 6}, KeyCase{"up", 5, Qt::Key_Up, 4},
                      KeyCase{"up_stops_at_the_top", 0, Qt::Key_Up, 0},
                      KeyCase{"down_stops_at_the_end", 999, Qt::Key_Down, 999},
                      KeyCase{"down_with_nothing_selected", -1, Qt::Key_Down, 0},
                      KeyCase{"home", 500, Qt::Key_Home, 0}, KeyCase{"end", 5, Qt::Key_End, 999}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListBox, PageDownMovesByAPage)
{
    const int visible = Widget().viewport()->height() / 11;
    panel.addresses->SetItemIndex(0);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Selected(), visible - 1);
}

TEST_F(ListBox, ALeftClickSelectsTheRowUnderThePointer)
{
    QTest::mouseClick(Widget().viewport(), Qt::LeftButton, {}, QPoint(20, 11 * 2 + 5));
    EXPECT_EQ(Selected(), 2);
    QTest::mouseClick(Widget().viewport(), Qt::RightButton, {}, QPoint(20, 11 * 4 + 5));
    EXPECT_EQ(Selected(), 2);
}

TEST_F(ListBox, AClickBelowTheLastRowSelectsNothingNew)
{
    Panel small;
    small.addresses->Items().Add("only");
    small.form.Show();
    QTest::mouseClick(small.addresses->Handle()->findChild<QWidget*>("qt_scrollarea_viewport"),
                      Qt::LeftButton, {}, QPoint(20, 50));
    EXPECT_EQ(small.addresses->ItemIndex(), -1);
}

TEST_F(ListBox, AFullLoadClearsTheSelectionAndScrollsToTheTop)
{
    panel.addresses->SetItemIndex(900);
    panel.addresses->Items().Clear();
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(Widget().firstVisibleRow(), 0);
    EXPECT_EQ(Widget().verticalScrollBar()->maximum(), 0);
}

}  // namespace
