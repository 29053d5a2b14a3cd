#pragma once
// A bare form holding just the controls a command works on, never shown.
#include "platform/Form.h"
#include "platform/StdCtrls.h"

#include "tests/support/ErrorText.h"

#include <functional>
#include <string>
#include <vector>

namespace quenlark::testing {

struct Panel {
    vcl::TForm form;
    vcl::TEdit* entry = form.Create<vcl::TEdit>("NameEdit", vcl::TRect{0, 0, 100, 19});
    vcl::TEdit* host = form.Create<vcl::TEdit>("HostEdit", vcl::TRect{0, 20, 100, 19});
    vcl::TListBox* addresses = form.Create<vcl::TListBox>("ListAddr", vcl::TRect{0, 40, 100, 100});
    vcl::TListBox* log = form.Create<vcl::TListBox>("ListLog", vcl::TRect{0, 140, 100, 100});
    vcl::TComboBox* protocol = form.Create<vcl::TComboBox>("ComboBox", vcl::TRect{0, 240, 60, 19});

    Panel()
    {
        protocol->SetItems({"SMTP", "TCP"});
        protocol->SetItemIndex(0);
    }

    void Fill(const std::vector<std::string>& lines, int selected)
    {
        for (const auto& line : lines) addresses->Items().Add(line);
        addresses->SetItemIndex(selected);
    }

    std::vector<std::string> Lines(const vcl::TListBox& list) const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < list.Items().Count(); ++i) lines.push_back(list.Items().Get(i));
        return lines;
    }
};

}  // namespace quenlark::testing
