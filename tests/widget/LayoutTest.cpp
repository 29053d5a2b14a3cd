// The window's frame, geometry, fonts, tab order and the fields' behaviour.
#include "WindowFixture.h"
#include "platform/qt/Fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {

using namespace quenlark::testing;

// Every test starts from a shown and active window with two addresses in it. Tests that send keys
// depend on this, because Qt gives keyboard focus only inside the active window.
class Layout : public ProgramWindow {
protected:
    void SetUp() override
    {
        Show("a@x\r\nb@x\r\n");
        form->Handle()->activateWindow();
        // Activation is granted by the window system some time after the request, so the test
        // waits for it. Failing here, in SetUp, keeps GoogleTest from running the test body
        // without a focus widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
    }

    // Without a focus widget this gives "(none)", so a lost focus shows up as a readable mismatch
    // instead of a null dereference.
    static QString FocusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "(none)"; }
};

TEST_F(Layout, WindowIsFixedAtItsPlaceWithTheCaptionAndCloseBoxOnly)
{
    QWidget* window = form->Handle();
    EXPECT_EQ(window->size(), QSize(718, 431));
    // Equal minimum and maximum sizes are what stops a person from resizing a Qt window; the size
    // check alone would not show that.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // frameGeometry() counts the title bar and borders, so the position is that of the outer
    // frame, while size() above is the area inside it.
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(389, 84));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("  Quenlark (Лабораторная работа №1. Kelvask)"));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(Layout, ControlsSitAtTheirRectangles)
{
    // The rectangle is left, top, width and height, not two corners: {426, 72, 34, 17} covers
    // columns 426 to 459 and rows 72 to 88.
    struct Row {
        vcl::TControl* control;
        vcl::TRect rect;
    };
    // Two controls a row, in columns: clang-format leaves them.
    // clang-format off
    const Row rows[] = {
        {form->Image1, {0, 0, 718, 431}},        {form->AddImage, {426, 72, 34, 17}},
        {form->FindImage, {426, 216, 34, 17}},   {form->DeleteImage, {426, 240, 34, 17}},
        {form->SendImage, {405, 344, 38, 38}},   {form->Label1, {176, 328, 46, 19}},
        {form->Label2, {128, 100, 6, 11}},       {form->SubjectEdit, {68, 240, 121, 19}},
        {form->FromEdit, {68, 217, 121, 19}},    {form->HostEdit, {69, 75, 121, 19}},
        {form->LoginEdit, {69, 121, 121, 19}},   {form->PasswordEdit, {69, 145, 121, 19}},
        {form->ListAddr, {228, 103, 185, 160}},  {form->reMessageText, {27, 307, 363, 105}},
        {form->ListLog, {486, 80, 219, 305}},    {form->NameEdit, {273, 72, 145, 19}},
        {form->PortEdit, {69, 97, 36, 19}},      {form->ComboBox, {141, 97, 50, 19}},
    };
    // clang-format on
    for (const Row& row : rows) {
        const vcl::TRect r = row.control->BoundsRect();
        // One QRect comparison checks all four numbers. A mismatch does not end the loop, so a
        // single run names every misplaced control.
        EXPECT_EQ(QRect(r.left, r.top, r.width, r.height),
                  QRect(row.rect.left, row.rect.top, row.rect.width, row.rect.height))
            << row.control->Name();
    }
}

TEST_F(Layout, TabWalksTheElevenFieldsInTheirOrderAndBack)
{
    // Twelve names for eleven fields: SubjectEdit comes again at the end to prove that Tab wraps
    // round.
    const QStringList expected{"SubjectEdit", "FromEdit", "HostEdit", "LoginEdit", "PasswordEdit",
                               "ListAddr", "reMessageText", "ListLog", "NameEdit", "PortEdit",
                               "ComboBox", "SubjectEdit"};
    // The first name is read before any Tab, so this also checks which field has the focus when
    // the window opens.
    QStringList walked{FocusName()};
    for (int i = 1; i < expected.size(); ++i) {
        // The focus widget is looked up again on each pass, because the previous Tab has moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << FocusName();
    }
    EXPECT_EQ(walked, expected);
    // The walk ended on SubjectEdit, the first field, so one step back has to cross the wrap to
    // the last one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), "ComboBox");
}

TEST_F(Layout, AFieldEnteredByTabSelectsAllItsText)
{
    form->HostEdit->SetText("mail.example.org");
    // FromEdit stands just before HostEdit in the tab order, so a single Tab enters the field
    // under test.
    form->FromEdit->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* host = static_cast<QLineEdit*>(form->HostEdit->Handle());
    ASSERT_TRUE(host->hasFocus());
    EXPECT_EQ(host->selectedText(), "mail.example.org");
}

TEST_F(Layout, AFieldEnteredByALeftClickPlacesTheCaret)
{
    form->HostEdit->SetText("mail.example.org");
    auto* host = static_cast<QLineEdit*>(form->HostEdit->Handle());
    // The point is in the field's own coordinates: near its left edge and halfway down its 19
    // pixels. The focus was elsewhere until now, so the click itself enters the field.
    QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(5, 9));
    ASSERT_TRUE(host->hasFocus());
    EXPECT_TRUE(host->selectedText().isEmpty());
}

TEST_F(Layout, TheWindowGettingTheFocusBackLeavesTheFieldsCaretAndSelection)
{
    auto* host = static_cast<QLineEdit*>(form->HostEdit->Handle());
    form->HostEdit->SetText("mail.example.org");
    QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(5, 9));
    QTest::keyClick(host, Qt::Key_End);
    // End puts the caret at 16, the length of the text, and three Shift+Left steps take it to 13,
    // which selects "org".
    for (int i = 0; i < 3; ++i) QTest::keyClick(host, Qt::Key_Left, Qt::ShiftModifier);
    // A second top-level window takes the activation away. When the form gets it back, Qt returns
    // the focus to the same field for a reason other than Tab, and selecting everything then would
    // lose the person's selection.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
    ASSERT_TRUE(host->hasFocus());
    EXPECT_EQ(host->selectedText().toStdString(), "org");
    // Typing shows that the selection is live: "x" replaces only "org". Had the whole text been
    // selected, the field would hold just "x".
    QTest::keyClick(host, Qt::Key_X);
    EXPECT_EQ(form->HostEdit->Text(), "mail.example.x");
}

TEST_F(Layout, PasswordShowsOneStarPerCharacter)
{
    auto* password = static_cast<QLineEdit*>(form->PasswordEdit->Handle());
    QTest::keyClicks(password, "secret");
    // displayText() is what the field paints, while Text() still gives the real characters: six
    // typed, six stars.
    EXPECT_EQ(password->displayText(), "******");
    EXPECT_EQ(form->PasswordEdit->Text(), "secret");
}

TEST_F(Layout, MessageTextStartsWithALineBreakTabMovesOnAndEnterBreaksLines)
{
    auto* message = static_cast<QTextEdit*>(form->reMessageText->Handle());
    // One line break makes two empty blocks, numbered 0 and 1, so the caret in block 1 stands on
    // the second line.
    EXPECT_EQ(message->toPlainText(), "\n");
    EXPECT_EQ(message->textCursor().blockNumber(), 1);
    EXPECT_EQ(message->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(message->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(message->lineWrapMode(), QTextEdit::WidgetWidth);
    message->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(message, Qt::Key_Return);
    EXPECT_EQ(message->toPlainText(), "\n\n");
    // Tab has to move to the next field in the order and leave the text alone, so both the focus
    // and the unchanged text are checked.
    QTest::keyClick(message, Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "ListLog");
    EXPECT_EQ(message->toPlainText(), "\n\n");
}

TEST_F(Layout, ProtocolSelectorOffersSmtpAndTcpWithRoomForEightRows)
{
    auto* combo = static_cast<QComboBox*>(form->ComboBox->Handle());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "SMTP");
    EXPECT_EQ(combo->itemText(1), "TCP");
    EXPECT_EQ(combo->currentText(), "SMTP");
    EXPECT_EQ(form->ComboBox->ItemIndex(), 0);
    // This is the limit of rows the open list shows before it scrolls; with two entries it is not
    // reached.
    EXPECT_EQ(combo->maxVisibleItems(), 8);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);  // "SMTP" is shown from its beginning
}

// pixelSize() returns -1 for a font set in points, so a font that lost its pixel size fails here
// too.
TEST_F(Layout, FontsKeepTheirPixelHeights)
{
    // The field font's 11-pixel cell is Tahoma's 9-pixel em; the window font
    // is a 16-pixel em.
    for (vcl::TWinControl* field : {static_cast<vcl::TWinControl*>(form->HostEdit),
                                    static_cast<vcl::TWinControl*>(form->ListAddr),
                                    static_cast<vcl::TWinControl*>(form->ComboBox)})
        EXPECT_EQ(field->Handle()->font().pixelSize(), 9) << field->Name();
    EXPECT_EQ(form->Label1->Handle()->font().pixelSize(), 16);
    EXPECT_EQ(form->Label2->Handle()->font().pixelSize(), 9);
    EXPECT_TRUE(form->Label2->Handle()->font().bold());
}

// The sign of the height chooses the rule: -16 asks for a 16-pixel em directly, while 11 is a cell
// that has to come out as a 9-pixel em.
struct HeightCase {
    const char* name;
    int height;
    bool bold;
    int em;
};

class FontHeight : public ::testing::TestWithParam<HeightCase> {};

// A positive height is the cell: Tahoma's ascent plus descent as Windows
// reads them from the font, so that the window font, a 16-pixel em, has its
// 19-pixel cell.
TEST_P(FontHeight, GivesTheEmOfTahoma)
{
    // Without Tahoma, Qt would substitute another family with its own ascent and descent, and the
    // expected cell-to-em pairs would not hold.
    if (!QFontDatabase::hasFamily("Tahoma")) GTEST_SKIP() << "Tahoma is not installed (package fonts-wine)";
    const HeightCase& c = GetParam();
    EXPECT_EQ(vcl::qt::ToQFont(vcl::TFont{"Tahoma", c.height, c.bold, vcl::clWindowText}).pixelSize(), c.em);
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rule, FontHeight,
    ::testing::Values(HeightCase{"negative_height_is_the_em", -16, false, 16},
                      HeightCase{"cell_of_the_window_font", 19, false, 16},
                      HeightCase{"cell_of_the_field_font", 11, false, 9},
                      HeightCase{"cell_of_the_bold_mark", 11, true, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Layout, ListRowsAreElevenPixelsHigh)
{
    form->ListAddr->SetItemIndex(1);
    const QImage list = form->ListAddr->Handle()->grab().toImage();
    // The colour comes from the list's own palette, so the count does not depend on the desktop's
    // theme.
    const QColor highlight = form->ListAddr->Handle()->palette().color(QPalette::Highlight);
    int band = 0;
    // The count runs down the middle column, which the short text "b@x" does not reach, so glyph
    // pixels do not break the band.
    for (int y = 0; y < list.height(); ++y)
        if (list.pixelColor(list.width() / 2, y) == highlight) ++band;
    EXPECT_EQ(band, 11);
}

TEST_F(Layout, ScreenReadersHearWhatTheSkinPaints)
{
    EXPECT_EQ(form->HostEdit->Handle()->accessibleName(), QString::fromUtf8("Хост"));
    EXPECT_EQ(form->PortEdit->Handle()->accessibleName(), QString::fromUtf8("Порт"));
    EXPECT_EQ(form->PasswordEdit->Handle()->accessibleName(), QString::fromUtf8("Пароль"));
    EXPECT_EQ(form->SubjectEdit->Handle()->accessibleName(), QString::fromUtf8("Тема"));
    EXPECT_EQ(form->NameEdit->Handle()->accessibleName(), "e-mail");
}

TEST_F(Layout, TheProgramIconHasItsEightSizes)
{
    QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    // The order of the sizes an icon reports is not something to rely on, so they are sorted by
    // width first. The comparison then fails on a missing size as well as on an extra one.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {72, 72}, {96, 96}, {128, 128}};
    EXPECT_EQ(sizes, expected);
}

}  // namespace
