#pragma once
#include <string>

namespace vcl::qt {

// The standard error box, modal to the application. Texts are Windows-1251.
void ShowErrorBox(const std::string& title, const std::string& text);
// The same box with the warning icon.
void ShowWarningBox(const std::string& title, const std::string& text);

}  // namespace vcl::qt
