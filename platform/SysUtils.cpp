#include "SysUtils.h"

#include <cstring>
#include <sys/stat.h>

namespace vcl {

std::string TrimErrorText(std::string_view text)
{
    size_t end = text.size();
    while (end > 0) {
        const auto c = static_cast<unsigned char>(text[end - 1]);
        if (c > ' ' && c != '.') break;
        --end;
    }
    return std::string(text.substr(0, end));
}

std::string SysErrorMessage(int errorCode)
{
    // The texts are plain ASCII, so they are valid Windows-1251 as they stand.
    // The reentrant form: a file may be read on a helper thread meanwhile.
    char buffer[256];
    return TrimErrorText(::strerror_r(errorCode, buffer, sizeof buffer));
}

std::string WithClosingPeriod(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

namespace {

unsigned char LowerAnsiChar(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 32);  // А..Я
    switch (c) {
    case 0x80: return 0x90;  // Ђ
    case 0x81: return 0x83;  // Ѓ
    case 0x8A: return 0x9A;  // Љ
    case 0x8C: return 0x9C;  // Њ
    case 0x8D: return 0x9D;  // Ќ
    case 0x8E: return 0x9E;  // Ћ
    case 0x8F: return 0x9F;  // Џ
    case 0xA1: return 0xA2;  // Ў
    case 0xA3: return 0xBC;  // Ј
    case 0xA5: return 0xB4;  // Ґ
    case 0xA8: return 0xB8;  // Ё
    case 0xAA: return 0xBA;  // Є
    case 0xAF: return 0xBF;  // Ї
    case 0xB2: return 0xB3;  // І
    case 0xBD: return 0xBE;  // Ѕ
    default: return c;
    }
}

}  // namespace

std::string AnsiLowerCase(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(LowerAnsiChar(static_cast<unsigned char>(c)));
    return lowered;
}

std::string ApplicationTitleFromPath(std::string_view executablePath)
{
    const size_t slash = executablePath.rfind('/');
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty()) return {};
    std::string title = AnsiLowerCase(name);
    title.front() = name.front();  // the first character keeps its case
    return title;
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace vcl
