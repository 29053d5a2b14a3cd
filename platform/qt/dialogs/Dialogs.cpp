/*
 * Puts up the program's confirmation question and sounds its beep. MessageDlg picks the buttons
 * whose bits are set, in table order, and blocks in a dialog window that lives for that one call.
 * The beep goes to a replaceable handler if one is set, otherwise to Qt.
 */
#include "../../Dialogs.h"

#include "../Codec.h"
#include "DialogOwner.h"
#include "MessageDialogWindow.h"

#include <QApplication>

namespace vcl {

namespace {

struct ButtonRow {
    TMsgDlgButtons button;
    const char* caption;
    int result;
};

// Left to right, as the dialog lays them out.
constexpr ButtonRow kButtons[] = {
    {mbYes, "&Yes", mrYes},
    {mbNo, "&No", mrNo},
    {mbCancel, "Cancel", mrCancel},
};

// A carriage return, alone or before a line feed, starts a new line; Qt's
// labels only break at a line feed.
QString DisplayText(const std::string& message)
{
    QString text = qt::FromAnsi(message);
    // Pairs go first: were single carriage returns replaced before them, "a\r\nb" would show an
    // empty line between a and b.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

// Yes and No together give mrNo on Escape; with Cancel added it is mrCancel.
int EscapeResultOf(TMsgDlgButtons buttons)
{
    return (buttons & mbCancel) ? mrCancel : mrNo;
}

class QtMessageDialogs : public TMessageDialogs {
public:
    int MessageDlg(const std::string& message, TMsgDlgButtons buttons, int /*helpContext*/) override
    {
        std::vector<qt::MessageDialogWindow::Button> shown;
        for (const ButtonRow& b : kButtons)
            if (buttons & b.button) shown.push_back({QString::fromLatin1(b.caption), b.result});
        qt::MessageDialogWindow dialog(QMessageBox::Question, QStringLiteral("Confirm"), DisplayText(message),
                                       shown, EscapeResultOf(buttons), QApplication::activeWindow());
        qt::BelongToMainWindow(dialog);
        // mrCancel is also the result when the wait ends without an answer, whether or not a
        // Cancel button is shown.
        return dialog.Ask(mrCancel);
    }
};

std::function<void(unsigned)>& BeepHandler()
{
    static std::function<void(unsigned)> handler;
    return handler;
}

}  // namespace

TMessageDialogs& StandardDialogs()
{
    static QtMessageDialogs dialogs;
    return dialogs;
}

void MessageBeep(unsigned type)
{
    if (BeepHandler()) BeepHandler()(type);
    else QApplication::beep();
}

void SetBeepHandlerForTesting(std::function<void(unsigned)> handler)
{
    // An empty function brings back Qt's beep.
    BeepHandler() = std::move(handler);
}

}  // namespace vcl
