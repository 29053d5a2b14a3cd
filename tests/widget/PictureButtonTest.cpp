// The picture buttons driven with real mouse events: which handler each
// press and release reaches, and the face files read at every one of them.
#include "WindowFixture.h"
#include "platform/Picture.h"

#include <QImage>
#include <QMouseEvent>

namespace {

using namespace quenlark::testing;
using Lines = std::vector<std::string>;

// Each test starts from a shown window with two addresses and a third name waiting in NameEdit,
// then drives the images through their Qt widgets. What a handler did is read from the list's
// count, the boxes the answerer saw and the picture an image now holds. Show copies the face files
// into the test's folder, so a test may delete or overwrite them before its press without touching
// the originals.
class PictureButtons : public ProgramWindow {
protected:
    void SetUp() override
    {
        Show("a@x\r\nb@x\r\n");
        form->NameEdit->SetText("new@x");
    }

    // Mouse events aimed at this widget take positions relative to its own top left corner, not
    // the window's.
    QWidget* Widget(vcl::TControl* control) const { return control->Handle(); }
    // A point of the client area, in the coordinates of `control`.
    QPoint ClientPoint(vcl::TControl* control, int x, int y) const
    {
        // mapFrom needs the form's widget to be an ancestor of the control's. The result may be
        // negative or beyond the control's size, which is how a release away from the pressed
        // button is expressed.
        return Widget(control)->mapFrom(form->Handle(), QPoint(x, y));
    }
    // The picture keeps ownership. A later face may replace the graphic, so tests that compare
    // pixels across a release copy the bitmap first.
    const vcl::TGraphic* FaceOf(vcl::TImage* image) const { return image->Picture().Graphic(); }

    void WriteFace(const std::string& name, const std::string& bytes) { WriteFile(folder / name, bytes); }
};

TEST_F(PictureButtons, AddRunsOnThePressAfterThePressFace)
{
    // The list is checked between press and release, which shows that the press alone appends; the
    // count of 3 after the release shows that the release adds nothing more.
    QTest::mousePress(Widget(form->AddImage), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ItemsOf(*form->ListAddr), (Lines{"a@x", "b@x", "new@x"}));
    EXPECT_EQ(form->ListAddr->ItemIndex(), 2);
    QTest::mouseRelease(Widget(form->AddImage), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form->ListAddr->Items().Count(), 3);
    EXPECT_TRUE(answerer.Seen().empty());
}

TEST_F(PictureButtons, ADoubleClickOnAddAppendsTwice)
{
    // What the window system delivers for a double click: press, release,
    // double click, release.
    QWidget* add = Widget(form->AddImage);
    QTest::mousePress(add, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(add, Qt::LeftButton, {}, QPoint(5, 5));
    // The double click stands in for the second press and must append just as a press does: 2
    // addresses, 3 after the press, 4 after this event, while neither release adds one.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), add->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(add, &doubleClick);
    QTest::mouseRelease(add, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ItemsOf(*form->ListAddr), (Lines{"a@x", "b@x", "new@x", "new@x"}));
}

TEST_F(PictureButtons, RightAndMiddlePressesRunTheCommandsToo)
{
    QTest::mousePress(Widget(form->AddImage), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Widget(form->AddImage), Qt::RightButton, {}, QPoint(5, 5));
    // After a release the face is 33 pixels wide in a control of 34, so x = 33 is the control's
    // last column, past the face's columns 0 to 32. A press there must still count, giving 2 + 1 +
    // 1 = 4 items.
    QTest::mousePress(Widget(form->AddImage), Qt::MiddleButton, {}, QPoint(33, 16));  // the uncovered corner
    QTest::mouseRelease(Widget(form->AddImage), Qt::MiddleButton, {}, QPoint(33, 16));
    EXPECT_EQ(form->ListAddr->Items().Count(), 4);
}

TEST_F(PictureButtons, TheSideButtonsPressNothing)
{
    // Both an appending and a deleting button are tried, the latter with a double click, so a
    // count still at 2 rules out either command.
    for (const Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton}) {
        QTest::mousePress(Widget(form->AddImage), button, {}, QPoint(5, 5));
        QTest::mouseRelease(Widget(form->AddImage), button, {}, QPoint(5, 5));
        QTest::mouseDClick(Widget(form->DeleteImage), button, {}, QPoint(5, 5));
    }
    EXPECT_EQ(form->ListAddr->Items().Count(), 2);
}

TEST_F(PictureButtons, PressingAButtonLeavesTheFocusWhereItWas)
{
    form->NameEdit->SetFocus();
    QTest::mouseClick(Widget(form->FindImage), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(form->NameEdit->Focused());
}

// One press and release pair. sendRuns is judged by whether a box appeared; a false
// sendShowsPressFace checks nothing about the face.
struct RoutingCase {
    const char* name;
    Qt::MouseButton button;
    const char* pressOn;  // "send" or "skin"
    QPoint releaseAt;     // client coordinates
    bool sendRuns;
    bool sendShowsPressFace;
};

class SendRouting : public PictureButtons, public ::testing::WithParamInterface<RoutingCase> {};

// Both events go to the pressed control's widget, even when the release point lies outside it.
// Reaching Send from a press on the skin, or missing it after a press on Send, is therefore
// decided by the program and not by the test's choice of target.
TEST_P(SendRouting, TheReleaseReachesSendOnlyWhereThePlatformWouldDeliverIt)
{
    const RoutingCase& c = GetParam();
    answerer.Answer(Qt::Key_Escape);
    vcl::TControl* pressed = std::string(c.pressOn) == "send" ? static_cast<vcl::TControl*>(form->SendImage)
                                                              : static_cast<vcl::TControl*>(form->Image1);
    const QPoint pressAt = std::string(c.pressOn) == "send" ? QPoint(420, 360) : QPoint(300, 290);
    QTest::mousePress(Widget(pressed), c.button, {}, ClientPoint(pressed, pressAt.x(), pressAt.y()));
    QTest::mouseRelease(Widget(pressed), c.button, {}, ClientPoint(pressed, c.releaseAt.x(), c.releaseAt.y()));
    EXPECT_EQ(answerer.Seen().size(), c.sendRuns ? 1u : 0u);
    if (c.sendShowsPressFace) {
        ASSERT_NE(FaceOf(form->SendImage), nullptr);
        // The press face of Send is 36 pixels wide, so this width after the release means the
        // release face was never loaded.
        EXPECT_EQ(FaceOf(form->SendImage)->Width(), 36);
    }
}

// A left press holds the mouse: its release reaches Send even at (600, 20), far off the button.
// Right and middle presses do not, so their release belongs to whatever lies under the pointer:
// (300, 290) is skin, (420, 360) and (430, 370) are Send.
INSTANTIATE_TEST_SUITE_P(
    Cases, SendRouting,
    ::testing::Values(
        RoutingCase{"left_released_off_the_button", Qt::LeftButton, "send", {600, 20}, true, false},
        RoutingCase{"left_released_on_it", Qt::LeftButton, "send", {420, 360}, true, false},
        RoutingCase{"right_released_over_the_skin", Qt::RightButton, "send", {300, 290}, false, true},
        RoutingCase{"middle_released_over_the_skin", Qt::MiddleButton, "send", {300, 290}, false, true},
        RoutingCase{"right_on_skin_released_over_send", Qt::RightButton, "skin", {420, 360}, true, false},
        RoutingCase{"right_released_over_send", Qt::RightButton, "send", {430, 370}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureButtons, RightPressOnAddReleasedOverSendRunsSendButLeavesAddPressed)
{
    answerer.Answer(Qt::Key_Escape);
    QTest::mousePress(Widget(form->AddImage), Qt::RightButton, {}, QPoint(5, 5));
    // The copy keeps the press face's pixels, to be compared after the release. Add must still
    // show them, because the release went to Send and nothing told Add to change back.
    const QImage pressed = FaceOf(form->AddImage)->Bitmap()->copy();
    QTest::mouseRelease(Widget(form->AddImage), Qt::RightButton, {}, ClientPoint(form->AddImage, 420, 360));
    EXPECT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(FaceOf(form->AddImage)->Bitmap()->copy(), pressed);
}

TEST_F(PictureButtons, AMissingPressFaceStopsTheCommandWithTheFullPath)
{
    // Removing the file after the window is shown works because the face is read at the press. The
    // list staying at 2 shows that the face is loaded before the address is appended.
    std::filesystem::remove(folder / "add_down.jpg");
    QTest::mousePress(Widget(form->AddImage), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text.toStdString(),
              "Cannot open file \"" + (folder / "add_down.jpg") + "\". No such file or directory.");
    EXPECT_EQ(form->ListAddr->Items().Count(), 2);
}

TEST_F(PictureButtons, AMissingReleaseFaceKeepsThePressFaceAndSendNeverRuns)
{
    std::filesystem::remove(folder / "send_normal.jpg");
    QTest::mousePress(Widget(form->SendImage), Qt::LeftButton, {}, QPoint(5, 5));
    const QImage pressed = FaceOf(form->SendImage)->Bitmap()->copy();
    QTest::mouseRelease(Widget(form->SendImage), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].title, "quenlark");
    EXPECT_EQ(FaceOf(form->SendImage)->Bitmap()->copy(), pressed);
    // The one log line is the address count written at loading.
    EXPECT_EQ(form->ListLog->Items().Count(), 1);
}

TEST_F(PictureButtons, AnEmptyFaceIsNoErrorAndShowsTheSkin)
{
    WriteFace("find_down.jpg", "");
    // "b@" matches "b@x" at index 1, while loading selected index 0, so the moved selection proves
    // that the search ran despite the empty face.
    form->NameEdit->SetText("b@");
    QTest::mousePress(Widget(form->FindImage), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(answerer.Seen().empty());
    EXPECT_EQ(form->ListAddr->ItemIndex(), 1);
    const QImage shot = form->Handle()->grab().toImage();
    vcl::TPicture skin;
    skin.LoadFromResource(":/quenlark/skin.jpg");
    // Using the same coordinates in both images relies on the skin being drawn unscaled from the
    // client area's top left corner.
    EXPECT_EQ(shot.pixelColor(430, 220), skin.Graphic()->Bitmap()->pixelColor(430, 220));
}

TEST_F(PictureButtons, AFaceThatIsNotJpegIsTheLibrarysErrorAndTheOldFaceStays)
{
    WriteFace("delete_down.jpg", "GIF89a not a jpeg");
    const vcl::TGraphic* before = FaceOf(form->DeleteImage);
    QTest::mousePress(Widget(form->DeleteImage), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text, "JPEG error #53.");
    // Comparing pointers checks that the failed load left the very same graphic in place, not
    // merely one that looks alike.
    EXPECT_EQ(FaceOf(form->DeleteImage), before);
    EXPECT_EQ(form->ListAddr->Items().Count(), 2);
}

TEST_F(PictureButtons, AFaceReplacedOnDiskShowsAtTheNextPress)
{
    // The first click reads both faces once, so a face remembered from then would show up below as
    // a width other than 36.
    QTest::mouseClick(Widget(form->AddImage), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(FaceOf(form->AddImage)->Width(), 33);
    // add_down.jpg already exists, and copy_file would throw without overwrite_existing.
    std::filesystem::copy_file(folder / "send_down.jpg", folder / "add_down.jpg",
                               std::filesystem::copy_options::overwrite_existing);
    QTest::mousePress(Widget(form->AddImage), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(FaceOf(form->AddImage)->Width(), 36);  // drawn at its own size; the control keeps its own
    EXPECT_EQ(form->AddImage->BoundsRect().width, 34);
}

}  // namespace
