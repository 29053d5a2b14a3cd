#pragma once
// Tells a screen reader what a command did away from the focus: the line a
// list box gained, lost or had selected by the program. Readers speak a
// notification as it appears; the notice is one, of no size and never
// painted, kept hidden between notices in the window it speaks for.
//
// What is told in one turn of the event loop becomes one notice, so that
// the second of two lines does not cut the first short; a line told twice in
// a row (appended, then selected) is said once.
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vcl::qt {

class ReaderNotice : public QWidget {
    Q_OBJECT
public:
    // Tells the reader `line` in the window of `speaker`, while a reader
    // listens and the window is shown.
    static void Tell(QWidget& speaker, const QString& line);

    QString text() const { return shown_; }

private:
    explicit ReaderNotice(QWidget& window);
    void add(const QString& line);
    void showPending();

    QStringList pending_;
    QString shown_;
};

}  // namespace vcl::qt
