// The one-line fields under the keys a person uses to paste, undo, cut and
// copy: a paste takes the text up to its first line break or zero
// character, where the caret stands, as one undo step; the masked field
// neither cuts nor copies.
#include "WindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

using namespace quenlark::testing;

struct PasteCase {
    const char* name;
    QString typed;     // typed into the empty field
    int caret;         // where the caret then goes; -1: all selected
    QString pasted;    // the clipboard's text
    QString expected;  // the field's text after the paste
    int expectedCaret;
};

std::ostream& operator<<(std::ostream& out, const PasteCase& c) { return out << c.name; }

class OneLineField : public ProgramWindow, public ::testing::WithParamInterface<PasteCase> {
protected:
    void SetUp() override
    {
        Show("a@x\r\n");
        edit = qobject_cast<QLineEdit*>(form->NameEdit->Handle());
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->clear();
    }

    void Paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    QLineEdit* edit = nullptr;
};

TEST_P(OneLineField, APasteTakesTheFirstLineAtTheCaretAsOneUndoStep)
{
    const PasteCase& c = GetParam();
    QTest::keyClicks(edit, c.typed);
    if (c.caret < 0) edit->selectAll();
    else edit->setCursorPosition(c.caret);
    Paste(c.pasted);
    EXPECT_EQ(edit->text(), c.expected);
    EXPECT_EQ(edit->cursorPosition(), c.expectedCaret);
    if (c.expected != c.typed) {
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), c.typed) << "Ctrl+Z takes back the paste alone";
    }
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString()) << "a second Ctrl+Z takes back the typing";
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, OneLineField,
    ::testing::Values(
        PasteCase{"LineFeed", "", 0, "ann@x\nbob@x", "ann@x", 5},
        PasteCase{"CarriageReturn", "keep", 4, "ann@x\rbob@x", "keepann@x", 9},
        PasteCase{"CrLfInTheMiddle", "abcd", 2, "XY\r\nZ", "abXYcd", 4},
        PasteCase{"ZeroOverASelection", "abcd", -1, QString::fromUtf8("x\0y", 3), "x", 1},
        PasteCase{"BreakFirst", "abcd", 4, "\nrest", "abcd", 4},
        PasteCase{"OneLine", "ab", 2, "cd", "abcd", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Text set by any other way (here the way a screen reader sets it) ends at
// its first break too.
TEST_F(OneLineField, TextSetOtherwiseEndsAtItsFirstBreak)
{
    edit->setText("ann@x\r\nbob@x");
    EXPECT_EQ(edit->text(), "ann@x");
    edit->setText(QString::fromUtf8("ab\0cd", 5));
    EXPECT_EQ(edit->text(), "ab");
}

using MaskedField = ProgramWindow;

TEST_F(MaskedField, NeitherCutsNorCopies)
{
    Show("a@x\r\n");
    auto* edit = qobject_cast<QLineEdit*>(form->PasswordEdit->Handle());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "secret");
    QGuiApplication::clipboard()->setText("before");
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                                     QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}) {
        edit->selectAll();
        QTest::keySequence(edit, keys);
        EXPECT_EQ(edit->text(), "secret") << keys.toString().toStdString();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << keys.toString().toStdString();
    }
}

}  // namespace
