#pragma once
// Tells a screen reader what a command did away from the focus: the line a
// list box gained, lost or had selected by the program. Readers speak a
// notification as it appears; a notice is one, of no size and never painted.
//
// What is told within kGathering becomes one notice, so that the second of
// two lines (a command's two log lines) does not cut the first short, and a
// line told twice in a row (appended, then selected) is said once. Readers
// read a notice's text some time after it appears, so each notice keeps its
// text and lives for kLifetime.
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vcl::qt {

class ReaderNotice : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGathering = 100;   // milliseconds
    static constexpr int kLifetime = 30000;  // milliseconds

    // Tells the reader `line` in the window of `speaker`, once the window is
    // shown. The speaker asks only once a reader has read it.
    static void Tell(QWidget& speaker, const QString& line);

private:
    explicit ReaderNotice(QWidget& window);
    void add(const QString& line);
    void appear();

    QStringList lines_;
    bool shown_ = false;
};

}  // namespace vcl::qt
