// The keys typed into the password field never leave the program: a client
// of the accessibility registry hears each one as a stand-in (one asterisk,
// no key symbol of its own, no key code), while the field gets the real
// key. The reader's own keys (keypad keys, chords with a key that types
// nothing) still reach it as they are. Keys go in as the display server's
// input does, through the application object the program runs on.
#include "KeyDetour.h"
#include "WindowFixture.h"

#include <QWindow>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using namespace quenlark::testing;

const std::string kStandIn = "*/42/0";  // text, key symbol (asterisk), key code

struct PasswordCase {
    const char* name;
    int detourDelay;  // milliseconds; -1: no detour
    int keptKey;      // a key the detour keeps for itself
    const char* typed;
    const char* field;       // what the password field then holds
    bool heardOnlyStandIns;  // every key the detour heard was a stand-in
};

void PrintTo(const PasswordCase& c, std::ostream* out) { *out << c.name; }

class PasswordField : public ActiveProgramWindow, public ::testing::WithParamInterface<PasswordCase> {
protected:
    void SetUp() override { ShowWithFocusOn("a@x\r\n", &quenlark::TForm1::PasswordEdit); }
};

TEST_P(PasswordField, GetsTheRealKeysWhileTheRegistryHearsStandIns)
{
    const PasswordCase& c = GetParam();
    std::optional<KeyDetour> detour;
    if (c.detourDelay >= 0) detour.emplace(c.detourDelay, c.keptKey);

    Type(c.typed);

    EXPECT_TRUE(QTest::qWaitFor([&] { return form->PasswordEdit->Text() == c.field; }, 5000))
        << "the field holds '" << form->PasswordEdit->Text() << "'";
    if (!detour) return;
    if (c.heardOnlyStandIns) {
        for (const std::string& heard : detour->heard) EXPECT_EQ(heard, kStandIn);
    }
    EXPECT_EQ(detour->heard.size(), 2 * std::string(c.typed).size());  // a press and a release each
}

const PasswordCase kPasswordCases[] = {
    {"NoReader", -1, 0, "s3cR3t", "s3cR3t", false},
    {"ReaderListening", 20, 0, "s3cR3t", "s3cR3t", true},
    // The registry answers at once: the stand-in comes back in the same turn.
    {"ReaderAnswersAtOnce", 0, 0, "pw", "pw", true},
    // A stand-in the reader keeps is a key lost, as any key it keeps.
    {"ReaderKeepsAStandIn", 20, Qt::Key_Asterisk, "pw", "", true},
};

INSTANTIATE_TEST_SUITE_P(PasswordKeys, PasswordField, ::testing::ValuesIn(kPasswordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the reader must still hear as it is, and where the stand-in must go
// although the focus is elsewhere when the key arrives.
class ReaderKeys : public PasswordField {};

bool Heard(const KeyDetour& detour, const std::string& text)
{
    return std::any_of(detour.heard.begin(), detour.heard.end(),
                       [&](const std::string& heard) { return heard.rfind(text + "/", 0) == 0; });
}

TEST_F(ReaderKeys, KeypadKeysReachTheReaderAsTheyAre)
{
    KeyDetour detour(20, Qt::Key_Slash);  // Orca's click key
    QTest::keyClick(Window(), Qt::Key_Slash, Qt::KeypadModifier);
    Type("p");
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->PasswordEdit->Text() == "p"; }, 5000));
    EXPECT_TRUE(Heard(detour, "/"));
    EXPECT_FALSE(Heard(detour, "p"));
}

TEST_F(ReaderKeys, AKeyHeldWithTheReadersModifierReachesItAsItIs)
{
    KeyDetour detour(20, Qt::Key_H);  // Insert+H: the reader's help
    QTest::keyPress(Window(), Qt::Key_Insert);
    QTest::keyClick(Window(), Qt::Key_H);
    QTest::keyRelease(Window(), Qt::Key_Insert);
    Type("q");
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->PasswordEdit->Text() == "q"; }, 5000));
    EXPECT_TRUE(Heard(detour, "h"));
    EXPECT_FALSE(Heard(detour, "q"));
}

TEST_F(ReaderKeys, KeysTypedWhileATabIntoThePasswordFieldIsHeldGoAsStandIns)
{
    form->LoginEdit->SetFocus();
    KeyDetour detour(30);
    QTest::keyClick(Window(), Qt::Key_Tab);
    Type("pw");
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->PasswordEdit->Text() == "pw"; }, 5000));
    EXPECT_EQ(form->LoginEdit->Text(), "");
    EXPECT_FALSE(Heard(detour, "p"));
    EXPECT_FALSE(Heard(detour, "w"));
}

TEST_F(ReaderKeys, AnOrdinaryFieldsKeysReachTheReaderAsTheyAre)
{
    form->LoginEdit->SetFocus();
    KeyDetour detour(0);
    Type("ok");
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->LoginEdit->Text() == "ok"; }, 5000));
    EXPECT_TRUE(Heard(detour, "o"));
    EXPECT_TRUE(Heard(detour, "k"));
}

}  // namespace
