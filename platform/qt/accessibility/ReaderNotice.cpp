#include "ReaderNotice.h"

#include <QAccessible>
#include <QMetaObject>

namespace vcl::qt {

ReaderNotice::ReaderNotice(QWidget& window) : QWidget(&window)
{
    setObjectName(QStringLiteral("readerNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void ReaderNotice::Tell(QWidget& speaker, const QString& line)
{
    QWidget* window = speaker.window();
    if (!QAccessible::isActive() || window == nullptr || !window->isVisible()) return;
    auto* notice = window->findChild<ReaderNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (notice == nullptr) notice = new ReaderNotice(*window);
    notice->add(line);
}

void ReaderNotice::add(const QString& line)
{
    if (pending_.isEmpty()) QMetaObject::invokeMethod(this, &ReaderNotice::showPending, Qt::QueuedConnection);
    if (pending_.isEmpty() || pending_.back() != line) pending_.append(line);
}

// A reader speaks a notification when it starts to show: the notice goes
// and comes back with its new text.
void ReaderNotice::showPending()
{
    shown_ = pending_.join(QStringLiteral(". "));
    pending_.clear();
    hide();
    setAccessibleName(shown_);
    show();
}

}  // namespace vcl::qt
