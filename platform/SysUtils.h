#pragma once
// Small text rules of the VCL: the system's error text, the standard
// error box's period rule and the application title.
#include <string>
#include <string_view>

namespace vcl {

// The system's description of an error code, as Windows-1251 bytes, with
// trailing blanks, line breaks, other control characters and periods removed.
std::string SysErrorMessage(int errorCode);

// Removes trailing bytes with a code of 32 or below and trailing periods.
std::string TrimErrorText(std::string_view text);

// The standard error box appends a period when the message is not empty and
// its last byte has a code above that of the period (46).
std::string WithClosingPeriod(std::string_view message);

// The application title: the file name after the last '/', cut at its first
// dot, every character after the first lowered. Input and output are
// Windows-1251 bytes.
std::string ApplicationTitleFromPath(std::string_view executablePath);

// File names are the system's own bytes (UTF-8 here), so that any folder
// works; this is a file name as Windows-1251 text, for messages and titles.
std::string NativePathToAnsi(const std::string& path);

// Lower-cases Windows-1251 text the way the Cyrillic code page defines it.
std::string AnsiLowerCase(std::string_view text);

// Something is at `path`, symbolic links followed (a file, a folder, a FIFO).
bool FileExists(const std::string& path);

}  // namespace vcl
