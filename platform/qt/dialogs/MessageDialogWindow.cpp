/*
 * Builds the message dialog and waits for its answer in an event loop of its own instead of
 * QDialog's exec. Button clicks, done and reject all end in Answer, which keeps the first result
 * and ends the loop that Ask is running; Ask then hides the dialog and returns that result. The
 * answered flag is never reset, so one object serves one question.
 */
#include "MessageDialogWindow.h"

#include "../x11/X11Window.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace vcl::qt {

namespace {

constexpr int kMargin = 12;
constexpr int kSpacing = 10;
constexpr int kButtonSpacing = 6;
constexpr int kMinimumButtonWidth = 75;
constexpr Qt::Alignment kTextAlignment = Qt::AlignLeft | Qt::AlignTop;

// The three kinds the program shows: the question, the error and the warning.
QStyle::StandardPixmap PixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
    default: return QStyle::SP_MessageBoxQuestion;
    }
}

QLabel* IconLabel(QMessageBox::Icon icon, const QStyle& style)
{
    auto* label = new QLabel;
    const int size = style.pixelMetric(QStyle::PM_MessageBoxIconSize);
    label->setPixmap(style.standardIcon(PixmapOf(icon)).pixmap(size, size));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

MessageDialogWindow::MessageDialogWindow(QMessageBox::Icon icon, const QString& title,
                                         const QString& text, const std::vector<Button>& buttons,
                                         int escapeResult, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      icon_(icon),
      escapeResult_(escapeResult)
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);

    text_ = new QLabel(text);
    // Text that looks like markup, such as "<b>", is shown as it is written.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(kTextAlignment);
    text_->setFont(QApplication::font("QMessageBox"));
    text_->setTextInteractionFlags(Qt::NoTextInteraction);

    auto* message = new QHBoxLayout;
    message->setSpacing(kSpacing);
    // Without an icon no label is made, so PixmapOf's fallback to the question mark does not apply
    // to NoIcon.
    if (icon != QMessageBox::NoIcon) message->addWidget(IconLabel(icon, *style()), 0, Qt::AlignTop);
    message->addWidget(text_, 0, Qt::AlignTop);
    message->addStretch();

    auto* row = new QHBoxLayout;
    row->setSpacing(kButtonSpacing);
    row->addStretch();
    int buttonWidth = kMinimumButtonWidth;
    for (const Button& b : buttons) {
        auto* push = new QPushButton(b.caption);
        // The result is copied into the handler, because b belongs to the caller's vector, which
        // may be gone by the time of the click.
        connect(push, &QPushButton::clicked, this, [this, result = b.result] { Answer(result); });
        buttons_.push_back(push);
        row->addWidget(push);
        buttonWidth = std::max(buttonWidth, push->sizeHint().width());
    }
    row->addStretch();
    // A second pass, since the widest caption is known only after the first: hints of 60 and 90
    // make both buttons 90, hints of 40 and 50 make both 75.
    for (QPushButton* push : buttons_) push->setFixedWidth(buttonWidth);
    if (!buttons_.empty()) buttons_.front()->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing + kMargin);
    layout->addLayout(message);
    layout->addLayout(row);
    // The window keeps to the layout's size, so it follows the text size set later in
    // FitTextToScreen and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString MessageDialogWindow::Text() const { return text_->text(); }

QRect MessageDialogWindow::TextRect() const { return text_->geometry(); }

void MessageDialogWindow::FitTextToScreen()
{
    // Words wrap at half the width of the screen the dialog shows on; the
    // text is then as wide as its widest line.
    const QScreen* screen = this->screen();
    // A screen 1920 wide wraps the text at 960. The height is left unbounded, so long text makes
    // the dialog taller, not wider.
    const int limit = screen ? screen->geometry().width() / 2 : 320;
    const QRect needed = text_->fontMetrics().boundingRect(
        QRect(0, 0, limit, INT_MAX), int(kTextAlignment) | Qt::TextWordWrap, text_->text());
    text_->setFixedSize(needed.size());
}

int MessageDialogWindow::Ask(int endedResult)
{
    FitTextToScreen();
    if (!buttons_.empty()) buttons_.front()->setFocus(Qt::OtherFocusReason);
    QEventLoop loop;
    // Set before show, so an answer given from then on finds the loop.
    loop_ = &loop;
    show();
    // An answer that came during show has already asked the loop to exit, which has no effect on a
    // loop not yet running; entering it now would wait for an answer that is already in.
    if (!answered_) loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    // Only now, with its loop ended, does the dialog let the other windows
    // take input again: whatever arrived behind the answer waits for the
    // next pass over pending messages instead of running in this one.
    hide();
    return answered_ ? answer_ : endedResult;
}

void MessageDialogWindow::Answer(int result)
{
    // The first answer stands: a second click or an Escape queued behind it changes nothing.
    if (answered_) return;
    answered_ = true;
    answer_ = result;
    if (loop_) loop_->exit();
}

// Does not call QDialog's version, which would hide the dialog at once; hiding is left to Ask,
// after its loop has ended.
void MessageDialogWindow::done(int result) { Answer(result == Rejected ? escapeResult_ : result); }

void MessageDialogWindow::reject() { Answer(escapeResult_); }

// Ctrl+C copies the title, the text and the buttons, framed by dashed
// lines, as the system's message box does.
void MessageDialogWindow::CopyToClipboard() const
{
    const QString rule = QStringLiteral("---------------------------\n");
    QString buttons;
    // "&Yes" and "&No" are copied as "Yes   No   ", without the access marks.
    for (const QPushButton* push : buttons_) buttons += push->text().remove(u'&') + QStringLiteral("   ");
    QGuiApplication::clipboard()->setText(rule + windowTitle() + u'\n' + rule + Text() + u'\n' + rule + buttons +
                                          u'\n' + rule);
}

void MessageDialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        return;
    }
    // A button's access letter presses it even without Alt, as in every
    // message dialog.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        for (QPushButton* push : buttons_) {
            // For "&Yes" this is Alt+Y, of which only the key is compared, so a plain Y presses
            // the button. A caption without a mark gives an empty sequence, which must be ruled
            // out before its first key is read.
            const QKeySequence mnemonic = QKeySequence::mnemonic(push->text());
            if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key()) {
                push->click();
                return;
            }
        }
    }
    // Keys not taken above keep QDialog's handling: Escape comes back through reject, and Return
    // presses the default button.
    QDialog::keyPressEvent(event);
}

void MessageDialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        // Centred by the frame, title bar included, on the whole screen and not over the parent
        // window.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    if (windowHandle()) WriteDialogFrameHints(*windowHandle());
}

}  // namespace vcl::qt
