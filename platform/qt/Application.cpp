#include "../Application.h"

#include "../ExecutablePath.h"
#include "../Form.h"
#include "../ScaleFactor.h"
#include "../SysUtils.h"
#include "ApplicationStyle.h"
#include "Codec.h"
#include "Fonts.h"
#include "GuardedApplication.h"
#include "MainIcon.h"
#include "accessibility/Accessibility.h"
#include "dialogs/DialogOwner.h"
#include "dialogs/ErrorBox.h"
#include "x11/ScreenDepth.h"
#include "x11/SessionEnd.h"
#include "x11/X11Window.h"

#include <QFile>
#include <QIcon>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace vcl {

TApplication* Application = nullptr;

namespace {

char* ProgramName(int argc, char** argv)
{
    // Qt wants a name; the layer takes the executable's from the system.
    static char fallback[] = "";
    return argc > 0 && argv[0] != nullptr ? argv[0] : fallback;
}

}  // namespace

struct TApplication::Qt {
    explicit Qt(char* programName) : argv{programName, nullptr}, app(argc, argv) {}
    // The program takes no arguments, so Qt is given its name alone: none of
    // Qt's own options (-platform, -stylesheet, -reverse, -qwindowtitle, ...)
    // can change it. Qt keeps referring to these two for its whole life.
    int argc = 1;
    char* argv[2];
    qt::GuardedApplication app;
    qt::WindowNaming windowNaming;
    std::unique_ptr<qt::SessionEnd> sessionEnd;
};

namespace {

// The window is laid out in pixels at 96 dpi: neither the screen's
// resolution nor Qt's per-screen factors rescale it, and the style measures
// its frames, buttons and arrows as at 96 dpi on every screen. A scale the
// user asks for on purpose, QT_SCALE_FACTOR, scales the whole window: the
// same layout with every pixel value multiplied, its place on the screen
// included (the window stands where it would on a screen of 1/f the size),
// text drawn at the larger size and pictures scaled smoothly. Set before the
// Qt application object exists.
void FixTheScale()
{
    ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    ::unsetenv("QT_SCREEN_SCALE_FACTORS");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    const char* asked = std::getenv("QT_SCALE_FACTOR");
    if (asked == nullptr || ParseScaleFactor(asked)) return;
    std::fprintf(stderr, "QT_SCALE_FACTOR=%s is not a scale from %g to %g; the window is not scaled\n",
                 asked, kMinimumScale, kMaximumScale);
    ::unsetenv("QT_SCALE_FACTOR");
}

// Bytes from the system, never through text: Qt's own path is a QString, and
// a folder name that is not valid UTF-8 does not survive the round trip.
std::string ExecutablePath()
{
    std::string path = ExecutablePathFromSystem();
    if (path.empty()) path = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    return path;
}

// One line of program text, in the encoding of the user's terminal.
void PrintToStandardError(const std::string& text)
{
    std::fprintf(stderr, "%s\n", qt::FromAnsi(text).toLocal8Bit().constData());
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
{
    FixTheScale();
    qt::RequireAColourScreen();
    qt_ = std::make_unique<Qt>(ProgramName(argc, argv));
    qt_->app.installEventFilter(&qt_->windowNaming);
    // A dock shows a Wayland window with the icon and name of the desktop
    // entry its app_id names; Qt would take the executable's name, which
    // the user may have changed. X11 windows keep their class.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_ENTRY_NAME));
    Application = this;
    SetExeName(ExecutablePath());
    QApplication::setStyle(new qt::ApplicationStyle);
    qt::RegisterBundledFonts();
    QApplication::setWindowIcon(qt::LoadMainIcon());
    qt::InstallAccessibility();
    qt::KeepModalDialogsOnTop(qt_->app);
    qt_->sessionEnd = std::make_unique<qt::SessionEnd>([this] { EndSession(); });
}

TApplication::~TApplication()
{
    forms_.clear();
    if (Application == this) Application = nullptr;
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    TForm* raw = form.get();
    forms_.push_back(std::move(form));
    raw->DoCreate();
    if (mainForm_ == nullptr) mainForm_ = raw;
}

void TApplication::SetExeName(std::string path)
{
    exeName_ = std::move(path);
    title_ = ApplicationTitleFromPath(NativePathToAnsi(exeName_));
    // Qt names the application's windows after this: a window with an empty
    // title would otherwise show the executable's name, and the window class
    // (what a taskbar groups by) would not follow the title rule.
    QCoreApplication::setApplicationName(qt::FromAnsi(title_));
    qt_->windowNaming.SetApplicationTitle(qt::FromAnsi(title_));
}

void TApplication::SetExeNameForTesting(std::string path) { SetExeName(std::move(path)); }

void TApplication::ResetForTesting()
{
    forms_.clear();
    mainForm_ = nullptr;
    terminated_ = false;
    exitCode_ = 0;
}

int TApplication::Run()
{
    if (mainForm_ == nullptr || terminated_) return exitCode_;
    mainForm_->Show();
    const int code = QApplication::exec();
    if (mainForm_) mainForm_->Handle()->hide();
    return code;
}

void TApplication::Terminate(int exitCode)
{
    terminated_ = true;
    exitCode_ = exitCode;
    // Every running loop is told to stop; each stops when control returns
    // to it, so the current handler finishes first.
    QCoreApplication::exit(exitCode);
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ShowException(const Exception& error)
{
    qt::ShowErrorBox(title_, WithClosingPeriod(error.Message()));
}

void TApplication::ShowWarning(const std::string& message)
{
    if (warningHandler_) warningHandler_(message);
    else if (endingSession_) PrintToStandardError(title_ + ": " + WithClosingPeriod(message));
    else qt::ShowWarningBox(title_, WithClosingPeriod(message));
}

void TApplication::SetWarningHandlerForTesting(std::function<void(const std::string&)> handler)
{
    warningHandler_ = std::move(handler);
}

void TApplication::RunGuarded(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Exception& error) {
        ShowException(error);
    } catch (const std::bad_alloc&) {
        ShowException(Exception("Out of memory"));
    }
}

void TApplication::EndSession()
{
    if (terminated_) return;
    int code = 0;
    if (mainForm_) {
        endingSession_ = true;
        try {
            mainForm_->RunCloseHandler();
        } catch (const Exception& error) {
            PrintToStandardError(title_ + ": " + WithClosingPeriod(error.Message()));
            code = 1;
        }
        endingSession_ = false;
    }
    Terminate(code);
}

}  // namespace vcl
