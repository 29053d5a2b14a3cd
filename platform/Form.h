#pragma once
// A top-level window with its controls, its creation and close events, and
// the close order that ends the program when the main window closes.
#include "Controls.h"
#include "Types.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace vcl {

namespace qt {
class FormWidget;
}

class TForm : public TObject {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;

    // Creates a control owned by this form, in creation (and stacking) order.
    template <class Control, class... Args>
    Control* Create(Args&&... args)
    {
        auto control = std::make_unique<Control>(*this, std::forward<Args>(args)...);
        Control* raw = control.get();
        controls_.push_back(std::move(control));
        return raw;
    }

    void SetCaption(const std::string& caption);
    // A fixed frame around the client area: no sizing border, a close box only.
    void SetDialogFrame(int clientWidth, int clientHeight);
    // The outer top-left corner, frame included, in screen pixels.
    void SetPosition(int left, int top);
    void SetColor(TColor color);

    // Chains the windowed controls by their tab order and picks the first
    // focus; run once the window description is complete.
    void ApplyTabOrder();

    void Show();
    // Requests a close, exactly as the close box does.
    void Close();

    QWidget* Handle() const;

    // The layer's steps, run by the application object.
    void DoCreate();
    // The close order: runs OnClose, then ends the program when this is the
    // main window. Returns false when the window stays open.
    bool CloseRequested();
    // Runs OnClose alone, for the end of the session; errors pass through.
    void RunCloseHandler();

private:
    std::unique_ptr<qt::FormWidget> widget_;
    std::vector<std::unique_ptr<TControl>> controls_;
};

}  // namespace vcl
