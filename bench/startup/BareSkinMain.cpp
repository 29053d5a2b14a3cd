// The floors for start-up: a bare Qt program that shows the same skin picture
// in a window of the same size, and nothing else; built a second time with
// QUENLARK_BARE_WITH_TEXT, the same window also draws one line of text in the
// program's own font (registered the same way), so that it pays what any
// window with text pays: the font configuration, the font database and one
// font.
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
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
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, skin_);
#ifdef QUENLARK_BARE_WITH_TEXT
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(9);
        painter.setFont(font);
        painter.drawText(176, 340, QStringLiteral("Label1"));
#endif
    }

private:
    QImage skin_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
#ifdef QUENLARK_BARE_WITH_TEXT
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
#endif
    SkinWindow window;
    quenlark::bench::ReportFirstPaintThenExit(window);
    window.show();
    return application.exec();
}
