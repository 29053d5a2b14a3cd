// The list box as a person uses it: keys and clicks move the selection, the
// selected row is always scrolled into view, the scroll bar counts rows, the
// focus shows on the current row, and every row is one line.
#include "platform/qt/widgets/ListBoxWidget.h"
#include "tests/support/Panel.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <set>

#include <gtest/gtest.h>

namespace {

using quenlark::testing::Panel;

// Puts 1000 rows of 11 pixels in a panel's list box, then works it from both sides: through the
// panel's own calls, such as SetItemIndex, and through key, mouse and focus events sent to the Qt
// widget. The results are read from the selected index, the scroll position or a picture of the
// viewport. Pixel positions turn into rows by dividing by 11, so the tests depend on the height
// set here. Tests that need only a row or two build a second, small panel.
class ListBox : public ::testing::Test {
protected:
    ListBox()
    {
        for (int i = 0; i < 1000; ++i) panel.addresses->Items().Add("user" + std::to_string(i));
        panel.addresses->SetRowHeight(11);
        panel.form.Show();
    }

    // The cast is unchecked: the handle must really be a ListBoxWidget.
    vcl::qt::ListBoxWidget& Widget() { return *static_cast<vcl::qt::ListBoxWidget*>(panel.addresses->Handle()); }
    // Only the viewport is drawn, without the scroll bar, so y = 0 in the picture is the top of
    // the first visible row.
    QImage Shown() { return Widget().viewport()->grab().toImage(); }
    int Selected() { return panel.addresses->ItemIndex(); }
    void Key(Qt::Key key) { QTest::keyClick(&Widget(), key); }

    Panel panel;
};

TEST_F(ListBox, ScrollBarCountsRowsAndItsEndShowsTheLastRowWhole)
{
    // Whole rows only: a viewport 115 pixels high would give 10, and the scroll bar would end at
    // 990, with rows 990 to 999 in view.
    const int visible = Widget().viewport()->height() / 11;
    EXPECT_EQ(Widget().verticalScrollBar()->maximum(), 1000 - visible);
    EXPECT_EQ(Widget().verticalScrollBar()->pageStep(), visible);
}

TEST_F(ListBox, SelectingARowScrollsItIntoView)
{
    const int visible = Widget().viewport()->height() / 11;
    panel.addresses->SetItemIndex(999);
    // Going down, the view moves just far enough to put the selected row last; going up, below, it
    // puts that row first.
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

// The fixture already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ListBoxKeys : public ListBox, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ListBoxKeys, MoveTheSelection)
{
    // An index of -1 leaves nothing selected, and Down must then choose row 0.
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
    // From row 0 the selection lands on the last row that is wholly visible: with 10 visible rows,
    // row 9.
    EXPECT_EQ(Selected(), visible - 1);
}

TEST_F(ListBox, ALeftClickSelectsTheRowUnderThePointer)
{
    // y = 27 lies in row 2, which covers 22 to 32. The right click at y = 49 lies in row 4 and
    // must leave the selection alone.
    QTest::mouseClick(Widget().viewport(), Qt::LeftButton, {}, QPoint(20, 11 * 2 + 5));
    EXPECT_EQ(Selected(), 2);
    QTest::mouseClick(Widget().viewport(), Qt::RightButton, {}, QPoint(20, 11 * 4 + 5));
    EXPECT_EQ(Selected(), 2);
}

TEST_F(ListBox, AClickBelowTheLastRowSelectsNothingNew)
{
    // The fixture's 1000 rows leave no blank space under the last one, so this needs a list with a
    // single row.
    Panel small;
    small.addresses->Items().Add("only");
    small.form.Show();
    QTest::mouseClick(small.addresses->Handle()->findChild<QWidget*>("qt_scrollarea_viewport"),
                      Qt::LeftButton, {}, QPoint(20, 50));
    EXPECT_EQ(small.addresses->ItemIndex(), -1);
}

TEST_F(ListBox, AFullLoadClearsTheSelectionAndScrollsToTheTop)
{
    // Scrolls far down first, so that the zeros below can only come from the clearing.
    panel.addresses->SetItemIndex(900);
    panel.addresses->Items().Clear();
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(Widget().firstVisibleRow(), 0);
    EXPECT_EQ(Widget().verticalScrollBar()->maximum(), 0);
}

// The rows, 11 pixels each, in which two pictures of the list differ.
std::set<int> RowsDiffering(const QImage& a, const QImage& b)
{
    // Rows are counted from the top of the picture, not of the list: y = 54 gives 4 and y = 55
    // gives 5. Both pictures must have the same size, as the loops follow the first.
    std::set<int> rows;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) rows.insert(y / 11);
    return rows;
}

struct FocusCase {
    const char* name;
    int selected;
    int focusRow;
};

class ListBoxFocus : public ListBox, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(ListBoxFocus, ShowsOnTheCurrentRowOnlyWhileTheBoxHasTheFocus)
{
    panel.addresses->SetItemIndex(GetParam().selected);
    panel.form.Handle()->activateWindow();
    // A widget has the keyboard focus only in an active window, so the test stops here if the
    // window never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.form.Handle()));
    // The focus goes elsewhere first, to give a picture of the same selection without the focus
    // mark.
    panel.entry->SetFocus();
    const QImage unfocused = Shown();
    Widget().setFocus(Qt::TabFocusReason);
    // The sets must be equal, so a change in one more row, or a scroll, fails too.
    EXPECT_EQ(RowsDiffering(unfocused, Shown()), std::set<int>{GetParam().focusRow});
    panel.entry->SetFocus();
    EXPECT_TRUE(Shown() == unfocused) << "the focus rectangle stays after the focus left";
}

INSTANTIATE_TEST_SUITE_P(
    Current, ListBoxFocus,
    ::testing::Values(FocusCase{"nothing_selected_shows_it_on_the_first_row", -1, 0},
                      FocusCase{"on_the_selected_row", 5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Each break byte is drawn as one blank, so CR LF matches two blanks.
struct SingleLineCase {
    const char* name;
    const char* held;
    const char* lookalike;
};

class ListBoxRow : public ::testing::TestWithParam<SingleLineCase> {};

// Drawn one above the other, a row with a line break and a row with blanks in
// its place look the same.
TEST_P(ListBoxRow, IsOneLineWhateverItHolds)
{
    Panel small;
    small.addresses->Items().Add(GetParam().held);
    small.addresses->Items().Add(GetParam().lookalike);
    small.form.Show();
    // The viewport is found by the object name that Qt's scroll area gives it.
    const QImage list = small.addresses->Handle()->findChild<QWidget*>("qt_scrollarea_viewport")->grab().toImage();
    // Compares the strips at y = 0 to 10 and y = 11 to 21, which are the two items only while rows
    // are 11 pixels high.
    EXPECT_TRUE(list.copy(0, 0, list.width(), 11) == list.copy(0, 11, list.width(), 11));
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, ListBoxRow,
    ::testing::Values(SingleLineCase{"line_feed", "ann@x\nbob@x", "ann@x bob@x"},
                      SingleLineCase{"carriage_return", "ann@x\rbob@x", "ann@x bob@x"},
                      SingleLineCase{"both", "ann@x\r\nbob@x", "ann@x  bob@x"},
                      SingleLineCase{"break_first", "\nann@x", " ann@x"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
