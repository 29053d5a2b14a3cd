#pragma once
// The one place where program text (Windows-1251 bytes) meets Qt's UTF-16.
#include <QString>

#include <string>
#include <string_view>

namespace vcl::qt {

QString FromAnsi(std::string_view bytes);

// A character that Windows-1251 cannot hold becomes '?'.
std::string ToAnsi(const QString& text);

}  // namespace vcl::qt
