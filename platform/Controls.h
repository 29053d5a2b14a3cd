#pragma once
// The controls of a form. Each wraps one Qt widget, created as a child of its
// form's window; the form owns both.
#include "Types.h"

#include <memory>
#include <string>

class QWidget;

namespace vcl {

// Every control is made by its form (TForm::Create), which it takes first.
class TForm;

class TControl : public TObject {
public:
    ~TControl() override;
    const std::string& Name() const { return name_; }
    TRect BoundsRect() const;
    void SetBounds(const TRect& bounds);
    // What a screen reader says for the control: the words that the skin or
    // a picture paints.
    void SetAccessibleName(const std::string& name);
    // What a screen reader adds when it reads the control.
    void SetAccessibleDescription(const std::string& description);
    // The Qt widget behind the control, for the layer and for tests.
    QWidget* Handle() const { return widget_; }

protected:
    // `widget` is already a child of the form's window.
    TControl(QWidget* widget, std::string name, const TRect& bounds);

private:
    QWidget* widget_;
    std::string name_;
};

// A control with a window of its own: it can take the focus, is a tab stop,
// and always lies above the controls that have none.
class TWinControl : public TControl {
public:
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    void SetColor(TColor color);
    void SetFont(const TFont& font);
    void SetFocus();
    bool Focused() const;

protected:
    using TControl::TControl;

private:
    int tabOrder_ = -1;
};

}  // namespace vcl
