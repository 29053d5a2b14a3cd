#include "DialogOwner.h"

#include "../../Application.h"
#include "../../Form.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace vcl::qt {

namespace {

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

QWidget* ShownMainWindow()
{
    if (Application == nullptr || Application->MainForm() == nullptr) return nullptr;
    QWidget* window = Application->MainForm()->Handle();
    return window && window->isVisible() ? window : nullptr;
}

bool IsAbove(const QWindow& window, const QWindow& ancestor)
{
    for (const QWindow* w = &window; w != nullptr; w = w->transientParent())
        if (w == &ancestor) return true;
    return false;
}

class ModalDialogsOnTop : public QObject {
public:
    explicit ModalDialogsOnTop(QObject& owner) : QObject(&owner)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &ModalDialogsOnTop::FocusMoved);
    }

private:
    void FocusMoved(QWindow* now)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (now == nullptr || modal == nullptr || reshowing_) return;
        const QWindow* dialog = modal->windowHandle();
        if (dialog == nullptr || !modal->isVisible() || IsAbove(*now, *dialog)) return;
        // Hiding the dialog ends no wait: the layer's dialogs wait in loops
        // of their own, which only an answer ends.
        reshowing_ = true;
        modal->hide();
        modal->show();
        reshowing_ = false;
    }

    bool reshowing_ = false;
};

}  // namespace

void BelongToMainWindow(QWidget& dialog)
{
    // On X11 Qt makes a dialog without a parent transient for the whole
    // program, which every window manager keeps above the program's windows.
    if (!OnWayland() || dialog.parentWidget() != nullptr) return;
    QWidget* main = ShownMainWindow();
    if (main == nullptr || main == &dialog) return;
    dialog.winId();  // the native window, whose parent is set now
    dialog.windowHandle()->setTransientParent(main->windowHandle());
}

QObject* KeepModalDialogsOnTop(QObject& owner)
{
    if (!OnWayland()) return nullptr;
    return new ModalDialogsOnTop(owner);
}

}  // namespace vcl::qt
