#pragma once
// The real window, started as the program starts it, in a folder of the
// test's own: the address book beside a pretend executable there, and the
// face files in the working folder.
#include "app/Form1.h"
#include "platform/Application.h"
#include "tests/support/Files.h"
#include "tests/support/ListItems.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TempFolder.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace quenlark::testing {

class ProgramWindow : public ::testing::Test {
protected:
    ProgramWindow()
    {
        previousFolder_ = std::filesystem::current_path();
        vcl::Application->SetExeNameForTesting(folder / "quenlark");
        std::filesystem::current_path(folder.Path());
    }

    ~ProgramWindow() override
    {
        vcl::Application->ResetForTesting();
        std::filesystem::current_path(previousFolder_);
    }

    void CopyFaces()
    {
        for (const auto& face : std::filesystem::directory_iterator(QUENLARK_FACES_DIR))
            std::filesystem::copy_file(face.path(), folder.Path() / face.path().filename());
    }

    // Creates the window with `bytes` as the address book (none: no file).
    TForm1& Start(std::optional<std::string> bytes)
    {
        if (bytes) WriteFile(book, *bytes);
        vcl::Application->CreateForm(form);
        return *form;
    }

    // Creates and shows it, with the face files in place.
    TForm1& Show(const std::string& bytes)
    {
        CopyFaces();
        Start(bytes);
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
        return *form;
    }

    TempFolder folder;
    std::string book = folder / "quenlark.txt";
    TForm1* form = nullptr;
    ModalAnswerer answerer;

private:
    std::filesystem::path previousFolder_;
};

// The window shown and active with `focused` holding the focus; keys and
// clicks go in as the display server's input does (spontaneous, to the
// window), through the application object the program runs on.
class ActiveProgramWindow : public ProgramWindow {
protected:
    void ShowWithFocusOn(const std::string& bytes, vcl::TEdit* TForm1::*focused)
    {
        Show(bytes);
        (form->*focused)->SetFocus();
        form->Handle()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
    }

    QWindow* Window() const { return form->Handle()->windowHandle(); }

    void Type(const char* text)
    {
        for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(Window(), *c);
    }
};

}  // namespace quenlark::testing
