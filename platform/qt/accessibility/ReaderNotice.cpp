/*
 * Gathers lines in a hidden child of the speaker's window, then shows it once with the joined
 * lines as its accessible name. Tell adds to a notice that has not yet appeared, or starts a new
 * one; the constructor's timer leads to appear, which starts the timer that deletes it.
 */
#include "ReaderNotice.h"

#include <QTimer>

namespace vcl::qt {

ReaderNotice::ReaderNotice(QWidget& window) : QWidget(&window)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    QTimer::singleShot(kGathering, this, &ReaderNotice::appear);
}

void ReaderNotice::Tell(QWidget& speaker, const QString& line)
{
    QWidget* window = speaker.window();
    if (window == nullptr || !window->isVisible()) return;
    for (ReaderNotice* notice : window->findChildren<ReaderNotice*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!notice->shown_) return notice->add(line);
    }
    (new ReaderNotice(*window))->add(line);
}

void ReaderNotice::add(const QString& line)
{
    if (lines_.isEmpty() || lines_.back() != line) lines_.append(line);
}

void ReaderNotice::appear()
{
    // Set before show, so the text is there when the reader learns of the notice.
    setAccessibleName(lines_.join(QStringLiteral(". ")));
    shown_ = true;
    show();
    QTimer::singleShot(kLifetime, this, &QObject::deleteLater);
}

}  // namespace vcl::qt
