// A letter typed in a list box selects the next row that starts with it,
// whatever its case (Cyrillic included), going round past the end.
#include "WindowFixture.h"

#include <QKeyEvent>

namespace {

using namespace quenlark::testing;

class ListTypeAhead : public ProgramWindow {
protected:
    void SetUp() override
    {
        // ann, бор, cid, Бэн in Windows-1251.
        Show("ann\r\n\xE1\xEE\xF0\r\ncid\r\n\xC1\xFD\xED\r\n");
        list = form->ListAddr->Handle();
        list->setFocus();
    }

    int Type(const QString& letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Click, list, Qt::Key_unknown, letter, modifiers);
        return form->ListAddr->ItemIndex();
    }

    QWidget* list = nullptr;
};

TEST_F(ListTypeAhead, ALetterSelectsTheNextRowStartingWithItInEitherCase)
{
    ASSERT_EQ(form->ListAddr->ItemIndex(), 0);
    EXPECT_EQ(Type(QString::fromUtf8("б")), 1);
    EXPECT_EQ(Type(QString::fromUtf8("Б")), 3);
    EXPECT_EQ(Type(QString::fromUtf8("б")), 1) << "round past the end";
    EXPECT_EQ(Type("C"), 2);
    EXPECT_EQ(Type("a"), 0);
    EXPECT_EQ(Type("a"), 0) << "the only match stays selected";
}

TEST_F(ListTypeAhead, ALetterThatNoRowStartsWithAndCommandKeysChangeNothing)
{
    Type("c");
    EXPECT_EQ(Type("z"), 2);
    EXPECT_EQ(Type("a", Qt::ControlModifier), 2);
    EXPECT_EQ(Type("a", Qt::AltModifier), 2);
}

}  // namespace
