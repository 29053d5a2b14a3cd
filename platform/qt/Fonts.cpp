#include "Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include <unistd.h>

namespace vcl::qt {

namespace {

// Debian's Wine fonts carry a Tahoma with Cyrillic, outside fontconfig's path.
constexpr const char* kBundledFonts[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

QString ResolveFamily(const std::string& name)
{
    const QString family = QString::fromStdString(name);
    if (QFontDatabase::hasFamily(family)) return family;
    return QStringLiteral("DejaVu Sans");
}

}  // namespace

void RegisterBundledFonts()
{
    for (const char* path : kBundledFonts)
        if (::access(path, R_OK) == 0) QFontDatabase::addApplicationFont(QString::fromUtf8(path));
}

QFont ToQFont(const TFont& font)
{
    QFont qfont(ResolveFamily(font.name));
    qfont.setBold(font.bold);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    if (font.height < 0) {
        qfont.setPixelSize(-font.height);
        return qfont;
    }
    // The largest em size whose cell still fits the height asked for.
    for (int pixels = font.height; pixels > 1; --pixels) {
        qfont.setPixelSize(pixels);
        if (QFontMetrics(qfont).height() <= font.height) break;
    }
    return qfont;
}

QColor ToQColor(TColor color)
{
    if (color == clBtnFace) return QGuiApplication::palette().color(QPalette::Button);
    if (color == clWindowText) return QGuiApplication::palette().color(QPalette::WindowText);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace vcl::qt
