// Keys typed before a click reach the window before the click, even when an
// application-wide filter holds the keys for a while and hands them back
// later, as Qt does when a screen reader listens to the keyboard. Keys and
// clicks go in as the display server's input does (spontaneous, to the
// window), through the application object the program runs on.
#include "KeyDetour.h"
#include "WindowFixture.h"

#include <QWindow>

#include <string>

namespace {

using namespace quenlark::testing;
using Lines = std::vector<std::string>;

struct OrderCase {
    const char* name;
    int detourDelay;  // milliseconds; -1: no detour
    int keptKey;      // a key the detour keeps for itself
    const char* typedBefore;
    const char* typedAfter;
    const char* stored;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class KeysBeforeAClick : public ActiveProgramWindow, public ::testing::WithParamInterface<OrderCase> {
protected:
    void SetUp() override
    {
        ShowWithFocusOn("a@x\r\n", &quenlark::TForm1::NameEdit);
        form->NameEdit->SetText("");
    }

    void ClickAdd()
    {
        const QPoint centre = form->AddImage->Handle()->geometry().center();
        QTest::mouseClick(Window(), Qt::LeftButton, {}, centre);
    }
};

TEST_P(KeysBeforeAClick, AddStoresWhatWasTypedBeforeIt)
{
    const OrderCase& c = GetParam();
    std::optional<KeyDetour> detour;
    if (c.detourDelay >= 0) detour.emplace(c.detourDelay, c.keptKey);

    Type(c.typedBefore);
    ClickAdd();
    Type(c.typedAfter);

    EXPECT_TRUE(QTest::qWaitFor([&] { return form->ListAddr->Items().Count() == 2; }, 5000));
    EXPECT_EQ(ItemsOf(*form->ListAddr), (Lines{"a@x", c.stored}));
    // Every key arrives in the end, the later ones after the click.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form->NameEdit->Text() == std::string(c.stored) + c.typedAfter; }, 5000));
}

const OrderCase kOrderCases[] = {
    {"NoDetour", -1, 0, "k0101@t.ru", "", "k0101@t.ru"},
    {"KeysHeldBack", 30, 0, "k0101@t.ru", "", "k0101@t.ru"},
    {"KeysAfterTheClickStayAfterIt", 30, 0, "k01@t.ru", "zz", "k01@t.ru"},
    {"AKeyTheReaderKeeps", 30, Qt::Key_Q, "kq01@t.ru", "", "k01@t.ru"},
    // Nothing comes back after the kept key: the click waits no longer
    // than the registry could take to answer.
    {"TheLastKeyTheReaderKeeps", 30, Qt::Key_Q, "k01@t.ruq", "", "k01@t.ru"},
};

INSTANTIATE_TEST_SUITE_P(OrderedInput, KeysBeforeAClick, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
