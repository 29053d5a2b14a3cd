#pragma once
// The standard message dialog, and the system's message beep.
#include <functional>
#include <string>

namespace vcl {

using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYes = 1, mbNo = 2, mbCancel = 8;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;

// The dialog's results, with the VCL's codes.
constexpr int mrCancel = 2, mrYes = 6, mrNo = 7;

// Shows a message dialog and waits for its answer. An interface, so that a
// command can be run with a scripted answer.
class TMessageDialogs {
public:
    virtual ~TMessageDialogs() = default;
    // A confirmation: the only kind the program asks.
    virtual int MessageDlg(const std::string& message, TMsgDlgButtons buttons, int helpContext) = 0;
};

// The real dialog: titled "Confirm", the question icon, buttons "&Yes",
// "&No", "Cancel" in that order, the first of them the default, Escape and
// the close box giving Cancel (else No), centred on the screen, modal. A carriage return in the message starts a
// new line; words wrap at half the width of the screen. It stays modal until
// its loop has ended, so input behind the answer never runs before it
// returns. It ends with Cancel when the application is told to terminate.
TMessageDialogs& StandardDialogs();

// The system's message beep; 0 is the default sound.
void MessageBeep(unsigned type);

// Test seam: replaces the sound with `handler` (an empty one restores it).
void SetBeepHandlerForTesting(std::function<void(unsigned)> handler);

}  // namespace vcl
