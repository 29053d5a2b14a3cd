// The standard error box's period rule, the trimming of the system's error
// text and the application title.
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

class PeriodRule : public ::testing::TestWithParam<TextCase> {};

TEST_P(PeriodRule, AppendsAPeriodOnlyAfterCodesAbove46)
{
    EXPECT_EQ(vcl::WithClosingPeriod(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, PeriodRule,
    ::testing::Values(
        TextCase{"", ""},
        TextCase{"Unable to insert a line", "Unable to insert a line."},
        TextCase{"List index out of bounds (-1)", "List index out of bounds (-1)"},
        TextCase{"Stream write error", "Stream write error."},
        TextCase{"ends in digit 7", "ends in digit 7."},
        TextCase{"a/", "a/."},
        TextCase{"a:", "a:."},
        TextCase{"a?", "a?."},
        TextCase{"a]", "a]."},
        TextCase{"\xC0", "\xC0."},
        TextCase{"done.", "done."},
        TextCase{"space ", "space "},
        TextCase{"quote\"", "quote\""},
        TextCase{"bang!", "bang!"},
        TextCase{"comma,", "comma,"},
        TextCase{"dash-", "dash-"}));

class ErrorTextTrim : public ::testing::TestWithParam<TextCase> {};

TEST_P(ErrorTextTrim, RemovesTrailingBlanksBreaksControlsAndPeriods)
{
    EXPECT_EQ(vcl::TrimErrorText(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorTextTrim,
    ::testing::Values(
        TextCase{"Access is denied.\r\n", "Access is denied"},
        TextCase{"No such file. . \t", "No such file"},
        TextCase{"plain", "plain"},
        TextCase{"...", ""},
        TextCase{"a.b", "a.b"}));

TEST(SysErrorMessage, IsTheSystemTextTrimmed)
{
    EXPECT_EQ(vcl::SysErrorMessage(ENOENT), "No such file or directory");
    EXPECT_EQ(vcl::SysErrorMessage(EACCES), "Permission denied");
}

class TitleRule : public ::testing::TestWithParam<TextCase> {};

TEST_P(TitleRule, CutsAtTheFirstDotAndLowersAllButTheFirst)
{
    EXPECT_EQ(vcl::ApplicationTitleFromPath(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Executables, TitleRule,
    ::testing::Values(
        TextCase{"/opt/Mail/MAILER.EXE", "Mailer"},
        TextCase{"/opt/Mail/client.exe", "client"},
        TextCase{"/opt/My.Mail.exe", "My"},
        TextCase{"/opt/my.mailer.exe", "my"},
        TextCase{"/usr/bin/quenlark", "quenlark"},
        TextCase{"/opt/dir.with.dots/QUENLARK", "Quenlark"},
        TextCase{"/opt/\xCF\xD0\xCE\xC3\xD0\xC0\xCC\xCC\xC0", "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0"},
        TextCase{"/opt/.hidden", ""},
        TextCase{"bare", "bare"}));

}  // namespace

// Paths are the file system's bytes; messages show them in the code page,
// and bytes that are not UTF-8 (a Latin-1 folder name) become '?' there,
// one per byte, never dropping the rest of the path.
class NativePath : public ::testing::TestWithParam<TextCase> {};

TEST_P(NativePath, ShowsAsTheCodePageAllows)
{
    EXPECT_EQ(vcl::NativePathToAnsi(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NativePath,
    ::testing::Values(
        TextCase{"/opt/mail/quenlark.txt", "/opt/mail/quenlark.txt"},
        TextCase{"/opt/\xD0\xBF\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0/q.txt", "/opt/\xEF\xEE\xF7\xF2\xE0/q.txt"},
        TextCase{"/opt/Caf\xC3\xA9/q.txt", "/opt/Caf?/q.txt"},
        TextCase{"/opt/Caf\xE9/q.txt", "/opt/Caf?/q.txt"},
        TextCase{"/opt/\xE9\xE8/q.txt", "/opt/?\?/q.txt"}));  // "?\?" is two question marks, not a trigraph
