// The real window as a screen reader sees it through Qt's accessible
// interfaces: roles, names and states, the picture buttons' press action,
// and the list boxes' rows made on demand. What is announced reaches Qt's
// bridge only while a reader listens, which the offscreen platform never
// has: the desktop test hears it on the AT-SPI bus.
#include "WindowFixture.h"
#include "platform/qt/accessibility/AccessibleListBox.h"
#include "platform/qt/accessibility/ReaderNotice.h"
#include "platform/qt/widgets/ImageWidget.h"
#include "platform/qt/widgets/ListBoxWidget.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

using namespace quenlark::testing;
using Lines = std::vector<std::string>;

// Qt makes the interface at the first query and hands out the same one afterwards. It belongs to
// Qt, so callers must not delete it. The query itself matters to some tests below: it is what
// makes a list's interface exist.
QAccessibleInterface* Of(vcl::TControl* control)
{
    return QAccessible::queryAccessibleInterface(control->Handle());
}

// A control without an action interface and one with no actions both give an empty list, so the
// cases need not tell them apart.
QStringList ActionsOf(QAccessibleInterface* iface)
{
    QAccessibleActionInterface* actions = iface->actionInterface();
    return actions ? actions->actionNames() : QStringList{};
}

// The tests call Show before they use form or any of these helpers.
class Accessibility : public ProgramWindow {
protected:
    QAccessibleInterface* ListAddr() const { return Of(form->ListAddr); }
    // Qt's general interface cannot say how many rows have been made, so this casts to the
    // program's own class. The result is null if the list is served by another class.
    vcl::qt::AccessibleListBox* ListAddrRows() const
    {
        return dynamic_cast<vcl::qt::AccessibleListBox*>(ListAddr());
    }
    // Returns before the button has been pressed: the mouse events wait in the queue, and the
    // caller has to run processEvents to see their effect.
    void Press(vcl::TImage* button) { Of(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }
};

TEST_F(Accessibility, TheMainWindowIsAWindowNamedByItsCaption)
{
    Show("a@x\r\n");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->Handle());
    EXPECT_EQ(window->role(), QAccessible::Window);
    // The caption's two leading spaces are part of the name and must not be trimmed.
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8("  Quenlark (Лабораторная работа №1. Kelvask)"));
}

// What a reader should find on one control of the main window. A control counts as seen when its
// state is neither offscreen nor invisible.
struct ControlCase {
    const char* control;
    QAccessible::Role role;
    const char* name;  // UTF-8
    QStringList actions;
    bool seen;
};

class Controls : public Accessibility, public ::testing::WithParamInterface<ControlCase> {
protected:
    vcl::TControl* Named(const std::string& name) const
    {
        // A new case needs its control in this array as well; a name that is not found gives null,
        // and there is then no control to query.
        vcl::TControl* const all[] = {form->Image1, form->AddImage, form->FindImage, form->DeleteImage,
                                      form->SendImage, form->Label1, form->Label2, form->ListAddr,
                                      form->ListLog};
        for (vcl::TControl* control : all)
            if (control->Name() == name) return control;
        return nullptr;
    }
};

// Checks role, name, actions and visibility through the interface alone, the way a reader would
// get them.
TEST_P(Controls, SayWhatTheyAreAndDo)
{
    const ControlCase& c = GetParam();
    Show("a@x\r\n");
    QAccessibleInterface* iface = Of(Named(c.control));
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(ActionsOf(iface), c.actions);
    EXPECT_EQ(!iface->state().offscreen && !iface->state().invisible, c.seen);
    // The picture buttons, like every windowless control, never take the focus.
    if (c.role != QAccessible::List) {
        // Checked for pictures and labels; the two list boxes do take the focus and offer it as
        // their action.
        EXPECT_FALSE(iface->state().focusable);
    }
}

// Taken from Qt's own action names, which are what an interface is asked for and what doAction
// expects.
const QStringList kPress{QAccessibleActionInterface::pressAction()};
const QStringList kSetFocus{QAccessibleActionInterface::setFocusAction()};

// Image1 is a plain picture: role Graphic, no name and no action. The other four pictures are
// buttons named by their command, and offer a press but no focus.
INSTANTIATE_TEST_SUITE_P(
    Cases, Controls,
    ::testing::Values(
        ControlCase{"Image1", QAccessible::Graphic, "", {}, true},
        ControlCase{"AddImage", QAccessible::Button, "Add", kPress, true},
        ControlCase{"FindImage", QAccessible::Button, "Find", kPress, true},
        ControlCase{"DeleteImage", QAccessible::Button, "Delete", kPress, true},
        ControlCase{"SendImage", QAccessible::Button, "Send", kPress, true},
        // Label1 lies wholly under the message field.
        ControlCase{"Label1", QAccessible::StaticText, "Label1", {}, false},
        ControlCase{"Label2", QAccessible::StaticText, "*", {}, true},
        ControlCase{"ListAddr", QAccessible::List, "Список контактов", kSetFocus, true},
        ControlCase{"ListLog", QAccessible::List, "ListLog", kSetFocus, true}),
    [](const auto& info) { return std::string(info.param.control); });

// --- the press action ------------------------------------------------------

TEST_F(Accessibility, PressRunsALeftPressAndReleaseAtTheCentreAfterTheCallHasReturned)
{
    Show("a@x\r\n");
    // The defaulted comparison lets the whole sequence be checked at once, order and coordinates
    // included.
    struct Seen {
        const char* event;
        vcl::TMouseButton button;
        vcl::TShiftState shift;
        int x, y;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // These handlers take the place of the form's own, so the press is recorded and no search
    // runs.
    form->FindImage->OnMouseDown = [&](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
        seen.push_back({"down", b, s, x, y});
    };
    form->FindImage->OnMouseUp = [&](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
        seen.push_back({"up", b, s, x, y});
    };
    // The focus is put elsewhere first, to show at the end that a press does not move it.
    form->NameEdit->SetFocus();
    Press(form->FindImage);
    // Nothing may have run inside the call itself. A press can open a question, and the reader's
    // call would otherwise not return until it was answered.
    EXPECT_TRUE(seen.empty());
    QCoreApplication::processEvents();
    // Both events carry the same point, in the button's own coordinates, and the release still
    // reports the left button in its shift state.
    const std::vector<Seen> expected{{"down", vcl::TMouseButton::mbLeft, vcl::ssLeft, 17, 8},
                                     {"up", vcl::TMouseButton::mbLeft, vcl::ssLeft, 17, 8}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(form->NameEdit->Focused());
}

TEST_F(Accessibility, PressOnAddAppendsAndShowsTheReleaseFace)
{
    Show("a@x\r\n");
    form->NameEdit->SetText("new@x");
    Press(form->AddImage);
    QCoreApplication::processEvents();
    EXPECT_EQ(ItemsOf(*form->ListAddr), (Lines{"a@x", "new@x"}));
    // The list had one line at index 0, so the appended one is at index 1 and becomes the selected
    // one.
    EXPECT_EQ(form->ListAddr->ItemIndex(), 1);
    // Loads the expected face from the same folder, so the comparison below is by pixels and does
    // not depend on which file name the button used.
    vcl::TPicture released;
    released.LoadFromFile(folder / "add_normal.jpg");
    EXPECT_EQ(form->AddImage->Picture().Graphic()->Bitmap()->copy(), released.Graphic()->Bitmap()->copy());
}

TEST_F(Accessibility, APressWhoseErrorWasShownTakesItsReleaseWithIt)
{
    Show("a@x\r\n");
    // Both faces are removed, so the press fails on the first, and a release that still ran would
    // fail on the second and show another box.
    std::filesystem::remove(folder / "delete_down.jpg");
    std::filesystem::remove(folder / "delete_normal.jpg");
    Press(form->DeleteImage);
    QCoreApplication::processEvents();
    // One box means the release was dropped along with the failed press.
    ASSERT_EQ(answerer.Seen().size(), 1u);
    // The box ends the message with a period, which the exception's own text does not have.
    EXPECT_EQ(answerer.Seen()[0].text.toStdString(),
              "Cannot open file \"" + (folder / "delete_down.jpg") + "\". No such file or directory.");
    // The line is still there, so the Delete command never ran.
    EXPECT_EQ(ItemsOf(*form->ListAddr), Lines{"a@x"});
}

TEST_F(Accessibility, NeitherAPressNorASelectionReachesTheWindowUnderTheSendQuestion)
{
    Show("a@x\r\nb@x\r\n");
    form->NameEdit->SetText("new@x");
    // This runs while the question is open, before Escape answers it.
    answerer.Answer(Qt::Key_Escape, [&] {
        Press(form->AddImage);
        // Lets the queued press come up while the question is still open. Without this, the
        // unchanged list could just mean that the press had not been delivered yet.
        QCoreApplication::processEvents();
        // Selecting through the table reports its refusal; the toggle on the next line reports
        // nothing, so it is judged by the item index at the end.
        EXPECT_FALSE(ListAddr()->tableInterface()->selectRow(1));
        ListAddr()->child(1)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    });
    Press(form->SendImage);
    QCoreApplication::processEvents();
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].title, "Confirm");
    EXPECT_EQ(ItemsOf(*form->ListAddr), (Lines{"a@x", "b@x"}));
    // Row 0 was selected before the question, and neither attempt to select row 1 moved it.
    EXPECT_EQ(form->ListAddr->ItemIndex(), 0);
}

// --- the rows ----------------------------------------------------------------

TEST_F(Accessibility, RowsAreMadeOnlyWhenAskedFor)
{
    // A million rows make any work done per row plain to see.
    std::string book;
    for (int i = 0; i < 1'000'000; ++i) book += "user" + std::to_string(i) + "@x\r\n";
    Show(book);
    QAccessibleInterface* list = ListAddr();
    EXPECT_EQ(list->childCount(), 1'000'000);
    EXPECT_EQ(list->tableInterface()->rowCount(), 1'000'000);
    // Asking for the counts must not make a single row.
    EXPECT_EQ(ListAddrRows()->rowsMade(), 0);

    QAccessibleInterface* last = list->child(999'999);
    EXPECT_EQ(last->text(QAccessible::Name), "user999999@x");
    EXPECT_EQ(last->role(), QAccessible::ListItem);
    EXPECT_TRUE(last->state().offscreen);  // far below the rows in view
    EXPECT_FALSE(list->child(0)->state().offscreen);
    // The same row asked for by child and by cell has to be the same object, because a reader
    // compares what it gets and walks back through parent and index.
    EXPECT_EQ(list->child(999'999), last);
    EXPECT_EQ(list->tableInterface()->cellAt(999'999, 0), last);
    EXPECT_EQ(list->indexOfChild(last), 999'999);
    EXPECT_EQ(last->parent(), list);
    // Two rows were asked for, the first and the last, however many times each was queried.
    EXPECT_EQ(ListAddrRows()->rowsMade(), 2);
    // One past the last row gives null and makes nothing, as the unchanged count below confirms.
    EXPECT_EQ(list->child(1'000'000), nullptr);

    // With no reader listening, a new row is not even announced.
    form->ListAddr->Items().Add("new@x");
    EXPECT_EQ(ListAddrRows()->rowsMade(), 2);
}

TEST_F(Accessibility, RowsAreNamedByTheirTextConvertedFromTheCodePage)
{
    // The book holds one byte for each letter: the first byte, 0xEF, has to arrive as "п".
    Show("\xEF\xF0\xE8\xE2\xE5\xF2@\xEF\xEE\xF7\xF2\xE0.\xF0\xF4\r\n");
    QAccessibleInterface* row = ListAddr()->child(0);
    EXPECT_EQ(row->text(QAccessible::Name), QString::fromUtf8("привет@почта.рф"));
    // The count is in characters of the converted text, 15 here, so asking from 0 to the count
    // returns the whole line.
    EXPECT_EQ(row->textInterface()->text(0, row->textInterface()->characterCount()),
              QString::fromUtf8("привет@почта.рф"));
}

TEST_F(Accessibility, AfterADeleteEveryIdStillNamesTheSameLine)
{
    Show("a@x\r\nb@x\r\nc@x\r\nd@x\r\n");
    QAccessibleInterface* list = ListAddr();
    // Ids are kept instead of pointers because the interface of a deleted row goes away, while
    // looking up its id then gives null.
    const QAccessible::Id b = QAccessible::uniqueId(list->child(1));
    const QAccessible::Id c = QAccessible::uniqueId(list->child(2));
    const QAccessible::Id d = QAccessible::uniqueId(list->child(3));
    // The line to delete is also the selected one, so losing the selection and losing the row
    // happen together.
    form->ListAddr->SetItemIndex(1);
    form->ListAddr->Items().Delete(1);

    EXPECT_EQ(QAccessible::accessibleInterface(b), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(c)->text(QAccessible::Name), "c@x");
    // The line "c@x" moved up from row 2 to row 1, and its id moved with it.
    EXPECT_EQ(QAccessible::accessibleInterface(c)->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(list->child(1), QAccessible::accessibleInterface(c));
    // The row after it moved too, from 3 to 2, and is found by index and by id as the same object.
    EXPECT_EQ(list->child(2), QAccessible::accessibleInterface(d));
    EXPECT_EQ(list->indexOfChild(QAccessible::accessibleInterface(d)), 2);
    EXPECT_EQ(list->childCount(), 3);

    form->ListAddr->Items().Clear();
    EXPECT_EQ(QAccessible::accessibleInterface(c), nullptr);
    // The count is of rows that exist now, not of rows ever made, so clearing the list takes it
    // back to zero.
    EXPECT_EQ(ListAddrRows()->rowsMade(), 0);
}

TEST_F(Accessibility, TheProtocolSelectorIsLabelledByItsName)
{
    Show("a@x\r\n");
    // On Linux Qt names an editable combo box by its text; a reader takes
    // its name from the label that names it.
    const auto labels = Of(form->ComboBox)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), QString::fromUtf8("Протокол"));
    // The label is not shown on the window, yet it can still give the box its name.
    EXPECT_TRUE(labels[0].first->state().invisible);
}

TEST_F(Accessibility, TheFocusedListsCurrentRowHasTheFocusWhenNothingIsSelected)
{
    Show("a@x\r\n");
    // Nothing is selected in the log, so its current row is what the focus falls on.
    form->ListLog->SetFocus();
    QAccessibleInterface* log = Of(form->ListLog);
    ASSERT_NE(log->focusChild(), nullptr);
    EXPECT_EQ(log->focusChild()->text(QAccessible::Name), "Addresses: 1");
    EXPECT_TRUE(log->focusChild()->state().focused);
    // Focus and selection are separate states: a reader must not hear this row as selected.
    EXPECT_FALSE(log->focusChild()->state().selected);
}

TEST_F(Accessibility, TheSelectedRowOfTheFocusedListHasTheFocus)
{
    Show("a@x\r\nb@x\r\n");
    form->ListAddr->SetFocus();
    // Row 0 is selected after the start, so one Down leads to row 1.
    QTest::keyClick(form->ListAddr->Handle(), Qt::Key_Down);
    EXPECT_TRUE(ListAddr()->child(1)->state().focused);
    EXPECT_FALSE(ListAddr()->child(0)->state().focused);
    EXPECT_EQ(ListAddr()->focusChild(), ListAddr()->child(1));
    form->NameEdit->SetFocus();
    EXPECT_FALSE(ListAddr()->child(1)->state().focused);
    // With the focus in another control the list names no focused row, even though row 1 is still
    // selected.
    EXPECT_EQ(ListAddr()->focusChild(), nullptr);
}

// One way to ask for a selection, the answer it gives, and the row that should be selected
// afterwards.
struct SelectCase {
    const char* name;
    std::function<bool(QAccessibleInterface* list)> select;
    bool accepted;
    int selectedAfter;
};

class RowSelection : public Accessibility, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(RowSelection, SelectsInTheListBoxAsAClickDoes)
{
    // The window opens with row 0 selected, which is why the refused requests below expect 0.
    Show("a@x\r\nb@x\r\nc@x\r\n");
    QAccessibleInterface* list = ListAddr();
    EXPECT_EQ(GetParam().select(list), GetParam().accepted);
    EXPECT_EQ(form->ListAddr->ItemIndex(), GetParam().selectedAfter);
    // Each row's state, its cell and the table's list of selected rows must all agree with the
    // list box's own index.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list->child(row)->state().selected, row == GetParam().selectedAfter) << row;
        EXPECT_EQ(list->child(row)->tableCellInterface()->isSelected(), row == GetParam().selectedAfter);
    }
    EXPECT_EQ(list->tableInterface()->selectedRows(), QList<int>{GetParam().selectedAfter});
}

// The fixed answer means a toggle case has to expect true; whether it worked shows in the selected
// row.
bool Toggle(QAccessibleInterface* row)
{
    row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    return true;  // an action has no answer
}

// The list has rows 0 to 2, so asking for row 3 is the first index out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowSelection,
    ::testing::Values(
        SelectCase{"table_selects_a_row", [](auto* l) { return l->tableInterface()->selectRow(2); }, true, 2},
        SelectCase{"row_toggle_selects_it", [](auto* l) { return Toggle(l->child(1)); }, true, 1},
        // A person cannot clear the selection, so neither can a reader.
        SelectCase{"toggle_on_the_selected_row_keeps_it", [](auto* l) { return Toggle(l->child(0)); }, true, 0},
        SelectCase{"table_cannot_unselect", [](auto* l) { return l->tableInterface()->unselectRow(0); }, false, 0},
        SelectCase{"table_refuses_a_row_that_is_not_there",
                   [](auto* l) { return l->tableInterface()->selectRow(3); }, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- what a reader is told away from the focus --------------------------------

// After a reader has read the window. What appears reaches Qt's bridge
// only while a reader listens, which the offscreen platform never has.
class ReaderListening : public Accessibility {
protected:
    // The texts of the notices that have appeared, oldest first.
    QStringList Notices() const
    {
        QStringList texts;
        // Searches the window's whole tree of children, then leaves out notices that are not
        // showing or do not have the notification role.
        for (auto* notice : form->Handle()->findChildren<vcl::qt::ReaderNotice*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice);
            if (notice->isVisible() && iface->role() == QAccessible::Notification)
                texts.append(iface->text(QAccessible::Name));
        }
        return texts;
    }
    void WaitForNotices(int count)
    {
        // Runs the event loop for up to five seconds. It accepts more notices than asked for, so
        // that the exact comparison afterwards can report the extra ones. A count of zero returns
        // at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Notices().size() >= count; }, 5000)) << Notices().join('|').toStdString();
    }
};

// The command also gets the answerer, because Send opens a question that has to be answered from
// within the command.
struct NoticeCase {
    const char* name;
    std::function<void(quenlark::TForm1&, ModalAnswerer&)> command;
    QStringList said;
};

void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }

class CommandResults : public ReaderListening, public ::testing::WithParamInterface<NoticeCase> {};

// Presses and then runs the queued mouse events, so the command has finished by the time this
// returns.
void PressNow(vcl::TImage* button)
{
    Of(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

TEST_P(CommandResults, AreSaidWhereverTheFocusIs)
{
    Show("a@x\r\nbob@x\r\n");
    // The reader has read the window: the lists tell it of their changes.
    Of(form->ListAddr);
    // The results are dropped on purpose: the query alone makes the interfaces.
    Of(form->ListLog);
    // The focus is kept away from the lists, so what is said cannot come from a reader following
    // the focus.
    form->NameEdit->SetFocus();
    GetParam().command(*form, answerer);
    WaitForNotices(GetParam().said.size());
    // Twice the gathering time lets a late second notice come up before the exact comparison. For
    // the case that expects silence, this is the only real wait.
    QTest::qWait(2 * vcl::qt::ReaderNotice::kGathering);  // and no more
    EXPECT_EQ(Notices(), GetParam().said);
}

// Find matches inside a line: "ob" leads to "bob@x". Delete says the line that was removed, not
// the one left behind.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandResults,
    ::testing::Values(
        // Appended and selected: said once.
        NoticeCase{"add", [](quenlark::TForm1& f, ModalAnswerer&) { f.NameEdit->SetText("new@x"); PressNow(f.AddImage); }, {"new@x"}},
        NoticeCase{"find", [](quenlark::TForm1& f, ModalAnswerer&) { f.NameEdit->SetText("ob"); PressNow(f.FindImage); }, {"bob@x"}},
        // Find on the row already selected still says it.
        NoticeCase{"find_again", [](quenlark::TForm1& f, ModalAnswerer&) { f.NameEdit->SetText("a@"); PressNow(f.FindImage); }, {"a@x"}},
        NoticeCase{"delete", [](quenlark::TForm1& f, ModalAnswerer&) { f.ListAddr->SetItemIndex(1); PressNow(f.DeleteImage); }, {"bob@x"}},
        // Both log lines and the row sending starts at, in one notice: the
        // second line does not cut the first short.
        NoticeCase{"send", [](quenlark::TForm1& f, ModalAnswerer& a) { a.Answer(Qt::Key_Return); PressNow(f.SendImage); }, {"Connected to host. a@x. Disconnected from host"}},
        // A row the person selects, the reader says itself.
        NoticeCase{"keys_in_the_list", [](quenlark::TForm1& f, ModalAnswerer&) {
            // The Down key does move the selection to "bob@x", but no notice may appear, or the
            // row would be read twice.
            f.ListAddr->SetFocus(); QTest::keyClick(f.ListAddr->Handle(), Qt::Key_Down); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReaderListening, AReaderOnTheRemovedRowIsLedToTheRowTheFocusFrameIsOn)
{
    Show("a@x\r\nb@x\r\nc@x\r\n");
    form->ListAddr->SetFocus();
    QTest::keyClick(form->ListAddr->Handle(), Qt::Key_Down);
    QAccessibleInterface* list = ListAddr();
    // Makes sure the reader really is on the row that is about to be removed.
    ASSERT_EQ(list->focusChild(), list->child(1));
    PressNow(form->DeleteImage);
    // The focus must land on a row that still exists; with none here, a reader would be left on
    // nothing.
    ASSERT_NE(list->focusChild(), nullptr);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "a@x");  // nothing selected: the first row
    EXPECT_TRUE(list->focusChild()->state().focused);
}

// --- a reader's click key -------------------------------------------------------

struct GestureCase {
    const char* name;
    // Gets the window to click in, the point of the button's centre, and the button itself for the
    // action.
    std::function<void(QWindow*, QPoint, vcl::TImage*)> gesture;
    // How many lines the gesture should add to the list, which is the number of presses that
    // counted.
    int added;
};

void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }

class ReaderGesture : public Accessibility, public ::testing::WithParamInterface<GestureCase> {};

// Orca's click key: when it cannot see the pointer move, Orca presses the
// button's action, and its two clicks arrive after that.
TEST_P(ReaderGesture, PressesOnce)
{
    Show("a@x\r\n");
    form->NameEdit->SetText("new@x");
    // A widget's geometry is relative to its parent, so this point fits the window as long as the
    // button sits directly in it.
    const QPoint centre = form->AddImage->Handle()->geometry().center();
    // The clicks go to the native window and not to the button, so they take Qt's normal route
    // from window to control.
    GetParam().gesture(form->Handle()->windowHandle(), centre, form->AddImage);
    QCoreApplication::processEvents();
    // The list starts with one line and a press that counts adds one: the first case ends at 2,
    // and would end at 4 if the action and both clicks each counted.
    EXPECT_EQ(form->ListAddr->Items().Count(), 1 + GetParam().added);
}

void Click(QWindow* window, QPoint at) { QTest::mouseClick(window, Qt::LeftButton, {}, at); }

// The action and the clicks around it count as one press in either order, while two clicks on
// their own must both count, so clicks cannot simply be dropped for being close together.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderGesture,
    ::testing::Values(
        GestureCase{"action_then_two_clicks", [](QWindow* w, QPoint at, vcl::TImage* add) {
            PressNow(add); Click(w, at); Click(w, at); }, 1},
        GestureCase{"click_then_action", [](QWindow* w, QPoint at, vcl::TImage* add) {
            Click(w, at); PressNow(add); }, 1},
        // Without the reader, a double click is two presses.
        GestureCase{"two_clicks", [](QWindow* w, QPoint at, vcl::TImage*) { Click(w, at); Click(w, at); }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
