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

void SendCommand(const SendControls& controls, vcl::TMessageDialogs& dialogs,
                 vcl::TApplication& application)
{
    const char* disconnected =
        controls.protocol.ItemIndex() == 0 ? kDisconnectedSmtp : kDisconnectedOther;
    // The element the question names, by its number and its text.
    const int selectedIndex = controls.addresses.ItemIndex();
    const std::string question =
        SendQuestion(selectedIndex, controls.addresses.Items().Get(selectedIndex));

    const int answer =
        dialogs.MessageDlg(question, vcl::mbYesNoCancel, 0);
    if (answer == vcl::mrCancel) return;
    const int start = answer == vcl::mrYes ? controls.addresses.ItemIndex() : 0;

    controls.log.Items().Add(kConnected + controls.host.Text());
    // Once the connect line is in the log, its disconnect line follows
    // whatever happens in between, so that the log never shows a connection
    // left open: an error raised while the pending messages are handled or
    // the start element is selected is held until the disconnect line has
    // been logged, and only then reported.
    std::exception_ptr heldError;
    try {
        application.ProcessMessages();
        controls.addresses.SetItemIndex(start);
    } catch (...) {
        heldError = std::current_exception();
    }
    controls.log.Items().Add(disconnected + controls.host.Text());
    if (heldError) std::rethrow_exception(heldError);
}

}  // namespace quenlark
