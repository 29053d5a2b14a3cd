#include "SendCommand.h"

#include <exception>
#include <string>

namespace quenlark {

namespace {

// The Russian texts as Windows-1251 bytes.
// "Начать отправку элемента "
constexpr const char* kQuestionStart =
    "\xCD\xE0\xF7\xE0\xF2\xFC \xEE\xF2\xEF\xF0\xE0\xE2\xEA\xF3 \xFD\xEB\xE5\xEC\xE5\xED\xF2\xE0 ";
// "(Не начинать с 0)"
constexpr const char* kQuestionSecondLine = "(\xCD\xE5 \xED\xE0\xF7\xE8\xED\xE0\xF2\xFC \xF1 0)";

constexpr const char* kConnected = "Connected to host";
constexpr const char* kDisconnectedSmtp = "Disconnected from host";
constexpr const char* kDisconnectedOther = "Disconnected to host";

// The confirmation question for the selected address, with a carriage return
// (and no line feed) before its second line.
std::string SendQuestion(int selection, const std::string& address)
{
    return kQuestionStart + std::to_string(selection) + " (" + address + ")?\r" +
           kQuestionSecondLine;
}

}  // namespace

void SendCommand(const SendControls& c, vcl::TMessageDialogs& dialogs,
                 vcl::TApplication& application)
{
    const char* disconnected = c.protocol.ItemIndex() == 0 ? kDisconnectedSmtp : kDisconnectedOther;
    const int shown = c.addresses.ItemIndex();
    const std::string question = SendQuestion(shown, c.addresses.Items().Get(c.addresses.ItemIndex()));

    const int answer =
        dialogs.MessageDlg(question, vcl::TMsgDlgType::mtConfirmation, vcl::mbYesNoCancel, 0);
    if (answer == vcl::mrCancel) return;
    const int start = answer == vcl::mrYes ? c.addresses.ItemIndex() : 0;

    c.log.Items().Add(kConnected + c.host.Text());
    std::exception_ptr guardedError;
    try {
        application.ProcessMessages();
        c.addresses.SetItemIndex(start);
    } catch (...) {
        guardedError = std::current_exception();
    }
    c.log.Items().Add(disconnected + c.host.Text());
    if (guardedError) std::rethrow_exception(guardedError);
}

}  // namespace quenlark
