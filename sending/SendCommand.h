#pragma once
// The Send command: asks where sending begins, then logs the connect and the
// disconnect line. Nothing is transmitted.
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/StdCtrls.h"

namespace quenlark {

struct SendControls {
    vcl::TComboBox& protocol;
    vcl::TListBox& addresses;
    vcl::TListBox& log;
    vcl::TEdit& host;
};

void SendCommand(const SendControls& controls, vcl::TMessageDialogs& dialogs,
                 vcl::TApplication& application);

}  // namespace quenlark
