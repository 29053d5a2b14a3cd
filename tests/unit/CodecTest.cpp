// Windows-1251 against Qt's UTF-16: the one place where they meet.
#include "platform/qt/Codec.h"

#include <gtest/gtest.h>

namespace {

TEST(Codec, RussianTextMatchesItsUnicodeForm)
{
    // The literal is cut before "1" because a hex escape takes in every hex digit that follows it.
    const std::string ansi = "\xCD\xE0\xF7\xE0\xF2\xFC \xB9"
                             "1 \xA8\xB8";
    EXPECT_EQ(vcl::qt::FromAnsi(ansi), QString::fromUtf8("Начать №1 Ёё"));
    EXPECT_EQ(vcl::qt::ToAnsi(QString::fromUtf8("Начать №1 Ёё")), ansi);
}

TEST(Codec, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // Includes the zero byte and 0x98, which Windows-1251 leaves unassigned; both must come back
    // unchanged.
    EXPECT_EQ(vcl::qt::ToAnsi(vcl::qt::FromAnsi(all)), all);
}

TEST(Codec, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    // The euro sign is in the code page, as 0x88. The emoji is two UTF-16 units but must give one
    // question mark, not two.
    EXPECT_EQ(vcl::qt::ToAnsi(QString::fromUtf8("a€b中c😀d")), "a\x88"
                                                              "b?c?d");
}

}  // namespace
