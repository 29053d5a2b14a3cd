#pragma once
// The one message dialog of the program, for the question, the error box and
// the warning: its icon, its text word-wrapped at half the width of the
// screen, and a row of buttons of equal width centred beneath.
#include <QDialog>
#include <QMessageBox>

#include <vector>

class QEventLoop;
class QLabel;
class QPushButton;

namespace vcl::qt {

class MessageDialogWindow : public QDialog {
public:
    struct Button {
        QString caption;  // "&" marks the access letter
        int result;
    };

    // The first button is the default one and has the first focus; Escape
    // and the close box give `escapeResult`.
    MessageDialogWindow(QMessageBox::Icon icon, const QString& title, const QString& text,
                        const std::vector<Button>& buttons, int escapeResult, QWidget* parent);

    // Shows the dialog, modal to the application, and waits for the answer.
    // Returns `endedResult` when the wait was ended from outside (the
    // application told to terminate).
    int Ask(int endedResult);

    QMessageBox::Icon Icon() const { return icon_; }
    QString Text() const;
    // The text's rectangle, in the dialog's coordinates.
    QRect TextRect() const;
    // Left to right.
    const std::vector<QPushButton*>& Buttons() const { return buttons_; }

protected:
    void done(int result) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Answer(int result);
    void CopyToClipboard() const;
    void FitTextToScreen();

    QMessageBox::Icon icon_;
    QLabel* text_ = nullptr;
    std::vector<QPushButton*> buttons_;
    int escapeResult_;
    QEventLoop* loop_ = nullptr;
    bool answered_ = false;
    int answer_ = 0;
};

}  // namespace vcl::qt
