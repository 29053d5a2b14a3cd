#include "Application.h"

#include "ExecutablePath.h"
#include "Form.h"
#include "SysUtils.h"
#include "qt/Codec.h"
#include "qt/ErrorBox.h"
#include "qt/Fonts.h"
#include "qt/GuardedApplication.h"
#include "qt/MainIcon.h"
#include "qt/SessionEnd.h"

#include <QFile>
#include <QIcon>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace vcl {

TApplication* Application = nullptr;

struct TApplication::Qt {
    Qt(int& argc, char** argv) : app(argc, argv) {}
    qt::GuardedApplication app;
    std::unique_ptr<qt::SessionEnd> sessionEnd;
};

namespace {

// The window is laid out in pixels at 96 dpi and is never rescaled; this
// must be set before the Qt application object exists.
void DisableHighDpiScaling()
{
    ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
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
    DisableHighDpiScaling();
    qt_ = std::make_unique<Qt>(argc, argv);
    Application = this;
    exeName_ = ExecutablePath();
    title_ = ApplicationTitleFromPath(NativePathToAnsi(exeName_));
    QApplication::setStyle(QStringLiteral("Windows"));
    qt::RegisterBundledFonts();
    QApplication::setWindowIcon(qt::LoadMainIcon());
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

void TApplication::SetExeNameForTesting(std::string path)
{
    exeName_ = std::move(path);
    title_ = ApplicationTitleFromPath(NativePathToAnsi(exeName_));
}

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
