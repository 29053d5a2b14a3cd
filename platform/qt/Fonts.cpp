#include "Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include <map>
#include <tuple>
#include <unistd.h>

namespace vcl::qt {

namespace {

// Debian's Wine fonts carry a Tahoma with Cyrillic, outside fontconfig's path.
constexpr const char* kBundledFonts[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// Asking the font database is slow (it rebuilds its family list each time),
// and a window description names the same few fonts over and over.
QString ResolveFamily(const std::string& name)
{
    static std::map<std::string, QString> resolved;
    auto known = resolved.find(name);
    if (known != resolved.end()) return known->second;
    const QString family = QString::fromStdString(name);
    const QString chosen = QFontDatabase::hasFamily(family) ? family : QStringLiteral("DejaVu Sans");
    resolved.emplace(name, chosen);
    return chosen;
}

// The largest em size whose cell still fits `cellHeight`, once per font.
int PixelSizeForCell(const QFont& font, int cellHeight)
{
    static std::map<std::tuple<QString, bool, int>, int> sizes;
    const auto key = std::make_tuple(font.family(), font.bold(), cellHeight);
    auto known = sizes.find(key);
    if (known != sizes.end()) return known->second;
    QFont trial(font);
    int pixels = cellHeight;
    for (; pixels > 1; --pixels) {
        trial.setPixelSize(pixels);
        if (QFontMetrics(trial).height() <= cellHeight) break;
    }
    sizes.emplace(key, pixels);
    return pixels;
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
    qfont.setPixelSize(PixelSizeForCell(qfont, font.height));
    return qfont;
}

QColor ToQColor(TColor color)
{
    if (color == clBtnFace) return QGuiApplication::palette().color(QPalette::Button);
    if (color == clWindowText) return QGuiApplication::palette().color(QPalette::WindowText);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace vcl::qt
