/*
 * Implements a form on a Qt window that it owns: the setters write straight to that widget, while
 * OnCreate and OnClose carry the program's own code. A close request runs from Close() through the
 * widget's close event to CloseRequested(), which asks OnClose before the window goes away.
 */
#include "../Form.h"

#include "../Application.h"
#include "Codec.h"
#include "Fonts.h"
#include "widgets/FormWidget.h"

#include <algorithm>

namespace vcl {

TForm::TForm() : widget_(std::make_unique<qt::FormWidget>(*this)) {}

TForm::~TForm()
{
    // The window deletes its child widgets; the controls only refer to them.
    widget_.reset();
    // Control destructors run when their widgets are already gone, so they must not touch them.
    controls_.clear();
}

QWidget* TForm::Handle() const { return widget_.get(); }

void TForm::SetCaption(const std::string& caption)
{
    widget_->setWindowTitle(qt::FromAnsi(caption));
}

void TForm::SetDialogFrame(int clientWidth, int clientHeight)
{
    widget_->setDialogFrame(clientWidth, clientHeight);
}

void TForm::SetPosition(int left, int top)
{
    // A top-level widget's position is that of its frame.
    widget_->move(left, top);
}

void TForm::SetColor(TColor color)
{
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, qt::ToQColor(color));
    widget_->setPalette(palette);
}

void TForm::ApplyTabOrder()
{
    std::vector<TWinControl*> stops;
    for (const auto& control : controls_)
        if (auto* windowed = dynamic_cast<TWinControl*>(control.get())) stops.push_back(windowed);
    // Stable, so controls with equal TabOrder keep their order in controls_.
    std::stable_sort(stops.begin(), stops.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    // Each call links one pair, so the chain is built front to back: A, B, C gives A-B, then B-C.
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->Handle(), stops[i]->Handle());
    if (!stops.empty()) widget_->setFirstFocus(stops.front()->Handle());
}

void TForm::Show() { widget_->show(); }

void TForm::Close() { widget_->close(); }

void TForm::DoCreate()
{
    if (OnCreate) Application->RunGuarded([this] { OnCreate(this); });
}

// Runs OnClose unguarded, so its errors reach the caller, and drops the chosen action: nothing is
// hidden or ended here, unlike in CloseRequested().
void TForm::RunCloseHandler()
{
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
}

bool TForm::CloseRequested()
{
    TCloseAction action = TCloseAction::caHide;
    // Cleared only once OnClose has returned; a handler that throws leaves it true, and the window
    // stays open.
    bool failed = true;
    Application->RunGuarded([&] {
        if (OnClose) OnClose(this, action);
        failed = false;
    });
    if (failed || action == TCloseAction::caNone) return false;
    if (Application->MainForm() == this) Application->Terminate();
    else widget_->hide();
    return true;
}

}  // namespace vcl
