#pragma once
// A bare form holding just the controls the commands work on, named as in
// the window: the e-mail field, the host field, the address list, the
// activity log and the protocol selector (SMTP, TCP; SMTP chosen).
#include "platform/Form.h"
#include "platform/StdCtrls.h"

#include "tests/support/ErrorText.h"
#include "tests/support/ListItems.h"

#include <string>
#include <vector>

namespace quenlark::testing {

struct Panel {
    enum class Placement {
        // Small rectangles one below the other, the form never shown: for
        // the rules of the commands and the list.
        Compact,
        // The window's rectangles, borders and row heights, on a form of the
        // window's size, shown (offscreen) and settled: the list really lays
        // out and paints, as the program's does.
        AsInTheWindow,
    };

    explicit Panel(Placement placement = Placement::Compact);

    void Fill(const std::vector<std::string>& lines, int selected);

    vcl::TForm form;
    vcl::TEdit* entry;
    vcl::TEdit* host;
    vcl::TListBox* addresses;
    vcl::TListBox* log;
    vcl::TComboBox* protocol;
};

// Runs the event loop until nothing is left to do: a view's delayed layout,
// its update requests and the paints they bring.
void Settle();

}  // namespace quenlark::testing
