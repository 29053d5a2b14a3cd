// The window as a person sees it: grabbed to an image and sampled at the
// places the layout fixes.
#include "WindowFixture.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>

namespace {

using namespace quenlark::testing;

// The tolerance applies to each channel separately and includes its limit; alpha is ignored. With
// tolerance 2, a red of 226 matches 228 and 225 does not.
bool Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Red must lead both other channels by more than 60, so white and greys never count. (200, 100,
// 90) passes; (200, 150, 90) does not, since 200 is below 210.
bool RedDominates(QColor c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; }

std::string Describe(QColor c)
{
    return "RGB(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
           std::to_string(c.blue()) + ")";
}

// The window is grabbed once, in SetUp, so At() reads a snapshot. A test that changes the focus or
// the text afterwards has to grab again, as the tests of the masked field and the selector do.
class Look : public ProgramWindow {
protected:
    void SetUp() override
    {
        Show("a@x\r\nb@x\r\n");
        // Clearing the selection before the grab keeps the highlight band out of the picture.
        form->ListAddr->SetItemIndex(-1);
        shot = form->Handle()->grab().toImage();
        vcl::TPicture skinPicture;
        skinPicture.LoadFromResource(":/quenlark/skin.jpg");
        // The image is copied out because skinPicture ends with SetUp; QImage counts references to
        // its pixels, so they stay valid.
        skin = *skinPicture.Graphic()->Bitmap();
    }

    // At() and SkinAt() take the same coordinates, which works because the skin lies unscaled at
    // the window's top left corner.
    QColor At(int x, int y) const { return shot.pixelColor(x, y); }
    QColor SkinAt(int x, int y) const { return skin.pixelColor(x, y); }

    QImage shot;
    QImage skin;
};

struct Sample {
    int x, y;
    QColor color;
};

TEST_F(Look, TheGradientShowsItsSampledColours)
{
    // The window is 718 by 431, so (717, 430) is its last pixel at the bottom right.
    const Sample samples[] = {
        {2, 430, {18, 76, 96}},
        {2, 2, {121, 155, 165}},
        {300, 290, {132, 162, 172}},
        {717, 430, {148, 177, 191}},
        {717, 2, {255, 255, 255}},
    };
    for (const Sample& s : samples)
        EXPECT_TRUE(Near(At(s.x, s.y), s.color, 10))
            << "at (" << s.x << ", " << s.y << ") " << Describe(At(s.x, s.y));
}

TEST_F(Look, TheRedAsteriskStandsBetweenPortAndProtocol)
{
    // The loops cover Label2's rectangle of 6 by 11 pixels. Three red ones are enough, since font
    // smoothing may blend much of so small a glyph into the background.
    int red = 0;
    for (int y = 100; y < 111; ++y)
        for (int x = 128; x < 134; ++x)
            if (RedDominates(At(x, y))) ++red;
    EXPECT_GE(red, 3);
    EXPECT_TRUE(Near(At(128, 100), SkinAt(128, 100), 40)) << "the panel shows around the asterisk";
}

TEST_F(Look, FieldsAndListsShowTheirBackgrounds)
{
    // Each point lies inside its control but near the right edge, away from short text. ListAddr,
    // for example, spans columns 228 to 412 and rows 103 to 262.
    EXPECT_TRUE(Near(At(400, 250), QColor(228, 252, 158), 2)) << Describe(At(400, 250));  // ListAddr
    EXPECT_TRUE(Near(At(700, 380), QColor(228, 252, 158), 2)) << Describe(At(700, 380));  // ListLog
    EXPECT_TRUE(Near(At(380, 400), QColor(228, 252, 158), 2)) << Describe(At(380, 400));  // message
    EXPECT_TRUE(Near(At(180, 84), QColor(237, 251, 215), 2)) << Describe(At(180, 84));    // HostEdit
}

TEST_F(Look, NothingOfLabel1CanBeSeen)
{
    // Label1's rectangle lies wholly inside the message field, which spans columns 27 to 389 and
    // rows 307 to 411. All 46 by 19 pixels must therefore have the field's background colour.
    int other = 0;
    for (int y = 328; y < 347; ++y)
        for (int x = 176; x < 222; ++x)
            if (!Near(At(x, y), QColor(228, 252, 158), 2)) ++other;
    EXPECT_EQ(other, 0);
}

// The outer two pixels all round, where a field draws its border; the
// inside, with its caret, is blanked.
QImage BorderOf(vcl::TWinControl* field)
{
    // The common format makes setPixel take a colour and keeps the later comparison to pixels
    // alone. For a field of 121 by 19, columns 2 to 118 of rows 2 to 16 are blanked.
    QImage image = field->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) image.setPixel(x, y, 0);
    return image;
}

TEST_F(Look, TheMaskedFieldLooksLikeTheOtherFieldsWithAndWithoutTheFocus)
{
    form->Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
    // Neither field has the focus yet, so there is no caret and the whole images can be compared.
    // That works only while both fields have the same size.
    EXPECT_TRUE(form->PasswordEdit->Handle()->grab().toImage() == form->LoginEdit->Handle()->grab().toImage())
        << "the empty password field looks unlike the empty login field";
    form->LoginEdit->SetFocus();
    // This must be grabbed before the focus moves on to the password field, or it would show the
    // border without the focus.
    const QImage focusedLogin = BorderOf(form->LoginEdit);
    form->PasswordEdit->SetFocus();
    EXPECT_TRUE(BorderOf(form->PasswordEdit) == focusedLogin)
        << "with the focus, the password field's border is unlike the login field's";
}

// The selector's text part beside a field of the same font and colours with
// room to spare: what the selector shows must be the beginning of what that
// field shows, and the word must end inside it.
class ProtocolText : public Look {
protected:
    void SetUp() override
    {
        // The base SetUp creates and shows the window, so it has to run before the activation and
        // before the selector is reached.
        Look::SetUp();
        form->Handle()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
        edit = static_cast<QComboBox*>(form->ComboBox->Handle())->lineEdit();
    }

    QImage Shown() const { return edit->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QImage ShownWithRoom(const QString& text) const
    {
        QLineEdit roomy;
        roomy.setFrame(false);
        roomy.setFont(edit->font());
        roomy.setPalette(edit->palette());
        roomy.setText(text);
        // setText() leaves the caret at the end, and a line edit scrolls to its caret; position 0
        // makes the text start at the left edge.
        roomy.setCursorPosition(0);
        roomy.resize(300, edit->height());
        return roomy.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // One past the right-most column that holds anything but the background.
    static int InkEnd(const QImage& image)
    {
        // The top right pixel stands for the background, so the text must not reach it. An image
        // with ink up to column 26 gives 27, and a blank one gives 0.
        const QRgb background = image.pixel(image.width() - 1, 0);
        int end = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background) end = std::max(end, x + 1);
        return end;
    }

    // Goes in from PortEdit and out to SubjectEdit by Tab, the selector's neighbours in the tab
    // order, so it gains and loses the focus as it does under a person's keys.
    void PassTheFocusThrough()
    {
        form->PortEdit->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(form->ComboBox->Focused());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(form->SubjectEdit->Focused());
    }

    QLineEdit* edit = nullptr;
};

TEST_F(ProtocolText, SmtpShowsWholeAtStartAndAfterTheFocusPassesThrough)
{
    const QImage whole = ShownWithRoom("SMTP");
    // Makes sure that the word fits, so that cutting the roomy picture to the selector's size
    // below does not cut the word itself.
    ASSERT_LT(InkEnd(whole), edit->width()) << "\"SMTP\" is wider than the selector's text part";
    EXPECT_TRUE(Shown() == whole.copy(edit->rect())) << "at start";
    PassTheFocusThrough();
    // A selection or a scrolled position left over from the visit would change pixels and fail
    // here.
    EXPECT_TRUE(Shown() == whole.copy(edit->rect())) << "after the focus passed through";
}

TEST_F(ProtocolText, ALongTypedTextShowsFromItsBeginningOnceTheFocusLeaves)
{
    form->ComboBox->SetFocus();
    QTest::keyClicks(QApplication::focusWidget(), "pop3.mail.example.org");
    // The text has to be wider than the selector's part; otherwise it would never scroll while
    // being typed, and the check after Tab would prove nothing.
    ASSERT_GT(InkEnd(ShownWithRoom("pop3.mail.example.org")), edit->width());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Shown() == ShownWithRoom("pop3.mail.example.org").copy(edit->rect()));
}

// The face may be larger or smaller than its control: 33 by 18 on 34 by 17 leaves one column bare
// and loses its last row, while 36 by 36 on 38 by 38 leaves two columns and two rows bare.
struct FaceCase {
    const char* name;
    vcl::TRect control;
    int faceWidth, faceHeight;
};

// Look already derives from GoogleTest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FaceLook : public Look, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceLook, TheFaceCoversItsSizeAndTheSkinShowsInTheRest)
{
    const FaceCase& c = GetParam();
    const vcl::TRect r = c.control;
    // Inside the face: mostly the red button.
    int red = 0;
    for (int y = r.top; y < r.top + std::min(c.faceHeight, r.height); ++y)
        for (int x = r.left; x < r.left + c.faceWidth; ++x)
            if (RedDominates(At(x, y))) ++red;
    // More than a third of the visible face must be red. For "add" that is 33 by 17, or 561
    // pixels, so at least 188.
    EXPECT_GT(red, c.faceWidth * std::min(c.faceHeight, r.height) / 3);
    // The uncovered columns and rows: the skin beneath, pixel for pixel.
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left + c.faceWidth; x < r.left + r.width; ++x)
            EXPECT_TRUE(Near(At(x, y), SkinAt(x, y), 1)) << "column at (" << x << ", " << y << ")";
    // For a face taller than its control, the start is already past the end and no row is checked.
    // For "send" the rows are 380 and 381.
    for (int y = r.top + c.faceHeight; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x)
            EXPECT_TRUE(Near(At(x, y), SkinAt(x, y), 1)) << "row at (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FaceLook,
    ::testing::Values(FaceCase{"add", {426, 72, 34, 17}, 33, 18},
                      FaceCase{"find", {426, 216, 34, 17}, 33, 18},
                      FaceCase{"delete", {426, 240, 34, 17}, 33, 18},
                      FaceCase{"send", {405, 344, 38, 38}, 36, 36}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
