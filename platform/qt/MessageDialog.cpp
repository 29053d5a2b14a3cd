/*
 * Shows message dialogs through Qt's message box and sounds the beep. MessageDlg() picks title and
 * icon by the dialog type, adds the requested buttons in table order, runs the box and maps the
 * clicked button back to its result code. Beeps go to a replaceable handler if one is set,
 * otherwise to Qt.
 */
#include "../Dialogs.h"

#include "Codec.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace vcl {

namespace {

// Ties a flag of the requested set to its caption and to the code returned for a click.
struct ButtonRow {
    TMsgDlgButtons button;
    const char* caption;
    int result;
};

// Left to right, as the dialog lays them out.
constexpr ButtonRow kButtons[] = {
    {mbYes, "&Yes", mrYes},
    {mbNo, "&No", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel},
};

struct TypeLook {
    const char* title;
    QMessageBox::Icon icon;
};

TypeLook LookOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return {"Warning", QMessageBox::Warning};
    case TMsgDlgType::mtError: return {"Error", QMessageBox::Critical};
    case TMsgDlgType::mtInformation: return {"Information", QMessageBox::Information};
    case TMsgDlgType::mtConfirmation: return {"Confirm", QMessageBox::Question};
    case TMsgDlgType::mtCustom: break;
    }
    return {"", QMessageBox::NoIcon};
}

// Centres itself on the screen once its size is known.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (QScreen* screen = this->screen()) {
            // The frame includes the title bar, and move() places the frame too. On a 1920x1080
            // screen at the origin, a 400x200 frame lands at (760, 440).
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
};

// A carriage return, alone or before a line feed, starts a new line; Qt's
// labels only break at a line feed.
QString DisplayText(const std::string& message)
{
    QString text = qt::FromAnsi(message);
    // Pairs go first: replacing lone returns before them would turn one "\r\n" into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

// The answer that Escape or closing the box stands for: Cancel if offered, else No, else OK. Yes
// with No gives mrNo.
int EscapeResultOf(TMsgDlgButtons buttons)
{
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    return mrOk;
}

class QtMessageDialogs : public TMessageDialogs {
public:
    int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                   int /*helpContext*/) override
    {
        const TypeLook look = LookOf(type);
        CentredMessageBox box(look.icon, QString::fromLatin1(look.title), DisplayText(message),
                              QMessageBox::NoButton, QApplication::activeWindow());
        box.setWindowModality(Qt::ApplicationModal);
        // Otherwise Qt would guess the format and might read a message with tags as rich text.
        box.setTextFormat(Qt::PlainText);
        const int escapeResult = EscapeResultOf(buttons);
        std::vector<std::pair<QAbstractButton*, int>> results;
        for (const ButtonRow& b : kButtons) {
            if (!(buttons & b.button)) continue;
            // One shared role keeps the buttons in the order they are added; roles such as YesRole
            // would let the platform's layout rearrange them.
            QPushButton* push = box.addButton(QString::fromLatin1(b.caption), QMessageBox::ActionRole);
            results.emplace_back(push, b.result);
            if (b.result == escapeResult) box.setEscapeButton(push);
        }
        // The leftmost requested button answers Enter: Yes for a Yes and No box.
        if (!results.empty()) box.setDefaultButton(static_cast<QPushButton*>(results.front().first));
        box.exec();
        // Escape counts as a click on the escape button, so it is found here as well.
        for (const auto& [button, result] : results)
            if (box.clickedButton() == button) return result;
        return mrCancel;  // the loop was ended from outside
    }
};

// An empty handler means the ordinary beep, so setting an empty function brings that back.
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
    BeepHandler() = std::move(handler);
}

}  // namespace vcl
