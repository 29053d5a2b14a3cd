#pragma once
// Message dialogs that answer at once, with the answer the test gave, after
// running `whileOpen` (events queued there are waiting when the command
// pumps its messages), and note what they were asked.
#include "platform/Dialogs.h"

#include <functional>
#include <string>
#include <utility>

namespace quenlark::testing {

class ScriptedDialogs : public vcl::TMessageDialogs {
public:
    explicit ScriptedDialogs(int answer, std::function<void()> whileOpen = {})
        : whileOpen(std::move(whileOpen)), answer_(answer) {}

    int MessageDlg(const std::string& message, vcl::TMsgDlgButtons buttons, int helpContext) override
    {
        ++shown;
        this->message = message;
        this->buttons = buttons;
        this->helpContext = helpContext;
        if (whileOpen) whileOpen();
        return answer_;
    }

    std::function<void()> whileOpen;
    // What the last question was, and how many were asked.
    int shown = 0;
    std::string message;
    vcl::TMsgDlgButtons buttons = 0;
    int helpContext = -1;

private:
    int answer_;
};

}  // namespace quenlark::testing
