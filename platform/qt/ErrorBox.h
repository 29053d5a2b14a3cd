#pragma once
#include <QIcon>

#include <string>

namespace vcl::qt {

// The standard error box, modal to the application. Texts are Windows-1251.
void ShowErrorBox(const std::string& title, const std::string& text);

// The program icon, from the images embedded under :/MAINICON.
QIcon LoadMainIcon();

}  // namespace vcl::qt
