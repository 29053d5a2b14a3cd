// The floor for start-up: a bare Qt program that shows the same skin picture
// in a window of the same size, and nothing else.
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class SkinWindow : public QWidget {
public:
    SkinWindow() : skin_(QStringLiteral(":/bare/skin.jpg"))
    {
        setFixedSize(718, 431);
        setWindowTitle(QStringLiteral("Bare skin"));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, skin_); }

private:
    QImage skin_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SkinWindow window;
    quenlark::bench::ReportFirstPaintThenExit(window);
    window.show();
    return application.exec();
}
