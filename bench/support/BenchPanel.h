#pragma once
// The address list as the program shows it: a real TListBox with the main
// window's geometry and row height, an entry field and the activity log, on a
// form that is shown (offscreen), so the view really lays out and paints.
#include "platform/Form.h"
#include "platform/StdCtrls.h"

namespace quenlark::bench {

struct BenchPanel {
    BenchPanel();

    vcl::TForm form;
    vcl::TEdit* entry;
    vcl::TListBox* addresses;
    vcl::TListBox* log;
};

// Runs the event loop until nothing is left to do: the view's delayed layout,
// its update requests and the paints they bring.
void Settle();

}  // namespace quenlark::bench
