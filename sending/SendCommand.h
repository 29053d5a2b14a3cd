#pragma once
// The Send command: asks where sending begins, then logs the connect and the
// disconnect line. Nothing is transmitted.
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/StdCtrls.h"

#include <string>

namespace quenlark {

struct SendControls {
    vcl::TComboBox& protocol;
    vcl::TListBox& addresses;
    vcl::TListBox& log;
    vcl::TEdit& host;
};

// The confirmation question for the selected address, with a carriage return
// (and no line feed) before its second line.
std::string SendQuestion(int selection, const std::string& address);

void SendCommand(const SendControls& controls, vcl::TMessageDialogs& dialogs,
                 vcl::TApplication& application);

}  // namespace quenlark
