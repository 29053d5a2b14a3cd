// The standard error box's period rule, the trimming of the system's error
// text and the application title.
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Checks the text functions with tables of TextCase rows, in which the input goes through one
// function and must come out as expected. Each function has its own empty fixture class, so that
// its rows are instantiated and named apart from the others. SysErrorMessage is tested with real
// errno values instead. Texts beyond ASCII are written as escaped bytes, because the code page and
// UTF-8 forms have to be told apart.
struct TextCase {
    const char* name;
    const char* input;
    const char* expected;
};

class PeriodRule : public ::testing::TestWithParam<TextCase> {};

// Only the last byte decides. The digit 7 is code 55 and gets a period, while ")" is 41, so "List
// index out of bounds (-1)" stays as it is. A closing period is 46 itself and is not doubled. The
// byte has to count as unsigned: 0xC0 is 192, but as a signed char it would be -64 and get none.
TEST_P(PeriodRule, AppendsAPeriodOnlyAfterCodesAbove46)
{
    EXPECT_EQ(vcl::WithClosingPeriod(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, PeriodRule,
    ::testing::Values(
        TextCase{"empty", "", ""},
        TextCase{"unable_to_insert_a_line", "Unable to insert a line", "Unable to insert a line."},
        TextCase{"list_index_out_of_bounds", "List index out of bounds (-1)", "List index out of bounds (-1)"},
        TextCase{"stream_write_error", "Stream write error", "Stream write error."},
        TextCase{"ends_in_a_digit", "ends in digit 7", "ends in digit 7."},
        TextCase{"slash_47", "a/", "a/."},
        TextCase{"colon_58", "a:", "a:."},
        TextCase{"question_mark_63", "a?", "a?."},
        TextCase{"bracket_93", "a]", "a]."},
        TextCase{"cyrillic_a_192", "\xC0", "\xC0."},
        TextCase{"period_46", "done.", "done."},
        TextCase{"space_32", "space ", "space "},
        TextCase{"quote_34", "quote\"", "quote\""},
        TextCase{"exclamation_mark_33", "bang!", "bang!"},
        TextCase{"comma_44", "comma,", "comma,"},
        TextCase{"hyphen_45", "dash-", "dash-"}),
    [](const auto& info) { return std::string(info.param.name); });

class ErrorTextTrim : public ::testing::TestWithParam<TextCase> {};

// The characters may be mixed in any order: "No such file. . \t" loses the tab, a blank, a period,
// a blank and a period. Trimming blanks once and then periods once would stop too early.
TEST_P(ErrorTextTrim, RemovesTrailingBlanksBreaksControlsAndPeriods)
{
    EXPECT_EQ(vcl::TrimErrorText(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorTextTrim,
    ::testing::Values(
        TextCase{"period_and_line_break", "Access is denied.\r\n", "Access is denied"},
        TextCase{"periods_blanks_and_a_tab", "No such file. . \t", "No such file"},
        TextCase{"nothing_to_trim", "plain", "plain"},
        TextCase{"only_periods", "...", ""},
        TextCase{"inner_period_stays", "a.b", "a.b"}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected texts are the C library's English ones, so the test counts on untranslated
// messages.
TEST(SysErrorMessage, IsTheSystemTextTrimmed)
{
    EXPECT_EQ(vcl::SysErrorMessage(ENOENT), "No such file or directory");
    EXPECT_EQ(vcl::SysErrorMessage(EACCES), "Permission denied");
}

class TitleRule : public ::testing::TestWithParam<TextCase> {};

// The folder has to go before the first dot is looked for, or "/opt/dir.with.dots/QUENLARK" would
// be cut inside its folder. The first letter is kept as it is, not raised: "client.exe" gives
// "client".
TEST_P(TitleRule, CutsAtTheFirstDotAndLowersAllButTheFirst)
{
    EXPECT_EQ(vcl::ApplicationTitleFromPath(GetParam().input), GetParam().expected);
}

// The Cyrillic row needs lowering by the code page: 0xD0 becomes 0xF0, while the leading 0xCF
// stays. In ".hidden" the first dot is also the first character, so nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Executables, TitleRule,
    ::testing::Values(
        TextCase{"upper_case_lowered_after_the_first", "/opt/Mail/MAILER.EXE", "Mailer"},
        TextCase{"lower_case", "/opt/Mail/client.exe", "client"},
        TextCase{"cut_at_the_first_dot", "/opt/My.Mail.exe", "My"},
        TextCase{"cut_at_the_first_dot_in_lower_case", "/opt/my.mailer.exe", "my"},
        TextCase{"no_extension", "/usr/bin/quenlark", "quenlark"},
        TextCase{"dots_in_the_folder_only", "/opt/dir.with.dots/QUENLARK", "Quenlark"},
        TextCase{"cyrillic_lowered_after_the_first", "/opt/\xCF\xD0\xCE\xC3\xD0\xC0\xCC\xCC\xC0",
                 "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0"},
        TextCase{"dot_file_has_no_title", "/opt/.hidden", ""},
        TextCase{"bare_name", "bare", "bare"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Paths are the file system's bytes; messages show them in the code page,
// and bytes that are not UTF-8 (a Latin-1 folder name) become '?' there,
// one per byte, never dropping the rest of the path.
class NativePath : public ::testing::TestWithParam<TextCase> {};

// A valid UTF-8 letter that the code page lacks gives one '?' for its two bytes, as in
// "Caf\xC3\xA9", whereas the invalid pair \xE9\xE8 gives two.
TEST_P(NativePath, ShowsAsTheCodePageAllows)
{
    EXPECT_EQ(vcl::NativePathToAnsi(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NativePath,
    ::testing::Values(
        TextCase{"plain", "/opt/mail/quenlark.txt", "/opt/mail/quenlark.txt"},
        TextCase{"cyrillic_utf8_in_the_code_page", "/opt/\xD0\xBF\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0/q.txt",
                 "/opt/\xEF\xEE\xF7\xF2\xE0/q.txt"},
        TextCase{"utf8_letter_outside_the_code_page", "/opt/Caf\xC3\xA9/q.txt", "/opt/Caf?/q.txt"},
        TextCase{"latin1_byte", "/opt/Caf\xE9/q.txt", "/opt/Caf?/q.txt"},
        // "?\?" is two question marks, not a trigraph.
        TextCase{"two_latin1_bytes", "/opt/\xE9\xE8/q.txt", "/opt/?\?/q.txt"}),
    [](const auto& info) { return std::string(info.param.name); });
