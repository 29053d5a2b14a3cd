#pragma once
// The application object: title, main window, message loop, the standard
// error box and the three places where errors are caught.
#include "Exceptions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TForm;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Derived from the executable's file name when the object is created.
    const std::string& Title() const { return title_; }
    // The executable's full path, in the system's own bytes.
    const std::string& ExeName() const { return exeName_; }

    // Builds a form, runs its creation handler (an error there is shown and
    // the creation completes) and makes the first form the main window.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form();
        Adopt(std::unique_ptr<TForm>(reference));
    }

    TForm* MainForm() const { return mainForm_; }

    // Shows the main window and runs the message loop until Terminate.
    // Returns the exit code.
    int Run();
    // Marks the application terminated; the loop stops once the current
    // handler has returned.
    void Terminate(int exitCode = 0);
    bool Terminated() const { return terminated_; }
    // Handles every message already waiting, and returns without waiting.
    void ProcessMessages();

    // The standard error box: the message with the period rule, the title,
    // the stop icon and one OK button.
    void ShowException(const Exception& error);
    // Tells the user what they must know although nothing failed: the same
    // box with the warning icon. While the session ends, when no one may be
    // there to answer a box, a line on standard error instead, as a failed
    // save is reported then.
    void ShowWarning(const std::string& message);
    // Runs `step`, showing any error it raises in the standard error box.
    void RunGuarded(const std::function<void()>& step);

    // The session ends (log-off, SIGTERM, SIGHUP) or the program is
    // interrupted (SIGINT): the main window's close handler saves what it
    // keeps, then the program ends. A failed save is reported on standard
    // error and gives a non-zero exit code.
    void EndSession();
    // True while EndSession runs the close handler.
    bool EndingSession() const { return endingSession_; }

    // Test seam: destroys every form and clears the terminated mark, so the
    // next test starts as the program does.
    void ResetForTesting();
    // Test seam: runs as if the executable were at `path`, for the title and
    // the address book's path.
    void SetExeNameForTesting(std::string path);
    // Test seam: warnings go to `handler` instead (an empty one restores them).
    void SetWarningHandlerForTesting(std::function<void(const std::string&)> handler);

private:
    void SetExeName(std::string path);
    void Adopt(std::unique_ptr<TForm> form);

    struct Qt;
    std::unique_ptr<Qt> qt_;
    std::string exeName_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool endingSession_ = false;
    int exitCode_ = 0;
    std::function<void(const std::string&)> warningHandler_;
};

// The one application object, as the program's handlers reach it.
extern TApplication* Application;

}  // namespace vcl
