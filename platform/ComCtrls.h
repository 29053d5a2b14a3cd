#pragma once
// The rich-text edit.
#include "Controls.h"

#include <string>

namespace vcl {

namespace qt {
class RichEditWidget;
}

class TRichEdit : public TWinControl {
public:
    TRichEdit(TForm& owner, std::string name, const TRect& bounds);
    // Lines separated by CR LF; the caret then stands after the text.
    void SetText(const std::string& text);
    void SetBorder(bool sunken);

private:
    qt::RichEditWidget* edit_;
};

}  // namespace vcl
